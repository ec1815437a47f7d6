// Blend effects: a sprite's rectangle combined pixel by pixel with what the
// back buffer already holds. All of them share one pass (clip, lock both
// surfaces, walk, unlock) and differ only in the value written over each
// opaque source pixel.
#include <algorithm>
#include <cstddef>
#include <type_traits>

#include "engine/draw_effects.h"
#include "engine/trunc.h"
#include "platform/vector_row.h"

// The two blends the game draws hundreds of times a frame run through row
// loops that the compiler vectorises; on x86-64 it also builds a wider copy
// that is chosen at run time where the processor has it. Integer work only,
// so every copy writes the same pixels.
#if defined(__GNUC__) && defined(__x86_64__) && !defined(__clang__)
#define ZU_VECTOR_CLONES __attribute__((target_clones("arch=x86-64-v4", "avx2", "default")))
#else
#define ZU_VECTOR_CLONES
#endif

namespace zuDraw {
namespace fx {

plat::Surface* ObjectSurface(int object) {
  if (object < 0 || object >= kObjectCount) return nullptr;
  plat::Surface* s = objects[object].surface.get();
  return s && s->Valid() ? s : nullptr;
}

int RunPass(int x, int y, int object, int srcLeft, int srcTop, int srcRight, int srcBottom, SourceFit fit,
            PassBody body, void* context) {
  plat::Surface* source = ObjectSurface(object);
  plat::Surface* target = backBuffer.get();
  if (!source || !target) return 0;
  const Rect c = ScreenClip();

  // 64-bit so that no rectangle, however far off, overflows on the way.
  int64_t X = x, Y = y, sl = srcLeft, st = srcTop;
  int64_t w = int64_t{srcRight} - srcLeft, h = int64_t{srcBottom} - srcTop;
  if (X + w > c.right) w = c.right - X;
  if (Y + h > c.bottom) h = c.bottom - Y;
  if (X < c.left) {
    sl += c.left - X;
    w -= c.left - X;
    X = c.left;
  }
  if (Y < c.top) {
    st += c.top - Y;
    h -= c.top - Y;
    Y = c.top;
  }
  if (w < 0 || h < 0) return 1;

  if (fit == SourceFit::Trim) {
    // What lies outside the picture is not drawn; the rest stays in place.
    if (sl < 0) {
      X -= sl;
      w += sl;
      sl = 0;
    }
    if (st < 0) {
      Y -= st;
      h += st;
      st = 0;
    }
    w = std::max<int64_t>(0, std::min<int64_t>(w, source->Width() - sl));
    h = std::max<int64_t>(0, std::min<int64_t>(h, source->Height() - st));
  }

  const uint16_t* srcBits = nullptr;
  uint16_t* dstBits = nullptr;
  int srcPitchBytes = 0, dstPitchBytes = 0;
  if (!LockBoth(source, &srcBits, &srcPitchBytes, target, &dstBits, &dstPitchBytes)) return 0;

  Pass p;
  p.srcPitch = srcPitchBytes / 2;
  p.dstPitch = dstPitchBytes / 2;
  p.w = static_cast<int>(w);
  p.h = static_cast<int>(h);
  p.x = static_cast<int>(X);
  p.y = static_cast<int>(Y);
  p.srcLeft = static_cast<int>(std::clamp<int64_t>(sl, INT32_MIN, INT32_MAX));
  p.srcTop = static_cast<int>(std::clamp<int64_t>(st, INT32_MIN, INT32_MAX));
  p.srcRight = srcRight;
  p.srcBottom = srcBottom;
  p.clip = c;
  p.srcBase = srcBits;
  p.srcWidth = source->Width();
  p.srcHeight = source->Height();
  p.source = source;
  p.dstBase = dstBits;
  p.dstWidth = target->Width();
  p.dstHeight = target->Height();
  // A corner pointer exists only where it points into the surface.
  if (sl >= 0 && st >= 0 && sl < p.srcWidth && st < p.srcHeight)
    p.src = srcBits + static_cast<ptrdiff_t>(st) * p.srcPitch + sl;
  if (p.x < p.dstWidth && p.y < p.dstHeight) p.dst = dstBits + static_cast<ptrdiff_t>(p.y) * p.dstPitch + p.x;
  if (p.dst == nullptr || (fit == SourceFit::Trim && p.src == nullptr)) p.w = p.h = 0;
  if (fit == SourceFit::Guard || (p.w > 0 && p.h > 0)) body(p, context);

  source->Unlock();
  target->Unlock();
  return 1;
}

}  // namespace fx

namespace {

using fx::Pass;
using fx::SourceFit;

const zuPixelChannel& Ch(int c) { return pixelFormat.channel[c]; }
int Native(uint16_t v, int c) { return static_cast<int>((v >> Ch(c).position) & Ch(c).max); }
// Results are not clamped: a value past a channel's range runs into the
// neighbouring field, as the callers' contract allows.
uint32_t PutNative(int value, int c) { return static_cast<uint32_t>(value) << Ch(c).position; }
uint32_t Put5(int value, int c) { return static_cast<uint32_t>(value) << Ch(c).shift5; }
int S5(uint16_t v, int c) { return fx::Channel5(v, c); }
int Level(int level) { return std::clamp(level, 0, 31); }

// The pass with one value per opaque source pixel.
template <class Kernel>
int Blend(int x, int y, int object, int srcLeft, int srcTop, int srcRight, int srcBottom, Kernel kernel) {
  return fx::RunPass(x, y, object, srcLeft, srcTop, srcRight, srcBottom, SourceFit::Trim, [&](const Pass& p) {
    for (int j = 0; j < p.h; ++j) {
      const uint16_t* s = p.src + static_cast<ptrdiff_t>(j) * p.srcPitch;
      uint16_t* d = p.dst + static_cast<ptrdiff_t>(j) * p.dstPitch;
      for (int i = 0; i < p.w; ++i)
        if (s[i] != 0) d[i] = static_cast<uint16_t>(kernel(s[i], d[i]));
    }
  });
}

// The pass with a whole-row function.
template <class Row>
int BlendRows(int x, int y, int object, int srcLeft, int srcTop, int srcRight, int srcBottom, Row row) {
  return fx::RunPass(x, y, object, srcLeft, srcTop, srcRight, srcBottom, SourceFit::Trim, [&](const Pass& p) {
    for (int j = 0; j < p.h; ++j)
      row(p.dst + static_cast<ptrdiff_t>(j) * p.dstPitch, p.src + static_cast<ptrdiff_t>(j) * p.srcPitch, p.w);
  });
}

// Halving the whole pixel and masking with halfMask halves every channel at
// once; the two halves then add without carrying into the next field.
ZU_VECTOR_CLONES void TranslucentRow(uint16_t* __restrict d, const uint16_t* __restrict s, int n, uint16_t half) {
  for (int i = 0; i < n; ++i) {
    const uint16_t a = s[i], b = d[i];
    const uint16_t mix = static_cast<uint16_t>(((a >> 1) & half) + ((b >> 1) & half));
    d[i] = a != 0 ? mix : b;
  }
}

// The additive table lookup worked out for the 5-6-5 layout: a saturating
// add of each 5-bit channel (green without its lowest bit, which comes out
// 0), all three at once within the 16-bit lane (or every lane of a vector).
// The fields' low four bits add without reaching the next field; the top
// bit of each sum and the carry out of it follow from the top bits of both
// values, and a carry fills its field with ones. Gives the table's values
// exactly, for every pair of pixels.
template <class V>
inline void Additive565(V& out, const V& a, const V& b) {
  constexpr uint16_t kTop = 0x8410;   // the top bit of each field
  constexpr uint16_t kKeep = 0xFFDF;  // every field bit (green's lowest is not one)
  const V x = a & kKeep, y = b & kKeep;
  const V low = (x & static_cast<uint16_t>(~kTop)) + (y & static_cast<uint16_t>(~kTop));
  const V sum = low ^ ((x ^ y) & kTop);
  const V carry = ((x & y) | ((x | y) & ~sum)) & kTop;
  // A carry out of bit k fills bits k − 4 … k: 2^(k+1) − 2^(k−4), modulo
  // 2^16 for red's bit 15.
  const V full = static_cast<V>(static_cast<V>(carry << 1) - static_cast<V>(carry >> 4));
  out = sum | full;
}

// The blend of one vector (or one pixel) of the pass below: a source pixel
// 0 leaves the destination as it was.
constexpr auto kAdditiveCells = [](auto& b, const auto& a) {
  using V = std::remove_reference_t<decltype(b)>;
  const V opaque = reinterpret_cast<V>(a != 0);
  V sum;
  Additive565<V>(sum, a, b);
  b = (sum & opaque) | (b & ~opaque);
};
constexpr auto kAdditivePixel = [](uint16_t a, uint16_t b) {
  uint16_t sum;
  Additive565<uint16_t>(sum, a, b);
  return a != 0 ? sum : b;
};

// What a run costs the additive blend, in pixels of a whole row: the blend
// is dear per pixel, so even short runs beat the row of vectors.
constexpr int kAdditiveRunCost = 8;

// The additive pass's rows. Where the picture has a run table each row
// blends just its runs of other pixels than 0 or the span they lie in (see
// RunRow); without one, the whole row. One call per pass, so that the rows'
// loops are built into each copy of the function.
template <class Wide>
PLAT_ROW_INLINE void Additive565Rows(const Pass& p, const plat::RunTable* runs) {
  const int left = p.srcLeft, right = p.srcLeft + p.w;
  for (int j = 0; j < p.h; ++j) {
    const uint16_t* s = p.src + static_cast<ptrdiff_t>(j) * p.srcPitch;
    uint16_t* d = p.dst + static_cast<ptrdiff_t>(j) * p.dstPitch;
    if (runs)
      plat::RunRow<Wide>(d, s, *runs, p.srcTop + j, left, right, kAdditiveRunCost, kAdditiveCells, kAdditivePixel,
                         kAdditiveCells);
    else
      plat::PixelRow<Wide>(d, s, p.w, kAdditiveCells, kAdditivePixel);
  }
}
#if PLAT_WIDE_CLONE
// A bullet's or a glow's rows in masked 512-bit rows: a source pixel 0
// leaves its destination as it was.
struct Additive565Lanes {
  PLAT_WIDE_ONLY __m512i operator()(__m512i d, __m512i s) const {
    // Vector casts keep the bits: the same 512 bits seen as 32 pixels.
    plat::Pixels32 sum;
    Additive565<plat::Pixels32>(sum, (plat::Pixels32)s, (plat::Pixels32)d);
    return (__m512i)sum;
  }
};
PLAT_WIDE_ONLY void Additive565Small(const Pass& p) {
  plat::MaskedRows(p.dst, p.dstPitch, p.src, p.srcPitch, p.w, p.h, Additive565Lanes{}, plat::NotKeyLanes{0});
}
#endif

ZU_VECTOR_CLONES void Additive565Rect(const Pass& p, const plat::RunTable* runs) {
#if PLAT_WIDE_CLONE
  if (plat::MaskedRowsTake(p.w)) {
    Additive565Small(p);
    return;
  }
#endif
  if (plat::WideVectors())
    Additive565Rows<plat::Pixels32>(p, runs);
  else
    Additive565Rows<plat::Pixels16>(p, runs);
}

// True when the screen is 5-6-5 and the blend tables are built (they are
// only on a 16-bit desktop; unbuilt they hold zeros and every additive pixel
// comes out black, which only the table walk reproduces).
bool Additive565Applies() {
  return Ch(0).mask == 0xF800 && Ch(1).mask == 0x07E0 && Ch(2).mask == 0x001F &&
         additiveTable[0][0][31][31] == 0xF800 && additiveTable[1][0][31][0] == 0x07C0 &&
         additiveTable[2][0][0][1] == 1 && rgbOfPixel[0xFFFF][1] == 31 && rgbOfPixel[0x0021][2] == 1;
}

// min(max(s − level, 0) + d, 31) per 5-bit channel, from the additive table.
uint32_t AddLevel(uint16_t s, uint16_t d, int level) {
  const uint8_t* a = rgbOfPixel[s];
  const uint8_t* b = rgbOfPixel[d];
  return additiveTable[0][level][a[0]][b[0]] | additiveTable[1][level][a[1]][b[1]] |
         additiveTable[2][level][a[2]][b[2]];
}

// Native channels weighted: s × srcWeight + d × dstWeight, truncated.
uint32_t Mix(uint16_t s, uint16_t d, const float* srcWeight, const float* dstWeight) {
  uint32_t out = 0;
  for (int c = 0; c < 3; ++c) {
    const float v = static_cast<float>(Native(s, c)) * srcWeight[c] + static_cast<float>(Native(d, c)) * dstWeight[c];
    out |= PutNative(TruncToInt(v), c);
  }
  return out;
}

// Crossfade at table index t[c] = 31 − level: t 31 keeps d, t 0 copies s.
uint32_t Fade(uint16_t s, uint16_t d, const int* t) {
  const uint8_t* a = rgbOfPixel[s];
  const uint8_t* b = rgbOfPixel[d];
  return crossfadeTable[0][t[0]][a[0]][b[0]] | crossfadeTable[1][t[1]][a[1]][b[1]] |
         crossfadeTable[2][t[2]][a[2]][b[2]];
}

// The weights of the ramped members, moving towards the source by one step.
struct AlphaWeights {
  float k[3];  // destination weights; the source gets 1 − k
  void Drop() {
    for (float& v : k) {
      v -= 0.03125f;
      if (v < 0.0f) v = 0.0f;
    }
  }
};
struct FadeLevels {
  int t[3];  // crossfade table indices
  void Drop() {
    for (int& v : t)
      if (v != 0) --v;
  }
};

// A ramp along the columns (horizontal: restarted on every row and stepped
// for every column, transparent ones too) or along the rows (stepped once per
// row before its columns). From index start + 1 on, every step-th index
// moves the weights one notch.
template <class Weights, class Kernel>
int Ramped(int x, int y, int object, int srcLeft, int srcTop, int srcRight, int srcBottom, const Weights& initial,
           int vertical, int start, int step, Kernel kernel) {
  const int first = static_cast<uint16_t>(start);
  return fx::RunPass(x, y, object, srcLeft, srcTop, srcRight, srcBottom, SourceFit::Trim, [&](const Pass& p) {
    Weights wts = initial;
    int counter = 0;
    auto advance = [&](int index) {
      if (index > first && ++counter >= step) {
        counter = 0;
        wts.Drop();
      }
    };
    for (int j = 0; j < p.h; ++j) {
      if (vertical != 0) {
        advance(j);
      } else {
        wts = initial;
        counter = 0;
      }
      const uint16_t* s = p.src + static_cast<ptrdiff_t>(j) * p.srcPitch;
      uint16_t* d = p.dst + static_cast<ptrdiff_t>(j) * p.dstPitch;
      for (int i = 0; i < p.w; ++i) {
        if (vertical == 0) advance(i);
        if (s[i] != 0) d[i] = static_cast<uint16_t>(kernel(s[i], d[i], wts));
      }
    }
  });
}

}  // namespace

int DrawObjectTranslucent(int x, int y, int object, int srcLeft, int srcTop, int srcRight, int srcBottom) {
  const uint16_t half = static_cast<uint16_t>(pixelFormat.halfMask);
  return BlendRows(x, y, object, srcLeft, srcTop, srcRight, srcBottom,
                   [half](uint16_t* d, const uint16_t* s, int n) { TranslucentRow(d, s, n, half); });
}

int DrawObjectAdditive(int x, int y, int object, int srcLeft, int srcTop, int srcRight, int srcBottom) {
  if (Additive565Applies())
    return fx::RunPass(x, y, object, srcLeft, srcTop, srcRight, srcBottom, SourceFit::Trim,
                       [](const Pass& p) { Additive565Rect(p, p.source->RunsOf(0)); });
  return Blend(x, y, object, srcLeft, srcTop, srcRight, srcBottom,
               [](uint16_t s, uint16_t d) { return AddLevel(s, d, 0); });
}

int DrawObjectAdditiveLevel(int x, int y, float alpha, int object, int srcLeft, int srcTop, int srcRight,
                            int srcBottom) {
  const int level = Level(TruncToInt(31.0f - alpha * 31.0f));
  return Blend(x, y, object, srcLeft, srcTop, srcRight, srcBottom,
               [level](uint16_t s, uint16_t d) { return AddLevel(s, d, level); });
}

int DrawObjectAlphaRGB(int x, int y, float alphaR, float alphaG, float alphaB, int object, int srcLeft, int srcTop,
                       int srcRight, int srcBottom) {
  const float src[3] = {alphaR, alphaG, alphaB};
  const float dst[3] = {1.0f - alphaR, 1.0f - alphaG, 1.0f - alphaB};
  return Blend(x, y, object, srcLeft, srcTop, srcRight, srcBottom,
               [&](uint16_t s, uint16_t d) { return Mix(s, d, src, dst); });
}

int DrawObjectAlpha(int x, int y, float alpha, int object, int srcLeft, int srcTop, int srcRight, int srcBottom) {
  return DrawObjectAlphaRGB(x, y, alpha, alpha, alpha, object, srcLeft, srcTop, srcRight, srcBottom);
}

int DrawObjectAlphaGradient(int x, int y, float alphaR, float alphaG, float alphaB, int vertical, int start, int step,
                            int object, int srcLeft, int srcTop, int srcRight, int srcBottom) {
  const AlphaWeights initial{{1.0f - alphaR, 1.0f - alphaG, 1.0f - alphaB}};
  return Ramped(x, y, object, srcLeft, srcTop, srcRight, srcBottom, initial, vertical, start, step,
                [](uint16_t s, uint16_t d, const AlphaWeights& w) {
                  const float src[3] = {1.0f - w.k[0], 1.0f - w.k[1], 1.0f - w.k[2]};
                  return Mix(s, d, src, w.k);
                });
}

int DrawObjectCrossfadeRGB(int x, int y, int levelR, int levelG, int levelB, int object, int srcLeft, int srcTop,
                           int srcRight, int srcBottom) {
  const int t[3] = {31 - Level(levelR), 31 - Level(levelG), 31 - Level(levelB)};
  return Blend(x, y, object, srcLeft, srcTop, srcRight, srcBottom,
               [&](uint16_t s, uint16_t d) { return Fade(s, d, t); });
}

int DrawObjectCrossfade(int x, int y, int level, int object, int srcLeft, int srcTop, int srcRight, int srcBottom) {
  return DrawObjectCrossfadeRGB(x, y, level, level, level, object, srcLeft, srcTop, srcRight, srcBottom);
}

int DrawObjectCrossfadeGradient(int x, int y, int levelR, int levelG, int levelB, int vertical, int start, int step,
                                int object, int srcLeft, int srcTop, int srcRight, int srcBottom) {
  const FadeLevels initial{{31 - Level(levelR), 31 - Level(levelG), 31 - Level(levelB)}};
  return Ramped(x, y, object, srcLeft, srcTop, srcRight, srcBottom, initial, vertical, start, step,
                [](uint16_t s, uint16_t d, const FadeLevels& l) { return Fade(s, d, l.t); });
}

int DrawObjectSubtractive(int x, int y, int object, int srcLeft, int srcTop, int srcRight, int srcBottom) {
  return Blend(x, y, object, srcLeft, srcTop, srcRight, srcBottom, [](uint16_t s, uint16_t d) {
    // The source's red level is taken off every channel.
    const int red = S5(s, 0);
    const uint8_t* b = rgbOfPixel[d];
    return subtractiveTable[0][b[0]][red] | subtractiveTable[1][b[1]][red] | subtractiveTable[2][b[2]][red];
  });
}

int DrawObjectDimmedRGB(int x, int y, int levelR, int levelG, int levelB, int object, int srcLeft, int srcTop,
                        int srcRight, int srcBottom) {
  const int cut[3] = {31 - Level(levelR), 31 - Level(levelG), 31 - Level(levelB)};
  return Blend(x, y, object, srcLeft, srcTop, srcRight, srcBottom, [&](uint16_t s, uint16_t) {
    const uint8_t* a = rgbOfPixel[s];
    return subtractiveTable[0][a[0]][cut[0]] | subtractiveTable[1][a[1]][cut[1]] | subtractiveTable[2][a[2]][cut[2]];
  });
}

int DrawObjectDimmed(int x, int y, int level, int object, int srcLeft, int srcTop, int srcRight, int srcBottom) {
  return DrawObjectDimmedRGB(x, y, level, level, level, object, srcLeft, srcTop, srcRight, srcBottom);
}

int DrawObjectBrightnessRGB(int x, int y, float factorR, float factorG, float factorB, int object, int srcLeft,
                            int srcTop, int srcRight, int srcBottom) {
  const float factor[3] = {factorR, factorG, factorB};
  return Blend(x, y, object, srcLeft, srcTop, srcRight, srcBottom, [&](uint16_t s, uint16_t) {
    uint32_t out = 0;
    for (int c = 0; c < 3; ++c) out |= PutNative(TruncToInt(static_cast<float>(Native(s, c)) * factor[c]), c);
    return out;
  });
}

int DrawObjectBrightness(int x, int y, float factor, int object, int srcLeft, int srcTop, int srcRight, int srcBottom) {
  return DrawObjectBrightnessRGB(x, y, factor, factor, factor, object, srcLeft, srcTop, srcRight, srcBottom);
}

int DrawObjectChannels(int x, int y, int keepR, int keepG, int keepB, int object, int srcLeft, int srcTop, int srcRight,
                       int srcBottom) {
  const uint32_t keep =
      (keepR != 0 ? Ch(0).mask : 0u) | (keepG != 0 ? Ch(1).mask : 0u) | (keepB != 0 ? Ch(2).mask : 0u);
  return Blend(x, y, object, srcLeft, srcTop, srcRight, srcBottom, [keep](uint16_t s, uint16_t) { return s & keep; });
}

int DrawObjectGrey(int x, int y, int object, int srcLeft, int srcTop, int srcRight, int srcBottom) {
  return Blend(x, y, object, srcLeft, srcTop, srcRight, srcBottom, [](uint16_t s, uint16_t) {
    const uint8_t* a = rgbOfPixel[s];
    const int g = averageTable[a[0] + a[1] + a[2]];
    return Put5(g, 0) | Put5(g, 1) | Put5(g, 2);
  });
}

int DrawObjectBlurred(int x, int y, int size, int object, int srcLeft, int srcTop, int srcRight, int srcBottom) {
  return fx::RunPass(x, y, object, srcLeft, srcTop, srcRight, srcBottom, SourceFit::Trim, [&](const Pass& p) {
    // The block must fit the drawn rectangle (the callers' contract); a
    // larger one is cut down to it so that no read leaves the rectangle.
    const int n = std::min({std::max(size, 1), p.w, p.h});
    const int area = n * n;
    for (int j = 0; j < p.h; ++j) {
      const uint16_t* s = p.src + static_cast<ptrdiff_t>(j) * p.srcPitch;
      uint16_t* d = p.dst + static_cast<ptrdiff_t>(j) * p.dstPitch;
      // The block starts on the pixel, or ends on the rectangle's last
      // column (row) where it would run past it.
      const int by = std::min(j, p.h - n);
      for (int i = 0; i < p.w; ++i) {
        if (s[i] == 0) continue;
        const int bx = std::min(i, p.w - n);
        uint16_t sum[3] = {0, 0, 0};  // 16-bit sums, as the effect has always kept them
        for (int r = 0; r < n; ++r) {
          const uint16_t* row = p.src + static_cast<ptrdiff_t>(by + r) * p.srcPitch + bx;
          for (int k = 0; k < n; ++k)
            for (int c = 0; c < 3; ++c) sum[c] = static_cast<uint16_t>(sum[c] + S5(row[k], c));
        }
        d[i] = static_cast<uint16_t>(Put5(sum[0] / area, 0) | Put5(sum[1] / area, 1) | Put5(sum[2] / area, 2));
      }
    }
  });
}

int DrawObjectSmoothEdges(int x, int y, int object, int srcLeft, int srcTop, int srcRight, int srcBottom) {
  return fx::RunPass(x, y, object, srcLeft, srcTop, srcRight, srcBottom, SourceFit::Trim, [&](const Pass& p) {
    auto src = [&](int i, int j) { return p.src[static_cast<ptrdiff_t>(j) * p.srcPitch + i]; };
    auto dst = [&](int i, int j) -> uint16_t& { return p.dst[static_cast<ptrdiff_t>(j) * p.dstPitch + i]; };
    // Neighbours in the order left, right, above, below.
    static const int kStep[4][2] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
    for (int j = 0; j < p.h; ++j) {
      for (int i = 0; i < p.w; ++i) {
        const uint16_t s = src(i, j);
        if (s == 0) continue;
        int sum[3] = {S5(s, 0), S5(s, 1), S5(s, 2)};
        int count = 1;
        for (const auto& st : kStep) {
          const int ni = i + st[0], nj = j + st[1];
          if (ni < 0 || ni >= p.w || nj < 0 || nj >= p.h || src(ni, nj) != 0) continue;
          for (int c = 0; c < 3; ++c) sum[c] += S5(dst(ni, nj), c);
          ++count;
        }
        // Destination pixels under transparent source pixels are never
        // written, so reading them here does not depend on the walk order.
        dst(i, j) =
            count == 1
                ? s
                : static_cast<uint16_t>(Put5(sum[0] / count, 0) | Put5(sum[1] / count, 1) | Put5(sum[2] / count, 2));
      }
    }
  });
}

}  // namespace zuDraw
