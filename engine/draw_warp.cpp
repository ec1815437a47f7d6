// The warp map: a table of texture coordinates, one per point of a screen
// rectangle, built once from the angle and the depth of each point around a
// centre, then used to paint a tunnel or a vortex from a texture every frame
// at the cost of a copy per pixel.
//
// A build the map cannot hold (a rectangle larger than its capacity, an
// empty texture, or one wider or higher than a signed 16-bit entry can
// address) is refused and leaves the last map in place. A point where
// the depth has no finite value (the centre itself, or a profile dividing by
// zero) takes texture row 0.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdlib>

#include "engine/draw_effects.h"
#include "engine/trunc.h"

namespace zuDraw {

WarpEntry warpMap[kWarpMapCapacity];
int32_t warpTexWidth = 0, warpTexHeight = 0;
int32_t warpMapWidth = 0, warpMapHeight = 0;

namespace {

constexpr double kPi = 3.14159265358979323846;

// The distance of a point from the centre by the chosen measure; any other
// measure keeps the previous point's value.
void Distance(int metric, int dx, int dy, int cx, float& d) {
  const int ax = std::abs(dx), ay = std::abs(dy);
  switch (metric) {
    case 0:
      d = static_cast<float>(std::sqrt(static_cast<double>(dx) * dx + static_cast<double>(dy) * dy));
      break;
    case 1:
      d = static_cast<float>(std::max(ax, ay));
      break;
    case 2:
      d = static_cast<float>((ax + ay) / 2.0);
      break;
    case 3:
      d = static_cast<float>(std::min(ax, ay));
      break;
    case 4:
      d = static_cast<float>(ax);
      break;
    case 5:
      d = static_cast<float>(ay);
      break;
    case 6:
      d = static_cast<float>(cx);
      break;
    default:
      break;
  }
}

// The depth factor by the chosen profile; any other profile keeps the
// previous point's value. Divisions by zero give infinity, caught later.
void Depth(int shape, double base, int dx, int dy, float& k) {
  const double ax = std::abs(dx), ay = std::abs(dy);
  switch (shape) {
    case 0:
      k = static_cast<float>(base / 32.0);
      break;
    case 1:
      k = static_cast<float>(base / ((ay + 1.0) / 10.0));
      break;
    case 2:
      k = static_cast<float>(base / ((ax + 1.0) / 10.0));
      break;
    case 3:
      k = static_cast<float>(base / std::max(ax, ay));
      break;
    case 4:
      k = static_cast<float>(base / ((ax + ay) / 2.0));
      break;
    case 5:
      k = static_cast<float>(base / std::min(ax, ay));
      break;
    default:
      break;
  }
  k = std::fabs(k);
}

// Brings a coordinate into 0 … size − 1 as adding size while negative and
// taking the remainder past the top would.
int Wrap(int64_t value, int size) {
  int64_t r = value % size;
  if (r < 0) r += size;
  return static_cast<int>(r);
}

}  // namespace

void BuildWarpMap(int texWidth, int texHeight, int mapWidth, int mapHeight, int centreX, int centreY, int period,
                  int motion, int metric, int shape) {
  if (texWidth <= 0 || texHeight <= 0 || texWidth > kWarpMaxTexture || texHeight > kWarpMaxTexture || mapWidth <= 0 ||
      mapHeight <= 0 || int64_t{mapWidth} * mapHeight > kWarpMapCapacity) {
    return;
  }
  warpTexWidth = texWidth;
  warpTexHeight = texHeight;
  warpMapWidth = mapWidth;
  warpMapHeight = mapHeight;

  int cx = centreX == -1 ? mapWidth / 2 : centreX;
  int cy = centreY == -1 ? mapHeight / 2 : centreY;
  int n = period == -1 ? 8 : period;
  if (n < 2) n = 2;
  const double base = texHeight / (2.0 * std::tan(kPi / n / 2.0));

  if (motion == 1) cy = mapHeight;
  if (motion == 3) cx = mapWidth;
  if (motion == 4) cx = 0;

  float d = 0.0f, k = 0.0f;
  for (int r = 0; r < mapHeight; ++r) {
    if (motion == 1) cy -= 1;
    if (motion == 2) cx = mapWidth;
    if (motion == 3) cx = std::max(cx - 1, 0);
    if (motion == 4) cx = std::min(cx + 1, mapWidth);
    for (int c = 0; c < mapWidth; ++c) {
      if (motion == 2) cx -= 1;
      const int dx = c - cx, dy = r - cy;
      Distance(metric, dx, dy, cx, d);
      Depth(shape, base, dx, dy, k);
      const int u = TruncToInt(std::atan2(static_cast<double>(dy), static_cast<double>(dx)) * texWidth / (2.0 * kPi));
      const double corner = std::sqrt(static_cast<double>(cx) * cx + static_cast<double>(cy) * cy);
      const double depth = (corner - d) * k / d;
      const int v = d == 0.0f || !std::isfinite(depth) ? 0 : TruncToInt(depth);
      WarpEntry& e = warpMap[static_cast<size_t>(r) * mapWidth + c];
      e.u = static_cast<uint16_t>(Wrap(u, texWidth));
      e.v = static_cast<uint16_t>(Wrap(v, texHeight));
    }
  }
}

int DrawWarpMap(int x, int y, int offsetU, int offsetV, int object) {
  plat::Surface* texture = fx::ObjectSurface(object);
  plat::Surface* target = backBuffer.get();
  if (!texture || !target) return 0;
  // A texture smaller than the map was built for would be read past its end.
  if (texture->Width() < warpTexWidth || texture->Height() < warpTexHeight) return 0;
  const uint16_t* srcBits = nullptr;
  uint16_t* dstBits = nullptr;
  int srcPitchBytes = 0, dstPitchBytes = 0;
  if (!fx::LockBoth(texture, &srcBits, &srcPitchBytes, target, &dstBits, &dstPitchBytes)) return 0;
  const int srcPitch = srcPitchBytes / 2, dstPitch = dstPitchBytes / 2;
  // Only the part of the map rectangle on the back buffer is painted.
  const int r0 = std::max(0, -y),
            r1 = static_cast<int>(std::min<int64_t>(warpMapHeight, int64_t{target->Height()} - y));
  const int c0 = std::max(0, -x), c1 = static_cast<int>(std::min<int64_t>(warpMapWidth, int64_t{target->Width()} - x));
  for (int r = r0; r < r1; ++r) {
    const WarpEntry* e = warpMap + static_cast<size_t>(r) * warpMapWidth;
    uint16_t* out = dstBits + static_cast<ptrdiff_t>(y + r) * dstPitch + x;
    for (int c = c0; c < c1; ++c) {
      const int u = Wrap(int64_t{static_cast<int16_t>(e[c].u)} + offsetU, warpTexWidth);
      const int v = Wrap(int64_t{static_cast<int16_t>(e[c].v)} + offsetV, warpTexHeight);
      out[c] = srcBits[static_cast<ptrdiff_t>(v) * srcPitch + u];
    }
  }
  texture->Unlock();
  target->Unlock();
  return 1;
}

}  // namespace zuDraw
