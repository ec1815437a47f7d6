// The stage-3 boss's pools.
//
// Lines read X(Kind, Name, pool, Record, dims, reset, block, params); how to
// add an instance or give a template its operations: game/stages/boss_pools.h.
// The params column holds the instance's constants, read by its template
// (game/stages/common/boss_core.h, game/stages/weapons/*.h); the operations
// are written in game/stages/stage3/weapons.cpp.
#pragma once

#include "game/stages/boss_pools.h"

// clang-format off
#define MOKSELA_BOSS3_POOLS(X) \
  X(Boss,            Boss3,                boss3,                        BossRecord,     ,     BossReset(800.0f, BossHitWords::Keep), Boss3, \
      (kBoss3Core)) \
  X(EmitterCounters, Boss3EmitterCounters, boss3EmitterCounters,         int32_t,        [6],  ResetCounter,                          Boss3) \
  X(LockTargets,     Boss3LockTargetsA,    boss3LockTargetsA,            LockMarker,     [3],  ResetLockMarker,                       Boss3) \
  X(LockTargets,     Boss3LockTargetsB,    boss3LockTargetsB,            LockMarker,     [3],  ResetLockMarker,                       Boss3) \
  X(CurvingStream,   Boss3CurvingStream1,  boss3CurvingStream1Particles, StreamParticle, [50], ResetStreamParticle,                   Boss3, \
      ({.ownerX = &boss3.x, .ownerY = &boss3.y, .counter = &boss3EmitterCounters[0], .emitterX = 135, .emitterY = 135, \
        .bands = kLeftHookBands, .bandCount = 8, .lastBandHi = 250, .mirror = 1, .rate = 20, .spacing = 3, \
        .picture = &imgMOK4, .size = 30})) \
  X(CurvingStream,   Boss3CurvingStream2,  boss3CurvingStream2Particles, StreamParticle, [50], ResetStreamParticle,                   Boss3, \
      ({.ownerX = &boss3.x, .ownerY = &boss3.y, .counter = &boss3EmitterCounters[1], .emitterX = 275, .emitterY = 135, \
        .bands = kLeftHookBands, .bandCount = 8, .lastBandHi = 250, .mirror = -1, .rate = 20, .spacing = 3, \
        .picture = &imgMOK4, .size = 30})) \
  X(CurvingStream,   Boss3CurvingStream3,  boss3CurvingStream3Particles, StreamParticle, [50], ResetStreamParticle,                   Boss3, \
      ({.ownerX = &boss3.x, .ownerY = &boss3.y, .counter = &boss3EmitterCounters[2], .emitterX = 130, .emitterY = 130, \
        .bands = kLeftHookBands, .bandCount = 10, .lastBandHi = 250, .mirror = 1, .rate = 30, .spacing = 3, \
        .picture = &imgMOK5, .size = 40})) \
  X(CurvingStream,   Boss3CurvingStream4,  boss3CurvingStream4Particles, StreamParticle, [50], ResetStreamParticle,                   Boss3, \
      ({.ownerX = &boss3.x, .ownerY = &boss3.y, .counter = &boss3EmitterCounters[3], .emitterX = 270, .emitterY = 130, \
        .bands = kLeftHookBands, .bandCount = 10, .lastBandHi = 250, .mirror = -1, .rate = 30, .spacing = 3, \
        .picture = &imgMOK5, .size = 40})) \
  X(CurvingStream,   Boss3CurvingStream5,  boss3CurvingStream5Particles, StreamParticle, [50], ResetStreamParticle,                   Boss3, \
      ({.ownerX = &boss3.x, .ownerY = &boss3.y, .counter = &boss3EmitterCounters[4], .emitterX = 125, .emitterY = 105, \
        .bands = kLeftHookBands, .bandCount = 14, .lastBandHi = 280, .mirror = 1, .rate = 40, .spacing = 3, \
        .picture = &imgMOK6, .size = 50})) \
  X(CurvingStream,   Boss3CurvingStream6,  boss3CurvingStream6Particles, StreamParticle, [50], ResetStreamParticle,                   Boss3, \
      ({.ownerX = &boss3.x, .ownerY = &boss3.y, .counter = &boss3EmitterCounters[5], .emitterX = 265, .emitterY = 105, \
        .bands = kLeftHookBands, .bandCount = 14, .lastBandHi = 280, .mirror = -1, .rate = 40, .spacing = 3, \
        .picture = &imgMOK6, .size = 50})) \
  X(SwingingChain,   Boss3SwingingChain1,  boss3SwingingChain1Segments,  ChainSegment,   [7],  ResetChainSegment,                     Boss3, \
      ({.owner = &boss3, .chain = {.side = -1, .originX = 205, .originY = 30, .picture = &imgVAL3017A, .swingStep = TurnStep(280), \
        .headPicture = &imgVALL3017}})) \
  X(SwingingChain,   Boss3SwingingChain2,  boss3SwingingChain2Segments,  ChainSegment,   [7],  ResetChainSegment,                     Boss3, \
      ({.owner = &boss3, .chain = {.side = 1, .originX = 205, .originY = 30, .picture = &imgVAL3018A, .swingStep = TurnStep(280), \
        .headPicture = &imgVALL3018}})) \
  X(SwingingChain,   Boss3SwingingChain3,  boss3SwingingChain3Segments,  ChainSegment,   [7],  ResetChainSegment,                     Boss3, \
      ({.owner = &boss3, .chain = {.side = -1, .originX = 205, .originY = 20, .picture = &imgVAL3017A, .swingStep = TurnStep(320), \
        .headPicture = &imgVALL3017, .originShiftX = -40}})) \
  X(SwingingChain,   Boss3SwingingChain4,  boss3SwingingChain4Segments,  ChainSegment,   [7],  ResetChainSegment,                     Boss3, \
      ({.owner = &boss3, .chain = {.side = 1, .originX = 205, .originY = 20, .picture = &imgVAL3018A, .swingStep = TurnStep(320), \
        .headPicture = &imgVALL3018, .originShiftX = 40}})) \
  X(FanVolley,       Boss3FanVolley1,      boss3FanVolley1Shots,         FanShot,        [15], ResetFanShot,                          Boss3) \
  X(FanVolley,       Boss3FanVolley2,      boss3FanVolley2Shots,         FanShot,        [15], ResetFanShot,                          Boss3) \
  X(FanVolley,       Boss3FanVolley3,      boss3FanVolley3Shots,         FanShot,        [15], ResetFanShot,                          Boss3) \
  X(FanVolley,       Boss3FanVolley4,      boss3FanVolley4Shots,         FanShot,        [25], ResetFanShot,                          Boss3) \
  X(FanVolley,       Boss3FanVolley5,      boss3FanVolley5Shots,         FanShot,        [25], ResetFanShot,                          Boss3) \
  X(FanVolley,       Boss3FanVolley6,      boss3FanVolley6Shots,         FanShot,        [25], ResetFanShot,                          Boss3) \
  X(FanVolley,       Boss3FanVolley7,      boss3FanVolley7Shots,         FanShot,        [35], ResetFanShot,                          Boss3) \
  X(FanVolley,       Boss3FanVolley8,      boss3FanVolley8Shots,         FanShot,        [35], ResetFanShot,                          Boss3) \
  X(FanVolley,       Boss3FanVolley9,      boss3FanVolley9Shots,         FanShot,        [35], ResetFanShot,                          Boss3) \
  X(FanVolley,       Boss3FanVolley10,     boss3FanVolley10Shots,        FanShot,        [45], ResetFanShot,                          Boss3) \
  X(FanVolley,       Boss3FanVolley11,     boss3FanVolley11Shots,        FanShot,        [45], ResetFanShot,                          Boss3) \
  X(FanVolley,       Boss3FanVolley12,     boss3FanVolley12Shots,        FanShot,        [45], ResetFanShot,                          Boss3) \
  X(FanVolley,       Boss3FanVolley13,     boss3FanVolley13Shots,        FanShot,        [55], ResetFanShot,                          Boss3) \
  X(FanVolley,       Boss3FanVolley14,     boss3FanVolley14Shots,        FanShot,        [55], ResetFanShot,                          Boss3) \
  X(FanVolley,       Boss3FanVolley15,     boss3FanVolley15Shots,        FanShot,        [55], ResetFanShot,                          Boss3) \
  X(FanVolley,       Boss3FanVolley16,     boss3FanVolley16Shots,        FanShot,        [65], ResetFanShot,                          Boss3) \
  X(FanVolley,       Boss3FanVolley17,     boss3FanVolley17Shots,        FanShot,        [65], ResetFanShot,                          Boss3) \
  X(FanVolley,       Boss3FanVolley18,     boss3FanVolley18Shots,        FanShot,        [65], ResetFanShot,                          Boss3) \
  X(FanVolley,       Boss3FanVolley19,     boss3FanVolley19Shots,        FanShot,        [75], ResetFanShot,                          Boss3) \
  X(FanVolley,       Boss3FanVolley20,     boss3FanVolley20Shots,        FanShot,        [75], ResetFanShot,                          Boss3) \
  X(FanVolley,       Boss3FanVolley21,     boss3FanVolley21Shots,        FanShot,        [75], ResetFanShot,                          Boss3) \
  X(FanVolley,       Boss3FanVolley22,     boss3FanVolley22Shots,        RingShot,       [15], ResetRingFanShot,                      Boss3) \
  X(FanVolley,       Boss3FanVolley23,     boss3FanVolley23Shots,        RingShot,       [15], ResetRingFanShot,                      Boss3) \
  X(GradedLine,      Boss3GradedLine1,     boss3GradedLine1Shots,        LineShot,       [5],  ResetLineShot,                         Boss3) \
  X(GradedLine,      Boss3GradedLine2,     boss3GradedLine2Shots,        LineShot,       [5],  ResetLineShot,                         Boss3) \
  X(GradedLine,      Boss3GradedLine3,     boss3GradedLine3Shots,        LineShot,       [5],  ResetLineShot,                         Boss3) \
  X(GradedLine,      Boss3GradedLine4,     boss3GradedLine4Shots,        LineShot,       [5],  ResetLineShot,                         Boss3) \
  X(GradedLine,      Boss3GradedLine5,     boss3GradedLine5Shots,        LineShot,       [5],  ResetLineShot,                         Boss3) \
  X(GradedLine,      Boss3GradedLine6,     boss3GradedLine6Shots,        LineShot,       [5],  ResetLineShot,                         Boss3) \
  X(GradedLine,      Boss3GradedLine7,     boss3GradedLine7Shots,        LineShot,       [5],  ResetLineShot,                         Boss3) \
  X(GradedLine,      Boss3GradedLine8,     boss3GradedLine8Shots,        LineShot,       [5],  ResetLineShot,                         Boss3) \
  X(GradedLine,      Boss3GradedLine9,     boss3GradedLine9Shots,        LineShot,       [5],  ResetLineShot,                         Boss3) \
  X(GradedLine,      Boss3GradedLine10,    boss3GradedLine10Shots,       LineShot,       [5],  ResetLineShot,                         Boss3) \
  X(GradedLine,      Boss3GradedLine11,    boss3GradedLine11Shots,       LineShot,       [5],  ResetLineShot,                         Boss3) \
  X(GradedLine,      Boss3GradedLine12,    boss3GradedLine12Shots,       LineShot,       [5],  ResetLineShot,                         Boss3) \
  X(GradedLine,      Boss3GradedLine13,    boss3GradedLine13Shots,       LineShot,       [5],  ResetLineShot,                         Boss3) \
  X(GradedLine,      Boss3GradedLine14,    boss3GradedLine14Shots,       LineShot,       [5],  ResetLineShot,                         Boss3) \
  X(GradedLine,      Boss3GradedLine15,    boss3GradedLine15Shots,       LineShot,       [5],  ResetLineShot,                         Boss3) \
  X(GradedLine,      Boss3GradedLine16,    boss3GradedLine16Shots,       LineShot,       [5],  ResetLineShot,                         Boss3) \
  X(GradedLine,      Boss3GradedLine17,    boss3GradedLine17Shots,       LineShot,       [5],  ResetLineShot,                         Boss3) \
  X(GradedLine,      Boss3GradedLine18,    boss3GradedLine18Shots,       LineShot,       [5],  ResetLineShot,                         Boss3) \
  X(GradedLine,      Boss3GradedLine19,    boss3GradedLine19Shots,       LineShot,       [5],  ResetLineShot,                         Boss3) \
  X(GradedLine,      Boss3GradedLine20,    boss3GradedLine20Shots,       LineShot,       [5],  ResetLineShot,                         Boss3) \
  X(GradedLine,      Boss3GradedLine21,    boss3GradedLine21Shots,       LineShot,       [5],  ResetLineShot,                         Boss3) \
  X(GradedLine,      Boss3GradedLine22,    boss3GradedLine22Shots,       LineShot,       [5],  ResetLineShot,                         Boss3) \
  X(GradedLine,      Boss3GradedLine23,    boss3GradedLine23Shots,       LineShot,       [5],  ResetLineShot,                         Boss3) \
  X(GradedLine,      Boss3GradedLine24,    boss3GradedLine24Shots,       LineShot,       [5],  ResetLineShot,                         Boss3) \
  X(GradedLine,      Boss3GradedLine25,    boss3GradedLine25Shots,       LineShot,       [5],  ResetLineShot,                         Boss3) \
  X(GradedLine,      Boss3GradedLine26,    boss3GradedLine26Shots,       LineShot,       [5],  ResetLineShot,                         Boss3) \
  X(GradedLine,      Boss3GradedLine27,    boss3GradedLine27Shots,       LineShot,       [5],  ResetLineShot,                         Boss3) \
  X(GradedLine,      Boss3GradedLine28,    boss3GradedLine28Shots,       LineShot,       [5],  ResetLineShot,                         Boss3) \
  X(GradedLine,      Boss3GradedLine29,    boss3GradedLine29Shots,       LineShot,       [8],  ResetLineShot,                         Boss3) \
  X(GradedLine,      Boss3GradedLine30,    boss3GradedLine30Shots,       LineShot,       [8],  ResetLineShot,                         Boss3) \
  X(DroppedPair,     Boss3DroppedPair1,    boss3DroppedPair1Shots,       FallingShot,    [20], ResetBossFallingShot,                  Boss3) \
  X(DroppedPair,     Boss3DroppedPair2,    boss3DroppedPair2Shots,       FallingShot,    [20], ResetBossFallingShot,                  Boss3) \
  X(DroppedPair,     Boss3DroppedPair3,    boss3DroppedPair3Shots,       FallingShot,    [20], ResetBossFallingShot,                  Boss3) \
  X(AimedRing,       Boss3AimedRing1,      boss3AimedRing1Shots,         RingShot,       [72], ResetRingShot,                         Boss3) \
  X(AimedRing,       Boss3AimedRing2,      boss3AimedRing2Shots,         RingShot,       [72], ResetRingShot,                         Boss3) \
  X(FallingSpread,   Boss3FallingSpread1,  boss3FallingSpread1Shots,     FallingShot,    [50], ResetBossFallingShot,                  Boss3) \
  X(FallingSpread,   Boss3FallingSpread2,  boss3FallingSpread2Shots,     FallingShot,    [50], ResetBossFallingShot,                  Boss3) \
  X(FallingSpread,   Boss3FallingSpread3,  boss3FallingSpread3Shots,     FallingShot,    [50], ResetBossFallingShot,                  Boss3) \
  X(FallingSpread,   Boss3FallingSpread4,  boss3FallingSpread4Shots,     FallingShot,    [50], ResetBossFallingShot,                  Boss3) \
  X(FallingSpread,   Boss3FallingSpread5,  boss3FallingSpread5Shots,     FallingShot,    [50], ResetBossFallingShot,                  Boss3) \
  X(FallingSpread,   Boss3FallingSpread6,  boss3FallingSpread6Shots,     FallingShot,    [50], ResetBossFallingShot,                  Boss3) \
  X(FallingSpread,   Boss3FallingSpread7,  boss3FallingSpread7Shots,     FallingShot,    [50], ResetBossFallingShot,                  Boss3) \
  X(Pellet,          Boss3Pellet1,         boss3Pellet1Shots,            FallingShot,    [2],  ResetBossFallingShot,                  Boss3) \
  X(Pellet,          Boss3Pellet2,         boss3Pellet2Shots,            FallingShot,    [2],  ResetBossFallingShot,                  Boss3) \
  X(Pellet,          Boss3Pellet3,         boss3Pellet3Shots,            FallingShot,    [2],  ResetBossFallingShot,                  Boss3) \
  X(Pellet,          Boss3Pellet4,         boss3Pellet4Shots,            FallingShot,    [3],  ResetBossFallingShot,                  Boss3) \
  X(Pellet,          Boss3Pellet5,         boss3Pellet5Shots,            FallingShot,    [3],  ResetBossFallingShot,                  Boss3) \
  X(Pellet,          Boss3Pellet6,         boss3Pellet6Shots,            FallingShot,    [3],  ResetBossFallingShot,                  Boss3) \
  X(Pellet,          Boss3Pellet7,         boss3Pellet7Shots,            FallingShot,    [3],  ResetBossFallingShot,                  Boss3) \
  X(Pellet,          Boss3Pellet8,         boss3Pellet8Shots,            FallingShot,    [3],  ResetBossFallingShot,                  Boss3) \
  X(Pellet,          Boss3Pellet9,         boss3Pellet9Shots,            FallingShot,    [4],  ResetBossFallingShot,                  Boss3) \
  X(SmallExplosions, Boss3SmallExplosions, boss3SmallExplosions,         BossExplosion,  [6],  ResetBossExplosion,                    Boss3) \
  X(BigExplosions,   Boss3BigExplosions,   boss3BigExplosions,           BossExplosion,  [8],  ResetBossExplosion,                    Boss3)
// clang-format on

MOKSELA_BOSS3_POOLS(MOKSELA_POOL_DECLARE)

PoolTable Boss3PoolTable();
