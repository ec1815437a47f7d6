/*
 * Schedules, moves and draws the quad shot's 20 records. Each Schedule call advances every
 * record's own counter and launches the idle records of any volley whose key it meets. Move steps
 * the active shots and parks those that leave the screen, meet a bomb or hit the ship. Draw shows
 * the active ones.
 */
#include "game/stages/weapons/quad_shot.h"

#include "engine/draw.h"
#include "game/stages/weapons/bullet.h"
#include "platform/random.h"

namespace {

constexpr int kShots = kQuadMuzzles * kQuadVolleys;
constexpr float kAim = 20.0f;
constexpr ShipBox kBox{10.0f, 30.0f, 20.0f, 30.0f};

}  // namespace

void QuadShotSchedule(QuadShotRecord* pool, const QuadShotDesc& d) {
  // Every record's counter advances on each call and drops to 0 on reaching d.wrap, so with wrap
  // 630 it runs 0 .. 629.
  for (int r = 0; r < kShots; ++r)
    if (++pool[r].volleyCounter >= d.wrap) pool[r].volleyCounter = 0;
  for (int v = 0; v < kQuadVolleys; ++v) {
    for (int m = 0; m < kQuadMuzzles; ++m) {
      QuadShotRecord& r = pool[kQuadMuzzles * v + m];
      if (r.volleyCounter != d.keys[v] || r.active != 0) continue;
      r.active = 1;
      r.x = *d.ownerX + d.muzzles[m][0];
      r.y = *d.ownerY + d.muzzles[m][1];
      r.x0 = r.x;
      r.y0 = r.y;
      // Rand() % 30 gives 0 .. 29, so the speed is 180 .. 209.
      r.speed = static_cast<float>(plat::Rand() % 30 + 180);
      // The aim point lies 20 px right of and below the ship's position.
      r.dx = playerX + kAim - r.x;
      r.dy = playerY + kAim - r.y;
      r.angle = AimHeading(r.dx, r.dy, 0.0);
    }
  }
}

void QuadShotMove(QuadShotRecord* pool, const QuadShotDesc&) {
  const float right = ScreenRight();
  const float bottom = ScreenBottom();
  for (int i = 0; i < kShots; ++i) {
    QuadShotRecord& r = pool[i];
    if (r.active != 0) StepAlong(r.x, r.y, r.angle, r.speed);
    if (r.x > right || r.x < -20.0f || r.y + 20.0f < 0.0f || r.y > bottom || bombActive == 1) ParkShot(r);
    // Meeting the ship parks the shot, so it is used up.
    if (HitsShip(kBox, r.x, r.y)) ParkShot(r);
  }
}

void QuadShotDraw(QuadShotRecord* pool, const QuadShotDesc& d) {
  for (int i = 0; i < kShots; ++i)
    if (pool[i].active != 0) zuDraw::DrawObject(TruncToInt(pool[i].x), TruncToInt(pool[i].y), *d.picture, 0, 0, 20, 20);
}
