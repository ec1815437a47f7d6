// Row loops over 16-bit pixels in portable vector types (plain SSE2 on
// x86-64, no machine-specific build flags), shared by the blitter and the
// blend effects. On x86-64 GCC also builds wider copies of a marked function
// (256-bit vectors, and 512-bit ones whose row loops may take 32 pixels at a
// time), one chosen at run time by what the processor has; integer work only,
// so every copy writes the same pixels.
#pragma once

#include <cstdint>
#include <cstring>

#include "platform/surface.h"

#if defined(__GNUC__) && defined(__x86_64__) && !defined(__clang__)
#define PLAT_VECTOR_CLONES __attribute__((target_clones("arch=x86-64-v4", "avx2", "default")))
#define PLAT_WIDE_CLONE 1
// A function built for 512-bit vectors only, called where WideVectors().
#define PLAT_WIDE_ONLY __attribute__((target("arch=x86-64-v4")))
#include <immintrin.h>
#else
#define PLAT_VECTOR_CLONES
#define PLAT_WIDE_CLONE 0
#endif
// The row loops are inlined into each copy, so that each is built for it.
#if defined(__GNUC__)
#define PLAT_ROW_INLINE inline __attribute__((always_inline))
#else
#define PLAT_ROW_INLINE inline
#endif

