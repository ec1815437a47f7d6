// The records of the curving streams and the swinging chains, and how a
// reset parks them. The enemy gunship's chains keep their segments in the
// same record.
#pragma once

#include "game/enemies/pool.h"
#include "platform/random.h"

// One particle of a curving stream. Positions are whole pixels.
#define MOKSELA_STREAM_PARTICLE_FIELDS(F) \
  F(int32_t, x)                           \
  F(int32_t, y)                           \
  F(float, phase)                         \
  F(int32_t, active)                      \
  F(int32_t, spare)                       \
  F(int32_t, tag)
MOKSELA_RECORD(StreamParticle, MOKSELA_STREAM_PARTICLE_FIELDS)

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

static_assert(sizeof(StreamParticle) == 24 && sizeof(ChainSegment) == 64, "one 32-bit word per field");

// The spare word and the tag keep their values.
inline void ResetStreamParticle(StreamParticle& r) {
  r.x = kParkIntX;
  r.y = kParkIntY;
  r.phase = 0.0f;
  r.active = 0;
}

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
