#include "game/stages/weapons/spiral.h"

#include "engine/draw_effects.h"
#include "game/shell/assets.h"
#include "game/stages/weapons/bullet.h"

namespace {

constexpr int kCell = 20;
constexpr int kCells = 24;

float Sign(SpiralForm form) { return form == SpiralForm::R ? 1.0f : -1.0f; }

// The turned look: the heading in whole degrees (truncated) is kept in
// drawAngle; form L, whose stored heading runs backwards, turns the picture
// by its negation, form R by 360 less it, taken back into 0 .. 359.
void DrawTurned(FanShot* pool, int count, const SpiralDesc& d) {
  for (int k = 0; k < count; ++k) {
    FanShot& r = pool[k];
    r.drawAngle = TruncToInt(r.angle * 180.0 / kPi);
    int turn = d.form == SpiralForm::L ? -r.drawAngle : 360 - r.drawAngle;
    if (turn >= 360) turn -= 360;
    const int x = TruncToInt(r.x);
    const int y = TruncToInt(r.y);
    if (ReachesPlayfield(x, y, d.size, d.size))
      zuDraw::DrawObjectRotated(x, y, x + d.size, y + d.size, turn, *d.picture, 0, 0, d.size, d.size);
  }
}

}  // namespace

// The wrap comes before the keys: a key equal to the wrap never comes.
void SpiralSchedule(FanShot* pool, int count, const SpiralDesc& d) {
  const SpiralKeys& t = *d.keys;
  int32_t& c = *d.counter;
  if (++c >= t.wrap) c = t.restart;
  for (int k = 0; k < count; ++k)
    if (c == t.key[k]) SpiralSpawn(pool, d, k, t.slot[k]);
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
    if (r.x > right || r.x < -d.margin || r.y > bottom || r.y < -d.margin || bombActive == 1) ParkShot(r);
    HitsShip(d.box, r.x, r.y);
  }
}

void SpiralDraw(FanShot* pool, int count, const SpiralDesc& d) {
  if (d.look == SpiralLook::Turned) {
    DrawTurned(pool, count, d);
    return;
  }
  for (int k = 0; k < count; ++k) {
    FanShot& r = pool[k];
    const int x = TruncToInt(r.x);
    const int y = TruncToInt(r.y);
    if (ReachesPlayfield(x, y, kCell, kCell))
      zuDraw::DrawObjectAdditive(x, y, imgVAL20241, kCell * r.frame, 0, kCell * r.frame + kCell, kCell);
    if (++r.frame >= kCells) r.frame = 0;
  }
}
