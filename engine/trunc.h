// Float to int, truncating toward zero like a C cast, but defined for every
// input: NaN gives 0 and values past the int range saturate. Every float
// position that becomes a pixel goes through here, so a runaway value can
// never become undefined behaviour.
#pragma once

#include <climits>
#include <cmath>

inline int TruncToInt(double v) {
  if (std::isnan(v)) return 0;
  if (v >= 2147483647.0) return INT_MAX;
  if (v <= -2147483648.0) return INT_MIN;
  return static_cast<int>(v);
}
