// Random pictures for the tests of copies and blends that skip transparent
// pixels: which pixels are opaque, in rows of every shape a sprite has.
#pragma once

#include <algorithm>
#include <cstdint>
#include <random>
#include <vector>

namespace testpics {

// w × h flags, row by row, true where the pixel is opaque: none at all,
// every pixel, scattered few or many, one run per row, one to three thin bars
// (a shot's glow), runs of every length a few pixels apart, or a disc (a bullet).
inline std::vector<uint8_t> RandomOpaque(std::mt19937& rng, int w, int h) {
  auto pick = [&rng](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
  std::vector<uint8_t> o(static_cast<size_t>(w) * h, 0);
  auto at = [&](int x, int y) -> uint8_t& { return o[static_cast<size_t>(y) * w + x]; };
  const int kind = pick(0, 7);
  const int permille = kind == 2 ? 50 : 900;
  for (int y = 0; y < h; ++y) {
    switch (kind) {
      case 0:
        break;
      case 1:
        for (int x = 0; x < w; ++x) at(x, y) = 1;
        break;
      case 2:
      case 3:
        for (int x = 0; x < w; ++x) at(x, y) = pick(0, 999) < permille;
        break;
      case 4: {
        const int b = pick(0, w - 1), e = pick(b + 1, w);
        for (int x = b; x < e; ++x) at(x, y) = 1;
        break;
      }
      case 5:
        for (int bar = pick(0, 2); bar < 3; ++bar) {
          const int b = pick(0, w - 1), e = std::min(w, b + pick(1, 6));
          for (int x = b; x < e; ++x) at(x, y) = 1;
        }
        break;
      case 6:
        for (int x = pick(0, 3); x < w;) {
          const int e = std::min(w, x + pick(1, 20));
          for (; x < e; ++x) at(x, y) = 1;
          x += pick(1, 5);
        }
        break;
      default: {
        const int r2 = (w * w + h * h) / 8, cx = w / 2, cy = h / 2;
        for (int x = 0; x < w; ++x) at(x, y) = (x - cx) * (x - cx) + (y - cy) * (y - cy) <= r2;
      }
    }
  }
  return o;
}

}  // namespace testpics
