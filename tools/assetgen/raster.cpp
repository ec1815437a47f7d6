/*
 * Rasterises shapes into float coverage masks, combines and softens those masks, and paints them
 * onto the premultiplied Canvas as flat fills, gradients, lit plates or additive glows. The four
 * shape fills all write through keepMax, so overlapping shapes keep the highest coverage instead
 * of summing. Several mask and canvas passes first call maskBounds and visit only that box, so an
 * empty mask costs no work. over blends colour and alpha together, while addLight and the glows
 * add unbounded light and only raise alpha. finish comes last: it squeezes overbright values and
 * writes every dropped pixel as black.
 */
#include "raster.h"

#include <algorithm>
#include <cmath>

#include "noise.h"

namespace assetgen {

namespace {

float clamp01(float v) { return v < 0 ? 0 : (v > 1 ? 1 : v); }

// Writes outside the mask and zero or negative coverage are ignored. Coverage only ever rises here
// and is capped at 1, so a fill never erases an earlier one.
void keepMax(Mask& m, int x, int y, float c) {
  if (x < 0 || y < 0 || x >= m.w || y >= m.h || c <= 0) return;
  float& d = m.at(x, y);
  if (c > d) d = c > 1 ? 1 : c;
}

}  // namespace

bool maskBounds(const Mask& m, int& x0, int& y0, int& x1, int& y1) {
  // Starts with an inverted box so the first covered pixel sets all four edges. If nothing is
  // covered, x1 stays -1 and the box is meaningless, so callers return at once.
  x0 = m.w, y0 = m.h, x1 = -1, y1 = -1;
  for (int y = 0; y < m.h; ++y) {
    const float* row = &m.v[static_cast<std::size_t>(y) * m.w];
    for (int x = 0; x < m.w; ++x)
      if (row[x] > 0) {
        x0 = std::min(x0, x), x1 = std::max(x1, x);
        y0 = std::min(y0, y), y1 = std::max(y1, y);
      }
  }
  return x1 >= 0;
}

void fillPolygon(Mask& m, const Poly& pts, float value) {
  if (pts.size() < 3) return;
  float minY = pts[0].y, maxY = pts[0].y;
  for (const Vec2& p : pts) {
    minY = std::min(minY, p.y);
    maxY = std::max(maxY, p.y);
  }
  int y0 = std::max(0, static_cast<int>(std::floor(minY)));
  int y1 = std::min(m.h - 1, static_cast<int>(std::ceil(maxY)));
  constexpr int kSub = 5;  // sub-scanlines per row; across a row coverage is exact
  std::vector<float> row(static_cast<size_t>(m.w) + 1);
  struct Cross {
    float x;
    int dir;
  };
  std::vector<Cross> xs;
  for (int y = y0; y <= y1; ++y) {
    std::fill(row.begin(), row.end(), 0.0f);
    bool any = false;
    for (int s = 0; s < kSub; ++s) {
      // The five sub-scanlines sit at y + 0.1, 0.3, …, 0.9. Each adds a fifth of its exact
      // horizontal coverage, so a pixel fully inside sums to 1.
      float sy = y + (s + 0.5f) / kSub;
      xs.clear();
      for (size_t i = 0; i < pts.size(); ++i) {
        const Vec2& a = pts[i];
        const Vec2& b = pts[(i + 1) % pts.size()];
        // Horizontal edges never cross a sub-scanline, and skipping them also avoids dividing by
        // zero below.
        if (a.y == b.y) continue;
        bool down = a.y < b.y;
        float lo = down ? a.y : b.y, hi = down ? b.y : a.y;
        // The half-open range [lo, hi) counts a vertex shared by two edges only once.
        if (sy < lo || sy >= hi) continue;
        float t = (sy - a.y) / (b.y - a.y);
        // Downward edges count +1 and upward ones -1 for the nonzero winding rule.
        xs.push_back({a.x + t * (b.x - a.x), down ? 1 : -1});
      }
      if (xs.size() < 2) continue;
      std::sort(xs.begin(), xs.end(), [](const Cross& p, const Cross& q) { return p.x < q.x; });
      int wind = 0;
      for (size_t i = 0; i + 1 < xs.size(); ++i) {
        // After adding crossing i, a nonzero winding means the span up to crossing i + 1 is
        // inside. This fills outlines of either orientation, and overlapping loops fill once.
        wind += xs[i].dir;
        if (wind == 0) continue;
        float xa = std::max(0.0f, xs[i].x), xb = std::min(static_cast<float>(m.w), xs[i + 1].x);
        if (xb <= xa) continue;
        any = true;
        int ia = static_cast<int>(std::floor(xa)), ib = static_cast<int>(std::floor(xb));
        const float k = 1.0f / kSub;
        // For xa = 2.3 and xb = 5.6 this adds 0.7/5 to pixel 2, 1/5 to pixels 3 and 4, and 0.6/5
        // to pixel 5.
        if (ia == ib) {
          row[ia] += (xb - xa) * k;
        } else {
          row[ia] += (ia + 1 - xa) * k;
          for (int x = ia + 1; x < ib; ++x) row[x] += k;
          if (ib < m.w) row[ib] += (xb - ib) * k;
        }
      }
    }
    if (!any) continue;
    for (int x = 0; x < m.w; ++x) keepMax(m, x, y, row[x] * value);
  }
}

void fillEllipse(Mask& m, float cx, float cy, float rx, float ry, float value) {
  if (rx <= 0 || ry <= 0) return;
  // The box is padded by 1 px so the anti-aliased fringe just outside the outline is visited.
  int x0 = static_cast<int>(std::floor(cx - rx - 1)), x1 = static_cast<int>(std::ceil(cx + rx + 1));
  int y0 = static_cast<int>(std::floor(cy - ry - 1)), y1 = static_cast<int>(std::ceil(cy + ry + 1));
  for (int y = std::max(0, y0); y <= std::min(m.h - 1, y1); ++y)
    for (int x = std::max(0, x0); x <= std::min(m.w - 1, x1); ++x) {
      // In these normalised coordinates k = 1 exactly on the outline.
      float dx = (x + 0.5f - cx) / rx, dy = (y + 0.5f - cy) / ry;
      float k = std::sqrt(dx * dx + dy * dy);
      float cov;
      // The centre pixel would otherwise divide by k ≈ 0.
      if (k < 1e-6f) {
        cov = 1;
      } else {
        float gx = dx / rx, gy = dy / ry;
        float grad = std::sqrt(gx * gx + gy * gy) / k;
        // (k - 1) / |∇k| approximates the signed pixel distance to the outline, so coverage is 0.5
        // on the edge and ramps over about 1 px. For a circle of radius 10, a pixel at distance
        // 10.3 gives k = 1.03 and grad = 0.1, so coverage is 0.2.
        cov = clamp01(0.5f - (k - 1) / grad);
      }
      keepMax(m, x, y, cov * value);
    }
}

void fillCapsule(Mask& m, float ax, float ay, float bx, float by, float r, float value) {
  int x0 = static_cast<int>(std::floor(std::min(ax, bx) - r - 1));
  int x1 = static_cast<int>(std::ceil(std::max(ax, bx) + r + 1));
  int y0 = static_cast<int>(std::floor(std::min(ay, by) - r - 1));
  int y1 = static_cast<int>(std::ceil(std::max(ay, by) + r + 1));
  float dx = bx - ax, dy = by - ay;
  float len2 = dx * dx + dy * dy;
  for (int y = std::max(0, y0); y <= std::min(m.h - 1, y1); ++y)
    for (int x = std::max(0, x0); x <= std::min(m.w - 1, x1); ++x) {
      float px = x + 0.5f - ax, py = y + 0.5f - ay;
      // t is the pixel's projection onto the segment, clamped to its ends. A zero-length segment
      // makes a disc around a.
      float t = len2 > 0 ? clamp01((px * dx + py * dy) / len2) : 0;
      float ex = px - t * dx, ey = py - t * dy;
      float d = std::sqrt(ex * ex + ey * ey);
      // Coverage is 1 up to r - 0.5 and 0 beyond r + 0.5. For r = 1.3, d = 1.3 gives 0.5 and d =
      // 1.8 gives 0.
      keepMax(m, x, y, clamp01(r - d + 0.5f) * value);
    }
}

void fillRect(Mask& m, float x0, float y0, float x1, float y1, float value) {
  for (int y = std::max(0, static_cast<int>(std::floor(y0))); y < std::min(m.h, static_cast<int>(std::ceil(y1))); ++y) {
    // oy is the part of the row inside [y0, y1]. For y0 = 10.25 and y1 = 12.5, rows 10, 11 and 12
    // get 0.75, 1 and 0.5.
    float oy = clamp01(std::min(y + 1.0f, y1) - std::max(static_cast<float>(y), y0));
    for (int x = std::max(0, static_cast<int>(std::floor(x0))); x < std::min(m.w, static_cast<int>(std::ceil(x1)));
         ++x) {
      float ox = clamp01(std::min(x + 1.0f, x1) - std::max(static_cast<float>(x), x0));
      keepMax(m, x, y, ox * oy * value);
    }
  }
}

void subtractMask(Mask& m, const Mask& cut) {
  for (int y = 0; y < m.h; ++y)
    for (int x = 0; x < m.w; ++x) m.at(x, y) *= 1.0f - cut.get(x, y);
}

void intersectMask(Mask& m, const Mask& keep) {
  for (int y = 0; y < m.h; ++y)
    for (int x = 0; x < m.w; ++x) m.at(x, y) *= keep.get(x, y);
}

void addMask(Mask& m, const Mask& other) {
  for (int y = 0; y < m.h; ++y)
    for (int x = 0; x < m.w; ++x) m.at(x, y) = std::max(m.at(x, y), other.get(x, y));
}

Mask blurMask(const Mask& m, int radius) {
  Mask a = m;
  int x0, y0, x1, y1;
  // A zero radius or an empty mask returns an unchanged copy.
  if (radius <= 0 || !maskBounds(m, x0, y0, x1, y1)) return a;
  // Two box passes each way; the result spreads by at most twice the radius.
  x0 = std::max(0, x0 - 2 * radius), y0 = std::max(0, y0 - 2 * radius);
  x1 = std::min(m.w - 1, x1 + 2 * radius), y1 = std::min(m.h - 1, y1 + 2 * radius);
  // b holds the horizontal pass, and the vertical pass writes back into a. The second pass
  // therefore blurs the first result, and the two box blurs combine into a tent-shaped kernel.
  // Reads past the picture edge count as 0, which dims coverage near the border.
  Mask b(m.w, m.h);
  for (int pass = 0; pass < 2; ++pass) {
    for (int y = y0; y <= y1; ++y)
      for (int x = x0; x <= x1; ++x) {
        float s = 0;
        for (int k = -radius; k <= radius; ++k) s += a.get(x + k, y);
        b.at(x, y) = s / (2 * radius + 1);
      }
    for (int y = y0; y <= y1; ++y)
      for (int x = x0; x <= x1; ++x) {
        float s = 0;
        for (int k = -radius; k <= radius; ++k) s += b.get(x, y + k);
        a.at(x, y) = s / (2 * radius + 1);
      }
  }
  return a;
}

Mask dilateMask(const Mask& m, int radius) {
  Mask out(m.w, m.h);
  int x0, y0, x1, y1;
  if (!maskBounds(m, x0, y0, x1, y1)) return out;
  x0 = std::max(0, x0 - radius), y0 = std::max(0, y0 - radius);
  x1 = std::min(m.w - 1, x1 + radius), y1 = std::min(m.h - 1, y1 + radius);
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) {
      float best = 0;
      for (int dy = -radius; dy <= radius; ++dy)
        for (int dx = -radius; dx <= radius; ++dx) {
          // Allowing radius² + radius rounds the disc out. For radius 2, the offset (1, 2) is kept
          // (5 ≤ 6) but (2, 2) is not (8 > 6). Grey coverage spreads as a maximum, not as 1.
          if (dx * dx + dy * dy > radius * radius + radius) continue;
          best = std::max(best, m.get(x + dx, y + dy));
        }
      out.at(x, y) = best;
    }
  return out;
}

