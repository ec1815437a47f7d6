/*
 * Defines the stage-4 boss's pools and collects them into the table Boss4PoolTable returns.
 */
#include "game/stages/stage4/pools.h"

MOKSELA_BOSS4_POOLS(MOKSELA_POOL_DEFINE)

namespace {
const PoolEntry kBoss4Pools[] = {MOKSELA_BOSS4_POOLS(MOKSELA_BOSS_POOL_ENTRY)};
}  // namespace

PoolTable Boss4PoolTable() { return MOKSELA_POOL_TABLE(kBoss4Pools); }
