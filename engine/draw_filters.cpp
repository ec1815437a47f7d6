// Back-buffer filters: what has been drawn this frame changed in place (a
// rising smear, a blur, both optionally fading, 2× and 4× magnification, a
// circular mosaic and grain). Every pixel a filter rewrites is rebuilt from
// its 5-bit channels.
//
// The callers keep their regions inside the screen; a region that reaches
// outside is cut to the back buffer (and a magnified one to object 0) so that
// no filter ever reads or writes outside a surface. A region inside draws
// exactly as it would without the cut.
#include <algorithm>
#include <cmath>
#include <cstddef>

#include "engine/draw_effects.h"
#include "engine/trunc.h"
#include "platform/random.h"

namespace zuDraw {

int32_t riseNoiseIndex = 0, riseFadeNoiseIndex = 0, noiseIndex = 0, noiseRGBIndex = 0;
int32_t riseRun = 0, riseFadeRun = 0;

namespace {

constexpr int kNoiseTableSize = 10000;

int S5(uint16_t v, int c) { return fx::Channel5(v, c); }
uint16_t Rebuild(int r, int g, int b) {
  const zuPixelChannel* ch = pixelFormat.channel;
  return static_cast<uint16_t>((r << ch[0].shift5) | (g << ch[1].shift5) | (b << ch[2].shift5));
}

// The next noise value from one filter's own position; past the end the
// position restarts somewhere in the first thousand, so the grain does not
// repeat exactly.
int NextNoise(int32_t& position) {
  if (position < 0 || position >= kNoiseTableSize) position = 0;
  const int n = noiseTable[position];
  if (++position >= kNoiseTableSize) position = plat::Rand() % 1000;
  return n;
}

// The back buffer locked for one pass.
struct Locked {
  uint16_t* bits = nullptr;
  int pitch = 0, width = 0, height = 0;
  uint16_t& At(int x, int y) const { return bits[static_cast<ptrdiff_t>(y) * pitch + x]; }
};

template <class Body>
int WithBackBuffer(Body body) {
  if (!backBuffer) return 0;
  Locked b;
  int pitchBytes = 0;
  if (backBuffer->Lock(&b.bits, &pitchBytes) != plat::Status::Ok) return 0;
  b.pitch = pitchBytes / 2;
  b.width = backBuffer->Width();
  b.height = backBuffer->Height();
  body(b);
  backBuffer->Unlock();
  return 1;
}

// A region (left, top, width, height) cut to a w × h area; false when
// nothing is left.
struct Region {
  int left, top, right, bottom;  // right and bottom exclusive
};
bool Cut(int left, int top, int width, int height, int w, int h, Region& r) {
  const int64_t l = std::max<int64_t>(left, 0), t = std::max<int64_t>(top, 0);
  const int64_t rr = std::min<int64_t>(int64_t{left} + width, w), bb = std::min<int64_t>(int64_t{top} + height, h);
  if (rr <= l || bb <= t) return false;
  r = {static_cast<int>(l), static_cast<int>(t), static_cast<int>(rr), static_cast<int>(bb)};
  return true;
}

// The (faded) mean of the 4 neighbours of (x, y), in 5-bit channels.
uint16_t Mean4(const Locked& b, int x, int y, const int fade[3]) {
  const uint16_t n[4] = {b.At(x - 1, y), b.At(x + 1, y), b.At(x, y - 1), b.At(x, y + 1)};
  int c[3];
  for (int k = 0; k < 3; ++k) {
    c[k] = (S5(n[0], k) + S5(n[1], k) + S5(n[2], k) + S5(n[3], k)) >> 2;
    if (fade[k] != 0 && c[k] > 0) --c[k];
  }
  return Rebuild(c[0], c[1], c[2]);
}

// The interior of a region whose outermost rows and columns are only read:
// rows top + 1 … bottom − 2, columns left + 1 … right − 2.
int Blur(const int fade[3], int left, int top, int width, int height) {
  return WithBackBuffer([&](const Locked& b) {
    Region r;
    if (!Cut(left, top, width, height, b.width, b.height, r)) return;
    for (int y = r.top + 1; y <= r.bottom - 2; ++y)
      for (int x = r.left + 1; x <= r.right - 2; ++x) b.At(x, y) = Mean4(b, x, y, fade);
  });
}

// Each interior pixel from the one below it, or on noise-chosen pixels the
// mean of that one's neighbours. The rows read reach one below the region,
// so the region is cut one row above the screen's bottom.
int Rise(const int fade[3], int32_t& position, int32_t& run, int left, int top, int width, int height) {
  return WithBackBuffer([&](const Locked& b) {
    Region r;
    if (!Cut(left, top, width, height, b.width, b.height - 1, r)) return;
    for (int y = r.top + 1; y <= r.bottom - 2; ++y)
      for (int x = r.left + 1; x <= r.right - 2; ++x) {
        ++run;
        if (position < 0 || position >= kNoiseTableSize) position = 0;
        if (run < noiseTable[position]) {
          b.At(x, y) = Mean4(b, x, y + 1, fade);
        } else {
          b.At(x, y) = b.At(x, y + 1);
          run = 0;
          NextNoise(position);
        }
      }
  });
}

// Grain: each pixel's flagged channels raised by a noise step.
int Noise(int32_t& position, const int add[3], int shift, int left, int top, int width, int height) {
  return WithBackBuffer([&](const Locked& b) {
    Region r;
    if (!Cut(left, top, width, height, b.width, b.height, r)) return;
    for (int y = r.top; y < r.bottom; ++y)
      for (int x = r.left; x < r.right; ++x) {
        int n = NextNoise(position);
        if (shift != 0) n <<= shift;
        uint16_t& p = b.At(x, y);
        int c[3];
        for (int k = 0; k < 3; ++k) c[k] = add[k] != 0 ? std::min(S5(p, k) + n, 31) : S5(p, k);
        p = Rebuild(c[0], c[1], c[2]);
      }
  });
}

// The region magnified `factor` times into object 0 about its top-left
// corner, then copied back. sparse: only the top-left `factor` / 2 square of
// each cell is written; the rest keeps what object 0 held.
int Zoom(int factor, int left, int top, int width, int height, int sparse) {
  plat::Surface* scratch = fx::ObjectSurface(0);
  if (!scratch || !backBuffer) return 0;
  uint16_t* zbits = nullptr;
  int zpitchBytes = 0;
  if (scratch->Lock(&zbits, &zpitchBytes) != plat::Status::Ok) return 0;
  // The pixels magnified: inside the back buffer, and with their image
  // inside object 0 (whose corner stands for the region's corner).
  const int64_t xs = std::max<int64_t>(left, 0), ys = std::max<int64_t>(top, 0);
  const int64_t xe =
      std::min({int64_t{left} + width, int64_t{backBuffer->Width()}, left + int64_t{scratch->Width()} / factor});
  const int64_t ye =
      std::min({int64_t{top} + height, int64_t{backBuffer->Height()}, top + int64_t{scratch->Height()} / factor});
  const int done = WithBackBuffer([&](const Locked& b) {
    const int zpitch = zpitchBytes / 2;
    const int cell = sparse != 0 ? factor / 2 : factor;
    for (int64_t y = ys; y < ye; ++y)
      for (int64_t x = xs; x < xe; ++x) {
        const uint16_t p = b.At(static_cast<int>(x), static_cast<int>(y));
        const int64_t zx = (x - left) * factor, zy = (y - top) * factor;
        for (int j = 0; j < cell; ++j) {
          uint16_t* row = zbits + (zy + j) * zpitch + zx;
          for (int i = 0; i < cell; ++i) row[i] = p;
        }
      }
  });
  scratch->Unlock();
  if (!done) return 0;
  if (xe > xs && ye > ys) {
    const int sl = static_cast<int>((xs - left) * factor), st = static_cast<int>((ys - top) * factor);
    DrawObjectOpaque(left + sl, top + st, 0, sl, st, static_cast<int>((xe - left) * factor),
                     static_cast<int>((ye - top) * factor));
  }
  return 1;
}

}  // namespace

int FilterRise(int left, int top, int width, int height) {
  const int fade[3] = {0, 0, 0};
  return Rise(fade, riseNoiseIndex, riseRun, left, top, width, height);
}

int FilterRiseFade(int fadeR, int fadeG, int fadeB, int left, int top, int width, int height) {
  const int fade[3] = {fadeR, fadeG, fadeB};
  return Rise(fade, riseFadeNoiseIndex, riseFadeRun, left, top, width, height);
}

int FilterBlur(int left, int top, int width, int height) {
  const int fade[3] = {0, 0, 0};
  return Blur(fade, left, top, width, height);
}

int FilterBlurFade(int fadeR, int fadeG, int fadeB, int left, int top, int width, int height) {
  const int fade[3] = {fadeR, fadeG, fadeB};
  return Blur(fade, left, top, width, height);
}

int FilterZoom2(int left, int top, int width, int height, int sparse) {
  return Zoom(2, left, top, width, height, sparse);
}

int FilterZoom4(int left, int top, int width, int height, int sparse) {
  return Zoom(4, left, top, width, height, sparse);
}

int FilterMosaicCircle(int centreX, int centreY, int radius, int cell) {
  if (cell < 1) cell = 1;
  return WithBackBuffer([&](const Locked& b) {
    const int64_t cx = centreX, cy = centreY, rad = radius;
    const int64_t x0 = cx - rad < 0 ? -cx : -rad, y0 = cy - rad < 0 ? -cy : -rad;
    const int64_t x1 = cx + rad >= b.width ? b.width - cx : rad, y1 = cy + rad >= b.height ? b.height - cy : rad;
    for (int64_t j = y0; j < y1; j += cell)
      for (int64_t i = x0; i < x1; i += cell) {
        const int64_t px = cx + i, py = cy + j;
        if (px < 0 || py < 0 || px >= b.width || py >= b.height) continue;
        const uint16_t colour = b.At(static_cast<int>(px), static_cast<int>(py));
        const int64_t right = std::min<int64_t>(px + cell, b.width), bottom = std::min<int64_t>(py + cell, b.height);
        for (int64_t y = py; y < bottom; ++y)
          for (int64_t x = px; x < right; ++x) {
            const double a = static_cast<double>(x - cx), d = static_cast<double>(y - cy);
            if (TruncToInt(std::sqrt(a * a + d * d)) < radius) b.At(static_cast<int>(x), static_cast<int>(y)) = colour;
          }
      }
  });
}

int FilterNoise(int shift, int left, int top, int width, int height) {
  const int add[3] = {1, 1, 1};
  return Noise(noiseIndex, add, shift, left, top, width, height);
}

int FilterNoiseRGB(int addR, int addG, int addB, int shift, int left, int top, int width, int height) {
  const int add[3] = {addR, addG, addB};
  return Noise(noiseRGBIndex, add, shift, left, top, width, height);
}

}  // namespace zuDraw
