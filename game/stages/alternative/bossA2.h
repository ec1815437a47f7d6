// The alternative stage-2 boss: its core (BossA2Move, BossA2Draw,
// BossA2Defeat; BossA2MarkHit is game/stages/mark_hit.h's) and the
// operations of its weapon families.
#pragma once

#include "game/stages/alternative/pools.h"
#include "game/stages/common/boss_ops.h"

MOKSELA_BOSS_A2_POOLS(MOKSELA_BOSS_DECLARE_OPS)

extern const BossDesc kBossA2Core;
