// A screen on the headless platform with the enemy pools freshly reset, the
// ship far from everything and a fixed frame time.
#pragma once

#include "engine/system.h"
#include "game/enemies/destroy.h"
#include "game/enemies/families.h"
#include "game/enemies/pools.h"
#include "game/player/player.h"
#include "game/shell/layout.h"
#include "game/shell/resets.h"
#include "game/shell/state.h"
#include "platform/random.h"
#include "tests/engine/draw_fixture.h"

class FamiliesTest : public drawtest::DrawTest {
 protected:
  FamiliesTest() {
    layout = &layout640;
    StageReset();
    frameDelta = 1.0f / 60.0f;
    playerX = 300.0f;
    playerY = 5000.0f;  // nothing reaches it unless a test puts it in the way
    playerAlive = 1;
    bombActive = 0;
    blendEffects = 1;
    gameMode = 1;
    hardMode = 0;
  }
  ~FamiliesTest() override {
    layout = &layout640;
    frameDelta = 0.0f;
  }
};
