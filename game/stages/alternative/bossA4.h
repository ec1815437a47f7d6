// The alternative stage-4 boss: the operations of its pool list (its weapon
// families; BossA4MarkHit is game/stages/mark_hit.h's).
#pragma once

#include "game/stages/alternative/pools.h"
#include "game/stages/common/boss_ops.h"

MOKSELA_BOSS_A4_POOLS(MOKSELA_BOSS_DECLARE_OPS)
