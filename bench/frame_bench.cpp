// Primitive costs of the frame loop. Compare with the memcpy baselines of
// the same run (BM_Memcpy_Screen, BM_Memcpy_Sprite64 in draw_bench.cpp).
#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "engine/system.h"
#include "platform/headless/headless.h"

namespace {

// The limiter is polled in a tight loop while a frame is not due: one clock
// read per poll must stay cheap.
void BM_WaitFramePoll(benchmark::State& state) {
  plat::HeadlessBackend backend("/", 0);
  plat::SetBackend(&backend);
  zuSystem::SetFrameRate(60);
  zuSystem::SetFrameWait(1);
  for (auto _ : state) benchmark::DoNotOptimize(zuSystem::WaitFrame());
  plat::SetBackend(nullptr);
}
BENCHMARK(BM_WaitFramePoll);

}  // namespace
