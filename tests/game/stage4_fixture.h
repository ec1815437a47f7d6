// The stage-4 boss and its weapons on a headless screen, as the stage starts
// (tests/game/stage_fixture.h).
#pragma once

#include "engine/draw.h"
#include "game/shell/scenes.h"
#include "game/stages/stage4/boss4.h"
#include "tests/game/stage_fixture.h"

namespace stage4test {

using stagetest::kFrame;

class Stage4Test : public stagetest::StageTest {
 protected:
  Stage4Test() : StageTest(kSceneStage4) {}

  // The boss at its resting place, as the movement script leaves it.
  static void BossAtRest() {
    boss4.x = 130.0f;
    boss4.y = 0.0f;
    boss4.moveTimer = 150.0f;
  }
};

}  // namespace stage4test
