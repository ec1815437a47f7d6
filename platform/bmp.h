// BMP pictures: decoding into the screen's RGB565 layout, the program's
// bitmap resources, and the 24-bit writer of screenshots.
//
// Decoding is shared by both backends so that a picture gives the same
// pixels everywhere. The file image is checked against its own headers
// before SDL's loader sees it (every size, count and offset must fit the
// bytes actually present), and colours are reduced the way a GDI device of
// this layout does (plat::ColorRefToPixel: truncation).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/surface.h"

namespace plat {

// A decoded picture, top row first, in RGB565.
struct Bitmap {
  int width = 0, height = 0;
  std::vector<uint16_t> pixels;  // width × height
};

// Largest file image and picture side the decoder takes.
constexpr size_t kMaxBmpBytes = 64u * 1024 * 1024;
constexpr int kMaxBmpSide = kMaxSurfaceSide;

// Decodes a BMP file image. On failure returns false and says why in
// *error (for logs and tests; callers show their own error text).
bool DecodeBmp(const uint8_t* data, size_t size, Bitmap& out, std::string* error = nullptr);
// Reads path (plat::OpenFile: exact name first, then any letter case) and
// decodes it. False when the file is missing, unreadable or malformed.
bool LoadBmpFile(const std::string& path, Bitmap& out, std::string* error = nullptr);

// A decoded picture in full colour, top row first: what a full-colour
// display would read back from it, for tools that must not lose the low
// bits of each channel (the image pack builder).
struct ColourBitmap {
  int width = 0, height = 0;
  std::vector<ColorRef> pixels;  // width × height
};
bool LoadBmpFileColours(const std::string& path, ColourBitmap& out, std::string* error = nullptr);

// The program's bitmap resources: pictures linked into the program under a
// name. The table is empty unless something registers entries (tests do).
struct BitmapResource {
  std::string name;
  std::vector<uint8_t> data;  // a BMP file image
};
void SetBitmapResources(std::vector<BitmapResource> table);
// The resource whose name matches exactly (as the resource lookup, letter
// case ignored), or null.
const BitmapResource* FindBitmapResource(const std::string& name);
bool LoadBmpResource(const std::string& name, Bitmap& out, std::string* error = nullptr);

// Writes an uncompressed 24-bit bottom-up BMP with a 58-byte header (four
// zero bytes between the headers and the pixels, 2834 pixels per metre).
// rgb holds width × height × 3 bytes (r, g, b), top row first. Returns false
// when the file cannot be created or written; a partial file is removed.
bool WriteBmp24(const std::string& path, const uint8_t* rgb, int width, int height);

}  // namespace plat
