// The stage-2 boss and its weapons on a headless screen, as the stage
// starts: the stage-1 fixture's resets, with scene 3 running. Frames last
// 1/16 s, so the boss's clocks step by 0.625 and most speeds give whole
// pixels a frame.
#pragma once

#include "game/shell/scenes.h"
#include "game/stages/stage2/boss2.h"
#include "tests/game/stage1_fixture.h"

namespace stage2test {

using stage1test::kFrame;

class Stage2Test : public stage1test::Stage1Test {
 protected:
  Stage2Test() { sceneState = kSceneStage2; }

  // The boss where its script holds it between sways.
  static void BossAtRest() {
    boss2.x = 70.0f;
    boss2.y = 0.0f;
    boss2.moveTimer = 140.0f;
  }
};

}  // namespace stage2test
