// The player's weapons, the power item and the lock-on marker.
#include <algorithm>
#include <cmath>

#include "lettering.h"
#include "noise.h"
#include "paint.h"

namespace assetgen {

namespace {

// Multiplies degrees into radians; used only for the muzzle-flash ray angles.
constexpr float kDeg = 0.0174532925f;

// Three tones from the bright centre out to the faint rim; each painter lays outer first, then
// mid, then core, so the whiter tones pile up in the middle.
struct ShotColours {
  Rgb core, mid, outer;
};

// Levels 1 and 2 fire blue light, level 3 a hotter green.
ShotColours shotColours(int level) {
  // Only level 0 takes the blue set; every other value, negative ones included, falls through to
  // the green set.
  if (level == 0) return {rgb8(235, 250, 255), rgb8(110, 210, 255), rgb8(40, 100, 255)};
  return {rgb8(240, 255, 240), rgb8(130, 255, 190), rgb8(20, 190, 120)};
}

// One glowing bolt along a direction, brightest at its head.
void bolt(Canvas& c, float x, float y, float dirX, float dirY, float len, float width, const ShotColours& k) {
  // The tail sits len pixels behind the head along (dirX, dirY), which callers pass as a unit
  // vector.
  float tx = x - dirX * len, ty = y - dirY * len;
  c.glowSegment(tx, ty, x, y, width * 2.6f, k.outer, 0.55f, 1.6f);
  // Each inner layer starts closer to the head and is narrower: the full length, then 0.75 and 0.6
  // of it. The light therefore stacks up toward the head, and the core stops 2 px short of it.
  c.glowSegment(x - dirX * len * 0.75f, y - dirY * len * 0.75f, x, y, width * 1.4f, k.mid, 0.8f, 1.4f);
  c.glowSegment(x - dirX * len * 0.6f, y - dirY * len * 0.6f, x - dirX * 2, y - dirY * 2, width * 0.7f, k.core, 1.2f,
                1.0f);
  // The extra core glow 3 px behind the head makes the bright tip.
  c.glow(x - dirX * 3, y - dirY * 3, width * 2.2f, k.core, 0.7f, 2.0f);
}

}  // namespace

Image8 paintNarrowShot(int level, int side) {
  Canvas c(60, 60);
  ShotColours k = shotColours(level);
  // Side shots drift 2 px for every 10 they rise: lean them along their path.
  float a = side * std::atan2(2.0f, 10.0f);
  // Side 0 points straight up, (0, -1), because y grows downward. Side 1 leans by atan2(2, 10),
  // about 0.197 rad, giving dx ≈ 0.196 and dy ≈ -0.981; side -1 mirrors it.
  float dx = std::sin(a), dy = -std::cos(a);
  // Two parallel bolts sit 6.5 px either side of the centre. For side 0 the head lands at y = 10
  // and the 38 px tail reaches y = 48.
  for (float off : {-6.5f, 6.5f}) {
    float hx = 30 + off + dx * 20, hy = 30 + dy * 20;
    // Width grows by 0.4 per level: 2.0 at level 0 and 2.4 at level 1.
    bolt(c, hx, hy, dx, dy, 38, 2.0f + level * 0.4f, k);
  }
  return finish(c, Finish::Additive);
}

Image8 paintWideShot(int level, int side) {
  ShotColours k = shotColours(level);
  // The centre shot (side 0) gets a 120 px canvas and a wider, deeper arc than the 60 px side
  // shots.
  const int w = side == 0 ? 120 : 60;
  Canvas c(w, 60);
  // An arc of light bowed forward, like a wave front.
  float a = side * std::atan2(3.0f, 10.0f);
  float span = side == 0 ? 52.0f : 22.0f, bow = side == 0 ? 16.0f : 9.0f;
  float cx = w * 0.5f, cy = 30;
  // Each of the three passes draws the same 24-segment arc: first wide and dim in the outer tone,
  // then narrower and brighter toward the core.
  const int n = 24;
  for (int pass = 0; pass < 3; ++pass) {
    Rgb col = pass == 0 ? k.outer : (pass == 1 ? k.mid : k.core);
    float rad = pass == 0 ? 10.0f : (pass == 1 ? 5.0f : 2.2f);
    float inten = pass == 0 ? 0.3f : (pass == 1 ? 0.45f : 0.7f);
    for (int i = 0; i < n; ++i) {
      // s runs from -1 at one end of the arc to 1 at the other.
      float s0 = -1 + 2.0f * i / n, s1 = -1 + 2.0f * (i + 1) / n;
      auto pt = [&](float s) {
        // py = bow·s² - bow/2 puts the ends bow/2 below the centre and the middle bow/2 above it,
        // so the crest bows upward. With bow 16 that is cy - 8 in the middle and cy + 8 at the
        // ends, before rotating by a about (cx, cy).
        float px = s * span, py = bow * s * s - bow * 0.5f;
        return Vec2{cx + px * std::cos(a) - py * std::sin(a), cy + px * std::sin(a) + py * std::cos(a)};
      };
      Vec2 p0 = pt(s0), p1 = pt(s1);
      // taper is 1 at the middle of the arc and falls toward 0.4 at the ends. It thins each
      // segment to between 0.76 and 1 of rad and dims it the same way.
      float taper = 1 - 0.6f * std::fabs((s0 + s1) * 0.5f);
      c.glowSegment(p0.x, p0.y, p1.x, p1.y, rad * (0.6f + 0.4f * taper), col, inten * taper, 1.5f);
    }
  }
  // Trailing sparkle behind the crest.
  c.glowEllipse(cx, cy + 10, span * 0.5f, 8, k.outer, 0.35f, 2.0f);
  return finish(c, Finish::Additive);
}

Image8 paintMuzzleFlash(int level, int w, int h, bool wide) {
  ShotColours k = shotColours(level);
  Canvas c(w, h);
  // The centre sits a little below the middle of the picture, at 0.55 of the height.
  float cx = w * 0.5f, cy = h * 0.55f;
  // Wide flashes stretch only the horizontal radius; the vertical one is the same for both kinds.
  c.glowEllipse(cx, cy, w * (wide ? 0.45f : 0.28f), h * 0.42f, k.outer, 0.7f, 2.0f);
  c.glowEllipse(cx, cy, w * (wide ? 0.22f : 0.14f), h * 0.26f, k.mid, 0.9f, 1.6f);
  c.glow(cx, cy, std::min(w, h) * 0.18f, k.core, 1.3f, 1.5f);
  // Spikes: a forward lance and angled rays.
  int rays = wide ? 7 : 3;
  for (int i = 0; i < rays; ++i) {
    // t spreads the rays evenly from -1 to 1; the rays == 1 test keeps a single ray from dividing
    // by zero.
    float t = rays == 1 ? 0 : -1 + 2.0f * i / (rays - 1);
    // -90° points straight up on screen. The fan opens ±70° for wide flashes and ±35° for narrow
    // ones.
    float ang = (-90 + t * (wide ? 70 : 35)) * kDeg;
    // The middle ray (i == rays / 2, where t = 0) is the longer forward lance.
    float len = (i == rays / 2 ? 0.48f : 0.36f) * (wide ? w * 0.8f : h * 1.1f);
    // The cap keeps each ray's vertical reach within 98% of min(cx, cy). With cx = 20 and cy = 22,
    // a straight-up ray is limited to 19.6 px. The 0.2 floor on |sin| stops near-horizontal rays
    // from getting an unbounded cap.
    len = std::min(len, std::min(cx, cy) * 0.98f / std::max(0.2f, std::fabs(std::sin(ang))));
    c.glowSegment(cx, cy, cx + std::cos(ang) * len, cy + std::sin(ang) * len, 2.2f, k.mid, 0.9f, 1.3f);
  }
  return finish(c, Finish::Additive);
}

Image8 paintBarrageShot(int level, int size) {
  ShotColours k = shotColours(level);
  Canvas c(size, size);
  // The head sits at 0.4 of the height, and the outer trail runs down from it to 0.92.
  float cx = size * 0.5f, cy = size * 0.4f;
  float r = size * 0.16f;
  c.glowSegment(cx, cy, cx, size * 0.92f, r * 1.3f, k.outer, 0.6f, 1.8f);
  c.glow(cx, cy, r * 2.6f, k.mid, 0.8f, 2.0f);
  c.glow(cx, cy, r * 1.2f, k.core, 1.4f, 1.2f);
  return finish(c, Finish::Additive);
}

Image8 paintStreamParticle(int size, Rgb colour, uint32_t seed) {
  Canvas c(size, size);
  float h = size * 0.5f;
  c.glow(h, h, h * 0.98f, colour, 0.75f, 2.2f);
  c.glow(h, h, h * 0.45f, mix(colour, rgb8(255, 255, 255), 0.5f), 0.9f, 1.6f);
  c.glow(h, h, h * 0.22f, rgb8(255, 255, 255), 1.0f, 1.2f);
  if (size >= 30) {
    // Larger particles twinkle with a four-point star, turned a little per particle.
    float a = (seed % 4) * 0.2f;
    for (int i = 0; i < 2; ++i) {
      // The second arm is a quarter turn from the first, so the two segments make a four-point
      // star.
      float ang = a + i * 1.5707963f;
      float dx = std::cos(ang) * h * 0.9f, dy = std::sin(ang) * h * 0.9f;
      c.glowSegment(h - dx, h - dy, h + dx, h + dy, 1.6f, mix(colour, rgb8(255, 255, 255), 0.6f), 0.6f, 1.2f);
    }
  }
  return finish(c, Finish::Additive);
}

Image8 paintLockMissile() {
  Canvas c(20, 20);
  // An orange trail from y = 4 to y = 17, with a pale hot glow near its top end.
  c.glowSegment(10, 4, 10, 17, 3.5f, rgb8(255, 120, 40), 0.7f, 1.6f);
  c.glow(10, 5, 4.5f, rgb8(255, 250, 210), 1.2f, 1.3f);
  return finish(c, Finish::Additive);
}

Image8 paintPowerItem() {
  Canvas c(60, 60);
  // A glowing ring with a bright "P" inside.
  for (int y = 0; y < 60; ++y)
    for (int x = 0; x < 60; ++x) {
      // Distance from the pixel centre to the picture centre (30, 30).
      float d = std::hypot(x + 0.5f - 30, y + 0.5f - 30);
      // A Gaussian ridge that peaks at radius 20 and is about 3.2 px wide.
      float ring = std::exp(-std::pow((d - 20) / 3.2f, 2.0f));
      // The inner halo is 0.35 at the centre and fades quadratically to 0 at radius 29.
      float halo = d < 29 ? std::pow(1 - d / 29, 2.0f) * 0.35f : 0;
      c.addLight(x, y, rgb8(255, 150, 40) * (ring * 0.95f + halo));
    }
  Mask letter(60, 60);
  drawTextCentred(letter, "P", 30, 30, 30, FontStyle::Bold);
  // A soft copy of the letter gives a warm glow under the crisp letter, which is added on top of
  // it in the loop below.
  Mask glowM = blurMask(letter, 2);
  for (int y = 0; y < 60; ++y)
    for (int x = 0; x < 60; ++x) {
      c.addLight(x, y, rgb8(255, 200, 80) * (glowM.get(x, y) * 0.8f));
      c.addLight(x, y, rgb8(255, 255, 230) * letter.get(x, y));
    }
  // A small white highlight sits up and to the left of the centre.
  c.glow(22, 20, 5, rgb8(255, 255, 255), 0.5f, 1.5f);
  return finish(c, Finish::Additive);
}

Image8 paintHomingShot() {
  Canvas c(20, 60);
  Mask body(20, 60);
  // Mirroring about x = 10 closes a pointed hull from the nose at (10, 4). The body, nose and fins
  // are shaded in that order, and each later part paints over the earlier ones.
  fillPolygon(body, mirrored({{10, 4}, {12.5f, 10}, {13, 38}}, 10));
  fillRect(body, 7, 10, 13, 38);
  Material metal{rgb8(200, 205, 215), 0.6f, 24, 2.5f, Profile::Dome};
  c.shade(body, metal, 5);
  Mask nose(20, 60);
  fillPolygon(nose, mirrored({{10, 4}, {12.5f, 10}, {12.6f, 13}}, 10));
  c.shade(nose, Material{rgb8(220, 50, 40), 0.5f, 20, 2, Profile::Dome}, 6);
  Mask fins(20, 60);
  // Mirrored, these four points give one fin on each side, from x = 3 to 7 and from x = 13 to 17.
  fillPolygon(fins, mirrored({{13, 28}, {17, 36}, {17, 40}, {13, 37}}, 10));
  c.shade(fins, Material{rgb8(170, 40, 40), 0.3f, 12, 1.5f}, 7);
  // Exhaust below the body.
  for (int y = 38; y < 58; ++y) {
    // s goes from 0 at y = 38 to 0.95 at y = 57. The ellipse narrows, the colour moves from pale
    // yellow to orange, and opacity falls from 1 to about 0.43.
    float s = (y - 38) / 20.0f;
    // A fresh mask for each row lets every row carry its own colour and opacity.
    Mask f(20, 60);
    fillEllipse(f, 10, y + 0.5f, 3.2f * (1 - s), 0.8f);
    c.fill(f, mix(rgb8(255, 250, 200), rgb8(255, 90, 20), s), 1 - s * 0.6f);
  }
  return finish(c, Finish::Keyed);
}

Image8 paintLockMarker() {
  Canvas c(60, 60);
  Mask m(60, 60);
  const Rgb red = rgb8(255, 70, 50);
  // Corner brackets.
  for (int sx : {-1, 1})
    for (int sy : {-1, 1}) {
      // The corners lie 26 px from the centre, and each bracket is two 10 px arms pointing back
      // inward.
      float x0 = 30 + sx * 26, y0 = 30 + sy * 26;
      fillCapsule(m, x0, y0, x0 - sx * 10, y0, 1.3f);
      fillCapsule(m, x0, y0, x0, y0 - sy * 10, 1.3f);
    }
  // Ring and ticks.
  for (int i = 0; i < 48; ++i) {
    // 48 steps of 0.1309 rad make one full turn around a ring of radius 14.
    float a0 = i * 0.1309f, a1 = (i + 1) * 0.1309f;
    // Skipping i % 12 = 9, 10 and 11 leaves four gaps, one in each quarter turn.
    if (i % 12 > 8) continue;
    fillCapsule(m, 30 + 14 * std::cos(a0), 30 + 14 * std::sin(a0), 30 + 14 * std::cos(a1), 30 + 14 * std::sin(a1),
                0.9f);
  }
  // Four ticks at right angles run from radius 8 to 20, crossing the ring at 14.
  for (int k = 0; k < 4; ++k) {
    float a = k * 1.5707963f;
    fillCapsule(m, 30 + 8 * std::cos(a), 30 + 8 * std::sin(a), 30 + 20 * std::cos(a), 30 + 20 * std::sin(a), 0.9f);
  }
  fillEllipse(m, 30, 30, 1.8f, 1.8f);
  c.fill(m, red);
  Mask inner(60, 60);
  for (int y = 0; y < 60; ++y)
    for (int x = 0; x < 60; ++x) inner.at(x, y) = m.get(x, y) > 0.9f ? 1.0f : 0.0f;
  c.fill(inner, rgb8(255, 190, 160), 0.5f);
  return finish(c, Finish::Keyed);
}

}  // namespace assetgen
