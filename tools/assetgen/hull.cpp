/*
 * Supplies the drawing helpers for painted hulls. Frame::map carries a design point through bank,
 * scale, rotation about the anchor and offset. Kit builds canvas-sized masks by mapping each
 * design vertex through its frame before filling. Every shading call passes the frame's roll and
 * angle and takes the next seed, so seeds follow call order. Seams, canopies, nozzles and lights
 * combine mapped masks with fills and glows on the same canvas.
 */
#include "hull.h"

#include <algorithm>
#include <cmath>

namespace assetgen {

Vec2 Frame::map(float x, float y, float z) const {
  // Bank: the design's x foreshortens and raised parts swing sideways.
  float lx = ((x - ax) * std::cos(roll) + z * std::sin(roll)) * scale;
  float ly = (y - ay) * scale;
  float c = std::cos(angle), s = std::sin(angle);
  // Rotates about the anchor (ax, ay), then adds the offset. With roll 0, angle 0, scale 1 and no
  // offset, a point maps to itself.
  return {ax + lx * c - ly * s + dx, ay + lx * s + ly * c + dy};
}

Mask Kit::mask(const Poly& p, float z) const {
  Poly q;
  q.reserve(p.size());
  // All vertices share one height z, so the whole outline swings sideways together when the frame
  // banks.
  for (const Vec2& v : p) q.push_back(f_.map(v.x, v.y, z));
  Mask m(c_.w, c_.h);
  fillPolygon(m, q);
  return m;
}

Mask Kit::mask3(const std::vector<P3>& p) const {
  Poly q;
  // Unlike mask, each vertex carries its own height, so a sloping surface banks unevenly.
  for (const P3& v : p) q.push_back(f_.map(v.x, v.y, v.z));
  Mask m(c_.w, c_.h);
  fillPolygon(m, q);
  return m;
}

Mask Kit::ellipse(float cx, float cy, float rx, float ry, float z) const {
  return mask(ellipsePoly(cx, cy, rx, ry, 32), z);
}

Mask Kit::capsule(float ax, float ay, float bx, float by, float r, float z) const {
  Poly p;
  float dx = bx - ax, dy = by - ay, l = std::hypot(dx, dy);
  // A zero-length capsule falls back to a downward axis, so its two half caps still join into a
  // circle of radius r.
  float ux = l > 0 ? dx / l : 0, uy = l > 0 ? dy / l : 1;
  const int n = 12;
  // Sweeps -90 to +90 degrees about the axis at b, then the opposite half at a; joining the two
  // arcs forms the straight sides.
  for (int i = 0; i <= n; ++i) {  // round cap at b
    float a = -1.5707963f + 3.14159265f * i / n;
    float cx = std::cos(a), sy = std::sin(a);
    p.push_back({bx + (ux * cx - uy * sy) * r, by + (uy * cx + ux * sy) * r});
  }
  for (int i = 0; i <= n; ++i) {  // round cap at a
    float a = 1.5707963f + 3.14159265f * i / n;
    float cx = std::cos(a), sy = std::sin(a);
    p.push_back({ax + (ux * cx - uy * sy) * r, ay + (uy * cx + ux * sy) * r});
  }
  return mask(p, z);
}

// Each plate takes one seed, so inserting a plate changes the seeds of every later one.
Mask Kit::plate(const Poly& p, const Material& m, float z) {
  Mask k = mask(p, z);
  c_.shade(k, m, seed_++, f_.roll, f_.angle);
  return k;
}

void Kit::plate(const Mask& m, const Material& mat) { c_.shade(m, mat, seed_++, f_.roll, f_.angle); }

void Kit::seam(const Mask& clip, float ax, float ay, float bx, float by, float amount, float z) {
  Vec2 a = f_.map(ax, ay, z), b = f_.map(bx, by, z);
  // The seam's half-width grows with scale but never falls below 0.45 pixels.
  const float r = 0.45f * std::max(1.0f, f_.scale * 0.7f);
  const float dx = b.x - a.x, dy = b.y - a.y, len2 = dx * dx + dy * dy;
  // Coverage of a thin line from a to b, shifted by (o, o).
  auto line = [&](int x, int y, float o) {
    float px = x + 0.5f - a.x - o, py = y + 0.5f - a.y - o;
    float t = len2 > 0 ? std::clamp((px * dx + py * dy) / len2, 0.0f, 1.0f) : 0.0f;
    float ex = px - t * dx, ey = py - t * dy;
    // Coverage fades linearly over one pixel around distance r from the segment, giving an
    // antialiased edge.
    return std::clamp(r - std::sqrt(ex * ex + ey * ey) + 0.5f, 0.0f, 1.0f);
  };
  // Only the segment's bounding box plus a small margin is visited, clamped to the canvas.
  int x0 = std::max(0, static_cast<int>(std::floor(std::min(a.x, b.x) - 2)));
  int x1 = std::min(c_.w - 1, static_cast<int>(std::ceil(std::max(a.x, b.x) + 3)));
  int y0 = std::max(0, static_cast<int>(std::floor(std::min(a.y, b.y) - 2)));
  int y1 = std::min(c_.h - 1, static_cast<int>(std::ceil(std::max(a.y, b.y) + 3)));
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) {
      float inside = clip.get(x, y);
      if (inside <= 0) continue;
      // Darkening is scaled by the clip mask, so a seam stays inside the plate it cuts.
      float dark = line(x, y, 0) * inside;
      if (dark > 0) {
        Px& p = c_.at(x, y);
        // amount is the darkening at full coverage: 0.4 leaves 60 % of the colour.
        float k = 1 - amount * dark;
        p.r *= k, p.g *= k, p.b *= k;
      }
      // A faint lit lip just below-right of each seam sells the depth.
      float lip = line(x, y, 0.9f) * (1 - line(x, y, 0)) * inside;
      if (lip > 0) c_.over(x, y, rgb8(230, 230, 235), lip * 0.18f);
    }
}

