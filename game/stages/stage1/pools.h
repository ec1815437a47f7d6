// The stage-1 boss's pools: the boss, its lock targets, its intro picture,
// every weapon family and its defeat explosions.
//
// Lines read X(Kind, Name, pool, Record, dims, reset, block, params); how to
// add an instance or give a template its operations: game/stages/boss_pools.h.
// The params column holds the instance's constants, read by its template
// (game/stages/common/boss_core.h, game/stages/weapons/*.h,
// game/enemies/fan_volley.h); the operations are written in
// game/stages/stage1/boss1.cpp and weapons.cpp.
#pragma once

#include "game/stages/boss_pools.h"

// clang-format off
#define MOKSELA_BOSS1_POOLS(X) \
  X(Boss,            Boss1,                boss1,                   BossRecord,     ,      BossReset(1020.0f, BossHitWords::Clear), Boss1, \
      (kBoss1Core)) \
  X(EmitterCounters, Boss1EmitterCounters, boss1EmitterCounters,    int32_t,        [12],  ResetCounter,                            Boss1) \
  X(LockTargets,     Boss1LockTargetsB,    boss1LockTargetsB,       LockMarker,     [3],   ResetLockMarker,                         Boss1) \
  X(LockTargets,     Boss1LockTargetsA,    boss1LockTargetsA,       LockMarker,     [3],   ResetLockMarker,                         Boss1) \
  X(IntroPicture,    Boss1IntroPicture,    boss1IntroPicture,       IntroPicture,   ,      ResetIntroPicture,                       Boss1) \
  X(GradedLine,      Boss1GradedLine1,     boss1GradedLine1Pool,    LineShot,       [5],   ResetLineShot,                           Boss1, \
      (boss1.x, boss1.y, 90, 100, 20, 0, Animated, imgVAL201, 260, 280, 300, 320, 340)) \
  X(GradedLine,      Boss1GradedLine2,     boss1GradedLine2Pool,    LineShot,       [5],   ResetLineShot,                           Boss1, \
      (boss1.x, boss1.y, 330, 100, 20, 0, Animated, imgVAL201, 260, 280, 300, 320, 340)) \
  X(GradedLine,      Boss1GradedLine3,     boss1GradedLine3Pool,    LineShot,       [5],   ResetLineShot,                           Boss1, \
      (boss1.x, boss1.y, 85, 100, 15, 18, Arrow, imgVALL301, 260, 280, 300, 320, 340)) \
  X(GradedLine,      Boss1GradedLine4,     boss1GradedLine4Pool,    LineShot,       [5],   ResetLineShot,                           Boss1, \
      (boss1.x, boss1.y, 85, 100, 9, 0, Arrow, imgVALL301, 260, 280, 300, 320, 340)) \
  X(GradedLine,      Boss1GradedLine5,     boss1GradedLine5Pool,    LineShot,       [5],   ResetLineShot,                           Boss1, \
      (boss1.x, boss1.y, 85, 100, 9, -18, Arrow, imgVALL301, 260, 280, 300, 320, 340)) \
  X(GradedLine,      Boss1GradedLine6,     boss1GradedLine6Pool,    LineShot,       [5],   ResetLineShot,                           Boss1, \
      (boss1.x, boss1.y, 325, 100, 15, 18, Arrow, imgVALL301, 260, 280, 300, 320, 340)) \
  X(GradedLine,      Boss1GradedLine7,     boss1GradedLine7Pool,    LineShot,       [5],   ResetLineShot,                           Boss1, \
      (boss1.x, boss1.y, 325, 100, 15, 0, Arrow, imgVALL301, 260, 280, 300, 320, 340)) \
  X(GradedLine,      Boss1GradedLine8,     boss1GradedLine8Pool,    LineShot,       [5],   ResetLineShot,                           Boss1, \
      (boss1.x, boss1.y, 325, 100, 15, -18, Arrow, imgVALL301, 260, 280, 300, 320, 340)) \
  X(GradedLine,      Boss1GradedLine9,     boss1GradedLine9Pool,    LineShot,       [5],   ResetLineShot,                           Boss1, \
      (boss1.x, boss1.y, 105, 100, 15, 0, Arrow, imgVALL301, 260, 280, 300, 320, 340)) \
  X(GradedLine,      Boss1GradedLine10,    boss1GradedLine10Pool,   LineShot,       [5],   ResetLineShot,                           Boss1, \
      (boss1.x, boss1.y, 305, 100, 15, 0, Arrow, imgVALL301, 260, 280, 300, 320, 340)) \
  X(DroppedPair,     Boss1DroppedPair1,    boss1DroppedPair1Pool,   FallingShot,    [20],  ResetBossFallingShot,                    Boss1, \
      (boss1.x, boss1.y, 120, 280, 130, A, 280, 0, 0, 20, 0, 20, imgVAL405, 40, 3, 3)) \
  X(DroppedPair,     Boss1DroppedPair2,    boss1DroppedPair2Pool,   FallingShot,    [20],  ResetBossFallingShot,                    Boss1, \
      (boss1.x, boss1.y, 120, 280, 130, A, 250, 120, 0, 20, 0, 20, imgVAL405, 40, 2, 4)) \
  X(DroppedPair,     Boss1DroppedPair3,    boss1DroppedPair3Pool,   FallingShot,    [20],  ResetBossFallingShot,                    Boss1, \
      (boss1.x, boss1.y, 110, 310, 170, B, 200, 0, 10, 30, 20, 30, imgVALL20, 20, 0, 0)) \
  X(DroppedPair,     Boss1DroppedPair4,    boss1DroppedPair4Pool,   FallingShot,    [20],  ResetBossFallingShot,                    Boss1, \
      (boss1.x, boss1.y, 75, 345, 150, B, 200, 0, 10, 30, 20, 30, imgVALL20, 20, 0, 0)) \
  X(QuadShot,        Boss1QuadShot1,       boss1QuadShot1Pool,      QuadShotRecord, [20],  ResetQuadShot,                           Boss1, \
      (boss1.x, boss1.y, (150, 100, 270, 100, 90, 150, 330, 150), (100, 200, 300, 440, 500), 630, imgVALL20)) \
  X(FanVolley,       Boss1FanVolley1,      boss1FanVolley1Pool,     FanShot,        [25],  ResetFanShot,                            Boss1, \
      (5, 40, 80, 120, 160, 200, 260, boss1.x, boss1.y, 200, 130, 10, 220, BossArrow, imgVAL40L)) \
  X(FanVolley,       Boss1FanVolley2,      boss1FanVolley2Pool,     FanShot,        [25],  ResetFanShotKeepDrawAngle,               Boss1, \
      (5, 40, 80, 120, 160, 200, 260, boss1.x, boss1.y, 210, 130, 20, 220, AnimatedBall, imgVAL20241)) \
  X(FanVolley,       Boss1FanVolley3,      boss1FanVolley3Pool,     FanShot,        [35],  ResetFanShotKeepDrawAngle,               Boss1, \
      (7, 30, 60, 90, 120, 150, 150, boss1.x, boss1.y, 210, 130, 20, 200, StaticBall, imgVALL20)) \
  X(FanVolley,       Boss1FanVolley4,      boss1FanVolley4Pool,     FanShot,        [35],  ResetFanShotKeepDrawAngle,               Boss1, \
      (7, 20, 40, 60, 80, 100, 130, boss1.x, boss1.y, 210, 130, 20, 200, AnimatedBall, imgVAL20241)) \
  X(Spiral,          Boss1Spiral1,         boss1Spiral1Pool,        FanShot,        [36],  ResetFanShotKeepDrawAngle,               Boss1, \
      (boss1.x, boss1.y, boss1EmitterCounters[0], 210, 130, L, 110)) \
  X(Spiral,          Boss1Spiral2,         boss1Spiral2Pool,        FanShot,        [36],  ResetFanShotKeepDrawAngle,               Boss1, \
      (boss1.x, boss1.y, boss1EmitterCounters[1], 210, 130, R, 110)) \
  X(Spiral,          Boss1Spiral3,         boss1Spiral3Pool,        FanShot,        [36],  ResetFanShotKeepDrawAngle,               Boss1, \
      (boss1.x, boss1.y, boss1EmitterCounters[2], 120, 130, L, 110)) \
  X(Spiral,          Boss1Spiral4,         boss1Spiral4Pool,        FanShot,        [36],  ResetFanShotKeepDrawAngle,               Boss1, \
      (boss1.x, boss1.y, boss1EmitterCounters[4], 120, 130, R, 110)) \
  X(Spiral,          Boss1Spiral5,         boss1Spiral5Pool,        FanShot,        [36],  ResetFanShotKeepDrawAngle,               Boss1, \
      (boss1.x, boss1.y, boss1EmitterCounters[3], 300, 130, R, 110)) \
  X(Spiral,          Boss1Spiral6,         boss1Spiral6Pool,        FanShot,        [36],  ResetFanShotKeepDrawAngle,               Boss1, \
      (boss1.x, boss1.y, boss1EmitterCounters[5], 300, 130, L, 110)) \
  X(TripleSpiral,    Boss1TripleSpiral1,   boss1TripleSpiral1Pool,  FanShot,        [108], ResetFanShotKeepDrawAngle,               Boss1, \
      (boss1.x, boss1.y, boss1EmitterCounters[6], 210, 130, L, 110, 120, 130)) \
  X(TripleSpiral,    Boss1TripleSpiral2,   boss1TripleSpiral2Pool,  FanShot,        [108], ResetFanShotKeepDrawAngle,               Boss1, \
      (boss1.x, boss1.y, boss1EmitterCounters[7], 210, 130, R, 110, 120, 130)) \
  X(TripleSpiral,    Boss1TripleSpiral3,   boss1TripleSpiral3Pool,  FanShot,        [108], ResetFanShotKeepDrawAngle,               Boss1, \
      (boss1.x, boss1.y, boss1EmitterCounters[8], 120, 130, L, 110, 120, 130)) \
  X(TripleSpiral,    Boss1TripleSpiral4,   boss1TripleSpiral4Pool,  FanShot,        [108], ResetFanShotKeepDrawAngle,               Boss1, \
      (boss1.x, boss1.y, boss1EmitterCounters[9], 120, 130, R, 110, 120, 130)) \
  X(TripleSpiral,    Boss1TripleSpiral5,   boss1TripleSpiral5Pool,  FanShot,        [108], ResetFanShotKeepDrawAngle,               Boss1, \
      (boss1.x, boss1.y, boss1EmitterCounters[10], 300, 130, L, 110, 120, 130)) \
  X(TripleSpiral,    Boss1TripleSpiral6,   boss1TripleSpiral6Pool,  FanShot,        [108], ResetFanShotKeepDrawAngle,               Boss1, \
      (boss1.x, boss1.y, boss1EmitterCounters[11], 300, 130, R, 110, 120, 130)) \
  X(FallingSpread,   Boss1FallingSpread1,  boss1FallingSpread1Pool, FallingShot,    [30],  ResetBossFallingShot,                    Boss1, \
      (1, boss1.x, boss1.y, 3, 800, (60, 120, 180, 240, 300, 360, 420, 480, 540, 600), 90, (90, 113, 120), (0), (30, 60, 90), 120, 0, 10, 30, 20, 30, FixedCell, Keyed, imgVALL20, 20, 20, 1)) \
  X(FallingSpread,   Boss1FallingSpread2,  boss1FallingSpread2Pool, FallingShot,    [30],  ResetBossFallingShot,                    Boss1, \
      (1, boss1.x, boss1.y, 3, 800, (60, 120, 180, 240, 300, 360, 420, 480, 540, 600), 330, (90, 113, 120), (0), (-30, -60, -90), 120, 0, 10, 30, 20, 30, FixedCell, Keyed, imgVALL20, 20, 20, 1)) \
  X(FallingSpread,   Boss1FallingSpread3,  boss1FallingSpread3Pool, FallingShot,    [35],  ResetBossFallingShot,                    Boss1, \
      (1, boss1.x, boss1.y, 7, 140, (25, 50, 75, 100, 125), 200, (154, 183, 194, 200, 194, 183, 154), (0), (-210, -140, -70, 0, 70, 140, 210), 200, 1, -10, 30, 0, 30, MemberCell, Additive, imgVAL404, 40, 40, 1)) \
  X(FallingSpread,   Boss1FallingSpread4,  boss1FallingSpread4Pool, FallingShot,    [50],  ResetBossFallingShot,                    Boss1, \
      (0, boss1.x, boss1.y, 5, 340, (30, 60, 90, 120, 150, 180, 210, 240, 270, 300), 150, (90, 113, 120, 113, 90), (0), (-100, -50, 0, 50, 100), 130, 1, 10, 30, 20, 30, FixedCell, Additive, imgVALL20, 20, 20, 1)) \
  X(FallingSpread,   Boss1FallingSpread5,  boss1FallingSpread5Pool, FallingShot,    [50],  ResetBossFallingShot,                    Boss1, \
      (0, boss1.x, boss1.y, 5, 340, (30, 60, 90, 120, 150, 180, 210, 240, 270, 300), 150, (90, 113, 120, 113, 90), (0), (-100, -50, 0, 50, 100), 130, 1, 10, 30, 20, 30, FixedCell, Additive, imgVALL20, 20, 20, 1)) \
  X(HeavyDrop,       Boss1HeavyDrop1,      boss1HeavyDrop1Pool,     FallingShot,    [20],  ResetBossFallingShot,                    Boss1, \
      (boss1.x, boss1.y, 0, 100, Straight, 150, -120, 30, -140, 30, imgVALARM11, 150, 180)) \
  X(HeavyDrop,       Boss1HeavyDrop2,      boss1HeavyDrop2Pool,     FallingShot,    [20],  ResetBossFallingShot,                    Boss1, \
      (boss1.x, boss1.y, 290, 100, Straight, 150, -120, 30, -140, 30, imgVALARM12, 150, 180)) \
  X(Pellet,          Boss1Pellet1,         boss1Pellet1Pool,        FallingShot,    [2],   ResetBossFallingShot,                    Boss1, \
      (boss1.x, boss1.y, 212, 200, (-60, 60), 190, Fixed, imgVAL12)) \
  X(Pellet,          Boss1Pellet2,         boss1Pellet2Pool,        FallingShot,    [3],   ResetBossFallingShot,                    Boss1, \
      (boss1.x, boss1.y, 212, 200, (-69, 0, 69), 220, Fixed, imgVAL12)) \
  X(Pellet,          Boss1Pellet3,         boss1Pellet3Pool,        FallingShot,    [4],   ResetBossFallingShot,                    Boss1, \
      (boss1.x, boss1.y, 212, 200, (-28, 28, -80, 80), 260, Fixed, imgVAL12)) \
  X(SmallExplosions, Boss1SmallExplosions, boss1SmallExplosions,    BossExplosion,  [6],   ResetBossExplosion,                      Boss1) \
  X(BigExplosions,   Boss1BigExplosions,   boss1BigExplosions,      BossExplosion,  [8],   ResetBossExplosion,                      Boss1)
// clang-format on

MOKSELA_BOSS1_POOLS(MOKSELA_POOL_DECLARE)

PoolTable Boss1PoolTable();
