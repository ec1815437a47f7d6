/*
 * Defines every stage-1 boss pool from its list, and returns them gathered in one table.
 */
#include "game/stages/stage1/pools.h"

MOKSELA_BOSS1_POOLS(MOKSELA_POOL_DEFINE)

namespace {
const PoolEntry kBoss1Pools[] = {MOKSELA_BOSS1_POOLS(MOKSELA_BOSS_POOL_ENTRY)};
}  // namespace

PoolTable Boss1PoolTable() { return MOKSELA_POOL_TABLE(kBoss1Pools); }