Poly mirrored(const Poly& rightHalf, float axis) {
  Poly out = rightHalf;
  // Reflected points are appended in reverse order, so the outline runs down the right side and
  // back up the left without crossing. With axis 10, (12.5, 10) becomes (7.5, 10).
  for (auto it = rightHalf.rbegin(); it != rightHalf.rend(); ++it) out.push_back({2 * axis - it->x, it->y});
  return out;
}

Poly translated(const Poly& p, float dx, float dy) {
  Poly out = p;
  for (Vec2& v : out) v = {v.x + dx, v.y + dy};
  return out;
}

Poly scaled(const Poly& p, float cx, float cy, float sx, float sy) {
  Poly out = p;
  for (Vec2& v : out) v = {cx + (v.x - cx) * sx, cy + (v.y - cy) * sy};
  return out;
}

Poly rotated(const Poly& p, float cx, float cy, float radians) {
  float c = std::cos(radians), s = std::sin(radians);
  Poly out = p;
  for (Vec2& v : out) {
    float dx = v.x - cx, dy = v.y - cy;
    // With y pointing down, positive radians turn the shape clockwise on screen.
    v = {cx + dx * c - dy * s, cy + dx * s + dy * c};
  }
  return out;
}

void Canvas::over(int x, int y, Rgb c, float a) {
  // c is a straight colour and is multiplied by a here. The existing premultiplied pixel is scaled
  // by 1 - a, and alpha is built the same way.
  if (!inside(x, y) || a <= 0) return;
  a = std::min(a, 1.0f);
  Px& d = at(x, y);
  float k = 1 - a;
  d.r = c.r * a + d.r * k;
  d.g = c.g * a + d.g * k;
  d.b = c.b * a + d.b * k;
  d.a = a + d.a * k;
}

