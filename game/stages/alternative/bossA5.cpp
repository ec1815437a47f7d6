// The alternative stage-5 boss's core: its description and its Move, Draw
// and Defeat.
#include "game/stages/alternative/bossA5.h"

#include <iterator>

#include "engine/draw.h"
#include "game/shell/assets.h"
#include "game/shell/scenes.h"

namespace {

// Two flames from 90 hit points down, two more, further out and higher,
// from 70; all slide down 28 px a cell.
constexpr BossFire kFires[] = {
    {.hpLimit = 90.0f, .picture = &imgZBAK3B, .dx = 180, .dy = 130, .step = 28},
    {.hpLimit = 90.0f, .picture = &imgZBAK3B, .dx = 220, .dy = 130, .step = 28},
    {.hpLimit = 70.0f, .picture = &imgZBAK3B, .dx = 120, .dy = 70, .step = 28},
    {.hpLimit = 70.0f, .picture = &imgZBAK3B, .dx = 280, .dy = 70, .step = 28},
};

// The boss waits 400 px above the screen for 3 s, descends at 86 px/s and
// snaps to its rest at (80, 0) at t 75. From t 80 it loops every 14.1 s:
// the rest of the hold, then a sway right, back left past its rest and
// right again. Ends are inclusive unless open; between windows it stands.
// clang-format off
constexpr BossWindow kScript[] = {
    {0, 30, true, BossStep::Place, 80, -400},
    {31, 74, false, BossStep::Glide, 0, 86},
    {75, 100, false, BossStep::Place, 80, 0},
    {101, 130, false, BossStep::Glide, 40, 0},
    {131, 190, false, BossStep::Glide, -40, 0},
    {191, 220, false, BossStep::Glide, 40, 0},
};
// clang-format on

static_assert(RecordCount(bossA5LockTargetsB) == 5, "five markers");
static_assert(RecordCount(bossA5BigExplosions) == kBossBigExplosions &&
                  RecordCount(bossA5SmallExplosions) == kBossSmallExplosions,
              "the defeat's explosions");

}  // namespace

// Its body picture is one the asset table never loads (object 0). Only the
// B markers are drawn: the A homing shots fly at markers nobody sees.
const BossDesc kBossA5Core = {
    .boss = &bossA5,
    .big = bossA5BigExplosions,
    .small = bossA5SmallExplosions,
    .body = &imgBossBodyA5,
    .bodyWidth = 480,
    .bodyHeight = 400,
    .fires = kFires,
    .fireCount = static_cast<int>(std::size(kFires)),
    .countsFireCycle = true,
    .markersA = nullptr,
    .markersB = bossA5LockTargetsB,
    .markerCount = 5,
    .script = kScript,
    .scriptCount = static_cast<int>(std::size(kScript)),
    .loopAt = 221.0f,
    .loopTo = 80.0f,
    .bigW = 480,
    .bigH = 320,
    .smallW = 480,
    .smallH = 320,
    .transitionType = zuDraw::kTransitionJitterLines,
    .transitionFrames = 60,
    .nextScene = kSceneEnding,
};

#define MOKSELA_OPS_Boss(Name, pool, Record, dims, reset, block, params) MOKSELA_BOSS_CORE_OPS(Name, params)
#include "game/enemies/pool_ops.h"

MOKSELA_BOSS_A5_POOLS(MOKSELA_OPS)
