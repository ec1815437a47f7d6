#include <gtest/gtest.h>

#include "platform/random.h"

// The sequence must match the classic generator exactly: stage spawns and
// transitions replay from a seed.
TEST(Random, KnownSequences) {
  struct Case {
    uint32_t seed;
    int first[5];
  } cases[] = {
      {1, {41, 18467, 6334, 26500, 19169}},
      {0, {38, 7719, 21238, 2437, 8855}},
  };
  for (const auto& c : cases) {
    plat::Srand(c.seed);
    for (int expected : c.first) EXPECT_EQ(plat::Rand(), expected) << "seed " << c.seed;
  }
}

TEST(Random, StaysWithinRange) {
  plat::Srand(12345);
  for (int i = 0; i < 100000; ++i) {
    int v = plat::Rand();
    ASSERT_GE(v, 0);
    ASSERT_LE(v, plat::kRandMax);
  }
}
