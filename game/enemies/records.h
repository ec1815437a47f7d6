// The records of the enemy squadrons: the four slot records, the lock-on
// marker and the bullet records that the bosses use as well, with the
// resets that park them. Every field is 32 bits; the fields stand in the
// order the records keep them.
#pragma once

#include "game/enemies/pool.h"
#include "platform/random.h"

// ---- Slot records ----

// Gunship, light fighters, bomber, side craft, cruisers, divers, flank
// divers. Which frame word counts what differs by family.
#define MOKSELA_FLYER_RECORD_FIELDS(F) \
  F(int32_t, explosionPass)            \
  F(int32_t, frame1)                   \
  F(int32_t, frame2)                   \
  F(float, x)                          \
  F(float, y)                          \
  F(float, vx)                         \
  F(float, vy)                         \
  F(int32_t, hitGuard)                 \
  F(int32_t, active)                   \
  F(int32_t, destroyed)
MOKSELA_RECORD(FlyerRecord, MOKSELA_FLYER_RECORD_FIELDS)

#define MOKSELA_SWARM_RECORD_FIELDS(F) \
  F(int32_t, explosionPass)            \
  F(int32_t, explosionFrame)           \
  F(int32_t, flameFrame)               \
  F(int32_t, explosionStyle)           \
  F(float, x)                          \
  F(float, y)                          \
  F(float, vx)                         \
  F(float, vy)                         \
  F(float, patternTimer)               \
  F(int32_t, hitGuard)                 \
  F(int32_t, active)                   \
  F(int32_t, destroyed)
MOKSELA_RECORD(SwarmRecord, MOKSELA_SWARM_RECORD_FIELDS)

// Both spinner families keep these fields; code addresses them by name, so
// one field order serves both tables.
#define MOKSELA_SPINNER_RECORD_FIELDS(F) \
  F(int32_t, explosionPass)              \
  F(int32_t, spare)                      \
  F(int32_t, animFrame)                  \
  F(int32_t, explosionFrame)             \
  F(int32_t, angle)                      \
  F(float, x)                            \
  F(float, y)                            \
  F(float, vx)                           \
  F(float, vy)                           \
  F(int32_t, hitGuard)                   \
  F(int32_t, active)                     \
  F(int32_t, destroyed)
MOKSELA_RECORD(SpinnerRecord, MOKSELA_SPINNER_RECORD_FIELDS)

// Diver trains and the four wing families.
#define MOKSELA_FORMATION_RECORD_FIELDS(F) \
  F(int32_t, explosionPass)                \
  F(int32_t, explosionFrame)               \
  F(int32_t, launchCounter)                \
  F(int32_t, spare1)                       \
  F(int32_t, spare2)                       \
  F(float, patternTimer)                   \
  F(float, x)                              \
  F(float, y)                              \
  F(float, vx)                             \
  F(float, vy)                             \
  F(int32_t, hitGuard)                     \
  F(int32_t, active)                       \
  F(int32_t, destroyed)
MOKSELA_RECORD(FormationRecord, MOKSELA_FORMATION_RECORD_FIELDS)

// A lock-on marker beside an enemy slot or on a boss.
#define MOKSELA_LOCK_MARKER_FIELDS(F) \
  F(int32_t, x)                       \
  F(int32_t, y)                       \
  F(int32_t, locked)                  \
  F(int32_t, spare)
MOKSELA_RECORD(LockMarker, MOKSELA_LOCK_MARKER_FIELDS)

// ---- Bullet records ----

// Aimed shots and lines (the enemy kinds, the boss graded lines, the
// lightning chains).
#define MOKSELA_LINE_SHOT_FIELDS(F) \
  F(int32_t, frame)                 \
  F(int32_t, reserved)              \
  F(float, x)                       \
  F(float, y)                       \
  F(float, spare1)                  \
  F(float, spare2)                  \
  F(float, dx)                      \
  F(float, dy)                      \
  F(float, x0)                      \
  F(float, y0)                      \
  F(float, angle)                   \
  F(float, speed)                   \
  F(float, bendTimer)               \
  F(int32_t, spare3)                \
  F(int32_t, active)
MOKSELA_RECORD(LineShot, MOKSELA_LINE_SHOT_FIELDS)

// Falling shots (drop shots, streams, and most boss weapons).
#define MOKSELA_FALLING_SHOT_FIELDS(F) \
  F(int32_t, frame)                    \
  F(int32_t, volleyCounter)            \
  F(float, x)                          \
  F(float, y)                          \
  F(float, vx)                         \
  F(float, vy)                         \
  F(float, spare)                      \
  F(int32_t, active)
