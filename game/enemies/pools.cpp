/*
 * Defines each listed enemy pool and gathers them into one table, kept in reset order.
 */
#include "game/enemies/pools.h"

MOKSELA_ENEMY_POOLS(MOKSELA_POOL_DEFINE)

namespace {
const PoolEntry kEnemyPools[] = {MOKSELA_ENEMY_POOLS(MOKSELA_POOL_ENTRY)};
}

PoolTable EnemyPoolTable() { return MOKSELA_POOL_TABLE(kEnemyPools); }