void Canvas::addLight(int x, int y, Rgb c) {
  if (!inside(x, y)) return;
  Px& d = at(x, y);
  d.r += c.r;
  d.g += c.g;
  d.b += c.b;
  // Colour may exceed 1 here; finish deals with that. Alpha becomes the brightest channel of the
  // light, so dim light on an empty pixel is only partly opaque.
  d.a = std::min(1.0f, std::max(d.a, std::max(c.r, std::max(c.g, c.b))));
}

void Canvas::fill(const Mask& m, Rgb c, float opacity) {
  int x0, y0, x1, y1;
  if (!maskBounds(m, x0, y0, x1, y1)) return;
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) over(x, y, c, m.get(x, y) * opacity);
}

void Canvas::fillGradient(const Mask& m, Rgb top, Rgb bottom, float y0, float y1, float opacity) {
  int bx0, by0, bx1, by1;
  if (!maskBounds(m, bx0, by0, bx1, by1)) return;
  for (int y = by0; y <= by1; ++y) {
    // t is taken at the pixel centre between y0 and y1. When y1 ≤ y0, the whole fill uses the top
    // colour.
    float t = y1 > y0 ? clamp01((y + 0.5f - y0) / (y1 - y0)) : 0;
    Rgb c = mix(top, bottom, t);
    for (int x = bx0; x <= bx1; ++x) over(x, y, c, m.get(x, y) * opacity);
  }
}

