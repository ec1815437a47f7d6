// The stage-5 boss's weapon families, written by their templates from the
// lines of its pool list.
#include "game/shell/assets.h"
#include "game/stages/stage5/boss5.h"

#include "game/stages/common/boss_weapon_ops.h"

MOKSELA_BOSS5_POOLS(MOKSELA_OPS)
