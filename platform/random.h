// The project's one random generator: the classic linear congruential
// sequence (state × 214013 + 2531011, bits 16–30), so a seed gives the same
// numbers on every machine. The C library's rand is never used.
#pragma once

#include <cstdint>

namespace plat {

constexpr int kRandMax = 0x7fff;
void Srand(uint32_t seed);
int Rand();
uint32_t RandState();

}  // namespace plat
