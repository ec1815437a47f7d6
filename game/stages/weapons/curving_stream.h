// Curving streams: a boss pours a steady stream of glowing particles from
// one point. Each particle first shoots sideways, then bends down and drifts
// back inwards while it falls, so the stream draws a hook. A particle keeps
// whole-pixel coordinates and takes, on every frame, the whole-pixel step of
// the band its phase clock lies in; the clock follows frameDelta, the steps
// do not. Between two bands (and past the last) the particle stands still.
//
// A family owns one pool of 50 particles and one spawn counter (an entry of
// its boss's emitter counters); particle k leaves on count c·k of every cycle
// of 50·c counts, particle 0 on the last count, where the counter wraps.
//
// An instance is a column of its pool line:
//
//   X(CurvingStream, Boss3CurvingStream1, boss3CurvingStream1Particles, StreamParticle, [50], ResetStreamParticle,
//     Boss3, ({.ownerX = &boss3.x, .ownerY = &boss3.y, .counter = &boss3EmitterCounters[0], .emitterX = 135, ...}))
//
// and its operations are written by MOKSELA_CURVING_STREAM_OPS(Name, pool,
// params) and declared by MOKSELA_CURVING_STREAM_DECLARE_OPS(Name).
#pragma once

#include <cstdint>

#include "game/enemies/pool.h"
#include "game/stages/weapons/bullet.h"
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

// A band of the phase clock, bounds inclusive, and the step a particle in it
// takes each frame.
struct StreamBand {
  float lo, hi;
  int32_t dx, dy;
};

// The hook that first runs left: 6 px a frame sideways, bending down over
// three bands, straight down, then back to the right ever faster. A family
// uses the bands from the first to its last, whose upper bound it widens.
// clang-format off
constexpr StreamBand kLeftHookBands[] = {
    {0, 3, -6, 0},   {4, 6, -6, 3},   {7, 9, -6, 6},   {10, 12, -3, 6}, {13, 15, 0, 6},
    {16, 18, 1, 6},  {19, 21, 2, 6},  {22, 24, 3, 6},  {25, 27, 4, 6},  {28, 30, 5, 6},
    {31, 33, 6, 6},  {34, 36, 7, 6},  {37, 39, 8, 6},  {40, 40, 10, 6},
};

// The fall that leans out to the left, then swings back ever harder to the
// right: 6 px down a frame from the start. A family uses the bands from the
// first to its last, whose upper bound it widens.
constexpr StreamBand kLeftSwingBands[] = {
    {0, 3, -4, 6},   {4, 6, -3, 6},   {7, 9, -2, 6},   {10, 12, -1, 6}, {13, 15, 0, 6},  {16, 18, 1, 6},
    {19, 21, 2, 6},  {22, 24, 3, 6},  {25, 27, 4, 6},  {28, 30, 5, 6},  {31, 33, 7, 6},  {34, 280, 9, 6},
};

// Mostly sideways at first, then ever steeper down to a slant of 3 across
// and 6 down.
constexpr StreamBand kLeftSlantBands[] = {
    {0, 10, -4, 2}, {11, 15, -4, 4}, {16, 20, -4, 6}, {21, 280, -3, 6},
};
// clang-format on

struct CurvingStreamDesc {
  const float* ownerX;
  const float* ownerY;
  int32_t* counter;  // the family's spawn counter
  // Where a particle starts against the owner's position, truncated first.
  int32_t emitterX, emitterY;
  const StreamBand* bands;
  int32_t bandCount;  // bands used, from the first
  float lastBandHi;   // the widened upper bound of the last band used
  int32_t mirror;     // 1: the steps as written; -1: dx negated (the hook runs the other way)
  float rate;         // phase units per second
  int32_t spacing;    // c: counts between two particles
  const int* picture;
  int32_t size;  // the particle is a size × size square
  bool hitsShip = false;
  ShipBox box = {};
};

void CurvingStreamSchedule(StreamParticle* pool, int count, const CurvingStreamDesc& d);
void CurvingStreamSpawn(StreamParticle* pool, const CurvingStreamDesc& d, int k);
void CurvingStreamMove(StreamParticle* pool, int count, const CurvingStreamDesc& d);
void CurvingStreamDraw(const StreamParticle* pool, int count, const CurvingStreamDesc& d);

#define MOKSELA_CURVING_STREAM_DECLARE_OPS(Name) \
  void Name##Spawn(int k);                       \
  void Name##Schedule();                         \
  void Name##Move();                             \
  void Name##Draw();

#define MOKSELA_CURVING_STREAM_OPS(Name, pool, params)                                            \
  static constexpr CurvingStreamDesc k##Name##Desc = CurvingStreamDesc MOKSELA_DESIGNATED params; \
  void Name##Spawn(int k) { CurvingStreamSpawn(&pool[0], k##Name##Desc, k); }                     \
  void Name##Schedule() { CurvingStreamSchedule(&pool[0], RecordCount(pool), k##Name##Desc); }    \
  void Name##Move() { CurvingStreamMove(&pool[0], RecordCount(pool), k##Name##Desc); }            \
  void Name##Draw() { CurvingStreamDraw(&pool[0], RecordCount(pool), k##Name##Desc); }