void Canvas::shade(const Mask& m, const Material& mat, uint32_t seed, float roll, float axisAngle) {
  // Work only on the mask's bounding box (plus a margin for the slopes): hull parts are
  // small against the picture.
  int bx0, by0, bx1, by1;
  if (!maskBounds(m, bx0, by0, bx1, by1)) return;
  bx0 = std::max(0, bx0 - 1), by0 = std::max(0, by0 - 1);
  bx1 = std::min(m.w - 1, bx1 + 1), by1 = std::min(m.h - 1, by1 + 1);
  const int W = bx1 - bx0 + 1, H = by1 - by0 + 1;
  auto M = [&](int x, int y) { return m.get(bx0 + x, by0 + y); };
  // Distance from each inside pixel to the nearest outside one (chamfer, two passes).
  const float kBig = 1e9f, kDiag = 1.41421356f;
  std::vector<float> d(static_cast<std::size_t>(W) * H);
  for (int y = 0; y < H; ++y)
    for (int x = 0; x < W; ++x) d[static_cast<std::size_t>(y) * W + x] = M(x, y) >= 0.5f ? kBig : 0.0f;
  auto D = [&](int x, int y) -> float {
    return (x < 0 || y < 0 || x >= W || y >= H) ? 0.0f : d[static_cast<std::size_t>(y) * W + x];
  };
  for (int y = 0; y < H; ++y)
    for (int x = 0; x < W; ++x) {
      float& v = d[static_cast<std::size_t>(y) * W + x];
      if (v == 0) continue;
      // This sweep reaches only the left and upper neighbours, so distance flows down and to the
      // right. The backward sweep below covers the other four neighbours.
      v = std::min({v, D(x - 1, y) + 1, D(x, y - 1) + 1, D(x - 1, y - 1) + kDiag, D(x + 1, y - 1) + kDiag});
    }
  for (int y = H - 1; y >= 0; --y)
    for (int x = W - 1; x >= 0; --x) {
      float& v = d[static_cast<std::size_t>(y) * W + x];
      if (v == 0) continue;
      v = std::min({v, D(x + 1, y) + 1, D(x, y + 1) + 1, D(x + 1, y + 1) + kDiag, D(x - 1, y + 1) + kDiag});
    }
  const float bevel = std::max(0.5f, mat.bevel);
  std::vector<float> hgt(static_cast<std::size_t>(W) * H);
  for (int y = 0; y < H; ++y)
    for (int x = 0; x < W; ++x) {
      const std::size_t i = static_cast<std::size_t>(y) * W + x;
      float cov = M(x, y);
      // Coverage shifts the distance by a fraction so soft edges get fractional heights. An inside
      // pixel next to the edge with d = 1 and coverage 0.5 gets 0.5, and pixels under half covered
      // go below 0 and clamp to height 0.
      float dist = d[i] > 0 ? d[i] - 0.5f + (cov - 0.5f) : cov - 0.5f;
      float t = clamp01(dist / bevel);
      float hv;
      switch (mat.profile) {
        case Profile::Dome:
          // With bevel 3 and dist 1.5, t = 0.5. Dome gives 0.866 and the default Bevel gives 0.75.
          hv = std::sqrt(std::max(0.0f, 1 - (1 - t) * (1 - t)));
          break;
        case Profile::Flat:
          hv = 0;
          break;
        default:
          hv = 1 - (1 - t) * (1 - t);
          break;
      }
      // Scaling by the bevel keeps the slope at the edge the same for any bevel width. The Bevel
      // profile's edge slope is always 1.8 height per pixel; a wider bevel only makes the plate
      // taller.
      hgt[i] = hv * bevel * 0.9f;
    }
  auto Hh = [&](int x, int y) {
    // Clamping repeats the border heights, so the differences at the box edge stay finite.
    x = std::clamp(x, 0, W - 1);
    y = std::clamp(y, 0, H - 1);
    return hgt[static_cast<std::size_t>(y) * W + x];
  };
  // The light comes from the upper left and toward the viewer. h is the half vector between it and
  // the view direction (0, 0, 1), used for the highlight.
  float lx = -0.45f, ly = -0.62f, lz = 0.64f;
  float ll = std::sqrt(lx * lx + ly * ly + lz * lz);
  lx /= ll, ly /= ll, lz /= ll;
  float hx = lx, hy = ly, hz = lz + 1;
  float hl = std::sqrt(hx * hx + hy * hy + hz * hz);
  hx /= hl, hy /= hl, hz /= hl;
  const float cr = std::cos(roll), sr = std::sin(roll);
  const float ux = -std::sin(axisAngle), uy = std::cos(axisAngle);  // roll axis, in the screen plane
  for (int y = 0; y < H; ++y)
    for (int x = 0; x < W; ++x) {
      float cov = M(x, y);
      if (cov <= 0) continue;
      // Central differences of the height field give the unnormalised normal (-dh/dx, -dh/dy, 1).
      float nx = -(Hh(x + 1, y) - Hh(x - 1, y)) * 0.5f;
      float ny = -(Hh(x, y + 1) - Hh(x, y - 1)) * 0.5f;
      float nz = 1;
      if (roll != 0) {
        // Rodrigues' rotation of the normal about the roll axis u = (ux, uy, 0).
        float cx = uy * nz, cy = -ux * nz, cz = ux * ny - uy * nx;  // u × n
        float dot = ux * nx + uy * ny;
        float rx = nx * cr + cx * sr + ux * dot * (1 - cr);
        float ry = ny * cr + cy * sr + uy * dot * (1 - cr);
        float rz = nz * cr + cz * sr;
        nx = rx, ny = ry, nz = rz;
      }
      float nl = std::sqrt(nx * nx + ny * ny + nz * nz);
      nx /= nl, ny /= nl, nz /= nl;
      // Dividing by lz makes a flat patch score exactly 1, so lit = 1 and it shows the plain base
      // colour. Slopes facing the light brighten it, up to the 1.4 cap.
      float dif = std::max(0.0f, nx * lx + ny * ly + nz * lz) / lz;
      float lit = mat.ambient + (1 - mat.ambient) * std::min(dif, 1.4f);
      float sp = std::pow(std::max(0.0f, nx * hx + ny * hy + nz * hz), mat.shine) * mat.spec;
      const float px = static_cast<float>(bx0 + x), py = static_cast<float>(by0 + y);
      // Noise is sampled at canvas coordinates, so the mottling stays put wherever the mask's box
      // lies.
      float g = 1 + mat.grain * (fbm(px, py, 6.0f, 3, seed) * 2 - 1);
      Rgb c = mat.base * (lit * g) + mat.specColor * sp;
      // Coverage is the opacity, so soft mask edges blend into what lies beneath.
      over(bx0 + x, by0 + y, c, cov);
    }
}

