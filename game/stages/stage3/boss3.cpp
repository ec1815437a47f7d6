// The stage-3 boss's core: its description and its Move, Draw and Defeat.
#include "game/stages/stage3/boss3.h"

#include <iterator>

#include "engine/draw.h"
#include "game/shell/assets.h"
#include "game/shell/scenes.h"

namespace {

// Two flames from 90 hit points down, two more, further out and lower, from
// 70; each slides down its step with every cell of the animation.
constexpr BossFire kFires[] = {
    {.hpLimit = 90.0f, .picture = &imgZBAK3B, .dx = 140, .dy = 70, .step = 28},
    {.hpLimit = 90.0f, .picture = &imgZBAK3B, .dx = 220, .dy = 70, .step = 28},
    {.hpLimit = 70.0f, .picture = &imgZBAK3B, .dx = 60, .dy = 150, .step = 19},
    {.hpLimit = 70.0f, .picture = &imgZBAK3B, .dx = 300, .dy = 150, .step = 19},
};

// The boss waits just above the screen for 3 s, descends for 4.4 s and snaps
// to its rest at (100, 0) at 7.5 s. Then a 25.1 s loop from t 80: a hold, a
// dip and back, a hold, a sway, a small diamond, a hold, a wider sway and a
// larger diamond. Ends are inclusive; where two windows share an end, both
// run there, in order.
// clang-format off
constexpr BossWindow kScript[] = {
    {0, 30, true, BossStep::Place, 100, -480},
    {31, 75, false, BossStep::Glide, 0, 104},
    {75, 90, false, BossStep::Place, 100, 0},
    {91, 115, false, BossStep::Glide, 0, 60},    {116, 140, false, BossStep::Glide, 0, -60},
    {141, 162, false, BossStep::Place, 100, 0},
    {162, 171, false, BossStep::Glide, 80, 0},   {172, 190, false, BossStep::Glide, -80, 0},
    {191, 200, false, BossStep::Glide, 80, 0},
    {201, 210, false, BossStep::Glide, 100, 50}, {211, 220, false, BossStep::Glide, -100, -50},
    {221, 230, false, BossStep::Glide, -100, 50}, {231, 240, false, BossStep::Glide, 100, -50},
    {240, 250, false, BossStep::Place, 100, 0},
    {250, 260, false, BossStep::Glide, 150, 0},  {261, 280, false, BossStep::Glide, -150, 0},
    {281, 290, false, BossStep::Glide, 150, 0},
    {291, 300, false, BossStep::Glide, 200, 100}, {301, 310, false, BossStep::Glide, -200, -100},
    {311, 320, false, BossStep::Glide, -200, 100}, {321, 330, false, BossStep::Glide, 200, -100},
};
// clang-format on

static_assert(RecordCount(boss3LockTargetsA) == 3 && RecordCount(boss3LockTargetsB) == 3, "three markers each");
static_assert(RecordCount(boss3BigExplosions) == kBossBigExplosions &&
                  RecordCount(boss3SmallExplosions) == kBossSmallExplosions,
              "the defeat's explosions");

}  // namespace

const BossDesc kBoss3Core = {
    .boss = &boss3,
    .big = boss3BigExplosions,
    .small = boss3SmallExplosions,
    .body = &imgBOSS41,
    .bodyWidth = 440,
    .bodyHeight = 380,
    .fires = kFires,
    .fireCount = static_cast<int>(std::size(kFires)),
    .countsFireCycle = false,
    .markersA = boss3LockTargetsA,
    .markersB = boss3LockTargetsB,
    .markerCount = 3,
    .intro = nullptr,
    .introPicture = nullptr,
    .introWidth = 0,
    .introHeight = 0,
    .script = kScript,
    .scriptCount = static_cast<int>(std::size(kScript)),
    .loopAt = 331.0f,
    .loopTo = 80.0f,
    .bigW = 440,
    .bigH = 320,
    .smallW = 440,
    .smallH = 310,
    .transitionType = zuDraw::kTransitionJitterLines,
    .transitionFrames = 30,
    .nextScene = kSceneStage4,
};

#define MOKSELA_OPS_Boss(Name, pool, Record, dims, reset, block, params) MOKSELA_BOSS_CORE_OPS(Name, params)
#include "game/enemies/pool_ops.h"

MOKSELA_BOSS3_POOLS(MOKSELA_OPS)
