/*
 * Drives a ring family's pool each frame: Schedule raises every record's counter and hands the
 * records of a ring whose key has come to Spawn, which fixes the start and heading from the owner
 * and the ship; Move then steps, retires and ship-tests the flying records, and Draw animates all
 * of them.
 */
#include "game/stages/weapons/aimed_ring.h"

#include "engine/draw_effects.h"
#include "game/shell/assets.h"
#include "game/stages/weapons/bullet.h"

namespace {

constexpr float kAim = 20.0f;
constexpr float kMargin = 20.0f;
constexpr ShipBox kBox{10.0f, 30.0f, 20.0f, 30.0f};
constexpr int kCell = 20;
constexpr int kCells = 24;

void WrapCounters(RingShot* pool, int count, const AimedRingDesc& d) {
  for (int r = 0; r < count; ++r)
    if (pool[r].volleyCounter >= d.wrap) pool[r].volleyCounter = 0;
}

}  // namespace

void AimedRingSchedule(RingShot* pool, int count, const AimedRingDesc& d) {
  for (int r = 0; r < count; ++r) ++pool[r].volleyCounter;
  if (d.wrapOrder == RingWrap::BeforeKeys) WrapCounters(pool, count, d);
  // With 72 records and rings of 12 there are six rings; ring 2 holds records 24 to 35 and leaves
  // when their counters equal keys[2].
  for (int g = 0; g < count / d.ringSize; ++g)
    for (int r = g * d.ringSize; r < (g + 1) * d.ringSize; ++r)
      if (pool[r].volleyCounter == d.keys[g]) AimedRingSpawn(pool, d, r);
  if (d.wrapOrder == RingWrap::AfterKeys) WrapCounters(pool, count, d);
}

void AimedRingSpawn(RingShot* pool, const AimedRingDesc& d, int record) {
  RingShot& r = pool[record];
  // A record still flying is skipped, so a ring that is only partly clear leaves with fewer shots.
  if (r.active != 0) return;
  r.active = 1;
  r.x = *d.ownerX + d.muzzleX;
  r.y = *d.ownerY + d.muzzleY;
  r.x0 = r.x;
  r.y0 = r.y;
  r.speed = d.speed;
  r.dx = playerX + kAim - r.x;
  r.dy = playerY + kAim - r.y;
  // The turn counts from the pool's first record, so shot k of every ring
  // lies k steps clockwise of the ship's bearing.
  r.angle = AimHeading(r.dx, r.dy, record * 2.0 * kPi / d.ringSize);
}

void AimedRingMove(RingShot* pool, int count, const AimedRingDesc&) {
  const float right = ScreenRight();
  const float bottom = ScreenBottom();
  for (int k = 0; k < count; ++k) {
    RingShot& r = pool[k];
    if (r.active == 0) continue;
    StepAlong(r.x, r.y, r.angle, r.speed);
    // A bomb retires every shot.
    if (r.x > right || r.x < -kMargin || r.y > bottom || r.y < -kMargin || bombActive == 1) ParkShot(r);
    HitsShip(kBox, r.x, r.y);
  }
}

void AimedRingDraw(RingShot* pool, int count, const AimedRingDesc&) {
  for (int k = 0; k < count; ++k) {
    RingShot& r = pool[k];
    const int x = TruncToInt(r.x);
    const int y = TruncToInt(r.y);
    if (ReachesPlayfield(x, y, kCell, kCell))
      zuDraw::DrawObjectAdditive(x, y, imgVAL20241, kCell * r.frame, 0, kCell * r.frame + kCell, kCell);
    // The frame advances for every record, parked or not.
    if (++r.frame >= kCells) r.frame = 0;
  }
}
