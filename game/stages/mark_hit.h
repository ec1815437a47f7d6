// The mark-hit operation of every boss, one per Boss line of the bosses'
// pool lists: Boss1MarkHit() ... Boss5MarkHit(), BossA2MarkHit(),
// BossA4MarkHit(), BossA5MarkHit().
//
// Each sets its boss's hitFlag to 1 and does nothing else; the boss's draw
// shows the hit and clears the flag on the next frame. The player's hit
// pass, the bomb and the homing shots call them, and lower the boss's hp
// themselves.
#pragma once

#include "game/enemies/destroy.h"  // MOKSELA_WHEN, MOKSELA_KIND_IS
#include "game/stages/alternative/pools.h"
#include "game/stages/stage1/pools.h"
#include "game/stages/stage2/pools.h"
#include "game/stages/stage3/pools.h"
#include "game/stages/stage4/pools.h"
#include "game/stages/stage5/pools.h"

#define MOKSELA_KIND_PROBE_Boss ~, 1,
#define MOKSELA_MARK_HIT_DECLARE(Kind, Name, ...) \
  MOKSELA_WHEN(MOKSELA_KIND_IS(MOKSELA_KIND_PROBE_##Kind), void Name##MarkHit();)

MOKSELA_BOSS1_POOLS(MOKSELA_MARK_HIT_DECLARE)
MOKSELA_BOSS2_POOLS(MOKSELA_MARK_HIT_DECLARE)
MOKSELA_BOSS3_POOLS(MOKSELA_MARK_HIT_DECLARE)
MOKSELA_BOSS4_POOLS(MOKSELA_MARK_HIT_DECLARE)
MOKSELA_BOSS5_POOLS(MOKSELA_MARK_HIT_DECLARE)
MOKSELA_BOSS_A2_POOLS(MOKSELA_MARK_HIT_DECLARE)
MOKSELA_BOSS_A4_POOLS(MOKSELA_MARK_HIT_DECLARE)
MOKSELA_BOSS_A5_POOLS(MOKSELA_MARK_HIT_DECLARE)
