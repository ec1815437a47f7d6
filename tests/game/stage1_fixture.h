// The stage-1 boss and its weapons on a headless screen, as a stage starts
// (tests/game/stage_fixture.h).
#pragma once

#include "game/shell/scenes.h"
#include "game/stages/stage1/boss1.h"
#include "tests/game/stage_fixture.h"

namespace stage1test {

using stagetest::kFrame;

class Stage1Test : public stagetest::StageTest {
 protected:
  Stage1Test() : StageTest(kSceneStage1) {}

  // The boss at its resting place, as the movement script leaves it.
  static void BossAtRest() {
    boss1.x = 100.0f;
    boss1.y = 0.0f;
    boss1.moveTimer = 140.0f;
  }
};

}  // namespace stage1test
