// Enemy bullets: orbs, pellets, darts for rotated draws, drops, heavy drops and
// the tall arm beam. All are light on black; the brightest part is the head.
#include <algorithm>
#include <cmath>

#include "noise.h"
#include "paint.h"

namespace assetgen {

namespace {

// kTau is a full turn in radians; kDeg is radians per degree.
constexpr float kTau = 6.28318531f;
constexpr float kDeg = 0.0174532925f;
const Rgb kWhite{1, 1, 1};

// Wraps h into [0,1) with floor, so negative or large values cycle. Each channel is a clamped
// triangle wave of h·6. At h=0, r=|−3|−1=2→1, g=0 and b<0→0, giving red; at h=1/3, h·6=2 gives
// r=0, g=2→1, b=0, giving green.
Rgb hue(float h) {
  h = h - std::floor(h);
  float r = std::clamp(std::fabs(h * 6 - 3) - 1, 0.0f, 1.0f);
  float g = std::clamp(2 - std::fabs(h * 6 - 2), 0.0f, 1.0f);
  float b = std::clamp(2 - std::fabs(h * 6 - 4), 0.0f, 1.0f);
  return {r, g, b};
}

// A round bullet: coloured halo, a bright rim, a white core.
void orb(Canvas& c, float cx, float cy, float r, Rgb colour) {
  c.glow(cx, cy, r * 1.35f, colour, 0.7f, 2.0f);
  // Visits every canvas pixel and measures from pixel centres (+0.5), with d in units of r.
  for (int y = 0; y < c.h; ++y)
    for (int x = 0; x < c.w; ++x) {
      float d = std::hypot(x + 0.5f - cx, y + 0.5f - cy) / r;
      if (d > 1.15f) continue;
      // A Gaussian ring that peaks at d=0.8 with width 0.22. At the 1.15 cut-off it is
      // exp(−(0.35/0.22)²)≈0.08, so the cut loses little.
      float rim = std::exp(-std::pow((d - 0.8f) / 0.22f, 2.0f));
      c.addLight(x, y, colour * (rim * 0.8f));
    }
  // Layers add in order: halo, rim, a paler inner glow, then a white highlight set 0.15r up and to
  // the left.
  c.glow(cx, cy, r * 0.75f, mix(colour, kWhite, 0.6f), 1.0f, 1.4f);
  c.glow(cx - r * 0.15f, cy - r * 0.15f, r * 0.4f, kWhite, 0.9f, 1.2f);
}

// A glowing streak from tail to head, widening to a round head.
void teardrop(Canvas& c, float hx, float hy, float dx, float dy, float len, float headR, Rgb colour) {
  // (dx, dy) is the unit direction from tail to head, and the tail lies len behind the head.
  float tx = hx - dx * len, ty = hy - dy * len;
  // A wide full-length streak, then a narrower, paler one over the half nearest the head. The orb
  // drawn last makes the head the brightest part.
  c.glowSegment(tx, ty, hx, hy, headR * 1.3f, colour, 0.45f, 1.8f);
  c.glowSegment(hx - dx * len * 0.5f, hy - dy * len * 0.5f, hx, hy, headR * 0.8f, mix(colour, kWhite, 0.3f), 0.6f,
                1.6f);
  orb(c, hx, hy, headR, colour);
}

}  // namespace

Image8 paintOrb(int size, Rgb colour, float radius) {
  Canvas c(size, size);
  orb(c, size * 0.5f, size * 0.5f, radius, colour);
  return finish(c, Finish::Both);
}

// Cell i takes hue i/16, so 16 evenly spaced hues stop one step short of red again.
Image8 paintCyclingPellets() {
  return gridOf(16, 1, 16, 16, [](int i, int) {
    Canvas c(16, 16);
    orb(c, 8, 8, 6.0f, hue(i / 16.0f));
    return finish(c, Finish::Both);
  });
}

Image8 paintSpinningRing(int cells, int size, Rgb colour) {
  return gridOf(cells, 1, size, size, [&](int i, int) {
    Canvas c(size, size);
    float h = size * 0.5f, r = size * 0.3f;
    c.glow(h, h, h * 0.95f, colour, 0.45f, 2.0f);
    for (int k = 0; k < 3; ++k) {
      // Each frame turns the three blobs by 1/cells of a third turn. After cells frames they have
      // moved 120°, which matches frame 0, so the strip loops; with 8 cells each step is 15°.
      float a = kTau * (i / static_cast<float>(cells) / 3.0f + k / 3.0f);
      c.glow(h + std::cos(a) * r, h + std::sin(a) * r, size * 0.2f, mix(colour, kWhite, 0.4f), 0.9f, 1.4f);
    }
    c.glow(h, h, size * 0.18f, kWhite, 0.9f, 1.2f);
    return finish(c, Finish::Additive);
  });
}

Image8 paintSparkle(int cells, int size, Rgb colour) {
  return gridOf(cells, 1, size, size, [&](int i, int) {
    Canvas c(size, size);
    float h = size * 0.5f;
    // Two cosine cycles across the strip keep intensity between 0.6 and 1.0, with peaks at cell 0
    // and cell cells/2.
    float pulse = 0.8f + 0.2f * std::cos(kTau * i / cells * 2);
    c.glow(h, h, h * 0.8f, colour, 0.8f * pulse, 2.0f);
    // The cross turns a quarter turn over the strip. Its two arms are 90° apart, so the last frame
    // leads back into the first.
    float a = kTau * i / cells / 4.0f;
    for (int k = 0; k < 2; ++k) {
      float ang = a + k * 1.5707963f;
      float dx = std::cos(ang) * h * 0.85f, dy = std::sin(ang) * h * 0.85f;
      c.glowSegment(h - dx, h - dy, h + dx, h + dy, 1.3f, mix(colour, kWhite, 0.5f), 0.8f, 1.0f);
    }
    c.glow(h, h, h * 0.35f, kWhite, 1.0f, 1.2f);
    return finish(c, Finish::Additive);
  });
}

Image8 paintPulsingBall(int cells, int size, Rgb colour) {
  return gridOf(cells, 1, size, size, [&](int i, int) {
    Canvas c(size, size);
    float h = size * 0.5f;
    float ph = kTau * i / cells;
    // The radius swings between 0.26 and 0.34 of size over one full turn of ph, and the glint
    // circles at 0.2·size in step with it.
    orb(c, h, h, size * (0.3f + 0.04f * std::sin(ph)), colour);
    // A glint circling the ball.
    c.glow(h + std::cos(ph) * size * 0.2f, h + std::sin(ph) * size * 0.2f, size * 0.14f, kWhite, 0.7f, 1.3f);
    return finish(c, Finish::Additive);
  });
}

Image8 paintLineShot() {
  // Seven frames of a pulsing rod of light; cells 7–9 repeat 0–2.
  return gridOf(10, 1, 20, 20, [](int i, int) {
    // f=i%7 makes cells 7–9 reuse frames 0–2.
    int f = i % 7;
    Canvas c(20, 20);
    // pulse runs 0.7–1.0 and half, the half-length, runs 5–8 px. The bright inner rod stops 1 px
    // short at each end.
    float pulse = 0.85f + 0.15f * std::cos(kTau * f / 7);
    float half = 6.5f + 1.5f * std::sin(kTau * f / 7);
    c.glowSegment(10, 10 - half, 10, 10 + half, 4.5f, rgb8(90, 255, 120), 0.6f * pulse, 1.8f);
    c.glowSegment(10, 10 - half + 1, 10, 10 + half - 1, 1.6f, rgb8(220, 255, 220), 1.0f * pulse, 1.0f);
    c.glow(10, 10, 3.0f, rgb8(255, 255, 255), 0.8f * pulse, 1.2f);
    return finish(c, Finish::Additive);
  });
}

Image8 paintDriftArrows(int cells, int size, float maxDrift, Rgb colour, bool widening) {
  return gridOf(cells, 1, size, size, [&](int m, int) {
    Canvas c(size, size);
    // Drift runs linearly from −maxDrift at m=0 to +maxDrift at the last cell; with 5 cells and
    // 100 it gives −100, −50, 0, 50, 100. The divisor cells−1 requires at least two cells.
    float drift = -maxDrift + 2 * maxDrift * m / static_cast<float>(cells - 1);
    // They fall at a few hundred pixels a second: lean each member along its path.
    float a = std::atan2(drift, 300.0f);
    float dx = std::sin(a), dy = std::cos(a);
    float px = -dy, py = dx;  // across the path
    float h = size * 0.5f;
    // When widening, the barbs spread 0.04 more per cell away from the middle: 0.22 at the centre
    // and 0.30 at the ends of a 5-cell strip. Otherwise spread is fixed at 0.28.
    float spread = widening ? 0.22f + 0.04f * std::fabs(m - (cells - 1) * 0.5f) : 0.28f;
    // Two barbs run from base points 0.12·size behind the centre, offset sideways by spread, to a
    // tip 0.32·size ahead. A shaft starts 0.4·size behind, and a white glow sits 3 px back from
    // the tip.
    float tipX = h + dx * size * 0.32f, tipY = h + dy * size * 0.32f;
    for (int s : {-1, 1}) {
      float bx = h - dx * size * 0.12f + px * s * size * spread, by = h - dy * size * 0.12f + py * s * size * spread;
      c.glowSegment(bx, by, tipX, tipY, 3.0f, colour, 0.6f, 1.6f);
      c.glowSegment(bx, by, tipX, tipY, 1.2f, mix(colour, kWhite, 0.6f), 0.9f, 1.0f);
    }
    c.glowSegment(h - dx * size * 0.4f, h - dy * size * 0.4f, tipX, tipY, 2.5f, colour, 0.5f, 1.6f);
    c.glow(tipX - dx * 3, tipY - dy * 3, size * 0.13f, kWhite, 0.9f, 1.3f);
    return finish(c, Finish::Both);
  });
}

Image8 paintOrbSpread() {
  // Cell 3 falls straight; the others lean by their drift, most at the ends.
  const float drifts[7] = {-165, -105, -30, 0, 30, 105, 165};
  const Rgb colour = rgb8(110, 120, 255);
  return gridOf(7, 1, 40, 40, [&](int i, int) {
    Canvas c(40, 40);
    // With 220 as the fall speed, ±165 leans atan(0.75)≈36.9°.
    float a = std::atan2(drifts[i], 220.0f);
    float dx = std::sin(a), dy = std::cos(a);
    // The zero-drift cell is a plain orb. The others are teardrops whose heads are pushed 6 px
    // along the path, so the 18 px tail fits the 40 px cell.
    if (i == 3)
      orb(c, 20, 20, 8.5f, colour);
    else
      teardrop(c, 20 + dx * 6, 20 + dy * 6, dx, dy, 18, 7.0f, colour);
    return finish(c, Finish::Both);
  });
}

// Style 0 is a needle, 2 an arrowhead, 3 a chain link and 4 a chain head; any other value, 1
// included, is the arrow bullet. Positive headings turn +x toward +y, down the image.
Image8 paintDart(int size, int headingDegrees, Rgb colour, int style) {
  Canvas c(size, size);
  const float h = size * 0.5f;
  const float ang = headingDegrees * kDeg;
  // Drawn pointing right (+x) about the centre, then turned; everything stays inside the
  // inscribed circle so no corner is lost when the game turns it.
  auto P = [&](float x, float y) {
    // Rotates a local point (x, y) by ang and moves it to the canvas centre.
    return Vec2{h + x * std::cos(ang) - y * std::sin(ang), h + x * std::sin(ang) + y * std::cos(ang)};
  };
  // R leaves 1.5 px of margin, and every shape below is sized in multiples of R.
  const float R = h - 1.5f;
  auto seg = [&](float x0, float y0, float x1, float y1, float rad, Rgb col, float inten, float sharp) {
    Vec2 a = P(x0, y0), b = P(x1, y1);
    c.glowSegment(a.x, a.y, b.x, b.y, rad, col, inten, sharp);
  };
  Rgb pale = mix(colour, kWhite, 0.55f);
  switch (style) {
    case 0: {  // small needle
      seg(-R * 0.85f, 0, R * 0.55f, 0, R * 0.38f, colour, 0.75f, 1.6f);
      seg(-R * 0.3f, 0, R * 0.6f, 0, R * 0.16f, pale, 1.0f, 1.0f);
      Vec2 t = P(R * 0.45f, 0);
      c.glow(t.x, t.y, R * 0.3f, kWhite, 0.9f, 1.3f);
      break;
    }
    case 2: {  // broad arrowhead
      // The head is a concave quad: tip, side, a notch at 0.05R, side. The blurred mask gives a
      // coloured halo and the sharp mask adds a pale fill, summed per pixel.
      Mask m(size, size);
      Poly head = {P(R * 0.92f, 0), P(-R * 0.15f, R * 0.62f), P(R * 0.05f, 0), P(-R * 0.15f, -R * 0.62f)};
      fillPolygon(m, head);
      Mask blur = blurMask(m, 2);
      for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) c.addLight(x, y, colour * (blur.get(x, y) * 0.8f) + pale * (m.get(x, y) * 0.6f));
      seg(-R * 0.85f, 0, R * 0.3f, 0, R * 0.22f, colour, 0.7f, 1.6f);
      Vec2 t = P(R * 0.45f, 0);
      c.glow(t.x, t.y, R * 0.32f, kWhite, 0.9f, 1.3f);
      break;
    }
    case 3: {  // chain link: a capsule with a chevron showing its way
      seg(-R * 0.6f, 0, R * 0.6f, 0, R * 0.42f, colour, 0.6f, 1.8f);
      seg(-R * 0.5f, 0, R * 0.5f, 0, R * 0.18f, pale, 0.7f, 1.2f);
      seg(R * 0.05f, -R * 0.3f, R * 0.45f, 0, R * 0.1f, kWhite, 0.8f, 1.0f);
      seg(R * 0.05f, R * 0.3f, R * 0.45f, 0, R * 0.1f, kWhite, 0.8f, 1.0f);
      break;
    }
    case 4: {  // chain head: a ringed spearpoint
      Mask m(size, size);
      fillPolygon(m, {P(R * 0.95f, 0), P(R * 0.05f, R * 0.5f), P(R * 0.25f, 0), P(R * 0.05f, -R * 0.5f)});
      Mask blur = blurMask(m, 1);
      for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) c.addLight(x, y, colour * (blur.get(x, y) * 0.9f) + pale * (m.get(x, y) * 0.5f));
      // The ring is centred 0.3R behind the centre with radius 0.4R. Its width, 1.6 px, does not
      // scale with R.
      Vec2 o = P(-R * 0.3f, 0);
      for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
          float d = std::hypot(x + 0.5f - o.x, y + 0.5f - o.y);
          c.addLight(x, y, colour * (std::exp(-std::pow((d - R * 0.4f) / 1.6f, 2.0f)) * 0.9f));
        }
      c.glow(o.x, o.y, R * 0.25f, kWhite, 0.8f, 1.3f);
      break;
    }
    default: {  // arrow bullet: a spindle, widest and hottest toward its tip
      // The second segment is wider and brighter and covers the front, so the spindle is widest
      // and hottest toward the tip. The pale diamond fill and the white glow at 0.5R sharpen the
      // point.
      seg(-R * 0.9f, 0, R * 0.2f, 0, R * 0.22f, colour, 0.45f, 1.8f);
      seg(-R * 0.1f, 0, R * 0.75f, 0, R * 0.36f, colour, 0.75f, 1.6f);
      Mask m(size, size);
      fillPolygon(m, {P(R * 0.92f, 0), P(R * 0.2f, R * 0.28f), P(-R * 0.7f, 0), P(R * 0.2f, -R * 0.28f)});
      for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) c.addLight(x, y, pale * (m.get(x, y) * 0.6f));
      Vec2 t = P(R * 0.5f, 0);
      c.glow(t.x, t.y, R * 0.3f, kWhite, 1.0f, 1.3f);
      break;
    }
  }
  return finish(c, Finish::Both);
}

