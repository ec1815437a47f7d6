// The stage-1 boss: its core (Boss1Move, Boss1Draw, Boss1Defeat; Boss1MarkHit
// is game/stages/mark_hit.h's) and the operations of its weapon families.
#pragma once

#include "game/stages/common/boss_ops.h"
#include "game/stages/stage1/pools.h"

MOKSELA_BOSS1_POOLS(MOKSELA_BOSS_DECLARE_OPS)

extern const BossDesc kBoss1Core;
