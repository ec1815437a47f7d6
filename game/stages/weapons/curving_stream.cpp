/*
 * Each frame Schedule starts particles by index from the family counter, Spawn places one at the
 * emitter, Move steps them by phase band and retires them at the bottom, and Draw shows the active
 * ones.
 */
#include "game/stages/weapons/curving_stream.h"

#include "engine/draw.h"
#include "engine/draw_effects.h"
#include "engine/system.h"
#include "engine/trunc.h"

void CurvingStreamSchedule(StreamParticle* pool, int count, const CurvingStreamDesc& d) {
  const int32_t n = ++*d.counter;
  // Particle k on count c·k (k = 1 .. count−1); particle 0 on the last count
  // of the cycle, which also starts the next one.
  if (n % d.spacing == 0) {
    // With spacing 3 and 50 particles, count 3 starts particle 1 and count 147 particle 49; at 150
    // k is 50, so only particle 0 starts and the counter wraps.
    const int32_t k = n / d.spacing;
    if (k >= 1 && k < count) CurvingStreamSpawn(pool, d, k);
  }
  if (n == count * d.spacing) {
    CurvingStreamSpawn(pool, d, 0);
    *d.counter = 0;
  }
}

void CurvingStreamSpawn(StreamParticle* pool, const CurvingStreamDesc& d, int k) {
  StreamParticle& p = pool[k];
  if (p.active != 0) return;
  p.active = 1;
  p.x = TruncToInt(*d.ownerX) + d.emitterX;
  p.y = TruncToInt(*d.ownerY) + d.emitterY;
}

void CurvingStreamMove(StreamParticle* pool, int count, const CurvingStreamDesc& d) {
  const float bottom = ScreenBottom();
  for (int k = 0; k < count; ++k) {
    StreamParticle& p = pool[k];
    if (p.active == 0) continue;
    // The first band whose inclusive bounds hold the phase gives the step; a phase of 3.5 fits
    // neither 0–3 nor 4–6, so no step is taken.
    p.phase += d.rate * frameDelta;
    for (int b = 0; b < d.bandCount; ++b) {
      const StreamBand& band = d.bands[b];
      const float hi = b == d.bandCount - 1 ? d.lastBandHi : band.hi;
      if (band.lo <= p.phase && p.phase <= hi) {
        p.x += d.mirror * band.dx;
        p.y += band.dy;
        break;
      }
    }
    // Only the bottom retires a particle; it keeps where it was.
    if (static_cast<float>(p.y) > bottom) {
      p.active = 0;
      // Reset so a restarted particle runs the curve from its start.
      p.phase = 0.0f;
      continue;
    }
    if (d.hitsShip) HitsShip(d.box, static_cast<float>(p.x), static_cast<float>(p.y));
  }
}

void CurvingStreamDraw(const StreamParticle* pool, int count, const CurvingStreamDesc& d) {
  for (int k = 0; k < count; ++k) {
    const StreamParticle& p = pool[k];
    if (p.active != 0 && ReachesPlayfield(p.x, p.y, d.size, d.size))
      zuDraw::DrawObjectAdditive(p.x, p.y, *d.picture, 0, 0, d.size, d.size);
  }
}
