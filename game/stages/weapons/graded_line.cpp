#include "game/stages/weapons/graded_line.h"

#include "engine/draw.h"
#include "engine/draw_effects.h"
#include "game/stages/weapons/bullet.h"
#include "game/stages/weapons/lightning_chain.h"

namespace {

struct GradedLookInfo {
  int size;      // cell size
  float margin;  // how far past the top and left edges the line still flies
  ShipBox box;
};

// By GradedLook.
constexpr GradedLookInfo kLooks[] = {
    {20, 20.0f, {10.0f, 30.0f, 20.0f, 30.0f}},  // Animated
    {30, 30.0f, {0.0f, 30.0f, 10.0f, 30.0f}},   // Arrow
    {0, 20.0f, {10.0f, 30.0f, 20.0f, 30.0f}},   // Lightning
};
const GradedLookInfo& InfoOf(GradedLook look) { return kLooks[static_cast<int>(look)]; }

constexpr int kAnimatedCells = 7;

constexpr float kBendRate = 260.0f;
constexpr float kBendEnd = 300.0f;

// The drift of a bending shot in one frame, before its step along the
// heading; in the frame its clock passes the end there is none.
void Bend(LineShot& r, LineBend bend) {
  r.bendTimer += kBendRate * frameDelta;
  if (r.bendTimer <= kBendEnd) {
    if (bend == LineBend::Left)
      r.x -= r.speed * frameDelta / 2.0f;
    else
      r.x += r.speed * frameDelta / 2.0f;
    r.y += r.speed * frameDelta / 10.0f;
  }
  if (r.bendTimer > kBendEnd) r.bendTimer = kBendEnd;
}

}  // namespace

void GradedLineFire(LineShot* pool, int count, const GradedLineDesc& d) {
  const double turn = d.turnDegrees * kPi / 180.0;
  for (int k = 0; k < count; ++k) {
    LineShot& r = pool[k];
    if (r.active != 0) continue;
    r.active = 1;
    if (d.bend != LineBend::None) r.bendTimer = 0.0f;
    r.x = *d.ownerX + d.muzzleX;
    r.y = *d.ownerY + d.muzzleY;
    r.x0 = r.x;
    r.y0 = r.y;
    for (int j = 0; j < count; ++j) pool[j].speed = d.speeds[j];
    r.dx = playerX + d.aim - r.x;
    r.dy = playerY + d.aim - r.y;
    r.angle = AimHeading(r.dx, r.dy, turn);
  }
}

void GradedLineMove(LineShot* pool, int count, const GradedLineDesc& d) {
  const GradedLookInfo& info = InfoOf(d.look);
  const float right = ScreenRight();
  const float bottom = ScreenBottom();
  for (int k = 0; k < count; ++k) {
    LineShot& r = pool[k];
    if (r.active != 0) {
      if (d.bend != LineBend::None) Bend(r, d.bend);
      StepAlong(r.x, r.y, r.angle, r.speed);
    }
    // The slowest shot decides for the whole line; a retired shot stays
    // where it is, beyond the edge.
    const LineShot& first = pool[0];
    if (first.x + info.margin < 0.0f || first.x > right || first.y + info.margin < 0.0f || first.y > bottom)
      r.active = 0;
    HitsShip(info.box, r.x, r.y);
  }
}

void GradedLineDraw(LineShot* pool, int count, const GradedLineDesc& d) {
  if (d.look == GradedLook::Lightning) {
    LightningChainDraw(pool);
    return;
  }
  const int picture = *d.picture;
  for (int k = 0; k < count; ++k) {
    LineShot& r = pool[k];
    const int x = TruncToInt(r.x);
    const int y = TruncToInt(r.y);
    const int s = InfoOf(d.look).size;
    const bool seen = ReachesPlayfield(x, y, s, s);
    if (d.look == GradedLook::Animated) {
      if (seen) zuDraw::DrawObjectAdditive(x, y, picture, s * r.frame, 0, s * r.frame + s, s);
      if (++r.frame >= kAnimatedCells) r.frame = 0;
    } else if (seen) {
      zuDraw::DrawObjectRotated(x, y, x + s, y + s, ArrowTurn(r.angle), picture, 0, 0, s, s);
    }
  }
}
