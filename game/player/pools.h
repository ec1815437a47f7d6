// The player's pools: shots, barrage, death debris, bomb shards, the
// lock-on missiles and homing shots, the recorded path and the entry
// pictures, with the records they hold and how the resets park them.
#pragma once

#include "game/enemies/pool.h"

// ---- Records ----

// A narrow or wide shot; int positions, steps per frame.
#define MOKSELA_PLAYER_SHOT_FIELDS(F) \
  F(int32_t, x)                       \
  F(int32_t, y)                       \
  F(int32_t, drift)                   \
  F(int32_t, speed)                   \
  F(int32_t, active)
MOKSELA_RECORD(PlayerShot, MOKSELA_PLAYER_SHOT_FIELDS)

#define MOKSELA_BARRAGE_SHOT_FIELDS(F) \
  F(int32_t, x)                        \
  F(int32_t, y)                        \
  F(float, pathTimer)                  \
  F(int32_t, active)                   \
  F(int32_t, spare1)                   \
  F(int32_t, spare2)
MOKSELA_RECORD(BarrageShot, MOKSELA_BARRAGE_SHOT_FIELDS)

// One recorded frame of the ship's path.
#define MOKSELA_REPLAY_FRAME_FIELDS(F) \
  F(int32_t, bankFrame)                \
  F(float, x)                          \
  F(float, y)                          \
  F(int32_t, spare1)                   \
  F(int32_t, spare2)                   \
  F(int32_t, spare3)                   \
  F(int32_t, spare4)                   \
  F(int32_t, spare5)                   \
  F(int32_t, spare6)
MOKSELA_RECORD(ReplayFrame, MOKSELA_REPLAY_FRAME_FIELDS)

// One fragment of the ship's death debris. The release point, the revive
// count and the spare words take no part in the behaviour.
#define MOKSELA_PLAYER_DEBRIS_FIELDS(F) \
  F(int32_t, spare1)                    \
  F(float, x)                           \
  F(float, y)                           \
  F(float, dx)                          \
  F(float, dy)                          \
  F(float, angle)                       \
  F(float, speed)                       \
  F(int32_t, active)                    \
  F(int32_t, frameColumn)               \
  F(int32_t, frameRow)                  \
  F(int32_t, animCounter)               \
  F(int32_t, deathCounter)              \
  F(float, releaseX)                    \
  F(float, releaseY)                    \
  F(int32_t, reviveCount)               \
  F(int32_t, spare2)                    \
  F(int32_t, spare3)                    \
  F(int32_t, spare4)
MOKSELA_RECORD(PlayerDebris, MOKSELA_PLAYER_DEBRIS_FIELDS)

// One bomb shard; int positions, a step per frame.
#define MOKSELA_BOMB_SHARD_FIELDS(F) \
  F(int32_t, x)                      \
  F(int32_t, y)                      \
  F(int32_t, spare1)                 \
  F(int32_t, spare2)                 \
  F(int32_t, speed)                  \
  F(int32_t, active)                 \
  F(int32_t, spare3)                 \
  F(int32_t, spare4)                 \
  F(int32_t, spare5)                 \
  F(int32_t, spare6)                 \
  F(int32_t, spare7)                 \
  F(int32_t, spare8)                 \
  F(float, angle)
MOKSELA_RECORD(BombShard, MOKSELA_BOMB_SHARD_FIELDS)

// A lock-on missile or homing shot.
#define MOKSELA_LOCK_SHOT_FIELDS(F) \
  F(int32_t, first)                 \
  F(int32_t, spare1)                \
  F(int32_t, spare2)                \
  F(float, x)                       \
  F(float, y)                       \
  F(int32_t, spare3)                \
  F(int32_t, spare4)                \
  F(int32_t, spare5)                \
  F(int32_t, active)                \
  F(float, dx)                      \
  F(float, dy)                      \
  F(float, tempX)                   \
  F(float, tempY)                   \
  F(float, angle)                   \
  F(float, speed)                   \
  F(float, phaseTimer)
