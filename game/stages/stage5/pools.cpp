/*
 * Defines each stage-5 boss pool and lists them all in the table Boss5PoolTable returns.
 */
#include "game/stages/stage5/pools.h"

MOKSELA_BOSS5_POOLS(MOKSELA_POOL_DEFINE)

namespace {
const PoolEntry kBoss5Pools[] = {MOKSELA_BOSS5_POOLS(MOKSELA_BOSS_POOL_ENTRY)};
}  // namespace

PoolTable Boss5PoolTable() { return MOKSELA_POOL_TABLE(kBoss5Pools); }
