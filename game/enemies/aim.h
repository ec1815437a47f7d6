// The aim rule every aimed enemy and boss bullet uses, and the angle the
// arrow-shaped bullets are turned by when drawn.
#pragma once

#include <cmath>

#include "engine/trunc.h"
#include "game/enemies/pool.h"

// The heading from a spawn point towards an aim point dx, dy away, in
// radians on the screen (0 points right, pi/2 straight down). offset turns
// the heading before the half turn is added: a fan's spread, for instance.
// A target straight below (dx 0, dy > 0) gives pi/2 + offset; straight above
// or on the spawn point gives 3pi/2 + offset; any target to the left gets
// the half turn on top of atan.
inline float AimAngle(float dx, float dy, float offset = 0.0f) {
  float angle;
  if (dx == 0.0f)
    angle = static_cast<float>(kPi / 2 + offset);
  else
    angle = static_cast<float>(std::atan(static_cast<double>(dy / dx)) + offset);
  if ((dx <= 0.0f && dy <= 0.0f) || (dx < 0.0f && dy > 0.0f)) angle = static_cast<float>(angle + kPi);
  return angle;
}

// Whole degrees brought into 0..359, the range of the engine's sine table.
inline int WrapDegrees(int degrees) {
  const int d = degrees % 360;
  return d < 0 ? d + 360 : d;
}

// An arrow bullet is drawn at 270 minus its heading in whole degrees (the
// heading truncated towards zero first). Headings past straight up fall
// outside 0..359 and are wrapped.
inline int ArrowDrawAngle(float angle) {
  return WrapDegrees((360 - TruncToInt(static_cast<double>(angle) * 180.0 / kPi)) - 90);
}
