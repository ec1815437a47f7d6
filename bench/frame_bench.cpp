// Costs of the frame loop: its primitives and whole passes of a stage.
// Compare with the memcpy baselines of the same run (BM_Memcpy_Screen,
// BM_Memcpy_Sprite64 in draw_bench.cpp).
#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "bench/bench_program.h"
#include "engine/system.h"
#include "game/shell/program.h"
#include "game/shell/resets.h"
#include "game/shell/scenes.h"
#include "game/shell/state.h"
#include "game/stages/stage2/boss2.h"
#include "platform/headless/headless.h"
#include "platform/platform.h"
#include "tools/headless/harness.h"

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

// Whole passes of the main loop in stage 1 at level 1, fire held. A fixed
// count of passes, so that every run measures the same stretch of the stage
// (the first minute of it).
void BM_StageOnePass(benchmark::State& state) {
  RunningProgram program(state);
  if (!program.Started()) return;
  // Enter on the title, F1 on the level screen, then Z held.
  for (int vk : {plat::VK_RETURN, plat::VK_F1}) {
    program.Key(plat::EventType::KeyDown, vk);
    headless::RunPass(program.Backend());
    program.Key(plat::EventType::KeyUp, vk);
    for (int i = 0; i < 40 && sceneState != kSceneStage1; ++i) headless::RunPass(program.Backend());
  }
  program.Key(plat::EventType::KeyDown, plat::VK_Z);
  if (sceneState != kSceneStage1) state.SkipWithError("stage 1 did not start");
  for (auto _ : state) headless::RunPass(program.Backend());
}
BENCHMARK(BM_StageOnePass)->Iterations(3600)->Unit(benchmark::kMicrosecond);

// Whole passes of the stage-2 boss fight at level 3: the boss rests and
// sways at the top, below its attack gate, and one whole attack cycle of
// 3710 passes runs every row of its timetable, so every weapon pool of the
// boss flies in turn (the ship sits still, unharmed, and does not fire).
void BM_StageTwoBossFight(benchmark::State& state) {
  RunningProgram program(state);
  if (!program.Started()) return;
  plat::ClearKeys();  // no key held over from an earlier benchmark: the ship does not fire
  NewGameReset();
  StageReset();
  StageResetBosses();
  level = 3;
  gameMode = 1;
  hardMode = 0;
  noDeathOption = 1;
  lives = 999;
  SceneSetDirect(kSceneStage2);
  headless::RunPass(program.Backend());
  scrollPos = 2000.0f;
  boss2.x = 70.0f;
  boss2.y = 0.0f;
  boss2.moveTimer = 140.0f;
  boss2.hp = 900.0f;
  for (auto _ : state) headless::RunPass(program.Backend());
  if (sceneState != kSceneStage2 || boss2.attackCounter != 0) state.SkipWithError("the fight did not run one cycle");
}
BENCHMARK(BM_StageTwoBossFight)->Iterations(3710)->Unit(benchmark::kMicrosecond);

}  // namespace
