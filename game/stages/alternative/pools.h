// The pools of the three alternative stages' bosses, one list per boss.
//
// Lines read X(Kind, Name, pool, Record, dims, reset, block, params); how to
// add an instance or give a template its operations:
// game/stages/boss_pools.h. The params column holds an instance's constants
// as a designated initialiser of its template's description; a line without
// it has no operations yet. The alternative stage-4 boss's weapon
// operations are written in game/stages/alternative/bossA4_weapons.cpp.
#pragma once

#include "game/stages/boss_pools.h"

// clang-format off
#define MOKSELA_BOSS_A2_POOLS(X) \
  X(Boss,            BossA2,                bossA2,                    BossRecord,    ,     BossReset(600.0f, BossHitWords::Keep), BossA2, \
      (kBossA2Core)) \
  X(LockTargets,     BossA2LockTargetsA,    bossA2LockTargetsA,        LockMarker,    [3],  ResetLockMarker,                       BossA2) \
  X(LockTargets,     BossA2LockTargetsB,    bossA2LockTargetsB,        LockMarker,    [3],  ResetLockMarker,                       BossA2) \
  X(AimedRing,       BossA2AimedRing1,      bossA2AimedRing1Shots,     RingShot,      [72], ResetRingShot,                         BossA2, \
      ({.ownerX = &bossA2.x, .ownerY = &bossA2.y, .muzzleX = 110, .muzzleY = 130, .ringSize = 12, \
        .keys = {20, 40, 60, 80, 100, 120}, .wrap = 140, .wrapOrder = RingWrap::BeforeKeys, .speed = 140})) \
  X(AimedRing,       BossA2AimedRing2,      bossA2AimedRing2Shots,     RingShot,      [72], ResetRingShot,                         BossA2, \
      ({.ownerX = &bossA2.x, .ownerY = &bossA2.y, .muzzleX = 310, .muzzleY = 130, .ringSize = 12, \
        .keys = {20, 40, 60, 80, 100, 120}, .wrap = 140, .wrapOrder = RingWrap::BeforeKeys, .speed = 140})) \
  X(FallingSpread,   BossA2FallingSpread1,  bossA2FallingSpread1Shots, FallingShot,   [50], ResetBossFallingShot,                  BossA2, \
      Spawn, ({.ownerX = &bossA2.x, .ownerY = &bossA2.y, .members = 5, .wrap = 340, \
        .keys = {30, 60, 90, 120, 150, 180, 210, 240, 270, 300}, .muzzleX = 210, .memberY = {170, 193, 200, 193, 170}, \
        .sideways = {-80, -40, 0, 40, 80}, .fall = 176, .sideSpeed = 0, .testsBomb = true, .box = {10, 30, 20, 30}, \
        .style = SpreadStyle::FixedCell, .blit = SpreadBlit::Additive, .picture = &imgVALL20, .cellWidth = 20, .cellHeight = 20})) \
  X(FallingSpread,   BossA2FallingSpread2,  bossA2FallingSpread2Shots, FallingShot,   [50], ResetBossFallingShot,                  BossA2, \
      Spawn, ({.ownerX = &bossA2.x, .ownerY = &bossA2.y, .members = 5, .wrap = 170, \
        .keys = {10, 20, 30, 60, 70, 80, 110, 120, 130, 140}, .muzzleX = 150, .memberY = {90, 113, 120, 113, 90}, \
        .sideways = {-100, -50, 0, 50, 100}, .fall = 100, .sideSpeed = 90, .testsBomb = true, .box = {10, 30, 20, 30}, \
        .style = SpreadStyle::FixedCell, .blit = SpreadBlit::Additive, .picture = &imgVALL20, .cellWidth = 20, .cellHeight = 20})) \
  X(FallingSpread,   BossA2FallingSpread3,  bossA2FallingSpread3Shots, FallingShot,   [50], ResetBossFallingShot,                  BossA2, \
      Spawn, ({.ownerX = &bossA2.x, .ownerY = &bossA2.y, .members = 5, .wrap = 170, \
        .keys = {10, 20, 30, 60, 70, 80, 110, 120, 130, 140}, .muzzleX = 270, .memberY = {90, 113, 120, 113, 90}, \
        .sideways = {-100, -50, 0, 50, 100}, .fall = 100, .sideSpeed = -90, .testsBomb = true, .box = {10, 30, 20, 30}, \
        .style = SpreadStyle::FixedCell, .blit = SpreadBlit::Additive, .picture = &imgVALL20, .cellWidth = 20, .cellHeight = 20})) \
  X(FallingSpread,   BossA2FallingSpread4,  bossA2FallingSpread4Shots, FallingShot,   [50], ResetBossFallingShot,                  BossA2, \
      Spawn, ({.ownerX = &bossA2.x, .ownerY = &bossA2.y, .members = 5, .wrap = 370, \
        .keys = {30, 60, 90, 120, 150, 180, 210, 240, 270, 300}, .muzzleX = 90, .memberY = {50, 73, 80, 73, 50}, \
        .sideways = {-100, -50, 0, 50, 100}, .fall = 180, .sideSpeed = 45, .testsBomb = true, .box = {10, 30, 20, 30}, \
        .style = SpreadStyle::FixedCell, .blit = SpreadBlit::Additive, .picture = &imgVALL20, .cellWidth = 20, .cellHeight = 20})) \
  X(FallingSpread,   BossA2FallingSpread5,  bossA2FallingSpread5Shots, FallingShot,   [50], ResetBossFallingShot,                  BossA2, \
      Spawn, ({.ownerX = &bossA2.x, .ownerY = &bossA2.y, .members = 5, .wrap = 370, \
        .keys = {30, 60, 90, 120, 150, 180, 210, 240, 270, 300}, .muzzleX = 330, .memberY = {50, 73, 80, 73, 50}, \
        .sideways = {-100, -50, 0, 50, 100}, .fall = 180, .sideSpeed = -45, .testsBomb = true, .box = {10, 30, 20, 30}, \
        .style = SpreadStyle::FixedCell, .blit = SpreadBlit::Additive, .picture = &imgVALL20, .cellWidth = 20, .cellHeight = 20})) \
  X(Pellet,          BossA2Pellet1,         bossA2Pellet1Shots,        FallingShot,   [2],  ResetBossFallingShot,                  BossA2, \
      ({.ownerX = &bossA2.x, .ownerY = &bossA2.y, .muzzleX = 212, .muzzleY = 200, .sideways = {-40, 40}, \
        .fall = 140, .style = PelletStyle::Fixed, .picture = &imgVAL12})) \
  X(Pellet,          BossA2Pellet2,         bossA2Pellet2Shots,        FallingShot,   [3],  ResetBossFallingShot,                  BossA2, \
      ({.ownerX = &bossA2.x, .ownerY = &bossA2.y, .muzzleX = 212, .muzzleY = 200, .sideways = {-99, 0, 99}, \
        .fall = 220, .style = PelletStyle::Fixed, .picture = &imgVAL12})) \
  X(Pellet,          BossA2Pellet3,         bossA2Pellet3Shots,        FallingShot,   [3],  ResetBossFallingShot,                  BossA2, \
      ({.ownerX = &bossA2.x, .ownerY = &bossA2.y, .muzzleX = 182, .muzzleY = 150, .sideways = {-69, 0, 69}, \
        .fall = 220, .style = PelletStyle::Fixed, .picture = &imgVAL12})) \
  X(Pellet,          BossA2Pellet4,         bossA2Pellet4Shots,        FallingShot,   [3],  ResetBossFallingShot,                  BossA2, \
      ({.ownerX = &bossA2.x, .ownerY = &bossA2.y, .muzzleX = 282, .muzzleY = 150, .sideways = {-69, 0, 69}, \
        .fall = 220, .style = PelletStyle::Fixed, .picture = &imgVAL12})) \
  X(Pellet,          BossA2Pellet5,         bossA2Pellet5Shots,        FallingShot,   [4],  ResetBossFallingShot,                  BossA2, \
      ({.ownerX = &bossA2.x, .ownerY = &bossA2.y, .muzzleX = 232, .muzzleY = 200, .sideways = {-68, 68, -120, 120}, \
        .fall = 210, .style = PelletStyle::Fixed, .picture = &imgVAL12})) \
  X(SmallExplosions, BossA2SmallExplosions, bossA2SmallExplosions,     BossExplosion, [6],  ResetBossExplosion,                    BossA2) \
  X(BigExplosions,   BossA2BigExplosions,   bossA2BigExplosions,       BossExplosion, [8],  ResetBossExplosion,                    BossA2)

