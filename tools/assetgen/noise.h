// Deterministic randomness for the asset generator: a small seeded generator
// and hash-based value noise. Nothing here reads the clock or the C library's
// rand(), so every run draws the same numbers on every machine.
#pragma once

#include <cmath>
#include <cstdint>

namespace assetgen {

// SplitMix64: tiny, fast, and good enough for placing stars and sparks.
class Rng {
 public:
  explicit Rng(uint64_t seed) : state_(seed) {}

  uint64_t next() {
    uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  // Uniform in [0, 1).
  float uniform() { return static_cast<float>(next() >> 40) * (1.0f / 16777216.0f); }
  float range(float lo, float hi) { return lo + (hi - lo) * uniform(); }
  // Uniform integer in [0, n).
  int below(int n) { return n <= 0 ? 0 : static_cast<int>(next() % static_cast<uint64_t>(n)); }
  bool chance(float p) { return uniform() < p; }

 private:
  uint64_t state_;
};

inline uint32_t hash32(uint32_t x) {
  x ^= x >> 16;
  x *= 0x7FEB352Du;
  x ^= x >> 15;
  x *= 0x846CA68Bu;
  x ^= x >> 16;
  return x;
}

inline uint32_t hash2(int x, int y, uint32_t seed) {
  return hash32(static_cast<uint32_t>(x) * 0x8DA6B343u ^ static_cast<uint32_t>(y) * 0xD8163841u ^ hash32(seed));
}

inline float hashUnit(int x, int y, uint32_t seed) {
  return static_cast<float>(hash2(x, y, seed) >> 8) * (1.0f / 16777216.0f);
}

inline int wrapIndex(int i, int period) {
  if (period <= 0) return i;
  int m = i % period;
  return m < 0 ? m + period : m;
}

// Value noise on an integer lattice, optionally periodic (period 0 = none),
// so that background tiles wrap without a seam.
inline float valueNoise(float x, float y, int periodX, int periodY, uint32_t seed) {
  float fx = std::floor(x), fy = std::floor(y);
  int ix = static_cast<int>(fx), iy = static_cast<int>(fy);
  float tx = x - fx, ty = y - fy;
  auto fade = [](float t) { return t * t * t * (t * (t * 6.0f - 15.0f) + 10.0f); };
  float sx = fade(tx), sy = fade(ty);
  int x0 = wrapIndex(ix, periodX), x1 = wrapIndex(ix + 1, periodX);
  int y0 = wrapIndex(iy, periodY), y1 = wrapIndex(iy + 1, periodY);
  float a = hashUnit(x0, y0, seed), b = hashUnit(x1, y0, seed);
  float c = hashUnit(x0, y1, seed), d = hashUnit(x1, y1, seed);
  float top = a + (b - a) * sx, bottom = c + (d - c) * sx;
  return top + (bottom - top) * sy;
}

// Fractal sum of value noise, result roughly in [0, 1]. x, y are in pixels;
// cell is the size of the coarsest lattice cell. A non-zero tile period (in
// pixels) makes the result wrap at that period; it should be a multiple of
// cell so that every octave wraps.
inline float fbm(float x, float y, float cell, int octaves, uint32_t seed, int tileW = 0, int tileH = 0) {
  float sum = 0, amp = 0.5f, norm = 0;
  float scale = 1.0f / cell;
  for (int o = 0; o < octaves; ++o) {
    int px = tileW ? static_cast<int>(std::lround(tileW * scale)) : 0;
    int py = tileH ? static_cast<int>(std::lround(tileH * scale)) : 0;
    sum += amp * valueNoise(x * scale, y * scale, px, py, seed + 101u * static_cast<uint32_t>(o));
    norm += amp;
    amp *= 0.5f;
    scale *= 2.0f;
  }
  return sum / norm;
}

}  // namespace assetgen
