// Writes the operations of a boss's weapon instances from its pool list.
// Include it in the one .cpp per boss that holds them, then expand:
//
//   #include "game/stages/common/boss_weapon_ops.h"
//   MOKSELA_BOSS1_POOLS(MOKSELA_OPS)
//
// Every line of a weapon kind gets its operations from its template, with
// the constants of its params column; the other lines write nothing. Like
// game/enemies/pool_ops.h, which it includes, it goes once into a file.
#pragma once

#include "game/stages/common/boss_ops.h"

// A line without constants (a pool whose weapon is not built yet) writes
// nothing.
#define MOKSELA_OPS_GradedLine(Name, pool, Record, dims, reset, block, ...) \
  __VA_OPT__(MOKSELA_GRADED_LINE_OPS(Name, pool, __VA_ARGS__))
#define MOKSELA_OPS_DroppedPair(Name, pool, Record, dims, reset, block, ...) \
  __VA_OPT__(MOKSELA_DROPPED_PAIR_OPS(Name, pool, __VA_ARGS__))
#define MOKSELA_OPS_QuadShot(Name, pool, Record, dims, reset, block, ...) \
  __VA_OPT__(MOKSELA_QUAD_SHOT_OPS(Name, pool, __VA_ARGS__))
#define MOKSELA_OPS_FanVolley(Name, pool, Record, dims, reset, block, ...) \
  __VA_OPT__(MOKSELA_FAN_VOLLEY_OPS(Name, pool, __VA_ARGS__))
#define MOKSELA_OPS_Spiral(Name, pool, Record, dims, reset, block, ...) \
  __VA_OPT__(MOKSELA_SPIRAL_OPS(Name, pool, __VA_ARGS__))
#define MOKSELA_OPS_TripleSpiral(Name, pool, Record, dims, reset, block, ...) \
  __VA_OPT__(MOKSELA_SPIRAL_OPS(Name, pool, __VA_ARGS__))
#define MOKSELA_OPS_FallingSpread(Name, pool, Record, dims, reset, block, ...) \
  __VA_OPT__(MOKSELA_FALLING_SPREAD_OPS(Name, pool, __VA_ARGS__))
#define MOKSELA_OPS_HeavyDrop(Name, pool, Record, dims, reset, block, ...) \
  __VA_OPT__(MOKSELA_HEAVY_DROP_OPS(Name, pool, __VA_ARGS__))
#define MOKSELA_OPS_Pellet(Name, pool, Record, dims, reset, block, ...) \
  __VA_OPT__(MOKSELA_PELLET_OPS(Name, pool, __VA_ARGS__))
#define MOKSELA_OPS_AimedRing(Name, pool, Record, dims, reset, block, ...) \
  __VA_OPT__(MOKSELA_AIMED_RING_OPS(Name, pool, __VA_ARGS__))
#define MOKSELA_OPS_LightningChain(Name, pool, Record, dims, reset, block, ...) \
  __VA_OPT__(MOKSELA_LIGHTNING_CHAIN_OPS(Name, pool, __VA_ARGS__))

#define MOKSELA_OPS_CurvingStream(Name, pool, Record, dims, reset, block, ...) \
  __VA_OPT__(MOKSELA_CURVING_STREAM_OPS(Name, pool, __VA_ARGS__))
#define MOKSELA_OPS_SwingingChain(Name, pool, Record, dims, reset, block, ...) \
  __VA_OPT__(MOKSELA_SWINGING_CHAIN_OPS(Name, pool, __VA_ARGS__))
#define MOKSELA_OPS_ArmStrike(Name, pool, Record, dims, reset, block, ...) \
  __VA_OPT__(MOKSELA_ARM_STRIKE_OPS(Name, pool, __VA_ARGS__))

#include "game/enemies/pool_ops.h"
