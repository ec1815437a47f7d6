// The aimed rings' record, which some fan volleys of the later bosses use
// as well, and the resets that park it.
#pragma once

#include "game/enemies/pool.h"
#include "game/enemies/records.h"
#include "platform/random.h"

#define MOKSELA_RING_SHOT_FIELDS(F) \
  F(int32_t, frame)                 \
  F(int32_t, volleyCounter)         \
  F(float, x)                       \
  F(float, y)                       \
  F(float, spare1)                  \
  F(float, spare2)                  \
  F(float, spare3)                  \
  F(float, dx)                      \
  F(float, dy)                      \
  F(float, x0)                      \
  F(float, y0)                      \
  F(float, angle)                   \
  F(float, speed)                   \
  F(int32_t, active)
MOKSELA_RECORD(RingShot, MOKSELA_RING_SHOT_FIELDS)

static_assert(sizeof(RingShot) == 56, "one 32-bit word per field");

inline void ParkRingShot(RingShot& r, int frameRange, float angle) {
  ParkShotMotion(r, frameRange, angle);
  r.volleyCounter = 0;
}

// An aimed ring's record.
inline void ResetRingShot(RingShot& r) {
  ParkRingShot(r, 10, kResetAngle);
  r.spare3 = 0.0f;
}
// The alternative stage-4 boss's ring parks with the narrower angle.
inline void ResetRingShotNarrowAngle(RingShot& r) {
  ParkRingShot(r, 10, kResetAngleNarrow);
  r.spare3 = 0.0f;
}
// A fan volley kept in ring records: the fan's frame range and the narrower
// angle; the third spare float keeps its value.
inline void ResetRingFanShot(RingShot& r) { ParkRingShot(r, 7, kResetAngleNarrow); }
