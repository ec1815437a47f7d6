// What the boss weapons' bullets share: the aim rule, the turn of a rotated
// arrow sprite, the step along a heading, the test against the ship's box,
// parking, and the screen edges.
#pragma once

#include <cmath>

#include "engine/draw.h"
#include "engine/system.h"
#include "engine/trunc.h"
#include "game/enemies/pool.h"
#include "game/player/player.h"
#include "game/shell/layout.h"

// The heading (radians, screen coordinates: 0 right, pi/2 down) from a
// point to the aim point dx, dy away, turned by `offset` radians. The turn
// is added before the half turn that points a leftward aim to the left, so
// a turned shot keeps its side of the bearing.
inline float AimHeading(float dx, float dy, double offset) {
  float angle;
  if (dx == 0.0f)
    angle = static_cast<float>(kPi / 2.0 + offset);
  else
    angle = static_cast<float>(std::atan(static_cast<double>(dy / dx)) + offset);
  if ((dx <= 0.0f && dy <= 0.0f) || (dx < 0.0f && dy > 0.0f)) angle = static_cast<float>(angle + kPi);
  return angle;
}

// The whole-degree angle an arrow sprite is turned by: 270 minus its heading
// in degrees. The rotated blit takes any whole angle modulo 360, so upward
// headings that fall outside 0..359 need no care here.
inline int ArrowTurn(float heading) { return 270 - TruncToInt(heading * 180.0 / kPi); }

// A step of pixels per second along a heading, for one frame.
inline void StepAlong(float& x, float& y, float heading, float speed) {
  y = static_cast<float>(y + std::sin(static_cast<double>(heading)) * speed * frameDelta);
  x = static_cast<float>(x + std::cos(static_cast<double>(heading)) * speed * frameDelta);
}

// The ship's box of a bullet: how far its top-left corner may lie from the
// ship's, both ends inclusive.
struct ShipBox {
  float left, right, top, bottom;
  bool Holds(float x, float y) const {
    const float ex = x - playerX;
    const float ey = y - playerY;
    return ex >= left && ex <= right && ey >= top && ey <= bottom;
  }
};

// The ship test every bullet makes after its step: a bullet in the box
// clears playerAlive, and nothing is tested while the ship is already hit.
// Returns whether this bullet hit.
inline bool HitsShip(const ShipBox& box, float x, float y) {
  if (playerAlive == 0 || !box.Holds(x, y)) return false;
  playerAlive = 0;
  return true;
}

// The screen's right and bottom edges, where most bullets leave (640 and
// 480, or 800 and 600).
inline float ScreenRight() { return static_cast<float>(layout->screenWidth); }
inline float ScreenBottom() { return static_cast<float>(layout->screenHeight); }

// Whether a w × h sprite at (x, y) reaches into the playfield. A family's
// Draw walks parked records too, and their blits draw nothing; leaving those
// blits out spares their set-up and changes nothing on the screen.
inline bool ReachesPlayfield(int x, int y, int w, int h) {
  const zuDraw::Rect& c = zuDraw::clip;
  return x < c.right && y < c.bottom && x + w > c.left && y + h > c.top;
}

// Parks a falling or flying bullet record: inactive, far below the screen.
template <class Record>
void ParkShot(Record& r) {
  r.active = 0;
  r.x = kParkX;
  r.y = kParkY;
}