Image8 paintDrop(int w, int h, float dirX, float dirY, Rgb colour, float headRadius) {
  Canvas c(w, h);
  // The direction is normalised and must not be zero.
  float l = std::hypot(dirX, dirY);
  float dx = dirX / l, dy = dirY / l;
  // ext is half the smaller side, except for an exactly vertical path, which may use the full
  // half-height.
  float ext = std::min(w, h) * 0.5f;
  if (dx == 0) ext = h * 0.5f;
  // The head sits ext−headRadius−1.5 from the centre along the path. For a 30×30 drop with dir
  // (1,1) and headRadius 5: the unit direction is ≈(0.707, 0.707), the head lands at ≈(21.0, 21.0)
  // and the tail is 16 long.
  float hx = w * 0.5f + dx * (ext - headRadius - 1.5f), hy = h * 0.5f + dy * (ext - headRadius - 1.5f);
  teardrop(c, hx, hy, dx, dy, (ext - headRadius) * 1.6f, headRadius, colour);
  return finish(c, Finish::Additive);
}

// Cell 0 falls down-right and cell 1 down-left; both are orange with a head radius of 5.
Image8 paintSlantDrops() {
  return gridOf(2, 1, 30, 30,
                [](int i, int) { return paintDrop(30, 30, i == 0 ? 1.0f : -1.0f, 1.0f, rgb8(255, 110, 60), 5.0f); });
}

