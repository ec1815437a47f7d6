// Whole-frame and primitive costs, each beside a memcpy of a full screen in
// the same run so the numbers can be compared across machines.
#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "engine/system.h"
#include "platform/headless/headless.h"

namespace {

void BM_FullScreenMemcpy(benchmark::State& state) {
  const size_t bytes = 640 * 480 * 2;
  std::vector<unsigned char> a(bytes, 1), b(bytes);
  for (auto _ : state) {
    std::memcpy(b.data(), a.data(), bytes);
    benchmark::DoNotOptimize(b.data());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * bytes);
}
BENCHMARK(BM_FullScreenMemcpy);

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
