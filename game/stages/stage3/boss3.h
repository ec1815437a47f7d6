// The stage-3 boss: its core (Boss3Move, Boss3Draw, Boss3Defeat; Boss3MarkHit
// is game/stages/mark_hit.h's) and the operations of its weapon families.
#pragma once

#include "game/stages/common/boss_ops.h"
#include "game/stages/stage3/pools.h"

MOKSELA_BOSS3_POOLS(MOKSELA_BOSS_DECLARE_OPS)

extern const BossDesc kBoss3Core;
