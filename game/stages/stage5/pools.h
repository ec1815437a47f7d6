// The stage-5 boss's pools. Its fifth aimed ring is parked in the
// alternative stage-5 boss's block of the boss-side reset.
//
// Lines read X(Kind, Name, pool, Record, dims, reset, block[, params]); how
// to add an instance or give a template its operations:
// game/stages/boss_pools.h. The last column holds each instance's constants,
// as a designated initialiser of its template's description. Some of these
// pools are moved and drawn by the stage-2 script too, where they stay
// parked.
#pragma once

#include "game/stages/boss_pools.h"

// clang-format off
#define MOKSELA_BOSS5_POOLS(X) \
  X(Boss,            Boss5,                boss5,                        BossRecord,     ,      BossReset(1500.0f, BossHitWords::Keep), Boss5, \
      (kBoss5Core)) \
  X(EmitterCounters, Boss5EmitterCounters, boss5EmitterCounters,         int32_t,        [18],  ResetCounter,                           Boss5) \
  X(LockTargets,     Boss5LockTargetsB,    boss5LockTargetsB,            LockMarker,     [5],   ResetLockMarker,                        Boss5) \
  X(LockTargets,     Boss5LockTargetsA,    boss5LockTargetsA,            LockMarker,     [5],   ResetLockMarker,                        Boss5) \
  X(CurvingStream,   Boss5CurvingStream1,  boss5CurvingStream1Particles, StreamParticle, [50],  ResetStreamParticle,                    Boss5, \
      ({.ownerX = &boss5.x, .ownerY = &boss5.y, .counter = &boss5EmitterCounters[10], .emitterX = 220, .emitterY = 60, \
        .bands = kLeftSwingBands, .bandCount = 12, .lastBandHi = 280, .mirror = 1, .rate = 20, .spacing = 3, \
        .picture = &imgMOK7, .size = 20, .hitsShip = true, .box = {10, 30, 20, 30}})) \
  X(CurvingStream,   Boss5CurvingStream2,  boss5CurvingStream2Particles, StreamParticle, [50],  ResetStreamParticle,                    Boss5, \
      ({.ownerX = &boss5.x, .ownerY = &boss5.y, .counter = &boss5EmitterCounters[11], .emitterX = 220, .emitterY = 60, \
        .bands = kLeftSwingBands, .bandCount = 12, .lastBandHi = 280, .mirror = -1, .rate = 20, .spacing = 3, \
        .picture = &imgMOK7, .size = 20, .hitsShip = true, .box = {10, 30, 20, 30}})) \
  X(CurvingStream,   Boss5CurvingStream3,  boss5CurvingStream3Particles, StreamParticle, [50],  ResetStreamParticle,                    Boss5, \
      ({.ownerX = &boss5.x, .ownerY = &boss5.y, .counter = &boss5EmitterCounters[12], .emitterX = 220, .emitterY = 60, \
        .bands = kLeftSwingBands, .bandCount = 6, .lastBandHi = 280, .mirror = 1, .rate = 20, .spacing = 3, \
        .picture = &imgMOK7, .size = 20, .hitsShip = true, .box = {10, 30, 20, 30}})) \
  X(CurvingStream,   Boss5CurvingStream4,  boss5CurvingStream4Particles, StreamParticle, [50],  ResetStreamParticle,                    Boss5, \
      ({.ownerX = &boss5.x, .ownerY = &boss5.y, .counter = &boss5EmitterCounters[13], .emitterX = 220, .emitterY = 60, \
        .bands = kLeftSwingBands, .bandCount = 6, .lastBandHi = 280, .mirror = -1, .rate = 20, .spacing = 3, \
        .picture = &imgMOK7, .size = 20, .hitsShip = true, .box = {10, 30, 20, 30}})) \
  X(CurvingStream,   Boss5CurvingStream5,  boss5CurvingStream5Particles, StreamParticle, [50],  ResetStreamParticle,                    Boss5, \
      ({.ownerX = &boss5.x, .ownerY = &boss5.y, .counter = &boss5EmitterCounters[14], .emitterX = 220, .emitterY = 60, \
        .bands = kLeftSwingBands, .bandCount = 3, .lastBandHi = 280, .mirror = 1, .rate = 20, .spacing = 3, \
        .picture = &imgMOK7, .size = 20, .hitsShip = true, .box = {10, 30, 20, 30}})) \
  X(CurvingStream,   Boss5CurvingStream6,  boss5CurvingStream6Particles, StreamParticle, [50],  ResetStreamParticle,                    Boss5, \
      ({.ownerX = &boss5.x, .ownerY = &boss5.y, .counter = &boss5EmitterCounters[15], .emitterX = 220, .emitterY = 60, \
        .bands = kLeftSwingBands, .bandCount = 3, .lastBandHi = 280, .mirror = -1, .rate = 20, .spacing = 3, \
        .picture = &imgMOK7, .size = 20, .hitsShip = true, .box = {10, 30, 20, 30}})) \
  X(CurvingStream,   Boss5CurvingStream7,  boss5CurvingStream7Particles, StreamParticle, [50],  ResetStreamParticle,                    Boss5, \
      ({.ownerX = &boss5.x, .ownerY = &boss5.y, .counter = &boss5EmitterCounters[16], .emitterX = 220, .emitterY = 60, \
        .bands = kLeftSlantBands, .bandCount = 4, .lastBandHi = 280, .mirror = 1, .rate = 50, .spacing = 2, \
        .picture = &imgMOK7, .size = 20, .hitsShip = true, .box = {10, 30, 20, 30}})) \
  X(CurvingStream,   Boss5CurvingStream8,  boss5CurvingStream8Particles, StreamParticle, [50],  ResetStreamParticle,                    Boss5, \
      ({.ownerX = &boss5.x, .ownerY = &boss5.y, .counter = &boss5EmitterCounters[17], .emitterX = 220, .emitterY = 60, \
        .bands = kLeftSlantBands, .bandCount = 4, .lastBandHi = 280, .mirror = -1, .rate = 50, .spacing = 2, \
        .picture = &imgMOK7, .size = 20, .hitsShip = true, .box = {10, 30, 20, 30}})) \
  X(Spiral,          Boss5Spiral1,         boss5Spiral1Shots,            FanShot,        [36],  ResetFanShot,                           Boss5, \
      ({.ownerX = &boss5.x, .ownerY = &boss5.y, .counter = &boss5EmitterCounters[0], .muzzleX = 220, .muzzleY = 130, \
        .form = SpiralForm::L, .speeds = {110}, .keys = &kSpiralInnerStepKeys, .margin = 20, .box = {10, 30, 20, 30}, \
        .look = SpiralLook::Turned, .picture = &imgVAL20w, .size = 19})) \
  X(Spiral,          Boss5Spiral2,         boss5Spiral2Shots,            FanShot,        [36],  ResetFanShot,                           Boss5, \
      ({.ownerX = &boss5.x, .ownerY = &boss5.y, .counter = &boss5EmitterCounters[1], .muzzleX = 220, .muzzleY = 130, \
        .form = SpiralForm::R, .speeds = {110}, .keys = &kSpiralInnerStepKeys, .margin = 20, .box = {10, 30, 20, 30}, \
        .look = SpiralLook::Turned, .picture = &imgVAL21w, .size = 19})) \
  X(Spiral,          Boss5Spiral3,         boss5Spiral3Shots,            FanShot,        [36],  ResetFanShot,                           Boss5, \
      ({.ownerX = &boss5.x, .ownerY = &boss5.y, .counter = &boss5EmitterCounters[2], .muzzleX = 120, .muzzleY = 130, \
        .form = SpiralForm::L, .speeds = {110}, .keys = &kSpiralInnerStepKeys, .margin = 20, .box = {10, 30, 20, 30}, \
        .look = SpiralLook::Turned, .picture = &imgVAL20w, .size = 19})) \
  X(Spiral,          Boss5Spiral4,         boss5Spiral4Shots,            FanShot,        [36],  ResetFanShot,                           Boss5, \
      ({.ownerX = &boss5.x, .ownerY = &boss5.y, .counter = &boss5EmitterCounters[3], .muzzleX = 320, .muzzleY = 130, \
        .form = SpiralForm::R, .speeds = {110}, .keys = &kSpiralInnerStepKeys, .margin = 20, .box = {10, 30, 20, 30}, \
        .look = SpiralLook::Turned, .picture = &imgVAL21w, .size = 19})) \
  X(Spiral,          Boss5Spiral5,         boss5Spiral5Shots,            FanShot,        [36],  ResetFanShot,                           Boss5, \
      ({.ownerX = &boss5.x, .ownerY = &boss5.y, .counter = &boss5EmitterCounters[4], .muzzleX = 215, .muzzleY = 130, \
        .form = SpiralForm::L, .speeds = {110}, .keys = &kSpiralInnerStepKeys, .margin = 30, .box = {0, 30, 10, 30}, \
        .look = SpiralLook::Turned, .picture = &imgVALL3013, .size = 30})) \
  X(Spiral,          Boss5Spiral6,         boss5Spiral6Shots,            FanShot,        [36],  ResetFanShot,                           Boss5, \
      ({.ownerX = &boss5.x, .ownerY = &boss5.y, .counter = &boss5EmitterCounters[5], .muzzleX = 215, .muzzleY = 130, \
        .form = SpiralForm::R, .speeds = {110}, .keys = &kSpiralInnerStepKeys, .margin = 30, .box = {0, 30, 10, 30}, \
        .look = SpiralLook::Turned, .picture = &imgVALL3014, .size = 30})) \
  X(Spiral,          Boss5Spiral7,         boss5Spiral7Shots,            FanShot,        [36],  ResetFanShot,                           Boss5, \
      ({.ownerX = &boss5.x, .ownerY = &boss5.y, .counter = &boss5EmitterCounters[6], .muzzleX = 115, .muzzleY = 130, \
        .form = SpiralForm::L, .speeds = {110}, .keys = &kSpiralInnerStepKeys, .margin = 30, .box = {0, 30, 10, 30}, \
        .look = SpiralLook::Turned, .picture = &imgVALL3013, .size = 30})) \
  X(Spiral,          Boss5Spiral8,         boss5Spiral8Shots,            FanShot,        [36],  ResetFanShot,                           Boss5, \
      ({.ownerX = &boss5.x, .ownerY = &boss5.y, .counter = &boss5EmitterCounters[7], .muzzleX = 315, .muzzleY = 130, \
        .form = SpiralForm::R, .speeds = {110}, .keys = &kSpiralInnerStepKeys, .margin = 30, .box = {0, 30, 10, 30}, \
        .look = SpiralLook::Turned, .picture = &imgVALL3014, .size = 30})) \
  X(TripleSpiral,    Boss5TripleSpiral1,   boss5TripleSpiral1Shots,      FanShot,        [108], ResetFanShot,                           Boss5, \
      ({.ownerX = &boss5.x, .ownerY = &boss5.y, .counter = &boss5EmitterCounters[8], .muzzleX = 135, .muzzleY = 130, \
        .form = SpiralForm::L, .speeds = {110, 110, 110}, .keys = &kTripleSpiralEveryCountKeys, .margin = 30, \
        .box = {0, 30, 10, 30}, .look = SpiralLook::Turned, .picture = &imgVALL3013, .size = 30})) \
  X(TripleSpiral,    Boss5TripleSpiral2,   boss5TripleSpiral2Shots,      FanShot,        [108], ResetFanShot,                           Boss5, \
      ({.ownerX = &boss5.x, .ownerY = &boss5.y, .counter = &boss5EmitterCounters[9], .muzzleX = 295, .muzzleY = 130, \
        .form = SpiralForm::R, .speeds = {110, 110, 110}, .keys = &kTripleSpiralEveryCountKeys, .margin = 30, \
        .box = {0, 30, 10, 30}, .look = SpiralLook::Turned, .picture = &imgVALL3014, .size = 30})) \
  X(HeavyDrop,       Boss5HeavyDrop1,      boss5HeavyDrop1Shots,         FallingShot,    [20],  ResetBossFallingShot,                   Boss5, \
      ({.ownerX = &boss5.x, .ownerY = &boss5.y, .muzzleX = 20, .muzzleY = 110, .motion = DropMotion::Straight, \
        .speed = 150, .box = {-50, 30, -80, 30}, .picture = &imgVALARM31, .width = 80, .height = 120})) \
  X(HeavyDrop,       Boss5HeavyDrop2,      boss5HeavyDrop2Shots,         FallingShot,    [20],  ResetBossFallingShot,                   Boss5, \
      ({.ownerX = &boss5.x, .ownerY = &boss5.y, .muzzleX = 360, .muzzleY = 110, .motion = DropMotion::Straight, \
        .speed = 150, .box = {-50, 30, -80, 30}, .picture = &imgVALARM32, .width = 80, .height = 120})) \
  X(HeavyDrop,       Boss5HeavyDrop3,      boss5HeavyDrop3Shots,         FallingShot,    [20],  ResetBossFallingShot,                   Boss5, \
      ({.ownerX = &boss5.x, .ownerY = &boss5.y, .muzzleX = 38, .muzzleY = 30, .motion = DropMotion::Right, \
        .speed = 150, .box = {-90, 30, -80, 30}, .picture = &imgVALARM33, .width = 120, .height = 120})) \
  X(HeavyDrop,       Boss5HeavyDrop4,      boss5HeavyDrop4Shots,         FallingShot,    [20],  ResetBossFallingShot,                   Boss5, \
      ({.ownerX = &boss5.x, .ownerY = &boss5.y, .muzzleX = 342, .muzzleY = 30, .motion = DropMotion::Left, \
        .speed = 150, .box = {-90, 30, -80, 30}, .picture = &imgVALARM34, .width = 120, .height = 120})) \
  X(DroppedPair,     Boss5DroppedPair1,    boss5DroppedPair1Shots,       FallingShot,    [20],  ResetBossFallingShot,                   Boss5, \
      ({.ownerX = &boss5.x, .ownerY = &boss5.y, .leftX = 113, .rightX = 307, .muzzleY = 200, .schedule = PairSchedule::B, \
        .fall = 200, .drift = 0, .box = {-10, 30, 0, 30}, .picture = &imgVAL405, .cell = 40, .leftCell = 3, .rightCell = 3})) \
  X(DroppedPair,     Boss5DroppedPair2,    boss5DroppedPair2Shots,       FallingShot,    [20],  ResetBossFallingShot,                   Boss5, \
      ({.ownerX = &boss5.x, .ownerY = &boss5.y, .leftX = 63, .rightX = 357, .muzzleY = 180, .schedule = PairSchedule::B, \
        .fall = 200, .drift = 0, .box = {-10, 30, 0, 30}, .picture = &imgVAL405, .cell = 40, .leftCell = 3, .rightCell = 3})) \
  X(AimedRing,       Boss5AimedRing1,      boss5AimedRing1Shots,         RingShot,       [200], ResetRingShot,                          Boss5, \
      ({.ownerX = &boss5.x, .ownerY = &boss5.y, .muzzleX = 220, .muzzleY = 220, .ringSize = 20, \
        .keys = {30, 60, 90, 120, 150, 180, 210, 240, 270, 300}, .wrap = 340, .wrapOrder = RingWrap::AfterKeys, .speed = 140})) \
  X(AimedRing,       Boss5AimedRing2,      boss5AimedRing2Shots,         RingShot,       [300], ResetRingShot,                          Boss5, \
      ({.ownerX = &boss5.x, .ownerY = &boss5.y, .muzzleX = 220, .muzzleY = 220, .ringSize = 30, \
        .keys = {30, 60, 90, 120, 150, 180, 210, 240, 270, 300}, .wrap = 340, .wrapOrder = RingWrap::AfterKeys, .speed = 120})) \
  X(AimedRing,       Boss5AimedRing3,      boss5AimedRing3Shots,         RingShot,       [200], ResetRingShot,                          Boss5, \
      ({.ownerX = &boss5.x, .ownerY = &boss5.y, .muzzleX = 220, .muzzleY = 220, .ringSize = 20, \
        .keys = {10, 20, 30, 40, 50, 60, 70, 80, 90, 100}, .wrap = 1000, .wrapOrder = RingWrap::AfterKeys, .speed = 140})) \
  X(AimedRing,       Boss5AimedRing4,      boss5AimedRing4Shots,         RingShot,       [300], ResetRingShot,                          Boss5, \
      ({.ownerX = &boss5.x, .ownerY = &boss5.y, .muzzleX = 220, .muzzleY = 220, .ringSize = 30, \
        .keys = {10, 20, 30, 40, 50, 60, 70, 80, 90, 100}, .wrap = 100, .wrapOrder = RingWrap::AfterKeys, .speed = 120})) \
  X(AimedRing,       Boss5AimedRing5,      boss5AimedRing5Shots,         RingShot,       [300], ResetRingShot,                          BossA5, \
      ({.ownerX = &boss5.x, .ownerY = &boss5.y, .muzzleX = 220, .muzzleY = 180, .ringSize = 30, \
        .keys = {30, 60, 90, 120, 150, 180, 210, 240, 270, 300}, .wrap = 340, .wrapOrder = RingWrap::AfterKeys, .speed = 100})) \
  X(FallingSpread,   Boss5FallingSpread1,  boss5FallingSpread1Shots,     FallingShot,    [50],  ResetBossFallingShot,                   Boss5, \
      Spawn, ({.ownerX = &boss5.x, .ownerY = &boss5.y, .members = 5, .wrap = 360, \
        .keys = {30, 60, 90, 120, 150, 180, 210, 240, 270, 300}, .muzzleX = 220, .memberY = {110, 133, 140, 133, 110}, \
        .sideways = {-100, -50, 0, 50, 100}, .fall = 230, .testsBomb = true, .box = {10, 30, 20, 30}, \
        .style = SpreadStyle::Animated, .blit = SpreadBlit::Additive, .picture = &imgVAL20241, .cellWidth = 20, .cellHeight = 20, .frames = 24})) \
  X(FallingSpread,   Boss5FallingSpread2,  boss5FallingSpread2Shots,     FallingShot,    [50],  ResetBossFallingShot,                   Boss5, \
      Spawn, ({.ownerX = &boss5.x, .ownerY = &boss5.y, .members = 5, .wrap = 350, \
        .keys = {30, 60, 90, 120, 150, 180, 210, 240, 270, 300}, .muzzleX = 170, .memberY = {90, 113, 120, 113, 90}, \
        .sideways = {-100, -50, 0, 50, 100}, .fall = 90, .testsBomb = true, .box = {10, 30, 20, 30}, \
        .style = SpreadStyle::Animated, .blit = SpreadBlit::Additive, .picture = &imgVAL20241, .cellWidth = 20, .cellHeight = 20, .frames = 24})) \
  X(FallingSpread,   Boss5FallingSpread3,  boss5FallingSpread3Shots,     FallingShot,    [50],  ResetBossFallingShot,                   Boss5, \
      Spawn, ({.ownerX = &boss5.x, .ownerY = &boss5.y, .members = 5, .wrap = 350, \
        .keys = {30, 60, 90, 120, 150, 180, 210, 240, 270, 300}, .muzzleX = 270, .memberY = {90, 113, 120, 113, 90}, \
        .sideways = {-100, -50, 0, 50, 100}, .fall = 90, .testsBomb = true, .box = {10, 30, 20, 30}, \
        .style = SpreadStyle::Animated, .blit = SpreadBlit::Additive, .picture = &imgVAL20241, .cellWidth = 20, .cellHeight = 20, .frames = 24})) \
  X(FallingSpread,   Boss5FallingSpread4,  boss5FallingSpread4Shots,     FallingShot,    [50],  ResetBossFallingShot,                   Boss5, \
      Spawn, ({.ownerX = &boss5.x, .ownerY = &boss5.y, .members = 5, .wrap = 900, \
        .keys = {80, 160, 240, 320, 400, 480, 560, 640, 720, 800}, .muzzleX = 140, .memberY = {170, 193, 200, 193, 170}, \
        .sideways = {-100, -50, 0, 50, 100}, .fall = 120, .testsBomb = true, .box = {10, 30, 20, 30}, \
        .style = SpreadStyle::FixedCell, .blit = SpreadBlit::Additive, .picture = &imgVALL20, .cellWidth = 20, .cellHeight = 20})) \
  X(FallingSpread,   Boss5FallingSpread5,  boss5FallingSpread5Shots,     FallingShot,    [50],  ResetBossFallingShot,                   Boss5, \
      Spawn, ({.ownerX = &boss5.x, .ownerY = &boss5.y, .members = 5, .wrap = 900, \
        .keys = {80, 160, 240, 320, 400, 480, 560, 640, 720, 800}, .muzzleX = 300, .memberY = {170, 193, 200, 193, 170}, \
        .sideways = {-100, -50, 0, 50, 100}, .fall = 120, .testsBomb = true, .box = {10, 30, 20, 30}, \
        .style = SpreadStyle::FixedCell, .blit = SpreadBlit::Additive, .picture = &imgVALL20, .cellWidth = 20, .cellHeight = 20})) \
  X(Pellet,          Boss5Pellet1,         boss5Pellet1Shots,            FallingShot,    [2],   ResetBossFallingShot,                   Boss5, \
      ({.ownerX = &boss5.x, .ownerY = &boss5.y, .muzzleX = 222, .muzzleY = 200, .sideways = {-30, 30}, \
        .fall = 140, .style = PelletStyle::Fixed, .picture = &imgVAL12})) \
  X(Pellet,          Boss5Pellet2,         boss5Pellet2Shots,            FallingShot,    [3],   ResetBossFallingShot,                   Boss5, \
      ({.ownerX = &boss5.x, .ownerY = &boss5.y, .muzzleX = 222, .muzzleY = 200, .sideways = {-39, 0, 39}, \
        .fall = 120, .style = PelletStyle::Fixed, .picture = &imgVAL12})) \
  X(Pellet,          Boss5Pellet3,         boss5Pellet3Shots,            FallingShot,    [3],   ResetBossFallingShot,                   Boss5, \
      ({.ownerX = &boss5.x, .ownerY = &boss5.y, .muzzleX = 172, .muzzleY = 150, .sideways = {-39, 0, 39}, \
        .fall = 120, .style = PelletStyle::Fixed, .picture = &imgVAL12})) \
  X(Pellet,          Boss5Pellet4,         boss5Pellet4Shots,            FallingShot,    [3],   ResetBossFallingShot,                   Boss5, \
      ({.ownerX = &boss5.x, .ownerY = &boss5.y, .muzzleX = 272, .muzzleY = 150, .sideways = {-39, 0, 39}, \
        .fall = 120, .style = PelletStyle::Fixed, .picture = &imgVAL12})) \
  X(Pellet,          Boss5Pellet5,         boss5Pellet5Shots,            FallingShot,    [3],   ResetBossFallingShot,                   Boss5, \
      ({.ownerX = &boss5.x, .ownerY = &boss5.y, .muzzleX = 142, .muzzleY = 110, .sideways = {-39, 0, 39}, \
        .fall = 120, .style = PelletStyle::Fixed, .picture = &imgVAL12})) \
  X(Pellet,          Boss5Pellet6,         boss5Pellet6Shots,            FallingShot,    [3],   ResetBossFallingShot,                   Boss5, \
      ({.ownerX = &boss5.x, .ownerY = &boss5.y, .muzzleX = 302, .muzzleY = 110, .sideways = {-39, 0, 39}, \
        .fall = 120, .style = PelletStyle::Fixed, .picture = &imgVAL12})) \
  X(Pellet,          Boss5Pellet7,         boss5Pellet7Shots,            FallingShot,    [4],   ResetBossFallingShot,                   Boss5, \
      ({.ownerX = &boss5.x, .ownerY = &boss5.y, .muzzleX = 222, .muzzleY = 200, .sideways = {-28, 28, -80, 80}, \
        .fall = 110, .style = PelletStyle::Fixed, .picture = &imgVAL12})) \
  X(SmallExplosions, Boss5SmallExplosions, boss5SmallExplosions,         BossExplosion,  [6],   ResetBossExplosion,                     Boss5) \
  X(BigExplosions,   Boss5BigExplosions,   boss5BigExplosions,           BossExplosion,  [8],   ResetBossExplosion,                     Boss5)
// clang-format on

MOKSELA_BOSS5_POOLS(MOKSELA_POOL_DECLARE)

PoolTable Boss5PoolTable();