void Kit::canopy(float cx, float cy, float rx, float ry, Rgb tint, float z) {
  Mask m = ellipse(cx, cy, rx, ry, z);
  const float S = f_.scale;
  // The glass shades the ellipse from a darkened tint with a dome profile.
  Material glass{tint * 0.55f, 0.9f, 40, std::min(rx, ry) * 0.9f * S, Profile::Dome, 0.0f, 0.35f};
  c_.shade(m, glass, seed_++, f_.roll, f_.angle);
  Vec2 hl = f_.map(cx - rx * 0.3f, cy - ry * 0.35f, z);
  Mask spot(c_.w, c_.h);
  // The highlight sits up and left of centre, at least 0.8 pixels in radius, and is cut to the
  // canopy so it cannot spill outside it.
  fillEllipse(spot, hl.x, hl.y, std::max(0.8f, rx * 0.35f * S), std::max(0.8f, ry * 0.25f * S));
  intersectMask(spot, m);
  c_.fill(spot, rgb8(255, 255, 255), 0.7f);
  Vec2 ctr = f_.map(cx, cy + ry * 0.2f, z);
  c_.glowEllipse(ctr.x, ctr.y, rx * 0.8f * S, ry * 0.7f * S, tint, 0.35f, 2.0f);
}

void Kit::nozzle(float cx, float cy, float r, Rgb hot, float z) {
  const float S = f_.scale;
  Mask outer = ellipse(cx, cy, r, r, z);
  c_.shade(outer, Material{rgb8(60, 62, 70), 0.5f, 20, r * 0.5f * S, Profile::Dome}, seed_++, f_.roll, f_.angle);
  Mask inner = ellipse(cx, cy, r * 0.62f, r * 0.62f, z);
  // The hot core fills the inner 62 % of the shaded ring. The wide tinted glow and the small
  // near-white glow are drawn after it, both centred on the mapped centre.
  c_.fill(inner, hot * 0.8f);
  Vec2 p = f_.map(cx, cy, z);
  c_.glow(p.x, p.y, r * 1.3f * S, hot, 0.9f, 1.6f);
  c_.glow(p.x, p.y, r * 0.45f * S, rgb8(255, 250, 230), 0.9f, 1.2f);
}

void Kit::light(float x, float y, float r, Rgb col, float inten, float z) {
  Vec2 p = f_.map(x, y, z);
  // A wide, faint halo in col comes first, then a tight core mixed 60 % toward white; inten scales
  // both.
  c_.glow(p.x, p.y, r * 2.2f * f_.scale, col, 0.6f * inten, 2.0f);
  c_.glow(p.x, p.y, r * f_.scale, mix(col, rgb8(255, 255, 255), 0.6f), 1.0f * inten, 1.2f);
}

// Only base, bevel and profile are set; every other field keeps Material's default.
Material metal(Rgb base, float bevel, Profile profile) {
  Material m;
  m.base = base;
  m.bevel = bevel;
  m.profile = profile;
  return m;
}

}  // namespace assetgen