// Stage 4's list puts the B markers ahead of the A ones. Both pools hold 9, matching kBossA4Core's
// markerCount, but only B is passed to the core. Slot counts equal products of each line's
// constants: the ring's 300 is its ten keys times a ring of 30, each spread's 50 is ten keys times
// five members, and each pellet pool has one slot per sideways entry. Only this list uses
// ResetRingShotNarrowAngle, RingWrap::AfterKeys, DroppedPair and LightningChain. The six chains
// share muzzle (205, 150), aim and speeds, and differ only in turnDegrees (±12, ±24, ±36).
#define MOKSELA_BOSS_A4_POOLS(X) \
  X(Boss,            BossA4,                bossA4,                     BossRecord,    ,      BossReset(1400.0f, BossHitWords::Keep), BossA4, \
      (kBossA4Core)) \
  X(LockTargets,     BossA4LockTargetsB,    bossA4LockTargetsB,         LockMarker,    [9],   ResetLockMarker,                        BossA4) \
  X(LockTargets,     BossA4LockTargetsA,    bossA4LockTargetsA,         LockMarker,    [9],   ResetLockMarker,                        BossA4) \
  X(AimedRing,       BossA4AimedRing1,      bossA4AimedRing1Shots,      RingShot,      [300], ResetRingShotNarrowAngle,               BossA4, \
      ({.ownerX = &bossA4.x, .ownerY = &bossA4.y, .muzzleX = 220, .muzzleY = 190, .ringSize = 30, \
        .keys = {30, 60, 120, 150, 180, 210, 240, 300, 330, 360}, .wrap = 390, .wrapOrder = RingWrap::AfterKeys, .speed = 100})) \
  X(DroppedPair,     BossA4DroppedPair1,    bossA4DroppedPair1Shots,    FallingShot,   [20],  ResetBossFallingShot,                   BossA4, \
      ({.ownerX = &bossA4.x, .ownerY = &bossA4.y, .leftX = 110, .rightX = 310, .muzzleY = 200, .schedule = PairSchedule::B, \
        .fall = 200, .drift = 0, .box = {-10, 30, 0, 30}, .picture = &imgVAL405, .cell = 40, .leftCell = 3, .rightCell = 3})) \
  X(DroppedPair,     BossA4DroppedPair2,    bossA4DroppedPair2Shots,    FallingShot,   [20],  ResetBossFallingShot,                   BossA4, \
      ({.ownerX = &bossA4.x, .ownerY = &bossA4.y, .leftX = 70, .rightX = 350, .muzzleY = 180, .schedule = PairSchedule::B, \
        .fall = 200, .drift = 0, .box = {-10, 30, 0, 30}, .picture = &imgVAL405, .cell = 40, .leftCell = 3, .rightCell = 3})) \
  X(FallingSpread,   BossA4FallingSpread1,  bossA4FallingSpread1Shots,  FallingShot,   [50],  ResetBossFallingShot,                   BossA4, \
      Spawn, ({.ownerX = &bossA4.x, .ownerY = &bossA4.y, .members = 5, .wrap = 330, \
        .keys = {30, 60, 90, 120, 150, 180, 210, 240, 270, 300}, .muzzleX = 220, .memberY = {110, 133, 140, 133, 110}, \
        .sideways = {-100, -50, 0, 50, 100}, .fall = 130, .sideSpeed = 0, .testsBomb = true, .box = {10, 30, 20, 30}, \
        .style = SpreadStyle::Animated, .blit = SpreadBlit::Additive, .picture = &imgVAL20241, .cellWidth = 20, .cellHeight = 20, .frames = 24})) \
  X(FallingSpread,   BossA4FallingSpread2,  bossA4FallingSpread2Shots,  FallingShot,   [50],  ResetBossFallingShot,                   BossA4, \
      Spawn, ({.ownerX = &bossA4.x, .ownerY = &bossA4.y, .members = 5, .wrap = 860, \
        .keys = {80, 160, 240, 320, 400, 480, 560, 640, 720, 800}, .muzzleX = 170, .memberY = {60, 83, 90, 83, 60}, \
        .sideways = {-100, -50, 0, 50, 100}, .fall = 120, .sideSpeed = 0, .testsBomb = true, .box = {0, 20, 0, 20}, \
        .style = SpreadStyle::MemberCell, .blit = SpreadBlit::Additive, .picture = &imgVAL401, .cellWidth = 40, .cellHeight = 40, .memberCells = {0, 1, 2, 3, 4}})) \
  X(FallingSpread,   BossA4FallingSpread3,  bossA4FallingSpread3Shots,  FallingShot,   [50],  ResetBossFallingShot,                   BossA4, \
      Spawn, ({.ownerX = &bossA4.x, .ownerY = &bossA4.y, .members = 5, .wrap = 860, \
        .keys = {80, 160, 240, 320, 400, 480, 560, 640, 720, 800}, .muzzleX = 250, .memberY = {60, 83, 90, 83, 60}, \
        .sideways = {-100, -50, 0, 50, 100}, .fall = 120, .sideSpeed = 0, .testsBomb = true, .box = {0, 20, 0, 20}, \
        .style = SpreadStyle::MemberCell, .blit = SpreadBlit::Additive, .picture = &imgVAL401, .cellWidth = 40, .cellHeight = 40, .memberCells = {0, 1, 2, 3, 4}})) \
  X(FallingSpread,   BossA4FallingSpread4,  bossA4FallingSpread4Shots,  FallingShot,   [50],  ResetBossFallingShot,                   BossA4, \
      Spawn, ({.ownerX = &bossA4.x, .ownerY = &bossA4.y, .members = 5, .wrap = 860, \
        .keys = {80, 160, 240, 320, 400, 480, 560, 640, 720, 800}, .muzzleX = 90, .memberY = {60, 83, 90, 83, 60}, \
        .sideways = {-100, -50, 0, 50, 100}, .fall = 120, .sideSpeed = 0, .testsBomb = true, .box = {0, 20, 0, 20}, \
        .style = SpreadStyle::MemberCell, .blit = SpreadBlit::Additive, .picture = &imgVAL401, .cellWidth = 40, .cellHeight = 40, .memberCells = {0, 1, 2, 3, 4}})) \
  X(FallingSpread,   BossA4FallingSpread5,  bossA4FallingSpread5Shots,  FallingShot,   [50],  ResetBossFallingShot,                   BossA4, \
      Spawn, ({.ownerX = &bossA4.x, .ownerY = &bossA4.y, .members = 5, .wrap = 860, \
        .keys = {80, 160, 240, 320, 400, 480, 560, 640, 720, 800}, .muzzleX = 330, .memberY = {60, 83, 90, 83, 60}, \
        .sideways = {-100, -50, 0, 50, 100}, .fall = 120, .sideSpeed = 0, .testsBomb = true, .box = {0, 20, 0, 20}, \
        .style = SpreadStyle::MemberCell, .blit = SpreadBlit::Additive, .picture = &imgVAL401, .cellWidth = 40, .cellHeight = 40, .memberCells = {0, 1, 2, 3, 4}})) \
  X(FallingSpread,   BossA4FallingSpread6,  bossA4FallingSpread6Shots,  FallingShot,   [50],  ResetBossFallingShot,                   BossA4, \
      Spawn, ({.ownerX = &bossA4.x, .ownerY = &bossA4.y, .members = 5, .wrap = 150, \
        .keys = {10, 20, 30, 40, 50, 60, 70, 80, 90, 100}, .muzzleX = 120, .memberY = {50, 73, 80, 73, 50}, .memberX = {-44, -22, 0, 22, 44}, \
        .sideways = {-200, 0, 0, 0, 200}, .fall = 180, .sideSpeed = 0, .testsBomb = true, .box = {10, 30, 20, 30}, \
        .style = SpreadStyle::Animated, .blit = SpreadBlit::Additive, .picture = &imgVAL20241, .cellWidth = 20, .cellHeight = 20, .frames = 24})) \
  X(FallingSpread,   BossA4FallingSpread7,  bossA4FallingSpread7Shots,  FallingShot,   [50],  ResetBossFallingShot,                   BossA4, \
      Spawn, ({.ownerX = &bossA4.x, .ownerY = &bossA4.y, .members = 5, .wrap = 150, \
        .keys = {10, 20, 30, 40, 50, 60, 70, 80, 90, 100}, .muzzleX = 320, .memberY = {50, 73, 80, 73, 50}, .memberX = {-44, -22, 0, 22, 44}, \
        .sideways = {-100, 0, 0, 0, 100}, .fall = 180, .sideSpeed = 0, .testsBomb = true, .box = {10, 30, 20, 30}, \
        .style = SpreadStyle::Animated, .blit = SpreadBlit::Additive, .picture = &imgVAL20241, .cellWidth = 20, .cellHeight = 20, .frames = 24})) \
  X(Pellet,          BossA4Pellet1,         bossA4Pellet1Shots,         FallingShot,   [2],   ResetBossFallingShot,                   BossA4, \
      ({.ownerX = &bossA4.x, .ownerY = &bossA4.y, .muzzleX = 222, .muzzleY = 200, .sideways = {-30, 30}, \
        .fall = 140, .style = PelletStyle::Animated, .picture = &imgVAL1})) \
  X(Pellet,          BossA4Pellet2,         bossA4Pellet2Shots,         FallingShot,   [2],   ResetBossFallingShot,                   BossA4, \
      ({.ownerX = &bossA4.x, .ownerY = &bossA4.y, .muzzleX = 182, .muzzleY = 110, .sideways = {-30, 30}, \
        .fall = 140, .style = PelletStyle::Animated, .picture = &imgVAL1})) \
  X(Pellet,          BossA4Pellet3,         bossA4Pellet3Shots,         FallingShot,   [2],   ResetBossFallingShot,                   BossA4, \
      ({.ownerX = &bossA4.x, .ownerY = &bossA4.y, .muzzleX = 242, .muzzleY = 110, .sideways = {-30, 30}, \
        .fall = 140, .style = PelletStyle::Animated, .picture = &imgVAL1})) \
  X(Pellet,          BossA4Pellet4,         bossA4Pellet4Shots,         FallingShot,   [3],   ResetBossFallingShot,                   BossA4, \
      ({.ownerX = &bossA4.x, .ownerY = &bossA4.y, .muzzleX = 222, .muzzleY = 200, .sideways = {-39, 0, 39}, \
        .fall = 120, .style = PelletStyle::Animated, .picture = &imgVAL1})) \
  X(Pellet,          BossA4Pellet5,         bossA4Pellet5Shots,         FallingShot,   [3],   ResetBossFallingShot,                   BossA4, \
      ({.ownerX = &bossA4.x, .ownerY = &bossA4.y, .muzzleX = 172, .muzzleY = 150, .sideways = {-39, 0, 39}, \
        .fall = 120, .style = PelletStyle::Animated, .picture = &imgVAL1})) \
  X(Pellet,          BossA4Pellet6,         bossA4Pellet6Shots,         FallingShot,   [3],   ResetBossFallingShot,                   BossA4, \
      ({.ownerX = &bossA4.x, .ownerY = &bossA4.y, .muzzleX = 272, .muzzleY = 150, .sideways = {-39, 0, 39}, \
        .fall = 120, .style = PelletStyle::Animated, .picture = &imgVAL1})) \
  X(Pellet,          BossA4Pellet7,         bossA4Pellet7Shots,         FallingShot,   [3],   ResetBossFallingShot,                   BossA4, \
      ({.ownerX = &bossA4.x, .ownerY = &bossA4.y, .muzzleX = 142, .muzzleY = 110, .sideways = {-39, 0, 39}, \
        .fall = 120, .style = PelletStyle::Animated, .picture = &imgVAL1})) \
  X(Pellet,          BossA4Pellet8,         bossA4Pellet8Shots,         FallingShot,   [3],   ResetBossFallingShot,                   BossA4, \
      ({.ownerX = &bossA4.x, .ownerY = &bossA4.y, .muzzleX = 302, .muzzleY = 110, .sideways = {-39, 0, 39}, \
        .fall = 120, .style = PelletStyle::Animated, .picture = &imgVAL1})) \
  X(Pellet,          BossA4Pellet9,         bossA4Pellet9Shots,         FallingShot,   [4],   ResetBossFallingShot,                   BossA4, \
      ({.ownerX = &bossA4.x, .ownerY = &bossA4.y, .muzzleX = 222, .muzzleY = 200, .sideways = {-28, 28, -80, 80}, \
        .fall = 110, .style = PelletStyle::Animated, .picture = &imgVAL1})) \
  X(LightningChain,  BossA4LightningChain1, bossA4LightningChain1Shots, LineShot,      [6],   ResetLineShot,                          BossA4, \
      ({.ownerX = &bossA4.x, .ownerY = &bossA4.y, .muzzleX = 205, .muzzleY = 150, .aim = 25, .turnDegrees = -12, \
        .look = GradedLook::Lightning, .speeds = {260, 280, 300, 320, 340, 360}})) \
  X(LightningChain,  BossA4LightningChain2, bossA4LightningChain2Shots, LineShot,      [6],   ResetLineShot,                          BossA4, \
      ({.ownerX = &bossA4.x, .ownerY = &bossA4.y, .muzzleX = 205, .muzzleY = 150, .aim = 25, .turnDegrees = 12, \
        .look = GradedLook::Lightning, .speeds = {260, 280, 300, 320, 340, 360}})) \
  X(LightningChain,  BossA4LightningChain3, bossA4LightningChain3Shots, LineShot,      [6],   ResetLineShot,                          BossA4, \
      ({.ownerX = &bossA4.x, .ownerY = &bossA4.y, .muzzleX = 205, .muzzleY = 150, .aim = 25, .turnDegrees = -24, \
        .look = GradedLook::Lightning, .speeds = {260, 280, 300, 320, 340, 360}})) \
  X(LightningChain,  BossA4LightningChain4, bossA4LightningChain4Shots, LineShot,      [6],   ResetLineShot,                          BossA4, \
      ({.ownerX = &bossA4.x, .ownerY = &bossA4.y, .muzzleX = 205, .muzzleY = 150, .aim = 25, .turnDegrees = 24, \
        .look = GradedLook::Lightning, .speeds = {260, 280, 300, 320, 340, 360}})) \
  X(LightningChain,  BossA4LightningChain5, bossA4LightningChain5Shots, LineShot,      [6],   ResetLineShot,                          BossA4, \
      ({.ownerX = &bossA4.x, .ownerY = &bossA4.y, .muzzleX = 205, .muzzleY = 150, .aim = 25, .turnDegrees = -36, \
        .look = GradedLook::Lightning, .speeds = {260, 280, 300, 320, 340, 360}})) \
  X(LightningChain,  BossA4LightningChain6, bossA4LightningChain6Shots, LineShot,      [6],   ResetLineShot,                          BossA4, \
      ({.ownerX = &bossA4.x, .ownerY = &bossA4.y, .muzzleX = 205, .muzzleY = 150, .aim = 25, .turnDegrees = 36, \
        .look = GradedLook::Lightning, .speeds = {260, 280, 300, 320, 340, 360}})) \
  X(SmallExplosions, BossA4SmallExplosions, bossA4SmallExplosions,      BossExplosion, [6],   ResetBossExplosion,                     BossA4) \
  X(BigExplosions,   BossA4BigExplosions,   bossA4BigExplosions,        BossExplosion, [8],   ResetBossExplosion,                     BossA4)