void Canvas::darken(const Mask& m, float amount) {
  int x0, y0, x1, y1;
  if (!maskBounds(m, x0, y0, x1, y1)) return;
  // The loop is also clipped to the canvas, in case the mask is larger than the canvas.
  for (int y = y0; y <= std::min(y1, h - 1); ++y)
    for (int x = x0; x <= std::min(x1, w - 1); ++x) {
      float k = 1 - amount * m.get(x, y);
      // Uncovered pixels give k = 1 and are skipped.
      if (k >= 1) continue;
      Px& d = at(x, y);
      d.r *= k, d.g *= k, d.b *= k;
    }
}

namespace {
// Light falloff: 1 at the centre, 0 at distance 1, with a bright core.
float falloff(float t, float sharp) {
  if (t >= 1) return 0;
  // t = 0 gives 1. For t = 0.5 and sharp 2 it gives 0.25 × (0.55 + 0.005) ≈ 0.139; the exponential
  // adds a bright core only near the centre.
  return std::pow(1 - t, sharp) * (0.55f + 0.45f * std::exp(-t * t * 18.0f));
}
}  // namespace

void Canvas::glow(float cx, float cy, float radius, Rgb c, float intensity, float sharp) {
  glowEllipse(cx, cy, radius, radius, c, intensity, sharp);
}

