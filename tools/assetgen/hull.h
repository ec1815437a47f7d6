// Building blocks for craft and boss hulls: shapes given in a design frame
// (facing down, or up for the player) that may be turned and banked, painted
// as lit plates with panel lines, canopies, nozzles and lights.
#pragma once

#include <cstdint>
#include <vector>

#include "paint.h"

namespace assetgen {

struct P3 {
  float x, y, z = 0;  // z: height above the wing plane, shifts sideways when banking
};

// Design frame to pixels: bank by roll about the vertical axis through (ax, ·), then turn
// by angle about (ax, ay), then move by (dx, dy).
struct Frame {
  float ax = 0, ay = 0;
  float angle = 0;  // radians, screen rotation (y down)
  float roll = 0;   // radians; positive lowers the design's +x wing
  float dx = 0, dy = 0;
  float scale = 1;  // design units to pixels, about (ax, ay)
  Vec2 map(float x, float y, float z = 0) const;
};

class Kit {
 public:
  Kit(Canvas& canvas, Frame frame, uint32_t seed) : c_(canvas), f_(frame), seed_(seed) {}

  Canvas& canvas() { return c_; }
  const Frame& frame() const { return f_; }

  Mask mask(const Poly& p, float z = 0) const;
  Mask mask3(const std::vector<P3>& p) const;
  Mask ellipse(float cx, float cy, float rx, float ry, float z = 0) const;
  Mask capsule(float ax, float ay, float bx, float by, float r, float z = 0) const;

  // A lit plate; returns its mask for later clipping.
  Mask plate(const Poly& p, const Material& m, float z = 0);
  void plate(const Mask& m, const Material& mat);
  // Panel seams from a to b, darkening only inside clip.
  void seam(const Mask& clip, float ax, float ay, float bx, float by, float amount = 0.45f, float z = 0);
  // A glass canopy: dark tinted dome with a bright reflection.
  void canopy(float cx, float cy, float rx, float ry, Rgb tint, float z = 0);
  // An engine nozzle seen from behind: dark ring, hot glowing throat.
  void nozzle(float cx, float cy, float r, Rgb hot, float z = 0);
  // A small running light.
  void light(float x, float y, float r, Rgb col, float inten = 1.0f, float z = 0);

 private:
  Canvas& c_;
  Frame f_;
  uint32_t seed_;
};

// Shared palette of the enemy fleet.
struct Fleet {
  Rgb hull = rgb8(120, 126, 140);
  Rgb dark = rgb8(70, 74, 88);
  Rgb accent = rgb8(196, 46, 44);
  Rgb trim = rgb8(226, 150, 60);
  Rgb glass = rgb8(255, 70, 50);
  Rgb glow = rgb8(255, 150, 60);
};

Material metal(Rgb base, float bevel = 3.0f, Profile profile = Profile::Bevel);

}  // namespace assetgen
