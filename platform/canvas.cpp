/*
 * Draws lines, fills and text straight into a surface's 16-bit pixel buffer, which the constructor
 * locks and the destructor unlocks; bits_ stays null when locking fails, and every public call
 * then returns false, 0 or kInvalidColor. Drawing ends in Plot, Span or direct row writes, each
 * limited to clip_. Lines go through PenLine to the exact integer ThinLine or the distance-tested
 * WideLine. Fills go through FillPolygon's scanline crossings to BrushSpan. Text goes through
 * DrawRun, which swaps in a narrower clip_ while it plots glyph bitmaps and fills background and
 * decoration bands as rotated polygons, then restores it.
 */
#include "platform/canvas.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "platform/cp932.h"

namespace plat {

namespace {

using i128 = __int128;

// Floor of a / b for b > 0.
long long FloorDiv(i128 a, i128 b) {
  i128 q = a / b;
  // Division truncates toward zero, so a negative inexact quotient is one too high; for a = -7, b
  // = 2, q starts at -3, the remainder is -1, and the result is -4.
  if ((a % b != 0) && (a < 0)) --q;
  return static_cast<long long>(q);
}
// Ceiling through floor of the negation: CeilDiv(7, 2) = -FloorDiv(-7, 2) = -(-4) = 4.
long long CeilDiv(i128 a, i128 b) { return -FloorDiv(-a, b); }

// Coordinates beyond this are brought in before a wide line is tested, so the
// exact integer tests cannot overflow; a line that far out only reaches the
// surface along its straight middle.
constexpr long long kFarCoordinate = 1LL << 24;
// No pen is wider than this: it already covers the largest surface.
constexpr int kMaxPenWidth = 1 << 16;

// A text position far off the surface: no glyph or band placed there can
// show, and its pixel coordinates might not fit an int.
constexpr double kFarText = 1 << 30;

bool HatchBit(int x, int y) {  // the 8 × 8 diagonal cross-hatch, aligned to the surface
  // Sets the two diagonals of each 8 × 8 tile: (0, 0) and (7, 0) are set, and so is (3, 4) because
  // 3 == 7 - 4.
  const int u = x & 7, v = y & 7;
  return u == v || u == 7 - v;
}

}  // namespace

Canvas::Canvas(Surface* surface) : surface_(surface) {
  if (!surface_ || !surface_->Valid()) return;
  uint16_t* bits = nullptr;
  int pitchBytes = 0;
  // If the lock fails, bits_ stays null, so Valid() is false and the destructor does not unlock.
  if (surface_->Lock(&bits, &pitchBytes) != Status::Ok) return;
  bits_ = bits;
  // The lock reports its pitch in bytes; each pixel is two bytes, so the row stride is counted in
  // uint16_t elements.
  pitch_ = pitchBytes / 2;
  width_ = surface_->Width();
  height_ = surface_->Height();
  // The clip starts as the whole surface; every write below stays within it, so it must never
  // extend past the surface.
  clip_ = Rect{0, 0, width_, height_};
}

Canvas::~Canvas() {
  if (bits_) surface_->Unlock();
}

Pen Canvas::SelectPen(const Pen& pen) {
  Pen old = pen_;
  pen_ = pen;
  return old;
}
Brush Canvas::SelectBrush(const Brush& brush) {
  Brush old = brush_;
  brush_ = brush;
  return old;
}
Font* Canvas::SelectFont(Font* font) {
  Font* old = font_;
  font_ = font;
  return old;
}
ColorRef Canvas::SetTextColor(ColorRef c) {
  ColorRef old = textColor_;
  textColor_ = c;
  return old;
}
ColorRef Canvas::SetBkColor(ColorRef c) {
  ColorRef old = bkColor_;
  bkColor_ = c;
  return old;
}
BkMode Canvas::SetBkMode(BkMode m) {
  BkMode old = bkMode_;
  bkMode_ = m;
  return old;
}

// ---- Pixels ----

void Canvas::Plot(int x, int y, uint16_t px) {
  // Clipping here is the only bounds check before the raw write, so every caller may pass any
  // coordinates.
  if (x < clip_.left || x >= clip_.right || y < clip_.top || y >= clip_.bottom) return;
  bits_[static_cast<size_t>(y) * pitch_ + x] = px;
}

// Writes columns x0..x1-1 of row y; an x range that lies wholly outside the clip leaves x0 >= x1,
// and the loop does nothing.
void Canvas::Span(int y, int x0, int x1, uint16_t px) {
  if (y < clip_.top || y >= clip_.bottom) return;
  x0 = std::max(x0, clip_.left);
  x1 = std::min(x1, clip_.right);
  uint16_t* row = bits_ + static_cast<size_t>(y) * pitch_;
  for (int x = x0; x < x1; ++x) row[x] = px;
}

ColorRef Canvas::GetPixel(int x, int y) const {
  // Tests against the whole surface, not clip_.
  if (!Valid() || x < 0 || y < 0 || x >= width_ || y >= height_) return kInvalidColor;
  return PixelToColorRef(bits_[static_cast<size_t>(y) * pitch_ + x]);
}

ColorRef Canvas::SetPixel(int x, int y, ColorRef c) {
  if (!Valid() || x < 0 || y < 0 || x >= width_ || y >= height_) return kInvalidColor;
  const uint16_t px = ColorRefToPixel(c);
  bits_[static_cast<size_t>(y) * pitch_ + x] = px;
  // Returns the colour read back from the stored 16-bit pixel, so it may differ from c when c does
  // not map exactly.
  return PixelToColorRef(px);
}

bool Canvas::InvertRect(const Rect& r) {
  if (!Valid()) return false;
  // Clamped to the surface rather than clip_; an empty or reversed rectangle leaves no rows or
  // columns, yet the call still succeeds.
  const int x0 = std::max(r.left, 0), x1 = std::min(r.right, width_);
  const int y0 = std::max(r.top, 0), y1 = std::min(r.bottom, height_);
  for (int y = y0; y < y1; ++y) {
    uint16_t* row = bits_ + static_cast<size_t>(y) * pitch_;
    for (int x = x0; x < x1; ++x) row[x] = static_cast<uint16_t>(~row[x]);
  }
  return true;
}

// ---- Lines ----

void Canvas::ThinLine(int x1, int y1, int x2, int y2, uint16_t px) {
  const long long dx = static_cast<long long>(x2) - x1, dy = static_cast<long long>(y2) - y1;
  const long long adx = std::llabs(dx), ady = std::llabs(dy);
  const long long n = std::max(adx, ady);
  // A zero-length line draws nothing, because the end point is always excluded.
  if (n == 0) return;
  // Walk only the steps whose major coordinate lies on the clip, so a line
  // from far outside costs no more than one across the surface.
  const bool xMajor = adx >= ady;
  const long long a0 = xMajor ? x1 : y1;
  const long long step = (xMajor ? dx : dy) > 0 ? 1 : -1;
  const long long lo = xMajor ? clip_.left : clip_.top, hi = (xMajor ? clip_.right : clip_.bottom) - 1;
  long long iFirst, iLast;
  if (step > 0) {
    // Skips the steps before the major coordinate reaches the clip; e.g. a line starting at x =
    // -10 with clip.left = 0 begins at i = 10.
    iFirst = std::max(0LL, lo - a0);
    // Stops at n - 1 so the end point itself is never plotted, which lets joined segments avoid
    // plotting their shared point twice.
    iLast = std::min(n - 1, hi - a0);
  } else {
    iFirst = std::max(0LL, a0 - hi);
    iLast = std::min(n - 1, a0 - lo);
  }
  const long long minorDelta = xMajor ? dy : dx;
  const long long minor0 = xMajor ? y1 : x1;
  for (long long i = iFirst; i <= iLast; ++i) {
    const long long major = a0 + step * i;
    // Rounds the ideal minor coordinate minor0 + minorDelta·i/n with halves going up; for
    // (0,0)→(4,1), i = 1 gives floor(6/8) = 0 and i = 2 gives floor(8/8) = 1. The 128-bit product
    // cannot overflow.
    const long long minor = minor0 + FloorDiv(static_cast<i128>(2) * minorDelta * i + n, static_cast<i128>(2) * n);
    if (minor < INT32_MIN || minor > INT32_MAX) continue;
    if (xMajor)
      Plot(static_cast<int>(major), static_cast<int>(minor), px);
    else
      Plot(static_cast<int>(minor), static_cast<int>(major), px);
  }
}

void Canvas::WideLine(int x1, int y1, int x2, int y2, int width, uint16_t px) {
  // The clamp keeps width² · len2 within 128 bits in the tests below.
  width = std::min(width, kMaxPenWidth);
  double fx1 = x1, fy1 = y1, fx2 = x2, fy2 = y2;
  // The pen's half-width plus a two-pixel margin: how far from the segment a covered pixel can
  // lie.
  const long long reach = width / 2 + 2;
  // Bring far end points in along the line (Liang–Barsky against the clip
  // grown by the pen), so the integer tests below stay in range.
  auto far = [](double v) { return std::fabs(v) > static_cast<double>(kFarCoordinate); };
  if (far(fx1) || far(fy1) || far(fx2) || far(fy2)) {
    const double minX = static_cast<double>(clip_.left - reach), maxX = static_cast<double>(clip_.right + reach);
    const double minY = static_cast<double>(clip_.top - reach), maxY = static_cast<double>(clip_.bottom + reach);
    double t0 = 0.0, t1 = 1.0;
    const double ddx = fx2 - fx1, ddy = fy2 - fy1;
    // Liang–Barsky: for each edge of the grown clip, p is the rate at which the line moves outward
    // and q the distance still inside at t = 0; p < 0 constrains the entry t0, p > 0 the exit t1.
    const double p[4] = {-ddx, ddx, -ddy, ddy};
    const double q[4] = {fx1 - minX, maxX - fx1, fy1 - minY, maxY - fy1};
    for (int k = 0; k < 4; ++k) {
      if (p[k] == 0.0) {
        // The line is parallel to this edge and wholly outside it, so nothing can show.
        if (q[k] < 0.0) return;
        continue;
      }
      const double t = q[k] / p[k];
      if (p[k] < 0.0)
        t0 = std::max(t0, t);
      else
        t1 = std::min(t1, t);
    }
    // The parameter range is empty: the line misses the grown clip.
    if (t0 > t1) return;
    const double nx1 = fx1 + t0 * ddx, ny1 = fy1 + t0 * ddy, nx2 = fx1 + t1 * ddx, ny2 = fy1 + t1 * ddy;
    fx1 = std::floor(nx1 + 0.5);
    fy1 = std::floor(ny1 + 0.5);
    fx2 = std::floor(nx2 + 0.5);
    fy2 = std::floor(ny2 + 0.5);
  }
  // Doubled coordinates: pixel centres at 2x (odd widths) or 2x + 1 (even).
  const long long off = (width % 2 == 0) ? 1 : 0;
  const long long ax = 2 * static_cast<long long>(fx1), ay = 2 * static_cast<long long>(fy1);
  const long long bx = 2 * static_cast<long long>(fx2), by = 2 * static_cast<long long>(fy2);
  const long long ux = bx - ax, uy = by - ay;
  const i128 len2 = static_cast<i128>(ux) * ux + static_cast<i128>(uy) * uy;
  const i128 w2 = static_cast<i128>(width) * width;

  // Scans only the bounding box of the segment, grown by reach and cut to the clip.
  const long long minX = std::max<long long>(std::min(fx1, fx2) - reach, clip_.left);
  const long long maxX = std::min<long long>(std::max(fx1, fx2) + reach, clip_.right - 1);
  const long long minY = std::max<long long>(std::min(fy1, fy2) - reach, clip_.top);
  const long long maxY = std::min<long long>(std::max(fy1, fy2) + reach, clip_.bottom - 1);
  const double len = std::sqrt(static_cast<double>(len2));
  for (long long y = minY; y <= maxY; ++y) {
    const long long py = 2 * y + off;
    long long x0 = minX, x1r = maxX;
    if (uy != 0) {
      // Only the columns near the band of the infinite line can be inside.
      const double cx = static_cast<double>(ax) + static_cast<double>(ux) * static_cast<double>(py - ay) / uy;
      // Horizontal half-extent of the band in doubled units: the perpendicular half-width (width,
      // when doubled) divided by the sine of the line's angle, |uy| / len.
      const double half = static_cast<double>(width) * len / std::fabs(static_cast<double>(uy));
      // Converts the band's doubled x range back to pixel columns, with one column to spare on
      // each side against rounding.
      x0 = std::max<long long>(x0, static_cast<long long>(std::floor((cx - half - off) / 2.0)) - 1);
      x1r = std::min<long long>(x1r, static_cast<long long>(std::ceil((cx + half - off) / 2.0)) + 1);
    }
    for (long long x = x0; x <= x1r; ++x) {
      const long long pxd = 2 * x + off;
      const i128 rx = pxd - ax, ry = py - ay;
      const i128 t = rx * ux + ry * uy;
      bool inside;
      // Before the start, and for a zero-length line, the test is the distance to the start point,
      // which gives the round cap or a round dot.
      if (len2 == 0 || t <= 0) {
        inside = rx * rx + ry * ry < w2;
      } else if (t >= len2) {
        const i128 sx = pxd - bx, sy = py - by;
        inside = sx * sx + sy * sy < w2;
      } else {
        // Inside the segment the test is the squared perpendicular distance, cross² / len2 <
        // width²; for width 3 along (0,0)→(10,0), pixel (5,1) gives 1600 < 3600 (inside) and (5,2)
        // gives 6400 (outside), so rows -1..1 are drawn.
        const i128 cross = rx * uy - ry * ux;
        inside = cross * cross < w2 * len2;
      }
      if (inside) Plot(static_cast<int>(x), static_cast<int>(y), px);
    }
  }
}

void Canvas::PenLine(int x1, int y1, int x2, int y2) {
  const uint16_t px = ColorRefToPixel(pen_.colour);
  // Widths 0, 1 and below all take the exact one-pixel path.
  if (pen_.width <= 1)
    ThinLine(x1, y1, x2, y2, px);
  else
    WideLine(x1, y1, x2, y2, pen_.width, px);
}

void Canvas::MoveTo(int x, int y) {
  curX_ = x;
  curY_ = y;
}

bool Canvas::LineTo(int x, int y) {
  if (!Valid()) return false;
  PenLine(curX_, curY_, x, y);
  // The current position moves to the end point, so the next LineTo continues from there.
  curX_ = x;
  curY_ = y;
  return true;
}

// ---- Fills ----

void Canvas::BrushSpan(int y, int x0, int x1, const Brush& brush) {
  switch (brush.style) {
    case BrushStyle::Hollow:
      return;
    case BrushStyle::Solid:
      Span(y, x0, x1, ColorRefToPixel(brush.colour));
      return;
    case BrushStyle::DiagCross: {
      if (y < clip_.top || y >= clip_.bottom) return;
      const uint16_t fg = ColorRefToPixel(brush.colour), bg = ColorRefToPixel(bkColor_);
      // In transparent mode the gaps of the hatch keep whatever is already on the surface.
      const bool opaque = bkMode_ == BkMode::Opaque;
      for (int x = std::max(x0, clip_.left); x < std::min(x1, clip_.right); ++x) {
        if (HatchBit(x, y))
          bits_[static_cast<size_t>(y) * pitch_ + x] = fg;
        else if (opaque)
          bits_[static_cast<size_t>(y) * pitch_ + x] = bg;
      }
      return;
    }
  }
}

void Canvas::FillPolygon(const Point* points, int count, const Brush& brush) {
  // Fewer than three points enclose no area.
  if (count < 3 || brush.style == BrushStyle::Hollow) return;
  long long minY = points[0].y, maxY = points[0].y;
  for (int i = 1; i < count; ++i) {
    minY = std::min<long long>(minY, points[i].y);
    maxY = std::max<long long>(maxY, points[i].y);
  }
  // Only rows that the polygon spans and the clip allows are scanned.
  minY = std::max<long long>(minY, clip_.top);
  maxY = std::min<long long>(maxY, clip_.bottom - 1);
  std::vector<long long> xs;
  xs.reserve(static_cast<size_t>(count));
  for (long long y = minY; y <= maxY; ++y) {
    xs.clear();
    // The row's sampling line y + 0.5 never passes through a vertex.
    const long long yc2 = 2 * y + 1;
    for (int i = 0; i < count; ++i) {
      const Point& p = points[i];
      const Point& q = points[(i + 1) % count];
      const long long py2 = 2LL * p.y, qy2 = 2LL * q.y;
      // Counts an edge only when its two ends lie on opposite sides of the sampling line.
      if ((py2 < yc2) == (qy2 < yc2)) continue;
      // Crossing x, doubled: N / D; the first pixel whose centre is at or
      // right of it is ceil((N/D - 1) / 2).
      i128 d = static_cast<i128>(q.y) - p.y;
      i128 n = static_cast<i128>(2) * p.x * d + static_cast<i128>(yc2 - py2) * (static_cast<i128>(q.x) - p.x);
      // Normalising the denominator to be positive is what CeilDiv needs (it requires b > 0).
      if (d < 0) {
        d = -d;
        n = -n;
      }
      // A crossing at x = 3.5 is 7 when doubled: ceil((7 − 1) / 2) = 3, and pixel 3, centre 3.5,
      // is the first one included.
      xs.push_back(CeilDiv(n - d, 2 * d));
    }
    std::sort(xs.begin(), xs.end());
    // After sorting, consecutive pairs bound the inside runs under the even-odd rule; a closed
    // polygon always crosses an even number of times, and each pair fills columns
    // xs[k]..xs[k+1]-1.
    for (size_t k = 0; k + 1 < xs.size(); k += 2) {
      const long long a = std::max<long long>(xs[k], clip_.left), b = std::min<long long>(xs[k + 1], clip_.right);
      if (a < b) BrushSpan(static_cast<int>(y), static_cast<int>(a), static_cast<int>(b), brush);
    }
  }
}

bool Canvas::Rectangle(int left, int top, int right, int bottom) {
  if (!Valid()) return false;
  if (left > right) std::swap(left, right);
  if (top > bottom) std::swap(top, bottom);
  // An empty rectangle draws nothing but still succeeds.
  if (left == right || top == bottom) return true;
  for (long long y = std::max(top, clip_.top); y < std::min(bottom, clip_.bottom); ++y)
    BrushSpan(static_cast<int>(y), left, right, brush_);
  const int r = right - 1, b = bottom - 1;
  if (pen_.width <= 1) {
    const uint16_t px = ColorRefToPixel(pen_.colour);
    // Top row t, bottom row b - 1, then columns l and r - 1 of every row, each clipped by Span or
    // Plot.
    Span(top, left, right, px);
    Span(b, left, right, px);
    for (long long y = std::max(top, clip_.top); y < std::min(bottom, clip_.bottom); ++y) {
      Plot(left, static_cast<int>(y), px);
      Plot(r, static_cast<int>(y), px);
    }
  } else {
    // Wide outlines run through the centres of the corner pixels; round caps fill the corners.
    PenLine(left, top, r, top);
    PenLine(r, top, r, b);
    PenLine(r, b, left, b);
    PenLine(left, b, left, top);
  }
  return true;
}

bool Canvas::Polygon(const Point* points, int count) {
  // Two points are accepted: there is no fill, and the outline is the segment drawn both ways.
  if (!Valid() || !points || count < 2) return false;
  FillPolygon(points, count, brush_);
  for (int i = 0; i < count; ++i) {
    const Point& p = points[i];
    const Point& q = points[(i + 1) % count];
    PenLine(p.x, p.y, q.x, q.y);
  }
  return true;
}

bool Canvas::PolyBezier(const Point* points, int count) {
  // With exactly one point there are no segments, and the call succeeds without drawing.
  if (!Valid() || !points || count < 1 || (count - 1) % 3 != 0) return false;
  for (int s = 0; s + 3 < count; s += 3) {
    const double x0 = points[s].x, y0 = points[s].y, x1 = points[s + 1].x, y1 = points[s + 1].y;
    const double x2 = points[s + 2].x, y2 = points[s + 2].y, x3 = points[s + 3].x, y3 = points[s + 3].y;
    // Enough straight pieces that none is longer than about 4 pixels.
    const double hull = std::hypot(x1 - x0, y1 - y0) + std::hypot(x2 - x1, y2 - y1) + std::hypot(x3 - x2, y3 - y2);
    // For example, a control polygon 100 pixels long gives 25 pieces; the clamp keeps it between 1
    // and 1024.
    const int steps = static_cast<int>(std::clamp(hull / 4.0, 1.0, 1024.0));
    int lastX = points[s].x, lastY = points[s].y;
    for (int k = 1; k <= steps; ++k) {
      int x, y;
      if (k == steps) {
        // The last piece ends on the exact end point, so adjoining segments meet without rounding
        // error.
        x = points[s + 3].x;
        y = points[s + 3].y;
      } else {
        const double t = static_cast<double>(k) / steps, u = 1.0 - t;
        const double bx = u * u * u * x0 + 3 * u * u * t * x1 + 3 * u * t * t * x2 + t * t * t * x3;
        const double by = u * u * u * y0 + 3 * u * u * t * y1 + 3 * u * t * t * y2 + t * t * t * y3;
        x = static_cast<int>(std::floor(bx + 0.5));
        y = static_cast<int>(std::floor(by + 0.5));
      }
      // Points that round to the same pixel are skipped rather than drawn as zero-length pieces.
      if (x == lastX && y == lastY) continue;
      PenLine(lastX, lastY, x, y);
      lastX = x;
      lastY = y;
    }
  }
  return true;
}

// ---- Text ----

int Canvas::RunWidth(const char* text, int length) {
  int w = 0;
  size_t at = 0;
  while (at < static_cast<size_t>(length)) {
    long code;
    const int n = font_->NextChar(text + at, static_cast<size_t>(length) - at, &code);
    // Stops at the first byte sequence the font cannot step over, so the width covers only the
    // characters before it.
    if (n <= 0) break;
    w += font_->Advance(code);
    at += static_cast<size_t>(n);
  }
  return w;
}

void Canvas::FillTextBand(double ox, double oy, int along, int from, int to, uint16_t px, const Rect& clip) {
  if (along <= 0 || to <= from) return;
  const Rect saved = clip_;
  clip_ = clip;
  // The escapement is in tenths of a degree: 900 gives 90°, where c is about 0 and s is 1.
  const double angle = font_->Escapement() / 10.0 * M_PI / 180.0;
  const double c = font_->Escapement() ? std::cos(angle) : 1.0, s = font_->Escapement() ? std::sin(angle) : 0.0;
  // Corners of the band: along the baseline (c, -s), below it (s, c).
  bool far = false;
  auto corner = [&](double a, double b) {
    // Rotates the offset (a along the baseline, b below it) about the baseline origin; screen y
    // grows downwards, so the along direction is (c, -s).
    const double x = std::floor(ox + a * c + b * s + 0.5), y = std::floor(oy - a * s + b * c + 0.5);
    if (std::fabs(x) > kFarText || std::fabs(y) > kFarText) far = true;
    return far ? Point{} : Point{static_cast<int32_t>(x), static_cast<int32_t>(y)};
  };
  const Point band[4] = {corner(0, from), corner(along, from), corner(along, to), corner(0, to)};
  // If any corner is too far for int coordinates, the whole band is skipped.
  if (!far) FillPolygon(band, 4, Brush{BrushStyle::Solid, PixelToColorRef(px)});
  // Restores clip_, which FillPolygon and Plot read in between.
  clip_ = saved;
}

void Canvas::DrawRun(int x, int y, const char* text, int length, const Rect& clip) {
  const double angle = font_->Escapement() / 10.0 * M_PI / 180.0;
  const double c = font_->Escapement() ? std::cos(angle) : 1.0, s = font_->Escapement() ? std::sin(angle) : 0.0;
  const int ascent = font_->Ascent();
  // The baseline starts one ascent below the cell's top-left corner.
  const double ox = x + ascent * s, oy = y + ascent * c;
  const bool decorate = bkMode_ == BkMode::Opaque || font_->Underline() || font_->StrikeOut();
  // The run is measured only when a band needs its length.
  const int width = decorate ? RunWidth(text, length) : 0;
  // The background band is drawn first so the glyphs land on top of it.
  if (bkMode_ == BkMode::Opaque)
    FillTextBand(ox, oy, width, -ascent, font_->Descent(), ColorRefToPixel(bkColor_), clip);

  const uint16_t fg = ColorRefToPixel(textColor_);
  const Rect saved = clip_;
  clip_ = clip;
  long pen = 0;
  size_t at = 0;
  while (at < static_cast<size_t>(length)) {
    long code;
    const int n = font_->NextChar(text + at, static_cast<size_t>(length) - at, &code);
    if (n <= 0) break;
    at += static_cast<size_t>(n);
    GlyphView g;
    // A character the font cannot render adds no advance to the pen.
    if (!font_->Render(code, g)) continue;
    const double penX = std::floor(ox + pen * c + 0.5), penY = std::floor(oy - pen * s + 0.5);
    pen += g.advance;
    // The pen still advances past a far glyph, so the characters after it keep their places.
    if (std::fabs(penX) > kFarText || std::fabs(penY) > kFarText) continue;
    const int gx = static_cast<int>(penX) + g.left;
    // g.top is the glyph's height above the baseline, so its first row lies that far up.
    const int gy = static_cast<int>(penY) - g.top;
    for (int row = 0; row < g.rows; ++row) {
      const uint8_t* src = g.bits + static_cast<ptrdiff_t>(row) * g.pitch;
      for (int col = 0; col < g.width; ++col) {
        // Mono bitmaps pack eight pixels per byte, most significant bit first; grey ones count as
        // ink at coverage 128 and above.
        const bool on = g.mono ? (src[col >> 3] & (0x80 >> (col & 7))) != 0 : src[col] >= 128;
        if (on) Plot(gx + col, gy + row, fg);
      }
    }
  }
  // clip_ is restored before the underline and strike-out, which set and restore it on their own.
  clip_ = saved;
  const int t = font_->LineThickness();
  if (font_->Underline()) FillTextBand(ox, oy, width, font_->UnderlineOffset(), font_->UnderlineOffset() + t, fg, clip);
  if (font_->StrikeOut()) FillTextBand(ox, oy, width, font_->StrikeOutOffset(), font_->StrikeOutOffset() + t, fg, clip);
}

bool Canvas::TextOut(int x, int y, const char* text, int length) {
  if (!Valid() || !font_ || !text || length < 0) return false;
  DrawRun(x, y, text, length, clip_);
  return true;
}

bool Canvas::GetTextExtent(const char* text, int length, int* width, int* height) {
  if (!Valid() || !font_ || !text || length < 0) return false;
  if (width) *width = RunWidth(text, length);
  if (height) *height = font_->Height();
  return true;
}

int Canvas::DrawText(const char* text, int length, Rect* rect, unsigned format) {
  if (!Valid() || !font_ || !text || !rect) return 0;
  // A negative length means the text runs up to its NUL.
  const size_t end = length < 0 ? std::strlen(text) : static_cast<size_t>(length);
  const bool wordBreak = (format & kDtWordBreak) != 0;
  const int maxWidth = rect->right - rect->left;
  const int cell = font_->Height();
  const bool dbcs = font_->Charset() == kShiftJisCharset;

  struct Line {
    size_t start, end;
    int width;
  };
  std::vector<Line> lines;
  size_t at = 0;
  while (at < end) {
    const size_t start = at;
    size_t breakEnd = 0, breakNext = 0;  // the last place the line may end, and where the next one starts
    bool haveBreak = false;
    int width = 0, widthAtBreak = 0;
    size_t lineEnd = end, next = end;
    while (at < end) {
      const char ch = text[at];
      if (ch == '\r' || ch == '\n') {
        lineEnd = at;
        next = at + ((ch == '\r' && at + 1 < end && text[at + 1] == '\n') ? 2 : 1);
        break;
      }
      long code;
      const int n = font_->NextChar(text + at, end - at, &code);
      // Only Shift-JIS fonts treat two-byte characters as wide, and only wide characters give
      // extra break points.
      const bool wide = dbcs && n == 2;
      // A break is possible before a space, and before a wide character that is not at the start
      // of the line; the break width excludes the space.
      if (ch == ' ' || (wide && at > start)) {
        haveBreak = true;
        breakEnd = at;
        widthAtBreak = width;
        breakNext = at;
      }
      const int adv = font_->Advance(code);
      // Wraps only when a non-space character would overflow and an earlier break exists; a word
      // with no break point stays on one line even when too wide. With advances of 10 and a width
      // of 50, "aaa bbb" wraps at the second b, giving "aaa" (width 30) and "bbb".
      if (wordBreak && ch != ' ' && at > start && width + adv > maxWidth && haveBreak && breakEnd > start) {
        lineEnd = breakEnd;
        width = widthAtBreak;
        next = breakNext;
        while (next < end && text[next] == ' ') ++next;
        break;
      }
      width += adv;
      at += static_cast<size_t>(n);
      // A break is also possible just after a wide character.
      if (wide) {
        haveBreak = true;
        breakEnd = at;
        widthAtBreak = width;
        breakNext = at;
      }
    }
    lines.push_back(Line{start, lineEnd, width});
    at = next;
  }

  // Every line, blank ones included, takes one font cell; empty text has no lines and height 0.
  const int textHeight = static_cast<int>(lines.size()) * cell;
  if (format & kDtCalcRect) {
    int widest = 0;
    for (const Line& l : lines) widest = std::max(widest, l.width);
    // With word wrapping over several lines, the given width is kept, since the lines were wrapped
    // to it.
    if (lines.size() <= 1 || !wordBreak) rect->right = rect->left + widest;
    rect->bottom = rect->top + textHeight;
    return textHeight;
  }
  Rect clip = clip_;
  if (!(format & kDtNoClip)) {
    clip.left = std::max(clip.left, rect->left);
    clip.top = std::max(clip.top, rect->top);
    clip.right = std::min(clip.right, rect->right);
    clip.bottom = std::min(clip.bottom, rect->bottom);
  }
  // A rectangle wholly clipped away draws nothing, but the height is still returned.
  if (clip.left >= clip.right || clip.top >= clip.bottom) return textHeight;
  int y = rect->top;
  for (const Line& l : lines) {
    int x = rect->left;
    if (format & kDtCenter)
      x = rect->left + (maxWidth - l.width) / 2;
    else if (format & kDtRight)
      x = rect->right - l.width;
    // The line's own width was measured over the whole run; draw that run.
    DrawRun(x, y, text + l.start, static_cast<int>(l.end - l.start), clip);
    y += cell;
  }
  return textHeight;
}

}  // namespace plat
