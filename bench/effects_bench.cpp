// The software effects the game draws every frame (additive, translucent,
// rotated), on a 64 × 64 sprite and on a full-screen picture, in bytes of
// picture per second. Compare with the memcpy of the same bytes in the same
// run (BM_Memcpy_Sprite64, BM_Memcpy_Screen in draw_bench.cpp).
#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "engine/draw_effects.h"
#include "platform/headless/headless.h"
#include "platform/platform.h"

namespace {

constexpr int kScreenW = 640, kScreenH = 480;

struct Size {
  int w, h;
};
// Arg 0: a 64 × 64 sprite, 1: a full-screen picture, 2: a 20 × 20 bullet.
Size SizeOf(const benchmark::State& state) {
  switch (state.range(0)) {
    case 0:
      return {64, 64};
    case 2:
      return {20, 20};
    default:
      return {kScreenW, kScreenH};
  }
}

// A screen with the tables built, a busy background and one picture of the
// size asked for: a glow on black, a quarter of it transparent, as the
// game's light sprites are.
class Scene {
 public:
  explicit Scene(Size size) : backend_("/", 0) {
    plat::SetBackend(&backend_);
    zuDraw::Screen(kScreenW, kScreenH, 2);
    uint32_t st = 12345;
    for (int y = 0; y < kScreenH; ++y)
      for (int x = 0; x < kScreenW; ++x) {
        st = st * 214013u + 2531011u;
        zuDraw::backBuffer->Row(y)[x] = static_cast<uint16_t>(st >> 16);
      }
    object = zuDraw::CreateObject(size.w, size.h, 1);
    plat::Surface& s = *zuDraw::objects[object].surface;
    for (int y = 0; y < size.h; ++y)
      for (int x = 0; x < size.w; ++x) {
        const int dx = 2 * x - size.w, dy = 2 * y - size.h;
        const int d2 = (dx * dx + dy * dy) * 64 / (size.w * size.w);
        s.Row(y)[x] = d2 >= 48 ? 0 : static_cast<uint16_t>(((31 - d2 / 2) << 11) | ((63 - d2) << 5) | (x & 31));
      }
  }
  ~Scene() {
    zuDraw::Release();
    plat::SetBackend(nullptr);
  }
  int object = 0;

 private:
  plat::HeadlessBackend backend_;
};

void Report(benchmark::State& state, Size size) {
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * size.w * size.h * 2);
  state.SetLabel(std::to_string(size.w) + "x" + std::to_string(size.h));
}

void BM_Additive(benchmark::State& state) {
  const Size size = SizeOf(state);
  Scene scene(size);
  for (auto _ : state) {
    benchmark::DoNotOptimize(zuDraw::DrawObjectAdditive(0, 0, scene.object, 0, 0, size.w, size.h));
    benchmark::ClobberMemory();
  }
  Report(state, size);
}
BENCHMARK(BM_Additive)->Arg(0)->Arg(1)->Arg(2);

void BM_Translucent(benchmark::State& state) {
  const Size size = SizeOf(state);
  Scene scene(size);
  for (auto _ : state) {
    benchmark::DoNotOptimize(zuDraw::DrawObjectTranslucent(0, 0, scene.object, 0, 0, size.w, size.h));
    benchmark::ClobberMemory();
  }
  Report(state, size);
}
BENCHMARK(BM_Translucent)->Arg(0)->Arg(1);

// Turned by an angle that is not a right angle, into a rectangle of the
// picture's own size (the game's spinning craft).
void BM_Rotated(benchmark::State& state) {
  const Size size = SizeOf(state);
  Scene scene(size);
  int angle = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(
        zuDraw::DrawObjectRotated(0, 0, size.w, size.h, 7 + angle, scene.object, 0, 0, size.w, size.h));
    angle = (angle + 7) % 360;
    benchmark::ClobberMemory();
  }
  Report(state, size);
}
BENCHMARK(BM_Rotated)->Arg(0)->Arg(1);

// A bullet turned to an angle not seen before: the turn is worked out in
// full and kept, as a volley of arrows fired at new headings does in the
// middle of a boss fight. The picture's pixels are changed in place every
// time, so no kept turn is ever found again.
void BM_RotatedFirstTime(benchmark::State& state) {
  const Size size{30, 30};
  Scene scene(size);
  plat::Surface& picture = *zuDraw::objects[scene.object].surface;
  int angle = 0;
  for (auto _ : state) {
    picture.Pixels();  // a change of the pixels, as far as the kept turns know
    benchmark::DoNotOptimize(zuDraw::DrawObjectRotated(100, 100, 130, 130, 7 + angle, scene.object, 0, 0, 30, 30));
    angle = (angle + 7) % 360;
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_RotatedFirstTime);

}  // namespace
