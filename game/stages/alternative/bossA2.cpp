// The alternative stage-2 boss's core: its description and its Move, Draw
// and Defeat.
#include "game/stages/alternative/bossA2.h"

#include <iterator>

#include "engine/draw.h"
#include "game/shell/assets.h"
#include "game/shell/scenes.h"

namespace {

// Two flames from 90 hit points down and two more, further out, from 70;
// the lower pair starts near the body's top and all four slide by 28.
// clang-format off
constexpr BossFire kFires[] = {
    {.hpLimit = 90, .picture = &imgZBAK4B, .dx = 140, .dy = 70, .step = 28},
    {.hpLimit = 90, .picture = &imgZBAK4B, .dx = 220, .dy = 70, .step = 28},
    {.hpLimit = 70, .picture = &imgZBAK4B, .dx = 60,  .dy = 20, .step = 28},
    {.hpLimit = 70, .picture = &imgZBAK4B, .dx = 300, .dy = 20, .step = 28},
};

// The boss waits above the screen for 3 s, descends for 4.4 s and snaps to
// (100, 0) at 7.5 s; it flies a diamond from 10.1 s, holds, sways right,
// left and right, and at 28.1 s the timer goes back to 0: the whole script,
// entry from above included, starts again. Ends are inclusive except the
// first window's lower one; at 75 the descent and the hold both run.
constexpr BossWindow kScript[] = {
    {.lo = 0,   .hi = 30,  .loOpen = true, .step = BossStep::Place, .a = 100, .b = -380},
    {.lo = 31,  .hi = 75,  .step = BossStep::Glide, .a = 0,    .b = 78},
    {.lo = 75,  .hi = 100, .step = BossStep::Place, .a = 100,  .b = 0},
    {.lo = 101, .hi = 110, .step = BossStep::Glide, .a = 100,  .b = 50},
    {.lo = 111, .hi = 120, .step = BossStep::Glide, .a = -100, .b = -50},
    {.lo = 121, .hi = 130, .step = BossStep::Glide, .a = -100, .b = 50},
    {.lo = 131, .hi = 140, .step = BossStep::Glide, .a = 100,  .b = -50},
    {.lo = 141, .hi = 160, .step = BossStep::Place, .a = 100,  .b = 0},
    {.lo = 161, .hi = 190, .step = BossStep::Glide, .a = 40,   .b = 0},
    {.lo = 191, .hi = 250, .step = BossStep::Glide, .a = -40,  .b = 0},
    {.lo = 251, .hi = 280, .step = BossStep::Glide, .a = 40,   .b = 0},
};
// clang-format on

static_assert(RecordCount(bossA2LockTargetsA) == 3 && RecordCount(bossA2LockTargetsB) == 3, "three markers each");
static_assert(RecordCount(bossA2BigExplosions) == kBossBigExplosions &&
                  RecordCount(bossA2SmallExplosions) == kBossSmallExplosions,
              "the defeat's explosions");

}  // namespace

// The body is a picture the asset table never loads: it stays object 0.
const BossDesc kBossA2Core = {
    .boss = &bossA2,
    .big = bossA2BigExplosions,
    .small = bossA2SmallExplosions,
    .body = &imgBossBodyA2,
    .bodyWidth = 440,
    .bodyHeight = 380,
    .fires = kFires,
    .fireCount = static_cast<int>(std::size(kFires)),
    .countsFireCycle = true,
    .markersA = bossA2LockTargetsA,
    .markersB = bossA2LockTargetsB,
    .markerCount = 3,
    .script = kScript,
    .scriptCount = static_cast<int>(std::size(kScript)),
    .loopAt = 281.0f,
    .loopTo = 0.0f,
    .bigW = 440,
    .bigH = 280,
    .smallW = 440,
    .smallH = 280,
    .transitionType = zuDraw::kTransitionJitterLines,
    .transitionFrames = 30,
    .nextScene = kSceneStage3,
};

#define MOKSELA_OPS_Boss(Name, pool, Record, dims, reset, block, params) MOKSELA_BOSS_CORE_OPS(Name, params)
#include "game/enemies/pool_ops.h"

MOKSELA_BOSS_A2_POOLS(MOKSELA_OPS)
