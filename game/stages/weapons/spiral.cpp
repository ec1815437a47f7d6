#include "game/stages/weapons/spiral.h"

#include "engine/draw_effects.h"
#include "game/shell/assets.h"
#include "game/stages/weapons/bullet.h"

namespace {

// The counter runs 1 .. 359 after a reset, then 10 .. 359 over and over: the
// call that would reach 360 starts again at 10 and fires step 0 at once.
// The wrap comes before the keys, so step 35 (key 360) never fires.
constexpr int32_t kWrap = 360;
constexpr int32_t kRestart = 10;
constexpr int32_t kKeyStep = 10;
constexpr float kMargin = 20.0f;
constexpr ShipBox kBox{10.0f, 30.0f, 20.0f, 30.0f};
constexpr int kCell = 20;
constexpr int kCells = 24;

float Sign(SpiralForm form) { return form == SpiralForm::R ? 1.0f : -1.0f; }

}  // namespace

void SpiralSchedule(FanShot* pool, int count, const SpiralDesc& d) {
  int32_t& c = *d.counter;
  if (++c >= kWrap) c = kRestart;
  for (int k = 0; k < count; ++k)
    if (c == kKeyStep * (k % kSpiralBand + 1)) SpiralSpawn(pool, d, k, k);
}

void SpiralSpawn(FanShot* pool, const SpiralDesc& d, int record, int step) {
  FanShot& r = pool[record];
  if (r.active != 0) return;
  r.active = 1;
  r.x = *d.ownerX + d.muzzleX;
  r.y = *d.ownerY + d.muzzleY;
  r.speed = d.speeds[record / kSpiralBand];
  r.angle = static_cast<float>(Sign(d.form) * step * (2.0 * kPi / 36.0));
}

void SpiralMove(FanShot* pool, int count, const SpiralDesc& d) {
  // Form L steps backwards along its stored heading, which mirrors form R
  // about the vertical through the muzzle.
  const float sign = Sign(d.form);
  const float right = ScreenRight();
  const float bottom = ScreenBottom();
  for (int k = 0; k < count; ++k) {
    FanShot& r = pool[k];
    if (r.active == 0) continue;
    StepAlong(r.x, r.y, r.angle, sign * r.speed);
    if (r.x > right || r.x < -kMargin || r.y > bottom || r.y < -kMargin || bombActive == 1) ParkShot(r);
    HitsShip(kBox, r.x, r.y);
  }
}

void SpiralDraw(FanShot* pool, int count, const SpiralDesc&) {
  for (int k = 0; k < count; ++k) {
    FanShot& r = pool[k];
    const int x = TruncToInt(r.x);
    const int y = TruncToInt(r.y);
    if (ReachesPlayfield(x, y, kCell, kCell))
      zuDraw::DrawObjectAdditive(x, y, imgVAL20241, kCell * r.frame, 0, kCell * r.frame + kCell, kCell);
    if (++r.frame >= kCells) r.frame = 0;
  }
}
