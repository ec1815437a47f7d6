// The stage-3 boss and its weapons on a headless screen, as the stage starts
// (tests/game/stage_fixture.h).
#pragma once

#include "engine/draw.h"
#include "game/shell/scenes.h"
#include "game/stages/stage3/boss3.h"
#include "tests/game/stage_fixture.h"

namespace stage3test {

using stagetest::kFrame;

class Stage3Test : public stagetest::StageTest {
 protected:
  Stage3Test() : StageTest(kSceneStage3) {}

  // The boss at its resting place, as the movement script leaves it.
  static void BossAtRest() {
    boss3.x = 100.0f;
    boss3.y = 0.0f;
    boss3.moveTimer = 85.0f;
  }
  // A w × h picture of one colour, for telling pictures apart on the screen.
  static int PlainObject(int w, int h, uint16_t colour) {
    const int n = zuDraw::CreateObject(w, h, 1);
    plat::Surface* s = zuDraw::objects[n].surface.get();
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) s->Row(y)[x] = colour;
    return n;
  }
};

}  // namespace stage3test
