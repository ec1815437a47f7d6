/*
 * Starts a strike, taking the beam's place and testing the ship once, and plays its four frames in
 * Draw.
 */
#include "game/stages/weapons/arm_strike.h"

#include "engine/draw_effects.h"
#include "game/stages/weapons/bullet.h"

namespace {

constexpr ShipBox kBox{-60.0f, 30.0f, -220.0f, 30.0f};

}  // namespace

void ArmStrikeFire(ArmStrikeState& s, const ArmStrikeDesc& d) {
  if (s.running != 0) return;
  s.running = 1;
  s.x = *d.ownerX + d.offsetX;
  s.y = *d.ownerY + d.offsetY;
  HitsShip(kBox, s.x, s.y);
}

void ArmStrikeDraw(ArmStrikeState& s, const ArmStrikeDesc& d) {
  if (s.running == 0) return;
  s.frame += 1;
  // A frame left above 4 by a reset, say 7, becomes 8: nothing is drawn and the strike ends.
  if (s.frame >= 1 && s.frame <= kArmStrikeFrames) {
    const int left = kArmStrikeWidth * (s.frame - 1);
    zuDraw::DrawObjectAdditive(TruncToInt(s.x), TruncToInt(s.y), *d.picture, left, 0, left + kArmStrikeWidth,
                               kArmStrikeHeight);
  }
  if (s.frame >= kArmStrikeFrames) {
    s.frame = 0;
    s.running = 0;
  }
}
