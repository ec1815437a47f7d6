// The stage-1 boss's pools: the boss, its lock targets, its intro picture,
// every weapon family and its defeat explosions.
//
// Lines read X(Kind, Name, pool, Record, dims, reset, block, params); how to
// add an instance or give a template its operations: game/stages/boss_pools.h.
// The params column holds the instance's constants as a designated
// initialiser of its template's description (game/stages/common/boss_core.h,
// game/stages/weapons/*.h, game/enemies/fan_volley.h), field by field as the
// instance's row reads; the operations are written in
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
      ({.ownerX = &boss1.x, .ownerY = &boss1.y, .muzzleX = 90, .muzzleY = 100, .aim = 20, .turnDegrees = 0, \
        .look = GradedLook::Animated, .picture = &imgVAL201, .speeds = {260, 280, 300, 320, 340}})) \
  X(GradedLine,      Boss1GradedLine2,     boss1GradedLine2Pool,    LineShot,       [5],   ResetLineShot,                           Boss1, \
      ({.ownerX = &boss1.x, .ownerY = &boss1.y, .muzzleX = 330, .muzzleY = 100, .aim = 20, .turnDegrees = 0, \
        .look = GradedLook::Animated, .picture = &imgVAL201, .speeds = {260, 280, 300, 320, 340}})) \
  X(GradedLine,      Boss1GradedLine3,     boss1GradedLine3Pool,    LineShot,       [5],   ResetLineShot,                           Boss1, \
      ({.ownerX = &boss1.x, .ownerY = &boss1.y, .muzzleX = 85, .muzzleY = 100, .aim = 15, .turnDegrees = 18, \
        .look = GradedLook::Arrow, .picture = &imgVALL301, .speeds = {260, 280, 300, 320, 340}})) \
  X(GradedLine,      Boss1GradedLine4,     boss1GradedLine4Pool,    LineShot,       [5],   ResetLineShot,                           Boss1, \
      ({.ownerX = &boss1.x, .ownerY = &boss1.y, .muzzleX = 85, .muzzleY = 100, .aim = 9, .turnDegrees = 0, \
        .look = GradedLook::Arrow, .picture = &imgVALL301, .speeds = {260, 280, 300, 320, 340}})) \
  X(GradedLine,      Boss1GradedLine5,     boss1GradedLine5Pool,    LineShot,       [5],   ResetLineShot,                           Boss1, \
      ({.ownerX = &boss1.x, .ownerY = &boss1.y, .muzzleX = 85, .muzzleY = 100, .aim = 9, .turnDegrees = -18, \
        .look = GradedLook::Arrow, .picture = &imgVALL301, .speeds = {260, 280, 300, 320, 340}})) \
  X(GradedLine,      Boss1GradedLine6,     boss1GradedLine6Pool,    LineShot,       [5],   ResetLineShot,                           Boss1, \
      ({.ownerX = &boss1.x, .ownerY = &boss1.y, .muzzleX = 325, .muzzleY = 100, .aim = 15, .turnDegrees = 18, \
        .look = GradedLook::Arrow, .picture = &imgVALL301, .speeds = {260, 280, 300, 320, 340}})) \
  X(GradedLine,      Boss1GradedLine7,     boss1GradedLine7Pool,    LineShot,       [5],   ResetLineShot,                           Boss1, \
      ({.ownerX = &boss1.x, .ownerY = &boss1.y, .muzzleX = 325, .muzzleY = 100, .aim = 15, .turnDegrees = 0, \
        .look = GradedLook::Arrow, .picture = &imgVALL301, .speeds = {260, 280, 300, 320, 340}})) \
  X(GradedLine,      Boss1GradedLine8,     boss1GradedLine8Pool,    LineShot,       [5],   ResetLineShot,                           Boss1, \
      ({.ownerX = &boss1.x, .ownerY = &boss1.y, .muzzleX = 325, .muzzleY = 100, .aim = 15, .turnDegrees = -18, \
        .look = GradedLook::Arrow, .picture = &imgVALL301, .speeds = {260, 280, 300, 320, 340}})) \
  X(GradedLine,      Boss1GradedLine9,     boss1GradedLine9Pool,    LineShot,       [5],   ResetLineShot,                           Boss1, \
      ({.ownerX = &boss1.x, .ownerY = &boss1.y, .muzzleX = 105, .muzzleY = 100, .aim = 15, .turnDegrees = 0, \
        .look = GradedLook::Arrow, .picture = &imgVALL301, .speeds = {260, 280, 300, 320, 340}})) \
  X(GradedLine,      Boss1GradedLine10,    boss1GradedLine10Pool,   LineShot,       [5],   ResetLineShot,                           Boss1, \
      ({.ownerX = &boss1.x, .ownerY = &boss1.y, .muzzleX = 305, .muzzleY = 100, .aim = 15, .turnDegrees = 0, \
        .look = GradedLook::Arrow, .picture = &imgVALL301, .speeds = {260, 280, 300, 320, 340}})) \
  X(DroppedPair,     Boss1DroppedPair1,    boss1DroppedPair1Pool,   FallingShot,    [20],  ResetBossFallingShot,                    Boss1, \
      ({.ownerX = &boss1.x, .ownerY = &boss1.y, .leftX = 120, .rightX = 280, .muzzleY = 130, .schedule = PairSchedule::A, \
        .fall = 280, .drift = 0, .box = {0, 20, 0, 20}, .picture = &imgVAL405, .cell = 40, .leftCell = 3, .rightCell = 3})) \
  X(DroppedPair,     Boss1DroppedPair2,    boss1DroppedPair2Pool,   FallingShot,    [20],  ResetBossFallingShot,                    Boss1, \
      ({.ownerX = &boss1.x, .ownerY = &boss1.y, .leftX = 120, .rightX = 280, .muzzleY = 130, .schedule = PairSchedule::A, \
        .fall = 250, .drift = 120, .box = {0, 20, 0, 20}, .picture = &imgVAL405, .cell = 40, .leftCell = 2, .rightCell = 4})) \
  X(DroppedPair,     Boss1DroppedPair3,    boss1DroppedPair3Pool,   FallingShot,    [20],  ResetBossFallingShot,                    Boss1, \
      ({.ownerX = &boss1.x, .ownerY = &boss1.y, .leftX = 110, .rightX = 310, .muzzleY = 170, .schedule = PairSchedule::B, \
        .fall = 200, .drift = 0, .box = {10, 30, 20, 30}, .picture = &imgVALL20, .cell = 20, .leftCell = 0, .rightCell = 0})) \
  X(DroppedPair,     Boss1DroppedPair4,    boss1DroppedPair4Pool,   FallingShot,    [20],  ResetBossFallingShot,                    Boss1, \
      ({.ownerX = &boss1.x, .ownerY = &boss1.y, .leftX = 75, .rightX = 345, .muzzleY = 150, .schedule = PairSchedule::B, \
        .fall = 200, .drift = 0, .box = {10, 30, 20, 30}, .picture = &imgVALL20, .cell = 20, .leftCell = 0, .rightCell = 0})) \
  X(QuadShot,        Boss1QuadShot1,       boss1QuadShot1Pool,      QuadShotRecord, [20],  ResetQuadShot,                           Boss1, \
      ({.ownerX = &boss1.x, .ownerY = &boss1.y, .muzzles = {{150, 100}, {270, 100}, {90, 150}, {330, 150}}, \
        .keys = {100, 200, 300, 440, 500}, .wrap = 630, .picture = &imgVALL20})) \
  X(FanVolley,       Boss1FanVolley1,      boss1FanVolley1Pool,     FanShot,        [25],  ResetFanShot,                            Boss1, \
      ({.shots = 5, .keys = {40, 80, 120, 160, 200}, .wrap = 260, .ownerX = &boss1.x, .ownerY = &boss1.y, \
        .muzzleX = 200, .muzzleY = 130, .aim = 10, .speed = 220, .look = FanLook::BossArrow, .picture = &imgVAL40L})) \
  X(FanVolley,       Boss1FanVolley2,      boss1FanVolley2Pool,     FanShot,        [25],  ResetFanShotKeepDrawAngle,               Boss1, \
      ({.shots = 5, .keys = {40, 80, 120, 160, 200}, .wrap = 260, .ownerX = &boss1.x, .ownerY = &boss1.y, \
        .muzzleX = 210, .muzzleY = 130, .aim = 20, .speed = 220, .look = FanLook::AnimatedBall, .picture = &imgVAL20241})) \
  X(FanVolley,       Boss1FanVolley3,      boss1FanVolley3Pool,     FanShot,        [35],  ResetFanShotKeepDrawAngle,               Boss1, \
      ({.shots = 7, .keys = {30, 60, 90, 120, 150}, .wrap = 150, .ownerX = &boss1.x, .ownerY = &boss1.y, \
        .muzzleX = 210, .muzzleY = 130, .aim = 20, .speed = 200, .look = FanLook::StaticBall, .picture = &imgVALL20})) \
  X(FanVolley,       Boss1FanVolley4,      boss1FanVolley4Pool,     FanShot,        [35],  ResetFanShotKeepDrawAngle,               Boss1, \
      ({.shots = 7, .keys = {20, 40, 60, 80, 100}, .wrap = 130, .ownerX = &boss1.x, .ownerY = &boss1.y, \
        .muzzleX = 210, .muzzleY = 130, .aim = 20, .speed = 200, .look = FanLook::AnimatedBall, .picture = &imgVAL20241})) \
  X(Spiral,          Boss1Spiral1,         boss1Spiral1Pool,        FanShot,        [36],  ResetFanShotKeepDrawAngle,               Boss1, \
      ({.ownerX = &boss1.x, .ownerY = &boss1.y, .counter = &boss1EmitterCounters[0], .muzzleX = 210, \
        .muzzleY = 130, .form = SpiralForm::L, .speeds = {110}})) \
  X(Spiral,          Boss1Spiral2,         boss1Spiral2Pool,        FanShot,        [36],  ResetFanShotKeepDrawAngle,               Boss1, \
      ({.ownerX = &boss1.x, .ownerY = &boss1.y, .counter = &boss1EmitterCounters[1], .muzzleX = 210, \
        .muzzleY = 130, .form = SpiralForm::R, .speeds = {110}})) \
  X(Spiral,          Boss1Spiral3,         boss1Spiral3Pool,        FanShot,        [36],  ResetFanShotKeepDrawAngle,               Boss1, \
      ({.ownerX = &boss1.x, .ownerY = &boss1.y, .counter = &boss1EmitterCounters[2], .muzzleX = 120, \
        .muzzleY = 130, .form = SpiralForm::L, .speeds = {110}})) \
  X(Spiral,          Boss1Spiral4,         boss1Spiral4Pool,        FanShot,        [36],  ResetFanShotKeepDrawAngle,               Boss1, \
      ({.ownerX = &boss1.x, .ownerY = &boss1.y, .counter = &boss1EmitterCounters[4], .muzzleX = 120, \
        .muzzleY = 130, .form = SpiralForm::R, .speeds = {110}})) \
  X(Spiral,          Boss1Spiral5,         boss1Spiral5Pool,        FanShot,        [36],  ResetFanShotKeepDrawAngle,               Boss1, \
      ({.ownerX = &boss1.x, .ownerY = &boss1.y, .counter = &boss1EmitterCounters[3], .muzzleX = 300, \
        .muzzleY = 130, .form = SpiralForm::R, .speeds = {110}})) \
  X(Spiral,          Boss1Spiral6,         boss1Spiral6Pool,        FanShot,        [36],  ResetFanShotKeepDrawAngle,               Boss1, \
      ({.ownerX = &boss1.x, .ownerY = &boss1.y, .counter = &boss1EmitterCounters[5], .muzzleX = 300, \
        .muzzleY = 130, .form = SpiralForm::L, .speeds = {110}})) \
  X(TripleSpiral,    Boss1TripleSpiral1,   boss1TripleSpiral1Pool,  FanShot,        [108], ResetFanShotKeepDrawAngle,               Boss1, \
      ({.ownerX = &boss1.x, .ownerY = &boss1.y, .counter = &boss1EmitterCounters[6], .muzzleX = 210, \
        .muzzleY = 130, .form = SpiralForm::L, .speeds = {110, 120, 130}})) \
  X(TripleSpiral,    Boss1TripleSpiral2,   boss1TripleSpiral2Pool,  FanShot,        [108], ResetFanShotKeepDrawAngle,               Boss1, \
      ({.ownerX = &boss1.x, .ownerY = &boss1.y, .counter = &boss1EmitterCounters[7], .muzzleX = 210, \
        .muzzleY = 130, .form = SpiralForm::R, .speeds = {110, 120, 130}})) \
  X(TripleSpiral,    Boss1TripleSpiral3,   boss1TripleSpiral3Pool,  FanShot,        [108], ResetFanShotKeepDrawAngle,               Boss1, \
      ({.ownerX = &boss1.x, .ownerY = &boss1.y, .counter = &boss1EmitterCounters[8], .muzzleX = 120, \
        .muzzleY = 130, .form = SpiralForm::L, .speeds = {110, 120, 130}})) \
  X(TripleSpiral,    Boss1TripleSpiral4,   boss1TripleSpiral4Pool,  FanShot,        [108], ResetFanShotKeepDrawAngle,               Boss1, \
      ({.ownerX = &boss1.x, .ownerY = &boss1.y, .counter = &boss1EmitterCounters[9], .muzzleX = 120, \
        .muzzleY = 130, .form = SpiralForm::R, .speeds = {110, 120, 130}})) \
  X(TripleSpiral,    Boss1TripleSpiral5,   boss1TripleSpiral5Pool,  FanShot,        [108], ResetFanShotKeepDrawAngle,               Boss1, \
      ({.ownerX = &boss1.x, .ownerY = &boss1.y, .counter = &boss1EmitterCounters[10], .muzzleX = 300, \
        .muzzleY = 130, .form = SpiralForm::L, .speeds = {110, 120, 130}})) \
  X(TripleSpiral,    Boss1TripleSpiral6,   boss1TripleSpiral6Pool,  FanShot,        [108], ResetFanShotKeepDrawAngle,               Boss1, \
      ({.ownerX = &boss1.x, .ownerY = &boss1.y, .counter = &boss1EmitterCounters[11], .muzzleX = 300, \
        .muzzleY = 130, .form = SpiralForm::R, .speeds = {110, 120, 130}})) \
  X(FallingSpread,   Boss1FallingSpread1,  boss1FallingSpread1Pool, FallingShot,    [30],  ResetBossFallingShot,                    Boss1, \
      Spawn, ({.ownerX = &boss1.x, .ownerY = &boss1.y, .members = 3, .wrap = 800, \
        .keys = {60, 120, 180, 240, 300, 360, 420, 480, 540, 600}, .muzzleX = 90, .memberY = {90, 113, 120}, \
        .sideways = {30, 60, 90}, .fall = 120, .testsBomb = false, .box = {10, 30, 20, 30}, \
        .style = SpreadStyle::FixedCell, .blit = SpreadBlit::Keyed, .picture = &imgVALL20, .cellWidth = 20, .cellHeight = 20})) \
  X(FallingSpread,   Boss1FallingSpread2,  boss1FallingSpread2Pool, FallingShot,    [30],  ResetBossFallingShot,                    Boss1, \
      Spawn, ({.ownerX = &boss1.x, .ownerY = &boss1.y, .members = 3, .wrap = 800, \
        .keys = {60, 120, 180, 240, 300, 360, 420, 480, 540, 600}, .muzzleX = 330, .memberY = {90, 113, 120}, \
        .sideways = {-30, -60, -90}, .fall = 120, .testsBomb = false, .box = {10, 30, 20, 30}, \
        .style = SpreadStyle::FixedCell, .blit = SpreadBlit::Keyed, .picture = &imgVALL20, .cellWidth = 20, .cellHeight = 20})) \
  X(FallingSpread,   Boss1FallingSpread3,  boss1FallingSpread3Pool, FallingShot,    [35],  ResetBossFallingShot,                    Boss1, \
      Spawn, ({.ownerX = &boss1.x, .ownerY = &boss1.y, .members = 7, .wrap = 140, \
        .keys = {25, 50, 75, 100, 125}, .muzzleX = 200, .memberY = {154, 183, 194, 200, 194, 183, 154}, \
        .sideways = {-210, -140, -70, 0, 70, 140, 210}, .fall = 200, .testsBomb = true, .box = {-10, 30, 0, 30}, \
        .style = SpreadStyle::MemberCell, .blit = SpreadBlit::Additive, .picture = &imgVAL404, .cellWidth = 40, .cellHeight = 40, .memberCells = {0, 1, 2, 3, 4, 5, 6}})) \
  X(FallingSpread,   Boss1FallingSpread4,  boss1FallingSpread4Pool, FallingShot,    [50],  ResetBossFallingShot,                    Boss1, \
      NoSpawn, ({.ownerX = &boss1.x, .ownerY = &boss1.y, .members = 5, .wrap = 340, \
        .keys = {30, 60, 90, 120, 150, 180, 210, 240, 270, 300}, .muzzleX = 150, .memberY = {90, 113, 120, 113, 90}, \
        .sideways = {-100, -50, 0, 50, 100}, .fall = 130, .testsBomb = true, .box = {10, 30, 20, 30}, \
        .style = SpreadStyle::FixedCell, .blit = SpreadBlit::Additive, .picture = &imgVALL20, .cellWidth = 20, .cellHeight = 20})) \
  X(FallingSpread,   Boss1FallingSpread5,  boss1FallingSpread5Pool, FallingShot,    [50],  ResetBossFallingShot,                    Boss1, \
      NoSpawn, ({.ownerX = &boss1.x, .ownerY = &boss1.y, .members = 5, .wrap = 340, \
        .keys = {30, 60, 90, 120, 150, 180, 210, 240, 270, 300}, .muzzleX = 150, .memberY = {90, 113, 120, 113, 90}, \
        .sideways = {-100, -50, 0, 50, 100}, .fall = 130, .testsBomb = true, .box = {10, 30, 20, 30}, \
        .style = SpreadStyle::FixedCell, .blit = SpreadBlit::Additive, .picture = &imgVALL20, .cellWidth = 20, .cellHeight = 20})) \
  X(HeavyDrop,       Boss1HeavyDrop1,      boss1HeavyDrop1Pool,     FallingShot,    [20],  ResetBossFallingShot,                    Boss1, \
      ({.ownerX = &boss1.x, .ownerY = &boss1.y, .muzzleX = 0, .muzzleY = 100, .motion = DropMotion::Straight, \
        .speed = 150, .box = {-120, 30, -140, 30}, .picture = &imgVALARM11, .width = 150, .height = 180})) \
  X(HeavyDrop,       Boss1HeavyDrop2,      boss1HeavyDrop2Pool,     FallingShot,    [20],  ResetBossFallingShot,                    Boss1, \
      ({.ownerX = &boss1.x, .ownerY = &boss1.y, .muzzleX = 290, .muzzleY = 100, .motion = DropMotion::Straight, \
        .speed = 150, .box = {-120, 30, -140, 30}, .picture = &imgVALARM12, .width = 150, .height = 180})) \
  X(Pellet,          Boss1Pellet1,         boss1Pellet1Pool,        FallingShot,    [2],   ResetBossFallingShot,                    Boss1, \
      ({.ownerX = &boss1.x, .ownerY = &boss1.y, .muzzleX = 212, .muzzleY = 200, .sideways = {-60, 60}, \
        .fall = 190, .style = PelletStyle::Fixed, .picture = &imgVAL12})) \
  X(Pellet,          Boss1Pellet2,         boss1Pellet2Pool,        FallingShot,    [3],   ResetBossFallingShot,                    Boss1, \
      ({.ownerX = &boss1.x, .ownerY = &boss1.y, .muzzleX = 212, .muzzleY = 200, .sideways = {-69, 0, 69}, \
        .fall = 220, .style = PelletStyle::Fixed, .picture = &imgVAL12})) \
  X(Pellet,          Boss1Pellet3,         boss1Pellet3Pool,        FallingShot,    [4],   ResetBossFallingShot,                    Boss1, \
      ({.ownerX = &boss1.x, .ownerY = &boss1.y, .muzzleX = 212, .muzzleY = 200, .sideways = {-28, 28, -80, 80}, \
        .fall = 260, .style = PelletStyle::Fixed, .picture = &imgVAL12})) \
  X(SmallExplosions, Boss1SmallExplosions, boss1SmallExplosions,    BossExplosion,  [6],   ResetBossExplosion,                      Boss1) \
  X(BigExplosions,   Boss1BigExplosions,   boss1BigExplosions,      BossExplosion,  [8],   ResetBossExplosion,                      Boss1)
// clang-format on

MOKSELA_BOSS1_POOLS(MOKSELA_POOL_DECLARE)

PoolTable Boss1PoolTable();
