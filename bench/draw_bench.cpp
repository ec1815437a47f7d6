// Drawing costs, each beside a memcpy of the same number of bytes in the
// same run (these two memcpy cases are the baselines of every benchmark of
// moksela-bench), so the ratio can be read on any machine: clearing the back
// buffer, the present, and the keyed sprite draw of a 64 × 64 sprite and of a
// full-screen picture.
#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "engine/draw.h"
#include "engine/system.h"
#include "platform/headless/headless.h"
#include "platform/random.h"

namespace {

constexpr int kW = 640, kH = 480;

// A screen on the headless platform for the length of one benchmark.
class Screen {
 public:
  Screen() : backend_("/nonexistent/", 0) {
    plat::SetBackend(&backend_);
    backend_.OpenWindow("bench", kW, kH);
    zuSystem::StartUp();
    zuDraw::Screen(kW, kH, 2);
  }
  ~Screen() {
    zuDraw::Release();
    plat::SetBackend(nullptr);
  }
  // A w × h object with a sprite-like picture: about a quarter of its
  // pixels are the black key, in runs, as around a ship or a bullet.
  int Picture(int w, int h) {
    const int n = zuDraw::CreateObject(w, h, 1);
    plat::Surface* s = zuDraw::objects[n].surface.get();
    plat::Srand(1);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        const bool edge = (x + y * 7) % 16 < 4;
        s->Row(y)[x] = edge ? 0 : static_cast<uint16_t>(plat::Rand() | 1);
      }
    return n;
  }

 private:
  plat::HeadlessBackend backend_;
};

void Memcpy(benchmark::State& state, size_t bytes) {
  std::vector<unsigned char> a(bytes, 1), b(bytes);
  for (auto _ : state) {
    std::memcpy(b.data(), a.data(), bytes);
    benchmark::DoNotOptimize(b.data());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * bytes);
}

void BM_Memcpy_Screen(benchmark::State& state) { Memcpy(state, kW * kH * 2); }
BENCHMARK(BM_Memcpy_Screen);

void BM_Memcpy_Sprite64(benchmark::State& state) { Memcpy(state, 64 * 64 * 2); }
BENCHMARK(BM_Memcpy_Sprite64);

void BM_ClearScreen(benchmark::State& state) {
  Screen screen;
  for (auto _ : state) {
    benchmark::DoNotOptimize(zuDraw::ClearScreen());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * kW * kH * 2);
}
BENCHMARK(BM_ClearScreen);

// The per-frame present: the back buffer handed to the platform (the
// headless frame copy stands in for the window's texture upload).
void BM_Present(benchmark::State& state) {
  Screen screen;
  zuDraw::ClearScreen();
  for (auto _ : state) {
    benchmark::DoNotOptimize(zuDraw::Present());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * kW * kH * 2);
}
BENCHMARK(BM_Present);

void BM_DrawObjectKeyed_Sprite64(benchmark::State& state) {
  Screen screen;
  const int sprite = screen.Picture(64, 64);
  int x = 0;
  for (auto _ : state) {
    zuDraw::DrawObject(x, 200, sprite, 0, 0, 64, 64);
    x = (x + 64) % (kW - 64);
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * 64 * 64 * 2);
}
BENCHMARK(BM_DrawObjectKeyed_Sprite64);

void BM_DrawObjectKeyed_FullScreen(benchmark::State& state) {
  Screen screen;
  const int picture = screen.Picture(kW, kH);
  for (auto _ : state) {
    zuDraw::DrawObject(0, 0, picture, 0, 0, kW, kH);
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * kW * kH * 2);
}
BENCHMARK(BM_DrawObjectKeyed_FullScreen);

void BM_DrawObjectOpaque_FullScreen(benchmark::State& state) {
  Screen screen;
  const int picture = screen.Picture(kW, kH);
  for (auto _ : state) {
    zuDraw::DrawObjectOpaque(0, 0, picture, 0, 0, kW, kH);
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * kW * kH * 2);
}
BENCHMARK(BM_DrawObjectOpaque_FullScreen);

}  // namespace