namespace plat {

typedef uint16_t Pixels32 __attribute__((vector_size(64)));
typedef uint16_t Pixels16 __attribute__((vector_size(32)));
typedef uint16_t Pixels8 __attribute__((vector_size(16)));

// True where a marked function runs its copy built for 512-bit vectors. A
// marked function asks it to pick the widest vector its row loops may use:
// Wide = Pixels32 there, which halves the steps of a sprite's row of 17 to 32
// pixels, and Pixels16 elsewhere (where a 32-pixel vector would be split into
// narrower ones). Either way every pixel comes out the same.
inline bool WideVectors() {
#if PLAT_WIDE_CLONE
  static const bool wide = [] {
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512bw") &&
           __builtin_cpu_supports("avx512vl") && __builtin_cpu_supports("avx512dq") &&
           __builtin_cpu_supports("avx512cd");
  }();
  return wide;
#else
  return false;
#endif
}

// Pictures up to this wide go whole through masked 512-bit rows (MaskedRows)
// where the processor has them.
constexpr int kMaskedRowMax = 64;

// Whether a picture w pixels wide goes through masked rows on this machine.
inline bool MaskedRowsTake(int w) {
#if PLAT_WIDE_CLONE
  return w <= kMaskedRowMax && WideVectors();
#else
  (void)w;
  return false;
#endif
}

#if PLAT_WIDE_CLONE
// n >= 1 pixels of a row in 512-bit vectors, the last one's lanes past the
// row masked off (never read, never written). kernel(dv, sv) gives the new
// value of every lane; it is written where write(sv) holds (a 32-bit lane
// mask). Both are function objects whose calls are built for 512-bit
// vectors too (PLAT_WIDE_ONLY): a lambda here would be built for the plain
// processor. d and s must not overlap. A kernel that ignores dv costs no
// read of the destination.
template <class Kernel, class Write>
PLAT_WIDE_ONLY inline void MaskedRow(uint16_t* d, const uint16_t* s, int n, Kernel kernel, Write write) {
  int j = 0;
  for (; j + 32 < n; j += 32) {
    const __m512i sv = _mm512_loadu_si512(s + j);
    const __m512i dv = _mm512_loadu_si512(d + j);
    _mm512_mask_storeu_epi16(d + j, write(sv), kernel(dv, sv));
  }
  const __mmask32 tail = ~__mmask32{0} >> (32 - (n - j));
  const __m512i sv = _mm512_maskz_loadu_epi16(tail, s + j);
  const __m512i dv = _mm512_maskz_loadu_epi16(tail, d + j);
  _mm512_mask_storeu_epi16(d + j, tail & write(sv), kernel(dv, sv));
}

// The write mask of a masked row whose source pixels equal to key are
// transparent (key 0 for the additive blends, whose black adds nothing).
struct NotKeyLanes {
  __m512i key;
  PLAT_WIDE_ONLY explicit NotKeyLanes(uint16_t k) : key(_mm512_set1_epi16(static_cast<short>(k))) {}
  PLAT_WIDE_ONLY __mmask32 operator()(__m512i s) const { return _mm512_cmpneq_epi16_mask(s, key); }
};

// The rows of a small picture (1 <= w <= kMaskedRowMax), each in one or two
// masked vectors: no run table to look up and no branch on the row's shape,
// which for a bullet or a digit costs more than its pixels.
template <class Kernel, class Write>
PLAT_WIDE_ONLY inline void MaskedRows(uint16_t* d, ptrdiff_t dPitch, const uint16_t* s, ptrdiff_t sPitch, int w, int h,
                                      Kernel kernel, Write write) {
  for (int i = 0; i < h; ++i, d += dPitch, s += sPitch) MaskedRow(d, s, w, kernel, write);
}
#endif

// Runs kernel(dv, sv), which turns the destination vector dv into its new
// value, over d[0, n) for every whole vector of V, and the last part as one
// more vector ending on d[n − 1], worked out from d as it was before the row
// (d and s must not overlap). The row needs at least one vector's width; each
// pixel's result depends on its own s and d only. Vectors pass by reference:
// a wide vector passed by value would need the wide copy's calling rules.
template <class V, class Kernel>
PLAT_ROW_INLINE void VectorRow(uint16_t* d, const uint16_t* s, int n, Kernel kernel) {
  constexpr int kLanes = sizeof(V) / 2;
  V lastS, lastD;
  const int lastAt = n - kLanes;
  std::memcpy(&lastS, s + lastAt, sizeof(V));
  std::memcpy(&lastD, d + lastAt, sizeof(V));
  kernel(lastD, lastS);
  for (int j = 0; j + kLanes <= n; j += kLanes) {
    V sv, dv;
    std::memcpy(&sv, s + j, sizeof(V));
    std::memcpy(&dv, d + j, sizeof(V));
    kernel(dv, sv);
    std::memcpy(d + j, &dv, sizeof(V));
  }
  std::memcpy(d + lastAt, &lastD, sizeof(V));
}

// A row in the widest vectors (up to Wide) that fit it, then one by one
// below a vector.
template <class Wide, class Kernel, class ScalarKernel>
PLAT_ROW_INLINE void PixelRow(uint16_t* d, const uint16_t* s, int n, Kernel kernel, ScalarKernel scalar) {
  constexpr int kWide = sizeof(Wide) / 2;
  if (kWide > 16 && n >= kWide) {
    VectorRow<Wide>(d, s, n, kernel);
  } else if (n >= 16) {
    VectorRow<Pixels16>(d, s, n, kernel);
  } else if (n >= 8) {
    VectorRow<Pixels8>(d, s, n, kernel);
  } else {
    for (int j = 0; j < n; ++j) d[j] = scalar(s[j], d[j]);
  }
}

// One vector of V at d and s, turned by kernel.
template <class V, class Kernel>
PLAT_ROW_INLINE void OneVector(uint16_t* d, const uint16_t* s, Kernel kernel) {
  V sv, dv;
  std::memcpy(&sv, s, sizeof(V));
  std::memcpy(&dv, d, sizeof(V));
  kernel(dv, sv);
  std::memcpy(d, &dv, sizeof(V));
}

// Two vectors of V at d and s and at d and s + at, which may overlap, both
// worked out from d as it was before.
template <class V, class Kernel>
PLAT_ROW_INLINE void TwoVectors(uint16_t* d, const uint16_t* s, int at, Kernel kernel) {
  V s0, d0, s1, d1;
  std::memcpy(&s0, s, sizeof(V));
  std::memcpy(&d0, d, sizeof(V));
  std::memcpy(&s1, s + at, sizeof(V));
  std::memcpy(&d1, d + at, sizeof(V));
  kernel(d0, s0);
  kernel(d1, s1);
  std::memcpy(d, &d0, sizeof(V));
  std::memcpy(d + at, &d1, sizeof(V));
}

// Columns [b, e) in vectors of V, for MaskedCells below (whose [lo, hi)
// holds at least one vector): one vector, moved back to end at hi where it
// would reach past it, two overlapping ones, or the row of them.
template <class V, class Kernel>
PLAT_ROW_INLINE void PartInVectors(uint16_t* d, const uint16_t* s, int b, int e, int hi, Kernel kernel) {
  constexpr int kLanes = sizeof(V) / 2;
  const int n = e - b;
  if (n <= kLanes) {
    const int at = b < hi - kLanes ? b : hi - kLanes;
    OneVector<V>(d + at, s + at, kernel);
  } else if (n <= 2 * kLanes) {
    TwoVectors<V>(d + b, s + b, n - kLanes, kernel);
  } else {
    VectorRow<V>(d + b, s + b, n, kernel);
  }
}

// Columns [b, e) of a row (b < e) through a kernel that leaves a transparent
// source pixel's destination as it was, where every column of [lo, hi)
// outside [b, e) is transparent. A part narrower than a vector becomes one
// whole vector inside [lo, hi) where that is wide enough, and a part up to
// two vectors wide two overlapping ones: a few fixed steps whatever the
// part's width, where single pixels or a loop would cost a branch per row
// that the processor cannot foresee.
template <class Wide, class Kernel, class ScalarKernel>
PLAT_ROW_INLINE void MaskedCells(uint16_t* d, const uint16_t* s, int b, int e, int lo, int hi, Kernel kernel,
                                 ScalarKernel scalar) {
  constexpr int kWide = sizeof(Wide) / 2;
  const int n = e - b, room = hi - lo;
  // Parts up to 16 pixels keep to the narrower vectors: a wide one would
  // read and write twice the memory for the same pixels.
  if (kWide > 16 && room >= kWide && n > 16) {
    PartInVectors<Wide>(d, s, b, e, hi, kernel);
  } else if (room >= 16) {
    PartInVectors<Pixels16>(d, s, b, e, hi, kernel);
  } else if (room >= 8) {
    PartInVectors<Pixels8>(d, s, b, e, hi, kernel);
  } else {
    for (int j = b; j < e; ++j) d[j] = scalar(s[j], d[j]);
  }
}

// How a row of a picture with a run table is drawn over columns [left,
// right) (see RunRow), and the span [b, e) of its runs there, relative to
// left.
enum class RowWay { Empty, Whole, Span, Runs };
inline RowWay WayOfRow(const RunTable& runs, int y, int left, int right, int runCost, int& b, int& e) {
  const RunTable::RowSum& sum = runs.Sum(y);
  const int w = right - left;
  if (static_cast<int64_t>(sum.runs) * runCost + sum.pixels >= w) return RowWay::Whole;
  b = (sum.begin > left ? sum.begin : left) - left;
  e = (sum.end < right ? sum.end : right) - left;
  if (b >= e) return RowWay::Empty;
  if (((e - b + 15) >> 4) <= sum.runs + (sum.pixels >> 4)) return RowWay::Span;
  return RowWay::Runs;
}

// The runs of row y of a picture with a run table, one by one, over columns
// [left, right): the last way of RunRow below, for a caller that has already
// chosen it with WayOfRow.
template <class Wide, class Masked, class MaskedScalar, class Plain>
PLAT_ROW_INLINE void RunsOfRow(uint16_t* d, const uint16_t* s, const RunTable& runs, int y, int left, int right,
                               Masked masked, MaskedScalar maskedScalar, Plain plain) {
  const int w = right - left;
  // A short run widens only into the transparent columns beside it.
  int lo = 0;
  for (const PixelRun *r = runs.RowBegin(y), *end = runs.RowEnd(y); r != end && r->begin < right; ++r) {
    const int rb = (r->begin > left ? r->begin : left) - left;
    const int re = (r->end < right ? r->end : right) - left;
    if (rb >= re) continue;
    const int hi = r + 1 != end && r[1].begin < right ? r[1].begin - left : w;
    if (sizeof(Wide) > sizeof(Pixels16) && re - rb >= static_cast<int>(sizeof(Wide) / 2))
      VectorRow<Wide>(d + rb, s + rb, re - rb, plain);
    else if (re - rb >= 16)
      VectorRow<Pixels16>(d + rb, s + rb, re - rb, plain);
    else
      MaskedCells<Wide>(d, s, rb, re, lo, hi, masked, maskedScalar);
    lo = re;
  }
}

// Columns [left, right) of row y of a picture with a run table (see
// Surface::RunsOf), d and s at column left, where every pixel outside the
// table's runs is transparent. A row whose runs cost more than the whole row,
// each run about as much as runCost pixels, goes whole through the masked
// kernel. Any other row goes as the one span from its first run to its last,
// gaps and all, unless its runs one by one take fewer vectors (each at least
// one; runs of a vector or more through the plain kernel, which may take
// every pixel as opaque). What lies outside the runs is left as it was.
template <class Wide, class Masked, class MaskedScalar, class Plain>
PLAT_ROW_INLINE void RunRow(uint16_t* d, const uint16_t* s, const RunTable& runs, int y, int left, int right,
                            int runCost, Masked masked, MaskedScalar maskedScalar, Plain plain) {
  const int w = right - left;
  int b = 0, e = 0;
  switch (WayOfRow(runs, y, left, right, runCost, b, e)) {
    case RowWay::Empty:
      return;
    case RowWay::Whole:
      PixelRow<Wide>(d, s, w, masked, maskedScalar);
      return;
    case RowWay::Span:
      MaskedCells<Wide>(d, s, b, e, 0, w, masked, maskedScalar);
      return;
    case RowWay::Runs:
      RunsOfRow<Wide>(d, s, runs, y, left, right, masked, maskedScalar, plain);
      return;
  }
}

}  // namespace plat
