// Geometric effects: a sprite drawn with its pixels moved. The turning
// members walk the destination and fetch the source pixel each destination
// pixel comes from (integer sine and cosine from zuDraw::sineTable); ripple,
// smear, displacement and glow run on the blend effects' pass.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/draw_effects.h"
#include "engine/trunc.h"

namespace zuDraw {

int32_t glowNoiseIndex = 0;

namespace {

using fx::Pass;
using fx::SourceFit;

uint32_t Put5(int value, int c) { return static_cast<uint32_t>(value) << pixelFormat.channel[c].shift5; }

enum class Turn { Plain, Tiled, Scaled, ScaledTiled, Plane };

struct TurnCall {
  int destLeft, destTop, destRight, destBottom, angle;
  float scale;               // Scaled, ScaledTiled
  float scaleX, scaleXStep;  // Plane
  float scaleY, scaleYStep;
  float mul[3];
  int object, srcLeft, srcTop, srcRight, srcBottom;
};

uint64_t Magnitude(int64_t v) { return v < 0 ? 0 - static_cast<uint64_t>(v) : static_cast<uint64_t>(v); }

// An accumulator kept as u = 360 q + r with 0 <= r < 360, so that stepping it
// along a row costs an add and one carry instead of a division per pixel.
struct Over360 {
  int64_t q, r;
  explicit Over360(int64_t u) : q(u / 360), r(u % 360) {
    if (r < 0) {
      r += 360;
      --q;
    }
  }
  // u / 360 truncated toward zero, as the division gives it: the floor, one
  // more for a negative u that 360 does not divide.
  int64_t Quotient() const { return q + static_cast<int64_t>(q < 0 && r != 0); }
  void Add(const Over360& step) {
    q += step.q;
    r += step.r;
    if (r >= 360) {
      r -= 360;
      ++q;
    }
  }
};

int64_t FloorDiv(int64_t a, int64_t b) {  // b > 0
  const int64_t q = a / b;
  return q - static_cast<int64_t>(a % b < 0);
}
int64_t CeilDiv(int64_t a, int64_t b) { return -FloorDiv(-a, b); }  // b > 0

// The accumulator values u whose quotient u / 360 (toward zero) lies in
// [lo, hi): an interval [first, end) of u.
void QuotientSpan(int64_t lo, int64_t hi, int64_t& first, int64_t& end) {
  first = lo >= 1 ? 360 * lo : 360 * lo - 359;
  end = hi >= 1 ? 360 * hi : 360 * (hi - 1) + 1;
}

// Narrows [c0, c1) to the columns whose accumulator base + col × step lies
// in [first, end).
void ColumnsWhere(int64_t base, int64_t step, int64_t first, int64_t end, int64_t& c0, int64_t& c1) {
  if (step > 0) {
    c0 = std::max(c0, CeilDiv(first - base, step));
    c1 = std::min(c1, CeilDiv(end - base, step));
  } else if (step < 0) {
    c0 = std::max(c0, FloorDiv(base - end, -step) + 1);
    c1 = std::min(c1, FloorDiv(base - first, -step) + 1);
  } else if (base < first || base >= end) {
    c1 = c0;
  }
}

// The plain turn's walk of one destination row (d at column c0), over the
// columns [c0, c1) whose source positions all lie in the picture (worked out
// beforehand, so the walk needs no bounds checks). Each pixel divides its
// accumulators by 360 afresh: a division by a constant is a multiply, and
// the pixels then depend on nothing but their column, with no carry to wait
// for or branch on. kNonNegative says u and v stay at or above 0 along the
// row, where the quotient toward zero is the unsigned one. kFillsRect
// writes the transparent pixels too (as 0).
template <bool kNonNegative, bool kFillsRect>
void PlainTurnRow(uint16_t* d, const uint16_t* src, int64_t srcPitch, int64_t origin, int64_t u0, int64_t v0, int64_t C,
                  int64_t S, int64_t c0, int64_t c1) {
  const auto quotient = [](int64_t a) {
    if constexpr (kNonNegative)
      return static_cast<int64_t>(static_cast<uint64_t>(a) / 360);
    else
      return a / 360;
  };
  int64_t u = u0 + c0 * C, v = v0 + c0 * S;
  for (int64_t col = c0; col < c1; ++col, u += C, v += S) {
    const uint16_t p = src[origin + quotient(v) * srcPitch + quotient(u)];
    if constexpr (kFillsRect)
      d[col - c0] = p;
    else if (p != 0)
      d[col - c0] = p;
  }
}

// The plain turn of one call, worked out up to the destination: destination
// pixel (col, row) of the rectangle takes source index origin + (v / 360) ×
// srcPitch + u / 360, u = U − row × S + col × C and v = V + row × C + col × S,
// where the quotient of u lies in [uFirst, uEnd) and that of v in
// [vFirst, vEnd), and only where the source pixel is not 0.
struct PlainTurn {
  const uint16_t* src;
  ptrdiff_t srcPitch;
  int64_t origin, U, V, C, S;
  int64_t uFirst = 0, uEnd = 0, vFirst = 0, vEnd = 0;
  bool any = false;  // whether any source pixel lies in the picture
};

// Draws rows [y0, y1) and columns [x0, x1) of the turned rectangle whose
// corner is (left, top) of dst. kFillsRect writes every pixel of them, 0
// where the turn leaves the pixel alone, so that dst needs no clearing
// first.
template <bool kFillsRect>
void PlainTurnRect(const PlainTurn& t, uint16_t* dst, ptrdiff_t dstPitch, int64_t left, int64_t top, int64_t x0,
                   int64_t y0, int64_t x1, int64_t y1) {
  for (int64_t row = y0; row < y1; ++row) {
    uint16_t* const line = dst + (top + row) * dstPitch + left;
    const int64_t u0 = t.U - row * t.S, v0 = t.V + row * t.C;  // at column 0
    int64_t c0 = x0, c1 = x1;
    if (t.any) {
      ColumnsWhere(u0, t.C, t.uFirst, t.uEnd, c0, c1);
      ColumnsWhere(v0, t.S, t.vFirst, t.vEnd, c0, c1);
    } else {
      c1 = c0;
    }
    if (c0 >= c1) {
      if constexpr (kFillsRect) std::fill(line + x0, line + x1, uint16_t{0});
      continue;
    }
    if constexpr (kFillsRect) {
      std::fill(line + x0, line + c0, uint16_t{0});
      std::fill(line + c1, line + x1, uint16_t{0});
    }
    // u and v are linear along the row: their least values are at an end.
    const bool nonNegative =
        std::min(u0 + c0 * t.C, u0 + (c1 - 1) * t.C) >= 0 && std::min(v0 + c0 * t.S, v0 + (c1 - 1) * t.S) >= 0;
    if (nonNegative)
      PlainTurnRow<true, kFillsRect>(line + c0, t.src, t.srcPitch, t.origin, u0, v0, t.C, t.S, c0, c1);
    else
      PlainTurnRow<false, kFillsRect>(line + c0, t.src, t.srcPitch, t.origin, u0, v0, t.C, t.S, c0, c1);
  }
}

// Small plain turns kept as pictures. Every pixel of a plain turn depends on
// the source pixels, the source rectangle, the destination's size and the
// sine and cosine only, never on where it is drawn or on the clip: a bullet
// turned to an angle once is drawn at every later place, clipped or not, as
// a keyed copy of the kept picture (0 transparent, as the turn skips 0).
// The source's version names its pixels' state, so a kept turn of pixels
// since changed is never found again.
constexpr int64_t kKeptTurnSide = 128;
constexpr size_t kKeptTurns = 4096;

struct TurnKey {
  uint64_t version;
  int srcLeft, srcTop, srcRight, srcBottom;
  int64_t dw, dh, S, C;
  bool operator==(const TurnKey&) const = default;
};

struct KeptTurn {
  TurnKey key{};
  std::unique_ptr<plat::Surface> picture;
};
// Written whole when the program starts. A zero-initialised array's pages
// were first touched by the turns themselves, two page faults each (a read,
// then a write) inside the frames where bullets first appear at new headings.
std::vector<KeptTurn> keptTurns(kKeptTurns);

// The high half is folded down after each step: the words differ in their
// low bits (a sine and a cosine of at most 360), and without the fold the
// 360 turns of one picture share a slot far more often than by chance.
size_t Slot(const TurnKey& k) {
  uint64_t h = k.version;
  for (int64_t v :
       {int64_t{k.srcLeft}, int64_t{k.srcTop}, int64_t{k.srcRight}, int64_t{k.srcBottom}, k.dw, k.dh, k.S, k.C}) {
    h = (h ^ static_cast<uint64_t>(v)) * 0x9E3779B97F4A7C15ull;
    h ^= h >> 32;
  }
  return static_cast<size_t>(h >> 52) % kKeptTurns;
}

// The turned picture of the whole dw × dh rectangle, from the slot of its
// key, made there if the slot holds another.
const plat::Surface& Kept(const TurnKey& key, const PlainTurn& t) {
  KeptTurn& slot = keptTurns[Slot(key)];
  if (slot.picture && slot.key == key) return *slot.picture;
  plat::Surface* picture = slot.picture.get();
  if (!picture || picture->Width() != key.dw || picture->Height() != key.dh) {
    slot.picture = std::make_unique<plat::Surface>(static_cast<int>(key.dw), static_cast<int>(key.dh));
    picture = slot.picture.get();
    picture->SetColorKey(0);
  }
  slot.key = key;
  PlainTurnRect<true>(t, picture->Pixels(), picture->Pitch(), 0, 0, 0, 0, key.dw, key.dh);
  return *picture;
}

// One walk for every turning member; the kind decides the source position,
// whether the picture repeats, and the value written.
//
// Destination pixel (col, row) takes the source pixel at u / 360 − offX,
// v / 360 − offY, where u and v step by the table's cosine and sine: the
// inverse turn about the centres of the two rectangles. Divisions truncate
// toward zero; along a row the quotients are stepped (Over360), not divided
// out again. Only the part of the rectangle inside the clip is walked; the
// rest would write nothing. Accumulators are 64-bit, so no rectangle can
// overflow them; for any rectangle a 32-bit walk handles they hold the same
// values.
template <Turn kind>
int Turned(const TurnCall& a) {
  plat::Surface* source = fx::ObjectSurface(a.object);
  plat::Surface* target = backBuffer.get();
  if (!source || !target) return 0;

  // Clip window in destination-local coordinates. Many calls (parked
  // records drawn where they wait) end here, so it comes first.
  const int64_t dw = int64_t{a.destRight} - a.destLeft, dh = int64_t{a.destBottom} - a.destTop;
  const Rect c = fx::ScreenClip();
  int64_t x0 = 0, y0 = 0, x1 = dw, y1 = dh;
  if (a.destLeft + dw > c.right) x1 = c.right - int64_t{a.destLeft};
  if (a.destTop + dh > c.bottom) y1 = c.bottom - int64_t{a.destTop};
  if (a.destLeft < c.left) x0 = int64_t{c.left} - a.destLeft;
  if (a.destTop < c.top) y0 = int64_t{c.top} - a.destTop;
  if (x1 < x0 || y1 < y0) return 1;

  // The table has 450 rows (angle and angle + 90): bring any angle into
  // 0..359 first.
  const int angle = ((a.angle % 360) + 360) % 360;
  const int64_t S = sineTable[angle], C = sineTable[angle + 90];
  const int64_t sw = int64_t{a.srcRight} - a.srcLeft, sh = int64_t{a.srcBottom} - a.srcTop;

  const uint16_t* srcBits = nullptr;
  uint16_t* dstBits = nullptr;
  int srcPitchBytes = 0, dstPitchBytes = 0;
  if (!fx::LockBoth(source, &srcBits, &srcPitchBytes, target, &dstBits, &dstPitchBytes)) return 0;
  const ptrdiff_t srcPitch = srcPitchBytes / 2, dstPitch = dstPitchBytes / 2;

  constexpr bool kTiled = kind == Turn::Tiled || kind == Turn::ScaledTiled || kind == Turn::Plane;
  const int64_t hw = dw >> 1, hh = dh >> 1;
  int64_t offX = (dw - sw) >> 1, offY = (dh - sh) >> 1;
  if constexpr (kind == Turn::Scaled) {
    offX = (dw - TruncToInt(static_cast<float>(sw) * a.scale)) >> 1;
    offY = (dh - TruncToInt(static_cast<float>(sh) * a.scale)) >> 1;
  }
  const int64_t U = hw * 360 - hw * C + hh * S;
  const int64_t V = hh * 360 - hw * S - hh * C;

  // Source positions that lie in the rectangle and in the picture; for a
  // rectangle inside its picture this is exactly 0 ≤ sx < sw, 0 ≤ sy < sh.
  const int64_t loX = std::max<int64_t>(0, -int64_t{a.srcLeft});
  const int64_t hiX = std::min<int64_t>(sw, source->Width() - int64_t{a.srcLeft});
  const int64_t loY = std::max<int64_t>(0, -int64_t{a.srcTop});
  const int64_t hiY = std::min<int64_t>(sh, source->Height() - int64_t{a.srcTop});
  // A repeated picture needs at least one pixel to repeat.
  const bool any = !kTiled || (sw > 0 && sh > 0);

  if constexpr (kind == Turn::Plain) {
    // Source (sx, sy) is read at origin + (v / 360) × pitch + u / 360.
    PlainTurn t{.src = srcBits,
                .srcPitch = srcPitch,
                .origin = (a.srcTop - offY) * srcPitch + (a.srcLeft - offX),
                .U = U,
                .V = V,
                .C = C,
                .S = S,
                .any = loX < hiX && loY < hiY};
    QuotientSpan(loX + offX, hiX + offX, t.uFirst, t.uEnd);
    QuotientSpan(loY + offY, hiY + offY, t.vFirst, t.vEnd);
    if (dw <= kKeptTurnSide && dh <= kKeptTurnSide && dw > 0 && dh > 0) {
      source->Unlock();
      target->Unlock();
      const TurnKey key{source->Version(), a.srcLeft, a.srcTop, a.srcRight, a.srcBottom, dw, dh, S, C};
      const plat::Rect part{static_cast<int>(x0), static_cast<int>(y0), static_cast<int>(x1), static_cast<int>(y1)};
      plat::BltFast(*target, static_cast<int>(a.destLeft + x0), static_cast<int>(a.destTop + y0), Kept(key, t), part,
                    true);
    } else {
      PlainTurnRect<false>(t, dstBits, dstPitch, a.destLeft, a.destTop, x0, y0, x1, y1);
      source->Unlock();
      target->Unlock();
    }
    return 1;
  }

  const Over360 stepU(C), stepV(S);
  float kx = a.scaleX, ky = a.scaleY;
  // The plane's zoom changes after every destination row, so its walk counts
  // from row 0 even where the clip cuts the top.
  for (int64_t row = kind == Turn::Plane ? 0 : y0; any && row < y1; ++row) {
    if (row >= y0) {
      Over360 u(U - row * S + x0 * C);
      Over360 v(V + row * C + x0 * S);
      uint16_t* d = dstBits + (a.destTop + row) * dstPitch + (a.destLeft + x0);
      for (int64_t col = x0; col < x1; ++col, u.Add(stepU), v.Add(stepV)) {
        int64_t sx = u.Quotient() - offX, sy = v.Quotient() - offY;
        if constexpr (kind == Turn::Scaled || kind == Turn::ScaledTiled) {
          sx = TruncToInt(static_cast<float>(sx) / a.scale);
          sy = TruncToInt(static_cast<float>(sy) / a.scale);
        } else if constexpr (kind == Turn::Plane) {
          sx = TruncToInt(static_cast<float>(sx) / kx);
          sy = TruncToInt(static_cast<float>(sy) / ky);
        }
        if constexpr (kTiled) {
          // The magnitude mirrors the picture at its first column and row,
          // the modulo repeats it.
          sx = static_cast<int64_t>(Magnitude(sx) % static_cast<uint64_t>(sw));
          sy = static_cast<int64_t>(Magnitude(sy) % static_cast<uint64_t>(sh));
        }
        if (sx < loX || sx >= hiX || sy < loY || sy >= hiY) continue;
        const uint16_t p = srcBits[(a.srcTop + sy) * srcPitch + (a.srcLeft + sx)];
        if (p == 0) continue;
        if constexpr (kind == Turn::Plane) {
          uint32_t out = 0;
          for (int ch = 0; ch < 3; ++ch)
            out |= Put5(TruncToInt(static_cast<float>(fx::Channel5(p, ch)) * a.mul[ch]), ch);
          d[col - x0] = static_cast<uint16_t>(out);
        } else {
          d[col - x0] = p;
        }
      }
    }
    if constexpr (kind == Turn::Plane) {
      kx += a.scaleXStep;
      ky += a.scaleYStep;
    }
  }

  source->Unlock();
  target->Unlock();
  return 1;
}

TurnCall Call(int destLeft, int destTop, int destRight, int destBottom, int angle, int object, int srcLeft, int srcTop,
              int srcRight, int srcBottom) {
  return TurnCall{destLeft, destTop, destRight,          destBottom, angle,   1.0f,   1.0f,     0.0f,
                  1.0f,     0.0f,    {1.0f, 1.0f, 1.0f}, object,     srcLeft, srcTop, srcRight, srcBottom};
}

}  // namespace

int DrawObjectRotated(int destLeft, int destTop, int destRight, int destBottom, int angle, int object, int srcLeft,
                      int srcTop, int srcRight, int srcBottom) {
  return Turned<Turn::Plain>(
      Call(destLeft, destTop, destRight, destBottom, angle, object, srcLeft, srcTop, srcRight, srcBottom));
}

int DrawObjectRotatedTiled(int destLeft, int destTop, int destRight, int destBottom, int angle, int object, int srcLeft,
                           int srcTop, int srcRight, int srcBottom) {
  return Turned<Turn::Tiled>(
      Call(destLeft, destTop, destRight, destBottom, angle, object, srcLeft, srcTop, srcRight, srcBottom));
}

int DrawObjectRotatedScaled(int destLeft, int destTop, int destRight, int destBottom, int angle, float scale,
                            int object, int srcLeft, int srcTop, int srcRight, int srcBottom) {
  TurnCall a = Call(destLeft, destTop, destRight, destBottom, angle, object, srcLeft, srcTop, srcRight, srcBottom);
  a.scale = scale;
  return Turned<Turn::Scaled>(a);
}

int DrawObjectRotatedScaledTiled(int destLeft, int destTop, int destRight, int destBottom, int angle, float scale,
                                 int object, int srcLeft, int srcTop, int srcRight, int srcBottom) {
  TurnCall a = Call(destLeft, destTop, destRight, destBottom, angle, object, srcLeft, srcTop, srcRight, srcBottom);
  a.scale = scale;
  return Turned<Turn::ScaledTiled>(a);
}

int DrawObjectPlane(int destLeft, int destTop, int destRight, int destBottom, int angle, float scaleX, float scaleXStep,
                    float scaleY, float scaleYStep, float mulR, float mulG, float mulB, int object, int srcLeft,
                    int srcTop, int srcRight, int srcBottom) {
  TurnCall a = Call(destLeft, destTop, destRight, destBottom, angle, object, srcLeft, srcTop, srcRight, srcBottom);
  a.scaleX = scaleX;
  a.scaleXStep = scaleXStep;
  a.scaleY = scaleY;
  a.scaleYStep = scaleYStep;
  a.mul[0] = mulR;
  a.mul[1] = mulG;
  a.mul[2] = mulB;
  return Turned<Turn::Plane>(a);
}

int DrawObjectRipple(int x, int y, int amplitude, int frequency, int step, float scale, float slant, int object,
                     int srcLeft, int srcTop, int srcRight, int srcBottom) {
  return fx::RunPass(x, y, object, srcLeft, srcTop, srcRight, srcBottom, SourceFit::Trim, [&](const Pass& p) {
    // A step below 1 would never advance; it samples every pixel instead.
    const int every = std::max(step, 1);
    // The normalised coordinates run over the source rectangle as the clip
    // left it (left and top moved, right and bottom as given).
    const float spanX = static_cast<float>(int64_t{p.srcRight} - p.srcLeft);
    const float spanY = static_cast<float>(int64_t{p.srcBottom} - p.srcTop);
    for (int j = 0; j < p.h; j += every) {
      const float yn = static_cast<float>(j) * (2.0f / spanY) - 1.0f;
      for (int i = 0; i < p.w; i += every) {
        const float xn = static_cast<float>(i) * (2.0f / spanX) - 1.0f;
        const float e = static_cast<float>(std::exp(static_cast<double>(yn * yn - xn * xn)));
        const float c = static_cast<float>(std::cos(std::sqrt(static_cast<double>(xn * xn + yn * yn)) * frequency));
        const float fy = static_cast<float>(j) + ((c * e + 1.0f) * static_cast<float>(amplitude)) / 2.0f;
        const int64_t X = p.x + int64_t{TruncToInt((static_cast<float>(i) + static_cast<float>(j) * slant) * scale)};
        const int64_t Y = p.y + int64_t{TruncToInt(fy * scale)};
        // Plotted forward with no transparency: black is written too.
        if (X >= p.clip.left && X < p.clip.right && Y >= p.clip.top && Y < p.clip.bottom)
          p.dstBase[Y * p.dstPitch + X] = p.src[static_cast<ptrdiff_t>(j) * p.srcPitch + i];
      }
    }
  });
}

int DrawObjectSmear(int x, int y, int direction, int edge, int object, int srcLeft, int srcTop, int srcRight,
                    int srcBottom) {
  // Smearing to the right or downwards draws as far as the screen reaches.
  auto toInt = [](int64_t v) { return static_cast<int>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX)); };
  if (direction == 0) srcRight = toInt(int64_t{screenWidth} - srcLeft);
  if (direction == 2) srcBottom = toInt(int64_t{screenHeight} - srcTop);
  const int64_t e = static_cast<uint16_t>(edge);
  // The rectangle is wider than the picture by design, so each read is
  // checked instead: a position outside the picture reads as transparent.
  return fx::RunPass(x, y, object, srcLeft, srcTop, srcRight, srcBottom, SourceFit::Guard, [&](const Pass& p) {
    auto at = [&](int64_t i, int64_t j) -> uint16_t {
      const int64_t sx = p.srcLeft + i, sy = p.srcTop + j;
      if (sx < 0 || sy < 0 || sx >= p.srcWidth || sy >= p.srcHeight) return 0;
      return p.srcBase[sy * p.srcPitch + sx];
    };
    auto put = [&](int64_t X, int64_t Y, uint16_t v) { p.dstBase[Y * p.dstPitch + X] = v; };
    if (direction < 0 || direction > 3) return;
    if (direction == 3) {
      // Above the picture, up to the screen's top edge, whatever the clip.
      for (int64_t r = 0; r < p.y; ++r)
        for (int64_t i = 0; i < p.w; ++i) put(p.x + i, r, at(i, e));
    }
    for (int64_t j = 0; j < p.h; ++j) {
      uint16_t last = 0;
      for (int64_t i = 0; i < p.w; ++i) {
        uint16_t v = 0;
        switch (direction) {
          case 0:
            if (i <= e) last = at(i, j);
            v = last;
            break;
          case 1:
            v = i <= e ? at(e, j) : at(i, j);
            break;
          case 2:
            v = j <= e ? at(i, j) : at(i, e);
            break;
          case 3:
            v = j <= e ? at(i, e) : at(i, j);
            break;
        }
        if (v != 0) put(p.x + i, p.y + j, v);
      }
      if (direction == 1) {
        // Left of the picture, out to the screen's left edge, whatever the clip.
        const uint16_t v = at(e, j);
        for (int64_t X = 0; X < p.x; ++X) put(X, p.y + j, v);
      }
    }
  });
}

