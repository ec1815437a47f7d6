// The stage-2 boss and its weapons on a headless screen, as the stage starts
// (tests/game/stage_fixture.h).
#pragma once

#include "game/shell/scenes.h"
#include "game/stages/stage2/boss2.h"
#include "tests/game/stage_fixture.h"

namespace stage2test {

using stagetest::kFrame;

class Stage2Test : public stagetest::StageTest {
 protected:
  Stage2Test() : StageTest(kSceneStage2) {}

  // The boss where its script holds it between sways.
  static void BossAtRest() {
    boss2.x = 70.0f;
    boss2.y = 0.0f;
    boss2.moveTimer = 140.0f;
  }
};

}  // namespace stage2test
