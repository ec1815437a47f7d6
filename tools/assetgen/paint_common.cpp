/*
 * Tiles per-cell images into sprite sheets, and supplies an empty 16×16 image, a colour-gradient
 * lookup and a polygon that traces an ellipse.
 */
#include <algorithm>
#include <cmath>

#include "paint.h"

namespace assetgen {

// Cell (c, r) is pasted at (c·cw, r·ch), and the callback gets the column first.
Image8 gridOf(int cols, int rows, int cw, int ch, const std::function<Image8(int, int)>& cell) {
  Image8 out(cols * cw, rows * ch);
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < cols; ++c) out.paste(cell(c, r), c * cw, r * ch);
  return out;
}

Image8 paintPlaceholder() { return Image8(16, 16); }

Rgb ramp(const Rgb* stops, int count, float t) {
  // With count 3 and t 0.75, t becomes 1.5 and i is 1, giving the midpoint of stops 1 and 2. At t
  // 1, i is held at count−2 and the fraction is 1, so the last stop comes back exactly. Count must
  // be at least 2.
  t = std::clamp(t, 0.0f, 1.0f) * static_cast<float>(count - 1);
  int i = std::min(count - 2, static_cast<int>(t));
  return mix(stops[i], stops[i + 1], t - static_cast<float>(i));
}

Poly ellipsePoly(float cx, float cy, float rx, float ry, int segments) {
  Poly p;
  for (int i = 0; i < segments; ++i) {
    // The first vertex is at angle 0, (cx+rx, cy), and the last one falls short of a full turn, so
    // no point repeats.
    float a = 6.28318531f * static_cast<float>(i) / static_cast<float>(segments);
    p.push_back({cx + rx * std::cos(a), cy + ry * std::sin(a)});
  }
  return p;
}

}  // namespace assetgen
