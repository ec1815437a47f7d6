// Float to int, truncating toward zero like a C cast, but defined for every
// input: NaN gives 0 and values past the int range saturate. Every float
// position that becomes a pixel goes through here, so a runaway value can
// never become undefined behaviour.
#pragma once

#include <climits>
#include <cmath>
#include <concepts>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

inline int TruncToIntChecked(double v) {
  if (std::isnan(v)) return 0;
  if (v >= 2147483647.0) return INT_MAX;
  if (v <= -2147483648.0) return INT_MIN;
  return static_cast<int>(v);
}

namespace truncdetail {
#if defined(__SSE2__)
// The processor's truncating conversion gives INT_MIN for NaN and for every
// value outside the int range, and the truncation itself for all others. A
// float converts to double exactly, so its truncation is the double's;
// converted as a float it skips the widening, which the game's per-record
// loops pay for every position they read.
inline int Truncate(double v) { return _mm_cvttsd_si32(_mm_set_sd(v)); }
inline int Truncate(float v) { return _mm_cvtt_ss2si(_mm_set_ss(v)); }
#endif
}  // namespace truncdetail

template <class T>
requires std::same_as<T, double> || std::same_as<T, float>
inline int TruncToInt(T v) {
#if defined(__SSE2__)
  // Only INT_MIN needs the checks.
  const int t = truncdetail::Truncate(v);
  return t != INT_MIN ? t : TruncToIntChecked(v);
#else
  return TruncToIntChecked(v);
#endif
}

// Whole numbers go through double.
template <std::integral T>
inline int TruncToInt(T v) {
  return TruncToInt(static_cast<double>(v));
}