MOKSELA_RECORD(LockShot, MOKSELA_LOCK_SHOT_FIELDS)

// One of the two entry pictures of the ship (one per ship kind).
#define MOKSELA_ENTRY_PICTURE_FIELDS(F) \
  F(float, x)                           \
  F(float, y)                           \
  F(int32_t, counter)                   \
  F(int32_t, done)
MOKSELA_RECORD(EntryPicture, MOKSELA_ENTRY_PICTURE_FIELDS)

static_assert(sizeof(PlayerShot) == 20 && sizeof(BarrageShot) == 24 && sizeof(ReplayFrame) == 36 &&
                  sizeof(PlayerDebris) == 72 && sizeof(BombShard) == 52 && sizeof(LockShot) == 64,
              "one 32-bit word per field");

// ---- Resets ----

inline void ParkLockShot(LockShot& r) {
  r.first = 0;
  r.x = kParkX;
  r.y = kParkY;
  r.spare3 = r.spare4 = 0;
  r.active = 0;
  r.dx = r.dy = r.tempX = r.tempY = 0.0f;
  r.angle = kResetAngle;
  r.speed = 0.0f;
}
// The missiles also clear their third word after y and their curve clock.
inline void ResetLockMissile(LockShot& r) {
  ParkLockShot(r);
  r.spare5 = 0;
  r.phaseTimer = 0.0f;
}
// Homing shots keep their swerve clock.
inline void ResetHomingShot(LockShot& r) { ParkLockShot(r); }

// Every word but the last spare one.
inline void ResetPlayerDebris(PlayerDebris& r) {
  r.spare1 = 0;
  r.x = kParkX;
  r.y = kParkY;
  r.dx = r.dy = 0.0f;
  r.angle = kResetAngle;
  r.speed = 0.0f;
  r.active = 0;
  r.frameColumn = r.frameRow = 0;
  r.animCounter = 0;
  r.deathCounter = 0;
  r.releaseX = r.releaseY = 0.0f;
  r.reviveCount = 0;
  r.spare2 = r.spare3 = 0;
}

// The two spare words after y keep their values.
inline void ResetBombShard(BombShard& r) {
  r.x = kParkIntX;
  r.y = kParkIntY;
  r.speed = 0;
  r.active = 0;
  r.spare3 = r.spare4 = r.spare5 = r.spare6 = r.spare7 = r.spare8 = 0;
  r.angle = kResetAngle;
}

// Drift and speed keep their values.
inline void ResetPlayerShot(PlayerShot& r) {
  r.x = kParkIntX;
  r.y = kParkIntY;
  r.active = 0;
}

inline void ResetBarrageShot(BarrageShot& r) {
  r.x = kParkIntX;
  r.y = kParkIntY;
  r.pathTimer = 0.0f;
  r.active = 0;
}

inline void ResetEntryPicture(EntryPicture& r) {
  r.x = kParkX;
  r.y = kParkY;
  r.counter = 0;
  r.done = 0;
}

// The recorded path is never reset: a new game only starts writing it from
// record 0 again.
inline void KeepReplayFrame(ReplayFrame&) {}

// ---- The list ----
//
// Each line is one pool, X(Kind, Name, pool, Record, dims, reset), with the
// columns of the enemy list (game/enemies/pools.h). The lines stand in the
// stage reset's order: the missiles and homing shots (the bosses' in the
// order 1, A2, 5, 3, 4, A4, 2, A5), the debris, the bomb shards, the shots
// and the barrage. The recorded path is never reset; the entry pictures
// belong to the new-game reset.
//
// To add a pool: write its line where the reset should reach it. To give a
// template its operations: append its constants as further columns of its
// lines and expand the list with MOKSELA_OPS (game/enemies/pool_ops.h).

