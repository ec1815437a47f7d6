// Declarations of a boss's operations from its pool list: Move, Draw and
// Defeat of the boss, and the operations of every weapon instance, named
// after the instance (Boss1GradedLine3Fire, Boss1Spiral5Schedule ...).
//
//   MOKSELA_BOSS1_POOLS(MOKSELA_BOSS_DECLARE_OPS)
//
// Each kind that a boss list holds has its line here (the pools without
// operations expand to nothing, and so does a line that has no constants
// yet). MarkHit is declared in game/stages/mark_hit.h.
#pragma once

#include "game/enemies/fan_volley.h"
#include "game/stages/common/boss_core.h"
#include "game/stages/weapons/aimed_ring.h"
#include "game/stages/weapons/arm_strike.h"
#include "game/stages/weapons/curving_stream.h"
#include "game/stages/weapons/dropped_pair.h"
#include "game/stages/weapons/falling_spread.h"
#include "game/stages/weapons/graded_line.h"
#include "game/stages/weapons/heavy_drop.h"
#include "game/stages/weapons/lightning_chain.h"
#include "game/stages/weapons/pellet.h"
#include "game/stages/weapons/quad_shot.h"
#include "game/stages/weapons/spiral.h"
#include "game/stages/weapons/swinging_chain.h"

#define MOKSELA_BOSS_DECLARE_OPS(Kind, Name, pool, Record, dims, reset, block, ...) \
  MOKSELA_BOSS_DECLARE_##Kind(Name, __VA_ARGS__)

#define MOKSELA_BOSS_DECLARE_Boss(Name, ...) __VA_OPT__(MOKSELA_BOSS_CORE_DECLARE_OPS(Name))
#define MOKSELA_BOSS_DECLARE_EmitterCounters(Name, ...)
#define MOKSELA_BOSS_DECLARE_LockTargets(Name, ...)
#define MOKSELA_BOSS_DECLARE_IntroPicture(Name, ...)
#define MOKSELA_BOSS_DECLARE_SmallExplosions(Name, ...)
#define MOKSELA_BOSS_DECLARE_BigExplosions(Name, ...)
#define MOKSELA_BOSS_DECLARE_GradedLine(Name, ...) __VA_OPT__(MOKSELA_GRADED_LINE_DECLARE_OPS(Name))
#define MOKSELA_BOSS_DECLARE_DroppedPair(Name, ...) __VA_OPT__(MOKSELA_DROPPED_PAIR_DECLARE_OPS(Name))
#define MOKSELA_BOSS_DECLARE_QuadShot(Name, ...) __VA_OPT__(MOKSELA_QUAD_SHOT_DECLARE_OPS(Name))
#define MOKSELA_BOSS_DECLARE_FanVolley(Name, ...) __VA_OPT__(MOKSELA_FAN_VOLLEY_DECLARE_OPS(Name))
#define MOKSELA_BOSS_DECLARE_Spiral(Name, ...) __VA_OPT__(MOKSELA_SPIRAL_DECLARE_OPS(Name))
#define MOKSELA_BOSS_DECLARE_TripleSpiral(Name, ...) __VA_OPT__(MOKSELA_SPIRAL_DECLARE_OPS(Name))
#define MOKSELA_BOSS_DECLARE_FallingSpread(Name, ...) __VA_OPT__(MOKSELA_FALLING_SPREAD_DECLARE_OPS(Name, __VA_ARGS__))
#define MOKSELA_BOSS_DECLARE_HeavyDrop(Name, ...) __VA_OPT__(MOKSELA_HEAVY_DROP_DECLARE_OPS(Name))
#define MOKSELA_BOSS_DECLARE_Pellet(Name, ...) __VA_OPT__(MOKSELA_PELLET_DECLARE_OPS(Name))
#define MOKSELA_BOSS_DECLARE_CurvingStream(Name, ...) __VA_OPT__(MOKSELA_CURVING_STREAM_DECLARE_OPS(Name))
#define MOKSELA_BOSS_DECLARE_SwingingChain(Name, ...) __VA_OPT__(MOKSELA_SWINGING_CHAIN_DECLARE_OPS(Name))
// The aimed rings are written with the stage-2 boss.
#define MOKSELA_BOSS_DECLARE_AimedRing(Name, ...) __VA_OPT__(MOKSELA_AIMED_RING_DECLARE_OPS(Name))
#define MOKSELA_BOSS_DECLARE_ArmStrike(Name, ...) __VA_OPT__(MOKSELA_ARM_STRIKE_DECLARE_OPS(Name))
#define MOKSELA_BOSS_DECLARE_LightningChain(Name, ...) __VA_OPT__(MOKSELA_LIGHTNING_CHAIN_DECLARE_OPS(Name))
