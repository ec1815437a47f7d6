// The stage-5 boss's operations, for the lines of its pool list that carry
// their constants: the weapon pools the stage-2 script moves and draws.
#pragma once

#include "game/stages/common/boss_ops.h"
#include "game/stages/stage5/pools.h"

MOKSELA_BOSS5_POOLS(MOKSELA_BOSS_DECLARE_OPS)
