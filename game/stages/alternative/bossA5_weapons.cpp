// The alternative stage-5 boss's weapon families, written by their
// templates from the lines of its pool list.
#include "game/shell/assets.h"
#include "game/stages/alternative/bossA5.h"

#include "game/stages/common/boss_weapon_ops.h"

MOKSELA_BOSS_A5_POOLS(MOKSELA_OPS)
