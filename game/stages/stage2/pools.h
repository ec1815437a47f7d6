// The stage-2 boss's pools. Its first two dropped pairs and falling spreads
// are parked in the alternative stage-2 boss's block of the boss-side reset.
//
// Lines read X(Kind, Name, pool, Record, dims, reset, block, params); how to
// add an instance or give a template its operations: game/stages/boss_pools.h.
// The params column holds the instance's constants as a designated
// initialiser of its template's description, field by field as the
// instance's row reads; the operations are written in
// game/stages/stage2/boss2.cpp and weapons.cpp.
#pragma once

#include "game/stages/boss_pools.h"

// clang-format off
#define MOKSELA_BOSS2_POOLS(X) \
  X(Boss,            Boss2,                boss2,                   BossRecord,    ,     BossReset(1000.0f, BossHitWords::Clear), Boss2, \
      (kBoss2Core)) \
  X(LockTargets,     Boss2LockTargetsB,    boss2LockTargetsB,       LockMarker,    [5],  ResetLockMarker,                         Boss2) \
  X(LockTargets,     Boss2LockTargetsA,    boss2LockTargetsA,       LockMarker,    [5],  ResetLockMarker,                         Boss2) \
  X(IntroPicture,    Boss2FlyByPicture,    boss2FlyByPicture,       IntroPicture,  ,     ResetIntroPicture,                       Boss2) \
  X(GradedLine,      Boss2GradedLine1,     boss2GradedLine1Pool,    LineShot,      [5],  ResetLineShot,                           Boss2, \
      ({.ownerX = &boss2.x, .ownerY = &boss2.y, .muzzleX = 115, .muzzleY = 100, .aim = 15, .turnDegrees = 54, \
        .look = GradedLook::Arrow, .picture = &imgVALL301, .speeds = {170, 200, 230, 250, 270}})) \
  X(GradedLine,      Boss2GradedLine2,     boss2GradedLine2Pool,    LineShot,      [5],  ResetLineShot,                           Boss2, \
      ({.ownerX = &boss2.x, .ownerY = &boss2.y, .muzzleX = 115, .muzzleY = 100, .aim = 15, .turnDegrees = 36, \
        .look = GradedLook::Arrow, .picture = &imgVALL301, .speeds = {170, 200, 230, 250, 270}})) \
  X(GradedLine,      Boss2GradedLine3,     boss2GradedLine3Pool,    LineShot,      [5],  ResetLineShot,                           Boss2, \
      ({.ownerX = &boss2.x, .ownerY = &boss2.y, .muzzleX = 115, .muzzleY = 100, .aim = 15, .turnDegrees = 18, \
        .look = GradedLook::Arrow, .picture = &imgVALL301, .speeds = {170, 200, 230, 250, 270}})) \
  X(GradedLine,      Boss2GradedLine4,     boss2GradedLine4Pool,    LineShot,      [5],  ResetLineShot,                           Boss2, \
      ({.ownerX = &boss2.x, .ownerY = &boss2.y, .muzzleX = 115, .muzzleY = 100, .aim = 15, .turnDegrees = 0, \
        .look = GradedLook::Arrow, .picture = &imgVALL302, .speeds = {170, 200, 230, 250, 270}})) \
  X(GradedLine,      Boss2GradedLine5,     boss2GradedLine5Pool,    LineShot,      [5],  ResetLineShot,                           Boss2, \
      ({.ownerX = &boss2.x, .ownerY = &boss2.y, .muzzleX = 115, .muzzleY = 100, .aim = 15, .turnDegrees = -18, \
        .look = GradedLook::Arrow, .picture = &imgVALL301, .speeds = {170, 200, 230, 250, 270}})) \
  X(GradedLine,      Boss2GradedLine6,     boss2GradedLine6Pool,    LineShot,      [5],  ResetLineShot,                           Boss2, \
      ({.ownerX = &boss2.x, .ownerY = &boss2.y, .muzzleX = 115, .muzzleY = 100, .aim = 15, .turnDegrees = -36, \
        .look = GradedLook::Arrow, .picture = &imgVALL301, .speeds = {170, 200, 230, 250, 270}})) \
  X(GradedLine,      Boss2GradedLine7,     boss2GradedLine7Pool,    LineShot,      [5],  ResetLineShot,                           Boss2, \
      ({.ownerX = &boss2.x, .ownerY = &boss2.y, .muzzleX = 355, .muzzleY = 100, .aim = 15, .turnDegrees = -54, \
        .look = GradedLook::Arrow, .picture = &imgVALL301, .speeds = {170, 200, 230, 250, 270}})) \
  X(GradedLine,      Boss2GradedLine8,     boss2GradedLine8Pool,    LineShot,      [5],  ResetLineShot,                           Boss2, \
      ({.ownerX = &boss2.x, .ownerY = &boss2.y, .muzzleX = 355, .muzzleY = 100, .aim = 15, .turnDegrees = -36, \
        .look = GradedLook::Arrow, .picture = &imgVALL301, .speeds = {170, 200, 230, 250, 270}})) \
  X(GradedLine,      Boss2GradedLine9,     boss2GradedLine9Pool,    LineShot,      [5],  ResetLineShot,                           Boss2, \
      ({.ownerX = &boss2.x, .ownerY = &boss2.y, .muzzleX = 355, .muzzleY = 100, .aim = 15, .turnDegrees = -18, \
        .look = GradedLook::Arrow, .picture = &imgVALL301, .speeds = {170, 200, 230, 250, 270}})) \
  X(GradedLine,      Boss2GradedLine10,    boss2GradedLine10Pool,   LineShot,      [5],  ResetLineShot,                           Boss2, \
      ({.ownerX = &boss2.x, .ownerY = &boss2.y, .muzzleX = 355, .muzzleY = 100, .aim = 15, .turnDegrees = 0, \
        .look = GradedLook::Arrow, .picture = &imgVALL302, .speeds = {170, 200, 230, 250, 270}})) \
  X(GradedLine,      Boss2GradedLine11,    boss2GradedLine11Pool,   LineShot,      [5],  ResetLineShot,                           Boss2, \
      ({.ownerX = &boss2.x, .ownerY = &boss2.y, .muzzleX = 355, .muzzleY = 100, .aim = 15, .turnDegrees = 18, \
        .look = GradedLook::Arrow, .picture = &imgVALL301, .speeds = {170, 200, 230, 250, 270}})) \
  X(GradedLine,      Boss2GradedLine12,    boss2GradedLine12Pool,   LineShot,      [5],  ResetLineShot,                           Boss2, \
      ({.ownerX = &boss2.x, .ownerY = &boss2.y, .muzzleX = 355, .muzzleY = 100, .aim = 15, .turnDegrees = 36, \
        .look = GradedLook::Arrow, .picture = &imgVALL301, .speeds = {170, 200, 230, 250, 270}})) \
  X(AimedRing,       Boss2AimedRing1,      boss2AimedRing1Pool,     RingShot,      [72], ResetRingShot,                           Boss2, \
      ({.ownerX = &boss2.x, .ownerY = &boss2.y, .muzzleX = 140, .muzzleY = 130, .ringSize = 12, \
        .keys = {30, 50, 90, 110, 130, 150}, .wrap = 200, .speed = 140})) \
  X(AimedRing,       Boss2AimedRing2,      boss2AimedRing2Pool,     RingShot,      [72], ResetRingShot,                           Boss2, \
      ({.ownerX = &boss2.x, .ownerY = &boss2.y, .muzzleX = 340, .muzzleY = 130, .ringSize = 12, \
        .keys = {30, 50, 90, 110, 130, 150}, .wrap = 200, .speed = 140})) \
  X(FanVolley,       Boss2FanVolley1,      boss2FanVolley1Pool,     FanShot,       [15], ResetFanShot,                            Boss2, \
      ({.shots = 3, .keys = {40, 80, 120, 160, 200}, .wrap = 260, .ownerX = &boss2.x, .ownerY = &boss2.y, \
        .muzzleX = 130, .muzzleY = 130, .aim = 10, .speed = 220, .look = FanLook::BossArrow, .picture = &imgVAL40L2})) \
  X(FanVolley,       Boss2FanVolley2,      boss2FanVolley2Pool,     FanShot,       [15], ResetFanShot,                            Boss2, \
      ({.shots = 3, .keys = {40, 80, 120, 160, 200}, .wrap = 260, .ownerX = &boss2.x, .ownerY = &boss2.y, \
        .muzzleX = 330, .muzzleY = 130, .aim = 10, .speed = 220, .look = FanLook::BossArrow, .picture = &imgVAL40L2})) \
  X(FanVolley,       Boss2FanVolley3,      boss2FanVolley3Pool,     FanShot,       [35], ResetFanShot,                            Boss2, \
      ({.shots = 7, .keys = {40, 80, 120, 160, 200}, .wrap = 260, .ownerX = &boss2.x, .ownerY = &boss2.y, \
        .muzzleX = 110, .muzzleY = 130, .aim = 10, .speed = 220, .look = FanLook::BossArrow, .picture = &imgVAL40L2})) \
  X(FanVolley,       Boss2FanVolley4,      boss2FanVolley4Pool,     FanShot,       [35], ResetFanShot,                            Boss2, \
      ({.shots = 7, .keys = {40, 80, 120, 160, 200}, .wrap = 260, .ownerX = &boss2.x, .ownerY = &boss2.y, \
        .muzzleX = 350, .muzzleY = 130, .aim = 10, .speed = 220, .look = FanLook::BossArrow, .picture = &imgVAL40L2})) \
  X(FanVolley,       Boss2FanVolley5,      boss2FanVolley5Pool,     FanShot,       [55], ResetFanShot,                            Boss2, \
      ({.shots = 11, .keys = {40, 80, 120, 160, 200}, .wrap = 260, .ownerX = &boss2.x, .ownerY = &boss2.y, \
        .muzzleX = 230, .muzzleY = 130, .aim = 10, .speed = 220, .look = FanLook::BossArrow, .picture = &imgVAL40L2})) \
  X(FanVolley,       Boss2FanVolley6,      boss2FanVolley6Pool,     FanShot,       [55], ResetFanShot,                            Boss2, \
      ({.shots = 11, .keys = {40, 80, 120, 160, 200}, .wrap = 260, .ownerX = &boss2.x, .ownerY = &boss2.y, \
        .muzzleX = 100, .muzzleY = 130, .aim = 10, .speed = 220, .look = FanLook::BossArrow, .picture = &imgVAL40L2})) \
  X(FanVolley,       Boss2FanVolley7,      boss2FanVolley7Pool,     FanShot,       [55], ResetFanShot,                            Boss2, \
      ({.shots = 11, .keys = {40, 80, 120, 160, 200}, .wrap = 260, .ownerX = &boss2.x, .ownerY = &boss2.y, \
        .muzzleX = 360, .muzzleY = 130, .aim = 10, .speed = 220, .look = FanLook::BossArrow, .picture = &imgVAL40L2})) \
  X(HeavyDrop,       Boss2HeavyDrop1,      boss2HeavyDrop1Pool,     FallingShot,   [20], ResetBossFallingShot,                    Boss2, \
      ({.ownerX = &boss2.x, .ownerY = &boss2.y, .muzzleX = 190, .muzzleY = 126, .motion = DropMotion::Straight, \
        .speed = 143, .box = {-90, 30, -80, 30}, .picture = &imgVALARM70, .width = 120, .height = 120})) \
  X(HeavyDrop,       Boss2HeavyDrop2,      boss2HeavyDrop2Pool,     FallingShot,   [20], ResetBossFallingShot,                    Boss2, \
      ({.ownerX = &boss2.x, .ownerY = &boss2.y, .muzzleX = 190, .muzzleY = 150, .motion = DropMotion::Left, \
        .speed = 143, .box = {-90, 30, -80, 30}, .picture = &imgVALARM71, .width = 120, .height = 120})) \
  X(HeavyDrop,       Boss2HeavyDrop3,      boss2HeavyDrop3Pool,     FallingShot,   [20], ResetBossFallingShot,                    Boss2, \
      ({.ownerX = &boss2.x, .ownerY = &boss2.y, .muzzleX = 190, .muzzleY = 150, .motion = DropMotion::Right, \
        .speed = 143, .box = {-90, 30, -80, 30}, .picture = &imgVALARM72, .width = 120, .height = 120})) \
  X(HeavyDrop,       Boss2HeavyDrop4,      boss2HeavyDrop4Pool,     FallingShot,   [20], ResetBossFallingShot,                    Boss2, \
      ({.ownerX = &boss2.x, .ownerY = &boss2.y, .muzzleX = 30, .muzzleY = 66, .motion = DropMotion::Straight, \
        .speed = 143, .box = {-30, 30, -80, 30}, .picture = &imgVALARM73, .width = 60, .height = 120})) \
  X(HeavyDrop,       Boss2HeavyDrop5,      boss2HeavyDrop5Pool,     FallingShot,   [20], ResetBossFallingShot,                    Boss2, \
      ({.ownerX = &boss2.x, .ownerY = &boss2.y, .muzzleX = 30, .muzzleY = 90, .motion = DropMotion::Left, \
        .speed = 143, .box = {-30, 30, -20, 30}, .picture = &imgVALARM74, .width = 60, .height = 60})) \
  X(HeavyDrop,       Boss2HeavyDrop6,      boss2HeavyDrop6Pool,     FallingShot,   [20], ResetBossFallingShot,                    Boss2, \
      ({.ownerX = &boss2.x, .ownerY = &boss2.y, .muzzleX = 30, .muzzleY = 90, .motion = DropMotion::Right, \
        .speed = 143, .box = {-30, 30, -20, 30}, .picture = &imgVALARM75, .width = 60, .height = 60})) \
  X(HeavyDrop,       Boss2HeavyDrop7,      boss2HeavyDrop7Pool,     FallingShot,   [20], ResetBossFallingShot,                    Boss2, \
      ({.ownerX = &boss2.x, .ownerY = &boss2.y, .muzzleX = 410, .muzzleY = 66, .motion = DropMotion::Straight, \
        .speed = 143, .box = {-30, 30, -80, 30}, .picture = &imgVALARM73, .width = 60, .height = 120})) \
  X(HeavyDrop,       Boss2HeavyDrop8,      boss2HeavyDrop8Pool,     FallingShot,   [20], ResetBossFallingShot,                    Boss2, \
      ({.ownerX = &boss2.x, .ownerY = &boss2.y, .muzzleX = 410, .muzzleY = 90, .motion = DropMotion::Left, \
        .speed = 143, .box = {-30, 30, -20, 30}, .picture = &imgVALARM74, .width = 60, .height = 60})) \
  X(HeavyDrop,       Boss2HeavyDrop9,      boss2HeavyDrop9Pool,     FallingShot,   [20], ResetBossFallingShot,                    Boss2, \
      ({.ownerX = &boss2.x, .ownerY = &boss2.y, .muzzleX = 410, .muzzleY = 90, .motion = DropMotion::Right, \
        .speed = 143, .box = {-30, 30, -20, 30}, .picture = &imgVALARM75, .width = 60, .height = 60})) \
  X(DroppedPair,     Boss2DroppedPair1,    boss2DroppedPair1Pool,   FallingShot,   [20], ResetBossFallingShot,                    BossA2, \
      ({.ownerX = &boss2.x, .ownerY = &boss2.y, .leftX = 90, .rightX = 370, .muzzleY = 180, .schedule = PairSchedule::B, \
        .fall = 200, .drift = 0, .box = {-10, 30, 0, 30}, .picture = &imgVAL405, .cell = 40, .leftCell = 3, .rightCell = 3})) \
  X(DroppedPair,     Boss2DroppedPair2,    boss2DroppedPair2Pool,   FallingShot,   [20], ResetBossFallingShot,                    BossA2, \
      ({.ownerX = &boss2.x, .ownerY = &boss2.y, .leftX = 60, .rightX = 400, .muzzleY = 160, .schedule = PairSchedule::B, \
        .fall = 200, .drift = 0, .box = {-10, 30, 0, 30}, .picture = &imgVAL405, .cell = 40, .leftCell = 3, .rightCell = 3})) \
  X(DroppedPair,     Boss2DroppedPair3,    boss2DroppedPair3Pool,   FallingShot,   [20], ResetBossFallingShot,                    Boss2, \
      ({.ownerX = &boss2.x, .ownerY = &boss2.y, .leftX = 150, .rightX = 310, .muzzleY = 130, .schedule = PairSchedule::A, \
        .fall = 280, .drift = 0, .box = {0, 20, 0, 20}, .picture = &imgVAL405, .cell = 40, .leftCell = 3, .rightCell = 3})) \
  X(DroppedPair,     Boss2DroppedPair4,    boss2DroppedPair4Pool,   FallingShot,   [20], ResetBossFallingShot,                    Boss2, \
      ({.ownerX = &boss2.x, .ownerY = &boss2.y, .leftX = 150, .rightX = 310, .muzzleY = 130, .schedule = PairSchedule::A, \
        .fall = 250, .drift = 120, .box = {0, 20, 0, 20}, .picture = &imgVAL405, .cell = 40, .leftCell = 2, .rightCell = 4})) \
  X(FallingSpread,   Boss2FallingSpread1,  boss2FallingSpread1Pool, FallingShot,   [30], ResetBossFallingShot,                    BossA2, \
      Spawn, ({.ownerX = &boss2.x, .ownerY = &boss2.y, .members = 3, .wrap = 230, \
        .keys = {20, 40, 60, 80, 100, 140, 160, 180, 200, 220}, .muzzleX = 110, .memberY = {90, 113, 120}, \
        .sideways = {30, 105, 165}, .fall = 190, .testsBomb = false, .box = {0, 20, 0, 20}, \
        .style = SpreadStyle::MemberCell, .blit = SpreadBlit::Keyed, .picture = &imgVAL405, .cellWidth = 40, .cellHeight = 40, .memberCells = {4, 5, 6}})) \
  X(FallingSpread,   Boss2FallingSpread2,  boss2FallingSpread2Pool, FallingShot,   [30], ResetBossFallingShot,                    BossA2, \
      Spawn, ({.ownerX = &boss2.x, .ownerY = &boss2.y, .members = 3, .wrap = 230, \
        .keys = {20, 40, 60, 80, 100, 140, 160, 180, 200, 220}, .muzzleX = 350, .memberY = {90, 113, 120}, \
        .sideways = {-30, -105, -165}, .fall = 190, .testsBomb = false, .box = {0, 20, 0, 20}, \
        .style = SpreadStyle::MemberCell, .blit = SpreadBlit::Keyed, .picture = &imgVAL405, .cellWidth = 40, .cellHeight = 40, .memberCells = {2, 1, 0}, \
        .drawsLastMemberFirst = true})) \
  X(FallingSpread,   Boss2FallingSpread3,  boss2FallingSpread3Pool, FallingShot,   [50], ResetBossFallingShot,                    Boss2, \
      Spawn, ({.ownerX = &boss2.x, .ownerY = &boss2.y, .members = 5, .wrap = 230, \
        .keys = {20, 40, 60, 80, 100, 120, 140, 160, 180, 200}, .muzzleX = 240, .memberY = {110, 133, 140, 133, 110}, \
        .sideways = {-100, -50, 0, 50, 100}, .fall = 130, .testsBomb = true, .box = {10, 30, 20, 30}, \
        .style = SpreadStyle::Animated, .blit = SpreadBlit::Additive, .picture = &imgVAL20241, .cellWidth = 20, .cellHeight = 20, .frames = 24})) \
  X(FallingSpread,   Boss2FallingSpread4,  boss2FallingSpread4Pool, FallingShot,   [50], ResetBossFallingShot,                    Boss2, \
      Spawn, ({.ownerX = &boss2.x, .ownerY = &boss2.y, .members = 5, .wrap = 860, \
        .keys = {80, 160, 240, 320, 400, 480, 560, 640, 720, 800}, .muzzleX = 200, .memberY = {60, 83, 90, 83, 60}, \
        .sideways = {-100, -50, 0, 50, 100}, .fall = 120, .testsBomb = true, .box = {0, 20, 0, 20}, \
        .style = SpreadStyle::MemberCell, .blit = SpreadBlit::Additive, .picture = &imgVAL402, .cellWidth = 40, .cellHeight = 40, .memberCells = {0, 1, 2, 3, 4}})) \
  X(FallingSpread,   Boss2FallingSpread5,  boss2FallingSpread5Pool, FallingShot,   [50], ResetBossFallingShot,                    Boss2, \
      Spawn, ({.ownerX = &boss2.x, .ownerY = &boss2.y, .members = 5, .wrap = 860, \
        .keys = {80, 160, 240, 320, 400, 480, 560, 640, 720, 800}, .muzzleX = 260, .memberY = {60, 83, 90, 83, 60}, \
        .sideways = {-100, -50, 0, 50, 100}, .fall = 120, .testsBomb = true, .box = {0, 20, 0, 20}, \
        .style = SpreadStyle::MemberCell, .blit = SpreadBlit::Additive, .picture = &imgVAL402, .cellWidth = 40, .cellHeight = 40, .memberCells = {0, 1, 2, 3, 4}})) \
  X(FallingSpread,   Boss2FallingSpread6,  boss2FallingSpread6Pool, FallingShot,   [50], ResetBossFallingShot,                    Boss2, \
      Spawn, ({.ownerX = &boss2.x, .ownerY = &boss2.y, .members = 5, .wrap = 260, \
        .keys = {10, 20, 30, 40, 100, 110, 120, 180, 190, 200}, .muzzleX = 110, .memberY = {60, 83, 90, 83, 60}, \
        .sideways = {-100, -50, 0, 50, 100}, .fall = 120, .testsBomb = true, .box = {0, 20, 0, 20}, \
        .style = SpreadStyle::MemberCell, .blit = SpreadBlit::Additive, .picture = &imgVAL402, .cellWidth = 40, .cellHeight = 40, .memberCells = {0, 1, 2, 3, 4}})) \
  X(FallingSpread,   Boss2FallingSpread7,  boss2FallingSpread7Pool, FallingShot,   [50], ResetBossFallingShot,                    Boss2, \
      Spawn, ({.ownerX = &boss2.x, .ownerY = &boss2.y, .members = 5, .wrap = 260, \
        .keys = {10, 20, 30, 40, 100, 110, 120, 180, 190, 200}, .muzzleX = 350, .memberY = {60, 83, 90, 83, 60}, \
        .sideways = {-100, -50, 0, 50, 100}, .fall = 120, .testsBomb = true, .box = {0, 20, 0, 20}, \
        .style = SpreadStyle::MemberCell, .blit = SpreadBlit::Additive, .picture = &imgVAL402, .cellWidth = 40, .cellHeight = 40, .memberCells = {0, 1, 2, 3, 4}})) \
  X(FallingSpread,   Boss2FallingSpread8,  boss2FallingSpread8Pool, FallingShot,   [50], ResetBossFallingShot,                    Boss2, \
      Spawn, ({.ownerX = &boss2.x, .ownerY = &boss2.y, .members = 5, .wrap = 150, \
        .keys = {10, 20, 30, 40, 50, 60, 70, 80, 90, 100}, .muzzleX = 120, .memberY = {50, 73, 80, 73, 50}, .memberX = {-44, -22, 0, 22, 44}, \
        .sideways = {-100, 0, 0, 0, 100}, .fall = 180, .testsBomb = true, .box = {10, 30, 20, 30}, \
        .style = SpreadStyle::Animated, .blit = SpreadBlit::Additive, .picture = &imgVAL20241, .cellWidth = 20, .cellHeight = 20, .frames = 24})) \
  X(FallingSpread,   Boss2FallingSpread9,  boss2FallingSpread9Pool, FallingShot,   [50], ResetBossFallingShot,                    Boss2, \
      Spawn, ({.ownerX = &boss2.x, .ownerY = &boss2.y, .members = 5, .wrap = 150, \
        .keys = {10, 20, 30, 40, 50, 60, 70, 80, 90, 100}, .muzzleX = 360, .memberY = {50, 73, 80, 73, 50}, .memberX = {-44, -22, 0, 22, 44}, \
        .sideways = {-100, 0, 0, 0, 100}, .fall = 180, .testsBomb = true, .box = {10, 30, 20, 30}, \
        .style = SpreadStyle::Animated, .blit = SpreadBlit::Additive, .picture = &imgVAL20241, .cellWidth = 20, .cellHeight = 20, .frames = 24})) \
  X(Pellet,          Boss2Pellet1,         boss2Pellet1Pool,        FallingShot,   [2],  ResetBossFallingShot,                    Boss2, \
      ({.ownerX = &boss2.x, .ownerY = &boss2.y, .muzzleX = 242, .muzzleY = 200, .sideways = {-30, 30}, \
        .fall = 140, .style = PelletStyle::Animated, .picture = &imgVAL1})) \
  X(Pellet,          Boss2Pellet2,         boss2Pellet2Pool,        FallingShot,   [2],  ResetBossFallingShot,                    Boss2, \
      ({.ownerX = &boss2.x, .ownerY = &boss2.y, .muzzleX = 212, .muzzleY = 110, .sideways = {-30, 30}, \
        .fall = 140, .style = PelletStyle::Animated, .picture = &imgVAL1})) \
  X(Pellet,          Boss2Pellet3,         boss2Pellet3Pool,        FallingShot,   [2],  ResetBossFallingShot,                    Boss2, \
      ({.ownerX = &boss2.x, .ownerY = &boss2.y, .muzzleX = 272, .muzzleY = 110, .sideways = {-30, 30}, \
        .fall = 140, .style = PelletStyle::Animated, .picture = &imgVAL1})) \
  X(Pellet,          Boss2Pellet4,         boss2Pellet4Pool,        FallingShot,   [3],  ResetBossFallingShot,                    Boss2, \
      ({.ownerX = &boss2.x, .ownerY = &boss2.y, .muzzleX = 242, .muzzleY = 200, .sideways = {-39, 0, 39}, \
        .fall = 120, .style = PelletStyle::Animated, .picture = &imgVAL1})) \
  X(Pellet,          Boss2Pellet5,         boss2Pellet5Pool,        FallingShot,   [3],  ResetBossFallingShot,                    Boss2, \
      ({.ownerX = &boss2.x, .ownerY = &boss2.y, .muzzleX = 192, .muzzleY = 150, .sideways = {-39, 0, 39}, \
        .fall = 120, .style = PelletStyle::Animated, .picture = &imgVAL1})) \
  X(Pellet,          Boss2Pellet6,         boss2Pellet6Pool,        FallingShot,   [3],  ResetBossFallingShot,                    Boss2, \
      ({.ownerX = &boss2.x, .ownerY = &boss2.y, .muzzleX = 292, .muzzleY = 150, .sideways = {-39, 0, 39}, \
        .fall = 120, .style = PelletStyle::Animated, .picture = &imgVAL1})) \
  X(Pellet,          Boss2Pellet7,         boss2Pellet7Pool,        FallingShot,   [3],  ResetBossFallingShot,                    Boss2, \
      ({.ownerX = &boss2.x, .ownerY = &boss2.y, .muzzleX = 162, .muzzleY = 110, .sideways = {-39, 0, 39}, \
        .fall = 120, .style = PelletStyle::Animated, .picture = &imgVAL1})) \
  X(Pellet,          Boss2Pellet8,         boss2Pellet8Pool,        FallingShot,   [3],  ResetBossFallingShot,                    Boss2, \
      ({.ownerX = &boss2.x, .ownerY = &boss2.y, .muzzleX = 322, .muzzleY = 110, .sideways = {-39, 0, 39}, \
        .fall = 120, .style = PelletStyle::Animated, .picture = &imgVAL1})) \
  X(Pellet,          Boss2Pellet9,         boss2Pellet9Pool,        FallingShot,   [4],  ResetBossFallingShot,                    Boss2, \
      ({.ownerX = &boss2.x, .ownerY = &boss2.y, .muzzleX = 242, .muzzleY = 200, .sideways = {-28, 28, -80, 80}, \
        .fall = 110, .style = PelletStyle::Animated, .picture = &imgVAL1})) \
  X(SmallExplosions, Boss2SmallExplosions, boss2SmallExplosions,    BossExplosion, [6],  ResetBossExplosion,                      Boss2) \
  X(BigExplosions,   Boss2BigExplosions,   boss2BigExplosions,      BossExplosion, [8],  ResetBossExplosion,                      Boss2)
// clang-format on

MOKSELA_BOSS2_POOLS(MOKSELA_POOL_DECLARE)

PoolTable Boss2PoolTable();
