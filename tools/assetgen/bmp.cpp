/*
 * Converts between Image8 and the 24-bit uncompressed BMP form. encodeBmp writes a 54-byte header
 * followed by bottom-up rows, each padded to four bytes. decodeBmp reads the same header fields
 * and rejects anything other than one plane, 24 bits and BI_RGB before copying the rows back. Both
 * reverse the channel order of each pixel, because BMP stores blue, green, red.
 */
#include "bmp.h"

namespace assetgen {

namespace {

// Writes the low 16 bits little-endian, the byte order of every BMP header field.
void put16(std::vector<uint8_t>& b, uint32_t v) {
  b.push_back(static_cast<uint8_t>(v));
  b.push_back(static_cast<uint8_t>(v >> 8));
}
void put32(std::vector<uint8_t>& b, uint32_t v) {
  put16(b, v & 0xFFFFu);
  put16(b, v >> 16);
}
// Reads little-endian with no bounds check; decodeBmp only calls these after requiring at least 54
// bytes.
uint32_t get16(const std::vector<uint8_t>& b, size_t at) { return b[at] | (b[at + 1] << 8); }
uint32_t get32(const std::vector<uint8_t>& b, size_t at) { return get16(b, at) | (get16(b, at + 2) << 16); }

}  // namespace

std::vector<uint8_t> encodeBmp(const Image8& img) {
  // Each row is padded to a multiple of four bytes: a width of 5 gives 15 bytes, rounded up to a
  // stride of 16.
  const uint32_t stride = (static_cast<uint32_t>(img.w) * 3 + 3) & ~3u;
  const uint32_t pixels = stride * static_cast<uint32_t>(img.h);
  std::vector<uint8_t> b;
  b.reserve(54 + pixels);
  b.push_back('B');
  b.push_back('M');
  put32(b, 54 + pixels);  // file size
  put32(b, 0);            // reserved
  put32(b, 54);           // offset of the pixels
  put32(b, 40);           // BITMAPINFOHEADER
  put32(b, static_cast<uint32_t>(img.w));
  put32(b, static_cast<uint32_t>(img.h));  // positive: bottom-up
  put16(b, 1);                             // planes
  put16(b, 24);                            // bits per pixel
  put32(b, 0);                             // BI_RGB
  put32(b, pixels);
  put32(b, 2835);  // 72 dpi
  put32(b, 2835);
  put32(b, 0);
  put32(b, 0);
  // Rows go out last to first to match the positive height written in the header.
  for (int y = img.h - 1; y >= 0; --y) {
    for (int x = 0; x < img.w; ++x) {
      const uint8_t* p = img.px(x, y);
      b.push_back(p[2]);
      b.push_back(p[1]);
      b.push_back(p[0]);
    }
    for (uint32_t pad = static_cast<uint32_t>(img.w) * 3; pad < stride; ++pad) b.push_back(0);
  }
  return b;
}

bool decodeBmp(const std::vector<uint8_t>& b, Image8& img) {
  // Cleared first so that every failure path below leaves img empty.
  img = Image8();
  if (b.size() < 54 || b[0] != 'B' || b[1] != 'M') return false;
  uint32_t offset = get32(b, 10), header = get32(b, 14);
  // Read as signed because a negative height marks rows stored top-down.
  int32_t w = static_cast<int32_t>(get32(b, 18)), h = static_cast<int32_t>(get32(b, 22));
  if (header < 40 || get16(b, 26) != 1 || get16(b, 28) != 24 || get32(b, 30) != 0) return false;
  bool bottomUp = h > 0;
  if (h < 0) h = -h;
  // The 16384 limit also keeps stride times height small before the size check that follows.
  if (w <= 0 || h <= 0 || w > 16384 || h > 16384) return false;
  const size_t stride = (static_cast<size_t>(w) * 3 + 3) & ~static_cast<size_t>(3);
  // All pixel rows must fit after offset, so a truncated file fails instead of reading past the
  // end.
  if (offset < 54 || offset > b.size() || b.size() - offset < stride * static_cast<size_t>(h)) return false;
  Image8 out(w, h);
  for (int row = 0; row < h; ++row) {
    int y = bottomUp ? h - 1 - row : row;
    const uint8_t* s = &b[offset + stride * static_cast<size_t>(row)];
    for (int x = 0; x < w; ++x) {
      uint8_t* d = out.px(x, y);
      d[0] = s[3 * x + 2];
      d[1] = s[3 * x + 1];
      d[2] = s[3 * x];
    }
  }
  img = std::move(out);
  return true;
}

}  // namespace assetgen