void Canvas::glowEllipse(float cx, float cy, float rx, float ry, Rgb c, float intensity, float sharp) {
  // No padding is needed, because falloff is already 0 at the radius.
  int x0 = static_cast<int>(std::floor(cx - rx)), x1 = static_cast<int>(std::ceil(cx + rx));
  int y0 = static_cast<int>(std::floor(cy - ry)), y1 = static_cast<int>(std::ceil(cy + ry));
  for (int y = std::max(0, y0); y <= std::min(h - 1, y1); ++y)
    for (int x = std::max(0, x0); x <= std::min(w - 1, x1); ++x) {
      float dx = (x + 0.5f - cx) / rx, dy = (y + 0.5f - cy) / ry;
      float f = falloff(std::sqrt(dx * dx + dy * dy), sharp) * intensity;
      if (f > 0) addLight(x, y, c * f);
    }
}

void Canvas::glowSegment(float ax, float ay, float bx, float by, float radius, Rgb c, float intensity, float sharp) {
  int x0 = static_cast<int>(std::floor(std::min(ax, bx) - radius));
  int x1 = static_cast<int>(std::ceil(std::max(ax, bx) + radius));
  int y0 = static_cast<int>(std::floor(std::min(ay, by) - radius));
  int y1 = static_cast<int>(std::ceil(std::max(ay, by) + radius));
  float dx = bx - ax, dy = by - ay, len2 = dx * dx + dy * dy;
  for (int y = std::max(0, y0); y <= std::min(h - 1, y1); ++y)
    for (int x = std::max(0, x0); x <= std::min(w - 1, x1); ++x) {
      float px = x + 0.5f - ax, py = y + 0.5f - ay;
      float t = len2 > 0 ? clamp01((px * dx + py * dy) / len2) : 0;
      float ex = px - t * dx, ey = py - t * dy;
      // The distance to the nearest point of the segment, divided by radius, gives a
      // capsule-shaped glow.
      float f = falloff(std::sqrt(ex * ex + ey * ey) / radius, sharp) * intensity;
      if (f > 0) addLight(x, y, c * f);
    }
}

