// The curving streams' particle record, and how a reset parks it.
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

static_assert(sizeof(StreamParticle) == 24, "one 32-bit word per field");

// The spare word and the tag keep their values.
inline void ResetStreamParticle(StreamParticle& r) {
  r.x = kParkIntX;
  r.y = kParkIntY;
  r.phase = 0.0f;
  r.active = 0;
}
