// The stage-2 boss's weapon families: every line of its pool list with a
// weapon kind, written by its template from the line's constants.
#include "game/shell/assets.h"
#include "game/stages/stage2/boss2.h"

#include "game/stages/common/boss_weapon_ops.h"

MOKSELA_BOSS2_POOLS(MOKSELA_OPS)