// clang-format off
#define MOKSELA_PLAYER_POOLS(X) \
  X(LockMissiles,  LockMissilesSpinnerL,   lockMissilesSpinnerL,   LockShot,     [3][15], ResetLockMissile) \
  X(LockMissiles,  LockMissilesSpinnerR,   lockMissilesSpinnerR,   LockShot,     [3][15], ResetLockMissile) \
  X(LockMissiles,  LockMissilesSideCraftL, lockMissilesSideCraftL, LockShot,     [3][15], ResetLockMissile) \
  X(LockMissiles,  LockMissilesSideCraftR, lockMissilesSideCraftR, LockShot,     [3][15], ResetLockMissile) \
  X(LockShots,     LockShotDiverL,         lockShotsDiverL,        LockShot,     [3],     ResetHomingShot) \
  X(LockShots,     LockShotDiverR,         lockShotsDiverR,        LockShot,     [3],     ResetHomingShot) \
  X(LockShots,     Boss1LockShotA,         boss1LockShotsA,        LockShot,     [3],     ResetHomingShot) \
  X(LockShots,     Boss1LockShotB,         boss1LockShotsB,        LockShot,     [3],     ResetHomingShot) \
  X(LockShots,     BossA2LockShotA,        bossA2LockShotsA,       LockShot,     [3],     ResetHomingShot) \
  X(LockShots,     BossA2LockShotB,        bossA2LockShotsB,       LockShot,     [3],     ResetHomingShot) \
  X(LockShots,     Boss5LockShotA,         boss5LockShotsA,        LockShot,     [5],     ResetHomingShot) \
  X(LockShots,     Boss5LockShotB,         boss5LockShotsB,        LockShot,     [5],     ResetHomingShot) \
  X(LockShots,     Boss3LockShotA,         boss3LockShotsA,        LockShot,     [3],     ResetHomingShot) \
  X(LockShots,     Boss3LockShotB,         boss3LockShotsB,        LockShot,     [3],     ResetHomingShot) \
  X(LockShots,     Boss4LockShotA,         boss4LockShotsA,        LockShot,     [5],     ResetHomingShot) \
  X(LockShots,     Boss4LockShotB,         boss4LockShotsB,        LockShot,     [5],     ResetHomingShot) \
  X(LockShots,     BossA4LockShotA,        bossA4LockShotsA,       LockShot,     [9],     ResetHomingShot) \
  X(LockShots,     BossA4LockShotB,        bossA4LockShotsB,       LockShot,     [9],     ResetHomingShot) \
  X(LockShots,     Boss2LockShotA,         boss2LockShotsA,        LockShot,     [5],     ResetHomingShot) \
  X(LockShots,     Boss2LockShotB,         boss2LockShotsB,        LockShot,     [5],     ResetHomingShot) \
  X(LockShots,     BossA5LockShotA,        bossA5LockShotsA,       LockShot,     [5],     ResetHomingShot) \
  X(LockShots,     BossA5LockShotB,        bossA5LockShotsB,       LockShot,     [5],     ResetHomingShot) \
  X(PlayerDebris,  PlayerDebris,           playerDebris,           PlayerDebris, [80],    ResetPlayerDebris) \
  X(BombShards,    BombShard,              bombShards,             BombShard,    [80],    ResetBombShard) \
  X(PlayerShots,   WideShot,               wideShots,              PlayerShot,   [78],    ResetPlayerShot) \
  X(PlayerShots,   NarrowShot,             narrowShots,            PlayerShot,   [78],    ResetPlayerShot) \
  X(BarrageShots,  Barrage,                barrageShots,           BarrageShot,  [200],   ResetBarrageShot) \
  X(ReplayFrames,  ReplayFrames,           replayFrames,           ReplayFrame,  [60000], KeepReplayFrame) \
  X(EntryPictures, PlayerEntry,            playerEntryPictures,    EntryPicture, [2],     ResetEntryPicture)
// clang-format on

MOKSELA_PLAYER_POOLS(MOKSELA_POOL_DECLARE)

PoolTable PlayerPoolTable();
