/*
 * Pellets fall from one muzzle: Fire puts every idle record at the muzzle, Move shifts all records
 * sideways by their own speeds and drops live ones at one fall speed, parking them past the bottom
 * or under a live bomb, and Draw shows each as a 16-pixel cell.
 */
#include "game/stages/weapons/pellet.h"

#include "engine/draw.h"
#include "game/stages/weapons/bullet.h"

namespace {

constexpr ShipBox kBox{14.0f, 30.0f, 24.0f, 30.0f};
constexpr int kCell = 16;
// An animated pellet's frame steps through these 16 cells on every draw, parked pellets included.
constexpr int kCells = 16;

}  // namespace

void PelletFire(FallingShot* pool, int count, const PelletDesc& d) {
  for (int i = 0; i < count; ++i) {
    FallingShot& r = pool[i];
    // A single Fire releases every idle record at once, so they leave together.
    if (r.active != 0) continue;
    r.active = 1;
    r.x = *d.ownerX + d.muzzleX;
    r.y = *d.ownerY + d.muzzleY;
  }
}

void PelletMove(FallingShot* pool, int count, const PelletDesc& d) {
  // Parked pellets drift too, far below the screen; Fire puts them back.
  for (int i = 0; i < count; ++i) pool[i].x += d.sideways[i] * frameDelta;
  const float bottom = ScreenBottom();
  for (int i = 0; i < count; ++i) {
    FallingShot& r = pool[i];
    if (r.active == 0) continue;
    r.vy = d.fall;
    r.y += r.vy * frameDelta;
    if (r.y > bottom || bombActive == 1) ParkShot(r);
    HitsShip(kBox, r.x, r.y);
  }
}

void PelletDraw(FallingShot* pool, int count, const PelletDesc& d) {
  for (int i = 0; i < count; ++i) {
    FallingShot& r = pool[i];
    const int left = d.style == PelletStyle::Animated ? kCell * r.frame : 0;
    const int x = TruncToInt(r.x);
    const int y = TruncToInt(r.y);
    if (ReachesPlayfield(x, y, kCell, kCell)) zuDraw::DrawObject(x, y, *d.picture, left, 0, left + kCell, kCell);
    if (d.style == PelletStyle::Animated && ++r.frame >= kCells) r.frame = 0;
  }
}