Image8 paintHeavyDrop(int w, int h, float dirX, float dirY, Rgb colour, uint32_t seed) {
  Canvas c(w, h);
  float l = std::hypot(dirX, dirY);
  float dx = dirX / l, dy = dirY / l;
  const float cx = w * 0.5f, cy = h * 0.5f;
  // Extent from the centre to the edge along the path.
  float ext = std::min(dx != 0 ? (w * 0.5f) / std::fabs(dx) : 1e9f, dy != 0 ? (h * 0.5f) / std::fabs(dy) : 1e9f);
  float across = dx != 0 && dy != 0 ? std::min(w, h) * 0.5f : (dx == 0 ? w * 0.5f : h * 0.5f);
  // In that 40×80 case across is 20, so headR=min(10, 12.8)=10. The head lands at y 60, and
  // tailLen is 80−35=45.
  float headR = std::min(across * 0.5f, ext * 0.32f);
  float hx = cx + dx * (ext - headR * 2.0f), hy = cy + dy * (ext - headR * 2.0f);
  float tailLen = ext * 2 - headR * 3.5f;
  // Plasma tail: noisy flame streaming back from the head.
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      float rx = x + 0.5f - hx, ry = y + 0.5f - hy;
      // along is positive behind the head; side is the signed distance across the path.
      float along = -(rx * dx + ry * dy);  // distance behind the head
      float side = rx * -dy + ry * dx;
      // Only pixels from 1.4·headR ahead of the head to tailLen behind it are lit.
      if (along < -headR * 1.4f || along > tailLen) continue;
      float s = std::max(0.0f, along) / tailLen;
      // The flame narrows from 1.05·headR at the head to 0.30·headR at the tail end.
      float width = headR * (1.05f - 0.75f * s);
      float n = fbm(along * 0.9f, side * 0.9f, 9.0f, 3, seed);
      float d = std::fabs(side) / width;
      // A parabolic profile across, a (1−s)^1.4 fade along, and noise that scales the brightness.
      float f = std::max(0.0f, 1 - d * d) * std::pow(1 - s, 1.4f) * (0.55f + 0.8f * n);
      // Ahead of the head, light falls linearly to zero at 1.4·headR.
      if (along < 0) f *= std::max(0.0f, 1 + along / (headR * 1.4f));
      // The f² term whitens only where the flame is strongest.
      c.addLight(x, y, colour * (f * 0.75f) + mix(colour, kWhite, 0.5f) * (f * f * 0.35f));
    }
  c.glow(hx, hy, headR * 1.9f, colour, 0.8f, 2.2f);
  c.glow(hx, hy, headR * 1.1f, mix(colour, kWhite, 0.45f), 1.0f, 1.5f);
  c.glow(hx, hy, headR * 0.55f, kWhite, 1.2f, 1.2f);
  // Sparks shed along the tail.
  Rng rng(seed);
  for (int i = 0; i < 10; ++i) {
    float along = rng.range(headR, tailLen * 0.8f), side = rng.range(-headR, headR) * (1 - along / tailLen);
    c.glow(hx - dx * along - dy * side, hy - dy * along + dx * side, rng.range(1.5f, 3.0f), mix(colour, kWhite, 0.5f),
           0.8f, 1.2f);
  }
  // Light fades out before the border, so nothing ends in a hard edge on screen.
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      // k is 0 within 1 px of an edge and reaches 1 at 7 px, so a pixel 4 px in keeps half. This
      // pass runs after every glow, which lets it dim them all.
      float border = std::min({x + 0.5f, y + 0.5f, w - x - 0.5f, h - y - 0.5f});
      float k = std::clamp((border - 1.0f) / 6.0f, 0.0f, 1.0f);
      Px& p = c.at(x, y);
      p.r *= k, p.g *= k, p.b *= k;
    }
  return finish(c, Finish::Additive);
}

