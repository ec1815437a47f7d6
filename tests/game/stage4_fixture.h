// The stage-4 boss and its weapons on a headless screen, as the stage
// starts: every pool parked, the boss at full strength and off the screen.
// Frames last 1/16 s, so the boss's clocks step by 0.625 and most speeds
// give whole or binary-fraction pixels a frame.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "engine/draw.h"
#include "engine/system.h"
#include "game/player/player.h"
#include "game/shell/layout.h"
#include "game/shell/resets.h"
#include "game/shell/scenes.h"
#include "game/shell/state.h"
#include "game/stages/stage4/boss4.h"
#include "tests/engine/draw_fixture.h"

namespace stage4test {

constexpr float kFrame = 0.0625f;

class Stage4Test : public drawtest::DrawTest {
 protected:
  Stage4Test() {
    layout = &layout640;
    NewGameReset();
    StageReset();
    StageResetBosses();
    frameDelta = kFrame;
    level = 1;
    gameMode = 1;
    hardMode = 0;
    bombActive = 0;
    sceneState = kSceneStage4;
  }
  ~Stage4Test() override {
    layout = &layout640;
    frameDelta = 0.0f;
  }

  // The boss at its resting place, as the movement script leaves it.
  static void BossAtRest() {
    boss4.x = 130.0f;
    boss4.y = 0.0f;
    boss4.moveTimer = 150.0f;
  }
  static void ShipAt(float x, float y) {
    playerX = x;
    playerY = y;
    playerAlive = 1;
  }
  // A w × h picture of one colour, for telling pictures apart on the screen.
  static int PlainObject(int w, int h, uint16_t colour) {
    const int n = zuDraw::CreateObject(w, h, 1);
    plat::Surface* s = zuDraw::objects[n].surface.get();
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) s->Row(y)[x] = colour;
    return n;
  }
  int Reported(const std::string& what) const {
    return static_cast<int>(std::count(reports_.begin(), reports_.end(), what));
  }
};

}  // namespace stage4test