void Canvas::composite(const Canvas& src, int dx, int dy) {
  for (int y = 0; y < src.h; ++y)
    for (int x = 0; x < src.w; ++x) {
      if (!inside(x + dx, y + dy)) continue;
      const Px& s = src.at(x, y);
      Px& d = at(x + dx, y + dy);
      // src is premultiplied, so its colour is added as stored while the destination is scaled by
      // 1 - src alpha.
      float k = 1 - std::min(1.0f, s.a);
      d.r = s.r + d.r * k;
      d.g = s.g + d.g * k;
      d.b = s.b + d.b * k;
      d.a = std::min(1.0f, s.a + d.a * k);
    }
}

void Canvas::compositeAdd(const Canvas& src, int dx, int dy) {
  for (int y = 0; y < src.h; ++y)
    for (int x = 0; x < src.w; ++x) {
      if (!inside(x + dx, y + dy)) continue;
      const Px& s = src.at(x, y);
      Px& d = at(x + dx, y + dy);
      d.r += s.r, d.g += s.g, d.b += s.b;
      // Light adds in every channel, and alpha keeps the larger of the two.
      d.a = std::min(1.0f, std::max(d.a, s.a));
    }
}

void Image8::paste(const Image8& src, int dx, int dy) {
  for (int y = 0; y < src.h; ++y)
    for (int x = 0; x < src.w; ++x) {
      int tx = x + dx, ty = y + dy;
      if (tx < 0 || ty < 0 || tx >= w || ty >= h) continue;
      const uint8_t* s = src.px(x, y);
      uint8_t* d = px(tx, ty);
      // Raw RGB is copied, black included, so the source fully replaces what lay under it within
      // the clipped area.
      d[0] = s[0], d[1] = s[1], d[2] = s[2];
    }
}

Image8 finish(const Canvas& c, Finish how) {
  Image8 out(c.w, c.h);
  for (int y = 0; y < c.h; ++y)
    for (int x = 0; x < c.w; ++x) {
      const Px& p = c.at(x, y);
      float r = std::max(0.0f, p.r), g = std::max(0.0f, p.g), b = std::max(0.0f, p.b);
      float mx = std::max(r, std::max(g, b));
      if (mx > 1) {
        // Overbright light runs toward white instead of clipping to a flat hue.
        float wgt = clamp01((mx - 1) * 0.6f);
        r = r / mx + (1 - r / mx) * wgt;
        g = g / mx + (1 - g / mx) * wgt;
        b = b / mx + (1 - b / mx) * wgt;
        mx = 1;
      }
      bool keep = true;
      // Keyed decides by alpha, Both by brightness after the squeeze, and Additive keeps
      // everything. Dropped pixels stay black from the image's zero fill.
      if (how == Finish::Keyed) keep = p.a >= 0.5f;
      if (how == Finish::Both) keep = mx >= 0.1f;
      if (!keep) continue;
      uint8_t R = static_cast<uint8_t>(std::lround(r * 255)), G = static_cast<uint8_t>(std::lround(g * 255)),
              B = static_cast<uint8_t>(std::lround(b * 255));
      if (readsAsKey565(R, G, B)) {
        // A covered pixel of a keyed sprite must not turn into a hole: lift it to the
        // darkest colour that survives the reduction. Faint light simply ends.
        if (how != Finish::Keyed) continue;
        // 8, 8, 8 fails the r < 8 test, so it stays opaque in the 5-6-5 reduction.
        R = 8, G = 8, B = 8;
      }
      uint8_t* d = out.px(x, y);
      d[0] = R, d[1] = G, d[2] = B;
    }
  return out;
}

}  // namespace assetgen