Image8 paintArmBeam() {
  // Four frames: a thin flash, the full beam, its brightest moment, the fade.
  const float widths[4] = {8, 34, 42, 22};
  const float levels[4] = {0.9f, 1.0f, 1.2f, 0.6f};
  const Rgb amber = rgb8(255, 170, 40), pale = rgb8(255, 235, 170);
  return gridOf(4, 1, 90, 400, [&](int k, int) {
    Canvas c(90, 400);
    float hw = widths[k] * 0.5f;
    for (int y = 0; y < 400; ++y) {
      // A sine ripple along y, with a phase per frame, plus a small noise term seeded 51+k per
      // frame.
      float ripple = 0.85f + 0.15f * std::sin(y * 0.11f + k * 1.7f) + 0.08f * (fbm(0, y * 1.0f, 12, 2, 51u + k) - 0.5f);
      // The last 30 rows fade toward zero at the bottom edge.
      float endFade = std::min(1.0f, (400 - y) / 30.0f);
      for (int x = 0; x < 90; ++x) {
        // d is the distance from the centre column in units of the rippled half-width plus 6 px.
        float d = std::fabs(x + 0.5f - 45) / (hw * ripple + 6);
        // At d=1.6 the outer term is already exp(−5.12)·0.7≈0.004, so skipping those pixels loses
        // almost nothing.
        if (d >= 1.6f) continue;
        float outer = std::exp(-d * d * 2.0f) * 0.7f;
        float core = std::exp(-d * d * 9.0f);
        c.addLight(x, y, (amber * outer + pale * core) * (levels[k] * endFade));
      }
    }
    // A pale flare across the top, 18 px wider than the beam on each side.
    c.glowEllipse(45, 8, hw + 18, 14, pale, 1.0f * levels[k], 1.5f);
    return finish(c, Finish::Additive);
  });
}

}  // namespace assetgen
