// The stage-4 boss: its core (Boss4Move, Boss4Draw, Boss4Defeat; Boss4MarkHit
// is game/stages/mark_hit.h's) and the operations of its weapon families.
#pragma once

#include "game/stages/common/boss_ops.h"
#include "game/stages/stage4/pools.h"

MOKSELA_BOSS4_POOLS(MOKSELA_BOSS_DECLARE_OPS)

extern const BossDesc kBoss4Core;
