// The stage-4 boss's pools, its two arm strikes included.
//
// Lines read X(Kind, Name, pool, Record, dims, reset, block, params); how to
// add an instance or give a template its operations: game/stages/boss_pools.h.
// The params column holds the instance's constants, read by its template
// (game/stages/common/boss_core.h, game/stages/weapons/*.h); the operations
// are written in game/stages/stage4/weapons.cpp.
#pragma once

#include "game/stages/boss_pools.h"

// clang-format off
#define MOKSELA_BOSS4_POOLS(X) \
  X(Boss,            Boss4,                boss4,                        BossRecord,     ,     BossReset(1000.0f, BossHitWords::Keep), Boss4, \
      (kBoss4Core)) \
  X(EmitterCounters, Boss4EmitterCounters, boss4EmitterCounters,         int32_t,        [6],  ResetCounter,                           Boss4) \
  X(LockTargets,     Boss4LockTargetsB,    boss4LockTargetsB,            LockMarker,     [5],  ResetLockMarker,                        Boss4) \
  X(LockTargets,     Boss4LockTargetsA,    boss4LockTargetsA,            LockMarker,     [5],  ResetLockMarker,                        Boss4) \
  X(IntroPicture,    Boss4IntroPicture,    boss4IntroPicture,            IntroPicture,   ,     ResetIntroPicture,                      Boss4) \
  X(ArmStrike,       Boss4ArmStrike1,      boss4ArmStrike1State,         ArmStrikeState, ,     ResetArmStrike,                         Boss4, \
      ({.ownerX = &boss4.x, .ownerY = &boss4.y, .offsetX = 36, .offsetY = 205, .picture = &imgVALARM51})) \
  X(ArmStrike,       Boss4ArmStrike2,      boss4ArmStrike2State,         ArmStrikeState, ,     ResetArmStrike,                         Boss4, \
      ({.ownerX = &boss4.x, .ownerY = &boss4.y, .offsetX = 254, .offsetY = 205, .picture = &imgVALARM51})) \
  X(CurvingStream,   Boss4CurvingStream1,  boss4CurvingStream1Particles, StreamParticle, [50], ResetStreamParticle,                    Boss4, \
      ({.ownerX = &boss4.x, .ownerY = &boss4.y, .counter = &boss4EmitterCounters[0], .emitterX = 110, .emitterY = 140, \
        .bands = kLeftHookBands, .bandCount = 8, .lastBandHi = 250, .mirror = 1, .rate = 20, .spacing = 3, \
        .picture = &imgMOK3, .size = 20})) \
  X(CurvingStream,   Boss4CurvingStream2,  boss4CurvingStream2Particles, StreamParticle, [50], ResetStreamParticle,                    Boss4, \
      ({.ownerX = &boss4.x, .ownerY = &boss4.y, .counter = &boss4EmitterCounters[1], .emitterX = 250, .emitterY = 140, \
        .bands = kLeftHookBands, .bandCount = 8, .lastBandHi = 250, .mirror = -1, .rate = 20, .spacing = 3, \
        .picture = &imgMOK3, .size = 20})) \
  X(CurvingStream,   Boss4CurvingStream3,  boss4CurvingStream3Particles, StreamParticle, [50], ResetStreamParticle,                    Boss4, \
      ({.ownerX = &boss4.x, .ownerY = &boss4.y, .counter = &boss4EmitterCounters[2], .emitterX = 110, .emitterY = 140, \
        .bands = kLeftHookBands, .bandCount = 10, .lastBandHi = 250, .mirror = 1, .rate = 30, .spacing = 3, \
        .picture = &imgMOK3, .size = 20})) \
  X(CurvingStream,   Boss4CurvingStream4,  boss4CurvingStream4Particles, StreamParticle, [50], ResetStreamParticle,                    Boss4, \
      ({.ownerX = &boss4.x, .ownerY = &boss4.y, .counter = &boss4EmitterCounters[3], .emitterX = 250, .emitterY = 140, \
        .bands = kLeftHookBands, .bandCount = 10, .lastBandHi = 250, .mirror = -1, .rate = 30, .spacing = 3, \
        .picture = &imgMOK3, .size = 20})) \
  X(CurvingStream,   Boss4CurvingStream5,  boss4CurvingStream5Particles, StreamParticle, [50], ResetStreamParticle,                    Boss4, \
      ({.ownerX = &boss4.x, .ownerY = &boss4.y, .counter = &boss4EmitterCounters[4], .emitterX = 110, .emitterY = 140, \
        .bands = kLeftHookBands, .bandCount = 14, .lastBandHi = 280, .mirror = 1, .rate = 40, .spacing = 3, \
        .picture = &imgMOK3, .size = 20})) \
  X(CurvingStream,   Boss4CurvingStream6,  boss4CurvingStream6Particles, StreamParticle, [50], ResetStreamParticle,                    Boss4, \
      ({.ownerX = &boss4.x, .ownerY = &boss4.y, .counter = &boss4EmitterCounters[5], .emitterX = 250, .emitterY = 140, \
        .bands = kLeftHookBands, .bandCount = 14, .lastBandHi = 280, .mirror = -1, .rate = 40, .spacing = 3, \
        .picture = &imgMOK3, .size = 20})) \
  X(SwingingChain,   Boss4SwingingChain1,  boss4SwingingChain1Segments,  ChainSegment,   [7],  ResetChainSegment,                      Boss4, \
      ({.owner = &boss4, .chain = {.side = -1, .originX = 175, .originY = 30, .picture = &imgVAL3017A, .swingStep = TurnStep(280), \
        .headPicture = &imgVALL3017}})) \
  X(SwingingChain,   Boss4SwingingChain2,  boss4SwingingChain2Segments,  ChainSegment,   [7],  ResetChainSegment,                      Boss4, \
      ({.owner = &boss4, .chain = {.side = 1, .originX = 175, .originY = 30, .picture = &imgVAL3018A, .swingStep = TurnStep(280), \
        .headPicture = &imgVALL3018}})) \
  X(FanVolley,       Boss4FanVolley1,      boss4FanVolley1Shots,         FanShot,        [35], ResetFanShotKeepDrawAngle,              Boss4, \
      ({.shots = 7, .keys = {30, 60, 90, 120, 150}, .wrap = 150, .ownerX = &boss4.x, .ownerY = &boss4.y, \
        .muzzleX = 50, .muzzleY = 80, .aim = 20, .speed = 200, .look = FanLook::AnimatedBall, .picture = &imgVAL20241, \
        .wrapOrder = FanWrap::AfterKeys})) \
  X(FanVolley,       Boss4FanVolley2,      boss4FanVolley2Shots,         FanShot,        [35], ResetFanShotKeepDrawAngle,              Boss4, \
      ({.shots = 7, .keys = {30, 60, 90, 120, 150}, .wrap = 150, .ownerX = &boss4.x, .ownerY = &boss4.y, \
        .muzzleX = 210, .muzzleY = 80, .aim = 20, .speed = 200, .look = FanLook::AnimatedBall, .picture = &imgVAL20241, \
        .wrapOrder = FanWrap::AfterKeys})) \
  X(FanVolley,       Boss4FanVolley3,      boss4FanVolley3Shots,         RingShot,       [25], ResetRingFanShot,                       Boss4, \
      ({.shots = 5, .keys = {20, 40, 90, 110, 160}, .wrap = 200, .ownerX = &boss4.x, .ownerY = &boss4.y, \
        .muzzleX = 30, .muzzleY = 130, .aim = 20, .speed = 150, .look = FanLook::AnimatedBall, .picture = &imgVAL20241, \
        .wrapOrder = FanWrap::AfterKeys})) \
  X(FanVolley,       Boss4FanVolley4,      boss4FanVolley4Shots,         RingShot,       [25], ResetRingFanShot,                       Boss4, \
      ({.shots = 5, .keys = {20, 40, 90, 110, 160}, .wrap = 200, .ownerX = &boss4.x, .ownerY = &boss4.y, \
        .muzzleX = 330, .muzzleY = 130, .aim = 20, .speed = 150, .look = FanLook::AnimatedBall, .picture = &imgVAL20241, \
        .wrapOrder = FanWrap::AfterKeys})) \
  X(FallingSpread,   Boss4FallingSpread1,  boss4FallingSpread1Shots,     FallingShot,    [50], ResetBossFallingShot,                   Boss4, \
      Spawn, ({.ownerX = &boss4.x, .ownerY = &boss4.y, .members = 5, .wrap = 140, \
        .keys = {10, 20, 30, 40, 50, 60, 70, 80, 90, 100}, .muzzleX = 170, .memberY = {90, 113, 120, 113, 90}, \
        .sideways = {-100, -50, 0, 50, 100}, .fall = 155, .sideSpeed = 0, .testsBomb = true, .box = {0, 20, 0, 20}, \
        .style = SpreadStyle::MemberCell, .blit = SpreadBlit::Additive, .picture = &imgVAL402, .cellWidth = 40, .cellHeight = 40, .memberCells = {0, 1, 2, 3, 4}})) \
  X(FallingSpread,   Boss4FallingSpread2,  boss4FallingSpread2Shots,     FallingShot,    [50], ResetBossFallingShot,                   Boss4, \
      Spawn, ({.ownerX = &boss4.x, .ownerY = &boss4.y, .members = 5, .wrap = 150, \
        .keys = {10, 20, 30, 40, 50, 60, 70, 80, 90, 100}, .muzzleX = 110, .memberY = {60, 83, 90, 83, 60}, \
        .sideways = {-100, -50, 0, 50, 100}, .fall = 155, .sideSpeed = 0, .testsBomb = true, .box = {0, 20, 0, 20}, \
        .style = SpreadStyle::MemberCell, .blit = SpreadBlit::Additive, .picture = &imgVAL402, .cellWidth = 40, .cellHeight = 40, .memberCells = {0, 1, 2, 3, 4}})) \
  X(FallingSpread,   Boss4FallingSpread3,  boss4FallingSpread3Shots,     FallingShot,    [50], ResetBossFallingShot,                   Boss4, \
      Spawn, ({.ownerX = &boss4.x, .ownerY = &boss4.y, .members = 5, .wrap = 150, \
        .keys = {10, 20, 30, 40, 50, 60, 70, 80, 90, 100}, .muzzleX = 230, .memberY = {60, 83, 90, 83, 60}, \
        .sideways = {-100, -50, 0, 50, 100}, .fall = 155, .sideSpeed = 0, .testsBomb = true, .box = {0, 20, 0, 20}, \
        .style = SpreadStyle::MemberCell, .blit = SpreadBlit::Additive, .picture = &imgVAL402, .cellWidth = 40, .cellHeight = 40, .memberCells = {0, 1, 2, 3, 4}})) \
  X(FallingSpread,   Boss4FallingSpread4,  boss4FallingSpread4Shots,     FallingShot,    [50], ResetBossFallingShot,                   Boss4, \
      Spawn, ({.ownerX = &boss4.x, .ownerY = &boss4.y, .members = 5, .wrap = 150, \
        .keys = {10, 20, 30, 40, 50, 60, 70, 80, 90, 100}, .muzzleX = 160, .memberY = {60, 83, 90, 83, 60}, \
        .sideways = {-100, -50, 0, 50, 100}, .fall = 120, .sideSpeed = 100, .testsBomb = true, .box = {10, 30, 20, 30}, \
        .style = SpreadStyle::Animated, .blit = SpreadBlit::Additive, .picture = &imgVAL20241, .cellWidth = 20, .cellHeight = 20, .frames = 24})) \
  X(FallingSpread,   Boss4FallingSpread5,  boss4FallingSpread5Shots,     FallingShot,    [50], ResetBossFallingShot,                   Boss4, \
      Spawn, ({.ownerX = &boss4.x, .ownerY = &boss4.y, .members = 5, .wrap = 150, \
        .keys = {10, 20, 30, 40, 50, 60, 70, 80, 90, 100}, .muzzleX = 200, .memberY = {60, 83, 90, 83, 60}, \
        .sideways = {-100, -50, 0, 50, 100}, .fall = 120, .sideSpeed = -100, .testsBomb = true, .box = {10, 30, 20, 30}, \
        .style = SpreadStyle::Animated, .blit = SpreadBlit::Additive, .picture = &imgVAL20241, .cellWidth = 20, .cellHeight = 20, .frames = 24})) \
  X(FallingSpread,   Boss4FallingSpread6,  boss4FallingSpread6Shots,     FallingShot,    [50], ResetBossFallingShot,                   Boss4, \
      Spawn, ({.ownerX = &boss4.x, .ownerY = &boss4.y, .members = 5, .wrap = 330, \
        .keys = {30, 60, 90, 120, 150, 180, 210, 240, 270, 300}, .muzzleX = 130, .memberY = {60, 83, 90, 83, 60}, \
        .sideways = {-100, -50, 0, 50, 100}, .fall = 120, .sideSpeed = 0, .testsBomb = true, .box = {10, 30, 20, 30}, \
        .style = SpreadStyle::Animated, .blit = SpreadBlit::Additive, .picture = &imgVAL20241, .cellWidth = 20, .cellHeight = 20, .frames = 24})) \
  X(FallingSpread,   Boss4FallingSpread7,  boss4FallingSpread7Shots,     FallingShot,    [50], ResetBossFallingShot,                   Boss4, \
      Spawn, ({.ownerX = &boss4.x, .ownerY = &boss4.y, .members = 5, .wrap = 330, \
        .keys = {30, 60, 90, 120, 150, 180, 210, 240, 270, 300}, .muzzleX = 230, .memberY = {60, 83, 90, 83, 60}, \
        .sideways = {-100, -50, 0, 50, 100}, .fall = 120, .sideSpeed = 0, .testsBomb = true, .box = {10, 30, 20, 30}, \
        .style = SpreadStyle::Animated, .blit = SpreadBlit::Additive, .picture = &imgVAL20241, .cellWidth = 20, .cellHeight = 20, .frames = 24})) \
  X(Pellet,          Boss4Pellet1,         boss4Pellet1Shots,            FallingShot,    [2],  ResetBossFallingShot,                   Boss4, \
      ({.ownerX = &boss4.x, .ownerY = &boss4.y, .muzzleX = 182, .muzzleY = 200, .sideways = {-30, 30}, \
        .fall = 140, .style = PelletStyle::Fixed, .picture = &imgVAL13})) \
  X(Pellet,          Boss4Pellet2,         boss4Pellet2Shots,            FallingShot,    [2],  ResetBossFallingShot,                   Boss4, \
      ({.ownerX = &boss4.x, .ownerY = &boss4.y, .muzzleX = 152, .muzzleY = 110, .sideways = {-30, 30}, \
        .fall = 140, .style = PelletStyle::Fixed, .picture = &imgVAL13})) \
  X(Pellet,          Boss4Pellet3,         boss4Pellet3Shots,            FallingShot,    [2],  ResetBossFallingShot,                   Boss4, \
      ({.ownerX = &boss4.x, .ownerY = &boss4.y, .muzzleX = 212, .muzzleY = 110, .sideways = {-30, 30}, \
        .fall = 140, .style = PelletStyle::Fixed, .picture = &imgVAL13})) \
  X(Pellet,          Boss4Pellet4,         boss4Pellet4Shots,            FallingShot,    [3],  ResetBossFallingShot,                   Boss4, \
      ({.ownerX = &boss4.x, .ownerY = &boss4.y, .muzzleX = 182, .muzzleY = 200, .sideways = {-39, 0, 39}, \
        .fall = 120, .style = PelletStyle::Fixed, .picture = &imgVAL13})) \
  X(Pellet,          Boss4Pellet5,         boss4Pellet5Shots,            FallingShot,    [3],  ResetBossFallingShot,                   Boss4, \
      ({.ownerX = &boss4.x, .ownerY = &boss4.y, .muzzleX = 132, .muzzleY = 150, .sideways = {-39, 0, 39}, \
        .fall = 120, .style = PelletStyle::Fixed, .picture = &imgVAL13})) \
  X(Pellet,          Boss4Pellet6,         boss4Pellet6Shots,            FallingShot,    [3],  ResetBossFallingShot,                   Boss4, \
      ({.ownerX = &boss4.x, .ownerY = &boss4.y, .muzzleX = 232, .muzzleY = 150, .sideways = {-39, 0, 39}, \
        .fall = 120, .style = PelletStyle::Fixed, .picture = &imgVAL13})) \
  X(Pellet,          Boss4Pellet7,         boss4Pellet7Shots,            FallingShot,    [3],  ResetBossFallingShot,                   Boss4, \
      ({.ownerX = &boss4.x, .ownerY = &boss4.y, .muzzleX = 102, .muzzleY = 110, .sideways = {-39, 0, 39}, \
        .fall = 120, .style = PelletStyle::Fixed, .picture = &imgVAL13})) \
  X(Pellet,          Boss4Pellet8,         boss4Pellet8Shots,            FallingShot,    [3],  ResetBossFallingShot,                   Boss4, \
      ({.ownerX = &boss4.x, .ownerY = &boss4.y, .muzzleX = 262, .muzzleY = 110, .sideways = {-39, 0, 39}, \
        .fall = 120, .style = PelletStyle::Fixed, .picture = &imgVAL13})) \
  X(Pellet,          Boss4Pellet9,         boss4Pellet9Shots,            FallingShot,    [4],  ResetBossFallingShot,                   Boss4, \
      ({.ownerX = &boss4.x, .ownerY = &boss4.y, .muzzleX = 182, .muzzleY = 200, .sideways = {-28, 28, -80, 80}, \
        .fall = 110, .style = PelletStyle::Fixed, .picture = &imgVAL13})) \
  X(SmallExplosions, Boss4SmallExplosions, boss4SmallExplosions,         BossExplosion,  [6],  ResetBossExplosion,                     Boss4) \
  X(BigExplosions,   Boss4BigExplosions,   boss4BigExplosions,           BossExplosion,  [8],  ResetBossExplosion,                     Boss4)
// clang-format on

MOKSELA_BOSS4_POOLS(MOKSELA_POOL_DECLARE)

PoolTable Boss4PoolTable();
