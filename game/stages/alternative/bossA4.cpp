// The alternative stage-4 boss's core: its description and its Move, Draw
// and Defeat.
#include "game/stages/alternative/bossA4.h"

#include <iterator>

#include "engine/draw.h"
#include "game/shell/assets.h"
#include "game/shell/scenes.h"

namespace {

// Three flames, two near the top at the left and right and one lower in the
// middle, all from 70 hit points down.
// clang-format off
constexpr BossFire kFires[] = {
    {.hpLimit = 70.0f, .picture = &imgZBAK3B, .dx = 70,  .dy = 20,  .step = 28},
    {.hpLimit = 70.0f, .picture = &imgZBAK3B, .dx = 310, .dy = 20,  .step = 28},
    {.hpLimit = 70.0f, .picture = &imgZBAK3B, .dx = 190, .dy = 100, .step = 28},
};

// The boss waits just above the screen until t 90, descends at 80 px/s from
// t 91 and snaps to its rest at (90, 0) at t 135, where it holds until t 162.
// Then a 9 s loop from t 151: the rest of the hold, a sway right, left and
// right, and a diamond. Ends are inclusive; where two windows share an end,
// both run there, in order.
constexpr auto kScript = BossScript({
    {.lo = 0,   .hi = 90,  .step = BossStep::Place, .a = 90, .b = -400},
    {.lo = 91,  .hi = 135, .step = BossStep::Glide, .a = 0,  .b = 80},
    {.lo = 135, .hi = 162, .step = BossStep::Place, .a = 90, .b = 0},
}, kSwayAndDiamond);
// clang-format on

static_assert(RecordCount(bossA4LockTargetsA) == 9 && RecordCount(bossA4LockTargetsB) == 9, "nine markers each");
static_assert(RecordCount(bossA4BigExplosions) == kBossBigExplosions &&
                  RecordCount(bossA4SmallExplosions) == kBossSmallExplosions,
              "the defeat's explosions");

}  // namespace

// The body is a picture the start-up table never loads (object 0). Both
// marker arrays are swept onto the boss, but only B's locked markers show.
const BossDesc kBossA4Core = {
    .boss = &bossA4,
    .big = bossA4BigExplosions,
    .small = bossA4SmallExplosions,
    .body = &imgBossBodyA4,
    .bodyWidth = 460,
    .bodyHeight = 400,
    .fires = kFires,
    .fireCount = static_cast<int>(std::size(kFires)),
    .countsFireCycle = false,
    .markersA = nullptr,
    .markersB = bossA4LockTargetsB,
    .markerCount = 9,
    .script = kScript.data(),
    .scriptCount = static_cast<int>(std::size(kScript)),
    .loopAt = 241.0f,
    .loopTo = 151.0f,
    .bigW = 460,
    .bigH = 330,
    .smallW = 460,
    .smallH = 330,
    .transitionType = zuDraw::kTransitionJitterLines,
    .transitionFrames = 30,
    .nextScene = kSceneStage5,
};

#define MOKSELA_OPS_Boss(Name, pool, Record, dims, reset, block, params) MOKSELA_BOSS_CORE_OPS(Name, params)
#include "game/enemies/pool_ops.h"

MOKSELA_BOSS_A4_POOLS(MOKSELA_OPS)