MOKSELA_RECORD(FallingShot, MOKSELA_FALLING_SHOT_FIELDS)

// Fan volleys, spirals and triple spirals.
#define MOKSELA_FAN_SHOT_FIELDS(F) \
  F(int32_t, frame)                \
  F(int32_t, reserved)             \
  F(int32_t, volleyCounter)        \
  F(int32_t, drawAngle)            \
  F(float, x)                      \
  F(float, y)                      \
  F(float, spare1)                 \
  F(float, spare2)                 \
  F(float, dx)                     \
  F(float, dy)                     \
  F(float, x0)                     \
  F(float, y0)                     \
  F(float, angle)                  \
  F(float, speed)                  \
  F(int32_t, spare3)               \
  F(int32_t, active)
MOKSELA_RECORD(FanShot, MOKSELA_FAN_SHOT_FIELDS)

// The spinners' fan volleys keep a record of their own.
#define MOKSELA_SPINNER_FAN_SHOT_FIELDS(F) \
  F(int32_t, frame)                        \
  F(float, x)                              \
  F(float, y)                              \
  F(int32_t, spare1)                       \
  F(int32_t, spare2)                       \
  F(int32_t, spare3)                       \
  F(int32_t, volleyCounter)                \
  F(int32_t, active)                       \
  F(float, dx)                             \
  F(float, dy)                             \
  F(float, x0)                             \
  F(float, y0)                             \
  F(float, angle)                          \
  F(float, speed)
MOKSELA_RECORD(SpinnerFanShot, MOKSELA_SPINNER_FAN_SHOT_FIELDS)

// Every field is one 32-bit word; the sizes pin the field lists.
static_assert(sizeof(FlyerRecord) == 40 && sizeof(SwarmRecord) == 48 && sizeof(SpinnerRecord) == 48 &&
                  sizeof(FormationRecord) == 52 && sizeof(LockMarker) == 16,
              "slot records");
static_assert(sizeof(LineShot) == 60 && sizeof(FallingShot) == 32 && sizeof(FanShot) == 64 &&
                  sizeof(SpinnerFanShot) == 56,
              "bullet records");

// ---- Resets ----
// Each parks one record; fields not written keep their values. A draw of
// the random generator, where there is one, is the record's only one.

// What every enemy slot parks alike, whatever its family: the park
// position, no motion, no hit guard, inactive and not destroyed.
template <class Slot>
inline void ParkEnemyBody(Slot& r, float parkY) {
  r.x = kParkX;
  r.y = parkY;
  r.vx = r.vy = 0.0f;
  r.hitGuard = 0;
  r.active = 0;
  r.destroyed = 0;
}

inline void ParkFlyer(FlyerRecord& r, float parkY) {
  r.explosionPass = 0;
  r.frame1 = 0;
  ParkEnemyBody(r, parkY);
}
inline void ResetFlyerSlot(FlyerRecord& r) {
  ParkFlyer(r, kParkY);
  r.frame2 = 0;
}
// The light fighters' second frame word is spare and keeps its value.
inline void ResetFlyerSlotKeepFrame2(FlyerRecord& r) { ParkFlyer(r, kParkY); }
// The bomber waits above the screen after a reset; its first update parks it.
inline void ResetBomberSlot(FlyerRecord& r) {
  ParkFlyer(r, kParkHighY);
  r.frame2 = 0;
}

inline void ResetSwarmSlot(SwarmRecord& r) {
  r.explosionPass = 0;
  r.explosionFrame = 0;
  r.flameFrame = 0;
  r.explosionStyle = plat::Rand() % 4;
  r.patternTimer = 0.0f;
  ParkEnemyBody(r, kParkY);
}

// The body angle, animFrame and the spare word keep their values.
inline void ResetSpinnerSlot(SpinnerRecord& r) {
  r.explosionPass = 0;
  r.explosionFrame = 0;
  ParkEnemyBody(r, kParkY);
}

inline void ParkFormation(FormationRecord& r, float parkY) {
  r.explosionPass = 0;
  r.explosionFrame = 0;
  r.launchCounter = 0;
  r.spare1 = 0;
  ParkEnemyBody(r, parkY);
}
// Diver trains keep their pattern timer and second spare word.
inline void ResetTrainSlot(FormationRecord& r) { ParkFormation(r, kParkY); }
// Wings wait above the screen; only the second spare word keeps its value.
inline void ResetWingSlot(FormationRecord& r) {
  ParkFormation(r, kParkHighY);
  r.patternTimer = 0.0f;
}

