// A stage as a new game leaves it, on a headless screen: the ship at its
// start, every pool parked, level 1, keyboard control, scoring on. Frames
// last 1/16 s so that speeds give whole pixels (160 px/s = 10 px a frame).
#pragma once

#include <initializer_list>

#include "engine/draw.h"
#include "engine/input.h"
#include "engine/system.h"
#include "game/player/player.h"
#include "game/player/pools.h"
#include "game/shell/assets.h"
#include "game/shell/layout.h"
#include "game/shell/resets.h"
#include "game/shell/state.h"
#include "platform/platform.h"
#include "tests/engine/draw_fixture.h"

namespace playertest {

// Virtual-key numbers of the flight keys.
enum Vk { kVkShift = 16, kVkCtrl = 17, kVkLeft = 37, kVkUp = 38, kVkRight = 39, kVkDown = 40, kVkX = 88, kVkZ = 90 };

constexpr float kFrame = 0.0625f;

class PlayerTest : public drawtest::DrawTest {
 protected:
  PlayerTest() {
    layout = &layout640;
    plat::ClearKeys();
    zuSystem::joyCentreRead[0] = 0;
    NewGameReset();
    StageReset();
    StageResetBosses();
    for (zuKeyState& k : keyStates) k = kKeyUp;
    frameDelta = kFrame;
    level = 1;
    shipKind = 1;
    keyControl = 1;
    mouseControl = 0;
    noDeathOption = 0;
    gameMode = 1;
    hardMode = 0;
    gameOver = 0;
    score = 0;
    hiScore = 0;
    mouseLeft = mouseRight = mouseDoubleClick = 0;
    replayPlayback = 0;
  }
  ~PlayerTest() override {
    plat::ClearKeys();
    layout = &layout640;
    frameDelta = 0.0f;
  }

  static void Hold(std::initializer_list<int> keys) {
    plat::ClearKeys();
    for (int vk : keys) plat::SetKeyDown(vk, true);
  }
  static void Moves(int n) {
    for (int i = 0; i < n; ++i) PlayerMove();
  }
  // A joystick at its centre answers once (and is calibrated there), then
  // reads as given: x and y -1, 0 or +1, and the button bits.
  void Joystick(int x, int y, unsigned buttons) {
    plat::JoyState centre;
    backend_.SetJoystick(true, centre);
    int ax, ay;
    zuSystem::JoyAxes(0, &ax, &ay);
    plat::JoyState s;
    s.x = x < 0 ? 0u : x > 0 ? 65535u : 32767u;
    s.y = y < 0 ? 0u : y > 0 ? 65535u : 32767u;
    s.buttons = buttons;
    backend_.SetJoystick(true, s);
  }
};

}  // namespace playertest
