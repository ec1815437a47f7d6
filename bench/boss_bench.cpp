// One stage frame at a boss's busiest: the attack counter in the window
// where most timetable rows meet, and every record of every weapon pool of
// the boss in flight on the screen, streams and chains included. The whole
// scene runs (waves, boss, passes, HUD, present, player).
// - stage 3 at 1200: the bending lines, the four aimed lines and the
//   fourteen turned lines;
// - stage 5 at 2400 (level 1): the eight spirals, the eight streams and the
//   fourth aimed ring.
// Compare with BM_Memcpy_Screen of the same run (draw_bench.cpp).
#include <benchmark/benchmark.h>

#include "bench/bench_program.h"
#include "game/player/player.h"
#include "game/shell/resets.h"
#include "game/shell/scenes.h"
#include "game/shell/state.h"
#include "game/stages/stage3/boss3.h"
#include "game/stages/stage5/boss5.h"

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
#define MOKSELA_BENCH_FLY(Kind, Name, pool, ...) Fly(pool);
void EveryBoss3PoolInFlight() { MOKSELA_BOSS3_POOLS(MOKSELA_BENCH_FLY) }
void EveryBoss5PoolInFlight() { MOKSELA_BOSS5_POOLS(MOKSELA_BENCH_FLY) }
#undef MOKSELA_BENCH_FLY

// The boss at rest with hit points inside its attack gate, one count before
// the busy window.
struct BusiestFrame {
  BossRecord* boss;
  float x, moveTimer, hp;
  int32_t counter;
  void (*inFlight)();
  void (*scene)();
};

void RunBusiestFrame(benchmark::State& state, const BusiestFrame& f) {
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
    f.boss->x = f.x;
    f.boss->y = 0.0f;
    f.boss->moveTimer = f.moveTimer;
    f.boss->hp = f.hp;
    f.boss->attackCounter = f.counter - 1;
    f.inFlight();
    state.ResumeTiming();
    f.scene();
    benchmark::ClobberMemory();
  }
}

void BM_Boss3BusiestFrame(benchmark::State& state) {
  RunBusiestFrame(state, {&boss3, 100.0f, 85.0f, 700.0f, 1200, EveryBoss3PoolInFlight, Stage3Scene});
}
BENCHMARK(BM_Boss3BusiestFrame)->Unit(benchmark::kMicrosecond);

void BM_Boss5BusiestFrame(benchmark::State& state) {
  level = 1;
  RunBusiestFrame(state, {&boss5, 90.0f, 100.0f, 700.0f, 2400, EveryBoss5PoolInFlight, Stage5Scene});
}
BENCHMARK(BM_Boss5BusiestFrame)->Unit(benchmark::kMicrosecond);

// The boss-side reset that ends every defeat: some 9,700 records of the eight
// bosses parked, most with a random draw each. Timed with its records in the
// caches; in the game they have been out of them for minutes.
void BM_StageResetBosses(benchmark::State& state) {
  RunningProgram program(state);
  if (!program.Started()) return;
  for (auto _ : state) {
    StageResetBosses();
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_StageResetBosses)->Unit(benchmark::kMicrosecond);

}  // namespace
