// The alternative stage-2 boss's weapon families: every line of its pool
// list with a weapon kind, written by its template from the line's
// constants.
#include "game/shell/assets.h"
#include "game/stages/alternative/bossA2.h"

#include "game/stages/common/boss_weapon_ops.h"

MOKSELA_BOSS_A2_POOLS(MOKSELA_OPS)
