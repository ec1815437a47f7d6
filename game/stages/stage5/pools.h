// The stage-5 boss's pools. Its fifth aimed ring is parked in the
// alternative stage-5 boss's block of the boss-side reset.
//
// Lines read X(Kind, Name, pool, Record, dims, reset, block); how to add an
// instance or give a template its operations: game/stages/boss_pools.h.
#pragma once

#include "game/stages/boss_pools.h"

// clang-format off
#define MOKSELA_BOSS5_POOLS(X) \
  X(Boss,            Boss5,                boss5,                        BossRecord,     ,      BossReset(1500.0f, BossHitWords::Keep), Boss5) \
  X(EmitterCounters, Boss5EmitterCounters, boss5EmitterCounters,         int32_t,        [18],  ResetCounter,                           Boss5) \
  X(LockTargets,     Boss5LockTargetsB,    boss5LockTargetsB,            LockMarker,     [5],   ResetLockMarker,                        Boss5) \
  X(LockTargets,     Boss5LockTargetsA,    boss5LockTargetsA,            LockMarker,     [5],   ResetLockMarker,                        Boss5) \
  X(CurvingStream,   Boss5CurvingStream1,  boss5CurvingStream1Particles, StreamParticle, [50],  ResetStreamParticle,                    Boss5) \
  X(CurvingStream,   Boss5CurvingStream2,  boss5CurvingStream2Particles, StreamParticle, [50],  ResetStreamParticle,                    Boss5) \
  X(CurvingStream,   Boss5CurvingStream3,  boss5CurvingStream3Particles, StreamParticle, [50],  ResetStreamParticle,                    Boss5) \
  X(CurvingStream,   Boss5CurvingStream4,  boss5CurvingStream4Particles, StreamParticle, [50],  ResetStreamParticle,                    Boss5) \
  X(CurvingStream,   Boss5CurvingStream5,  boss5CurvingStream5Particles, StreamParticle, [50],  ResetStreamParticle,                    Boss5) \
  X(CurvingStream,   Boss5CurvingStream6,  boss5CurvingStream6Particles, StreamParticle, [50],  ResetStreamParticle,                    Boss5) \
  X(CurvingStream,   Boss5CurvingStream7,  boss5CurvingStream7Particles, StreamParticle, [50],  ResetStreamParticle,                    Boss5) \
  X(CurvingStream,   Boss5CurvingStream8,  boss5CurvingStream8Particles, StreamParticle, [50],  ResetStreamParticle,                    Boss5) \
  X(Spiral,          Boss5Spiral1,         boss5Spiral1Shots,            FanShot,        [36],  ResetFanShot,                           Boss5) \
  X(Spiral,          Boss5Spiral2,         boss5Spiral2Shots,            FanShot,        [36],  ResetFanShot,                           Boss5) \
  X(Spiral,          Boss5Spiral3,         boss5Spiral3Shots,            FanShot,        [36],  ResetFanShot,                           Boss5) \
  X(Spiral,          Boss5Spiral4,         boss5Spiral4Shots,            FanShot,        [36],  ResetFanShot,                           Boss5) \
  X(Spiral,          Boss5Spiral5,         boss5Spiral5Shots,            FanShot,        [36],  ResetFanShot,                           Boss5) \
  X(Spiral,          Boss5Spiral6,         boss5Spiral6Shots,            FanShot,        [36],  ResetFanShot,                           Boss5) \
  X(Spiral,          Boss5Spiral7,         boss5Spiral7Shots,            FanShot,        [36],  ResetFanShot,                           Boss5) \
  X(Spiral,          Boss5Spiral8,         boss5Spiral8Shots,            FanShot,        [36],  ResetFanShot,                           Boss5) \
  X(TripleSpiral,    Boss5TripleSpiral1,   boss5TripleSpiral1Shots,      FanShot,        [108], ResetFanShot,                           Boss5) \
  X(TripleSpiral,    Boss5TripleSpiral2,   boss5TripleSpiral2Shots,      FanShot,        [108], ResetFanShot,                           Boss5) \
  X(HeavyDrop,       Boss5HeavyDrop1,      boss5HeavyDrop1Shots,         FallingShot,    [20],  ResetBossFallingShot,                   Boss5) \
  X(HeavyDrop,       Boss5HeavyDrop2,      boss5HeavyDrop2Shots,         FallingShot,    [20],  ResetBossFallingShot,                   Boss5) \
  X(HeavyDrop,       Boss5HeavyDrop3,      boss5HeavyDrop3Shots,         FallingShot,    [20],  ResetBossFallingShot,                   Boss5) \
  X(HeavyDrop,       Boss5HeavyDrop4,      boss5HeavyDrop4Shots,         FallingShot,    [20],  ResetBossFallingShot,                   Boss5) \
  X(DroppedPair,     Boss5DroppedPair1,    boss5DroppedPair1Shots,       FallingShot,    [20],  ResetBossFallingShot,                   Boss5) \
  X(DroppedPair,     Boss5DroppedPair2,    boss5DroppedPair2Shots,       FallingShot,    [20],  ResetBossFallingShot,                   Boss5) \
  X(AimedRing,       Boss5AimedRing1,      boss5AimedRing1Shots,         RingShot,       [200], ResetRingShot,                          Boss5) \
  X(AimedRing,       Boss5AimedRing2,      boss5AimedRing2Shots,         RingShot,       [300], ResetRingShot,                          Boss5) \
  X(AimedRing,       Boss5AimedRing3,      boss5AimedRing3Shots,         RingShot,       [200], ResetRingShot,                          Boss5) \
  X(AimedRing,       Boss5AimedRing4,      boss5AimedRing4Shots,         RingShot,       [300], ResetRingShot,                          Boss5) \
  X(AimedRing,       Boss5AimedRing5,      boss5AimedRing5Shots,         RingShot,       [300], ResetRingShot,                          BossA5) \
  X(FallingSpread,   Boss5FallingSpread1,  boss5FallingSpread1Shots,     FallingShot,    [50],  ResetBossFallingShot,                   Boss5) \
  X(FallingSpread,   Boss5FallingSpread2,  boss5FallingSpread2Shots,     FallingShot,    [50],  ResetBossFallingShot,                   Boss5) \
  X(FallingSpread,   Boss5FallingSpread3,  boss5FallingSpread3Shots,     FallingShot,    [50],  ResetBossFallingShot,                   Boss5) \
  X(FallingSpread,   Boss5FallingSpread4,  boss5FallingSpread4Shots,     FallingShot,    [50],  ResetBossFallingShot,                   Boss5) \
  X(FallingSpread,   Boss5FallingSpread5,  boss5FallingSpread5Shots,     FallingShot,    [50],  ResetBossFallingShot,                   Boss5) \
  X(Pellet,          Boss5Pellet1,         boss5Pellet1Shots,            FallingShot,    [2],   ResetBossFallingShot,                   Boss5) \
  X(Pellet,          Boss5Pellet2,         boss5Pellet2Shots,            FallingShot,    [3],   ResetBossFallingShot,                   Boss5) \
  X(Pellet,          Boss5Pellet3,         boss5Pellet3Shots,            FallingShot,    [3],   ResetBossFallingShot,                   Boss5) \
  X(Pellet,          Boss5Pellet4,         boss5Pellet4Shots,            FallingShot,    [3],   ResetBossFallingShot,                   Boss5) \
  X(Pellet,          Boss5Pellet5,         boss5Pellet5Shots,            FallingShot,    [3],   ResetBossFallingShot,                   Boss5) \
  X(Pellet,          Boss5Pellet6,         boss5Pellet6Shots,            FallingShot,    [3],   ResetBossFallingShot,                   Boss5) \
  X(Pellet,          Boss5Pellet7,         boss5Pellet7Shots,            FallingShot,    [4],   ResetBossFallingShot,                   Boss5) \
  X(SmallExplosions, Boss5SmallExplosions, boss5SmallExplosions,         BossExplosion,  [6],   ResetBossExplosion,                     Boss5) \
  X(BigExplosions,   Boss5BigExplosions,   boss5BigExplosions,           BossExplosion,  [8],   ResetBossExplosion,                     Boss5)
// clang-format on

MOKSELA_BOSS5_POOLS(MOKSELA_POOL_DECLARE)

PoolTable Boss5PoolTable();
