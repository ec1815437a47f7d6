// The stage-2 boss's pools. Its first two dropped pairs and falling spreads
// are parked in the alternative stage-2 boss's block of the boss-side reset.
//
// Lines read X(Kind, Name, pool, Record, dims, reset, block); how to add an
// instance or give a template its operations: game/stages/boss_pools.h.
#pragma once

#include "game/stages/boss_pools.h"

// clang-format off
#define MOKSELA_BOSS2_POOLS(X) \
  X(Boss,            Boss2,                boss2,                   BossRecord,    ,     BossReset(1000.0f, BossHitWords::Clear), Boss2) \
  X(LockTargets,     Boss2LockTargetsB,    boss2LockTargetsB,       LockMarker,    [5],  ResetLockMarker,                         Boss2) \
  X(LockTargets,     Boss2LockTargetsA,    boss2LockTargetsA,       LockMarker,    [5],  ResetLockMarker,                         Boss2) \
  X(IntroPicture,    Boss2FlyByPicture,    boss2FlyByPicture,       IntroPicture,  ,     ResetIntroPicture,                       Boss2) \
  X(GradedLine,      Boss2GradedLine1,     boss2GradedLine1Pool,    LineShot,      [5],  ResetLineShot,                           Boss2) \
  X(GradedLine,      Boss2GradedLine2,     boss2GradedLine2Pool,    LineShot,      [5],  ResetLineShot,                           Boss2) \
  X(GradedLine,      Boss2GradedLine3,     boss2GradedLine3Pool,    LineShot,      [5],  ResetLineShot,                           Boss2) \
  X(GradedLine,      Boss2GradedLine4,     boss2GradedLine4Pool,    LineShot,      [5],  ResetLineShot,                           Boss2) \
  X(GradedLine,      Boss2GradedLine5,     boss2GradedLine5Pool,    LineShot,      [5],  ResetLineShot,                           Boss2) \
  X(GradedLine,      Boss2GradedLine6,     boss2GradedLine6Pool,    LineShot,      [5],  ResetLineShot,                           Boss2) \
  X(GradedLine,      Boss2GradedLine7,     boss2GradedLine7Pool,    LineShot,      [5],  ResetLineShot,                           Boss2) \
  X(GradedLine,      Boss2GradedLine8,     boss2GradedLine8Pool,    LineShot,      [5],  ResetLineShot,                           Boss2) \
  X(GradedLine,      Boss2GradedLine9,     boss2GradedLine9Pool,    LineShot,      [5],  ResetLineShot,                           Boss2) \
  X(GradedLine,      Boss2GradedLine10,    boss2GradedLine10Pool,   LineShot,      [5],  ResetLineShot,                           Boss2) \
  X(GradedLine,      Boss2GradedLine11,    boss2GradedLine11Pool,   LineShot,      [5],  ResetLineShot,                           Boss2) \
  X(GradedLine,      Boss2GradedLine12,    boss2GradedLine12Pool,   LineShot,      [5],  ResetLineShot,                           Boss2) \
  X(AimedRing,       Boss2AimedRing1,      boss2AimedRing1Pool,     RingShot,      [72], ResetRingShot,                           Boss2) \
  X(AimedRing,       Boss2AimedRing2,      boss2AimedRing2Pool,     RingShot,      [72], ResetRingShot,                           Boss2) \
  X(FanVolley,       Boss2FanVolley1,      boss2FanVolley1Pool,     FanShot,       [15], ResetFanShot,                            Boss2) \
  X(FanVolley,       Boss2FanVolley2,      boss2FanVolley2Pool,     FanShot,       [15], ResetFanShot,                            Boss2) \
  X(FanVolley,       Boss2FanVolley3,      boss2FanVolley3Pool,     FanShot,       [35], ResetFanShot,                            Boss2) \
  X(FanVolley,       Boss2FanVolley4,      boss2FanVolley4Pool,     FanShot,       [35], ResetFanShot,                            Boss2) \
  X(FanVolley,       Boss2FanVolley5,      boss2FanVolley5Pool,     FanShot,       [55], ResetFanShot,                            Boss2) \
  X(FanVolley,       Boss2FanVolley6,      boss2FanVolley6Pool,     FanShot,       [55], ResetFanShot,                            Boss2) \
  X(FanVolley,       Boss2FanVolley7,      boss2FanVolley7Pool,     FanShot,       [55], ResetFanShot,                            Boss2) \
  X(HeavyDrop,       Boss2HeavyDrop1,      boss2HeavyDrop1Pool,     FallingShot,   [20], ResetBossFallingShot,                    Boss2) \
  X(HeavyDrop,       Boss2HeavyDrop2,      boss2HeavyDrop2Pool,     FallingShot,   [20], ResetBossFallingShot,                    Boss2) \
  X(HeavyDrop,       Boss2HeavyDrop3,      boss2HeavyDrop3Pool,     FallingShot,   [20], ResetBossFallingShot,                    Boss2) \
  X(HeavyDrop,       Boss2HeavyDrop4,      boss2HeavyDrop4Pool,     FallingShot,   [20], ResetBossFallingShot,                    Boss2) \
  X(HeavyDrop,       Boss2HeavyDrop5,      boss2HeavyDrop5Pool,     FallingShot,   [20], ResetBossFallingShot,                    Boss2) \
  X(HeavyDrop,       Boss2HeavyDrop6,      boss2HeavyDrop6Pool,     FallingShot,   [20], ResetBossFallingShot,                    Boss2) \
  X(HeavyDrop,       Boss2HeavyDrop7,      boss2HeavyDrop7Pool,     FallingShot,   [20], ResetBossFallingShot,                    Boss2) \
  X(HeavyDrop,       Boss2HeavyDrop8,      boss2HeavyDrop8Pool,     FallingShot,   [20], ResetBossFallingShot,                    Boss2) \
  X(HeavyDrop,       Boss2HeavyDrop9,      boss2HeavyDrop9Pool,     FallingShot,   [20], ResetBossFallingShot,                    Boss2) \
  X(DroppedPair,     Boss2DroppedPair1,    boss2DroppedPair1Pool,   FallingShot,   [20], ResetBossFallingShot,                    BossA2) \
  X(DroppedPair,     Boss2DroppedPair2,    boss2DroppedPair2Pool,   FallingShot,   [20], ResetBossFallingShot,                    BossA2) \
  X(DroppedPair,     Boss2DroppedPair3,    boss2DroppedPair3Pool,   FallingShot,   [20], ResetBossFallingShot,                    Boss2) \
  X(DroppedPair,     Boss2DroppedPair4,    boss2DroppedPair4Pool,   FallingShot,   [20], ResetBossFallingShot,                    Boss2) \
  X(FallingSpread,   Boss2FallingSpread1,  boss2FallingSpread1Pool, FallingShot,   [30], ResetBossFallingShot,                    BossA2) \
  X(FallingSpread,   Boss2FallingSpread2,  boss2FallingSpread2Pool, FallingShot,   [30], ResetBossFallingShot,                    BossA2) \
  X(FallingSpread,   Boss2FallingSpread3,  boss2FallingSpread3Pool, FallingShot,   [50], ResetBossFallingShot,                    Boss2) \
  X(FallingSpread,   Boss2FallingSpread4,  boss2FallingSpread4Pool, FallingShot,   [50], ResetBossFallingShot,                    Boss2) \
  X(FallingSpread,   Boss2FallingSpread5,  boss2FallingSpread5Pool, FallingShot,   [50], ResetBossFallingShot,                    Boss2) \
  X(FallingSpread,   Boss2FallingSpread6,  boss2FallingSpread6Pool, FallingShot,   [50], ResetBossFallingShot,                    Boss2) \
  X(FallingSpread,   Boss2FallingSpread7,  boss2FallingSpread7Pool, FallingShot,   [50], ResetBossFallingShot,                    Boss2) \
  X(FallingSpread,   Boss2FallingSpread8,  boss2FallingSpread8Pool, FallingShot,   [50], ResetBossFallingShot,                    Boss2) \
  X(FallingSpread,   Boss2FallingSpread9,  boss2FallingSpread9Pool, FallingShot,   [50], ResetBossFallingShot,                    Boss2) \
  X(Pellet,          Boss2Pellet1,         boss2Pellet1Pool,        FallingShot,   [2],  ResetBossFallingShot,                    Boss2) \
  X(Pellet,          Boss2Pellet2,         boss2Pellet2Pool,        FallingShot,   [2],  ResetBossFallingShot,                    Boss2) \
  X(Pellet,          Boss2Pellet3,         boss2Pellet3Pool,        FallingShot,   [2],  ResetBossFallingShot,                    Boss2) \
  X(Pellet,          Boss2Pellet4,         boss2Pellet4Pool,        FallingShot,   [3],  ResetBossFallingShot,                    Boss2) \
  X(Pellet,          Boss2Pellet5,         boss2Pellet5Pool,        FallingShot,   [3],  ResetBossFallingShot,                    Boss2) \
  X(Pellet,          Boss2Pellet6,         boss2Pellet6Pool,        FallingShot,   [3],  ResetBossFallingShot,                    Boss2) \
  X(Pellet,          Boss2Pellet7,         boss2Pellet7Pool,        FallingShot,   [3],  ResetBossFallingShot,                    Boss2) \
  X(Pellet,          Boss2Pellet8,         boss2Pellet8Pool,        FallingShot,   [3],  ResetBossFallingShot,                    Boss2) \
  X(Pellet,          Boss2Pellet9,         boss2Pellet9Pool,        FallingShot,   [4],  ResetBossFallingShot,                    Boss2) \
  X(SmallExplosions, Boss2SmallExplosions, boss2SmallExplosions,    BossExplosion, [6],  ResetBossExplosion,                      Boss2) \
  X(BigExplosions,   Boss2BigExplosions,   boss2BigExplosions,      BossExplosion, [8],  ResetBossExplosion,                      Boss2)
// clang-format on

MOKSELA_BOSS2_POOLS(MOKSELA_POOL_DECLARE)

PoolTable Boss2PoolTable();
