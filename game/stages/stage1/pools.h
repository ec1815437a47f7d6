// The stage-1 boss's pools: the boss, its lock targets, its intro picture,
// every weapon family and its defeat explosions.
//
// Lines read X(Kind, Name, pool, Record, dims, reset, block); how to add an
// instance or give a template its operations: game/stages/boss_pools.h.
#pragma once

#include "game/stages/boss_pools.h"

// clang-format off
#define MOKSELA_BOSS1_POOLS(X) \
  X(Boss,            Boss1,                boss1,                   BossRecord,     ,      BossReset(1020.0f, BossHitWords::Clear), Boss1) \
  X(EmitterCounters, Boss1EmitterCounters, boss1EmitterCounters,    int32_t,        [12],  ResetCounter,                            Boss1) \
  X(LockTargets,     Boss1LockTargetsB,    boss1LockTargetsB,       LockMarker,     [3],   ResetLockMarker,                         Boss1) \
  X(LockTargets,     Boss1LockTargetsA,    boss1LockTargetsA,       LockMarker,     [3],   ResetLockMarker,                         Boss1) \
  X(IntroPicture,    Boss1IntroPicture,    boss1IntroPicture,       IntroPicture,   ,      ResetIntroPicture,                       Boss1) \
  X(GradedLine,      Boss1GradedLine1,     boss1GradedLine1Pool,    LineShot,       [5],   ResetLineShot,                           Boss1) \
  X(GradedLine,      Boss1GradedLine2,     boss1GradedLine2Pool,    LineShot,       [5],   ResetLineShot,                           Boss1) \
  X(GradedLine,      Boss1GradedLine3,     boss1GradedLine3Pool,    LineShot,       [5],   ResetLineShot,                           Boss1) \
  X(GradedLine,      Boss1GradedLine4,     boss1GradedLine4Pool,    LineShot,       [5],   ResetLineShot,                           Boss1) \
  X(GradedLine,      Boss1GradedLine5,     boss1GradedLine5Pool,    LineShot,       [5],   ResetLineShot,                           Boss1) \
  X(GradedLine,      Boss1GradedLine6,     boss1GradedLine6Pool,    LineShot,       [5],   ResetLineShot,                           Boss1) \
  X(GradedLine,      Boss1GradedLine7,     boss1GradedLine7Pool,    LineShot,       [5],   ResetLineShot,                           Boss1) \
  X(GradedLine,      Boss1GradedLine8,     boss1GradedLine8Pool,    LineShot,       [5],   ResetLineShot,                           Boss1) \
  X(GradedLine,      Boss1GradedLine9,     boss1GradedLine9Pool,    LineShot,       [5],   ResetLineShot,                           Boss1) \
  X(GradedLine,      Boss1GradedLine10,    boss1GradedLine10Pool,   LineShot,       [5],   ResetLineShot,                           Boss1) \
  X(DroppedPair,     Boss1DroppedPair1,    boss1DroppedPair1Pool,   FallingShot,    [20],  ResetBossFallingShot,                    Boss1) \
  X(DroppedPair,     Boss1DroppedPair2,    boss1DroppedPair2Pool,   FallingShot,    [20],  ResetBossFallingShot,                    Boss1) \
  X(DroppedPair,     Boss1DroppedPair3,    boss1DroppedPair3Pool,   FallingShot,    [20],  ResetBossFallingShot,                    Boss1) \
  X(DroppedPair,     Boss1DroppedPair4,    boss1DroppedPair4Pool,   FallingShot,    [20],  ResetBossFallingShot,                    Boss1) \
  X(QuadShot,        Boss1QuadShot1,       boss1QuadShot1Pool,      QuadShotRecord, [20],  ResetQuadShot,                           Boss1) \
  X(FanVolley,       Boss1FanVolley1,      boss1FanVolley1Pool,     FanShot,        [25],  ResetFanShot,                            Boss1) \
  X(FanVolley,       Boss1FanVolley2,      boss1FanVolley2Pool,     FanShot,        [25],  ResetFanShotKeepDrawAngle,               Boss1) \
  X(FanVolley,       Boss1FanVolley3,      boss1FanVolley3Pool,     FanShot,        [35],  ResetFanShotKeepDrawAngle,               Boss1) \
  X(FanVolley,       Boss1FanVolley4,      boss1FanVolley4Pool,     FanShot,        [35],  ResetFanShotKeepDrawAngle,               Boss1) \
  X(Spiral,          Boss1Spiral1,         boss1Spiral1Pool,        FanShot,        [36],  ResetFanShotKeepDrawAngle,               Boss1) \
  X(Spiral,          Boss1Spiral2,         boss1Spiral2Pool,        FanShot,        [36],  ResetFanShotKeepDrawAngle,               Boss1) \
  X(Spiral,          Boss1Spiral3,         boss1Spiral3Pool,        FanShot,        [36],  ResetFanShotKeepDrawAngle,               Boss1) \
  X(Spiral,          Boss1Spiral4,         boss1Spiral4Pool,        FanShot,        [36],  ResetFanShotKeepDrawAngle,               Boss1) \
  X(Spiral,          Boss1Spiral5,         boss1Spiral5Pool,        FanShot,        [36],  ResetFanShotKeepDrawAngle,               Boss1) \
  X(Spiral,          Boss1Spiral6,         boss1Spiral6Pool,        FanShot,        [36],  ResetFanShotKeepDrawAngle,               Boss1) \
  X(TripleSpiral,    Boss1TripleSpiral1,   boss1TripleSpiral1Pool,  FanShot,        [108], ResetFanShotKeepDrawAngle,               Boss1) \
  X(TripleSpiral,    Boss1TripleSpiral2,   boss1TripleSpiral2Pool,  FanShot,        [108], ResetFanShotKeepDrawAngle,               Boss1) \
  X(TripleSpiral,    Boss1TripleSpiral3,   boss1TripleSpiral3Pool,  FanShot,        [108], ResetFanShotKeepDrawAngle,               Boss1) \
  X(TripleSpiral,    Boss1TripleSpiral4,   boss1TripleSpiral4Pool,  FanShot,        [108], ResetFanShotKeepDrawAngle,               Boss1) \
  X(TripleSpiral,    Boss1TripleSpiral5,   boss1TripleSpiral5Pool,  FanShot,        [108], ResetFanShotKeepDrawAngle,               Boss1) \
  X(TripleSpiral,    Boss1TripleSpiral6,   boss1TripleSpiral6Pool,  FanShot,        [108], ResetFanShotKeepDrawAngle,               Boss1) \
  X(FallingSpread,   Boss1FallingSpread1,  boss1FallingSpread1Pool, FallingShot,    [30],  ResetBossFallingShot,                    Boss1) \
  X(FallingSpread,   Boss1FallingSpread2,  boss1FallingSpread2Pool, FallingShot,    [30],  ResetBossFallingShot,                    Boss1) \
  X(FallingSpread,   Boss1FallingSpread3,  boss1FallingSpread3Pool, FallingShot,    [35],  ResetBossFallingShot,                    Boss1) \
  X(FallingSpread,   Boss1FallingSpread4,  boss1FallingSpread4Pool, FallingShot,    [50],  ResetBossFallingShot,                    Boss1) \
  X(FallingSpread,   Boss1FallingSpread5,  boss1FallingSpread5Pool, FallingShot,    [50],  ResetBossFallingShot,                    Boss1) \
  X(HeavyDrop,       Boss1HeavyDrop1,      boss1HeavyDrop1Pool,     FallingShot,    [20],  ResetBossFallingShot,                    Boss1) \
  X(HeavyDrop,       Boss1HeavyDrop2,      boss1HeavyDrop2Pool,     FallingShot,    [20],  ResetBossFallingShot,                    Boss1) \
  X(Pellet,          Boss1Pellet1,         boss1Pellet1Pool,        FallingShot,    [2],   ResetBossFallingShot,                    Boss1) \
  X(Pellet,          Boss1Pellet2,         boss1Pellet2Pool,        FallingShot,    [3],   ResetBossFallingShot,                    Boss1) \
  X(Pellet,          Boss1Pellet3,         boss1Pellet3Pool,        FallingShot,    [4],   ResetBossFallingShot,                    Boss1) \
  X(SmallExplosions, Boss1SmallExplosions, boss1SmallExplosions,    BossExplosion,  [6],   ResetBossExplosion,                      Boss1) \
  X(BigExplosions,   Boss1BigExplosions,   boss1BigExplosions,      BossExplosion,  [8],   ResetBossExplosion,                      Boss1)
// clang-format on

MOKSELA_BOSS1_POOLS(MOKSELA_POOL_DECLARE)

PoolTable Boss1PoolTable();