inline void ResetLockMarker(LockMarker& r) {
  r.x = kParkIntX;
  r.y = kParkIntY;
  r.locked = 0;
  r.spare = 0;
}

// What every moving shot record (lines, fan shots, rings, quad shots) parks
// alike: a fresh frame in 0..frameRange-1, the park position, the motion
// words cleared, the given angle, inactive. The rest is each record's own.
template <class Shot>
inline void ParkShotMotion(Shot& r, int frameRange, float angle) {
  r.frame = plat::Rand() % frameRange;
  r.x = kParkX;
  r.y = kParkY;
  r.spare1 = r.spare2 = 0.0f;
  r.dx = r.dy = r.x0 = r.y0 = 0.0f;
  r.angle = angle;
  r.speed = 0.0f;
  r.active = 0;
}

// Enemy aimed shots and lines, the boss graded lines and the lightning
// chains. reserved, bendTimer and the last spare word keep their values.
inline void ResetLineShot(LineShot& r) { ParkShotMotion(r, 10, kResetAngle); }

// The right-hand light fighters' shots are reset by another rule: the
// heading, speed and aim words keep their values.
inline void ResetLightFighterRShot(LineShot& r) {
  r.frame = plat::Rand() % 10;
  r.reserved = 0;
  r.x = kParkX;
  r.y = kParkY;
  r.spare1 = r.spare2 = 0.0f;
  r.spare3 = 0;
  r.active = 0;
}

// Enemy falling shots keep their volley counter and spare float.
inline void ResetEnemyFallingShot(FallingShot& r) {
  r.frame = plat::Rand() % 10;
  r.x = kParkX;
  r.y = kParkY;
  r.vx = r.vy = 0.0f;
  r.active = 0;
}

// Boss falling shots clear every other field.
inline void ResetBossFallingShot(FallingShot& r) {
  ResetEnemyFallingShot(r);
  r.volleyCounter = 0;
  r.spare = 0.0f;
}

// Fan shots draw their frame modulo 7. Families drawn with the boss arrow
// look (and the cruisers') also clear drawAngle; the others leave it.
inline void ParkFanShot(FanShot& r) {
  ParkShotMotion(r, 7, kResetAngle);
  r.volleyCounter = 0;
}
inline void ResetFanShot(FanShot& r) {
  ParkFanShot(r);
  r.drawAngle = 0;
}
inline void ResetFanShotKeepDrawAngle(FanShot& r) { ParkFanShot(r); }

// No random draw: the spinner fans start every stage at frame 0.
inline void ResetSpinnerFanShot(SpinnerFanShot& r) {
  r.frame = 0;
  r.x = kParkX;
  r.y = kParkY;
  r.spare1 = r.spare2 = 0;
  r.volleyCounter = 0;
  r.active = 0;
  r.dx = r.dy = r.x0 = r.y0 = 0.0f;
  r.angle = kResetAngle;
  r.speed = 0.0f;
}

// One segment of a swinging chain (64 bytes). frame is only ever written by
// the reset; the four floats after y and the last spare words are read by
// nothing.
#define MOKSELA_CHAIN_SEGMENT_FIELDS(F) \
  F(int32_t, frame)                     \
  F(int32_t, reserved)                  \
  F(float, x)                           \
  F(float, y)                           \
  F(float, spare1)                      \
  F(float, spare2)                      \
  F(float, spare3)                      \
  F(float, spare4)                      \
  F(float, driftX)                      \
  F(float, driftY)                      \
  F(float, angle)                       \
  F(float, speed)                       \
  F(float, swingTimer)                  \
  F(int32_t, spare5)                    \
  F(int32_t, spare6)                    \
  F(int32_t, active)
MOKSELA_RECORD(ChainSegment, MOKSELA_CHAIN_SEGMENT_FIELDS)

static_assert(sizeof(ChainSegment) == 64, "one 32-bit word per field");

// One random draw per segment, for its frame; the reserved and last spare
// words keep their values.
inline void ResetChainSegment(ChainSegment& r) {
  r.frame = plat::Rand() % 10;
  r.x = kParkX;
  r.y = kParkY;
  r.spare1 = r.spare2 = r.spare3 = r.spare4 = 0.0f;
  r.driftX = r.driftY = 0.0f;
  r.angle = kResetAngle;
  r.speed = 0.0f;
  r.swingTimer = 0.0f;
  r.active = 0;
}
