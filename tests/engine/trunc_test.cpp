// Float to int: the fast conversion must give what the checked one gives,
// at the edges of the int range, for NaN and the infinities, and between.
#include "engine/trunc.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

namespace {

TEST(TruncToInt, AgreesWithTheCheckedConversionEverywhere) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  const struct {
    double v;
    int want;
  } cases[] = {
      {0.0, 0},
      {-0.0, 0},
      {0.999, 0},
      {-0.999, 0},
      {1.5, 1},
      {-1.5, -1},
      {2147483646.9, 2147483646},
      {2147483647.0, INT_MAX},
      {2147483647.5, INT_MAX},
      {2147483648.0, INT_MAX},
      {-2147483647.9, -2147483647},
      {-2147483648.0, INT_MIN},
      {-2147483648.5, INT_MIN},
      {-2147483649.0, INT_MIN},
      {1e300, INT_MAX},
      {-1e300, INT_MIN},
      {inf, INT_MAX},
      {-inf, INT_MIN},
      {nan, 0},
      {-nan, 0},
      {DBL_MIN, 0},
      {-DBL_TRUE_MIN, 0},
      {static_cast<double>(3.0e9f), INT_MAX},
      {static_cast<double>(-3.0e9f), INT_MIN},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(TruncToInt(c.v), c.want) << c.v;
    EXPECT_EQ(TruncToIntChecked(c.v), c.want) << c.v;
  }
  // A sweep of floats across the whole range, as positions arrive.
  for (int i = 0; i <= 200000; ++i) {
    const double v = -3.0e9 + 30000.0 * i + 0.37 * (i % 7);
    ASSERT_EQ(TruncToInt(v), TruncToIntChecked(v)) << v;
  }
  for (int e = -40; e <= 40; ++e)
    for (double m : {1.0, -1.0, 1.9999, -1.9999})
      ASSERT_EQ(TruncToInt(std::ldexp(m, e)), TruncToIntChecked(std::ldexp(m, e))) << m << "e" << e;
}

// Positions are floats: their conversion skips the widening to double and
// must give what the double would. A sweep over float bit patterns reaches
// NaNs with every payload, the infinities, subnormals and both ends of the
// int range.
TEST(TruncToInt, FloatsTruncateAsTheirDoubleDoes) {
  const float edges[] = {2147483520.0f, 2147483648.0f, -2147483648.0f, -2147483904.0f, 0.999999f,
                         -0.999999f,    -0.0f,         FLT_TRUE_MIN,   FLT_MAX,        -FLT_MAX};
  for (float v : edges) EXPECT_EQ(TruncToInt(v), TruncToIntChecked(static_cast<double>(v))) << v;
  EXPECT_EQ(TruncToInt(2147483520.0f), 2147483520);
  EXPECT_EQ(TruncToInt(-2147483648.0f), INT_MIN);
  for (uint64_t bits = 0; bits <= UINT32_MAX; bits += 4093) {
    const uint32_t b = static_cast<uint32_t>(bits);
    float v;
    std::memcpy(&v, &b, sizeof v);
    ASSERT_EQ(TruncToInt(v), TruncToIntChecked(static_cast<double>(v))) << std::hex << b;
  }
  // Whole numbers still go through double.
  EXPECT_EQ(TruncToInt(-7), -7);
  EXPECT_EQ(TruncToInt(int64_t{1} << 40), INT_MAX);
}

}  // namespace
