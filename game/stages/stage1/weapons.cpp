// The stage-1 boss's weapon families: every line of its pool list with a
// weapon kind, written by its template from the line's constants.
#include "game/shell/assets.h"
#include "game/stages/stage1/boss1.h"

#include "game/stages/common/boss_weapon_ops.h"

MOKSELA_BOSS1_POOLS(MOKSELA_OPS)
