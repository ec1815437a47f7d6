// The stage-4 boss's core: its description and its Move, Draw and Defeat.
#include "game/stages/stage4/boss4.h"

#include <iterator>

#include "engine/draw.h"
#include "game/shell/assets.h"
#include "game/shell/scenes.h"

namespace {

// Three flames, two at the shoulders and one lower in the middle, all from
// 60 hit points down.
// clang-format off
constexpr BossFire kFires[] = {
    {.hpLimit = 60.0f, .picture = &imgZBAK3B, .dx = 30,  .dy = 20,  .step = 28},
    {.hpLimit = 60.0f, .picture = &imgZBAK3B, .dx = 270, .dy = 20,  .step = 28},
    {.hpLimit = 60.0f, .picture = &imgZBAK3B, .dx = 150, .dy = 100, .step = 28},
};

// First a large picture rises across the screen: it waits below the bottom
// edge until t 20, rises at 400 px/s from t 21 and is parked once it is
// gone above the top. At t 60 the boss is put just above the screen; it
// descends from t 91 and snaps to its rest at (130, 0) at t 135. Then a 9 s
// loop from t 151: a hold, a sway and a small diamond. Ends are inclusive
// unless the low end is open; where two windows share an end, both run
// there, in order.
constexpr auto kScript = BossScript({
    {.lo = 0,   .hi = 20,  .step = BossStep::IntroShow, .a = 80,  .b = 400},
    {.lo = 21,  .hi = 59,  .loOpen = true, .step = BossStep::IntroRise, .a = 80},
    {.lo = 60,  .hi = 90,  .step = BossStep::Place, .a = 130, .b = -460},
    {.lo = 91,  .hi = 135, .step = BossStep::Glide, .a = 0,    .b = 100},
    {.lo = 135, .hi = 162, .step = BossStep::Place, .a = 130, .b = 0},
}, kSwayAndDiamond);
// clang-format on

static_assert(RecordCount(boss4LockTargetsA) == 5 && RecordCount(boss4LockTargetsB) == 5, "five markers each");
static_assert(RecordCount(boss4BigExplosions) == kBossBigExplosions &&
                  RecordCount(boss4SmallExplosions) == kBossSmallExplosions,
              "the defeat's explosions");

}  // namespace

const BossDesc kBoss4Core = {
    .boss = &boss4,
    .big = boss4BigExplosions,
    .small = boss4SmallExplosions,
    .body = &imgBOSS51,
    .bodyWidth = 380,
    .bodyHeight = 460,
    .fires = kFires,
    .fireCount = static_cast<int>(std::size(kFires)),
    .countsFireCycle = false,
    .markersA = boss4LockTargetsA,
    .markersB = boss4LockTargetsB,
    .markerCount = 5,
    .intro = &boss4IntroPicture,
    .introPicture = &imgBOS511,
    .introWidth = 480,
    .introHeight = 480,
    .script = kScript.data(),
    .scriptCount = static_cast<int>(std::size(kScript)),
    .loopAt = 241.0f,
    .loopTo = 151.0f,
    .bigW = 380,
    .bigH = 320,
    .smallW = 380,
    .smallH = 320,
    .transitionType = zuDraw::kTransitionJitterLines,
    .transitionFrames = 30,
    .nextScene = kSceneStage5,
};

#define MOKSELA_OPS_Boss(Name, pool, Record, dims, reset, block, params) MOKSELA_BOSS_CORE_OPS(Name, params)
#include "game/enemies/pool_ops.h"

MOKSELA_BOSS4_POOLS(MOKSELA_OPS)
