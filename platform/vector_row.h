// Row loops over 16-bit pixels in portable vector types (plain SSE2 on
// x86-64, no machine-specific build flags), shared by the blitter and the
// blend effects. On x86-64 GCC also builds a wider copy of a marked function,
// chosen at run time where the processor has it; integer work only, so every
// copy writes the same pixels.
#pragma once

#include <cstdint>
#include <cstring>

#if defined(__GNUC__) && defined(__x86_64__) && !defined(__clang__)
#define PLAT_VECTOR_CLONES __attribute__((target_clones("avx2", "default")))
#else
#define PLAT_VECTOR_CLONES
#endif
// The row loops are inlined into each copy, so that each is built for it.
#if defined(__GNUC__)
#define PLAT_ROW_INLINE inline __attribute__((always_inline))
#else
#define PLAT_ROW_INLINE inline
#endif

namespace plat {

typedef uint16_t Pixels16 __attribute__((vector_size(32)));
typedef uint16_t Pixels8 __attribute__((vector_size(16)));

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

// A row in the widest vectors that fit it, then one by one below a vector.
template <class Kernel, class ScalarKernel>
PLAT_ROW_INLINE void PixelRow(uint16_t* d, const uint16_t* s, int n, Kernel kernel, ScalarKernel scalar) {
  if (n >= 16) {
    VectorRow<Pixels16>(d, s, n, kernel);
  } else if (n >= 8) {
    VectorRow<Pixels8>(d, s, n, kernel);
  } else {
    for (int j = 0; j < n; ++j) d[j] = scalar(s[j], d[j]);
  }
}

}  // namespace plat
