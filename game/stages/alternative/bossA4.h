// The alternative stage-4 boss: its core (BossA4Move, BossA4Draw,
// BossA4Defeat) and the operations of its weapon families, from its pool
// list (BossA4MarkHit is game/stages/mark_hit.h's).
#pragma once

#include "game/stages/alternative/pools.h"
#include "game/stages/common/boss_ops.h"

MOKSELA_BOSS_A4_POOLS(MOKSELA_BOSS_DECLARE_OPS)

extern const BossDesc kBossA4Core;
