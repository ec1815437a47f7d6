// The stage-4 boss's pools, its two arm strikes included.
//
// Lines read X(Kind, Name, pool, Record, dims, reset, block); how to add an
// instance or give a template its operations: game/stages/boss_pools.h.
#pragma once

#include "game/stages/boss_pools.h"

// clang-format off
#define MOKSELA_BOSS4_POOLS(X) \
  X(Boss,            Boss4,                boss4,                        BossRecord,     ,     BossReset(1000.0f, BossHitWords::Keep), Boss4) \
  X(EmitterCounters, Boss4EmitterCounters, boss4EmitterCounters,         int32_t,        [6],  ResetCounter,                           Boss4) \
  X(LockTargets,     Boss4LockTargetsB,    boss4LockTargetsB,            LockMarker,     [5],  ResetLockMarker,                        Boss4) \
  X(LockTargets,     Boss4LockTargetsA,    boss4LockTargetsA,            LockMarker,     [5],  ResetLockMarker,                        Boss4) \
  X(IntroPicture,    Boss4IntroPicture,    boss4IntroPicture,            IntroPicture,   ,     ResetIntroPicture,                      Boss4) \
  X(ArmStrike,       Boss4ArmStrike1,      boss4ArmStrike1State,         ArmStrikeState, ,     ResetArmStrike,                         Boss4) \
  X(ArmStrike,       Boss4ArmStrike2,      boss4ArmStrike2State,         ArmStrikeState, ,     ResetArmStrike,                         Boss4) \
  X(CurvingStream,   Boss4CurvingStream1,  boss4CurvingStream1Particles, StreamParticle, [50], ResetStreamParticle,                    Boss4) \
  X(CurvingStream,   Boss4CurvingStream2,  boss4CurvingStream2Particles, StreamParticle, [50], ResetStreamParticle,                    Boss4) \
  X(CurvingStream,   Boss4CurvingStream3,  boss4CurvingStream3Particles, StreamParticle, [50], ResetStreamParticle,                    Boss4) \
  X(CurvingStream,   Boss4CurvingStream4,  boss4CurvingStream4Particles, StreamParticle, [50], ResetStreamParticle,                    Boss4) \
  X(CurvingStream,   Boss4CurvingStream5,  boss4CurvingStream5Particles, StreamParticle, [50], ResetStreamParticle,                    Boss4) \
  X(CurvingStream,   Boss4CurvingStream6,  boss4CurvingStream6Particles, StreamParticle, [50], ResetStreamParticle,                    Boss4) \
  X(SwingingChain,   Boss4SwingingChain1,  boss4SwingingChain1Segments,  ChainSegment,   [7],  ResetChainSegment,                      Boss4) \
  X(SwingingChain,   Boss4SwingingChain2,  boss4SwingingChain2Segments,  ChainSegment,   [7],  ResetChainSegment,                      Boss4) \
  X(FanVolley,       Boss4FanVolley1,      boss4FanVolley1Shots,         FanShot,        [35], ResetFanShotKeepDrawAngle,              Boss4) \
  X(FanVolley,       Boss4FanVolley2,      boss4FanVolley2Shots,         FanShot,        [35], ResetFanShotKeepDrawAngle,              Boss4) \
  X(FanVolley,       Boss4FanVolley3,      boss4FanVolley3Shots,         RingShot,       [25], ResetRingFanShot,                       Boss4) \
  X(FanVolley,       Boss4FanVolley4,      boss4FanVolley4Shots,         RingShot,       [25], ResetRingFanShot,                       Boss4) \
  X(FallingSpread,   Boss4FallingSpread1,  boss4FallingSpread1Shots,     FallingShot,    [50], ResetBossFallingShot,                   Boss4) \
  X(FallingSpread,   Boss4FallingSpread2,  boss4FallingSpread2Shots,     FallingShot,    [50], ResetBossFallingShot,                   Boss4) \
  X(FallingSpread,   Boss4FallingSpread3,  boss4FallingSpread3Shots,     FallingShot,    [50], ResetBossFallingShot,                   Boss4) \
  X(FallingSpread,   Boss4FallingSpread4,  boss4FallingSpread4Shots,     FallingShot,    [50], ResetBossFallingShot,                   Boss4) \
  X(FallingSpread,   Boss4FallingSpread5,  boss4FallingSpread5Shots,     FallingShot,    [50], ResetBossFallingShot,                   Boss4) \
  X(FallingSpread,   Boss4FallingSpread6,  boss4FallingSpread6Shots,     FallingShot,    [50], ResetBossFallingShot,                   Boss4) \
  X(FallingSpread,   Boss4FallingSpread7,  boss4FallingSpread7Shots,     FallingShot,    [50], ResetBossFallingShot,                   Boss4) \
  X(Pellet,          Boss4Pellet1,         boss4Pellet1Shots,            FallingShot,    [2],  ResetBossFallingShot,                   Boss4) \
  X(Pellet,          Boss4Pellet2,         boss4Pellet2Shots,            FallingShot,    [2],  ResetBossFallingShot,                   Boss4) \
  X(Pellet,          Boss4Pellet3,         boss4Pellet3Shots,            FallingShot,    [2],  ResetBossFallingShot,                   Boss4) \
  X(Pellet,          Boss4Pellet4,         boss4Pellet4Shots,            FallingShot,    [3],  ResetBossFallingShot,                   Boss4) \
  X(Pellet,          Boss4Pellet5,         boss4Pellet5Shots,            FallingShot,    [3],  ResetBossFallingShot,                   Boss4) \
  X(Pellet,          Boss4Pellet6,         boss4Pellet6Shots,            FallingShot,    [3],  ResetBossFallingShot,                   Boss4) \
  X(Pellet,          Boss4Pellet7,         boss4Pellet7Shots,            FallingShot,    [3],  ResetBossFallingShot,                   Boss4) \
  X(Pellet,          Boss4Pellet8,         boss4Pellet8Shots,            FallingShot,    [3],  ResetBossFallingShot,                   Boss4) \
  X(Pellet,          Boss4Pellet9,         boss4Pellet9Shots,            FallingShot,    [4],  ResetBossFallingShot,                   Boss4) \
  X(SmallExplosions, Boss4SmallExplosions, boss4SmallExplosions,         BossExplosion,  [6],  ResetBossExplosion,                     Boss4) \
  X(BigExplosions,   Boss4BigExplosions,   boss4BigExplosions,           BossExplosion,  [8],  ResetBossExplosion,                     Boss4)
// clang-format on

MOKSELA_BOSS4_POOLS(MOKSELA_POOL_DECLARE)

PoolTable Boss4PoolTable();
