// The stage-2 boss's core: its description and its Move, Draw and Defeat.
#include "game/stages/stage2/boss2.h"

#include <iterator>

#include "engine/draw.h"
#include "game/shell/assets.h"
#include "game/shell/scenes.h"

namespace {

// clang-format off
constexpr BossFire kFires[] = {
    {.hpLimit = 90, .picture = &imgZBAK3B, .dx = 150, .dy = 70, .step = 28},
    {.hpLimit = 90, .picture = &imgZBAK3B, .dx = 270, .dy = 70, .step = 28},
    {.hpLimit = 70, .picture = &imgZBAK3B, .dx = 90,  .dy = 0,  .step = 28},
    {.hpLimit = 70, .picture = &imgZBAK3B, .dx = 330, .dy = 0,  .step = 28},
};

// Its own body flies up the screen first; at 6 s the boss is put above the
// screen, descends from 9.1 s and settles at (70, 0) at 13.5 s. From 16.2 s
// it sways: a small sway at 80 px/s, the same at 100, back to (70, 0), then
// a wide sweep. At 33.1 s the timer goes back to 145, into the hold, so the
// sways repeat for the rest of the fight. Only x moves in them.
constexpr BossWindow kScript[] = {
    {.lo = 0,   .hi = 13,  .step = BossStep::IntroShow, .a = 70,   .b = 500},
    {.lo = 14,  .hi = 59,  .loOpen = true, .step = BossStep::IntroRise, .a = 70},
    {.lo = 60,  .hi = 90,  .loOpen = true, .step = BossStep::Place, .a = 70, .b = -400},
    {.lo = 91,  .hi = 135, .step = BossStep::Glide, .a = 0,    .b = 93},
    {.lo = 135, .hi = 162, .step = BossStep::Place, .a = 70,   .b = 0},
    {.lo = 162, .hi = 171, .step = BossStep::Glide, .a = 80},
    {.lo = 172, .hi = 190, .step = BossStep::Glide, .a = -80},
    {.lo = 191, .hi = 200, .step = BossStep::Glide, .a = 80},
    {.lo = 201, .hi = 210, .step = BossStep::Glide, .a = 100},
    {.lo = 211, .hi = 220, .step = BossStep::Glide, .a = -100},
    {.lo = 221, .hi = 230, .step = BossStep::Glide, .a = -100},
    {.lo = 231, .hi = 240, .step = BossStep::Glide, .a = 100},
    {.lo = 241, .hi = 250, .step = BossStep::Place, .a = 70,   .b = 0},
    {.lo = 251, .hi = 270, .step = BossStep::Glide, .a = 100},
    {.lo = 271, .hi = 290, .step = BossStep::Glide, .a = -100},
    {.lo = 291, .hi = 310, .step = BossStep::Glide, .a = -100},
    {.lo = 311, .hi = 330, .step = BossStep::Glide, .a = 100},
};
// clang-format on

static_assert(RecordCount(boss2LockTargetsA) == 5 && RecordCount(boss2LockTargetsB) == 5, "five markers each");
static_assert(RecordCount(boss2BigExplosions) == kBossBigExplosions &&
                  RecordCount(boss2SmallExplosions) == kBossSmallExplosions,
              "the defeat's explosions");

}  // namespace

const BossDesc kBoss2Core = {
    .boss = &boss2,
    .big = boss2BigExplosions,
    .small = boss2SmallExplosions,
    .body = &imgBOSS71,
    .bodyWidth = 500,
    .bodyHeight = 400,
    .fires = kFires,
    .fireCount = static_cast<int>(std::size(kFires)),
    .countsFireCycle = true,
    .markersA = nullptr,
    .markersB = boss2LockTargetsB,
    .markerCount = 5,
    .intro = &boss2FlyByPicture,
    .introPicture = &imgBOSS71,
    .introWidth = 500,
    .introHeight = 400,
    .script = kScript,
    .scriptCount = static_cast<int>(std::size(kScript)),
    .loopAt = 331.0f,
    .loopTo = 145.0f,
    .bigW = 500,
    .bigH = 350,
    .smallW = 500,
    .smallH = 350,
    .transitionType = zuDraw::kTransitionJitterLines,
    .transitionFrames = 60,
    .nextScene = kSceneStage3,
};

#define MOKSELA_OPS_Boss(Name, pool, Record, dims, reset, block, params) MOKSELA_BOSS_CORE_OPS(Name, params)
#include "game/enemies/pool_ops.h"

MOKSELA_BOSS2_POOLS(MOKSELA_OPS)
