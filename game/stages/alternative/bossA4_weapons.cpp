// The alternative stage-4 boss's weapon families: every line of its pool
// list with a weapon kind and its constants, written by its template.
#include "game/shell/assets.h"
#include "game/stages/alternative/bossA4.h"

#include "game/stages/common/boss_weapon_ops.h"

MOKSELA_BOSS_A4_POOLS(MOKSELA_OPS)
