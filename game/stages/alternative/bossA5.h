// The alternative stage-5 boss: its core (BossA5Move, BossA5Draw,
// BossA5Defeat; BossA5MarkHit is game/stages/mark_hit.h's) and the
// operations of its weapon families.
#pragma once

#include "game/stages/alternative/pools.h"
#include "game/stages/common/boss_ops.h"

MOKSELA_BOSS_A5_POOLS(MOKSELA_BOSS_DECLARE_OPS)

extern const BossDesc kBossA5Core;
