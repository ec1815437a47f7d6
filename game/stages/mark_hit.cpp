#include "game/stages/mark_hit.h"

// One template for the eight bosses: note the hit for the boss's next draw.
#define MOKSELA_OPS_Boss(Name, pool, ...) \
  void Name##MarkHit() { pool.hitFlag = 1; }
#include "game/enemies/pool_ops.h"

MOKSELA_BOSS1_POOLS(MOKSELA_OPS)
MOKSELA_BOSS2_POOLS(MOKSELA_OPS)
MOKSELA_BOSS3_POOLS(MOKSELA_OPS)
MOKSELA_BOSS4_POOLS(MOKSELA_OPS)
MOKSELA_BOSS5_POOLS(MOKSELA_OPS)
MOKSELA_BOSS_A2_POOLS(MOKSELA_OPS)
MOKSELA_BOSS_A4_POOLS(MOKSELA_OPS)
MOKSELA_BOSS_A5_POOLS(MOKSELA_OPS)
