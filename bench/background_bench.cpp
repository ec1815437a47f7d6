// The scenery of one stage-1 frame (strip 8, the streaks, strip 1: 10,000
// tile draws of which two or three land on the screen) drawn into the back
// buffer, alone and behind the frame's clear. Compare with BM_Memcpy_Screen
// of the same run (draw_bench.cpp).
#include <benchmark/benchmark.h>

#include "engine/draw.h"
#include "engine/system.h"
#include "game/shell/assets.h"
#include "game/shell/background.h"
#include "game/shell/state.h"
#include "platform/headless/headless.h"
#include "platform/random.h"

namespace {

// A 640×480 screen with the playfield clip and the three pictures of the
// stage-1 scenery: strips with black (transparent) stripes, a streak sheet.
class Scenery {
 public:
  Scenery() : backend_("/", 1000000000) {
    plat::SetBackend(&backend_);
    backend_.OpenWindow("bench", 640, 480);
    zuSystem::StartUp();
    zuDraw::SetColorDepth(16, 0, 0);
    zuDraw::SetKeyColor(0);
    zuDraw::Screen(640, 480, 2);
    zuDraw::SetClip(140, 0, 500, 480);
    imgBBACK8S = Picture(440, 480, 0x2104);
    imgBBACK1S = Picture(440, 480, 0x4208);
    imgMYMY = Picture(224, 80, 0xFFFF);
    plat::Srand(1);
    BackStripsRestart();
    StreaksDeal();
    frameDelta = 1.0f / 60.0f;
    scrollPos = 600.0f;
  }
  ~Scenery() {
    zuDraw::Release();
    imgBBACK8S = imgBBACK1S = imgMYMY = 0;
    plat::SetBackend(nullptr);
  }

 private:
  static int Picture(int w, int h, uint16_t colour) {
    const int n = zuDraw::CreateObject(w, h, 1);
    plat::Surface* s = zuDraw::objects[n].surface.get();
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) s->Row(y)[x] = ((x / 16 + y / 16) % 2) ? colour : 0;
    return n;
  }
  plat::HeadlessBackend backend_;
};

void BM_StageOneScenery(benchmark::State& state) {
  Scenery scenery;
  for (auto _ : state) {
    BackStrip8Update();
    StreaksUpdate(80, 80);
    BackStrip1Update();
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * (2 * kStripTiles + kStreakCount));
}
BENCHMARK(BM_StageOneScenery)->Unit(benchmark::kMicrosecond);

// The same scenery behind the clear that starts every stage frame, as a
// frame draws it: what the clear and the first strip cost together.
void BM_ClearAndStageOneScenery(benchmark::State& state) {
  Scenery scenery;
  for (auto _ : state) {
    zuDraw::ClearScreen();
    BackStrip8Update();
    StreaksUpdate(80, 80);
    BackStrip1Update();
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * (2 * kStripTiles + kStreakCount));
}
BENCHMARK(BM_ClearAndStageOneScenery)->Unit(benchmark::kMicrosecond);

// One strip whose 5000 tiles all lie far above the screen: what a strip
// update costs beyond its draws, once the tiles wait in the strip's tail
// (the bound that keeps them there and the frame's steps added to the log;
// a full log brings them all up to date and starts again). So far up that
// a frame's move is lost in the rounding, they stay off the screen however
// many times the benchmark runs the update.
void BM_StripAllTilesOffScreen(benchmark::State& state) {
  Scenery scenery;
  for (BackTile& t : backStrip1) t.y = -1.0e9f;
  for (auto _ : state) {
    BackStrip1Update();
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * kStripTiles);
}
BENCHMARK(BM_StripAllTilesOffScreen)->Unit(benchmark::kMicrosecond);

}  // namespace
