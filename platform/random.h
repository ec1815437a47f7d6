// The project's one random generator: the classic linear congruential
// sequence (state × 214013 + 2531011, bits 16–30), so a seed gives the same
// numbers on every machine. The C library's rand is never used.
#pragma once

#include <cstdint>

namespace plat {

namespace detail {
// The state is kept in the low 32 bits of a 64-bit word. The resets draw one
// number for each of thousands of records of 32-bit fields, and a 32-bit
// state could be any of those fields to the compiler, which would then read
// it back from memory after every record; a 64-bit word is none of them.
inline uint64_t randState = 1;
}  // namespace detail

constexpr int kRandMax = 0x7fff;

inline void Srand(uint32_t seed) { detail::randState = seed; }

inline int Rand() {
  const uint32_t next = static_cast<uint32_t>(detail::randState) * 214013u + 2531011u;
  detail::randState = next;
  return static_cast<int>((next >> 16) & 0x7fff);
}

inline uint32_t RandState() { return static_cast<uint32_t>(detail::randState); }

}  // namespace plat
