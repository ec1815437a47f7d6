// A headless platform with a screen set up, a scratch program folder for
// pictures, and small BMP files built in memory.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/draw.h"
#include "engine/system.h"
#include "platform/bmp.h"
#include "platform/headless/headless.h"
#include "platform/random.h"
#include "tools/headless/harness.h"

namespace drawtest {

// Stores the low byte first, so the value is little-endian as BMP headers need; bytes at and at +
// 1 must already exist in the vector.
inline void Put16(std::vector<uint8_t>& b, size_t at, uint32_t v) {
  b[at] = static_cast<uint8_t>(v);
  b[at + 1] = static_cast<uint8_t>(v >> 8);
}
// Two 16-bit halves with the low half first give four little-endian bytes, for example 54 becomes
// 36 00 00 00.
inline void Put32(std::vector<uint8_t>& b, size_t at, uint32_t v) {
  Put16(b, at, v & 0xFFFF);
  Put16(b, at + 2, v >> 16);
}

struct Rgb8 {
  uint8_t r, g, b;
};

// A 24-bit bottom-up BMP of the given colours (top row first).
inline std::vector<uint8_t> Bmp24(int w, int h, const std::vector<Rgb8>& px) {
  // Each pixel row is padded to a multiple of four bytes: a width of 5 gives 15 bytes, and (15 +
  // 3) & ~3 is 16.
  const size_t row = (static_cast<size_t>(w) * 3 + 3) & ~size_t{3};
  // Offset 54 is the 14-byte file header plus the 40-byte info header; the zero fill leaves
  // compression (offset 30) and the unused fields at 0.
  std::vector<uint8_t> b(54 + row * h, 0);
  b[0] = 'B';
  b[1] = 'M';
  // Offset 2 takes the file size, 10 the pixel offset, 14 the info header size, 18 and 22 width
  // and height, 26 the planes, 28 the bits per pixel and 34 the pixel data size.
  Put32(b, 2, static_cast<uint32_t>(b.size()));
  Put32(b, 10, 54);
  Put32(b, 14, 40);
  Put32(b, 18, static_cast<uint32_t>(w));
  Put32(b, 22, static_cast<uint32_t>(h));
  Put16(b, 26, 1);
  Put16(b, 28, 24);
  Put32(b, 34, static_cast<uint32_t>(row * h));
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      // px must hold w × h colours, row by row from the top.
      const Rgb8& c = px[static_cast<size_t>(y) * w + x];
      // A positive height means bottom-up storage, so input row y goes to file row h - 1 - y; with
      // h = 4, row 0 lands last.
      uint8_t* o = &b[54 + (static_cast<size_t>(h - 1 - y)) * row + 3 * x];
      // Colours are stored blue, green, red.
      o[0] = c.b;
      o[1] = c.g;
      o[2] = c.r;
    }
  return b;
}

// An 8-bit paletted bottom-up BMP: indices (top row first) into palette.
inline std::vector<uint8_t> Bmp8(int w, int h, const std::vector<Rgb8>& palette, const std::vector<uint8_t>& idx) {
  // One byte per pixel, padded to four: a width of 5 takes 8 bytes.
  const size_t row = (static_cast<size_t>(w) + 3) & ~size_t{3};
  // Each palette entry takes four bytes (blue, green, red and a zero byte) straight after the
  // headers.
  const size_t off = 54 + 4 * palette.size();
  std::vector<uint8_t> b(off + row * h, 0);
  b[0] = 'B';
  b[1] = 'M';
  Put32(b, 2, static_cast<uint32_t>(b.size()));
  Put32(b, 10, static_cast<uint32_t>(off));
  Put32(b, 14, 40);
  Put32(b, 18, static_cast<uint32_t>(w));
  Put32(b, 22, static_cast<uint32_t>(h));
  Put16(b, 26, 1);
  Put16(b, 28, 8);
  Put32(b, 34, static_cast<uint32_t>(row * h));
  Put32(b, 46, static_cast<uint32_t>(palette.size()));
  for (size_t i = 0; i < palette.size(); ++i) {
    b[54 + 4 * i] = palette[i].b;
    b[54 + 4 * i + 1] = palette[i].g;
    b[54 + 4 * i + 2] = palette[i].r;
  }
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      b[off + (static_cast<size_t>(h - 1 - y)) * row + x] = idx[static_cast<size_t>(y) * w + x];
  return b;
}

// A picture whose every pixel tells its own place: column x and row y of a
// w × h picture give ((x & 31) << 11) | ((y & 63) << 5) | 1, never 0.
inline uint16_t Marker(int x, int y) { return static_cast<uint16_t>(((x & 31) << 11) | ((y & 63) << 5) | 1); }

class DrawTest : public ::testing::Test {
 protected:
  // The backend is installed before the window opens and the system starts, and the fixed seed
  // keeps every draw that uses the generator the same from run to run.
  explicit DrawTest(int width = 640, int height = 480) : backend_(dir_, 1000000000) {
    plat::SetBackend(&backend_);
    backend_.SetReporter([this](const std::string& what) { reports_.push_back(what); });
    backend_.OpenWindow("test", width, height);
    zuSystem::errorFlag = 0;
    zuSystem::StartUp();
    plat::Srand(12345);
    zuDraw::SetColorDepth(16, 0, 0);
    zuDraw::SetKeyColor(0);
    zuDraw::transition = {};
    zuDraw::clipWipeState = 0;
    zuDraw::helpOn = 0;
    zuDraw::helpHeight = 0;
    zuDraw::hardwareStretch = 1;
    screenOk_ = zuDraw::Screen(width, height, 2);
  }
  // Key, depth, resources and backend are put back so the next test starts from the same state.
  ~DrawTest() override {
    zuDraw::Release();
    zuDraw::SetKeyColor(0);
    zuDraw::SetColorDepth(16, 0, 0);
    plat::SetBitmapResources({});
    plat::SetBackend(nullptr);
  }

  // Creating the parent folders lets names such as IMAGE/A.BMP work; if fopen still fails, the
  // assert stops the test.
  void WriteFile(const std::string& name, const std::vector<uint8_t>& bytes) {
    const std::string path = dir_ + name;
    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
    FILE* f = std::fopen(path.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
  }

  // A w × h object filled with Marker values, made without a file.
  int MarkerObject(int w, int h) {
    const int n = zuDraw::CreateObject(w, h, 1);
    plat::Surface* s = zuDraw::objects[n].surface.get();
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) s->Row(y)[x] = Marker(x, y);
    return n;
  }

  uint16_t Back(int x, int y) const { return zuDraw::backBuffer->Row(y)[x]; }
  // Only Width() columns of each row are filled, so any row padding keeps what it held.
  void FillBack(uint16_t v) {
    for (int y = 0; y < zuDraw::backBuffer->Height(); ++y)
      for (int x = 0; x < zuDraw::backBuffer->Width(); ++x) zuDraw::backBuffer->Row(y)[x] = v;
  }

  // folder_ is declared before dir_ and backend_, so dir_ is set from it before the constructor
  // passes dir_ to backend_.
  headless::TempFolder folder_{"draw"};
  std::string dir_ = folder_.Dir();  // the program folder
  plat::HeadlessBackend backend_;
  std::vector<std::string> reports_;
  // Holds what Screen returned in the constructor, for tests to check.
  int screenOk_ = 0;
};

}  // namespace drawtest
