/*
 * Defines each pool the stage-2 list names, then serves their entries as one table.
 */
#include "game/stages/stage2/pools.h"

MOKSELA_BOSS2_POOLS(MOKSELA_POOL_DEFINE)

namespace {
const PoolEntry kBoss2Pools[] = {MOKSELA_BOSS2_POOLS(MOKSELA_BOSS_POOL_ENTRY)};
}  // namespace

PoolTable Boss2PoolTable() { return MOKSELA_POOL_TABLE(kBoss2Pools); }
