// The stage-1 boss and its weapons on a headless screen, as a stage starts:
// every pool parked, the boss at full strength and off the screen, the ship
// at its start. Frames last 1/16 s, so the boss's clocks step by 0.625 and
// most speeds give whole pixels a frame.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "engine/system.h"
#include "game/player/player.h"
#include "game/shell/layout.h"
#include "game/shell/resets.h"
#include "game/shell/state.h"
#include "game/stages/stage1/boss1.h"
#include "tests/engine/draw_fixture.h"

namespace stage1test {

constexpr float kFrame = 0.0625f;

class Stage1Test : public drawtest::DrawTest {
 protected:
  Stage1Test() {
    layout = &layout640;
    NewGameReset();
    StageReset();
    StageResetBosses();
    frameDelta = kFrame;
    level = 1;
    gameMode = 1;
    hardMode = 0;
    bombActive = 0;
    sceneState = 2;
  }
  ~Stage1Test() override {
    layout = &layout640;
    frameDelta = 0.0f;
  }

  // The boss at its resting place, as the movement script leaves it.
  static void BossAtRest() {
    boss1.x = 100.0f;
    boss1.y = 0.0f;
    boss1.moveTimer = 140.0f;
  }
  // The ship out of every bullet's way, or with its top-left at (x, y).
  static void ShipAt(float x, float y) {
    playerX = x;
    playerY = y;
    playerAlive = 1;
  }
  int Reported(const std::string& what) const {
    return static_cast<int>(std::count(reports_.begin(), reports_.end(), what));
  }
};

}  // namespace stage1test
