// The stage-1 boss's core: its description and its Move, Draw and Defeat.
#include "game/stages/stage1/boss1.h"

#include <iterator>

#include "engine/draw.h"
#include "game/shell/assets.h"
#include "game/shell/scenes.h"

namespace {

constexpr BossFire kFires[] = {
    {90.0f, &imgZBAK3B, 140, 50, 28},
    {90.0f, &imgZBAK3B, 220, 50, 28},
    {70.0f, &imgZBAK3B, 60, 100, 28},
    {70.0f, &imgZBAK3B, 300, 100, 28},
};

// The intro picture waits below the screen for two seconds, rises and is
// gone; at 6 s the boss is put above the screen, descends from 9.1 s and
// settles at (100, 0) at 13.5 s. The loop from 160 back to 138 keeps the
// timer in the hold window for the rest of the fight, so the sways after it
// run only in a frame long enough to carry the timer past 162.
constexpr BossWindow kScript[] = {
    {0, 20, false, BossStep::IntroShow, 80, 400}, {21, 59, true, BossStep::IntroRise, 80, 0},
    {60, 90, true, BossStep::Place, 100, -360},   {91, 135, false, BossStep::Glide, 0, 80},
    {135, 162, false, BossStep::Place, 100, 0},   {162, 171, false, BossStep::Glide, 80, 0},
    {172, 190, false, BossStep::Glide, -80, 0},   {191, 200, false, BossStep::Glide, 80, 0},
    {201, 210, false, BossStep::Glide, 100, 50},  {211, 220, false, BossStep::Glide, -100, -50},
    {221, 230, false, BossStep::Glide, -100, 50}, {231, 240, false, BossStep::Glide, 100, -50},
};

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
    .script = kScript,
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
