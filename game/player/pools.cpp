/*
 * Expands the player pool list once at file scope and once into the entries that PlayerPoolTable
 * returns.
 */
#include "game/player/pools.h"

MOKSELA_PLAYER_POOLS(MOKSELA_POOL_DEFINE)

namespace {
const PoolEntry kPlayerPools[] = {MOKSELA_PLAYER_POOLS(MOKSELA_POOL_ENTRY)};
}

PoolTable PlayerPoolTable() { return MOKSELA_POOL_TABLE(kPlayerPools); }
