#include "game/stages/weapons/dropped_pair.h"

#include "engine/draw_effects.h"

namespace {

struct PairCycle {
  int32_t wrap;
  int32_t keys[kDroppedPairShots / 2];
};

// By PairSchedule. A drops three pairs 10 counts apart, waits, three more,
// waits, two more; B drops five, waits, five more.
constexpr PairCycle kCycles[] = {
    {150, {10, 20, 30, 70, 80, 90, 130, 140, 150, 160}},
    {140, {10, 20, 30, 40, 50, 80, 90, 100, 110, 120}},
};

}  // namespace

void DroppedPairSchedule(FallingShot* pool, const DroppedPairDesc& d) {
  const PairCycle& cycle = kCycles[static_cast<int>(d.schedule)];
  for (int r = 0; r < kDroppedPairShots; ++r)
    if (++pool[r].volleyCounter >= cycle.wrap) pool[r].volleyCounter = 0;
  for (int k = 0; k < kDroppedPairShots / 2; ++k)
    for (int r = 2 * k; r <= 2 * k + 1; ++r)
      if (pool[r].volleyCounter == cycle.keys[k]) DroppedPairSpawn(pool, d, r, 2 * k);
}

void DroppedPairSpawn(FallingShot* pool, const DroppedPairDesc& d, int record, int pairFirst) {
  FallingShot& r = pool[record];
  if (r.active != 0) return;
  r.active = 1;
  // Both shots of the pair take their muzzle's x, the one still falling too.
  pool[pairFirst].x = *d.ownerX + d.leftX;
  pool[pairFirst + 1].x = *d.ownerX + d.rightX;
  r.y = *d.ownerY + d.muzzleY;
}

void DroppedPairMove(FallingShot* pool, const DroppedPairDesc& d) {
  if (d.drift != 0.0f) {
    // The drift moves parked shots as well; Spawn puts them back.
    for (int step = 0; step < d.driftSteps; ++step)
      for (int r = 0; r < kDroppedPairShots; ++r) pool[r].x += (r % 2 == 0 ? -d.drift : d.drift) * frameDelta;
  }
  const float bottom = ScreenBottom();
  for (int r = 0; r < kDroppedPairShots; ++r) {
    FallingShot& s = pool[r];
    if (s.active == 0) continue;
    s.vy = d.fall;
    s.y += s.vy * frameDelta;
    if (s.y > bottom || bombActive == 1) ParkShot(s);
    HitsShip(d.box, s.x, s.y);
  }
}

void DroppedPairDraw(FallingShot* pool, const DroppedPairDesc& d) {
  const int picture = *d.picture;
  for (int r = 0; r < kDroppedPairShots; ++r) {
    const int x = TruncToInt(pool[r].x);
    const int y = TruncToInt(pool[r].y);
    if (!ReachesPlayfield(x, y, d.cell, d.cell)) continue;
    const int left = d.cell * (r % 2 == 0 ? d.leftCell : d.rightCell);
    zuDraw::DrawObjectAdditive(x, y, picture, left, 0, left + d.cell, d.cell);
  }
}
