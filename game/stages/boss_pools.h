// What every boss's pool list needs: the record types and their resets.
//
// Each boss has one list of its pools in its stage's folder:
//   X(Kind, Name, pool, Record, dims, reset, block)
// with the columns of the enemy list (game/enemies/pools.h) and one more:
// block, the boss whose block of the boss-side reset sets the pool back
// (its owner's, except for the few pools another boss's block parks).
//
// The boss-side reset works boss by boss (1, A2, 5, 3, 4, A4, 2, A5); within
// a block it sets the boss record and its counters, then the arm strikes,
// then the weapon pools in list order (one random draw per record where the
// reset draws one), then the small and the big explosions. The lock targets
// belong to the stage reset, the intro pictures to the start of the
// boss-side reset.
//
// To add a weapon instance: write its line in its boss's list, among the
// weapons (its place there decides the order of the random draws). To give
// a template its operations: append its constants as further columns of its
// lines and expand the lists with MOKSELA_OPS, which writes them for the
// lines of that Kind (game/enemies/pool_ops.h).
//
// The boss core and the boss weapon templates take one further column, a
// parenthesised list of the instance's constants (each template's header
// says what it reads: game/stages/common/boss_core.h,
// game/stages/weapons/*.h, game/enemies/fan_volley.h). A boss's operations
// are declared with MOKSELA_BOSS_DECLARE_OPS (game/stages/common/boss_ops.h)
// and written in one .cpp per boss through
// game/stages/common/boss_weapon_ops.h (stage 1: game/stages/stage1/).
#pragma once

#include "game/enemies/records.h"
#include "game/stages/common/boss_records.h"
#include "game/stages/weapons/arm_strike.h"
#include "game/stages/weapons/curving_stream.h"
#include "game/stages/weapons/ring_shot.h"
