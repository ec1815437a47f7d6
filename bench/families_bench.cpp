// One play frame of the enemy squadrons with every slot and every bullet of
// their pools in flight on the screen (update, move and draw): the stage-1
// families, and all 25 families of the game. Compare with BM_Memcpy_Screen
// of the same run (draw_bench.cpp).
#include <benchmark/benchmark.h>

#include <cstring>
#include <string>
#include <vector>

#include "bench/bench_program.h"
#include "engine/draw.h"
#include "engine/system.h"
#include "game/enemies/destroy.h"
#include "game/enemies/families.h"
#include "game/player/player.h"
#include "game/shell/program.h"
#include "game/shell/resets.h"
#include "game/shell/state.h"
#include "platform/headless/headless.h"
#include "tools/headless/harness.h"

namespace {

// Puts every record of a pool in flight somewhere on the playfield.
template <class T>
void Fly(T& pool, float speed) {
  int i = 0;
  ForEachRecord(pool, [&](auto& r) {
    if constexpr (requires { r.active; }) {  // lock-on markers have no flight
      r.active = 1;
      r.x = 150.0f + static_cast<float>((i * 37) % 320);
      r.y = 20.0f + static_cast<float>((i * 53) % 400);
      if constexpr (requires { r.speed; }) {
        r.speed = speed;
        r.angle = 1.0f + 0.1f * static_cast<float>(i % 7);
      }
    }
    ++i;
  });
}

void AllInFlight() {
  Fly(swarmTable, 0);
  Fly(swarmAimedShotPool, 200);
  Fly(swarmGradedLinePool, 300);
  Fly(gunshipTable, 0);
  Fly(gunshipStreamPool, 0);
  Fly(gunshipChain1Pool, 230);
  Fly(gunshipChain2Pool, 230);
  Fly(lightFighterLTable, 0);
  Fly(lightFighterRTable, 0);
  Fly(lightFighterLAimedShotPool, 150);
  Fly(lightFighterRAimedShotPool, 150);
  Fly(flankDiverLTable, 0);
  Fly(flankDiverRTable, 0);
  Fly(flankDiverLSlantStreamPool, 0);
  Fly(flankDiverRSlantStreamPool, 0);
  Fly(diverTrainLTable, 0);
  Fly(diverTrainRTable, 0);
  for (auto* p :
       {&diverTrainLDropShot1Pool, &diverTrainLDropShot2Pool, &diverTrainLDropShot3Pool, &diverTrainLDropShot4Pool,
        &diverTrainRDropShot1Pool, &diverTrainRDropShot2Pool, &diverTrainRDropShot3Pool, &diverTrainRDropShot4Pool})
    Fly(*p, 0);
  Fly(flankWingLTable, 0);
  Fly(flankWingRTable, 0);
  Fly(riseWingLTable, 0);
  Fly(riseWingRTable, 0);
  for (auto* t : {&flankWingLTable, &flankWingRTable, &riseWingLTable, &riseWingRTable})
    for (FormationRecord& r : *t) r.patternTimer = 50.0f;  // flying the long window, not firing
  Fly(flankWingLAimedShotPool, 250);
  Fly(flankWingRAimedShotPool, 250);
  Fly(riseWingLAimedShotPool, 250);
  Fly(riseWingRAimedShotPool, 250);
}

// The squadron pass and the bullet pass of a stage-1 frame.
void SquadronFrame() {
  static const int kPattern[9] = {1, 2, 2, 3, 4, 5, 6, 7, 8}, kBody[9] = {1, 1, 1, 2, 2, 0, 0, 0, 0};
  for (int i = 0; i < 15; ++i) {
    SwarmUpdate(i, kPattern[i % 9]);
    SwarmDraw(i, kBody[i % 9]);
  }
  GunshipUpdate(), GunshipDraw();
  FlankDiverLUpdate(), FlankDiverLDraw();
  FlankDiverRUpdate(), FlankDiverRDraw();
  LightFighterLUpdate(), LightFighterLDraw();
  LightFighterRUpdate(), LightFighterRDraw();
  FlankWingLUpdate(), FlankWingLDraw();
  FlankWingRUpdate(), FlankWingRDraw();
  RiseWingLUpdate(), RiseWingLDraw();
  RiseWingRUpdate(), RiseWingRDraw();
  DiverTrainLUpdate(), DiverTrainLDraw();
  DiverTrainRUpdate(), DiverTrainRDraw();
  for (int i = 0; i < 15; ++i) {
    SwarmAimedShotMove(i), SwarmAimedShotDraw(i, i & 1);
    SwarmGradedLineMove(i), SwarmGradedLineDraw(i, i & 1);
  }
  LightFighterLAimedShotMove(), LightFighterLAimedShotDraw();
  LightFighterRAimedShotMove(), LightFighterRAimedShotDraw();
  FlankWingLAimedShotMove(), FlankWingLAimedShotDraw();
  FlankWingRAimedShotMove(), FlankWingRAimedShotDraw();
  RiseWingLAimedShotMove(), RiseWingLAimedShotDraw();
  RiseWingRAimedShotMove(), RiseWingRAimedShotDraw();
  DiverTrainLDropShot1Move(), DiverTrainLDropShot1Draw(), DiverTrainLDropShot2Move(), DiverTrainLDropShot2Draw();
  DiverTrainLDropShot3Move(), DiverTrainLDropShot3Draw(), DiverTrainLDropShot4Move(), DiverTrainLDropShot4Draw();
  DiverTrainRDropShot1Move(), DiverTrainRDropShot1Draw(), DiverTrainRDropShot2Move(), DiverTrainRDropShot2Draw();
  DiverTrainRDropShot3Move(), DiverTrainRDropShot3Draw(), DiverTrainRDropShot4Move(), DiverTrainRDropShot4Draw();
  GunshipStreamMove(), GunshipStreamDraw();
  GunshipSwingingChain1Move(), GunshipSwingingChain1Draw();
  GunshipSwingingChain2Move(), GunshipSwingingChain2Draw();
  FlankDiverLSlantStreamMove(), FlankDiverLSlantStreamDraw();
  FlankDiverRSlantStreamMove(), FlankDiverRSlantStreamDraw();
}

// Every pool of the enemy squadrons in flight; the formations fly their
// long window, where nothing fires.
void EveryPoolInFlight() {
#define MOKSELA_BENCH_FLY(Kind, Name, pool, ...) Fly(pool, 200);
  MOKSELA_ENEMY_POOLS(MOKSELA_BENCH_FLY)
#undef MOKSELA_BENCH_FLY
  for (auto* t : {&diverTrainLTable, &diverTrainRTable, &topWingLTable, &topWingRTable, &bottomWingLTable,
                  &bottomWingRTable, &flankWingLTable, &flankWingRTable, &riseWingLTable, &riseWingRTable})
    for (FormationRecord& r : *t) r.patternTimer = 50.0f;
}

// Update and draw of every family, then move and draw of every bullet
// group, in the order of the pool list.
#define MOKSELA_BENCH_SLOTS(Kind, Name, pool, Record, dims, reset, ...) \
  MOKSELA_IF_OPS_##__VA_ARGS__(MOKSELA_WHEN(MOKSELA_KIND_IS(MOKSELA_KIND_PROBE_##Kind), Name##Update(), Name##Draw();))
#define MOKSELA_BENCH_SHOTS(Kind, Name, pool, Record, dims, reset, ...) \
  MOKSELA_IF_OPS_##__VA_ARGS__(                                         \
      MOKSELA_WHEN(MOKSELA_BENCH_NOT(MOKSELA_KIND_IS(MOKSELA_KIND_PROBE_##Kind)), Name##Move(), Name##Draw();))
#define MOKSELA_BENCH_NOT_0 1
#define MOKSELA_BENCH_NOT_1 0
#define MOKSELA_BENCH_NOT_(c) MOKSELA_BENCH_NOT_##c
#define MOKSELA_BENCH_NOT(c) MOKSELA_BENCH_NOT_(c)
void EveryFamilyFrame() {
  for (int i = 0; i < 15; ++i) {
    SwarmUpdate(i, 1 + i % 8);
    SwarmDraw(i, i % 5);
  }
  MOKSELA_ENEMY_POOLS(MOKSELA_BENCH_SLOTS)
  for (int i = 0; i < 15; ++i) {
    SwarmAimedShotMove(i), SwarmAimedShotDraw(i, i & 1);
    SwarmGradedLineMove(i), SwarmGradedLineDraw(i, i & 1);
  }
  MOKSELA_ENEMY_POOLS(MOKSELA_BENCH_SHOTS)
}

// With the stand-in pictures loaded, blended effects on and no frame time,
// so that everything stays where it was put, on the screen, every pass.
template <void (*Setup)(), void (*Frame)()>
void BM_SquadronsFullyActive(benchmark::State& state) {
  RunningProgram program(state);
  if (!program.Started()) return;
  StageReset();
  blendEffects = 1;
  playerX = 300.0f;
  playerY = 5000.0f;
  playerAlive = 1;
  frameDelta = 0.0f;
  Setup();
  for (auto _ : state) {
    Frame();
    benchmark::ClobberMemory();
  }
}
void BM_StageOneSquadronsFullyActive(benchmark::State& state) {
  BM_SquadronsFullyActive<AllInFlight, SquadronFrame>(state);
}
void BM_EveryFamilyFullyActive(benchmark::State& state) {
  BM_SquadronsFullyActive<EveryPoolInFlight, EveryFamilyFrame>(state);
}
BENCHMARK(BM_StageOneSquadronsFullyActive)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EveryFamilyFullyActive)->Unit(benchmark::kMicrosecond);

}  // namespace
