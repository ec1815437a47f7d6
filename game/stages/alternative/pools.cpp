/*
 * Expands each alternative boss's pool list twice: once with the pool-define macro, then into that
 * boss's PoolEntry array, whose entries follow the list's line order; each PoolTable function
 * wraps its array.
 */
#include "game/stages/alternative/pools.h"

MOKSELA_BOSS_A2_POOLS(MOKSELA_POOL_DEFINE)
MOKSELA_BOSS_A4_POOLS(MOKSELA_POOL_DEFINE)
MOKSELA_BOSS_A5_POOLS(MOKSELA_POOL_DEFINE)

namespace {
const PoolEntry kBossA2Pools[] = {MOKSELA_BOSS_A2_POOLS(MOKSELA_BOSS_POOL_ENTRY)};
const PoolEntry kBossA4Pools[] = {MOKSELA_BOSS_A4_POOLS(MOKSELA_BOSS_POOL_ENTRY)};
const PoolEntry kBossA5Pools[] = {MOKSELA_BOSS_A5_POOLS(MOKSELA_BOSS_POOL_ENTRY)};
}  // namespace

PoolTable BossA2PoolTable() { return MOKSELA_POOL_TABLE(kBossA2Pools); }
PoolTable BossA4PoolTable() { return MOKSELA_POOL_TABLE(kBossA4Pools); }
PoolTable BossA5PoolTable() { return MOKSELA_POOL_TABLE(kBossA5Pools); }
