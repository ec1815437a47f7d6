// The stage-5 boss's core: its description and its Move, Draw and Defeat.
#include "game/stages/stage5/boss5.h"

#include <iterator>

#include "engine/draw.h"
#include "game/shell/assets.h"
#include "game/shell/scenes.h"

namespace {

// Two flames from 90 hit points down, then two more from the other flame
// strip, higher and further out, from 70; all slide down 28 px a cell.
constexpr BossFire kFires[] = {
    {.hpLimit = 90.0f, .picture = &imgZBAK3B, .dx = 150, .dy = 60, .step = 28},
    {.hpLimit = 90.0f, .picture = &imgZBAK3B, .dx = 230, .dy = 60, .step = 28},
    {.hpLimit = 70.0f, .picture = &imgZBAK4B, .dx = 70, .dy = 10, .step = 28},
    {.hpLimit = 70.0f, .picture = &imgZBAK4B, .dx = 310, .dy = 10, .step = 28},
};

// The boss waits just above the screen for 3.1 s, descends at 77 px/s and
// snaps to its rest at (90, 0) just after t 75; it holds there for 8.6 s,
// then loops from t 160 every 8.1 s: a short hold, a sway and a small
// diamond. Ends are inclusive unless open; where two windows share an end,
// both run there, in order.
// clang-format off
constexpr BossWindow kScript[] = {
    {0, 31, true, BossStep::Place, 90, -380},
    {31, 75, false, BossStep::Glide, 0, 77},
    {75, 161, true, BossStep::Place, 90, 0},
    {162, 171, false, BossStep::Glide, 80, 0},    {172, 190, false, BossStep::Glide, -80, 0},
    {191, 200, false, BossStep::Glide, 80, 0},
    {201, 210, false, BossStep::Glide, 100, 50},  {211, 220, false, BossStep::Glide, -100, -50},
    {221, 230, false, BossStep::Glide, -100, 50}, {231, 240, false, BossStep::Glide, 100, -50},
};
// clang-format on

static_assert(RecordCount(boss5LockTargetsA) == 5 && RecordCount(boss5LockTargetsB) == 5, "five markers each");
static_assert(RecordCount(boss5BigExplosions) == kBossBigExplosions &&
                  RecordCount(boss5SmallExplosions) == kBossSmallExplosions,
              "the defeat's explosions");

}  // namespace

const BossDesc kBoss5Core = {
    .boss = &boss5,
    .big = boss5BigExplosions,
    .small = boss5SmallExplosions,
    .body = &imgBOSS31,
    .bodyWidth = 460,
    .bodyHeight = 380,
    .fires = kFires,
    .fireCount = static_cast<int>(std::size(kFires)),
    .countsFireCycle = false,
    .markersA = boss5LockTargetsA,
    .markersB = boss5LockTargetsB,
    .markerCount = 5,
    .script = kScript,
    .scriptCount = static_cast<int>(std::size(kScript)),
    .loopAt = 241.0f,
    .loopTo = 160.0f,
    .bigW = 460,
    .bigH = 320,
    .smallW = 460,
    .smallH = 320,
    .transitionType = zuDraw::kTransitionJitterLines,
    .transitionFrames = 30,
    .nextScene = kSceneEnding,
};

#define MOKSELA_OPS_Boss(Name, pool, Record, dims, reset, block, params) MOKSELA_BOSS_CORE_OPS(Name, params)
#include "game/enemies/pool_ops.h"

MOKSELA_BOSS5_POOLS(MOKSELA_OPS)
