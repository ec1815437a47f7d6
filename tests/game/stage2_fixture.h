// The stage-2 boss and its weapons on a headless screen, as the stage
// starts: every pool parked, the boss at full strength and off the screen,
// the ship alive. Frames last 1/16 s, so the boss's clocks step by 0.625
// and most speeds give whole pixels a frame.
#pragma once

#include <algorithm>
#include <string>

#include "engine/system.h"
#include "game/player/player.h"
#include "game/shell/layout.h"
#include "game/shell/resets.h"
#include "game/shell/scenes.h"
#include "game/shell/state.h"
#include "game/stages/stage2/boss2.h"
#include "tests/engine/draw_fixture.h"

namespace stage2test {

constexpr float kFrame = 0.0625f;

class Stage2Test : public drawtest::DrawTest {
 protected:
  Stage2Test() {
    layout = &layout640;
    NewGameReset();
    StageReset();
    StageResetBosses();
    frameDelta = kFrame;
    level = 1;
    gameMode = 1;
    hardMode = 0;
    bombActive = 0;
    sceneState = kSceneStage2;
  }
  ~Stage2Test() override {
    layout = &layout640;
    frameDelta = 0.0f;
  }

  // The boss where its script holds it between sways.
  static void BossAtRest() {
    boss2.x = 70.0f;
    boss2.y = 0.0f;
    boss2.moveTimer = 140.0f;
  }
  static void ShipAt(float x, float y) {
    playerX = x;
    playerY = y;
    playerAlive = 1;
  }
  int Reported(const std::string& what) const {
    return static_cast<int>(std::count(reports_.begin(), reports_.end(), what));
  }
};

}  // namespace stage2test
