// The stage-1 boss's core: its description and its Move, Draw and Defeat.
#include "game/stages/stage1/boss1.h"

#include <iterator>

#include "engine/draw.h"
#include "game/shell/assets.h"
#include "game/shell/scenes.h"

namespace {

constexpr BossFire kFires[] = {
    {.hpLimit = 90.0f, .picture = &imgZBAK3B, .dx = 140, .dy = 50, .step = 28},
    {.hpLimit = 90.0f, .picture = &imgZBAK3B, .dx = 220, .dy = 50, .step = 28},
    {.hpLimit = 70.0f, .picture = &imgZBAK3B, .dx = 60, .dy = 100, .step = 28},
    {.hpLimit = 70.0f, .picture = &imgZBAK3B, .dx = 300, .dy = 100, .step = 28},
};

// The intro picture waits below the screen for two seconds, rises and is
// gone; at 6 s the boss is put above the screen, descends from 9.1 s and
// settles at (100, 0) at 13.5 s. The loop from 160 back to 138 keeps the
// timer in the hold window for the rest of the fight, so the sways after it
// run only in a frame long enough to carry the timer past 162.
// clang-format off
constexpr auto kScript = BossScript({
    {.lo = 0, .hi = 20, .step = BossStep::IntroShow, .a = 80, .b = 400},
    {.lo = 21, .hi = 59, .loOpen = true, .step = BossStep::IntroRise, .a = 80, .b = 0},
    {.lo = 60, .hi = 90, .loOpen = true, .step = BossStep::Place, .a = 100, .b = -360},
    {.lo = 91, .hi = 135, .step = BossStep::Glide, .a = 0, .b = 80},
    {.lo = 135, .hi = 162, .step = BossStep::Place, .a = 100, .b = 0},
}, kSwayAndDiamond);
// clang-format on

static_assert(RecordCount(boss1LockTargetsA) == 3 && RecordCount(boss1LockTargetsB) == 3, "three markers each");
static_assert(RecordCount(boss1BigExplosions) == kBossBigExplosions &&
                  RecordCount(boss1SmallExplosions) == kBossSmallExplosions,
              "the defeat's explosions");

}  // namespace

const BossDesc kBoss1Core = {
    .boss = &boss1,
    .big = boss1BigExplosions,
    .small = boss1SmallExplosions,
    .body = &imgBOSS11,
    .bodyWidth = 440,
    .bodyHeight = 360,
    .fires = kFires,
    .fireCount = static_cast<int>(std::size(kFires)),
    .countsFireCycle = true,
    .markersA = boss1LockTargetsA,
    .markersB = boss1LockTargetsB,
    .markerCount = 3,
    .intro = &boss1IntroPicture,
    .introPicture = &imgBOS111,
    .introWidth = 480,
    .introHeight = 480,
    .script = kScript.data(),
    .scriptCount = static_cast<int>(std::size(kScript)),
    .loopAt = 160.0f,
    .loopTo = 138.0f,
    .bigW = 440,
    .bigH = 360,
    .smallW = 440,
    .smallH = 360,
    .transitionType = zuDraw::kTransitionJitterLines,
    .transitionFrames = 30,
    .nextScene = kSceneStage2,
};

#define MOKSELA_OPS_Boss(Name, pool, Record, dims, reset, block, params) MOKSELA_BOSS_CORE_OPS(Name, params)
#include "game/enemies/pool_ops.h"

MOKSELA_BOSS1_POOLS(MOKSELA_OPS)