int DrawObjectDisplacement(int x, int y, float strength, int object, int srcLeft, int srcTop, int srcRight,
                           int srcBottom) {
  const int64_t level = TruncToInt(31.0f - strength * 31.0f);
  return fx::RunPass(x, y, object, srcLeft, srcTop, srcRight, srcBottom, SourceFit::Trim, [&](const Pass& p) {
    // Top to bottom: the pixels read below are still unchanged.
    for (int j = 0; j < p.h; ++j) {
      const uint16_t* s = p.src + static_cast<ptrdiff_t>(j) * p.srcPitch;
      uint16_t* d = p.dst + static_cast<ptrdiff_t>(j) * p.dstPitch;
      for (int i = 0; i < p.w; ++i) {
        if (s[i] == 0) continue;
        int64_t shift = fx::Channel5(s[i], 0) - level;
        if (shift <= 0 || shift >= p.h - j) shift = 0;  // nothing from below the rectangle
        d[i] = d[i + shift * p.dstPitch];
      }
    }
  });
}

int DrawObjectGlow(int x, int y, int shiftR, int shiftG, int shiftB, int directions, int drawSource, int object,
                   int srcLeft, int srcTop, int srcRight, int srcBottom) {
  const int shift[3] = {std::clamp(shiftR, 0, 31), std::clamp(shiftG, 0, 31), std::clamp(shiftB, 0, 31)};
  return fx::RunPass(x, y, object, srcLeft, srcTop, srcRight, srcBottom, SourceFit::Trim, [&](const Pass& p) {
    const Rect& c = p.clip;
    // Adds the glow to one back-buffer pixel, saturating each 5-bit channel.
    auto add = [&](int64_t X, int64_t Y, const int* g) {
      uint16_t& t = p.dstBase[Y * p.dstPitch + X];
      const uint8_t* tc = rgbOfPixel[t];
      t = static_cast<uint16_t>(additiveTable[0][0][g[0]][tc[0]] | additiveTable[1][0][g[1]][tc[1]] |
                                additiveTable[2][0][g[2]][tc[2]]);
    };
    for (int row = 0; row < p.h; ++row) {
      for (int col = 0; col < p.w; ++col) {
        const uint16_t s = p.src[static_cast<ptrdiff_t>(row) * p.srcPitch + col];
        if (s == 0) continue;
        const int64_t X = int64_t{p.x} + col, Y = int64_t{p.y} + row;
        if (drawSource != 0) p.dstBase[Y * p.dstPitch + X] = s;

        if (glowNoiseIndex < 0 || glowNoiseIndex >= 10000) glowNoiseIndex = 0;
        const int n = noiseTable[glowNoiseIndex];
        glowNoiseIndex = glowNoiseIndex + 1 == 10000 ? 0 : glowNoiseIndex + 1;
        int g[3];
        for (int ch = 0; ch < 3; ++ch) g[ch] = std::max((fx::Channel5(s, ch) >> shift[ch]) - n, 0);

        for (int64_t k = 0; k <= 30; ++k) {
          for (int& v : g)
            if (v != 0) --v;
          if (g[0] == 0 && g[1] == 0 && g[2] == 0) break;
          const bool leftOk = X - k >= c.left, rightOk = X + k < c.right;
          if (Y - k - 1 >= c.top) {
            const int64_t r = Y - k - 1;
            if (directions & 64) add(X, r, g);
            if ((directions & 32) && leftOk) add(X - k, r, g);
            if ((directions & 128) && rightOk) add(X + k, r, g);
          }
          if (Y + k + 1 < c.bottom) {
            const int64_t r = Y + k + 1;
            if (directions & 2) add(X, r, g);
            if ((directions & 1) && leftOk) add(X - k, r, g);
            if ((directions & 4) && rightOk) add(X + k, r, g);
          }
          if ((directions & 8) && leftOk) add(X - k, Y, g);
          if ((directions & 16) && rightOk) add(X + k, Y, g);
        }
      }
    }
  });
}

}  // namespace zuDraw
