// One stage-3 frame at boss 3's busiest: the attack counter in the window
// where most timetable rows meet (1200: the bending lines, the four aimed
// lines and the fourteen turned lines), and every record of every boss-3
// weapon pool in flight on the screen, streams and chains included. The
// whole Stage3Scene runs (waves, boss, passes, HUD, present, player).
// Compare with BM_Memcpy_Screen of the same run (draw_bench.cpp).
#include <benchmark/benchmark.h>

#include "bench/bench_program.h"
#include "game/player/player.h"
#include "game/shell/resets.h"
#include "game/shell/scenes.h"
#include "game/shell/state.h"
#include "game/stages/stage3/boss3.h"

namespace {

// Puts every record of a weapon pool in flight somewhere on the playfield,
// at a speed and heading where it has them.
template <class T>
void Fly(T& pool) {
  int i = 0;
  ForEachRecord(pool, [&](auto& r) {
    if constexpr (requires { r.active; }) {
      r.active = 1;
      r.x = static_cast<decltype(r.x)>(60 + (i * 37) % 480);
      r.y = static_cast<decltype(r.y)>(20 + (i * 53) % 380);
      if constexpr (requires { r.speed; }) {
        r.speed = 200.0f;
        r.angle = 1.0f + 0.1f * static_cast<float>(i % 7);
      }
      if constexpr (requires { r.phase; }) r.phase = 14.0f;  // falling straight down
    }
    ++i;
  });
}

// Only the weapon records fly; the boss, its counters, markers and
// explosions have no active word and are left alone.
void EveryBoss3PoolInFlight() {
#define MOKSELA_BENCH_FLY(Kind, Name, pool, ...) Fly(pool);
  MOKSELA_BOSS3_POOLS(MOKSELA_BENCH_FLY)
#undef MOKSELA_BENCH_FLY
}

void BM_Boss3BusiestFrame(benchmark::State& state) {
  RunningProgram program(state);
  if (!program.Started()) return;
  StageReset();
  StageResetBosses();
  blendEffects = 1;
  noDeathOption = 1;
  lives = 999;
  stageFrame = 5;
  frameDelta = 1.0f / 60.0f;
  for (auto _ : state) {
    state.PauseTiming();
    scrollPos = 2000.0f;
    boss3.x = 100.0f;
    boss3.y = 0.0f;
    boss3.moveTimer = 85.0f;
    boss3.hp = 700.0f;
    boss3.attackCounter = 1199;
    EveryBoss3PoolInFlight();
    state.ResumeTiming();
    Stage3Scene();
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_Boss3BusiestFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
