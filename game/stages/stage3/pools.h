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
  X(FanVolley,       Boss3FanVolley1,      boss3FanVolley1Shots,         FanShot,        [15], ResetFanShot,                          Boss3, \
      ({.shots = 3, .keys = {40, 80, 120, 160, 200}, .wrap = 260, .ownerX = &boss3.x, .ownerY = &boss3.y, \
        .muzzleX = 200, .muzzleY = 130, .aim = 10, .speed = 220, .look = FanLook::BossArrow, .picture = &imgVAL40L1, \
        .wrapOrder = FanWrap::AfterKeys})) \
  X(FanVolley,       Boss3FanVolley2,      boss3FanVolley2Shots,         FanShot,        [15], ResetFanShot,                          Boss3, \
      ({.shots = 3, .keys = {40, 80, 120, 160, 200}, .wrap = 260, .ownerX = &boss3.x, .ownerY = &boss3.y, \
        .muzzleX = 100, .muzzleY = 130, .aim = 10, .speed = 220, .look = FanLook::BossArrow, .picture = &imgVAL40L1, \
        .wrapOrder = FanWrap::AfterKeys})) \
  X(FanVolley,       Boss3FanVolley3,      boss3FanVolley3Shots,         FanShot,        [15], ResetFanShot,                          Boss3, \
      ({.shots = 3, .keys = {40, 80, 120, 160, 200}, .wrap = 260, .ownerX = &boss3.x, .ownerY = &boss3.y, \
        .muzzleX = 300, .muzzleY = 130, .aim = 10, .speed = 220, .look = FanLook::BossArrow, .picture = &imgVAL40L1, \
        .wrapOrder = FanWrap::AfterKeys})) \
  X(FanVolley,       Boss3FanVolley4,      boss3FanVolley4Shots,         FanShot,        [25], ResetFanShot,                          Boss3, \
      ({.shots = 5, .keys = {40, 80, 120, 160, 200}, .wrap = 260, .ownerX = &boss3.x, .ownerY = &boss3.y, \
        .muzzleX = 200, .muzzleY = 130, .aim = 10, .speed = 220, .look = FanLook::BossArrow, .picture = &imgVAL40L1, \
        .wrapOrder = FanWrap::AfterKeys})) \
  X(FanVolley,       Boss3FanVolley5,      boss3FanVolley5Shots,         FanShot,        [25], ResetFanShot,                          Boss3, \
      ({.shots = 5, .keys = {40, 80, 120, 160, 200}, .wrap = 260, .ownerX = &boss3.x, .ownerY = &boss3.y, \
        .muzzleX = 80, .muzzleY = 130, .aim = 10, .speed = 220, .look = FanLook::BossArrow, .picture = &imgVAL40L1, \
        .wrapOrder = FanWrap::AfterKeys})) \
  X(FanVolley,       Boss3FanVolley6,      boss3FanVolley6Shots,         FanShot,        [25], ResetFanShot,                          Boss3, \
      ({.shots = 5, .keys = {40, 80, 120, 160, 200}, .wrap = 260, .ownerX = &boss3.x, .ownerY = &boss3.y, \
        .muzzleX = 320, .muzzleY = 130, .aim = 10, .speed = 220, .look = FanLook::BossArrow, .picture = &imgVAL40L1, \
        .wrapOrder = FanWrap::AfterKeys})) \
  X(FanVolley,       Boss3FanVolley7,      boss3FanVolley7Shots,         FanShot,        [35], ResetFanShot,                          Boss3, \
      ({.shots = 7, .keys = {40, 80, 120, 160, 200}, .wrap = 260, .ownerX = &boss3.x, .ownerY = &boss3.y, \
        .muzzleX = 200, .muzzleY = 130, .aim = 10, .speed = 220, .look = FanLook::BossArrow, .picture = &imgVAL40L1, \
        .wrapOrder = FanWrap::AfterKeys})) \
  X(FanVolley,       Boss3FanVolley8,      boss3FanVolley8Shots,         FanShot,        [35], ResetFanShot,                          Boss3, \
      ({.shots = 7, .keys = {40, 80, 120, 160, 200}, .wrap = 260, .ownerX = &boss3.x, .ownerY = &boss3.y, \
        .muzzleX = 80, .muzzleY = 130, .aim = 10, .speed = 220, .look = FanLook::BossArrow, .picture = &imgVAL40L1, \
        .wrapOrder = FanWrap::AfterKeys})) \
  X(FanVolley,       Boss3FanVolley9,      boss3FanVolley9Shots,         FanShot,        [35], ResetFanShot,                          Boss3, \
      ({.shots = 7, .keys = {40, 80, 120, 160, 200}, .wrap = 260, .ownerX = &boss3.x, .ownerY = &boss3.y, \
        .muzzleX = 320, .muzzleY = 130, .aim = 10, .speed = 220, .look = FanLook::BossArrow, .picture = &imgVAL40L1, \
        .wrapOrder = FanWrap::AfterKeys})) \
  X(FanVolley,       Boss3FanVolley10,     boss3FanVolley10Shots,        FanShot,        [45], ResetFanShot,                          Boss3, \
      ({.shots = 9, .keys = {40, 80, 120, 160, 200}, .wrap = 260, .ownerX = &boss3.x, .ownerY = &boss3.y, \
        .muzzleX = 200, .muzzleY = 130, .aim = 10, .speed = 220, .look = FanLook::BossArrow, .picture = &imgVAL40L1, \
        .wrapOrder = FanWrap::AfterKeys})) \
  X(FanVolley,       Boss3FanVolley11,     boss3FanVolley11Shots,        FanShot,        [45], ResetFanShot,                          Boss3, \
      ({.shots = 9, .keys = {40, 80, 120, 160, 200}, .wrap = 260, .ownerX = &boss3.x, .ownerY = &boss3.y, \
        .muzzleX = 70, .muzzleY = 130, .aim = 10, .speed = 220, .look = FanLook::BossArrow, .picture = &imgVAL40L1, \
        .wrapOrder = FanWrap::AfterKeys})) \
  X(FanVolley,       Boss3FanVolley12,     boss3FanVolley12Shots,        FanShot,        [45], ResetFanShot,                          Boss3, \
      ({.shots = 9, .keys = {40, 80, 120, 160, 200}, .wrap = 260, .ownerX = &boss3.x, .ownerY = &boss3.y, \
        .muzzleX = 330, .muzzleY = 130, .aim = 10, .speed = 220, .look = FanLook::BossArrow, .picture = &imgVAL40L1, \
        .wrapOrder = FanWrap::AfterKeys})) \
  X(FanVolley,       Boss3FanVolley13,     boss3FanVolley13Shots,        FanShot,        [55], ResetFanShot,                          Boss3, \
      ({.shots = 11, .keys = {40, 80, 120, 160, 200}, .wrap = 260, .ownerX = &boss3.x, .ownerY = &boss3.y, \
        .muzzleX = 200, .muzzleY = 130, .aim = 10, .speed = 220, .look = FanLook::BossArrow, .picture = &imgVAL40L1, \
        .wrapOrder = FanWrap::AfterKeys})) \
  X(FanVolley,       Boss3FanVolley14,     boss3FanVolley14Shots,        FanShot,        [55], ResetFanShot,                          Boss3, \
      ({.shots = 11, .keys = {40, 80, 120, 160, 200}, .wrap = 260, .ownerX = &boss3.x, .ownerY = &boss3.y, \
        .muzzleX = 70, .muzzleY = 130, .aim = 10, .speed = 220, .look = FanLook::BossArrow, .picture = &imgVAL40L1, \
        .wrapOrder = FanWrap::AfterKeys})) \
  X(FanVolley,       Boss3FanVolley15,     boss3FanVolley15Shots,        FanShot,        [55], ResetFanShot,                          Boss3, \
      ({.shots = 11, .keys = {40, 80, 120, 160, 200}, .wrap = 260, .ownerX = &boss3.x, .ownerY = &boss3.y, \
        .muzzleX = 330, .muzzleY = 130, .aim = 10, .speed = 220, .look = FanLook::BossArrow, .picture = &imgVAL40L1, \
        .wrapOrder = FanWrap::AfterKeys})) \
  X(FanVolley,       Boss3FanVolley16,     boss3FanVolley16Shots,        FanShot,        [65], ResetFanShot,                          Boss3, \
      ({.shots = 13, .keys = {40, 80, 120, 160, 200}, .wrap = 260, .ownerX = &boss3.x, .ownerY = &boss3.y, \
        .muzzleX = 200, .muzzleY = 130, .aim = 10, .speed = 220, .look = FanLook::BossArrow, .picture = &imgVAL40L1, \
        .wrapOrder = FanWrap::AfterKeys})) \
  X(FanVolley,       Boss3FanVolley17,     boss3FanVolley17Shots,        FanShot,        [65], ResetFanShot,                          Boss3, \
      ({.shots = 13, .keys = {40, 80, 120, 160, 200}, .wrap = 260, .ownerX = &boss3.x, .ownerY = &boss3.y, \
        .muzzleX = 60, .muzzleY = 130, .aim = 10, .speed = 220, .look = FanLook::BossArrow, .picture = &imgVAL40L1, \
        .wrapOrder = FanWrap::AfterKeys})) \
  X(FanVolley,       Boss3FanVolley18,     boss3FanVolley18Shots,        FanShot,        [65], ResetFanShot,                          Boss3, \
      ({.shots = 13, .keys = {40, 80, 120, 160, 200}, .wrap = 260, .ownerX = &boss3.x, .ownerY = &boss3.y, \
        .muzzleX = 340, .muzzleY = 130, .aim = 10, .speed = 220, .look = FanLook::BossArrow, .picture = &imgVAL40L1, \
        .wrapOrder = FanWrap::AfterKeys})) \
  X(FanVolley,       Boss3FanVolley19,     boss3FanVolley19Shots,        FanShot,        [75], ResetFanShot,                          Boss3, \
      ({.shots = 15, .keys = {40, 80, 120, 160, 200}, .wrap = 260, .ownerX = &boss3.x, .ownerY = &boss3.y, \
        .muzzleX = 200, .muzzleY = 130, .aim = 10, .speed = 220, .look = FanLook::BossArrow, .picture = &imgVAL40L1, \
        .wrapOrder = FanWrap::AfterKeys})) \
  X(FanVolley,       Boss3FanVolley20,     boss3FanVolley20Shots,        FanShot,        [75], ResetFanShot,                          Boss3, \
      ({.shots = 15, .keys = {40, 80, 120, 160, 200}, .wrap = 260, .ownerX = &boss3.x, .ownerY = &boss3.y, \
        .muzzleX = 50, .muzzleY = 130, .aim = 10, .speed = 220, .look = FanLook::BossArrow, .picture = &imgVAL40L1, \
        .wrapOrder = FanWrap::AfterKeys})) \
  X(FanVolley,       Boss3FanVolley21,     boss3FanVolley21Shots,        FanShot,        [75], ResetFanShot,                          Boss3, \
      ({.shots = 15, .keys = {40, 80, 120, 160, 200}, .wrap = 260, .ownerX = &boss3.x, .ownerY = &boss3.y, \
        .muzzleX = 350, .muzzleY = 130, .aim = 10, .speed = 220, .look = FanLook::BossArrow, .picture = &imgVAL40L1, \
        .wrapOrder = FanWrap::AfterKeys})) \
  X(FanVolley,       Boss3FanVolley22,     boss3FanVolley22Shots,        RingShot,       [15], ResetRingFanShot,                      Boss3, \
      ({.shots = 3, .keys = {20, 40, 90, 110, 160}, .wrap = 200, .ownerX = &boss3.x, .ownerY = &boss3.y, \
        .muzzleX = 60, .muzzleY = 100, .aim = 20, .speed = 150, .look = FanLook::AnimatedBall, .picture = &imgVAL20241, \
        .wrapOrder = FanWrap::AfterKeys})) \
  X(FanVolley,       Boss3FanVolley23,     boss3FanVolley23Shots,        RingShot,       [15], ResetRingFanShot,                      Boss3, \
      ({.shots = 3, .keys = {20, 40, 90, 110, 160}, .wrap = 200, .ownerX = &boss3.x, .ownerY = &boss3.y, \
        .muzzleX = 360, .muzzleY = 100, .aim = 20, .speed = 150, .look = FanLook::AnimatedBall, .picture = &imgVAL20241, \
        .wrapOrder = FanWrap::AfterKeys})) \
  X(GradedLine,      Boss3GradedLine1,     boss3GradedLine1Shots,        LineShot,       [5],  ResetLineShot,                         Boss3, \
      ({.ownerX = &boss3.x, .ownerY = &boss3.y, .muzzleX = 85, .muzzleY = 100, .aim = 15, .turnDegrees = 150, \
        .look = GradedLook::Arrow, .picture = &imgVALL3011, .speeds = {170, 200, 230, 250, 270}})) \
  X(GradedLine,      Boss3GradedLine2,     boss3GradedLine2Shots,        LineShot,       [5],  ResetLineShot,                         Boss3, \
      ({.ownerX = &boss3.x, .ownerY = &boss3.y, .muzzleX = 85, .muzzleY = 100, .aim = 15, .turnDegrees = 120, \
        .look = GradedLook::Arrow, .picture = &imgVALL3011, .speeds = {170, 200, 230, 250, 270}})) \
  X(GradedLine,      Boss3GradedLine3,     boss3GradedLine3Shots,        LineShot,       [5],  ResetLineShot,                         Boss3, \
      ({.ownerX = &boss3.x, .ownerY = &boss3.y, .muzzleX = 85, .muzzleY = 100, .aim = 15, .turnDegrees = 90, \
        .look = GradedLook::Arrow, .picture = &imgVALL3011, .speeds = {170, 200, 230, 250, 270}})) \
  X(GradedLine,      Boss3GradedLine4,     boss3GradedLine4Shots,        LineShot,       [5],  ResetLineShot,                         Boss3, \
      ({.ownerX = &boss3.x, .ownerY = &boss3.y, .muzzleX = 85, .muzzleY = 100, .aim = 15, .turnDegrees = 60, \
        .look = GradedLook::Arrow, .picture = &imgVALL3011, .speeds = {170, 200, 230, 250, 270}})) \
  X(GradedLine,      Boss3GradedLine5,     boss3GradedLine5Shots,        LineShot,       [5],  ResetLineShot,                         Boss3, \
      ({.ownerX = &boss3.x, .ownerY = &boss3.y, .muzzleX = 85, .muzzleY = 100, .aim = 15, .turnDegrees = 30, \
        .look = GradedLook::Arrow, .picture = &imgVALL3011, .speeds = {170, 200, 230, 250, 270}})) \
  X(GradedLine,      Boss3GradedLine6,     boss3GradedLine6Shots,        LineShot,       [5],  ResetLineShot,                         Boss3, \
      ({.ownerX = &boss3.x, .ownerY = &boss3.y, .muzzleX = 85, .muzzleY = 100, .aim = 15, .turnDegrees = 0, \
        .look = GradedLook::Arrow, .picture = &imgVALL3011, .speeds = {170, 200, 230, 250, 270}})) \
  X(GradedLine,      Boss3GradedLine7,     boss3GradedLine7Shots,        LineShot,       [5],  ResetLineShot,                         Boss3, \
      ({.ownerX = &boss3.x, .ownerY = &boss3.y, .muzzleX = 85, .muzzleY = 100, .aim = 15, .turnDegrees = -30, \
        .look = GradedLook::Arrow, .picture = &imgVALL3011, .speeds = {170, 200, 230, 250, 270}})) \
  X(GradedLine,      Boss3GradedLine8,     boss3GradedLine8Shots,        LineShot,       [5],  ResetLineShot,                         Boss3, \
      ({.ownerX = &boss3.x, .ownerY = &boss3.y, .muzzleX = 85, .muzzleY = 100, .aim = 15, .turnDegrees = -60, \
        .look = GradedLook::Arrow, .picture = &imgVALL3011, .speeds = {170, 200, 230, 250, 270}})) \
  X(GradedLine,      Boss3GradedLine9,     boss3GradedLine9Shots,        LineShot,       [5],  ResetLineShot,                         Boss3, \
      ({.ownerX = &boss3.x, .ownerY = &boss3.y, .muzzleX = 85, .muzzleY = 100, .aim = 15, .turnDegrees = -90, \
        .look = GradedLook::Arrow, .picture = &imgVALL3011, .speeds = {170, 200, 230, 250, 270}})) \
  X(GradedLine,      Boss3GradedLine10,    boss3GradedLine10Shots,       LineShot,       [5],  ResetLineShot,                         Boss3, \
      ({.ownerX = &boss3.x, .ownerY = &boss3.y, .muzzleX = 85, .muzzleY = 100, .aim = 15, .turnDegrees = -120, \
        .look = GradedLook::Arrow, .picture = &imgVALL3011, .speeds = {170, 200, 230, 250, 270}})) \
  X(GradedLine,      Boss3GradedLine11,    boss3GradedLine11Shots,       LineShot,       [5],  ResetLineShot,                         Boss3, \
      ({.ownerX = &boss3.x, .ownerY = &boss3.y, .muzzleX = 85, .muzzleY = 100, .aim = 15, .turnDegrees = -150, \
        .look = GradedLook::Arrow, .picture = &imgVALL3011, .speeds = {170, 200, 230, 250, 270}})) \
  X(GradedLine,      Boss3GradedLine12,    boss3GradedLine12Shots,       LineShot,       [5],  ResetLineShot,                         Boss3, \
      ({.ownerX = &boss3.x, .ownerY = &boss3.y, .muzzleX = 85, .muzzleY = 100, .aim = 15, .turnDegrees = -180, \
        .look = GradedLook::Arrow, .picture = &imgVALL3011, .speeds = {170, 200, 230, 250, 270}})) \
  X(GradedLine,      Boss3GradedLine13,    boss3GradedLine13Shots,       LineShot,       [5],  ResetLineShot,                         Boss3, \
      ({.ownerX = &boss3.x, .ownerY = &boss3.y, .muzzleX = 325, .muzzleY = 100, .aim = 15, .turnDegrees = -150, \
        .look = GradedLook::Arrow, .picture = &imgVALL3011, .speeds = {170, 200, 230, 250, 270}})) \
  X(GradedLine,      Boss3GradedLine14,    boss3GradedLine14Shots,       LineShot,       [5],  ResetLineShot,                         Boss3, \
      ({.ownerX = &boss3.x, .ownerY = &boss3.y, .muzzleX = 325, .muzzleY = 100, .aim = 15, .turnDegrees = -120, \
        .look = GradedLook::Arrow, .picture = &imgVALL3011, .speeds = {170, 200, 230, 250, 270}})) \
  X(GradedLine,      Boss3GradedLine15,    boss3GradedLine15Shots,       LineShot,       [5],  ResetLineShot,                         Boss3, \
      ({.ownerX = &boss3.x, .ownerY = &boss3.y, .muzzleX = 325, .muzzleY = 100, .aim = 15, .turnDegrees = -90, \
        .look = GradedLook::Arrow, .picture = &imgVALL3011, .speeds = {170, 200, 230, 250, 270}})) \
  X(GradedLine,      Boss3GradedLine16,    boss3GradedLine16Shots,       LineShot,       [5],  ResetLineShot,                         Boss3, \
      ({.ownerX = &boss3.x, .ownerY = &boss3.y, .muzzleX = 325, .muzzleY = 100, .aim = 15, .turnDegrees = -60, \
        .look = GradedLook::Arrow, .picture = &imgVALL3011, .speeds = {170, 200, 230, 250, 270}})) \
  X(GradedLine,      Boss3GradedLine17,    boss3GradedLine17Shots,       LineShot,       [5],  ResetLineShot,                         Boss3, \
      ({.ownerX = &boss3.x, .ownerY = &boss3.y, .muzzleX = 325, .muzzleY = 100, .aim = 15, .turnDegrees = -30, \
        .look = GradedLook::Arrow, .picture = &imgVALL3011, .speeds = {170, 200, 230, 250, 270}})) \
  X(GradedLine,      Boss3GradedLine18,    boss3GradedLine18Shots,       LineShot,       [5],  ResetLineShot,                         Boss3, \
      ({.ownerX = &boss3.x, .ownerY = &boss3.y, .muzzleX = 325, .muzzleY = 100, .aim = 15, .turnDegrees = 0, \
        .look = GradedLook::Arrow, .picture = &imgVALL3011, .speeds = {170, 200, 230, 250, 270}})) \
  X(GradedLine,      Boss3GradedLine19,    boss3GradedLine19Shots,       LineShot,       [5],  ResetLineShot,                         Boss3, \
      ({.ownerX = &boss3.x, .ownerY = &boss3.y, .muzzleX = 325, .muzzleY = 100, .aim = 15, .turnDegrees = 30, \
        .look = GradedLook::Arrow, .picture = &imgVALL3011, .speeds = {170, 200, 230, 250, 270}})) \
  X(GradedLine,      Boss3GradedLine20,    boss3GradedLine20Shots,       LineShot,       [5],  ResetLineShot,                         Boss3, \
      ({.ownerX = &boss3.x, .ownerY = &boss3.y, .muzzleX = 325, .muzzleY = 100, .aim = 15, .turnDegrees = 60, \
        .look = GradedLook::Arrow, .picture = &imgVALL3011, .speeds = {170, 200, 230, 250, 270}})) \
  X(GradedLine,      Boss3GradedLine21,    boss3GradedLine21Shots,       LineShot,       [5],  ResetLineShot,                         Boss3, \
      ({.ownerX = &boss3.x, .ownerY = &boss3.y, .muzzleX = 325, .muzzleY = 100, .aim = 15, .turnDegrees = 90, \
        .look = GradedLook::Arrow, .picture = &imgVALL3011, .speeds = {170, 200, 230, 250, 270}})) \
  X(GradedLine,      Boss3GradedLine22,    boss3GradedLine22Shots,       LineShot,       [5],  ResetLineShot,                         Boss3, \
      ({.ownerX = &boss3.x, .ownerY = &boss3.y, .muzzleX = 325, .muzzleY = 100, .aim = 15, .turnDegrees = 120, \
        .look = GradedLook::Arrow, .picture = &imgVALL3011, .speeds = {170, 200, 230, 250, 270}})) \
  X(GradedLine,      Boss3GradedLine23,    boss3GradedLine23Shots,       LineShot,       [5],  ResetLineShot,                         Boss3, \
      ({.ownerX = &boss3.x, .ownerY = &boss3.y, .muzzleX = 325, .muzzleY = 100, .aim = 15, .turnDegrees = 150, \
        .look = GradedLook::Arrow, .picture = &imgVALL3011, .speeds = {170, 200, 230, 250, 270}})) \
  X(GradedLine,      Boss3GradedLine24,    boss3GradedLine24Shots,       LineShot,       [5],  ResetLineShot,                         Boss3, \
      ({.ownerX = &boss3.x, .ownerY = &boss3.y, .muzzleX = 325, .muzzleY = 100, .aim = 15, .turnDegrees = 180, \
        .look = GradedLook::Arrow, .picture = &imgVALL3011, .speeds = {170, 200, 230, 250, 270}})) \
  X(GradedLine,      Boss3GradedLine25,    boss3GradedLine25Shots,       LineShot,       [5],  ResetLineShot,                         Boss3, \
      ({.ownerX = &boss3.x, .ownerY = &boss3.y, .muzzleX = 105, .muzzleY = 100, .aim = 15, .turnDegrees = 0, \
        .look = GradedLook::Arrow, .picture = &imgVALL3011, .speeds = {260, 280, 300, 320, 340}})) \
  X(GradedLine,      Boss3GradedLine26,    boss3GradedLine26Shots,       LineShot,       [5],  ResetLineShot,                         Boss3, \
      ({.ownerX = &boss3.x, .ownerY = &boss3.y, .muzzleX = 305, .muzzleY = 100, .aim = 15, .turnDegrees = 0, \
        .look = GradedLook::Arrow, .picture = &imgVALL3011, .speeds = {260, 280, 300, 320, 340}})) \
  X(GradedLine,      Boss3GradedLine27,    boss3GradedLine27Shots,       LineShot,       [5],  ResetLineShot,                         Boss3, \
      ({.ownerX = &boss3.x, .ownerY = &boss3.y, .muzzleX = 75, .muzzleY = 140, .aim = 15, .turnDegrees = 0, \
        .look = GradedLook::Arrow, .picture = &imgVALL3011, .speeds = {260, 280, 300, 320, 340}})) \
  X(GradedLine,      Boss3GradedLine28,    boss3GradedLine28Shots,       LineShot,       [5],  ResetLineShot,                         Boss3, \
      ({.ownerX = &boss3.x, .ownerY = &boss3.y, .muzzleX = 335, .muzzleY = 140, .aim = 15, .turnDegrees = 0, \
        .look = GradedLook::Arrow, .picture = &imgVALL3011, .speeds = {260, 280, 300, 320, 340}})) \
  X(GradedLine,      Boss3GradedLine29,    boss3GradedLine29Shots,       LineShot,       [8],  ResetLineShot,                         Boss3, \
      ({.ownerX = &boss3.x, .ownerY = &boss3.y, .muzzleX = 105, .muzzleY = 100, .aim = 15, .turnDegrees = 0, \
        .look = GradedLook::Arrow, .picture = &imgVALL3011, .speeds = {260, 280, 300, 320, 340, 360, 380, 400}, .bend = LineBend::Left})) \
  X(GradedLine,      Boss3GradedLine30,    boss3GradedLine30Shots,       LineShot,       [8],  ResetLineShot,                         Boss3, \
      ({.ownerX = &boss3.x, .ownerY = &boss3.y, .muzzleX = 305, .muzzleY = 100, .aim = 15, .turnDegrees = 0, \
        .look = GradedLook::Arrow, .picture = &imgVALL3011, .speeds = {260, 280, 300, 320, 340, 360, 380, 400}, .bend = LineBend::Right})) \
  X(DroppedPair,     Boss3DroppedPair1,    boss3DroppedPair1Shots,       FallingShot,    [20], ResetBossFallingShot,                  Boss3, \
      ({.ownerX = &boss3.x, .ownerY = &boss3.y, .leftX = 120, .rightX = 280, .muzzleY = 200, .schedule = PairSchedule::B, \
        .fall = 200, .drift = 0, .box = {-10, 30, 0, 30}, .picture = &imgVAL405, .cell = 40, .leftCell = 3, .rightCell = 3})) \
  X(DroppedPair,     Boss3DroppedPair2,    boss3DroppedPair2Shots,       FallingShot,    [20], ResetBossFallingShot,                  Boss3, \
      ({.ownerX = &boss3.x, .ownerY = &boss3.y, .leftX = 100, .rightX = 300, .muzzleY = 180, .schedule = PairSchedule::B, \
        .fall = 200, .drift = 0, .box = {-10, 30, 0, 30}, .picture = &imgVAL405, .cell = 40, .leftCell = 3, .rightCell = 3})) \
  X(DroppedPair,     Boss3DroppedPair3,    boss3DroppedPair3Shots,       FallingShot,    [20], ResetBossFallingShot,                  Boss3, \
      ({.ownerX = &boss3.x, .ownerY = &boss3.y, .leftX = 80, .rightX = 320, .muzzleY = 180, .schedule = PairSchedule::B, \
        .fall = 200, .drift = 10, .box = {-10, 30, 0, 30}, .picture = &imgVAL405, .cell = 40, .leftCell = 3, .rightCell = 3, .driftSteps = 2})) \
  X(AimedRing,       Boss3AimedRing1,      boss3AimedRing1Shots,         RingShot,       [72], ResetRingShot,                         Boss3, \
      ({.ownerX = &boss3.x, .ownerY = &boss3.y, .muzzleX = 110, .muzzleY = 130, .ringSize = 12, \
        .keys = {30, 60, 90, 120, 150, 180}, .wrap = 250, .wrapOrder = RingWrap::AfterKeys, .speed = 140})) \
  X(AimedRing,       Boss3AimedRing2,      boss3AimedRing2Shots,         RingShot,       [72], ResetRingShot,                         Boss3, \
      ({.ownerX = &boss3.x, .ownerY = &boss3.y, .muzzleX = 310, .muzzleY = 130, .ringSize = 12, \
        .keys = {30, 60, 90, 120, 150, 180}, .wrap = 250, .wrapOrder = RingWrap::AfterKeys, .speed = 140})) \
  X(FallingSpread,   Boss3FallingSpread1,  boss3FallingSpread1Shots,     FallingShot,    [50], ResetBossFallingShot,                  Boss3, \
      Spawn, ({.ownerX = &boss3.x, .ownerY = &boss3.y, .members = 5, .wrap = 150, \
        .keys = {10, 20, 30, 40, 50, 80, 90, 100, 120, 130}, .muzzleX = 210, .memberY = {60, 83, 90, 83, 60}, \
        .sideways = {-100, -50, 0, 50, 100}, .fall = 210, .sideSpeed = 0, .testsBomb = true, .box = {10, 30, 20, 30}, \
        .style = SpreadStyle::FixedCell, .blit = SpreadBlit::Additive, .picture = &imgVALL20, .cellWidth = 20, .cellHeight = 20, .frames = 1})) \
  X(FallingSpread,   Boss3FallingSpread2,  boss3FallingSpread2Shots,     FallingShot,    [50], ResetBossFallingShot,                  Boss3, \
      Spawn, ({.ownerX = &boss3.x, .ownerY = &boss3.y, .members = 5, .wrap = 200, \
        .keys = {10, 20, 30, 40, 50, 80, 90, 100, 110, 120}, .muzzleX = 180, .memberY = {30, 53, 60, 53, 30}, \
        .sideways = {-100, -50, 0, 50, 100}, .fall = 250, .sideSpeed = 30, .testsBomb = true, .box = {10, 30, 20, 30}, \
        .style = SpreadStyle::Animated, .blit = SpreadBlit::Additive, .picture = &imgVAL20241, .cellWidth = 20, .cellHeight = 20, .frames = 24})) \
  X(FallingSpread,   Boss3FallingSpread3,  boss3FallingSpread3Shots,     FallingShot,    [50], ResetBossFallingShot,                  Boss3, \
      Spawn, ({.ownerX = &boss3.x, .ownerY = &boss3.y, .members = 5, .wrap = 200, \
        .keys = {10, 20, 30, 40, 50, 80, 90, 100, 110, 120}, .muzzleX = 240, .memberY = {30, 53, 60, 53, 30}, \
        .sideways = {-100, -50, 0, 50, 100}, .fall = 250, .sideSpeed = -30, .testsBomb = true, .box = {10, 30, 20, 30}, \
        .style = SpreadStyle::Animated, .blit = SpreadBlit::Additive, .picture = &imgVAL20241, .cellWidth = 20, .cellHeight = 20, .frames = 24})) \
  X(FallingSpread,   Boss3FallingSpread4,  boss3FallingSpread4Shots,     FallingShot,    [50], ResetBossFallingShot,                  Boss3, \
      Spawn, ({.ownerX = &boss3.x, .ownerY = &boss3.y, .members = 5, .wrap = 200, \
        .keys = {10, 20, 30, 60, 70, 80, 110, 120, 130, 140}, .muzzleX = 150, .memberY = {60, 83, 90, 83, 60}, \
        .sideways = {-100, -50, 0, 50, 100}, .fall = 110, .sideSpeed = 90, .testsBomb = true, .box = {10, 30, 20, 30}, \
        .style = SpreadStyle::FixedCell, .blit = SpreadBlit::Additive, .picture = &imgVALL20, .cellWidth = 20, .cellHeight = 20, .frames = 1})) \
  X(FallingSpread,   Boss3FallingSpread5,  boss3FallingSpread5Shots,     FallingShot,    [50], ResetBossFallingShot,                  Boss3, \
      Spawn, ({.ownerX = &boss3.x, .ownerY = &boss3.y, .members = 5, .wrap = 200, \
        .keys = {10, 20, 30, 60, 70, 80, 110, 120, 130, 140}, .muzzleX = 270, .memberY = {60, 83, 90, 83, 60}, \
        .sideways = {-100, -50, 0, 50, 100}, .fall = 110, .sideSpeed = -90, .testsBomb = true, .box = {10, 30, 20, 30}, \
        .style = SpreadStyle::FixedCell, .blit = SpreadBlit::Additive, .picture = &imgVALL20, .cellWidth = 20, .cellHeight = 20, .frames = 1})) \
  X(FallingSpread,   Boss3FallingSpread6,  boss3FallingSpread6Shots,     FallingShot,    [50], ResetBossFallingShot,                  Boss3, \
      Spawn, ({.ownerX = &boss3.x, .ownerY = &boss3.y, .members = 5, .wrap = 720, \
        .keys = {60, 120, 180, 240, 300, 360, 420, 480, 540, 600}, .muzzleX = 90, .memberY = {30, 53, 60, 53, 30}, \
        .sideways = {-100, -50, 0, 50, 100}, .fall = 280, .sideSpeed = 0, .testsBomb = true, .box = {10, 30, 20, 30}, \
        .style = SpreadStyle::FixedCell, .blit = SpreadBlit::Additive, .picture = &imgVALL20, .cellWidth = 20, .cellHeight = 20, .frames = 1})) \
  X(FallingSpread,   Boss3FallingSpread7,  boss3FallingSpread7Shots,     FallingShot,    [50], ResetBossFallingShot,                  Boss3, \
      Spawn, ({.ownerX = &boss3.x, .ownerY = &boss3.y, .members = 5, .wrap = 720, \
        .keys = {60, 120, 180, 240, 300, 360, 420, 480, 540, 600}, .muzzleX = 330, .memberY = {30, 53, 60, 53, 30}, \
        .sideways = {-100, -50, 0, 50, 100}, .fall = 280, .sideSpeed = 0, .testsBomb = true, .box = {10, 30, 20, 30}, \
        .style = SpreadStyle::FixedCell, .blit = SpreadBlit::Additive, .picture = &imgVALL20, .cellWidth = 20, .cellHeight = 20, .frames = 1})) \
  X(Pellet,          Boss3Pellet1,         boss3Pellet1Shots,            FallingShot,    [2],  ResetBossFallingShot,                  Boss3, \
      ({.ownerX = &boss3.x, .ownerY = &boss3.y, .muzzleX = 212, .muzzleY = 200, .sideways = {-30, 30}, \
        .fall = 140, .style = PelletStyle::Fixed, .picture = &imgVAL13})) \
  X(Pellet,          Boss3Pellet2,         boss3Pellet2Shots,            FallingShot,    [2],  ResetBossFallingShot,                  Boss3, \
      ({.ownerX = &boss3.x, .ownerY = &boss3.y, .muzzleX = 182, .muzzleY = 110, .sideways = {-30, 30}, \
        .fall = 140, .style = PelletStyle::Fixed, .picture = &imgVAL13})) \
  X(Pellet,          Boss3Pellet3,         boss3Pellet3Shots,            FallingShot,    [2],  ResetBossFallingShot,                  Boss3, \
      ({.ownerX = &boss3.x, .ownerY = &boss3.y, .muzzleX = 242, .muzzleY = 110, .sideways = {-30, 30}, \
        .fall = 140, .style = PelletStyle::Fixed, .picture = &imgVAL13})) \
  X(Pellet,          Boss3Pellet4,         boss3Pellet4Shots,            FallingShot,    [3],  ResetBossFallingShot,                  Boss3, \
      ({.ownerX = &boss3.x, .ownerY = &boss3.y, .muzzleX = 212, .muzzleY = 200, .sideways = {-39, 0, 39}, \
        .fall = 120, .style = PelletStyle::Fixed, .picture = &imgVAL13})) \
  X(Pellet,          Boss3Pellet5,         boss3Pellet5Shots,            FallingShot,    [3],  ResetBossFallingShot,                  Boss3, \
      ({.ownerX = &boss3.x, .ownerY = &boss3.y, .muzzleX = 162, .muzzleY = 150, .sideways = {-39, 0, 39}, \
        .fall = 120, .style = PelletStyle::Fixed, .picture = &imgVAL13})) \
  X(Pellet,          Boss3Pellet6,         boss3Pellet6Shots,            FallingShot,    [3],  ResetBossFallingShot,                  Boss3, \
      ({.ownerX = &boss3.x, .ownerY = &boss3.y, .muzzleX = 262, .muzzleY = 150, .sideways = {-39, 0, 39}, \
        .fall = 120, .style = PelletStyle::Fixed, .picture = &imgVAL13})) \
  X(Pellet,          Boss3Pellet7,         boss3Pellet7Shots,            FallingShot,    [3],  ResetBossFallingShot,                  Boss3, \
      ({.ownerX = &boss3.x, .ownerY = &boss3.y, .muzzleX = 132, .muzzleY = 110, .sideways = {-39, 0, 39}, \
        .fall = 120, .style = PelletStyle::Fixed, .picture = &imgVAL13})) \
  X(Pellet,          Boss3Pellet8,         boss3Pellet8Shots,            FallingShot,    [3],  ResetBossFallingShot,                  Boss3, \
      ({.ownerX = &boss3.x, .ownerY = &boss3.y, .muzzleX = 292, .muzzleY = 110, .sideways = {-39, 0, 39}, \
        .fall = 120, .style = PelletStyle::Fixed, .picture = &imgVAL13})) \
  X(Pellet,          Boss3Pellet9,         boss3Pellet9Shots,            FallingShot,    [4],  ResetBossFallingShot,                  Boss3, \
      ({.ownerX = &boss3.x, .ownerY = &boss3.y, .muzzleX = 212, .muzzleY = 200, .sideways = {-28, 28, -80, 80}, \
        .fall = 110, .style = PelletStyle::Fixed, .picture = &imgVAL13})) \
  X(SmallExplosions, Boss3SmallExplosions, boss3SmallExplosions,         BossExplosion,  [6],  ResetBossExplosion,                    Boss3) \
  X(BigExplosions,   Boss3BigExplosions,   boss3BigExplosions,           BossExplosion,  [8],  ResetBossExplosion,                    Boss3)
// clang-format on

MOKSELA_BOSS3_POOLS(MOKSELA_POOL_DECLARE)

PoolTable Boss3PoolTable();
