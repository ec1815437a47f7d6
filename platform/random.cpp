/*
 * Keeps one shared state that Srand seeds and each Rand call advances.
 */
#include "platform/random.h"

namespace plat {
namespace {
uint32_t state = 1;
}

void Srand(uint32_t seed) { state = seed; }

int Rand() {
  state = state * 214013u + 2531011u;
  // Only bits 16–30 are returned, so results run 0 to 32767; seed 1 gives 41 first.
  return static_cast<int>((state >> 16) & 0x7fff);
}

uint32_t RandState() { return state; }

}  // namespace plat
