// The stage-5 boss: its core (Boss5Move, Boss5Draw, Boss5Defeat; Boss5MarkHit
// is game/stages/mark_hit.h's) and the operations of its weapon families.
#pragma once

#include "game/stages/common/boss_ops.h"
#include "game/stages/stage5/pools.h"

MOKSELA_BOSS5_POOLS(MOKSELA_BOSS_DECLARE_OPS)

extern const BossDesc kBoss5Core;