// Boss A5's last column holds each instance's constants: the boss core's
// description, or a designated initialiser of the weapon template's.
#define MOKSELA_BOSS_A5_POOLS(X) \
  X(Boss,            BossA5,                bossA5,                    BossRecord,    ,     BossReset(1220.0f, BossHitWords::Keep), BossA5, \
      (kBossA5Core)) \
  X(LockTargets,     BossA5LockTargetsB,    bossA5LockTargetsB,        LockMarker,    [5],  ResetLockMarker,                        BossA5) \
  X(LockTargets,     BossA5LockTargetsA,    bossA5LockTargetsA,        LockMarker,    [5],  ResetLockMarker,                        BossA5) \
  X(FallingSpread,   BossA5FallingSpread1,  bossA5FallingSpread1Shots, FallingShot,   [50], ResetBossFallingShot,                   BossA5, \
      Spawn, ({.ownerX = &bossA5.x, .ownerY = &bossA5.y, .members = 5, .wrap = 230, \
        .keys = {20, 40, 60, 80, 100, 120, 140, 160, 180, 200}, .muzzleX = 230, .memberY = {110, 133, 140, 133, 110}, \
        .sideways = {-100, -50, 0, 50, 100}, .fall = 130, .testsBomb = true, .box = {10, 30, 20, 30}, \
        .style = SpreadStyle::FixedCell, .blit = SpreadBlit::Keyed, .picture = &imgVALL20, .cellWidth = 20, .cellHeight = 20})) \
  X(FallingSpread,   BossA5FallingSpread2,  bossA5FallingSpread2Shots, FallingShot,   [50], ResetBossFallingShot,                   BossA5, \
      Spawn, ({.ownerX = &bossA5.x, .ownerY = &bossA5.y, .members = 5, .wrap = 660, \
        .keys = {60, 120, 180, 240, 300, 360, 420, 480, 540, 600}, .muzzleX = 180, .memberY = {60, 83, 90, 83, 60}, \
        .sideways = {-100, -50, 0, 50, 100}, .fall = 120, .testsBomb = true, .box = {0, 20, 0, 20}, \
        .style = SpreadStyle::MemberCell, .blit = SpreadBlit::Keyed, .picture = &imgVAL402, .cellWidth = 40, .cellHeight = 40, .memberCells = {0, 1, 2, 3, 4}})) \
  X(FallingSpread,   BossA5FallingSpread3,  bossA5FallingSpread3Shots, FallingShot,   [50], ResetBossFallingShot,                   BossA5, \
      Spawn, ({.ownerX = &bossA5.x, .ownerY = &bossA5.y, .members = 5, .wrap = 660, \
        .keys = {60, 120, 180, 240, 300, 360, 420, 480, 540, 600}, .muzzleX = 260, .memberY = {60, 83, 90, 83, 60}, \
        .sideways = {-100, -50, 0, 50, 100}, .fall = 120, .testsBomb = true, .box = {0, 20, 0, 20}, \
        .style = SpreadStyle::MemberCell, .blit = SpreadBlit::Keyed, .picture = &imgVAL402, .cellWidth = 40, .cellHeight = 40, .memberCells = {0, 1, 2, 3, 4}})) \
  X(FallingSpread,   BossA5FallingSpread4,  bossA5FallingSpread4Shots, FallingShot,   [50], ResetBossFallingShot,                   BossA5, \
      Spawn, ({.ownerX = &bossA5.x, .ownerY = &bossA5.y, .members = 5, .wrap = 660, \
        .keys = {60, 120, 180, 240, 300, 360, 420, 480, 540, 600}, .muzzleX = 100, .memberY = {60, 83, 90, 83, 60}, \
        .sideways = {-100, -50, 0, 50, 100}, .fall = 120, .testsBomb = true, .box = {0, 20, 0, 20}, \
        .style = SpreadStyle::MemberCell, .blit = SpreadBlit::Keyed, .picture = &imgVAL402, .cellWidth = 40, .cellHeight = 40, .memberCells = {0, 1, 2, 3, 4}})) \
  X(FallingSpread,   BossA5FallingSpread5,  bossA5FallingSpread5Shots, FallingShot,   [50], ResetBossFallingShot,                   BossA5, \
      Spawn, ({.ownerX = &bossA5.x, .ownerY = &bossA5.y, .members = 5, .wrap = 660, \
        .keys = {60, 120, 180, 240, 300, 360, 420, 480, 540, 600}, .muzzleX = 340, .memberY = {60, 83, 90, 83, 60}, \
        .sideways = {-100, -50, 0, 50, 100}, .fall = 120, .testsBomb = true, .box = {0, 20, 0, 20}, \
        .style = SpreadStyle::MemberCell, .blit = SpreadBlit::Keyed, .picture = &imgVAL402, .cellWidth = 40, .cellHeight = 40, .memberCells = {0, 1, 2, 3, 4}})) \
  X(Pellet,          BossA5Pellet1,         bossA5Pellet1Shots,        FallingShot,   [2],  ResetBossFallingShot,                   BossA5, \
      ({.ownerX = &bossA5.x, .ownerY = &bossA5.y, .muzzleX = 232, .muzzleY = 200, .sideways = {-30, 30}, \
        .fall = 140, .style = PelletStyle::Animated, .picture = &imgVAL1})) \
  X(Pellet,          BossA5Pellet2,         bossA5Pellet2Shots,        FallingShot,   [2],  ResetBossFallingShot,                   BossA5, \
      ({.ownerX = &bossA5.x, .ownerY = &bossA5.y, .muzzleX = 202, .muzzleY = 110, .sideways = {-30, 30}, \
        .fall = 140, .style = PelletStyle::Animated, .picture = &imgVAL1})) \
  X(Pellet,          BossA5Pellet3,         bossA5Pellet3Shots,        FallingShot,   [2],  ResetBossFallingShot,                   BossA5, \
      ({.ownerX = &bossA5.x, .ownerY = &bossA5.y, .muzzleX = 262, .muzzleY = 110, .sideways = {-30, 30}, \
        .fall = 140, .style = PelletStyle::Animated, .picture = &imgVAL1})) \
  X(Pellet,          BossA5Pellet4,         bossA5Pellet4Shots,        FallingShot,   [3],  ResetBossFallingShot,                   BossA5, \
      ({.ownerX = &bossA5.x, .ownerY = &bossA5.y, .muzzleX = 232, .muzzleY = 200, .sideways = {-39, 0, 39}, \
        .fall = 120, .style = PelletStyle::Animated, .picture = &imgVAL1})) \
  X(Pellet,          BossA5Pellet5,         bossA5Pellet5Shots,        FallingShot,   [3],  ResetBossFallingShot,                   BossA5, \
      ({.ownerX = &bossA5.x, .ownerY = &bossA5.y, .muzzleX = 182, .muzzleY = 150, .sideways = {-39, 0, 39}, \
        .fall = 120, .style = PelletStyle::Animated, .picture = &imgVAL1})) \
  X(Pellet,          BossA5Pellet6,         bossA5Pellet6Shots,        FallingShot,   [3],  ResetBossFallingShot,                   BossA5, \
      ({.ownerX = &bossA5.x, .ownerY = &bossA5.y, .muzzleX = 282, .muzzleY = 150, .sideways = {-39, 0, 39}, \
        .fall = 120, .style = PelletStyle::Animated, .picture = &imgVAL1})) \
  X(Pellet,          BossA5Pellet7,         bossA5Pellet7Shots,        FallingShot,   [3],  ResetBossFallingShot,                   BossA5, \
      ({.ownerX = &bossA5.x, .ownerY = &bossA5.y, .muzzleX = 152, .muzzleY = 110, .sideways = {-39, 0, 39}, \
        .fall = 120, .style = PelletStyle::Animated, .picture = &imgVAL1})) \
  X(Pellet,          BossA5Pellet8,         bossA5Pellet8Shots,        FallingShot,   [3],  ResetBossFallingShot,                   BossA5, \
      ({.ownerX = &bossA5.x, .ownerY = &bossA5.y, .muzzleX = 312, .muzzleY = 110, .sideways = {-39, 0, 39}, \
        .fall = 120, .style = PelletStyle::Animated, .picture = &imgVAL1})) \
  X(Pellet,          BossA5Pellet9,         bossA5Pellet9Shots,        FallingShot,   [4],  ResetBossFallingShot,                   BossA5, \
      ({.ownerX = &bossA5.x, .ownerY = &bossA5.y, .muzzleX = 232, .muzzleY = 200, .sideways = {-28, 28, -80, 80}, \
        .fall = 110, .style = PelletStyle::Animated, .picture = &imgVAL1})) \
  X(SmallExplosions, BossA5SmallExplosions, bossA5SmallExplosions,     BossExplosion, [6],  ResetBossExplosion,                     BossA5) \
  X(BigExplosions,   BossA5BigExplosions,   bossA5BigExplosions,       BossExplosion, [8],  ResetBossExplosion,                     BossA5)
// clang-format on

MOKSELA_BOSS_A2_POOLS(MOKSELA_POOL_DECLARE)
MOKSELA_BOSS_A4_POOLS(MOKSELA_POOL_DECLARE)
MOKSELA_BOSS_A5_POOLS(MOKSELA_POOL_DECLARE)

PoolTable BossA2PoolTable();
// Returns the table that pools.cpp builds from kBossA4Pools. That array is expanded from the 30
// lines of MOKSELA_BOSS_A4_POOLS in list order, so the table follows the list: boss first, B
// markers before A, explosions last.
PoolTable BossA4PoolTable();
// Built the same way from the 19 lines of MOKSELA_BOSS_A5_POOLS. Like stage 4, this list names the
// B markers before the A ones, while stage 2's names A first.
PoolTable BossA5PoolTable();
