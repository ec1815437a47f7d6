#include "game/stages/weapons/heavy_drop.h"

#include "engine/draw_effects.h"

namespace {

// The count runs 1 .. 199 after a reset, then 10 .. 199 over and over, and
// record k drops at 10 (k + 1). The wrap comes before the keys, so the count
// never holds 200 when they are tested and record 19 never drops.
constexpr int32_t kWrap = 200;
constexpr int32_t kRestart = 10;
constexpr int32_t kKeyStep = 10;
constexpr int kReleased = kHeavyDropShots - 1;

}  // namespace

void HeavyDropSchedule(FallingShot* pool, const HeavyDropDesc& d) {
  for (int k = 0; k < kHeavyDropShots; ++k)
    if (++pool[k].volleyCounter >= kWrap) pool[k].volleyCounter = kRestart;
  for (int k = 0; k < kReleased; ++k)
    if (pool[k].volleyCounter == kKeyStep * (k + 1)) HeavyDropSpawn(pool, d, k);
}

void HeavyDropSpawn(FallingShot* pool, const HeavyDropDesc& d, int record) {
  FallingShot& r = pool[record];
  if (r.active != 0) return;
  r.active = 1;
  r.x = *d.ownerX + d.muzzleX;
  r.y = *d.ownerY + d.muzzleY;
}

void HeavyDropMove(FallingShot* pool, const HeavyDropDesc& d) {
  const float bottom = ScreenBottom();
  for (int k = 0; k < kHeavyDropShots; ++k) {
    FallingShot& r = pool[k];
    if (r.active == 0) continue;
    r.vy = d.speed;
    r.y += r.vy * frameDelta;
    if (d.motion != DropMotion::Straight) {
      r.vx = d.motion == DropMotion::Left ? -d.speed : d.speed;
      r.x += r.vx * frameDelta;
    }
    if (r.y > bottom || bombActive == 1) ParkShot(r);
    HitsShip(d.box, r.x, r.y);
  }
}

void HeavyDropDraw(FallingShot* pool, const HeavyDropDesc& d) {
  for (int k = 0; k < kHeavyDropShots; ++k) {
    const int x = TruncToInt(pool[k].x);
    const int y = TruncToInt(pool[k].y);
    if (ReachesPlayfield(x, y, d.width, d.height))
      zuDraw::DrawObjectAdditive(x, y, *d.picture, 0, 0, d.width, d.height);
  }
}
