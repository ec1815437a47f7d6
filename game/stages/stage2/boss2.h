// The stage-2 boss: its core (Boss2Move, Boss2Draw, Boss2Defeat; Boss2MarkHit
// is game/stages/mark_hit.h's) and the operations of its weapon families.
#pragma once

#include "game/stages/common/boss_ops.h"
#include "game/stages/stage2/pools.h"

MOKSELA_BOSS2_POOLS(MOKSELA_BOSS_DECLARE_OPS)

extern const BossDesc kBoss2Core;
