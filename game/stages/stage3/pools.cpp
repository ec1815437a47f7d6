/*
 * Expands the stage-3 pool list at file scope, then again into the entry array that Boss3PoolTable
 * wraps.
 */
#include "game/stages/stage3/pools.h"

MOKSELA_BOSS3_POOLS(MOKSELA_POOL_DEFINE)

namespace {
const PoolEntry kBoss3Pools[] = {MOKSELA_BOSS3_POOLS(MOKSELA_BOSS_POOL_ENTRY)};
}  // namespace

PoolTable Boss3PoolTable() { return MOKSELA_POOL_TABLE(kBoss3Pools); }
