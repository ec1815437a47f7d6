// One whole game played headless in a process of its own, every pass
// timed: what moksela-bench-whole-game writes and the boss-fight benchmark
// reads. A process of its own because a game played after another in the
// same process does not play the same: the first leaves its state behind,
// and the game starts from whatever it finds.
#pragma once

#include <cstdint>

#include "game/shell/scenes.h"
#include "game/stages/alternative/bossA2.h"
#include "game/stages/alternative/bossA4.h"
#include "game/stages/alternative/bossA5.h"
#include "game/stages/stage1/boss1.h"
#include "game/stages/stage2/boss2.h"
#include "game/stages/stage3/boss3.h"
#include "game/stages/stage4/boss4.h"
#include "game/stages/stage5/boss5.h"

namespace wholegame {

// Each stage scene with its boss, and the short name of its figures.
struct StageBoss {
  int scene;
  const BossDesc* boss;
  const char* name;
};
// clang-format off
inline constexpr StageBoss kStageBosses[] = {
    {kSceneStage1,  &kBoss1Core,  "s1"},
    {kSceneStage2,  &kBoss2Core,  "s2"},
    {kSceneStageA2, &kBossA2Core, "sA2"},
    {kSceneStage3,  &kBoss3Core,  "s3"},
    {kSceneStage4,  &kBoss4Core,  "s4"},
    {kSceneStageA4, &kBossA4Core, "sA4"},
    {kSceneStage5,  &kBoss5Core,  "s5"},
    {kSceneStageA5, &kBossA5Core, "sA5"},
};
// clang-format on

// Null outside the stages.
inline const StageBoss* StageBossOf(int scene) {
  for (const StageBoss& s : kStageBosses)
    if (s.scene == scene) return &s;
  return nullptr;
}

// The whole game is about 36,400 passes; a run that has not got through the
// ending by this many has gone wrong.
constexpr int32_t kPassLimit = 100000;

// The file: the header, then one record per pass.
struct Header {
  int32_t score;   // at the end of the ending
  int32_t passes;  // from the program's start to the ending's return to the title
};
struct Pass {
  double micros;      // the time of RunPass
  int32_t scene;      // the scene the pass began in
  int32_t bossFight;  // 1 when the pass ran the stage's boss zone
};

constexpr const char* kProgram = "moksela-bench-whole-game";

}  // namespace wholegame
