/*
 * Decodes BMP file images. It first checks their headers against the bytes present, then lets
 * SDL's loader build a surface, rejects palette indexes past the palette, and hands the pixels on
 * as 0x00RRGGBB rows. Those rows come straight from 24- or 32-bit surfaces, or from SDL's
 * conversion to RGB888. DecodeTo fills either picture kind from the rows through a converter, and
 * the file and resource loaders feed it bytes. Resources live in one process-wide table searched
 * by name with letter case ignored. WriteBmp24 builds the whole file in memory before writing it.
 */
#include "platform/bmp.h"

#include <SDL.h>

#include <cstdio>
#include <memory>

#include "platform/platform.h"

namespace plat {

namespace {

// Largest picture, in pixels, the decoder expands (a run-length file can
// describe a huge picture in a few bytes).
constexpr int64_t kMaxBmpPixels = 4096 * 4096;

// Little-endian reads: bytes {0x34, 0x12} give 0x1234, and Get32 joins two such halves, low half
// first.
uint32_t Get16(const uint8_t* p) { return static_cast<uint32_t>(p[0] | (p[1] << 8)); }
uint32_t Get32(const uint8_t* p) { return Get16(p) | (Get16(p + 2) << 16); }

bool Fail(std::string* error, const char* why) {
  if (error) *error = why;
  return false;
}

// Checks the headers against the bytes present, so that the loader behind
// only ever sees a file image whose every size, count and offset fits.
bool CheckHeaders(const uint8_t* data, size_t size, std::string* error) {
  // The 14-byte file header plus the smallest (12-byte) information header must be present before
  // the offsets at 10 and 14 are read; longer headers are checked against the size once their
  // length is known.
  if (size < 14 + 12) return Fail(error, "shorter than its headers");
  if (size > kMaxBmpBytes) return Fail(error, "file too large");
  if (data[0] != 'B' || data[1] != 'M') return Fail(error, "not a BMP file");
  const uint32_t pixelOffset = Get32(data + 10);
  const uint32_t headerSize = Get32(data + 14);
  if (headerSize != 12 && headerSize != 40 && headerSize != 52 && headerSize != 56 && headerSize != 108 &&
      headerSize != 124)
    return Fail(error, "unknown information header");
  if (14u + headerSize > size) return Fail(error, "information header runs past the end");

  int64_t width, height;
  uint32_t planes, bpp, compression = 0, colorsUsed = 0;
  const uint8_t* h = data + 14;
  // The 12-byte header holds unsigned 16-bit sides, so its height is never negative; the others
  // hold signed 32-bit sides.
  if (headerSize == 12) {
    width = Get16(h + 4);
    height = Get16(h + 6);
    planes = Get16(h + 8);
    bpp = Get16(h + 10);
  } else {
    width = static_cast<int32_t>(Get32(h + 4));
    height = static_cast<int32_t>(Get32(h + 8));
    planes = Get16(h + 12);
    bpp = Get16(h + 14);
    compression = Get32(h + 16);
    colorsUsed = Get32(h + 32);
  }
  // A negative height marks rows stored top row first; the sides are held in int64_t so negating
  // and multiplying them cannot overflow.
  const bool topDown = height < 0;
  if (topDown) height = -height;
  if (planes != 1) return Fail(error, "bad plane count");
  if (width <= 0 || height <= 0) return Fail(error, "empty picture");
  if (width > kMaxBmpSide || height > kMaxBmpSide || width * height > kMaxBmpPixels)
    return Fail(error, "picture too large");
  if (bpp != 1 && bpp != 4 && bpp != 8 && bpp != 16 && bpp != 24 && bpp != 32)
    return Fail(error, "unsupported bits per pixel");
  const bool rle = compression == 1 || compression == 2;
  if (compression == 1 && bpp != 8) return Fail(error, "RLE8 needs 8 bits per pixel");
  if (compression == 2 && bpp != 4) return Fail(error, "RLE4 needs 4 bits per pixel");
  if (compression == 3 && bpp != 16 && bpp != 32) return Fail(error, "bit fields need 16 or 32 bits per pixel");
  if (compression > 3) return Fail(error, "unsupported compression");
  if (rle && topDown) return Fail(error, "run-length pictures cannot be top-down");

  // Colour masks that follow a 40-byte header, then the palette.
  uint64_t tableEnd = 14u + headerSize;
  // Bit-field compression with a 40-byte header is followed by three 4-byte colour masks.
  if (compression == 3 && headerSize == 40) tableEnd += 12;
  if (bpp <= 8) {
    const uint32_t full = 1u << bpp;
    if (colorsUsed > full) return Fail(error, "palette larger than the bit depth allows");
    const uint32_t colours = colorsUsed ? colorsUsed : full;
    // Palette entries take 3 bytes after the 12-byte header and 4 otherwise. For example, 8 bits
    // with colorsUsed 0 gives 256 × 4 = 1024, so tableEnd = 14 + 40 + 1024 = 1078.
    tableEnd += static_cast<uint64_t>(colours) * (headerSize == 12 ? 3 : 4);
  }
  if (tableEnd > size) return Fail(error, "palette runs past the end");
  if (pixelOffset < tableEnd && bpp <= 8) return Fail(error, "pixels overlap the palette");
  if (pixelOffset >= size) return Fail(error, "pixel data offset past the end");
  if (!rle) {
    // Rows are padded to 4 bytes: width 3 at 24 bits is 72 bits, (72 + 31) / 32 = 3 words, so 12
    // bytes. Run-length data has no fixed length, so it is not measured here.
    const uint64_t rowBytes = ((static_cast<uint64_t>(width) * bpp + 31) / 32) * 4;
    if (pixelOffset + rowBytes * static_cast<uint64_t>(height) > size) return Fail(error, "pixel data truncated");
  }
  return true;
}

struct SurfaceFree {
  void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceFree>;

// A function-local static, so the table exists from its first use.
std::vector<BitmapResource>& Resources() {
  static std::vector<BitmapResource> table;
  return table;
}

// Only ASCII letters are folded to upper case; every other byte must match exactly.
bool SameNameIgnoringCase(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    unsigned char x = static_cast<unsigned char>(a[i]), y = static_cast<unsigned char>(b[i]);
    if (x >= 'a' && x <= 'z') x = static_cast<unsigned char>(x - 32);
    if (y >= 'a' && y <= 'z') y = static_cast<unsigned char>(y - 32);
    if (x != y) return false;
  }
  return true;
}

}  // namespace

namespace {

// A row of pixels of `Bytes` bytes with 8-bit channels at byte r, g and b,
// as 0x00RRGGBB values.
template <int Bytes>
void GatherRow(const uint8_t* in, uint32_t* out, int width, int r, int g, int b) {
  // `in` moves Bytes bytes per pixel, and r, g and b are byte offsets within the pixel.
  for (int x = 0; x < width; ++x, in += Bytes)
    out[x] = (static_cast<uint32_t>(in[r]) << 16) | (static_cast<uint32_t>(in[g]) << 8) | in[b];
}

// Checks and decodes a file image into 8-bit channels; `start` gets the
// size, then `row` each row of 0x00RRGGBB values, top row first.
template <class Start, class Row>
bool DecodeRgb(const uint8_t* data, size_t size, std::string* error, Start start, Row row) {
  if (!data) return Fail(error, "no data");
  if (!CheckHeaders(data, size, error)) return false;
  // The cast to int cannot overflow, because CheckHeaders has already rejected images over
  // kMaxBmpBytes (64 MiB).
  SDL_RWops* rw = SDL_RWFromConstMem(data, static_cast<int>(size));
  if (!rw) return Fail(error, "cannot read from memory");
  // Passing 1 makes SDL close rw itself; SurfacePtr frees the surface on every return below.
  SurfacePtr loaded(SDL_LoadBMP_RW(rw, 1));
  if (!loaded) {
    if (error) *error = std::string("decoder: ") + SDL_GetError();
    return false;
  }
  SDL_Surface* s = loaded.get();
  // A palette index past the palette: the decoder behind may or may not
  // catch it, so look at every index before it is used.
  if (s->format->BitsPerPixel == 8 && s->format->palette) {
    const int colours = s->format->palette->ncolors;
    for (int y = 0; y < s->h; ++y) {
      // Rows start pitch bytes apart, since a row may be padded past its w pixels.
      const uint8_t* r = static_cast<const uint8_t*>(s->pixels) + static_cast<size_t>(y) * s->pitch;
      for (int x = 0; x < s->w; ++x)
        if (r[x] >= colours) return Fail(error, "palette index past the palette");
    }
  }
  // Pictures of 8-bit channels (24 and 32 bits a pixel, the usual kinds)
  // are read as they lie, a row at a time; anything else goes through SDL's
  // conversion of the whole picture to 8-bit channels first.
  const SDL_PixelFormat* f = s->format;
  // The direct path needs full 8-bit red, green and blue channels (no loss), no alpha and no
  // palette, so that each channel is one whole byte.
  const bool direct = !f->palette && (f->BytesPerPixel == 3 || f->BytesPerPixel == 4) && f->Amask == 0 &&
                      f->Rloss == 0 && f->Gloss == 0 && f->Bloss == 0;
  if (direct) {
    if (SDL_MUSTLOCK(s) && SDL_LockSurface(s) != 0) return Fail(error, "cannot lock");
    start(s->w, s->h);
    // Each channel is a whole byte of the pixel: its byte index is its shift / 8.
    const int r = f->Rshift / 8, g = f->Gshift / 8, b = f->Bshift / 8;
    // One buffer is reused for every row, so `row` must copy what it keeps before the next call.
    std::vector<uint32_t> line(static_cast<size_t>(s->w));
    for (int y = 0; y < s->h; ++y) {
      const uint8_t* in = static_cast<const uint8_t*>(s->pixels) + static_cast<size_t>(y) * s->pitch;
      if (f->BytesPerPixel == 3)
        GatherRow<3>(in, line.data(), s->w, r, g, b);
      else
        GatherRow<4>(in, line.data(), s->w, r, g, b);
      row(y, line.data());
    }
    if (SDL_MUSTLOCK(s)) SDL_UnlockSurface(s);
    return true;
  }
  // RGB888 stores each pixel as a 32-bit 0x00RRGGBB value, so its rows can be passed on as
  // uint32_t without gathering.
  SurfacePtr rgb(SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGB888, 0));
  if (!rgb) {
    if (error) *error = std::string("convert: ") + SDL_GetError();
    return false;
  }
  if (SDL_MUSTLOCK(rgb.get()) && SDL_LockSurface(rgb.get()) != 0) return Fail(error, "cannot lock");
  start(rgb->w, rgb->h);
  for (int y = 0; y < rgb->h; ++y)
    row(y, reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(rgb->pixels) +
                                             static_cast<size_t>(y) * rgb->pitch));
  if (SDL_MUSTLOCK(rgb.get())) SDL_UnlockSurface(rgb.get());
  return true;
}

}  // namespace

namespace {

// Decodes into a picture of either kind, each pixel converted from 0x00RRGGBB.
template <class Picture, class Convert>
bool DecodeTo(const uint8_t* data, size_t size, std::string* error, Picture& out, Convert convert) {
  // `start` runs only after the last step that can fail, so a failed decode leaves `out` as this
  // empty picture.
  out = Picture();
  return DecodeRgb(
      data, size, error,
      [&](int w, int h) {
        out.width = w;
        out.height = h;
        out.pixels.resize(static_cast<size_t>(w) * h);
      },
      [&](int y, const uint32_t* row) {
        auto* o = out.pixels.data() + static_cast<size_t>(y) * out.width;
        for (int x = 0; x < out.width; ++x)
          o[x] = convert(Rgb((row[x] >> 16) & 255, (row[x] >> 8) & 255, row[x] & 255));
      });
}

}  // namespace

bool DecodeBmp(const uint8_t* data, size_t size, Bitmap& out, std::string* error) {
  // Bitmap pixels are reduced to the screen layout by ColorRefToPixel.
  return DecodeTo(data, size, error, out, [](ColorRef c) { return ColorRefToPixel(c); });
}

bool LoadBmpFile(const std::string& path, Bitmap& out, std::string* error) {
  out = Bitmap();
  std::vector<uint8_t> bytes;
  // The file is read with the same byte limit that CheckHeaders enforces.
  if (!ReadWholeFile(path, kMaxBmpBytes, bytes, error)) return false;
  return DecodeBmp(bytes.data(), bytes.size(), out, error);
}

bool LoadBmpFileColours(const std::string& path, ColourBitmap& out, std::string* error) {
  out = ColourBitmap();
  std::vector<uint8_t> bytes;
  if (!ReadWholeFile(path, kMaxBmpBytes, bytes, error)) return false;
  // The identity converter keeps each full ColorRef, with no reduction.
  return DecodeTo(bytes.data(), bytes.size(), error, out, [](ColorRef c) { return c; });
}

// Moving a new table in destroys the old entries, so pointers from earlier FindBitmapResource
// calls no longer point into the table.
void SetBitmapResources(std::vector<BitmapResource> table) { Resources() = std::move(table); }

const BitmapResource* FindBitmapResource(const std::string& name) {
  // With duplicate names, the first entry in table order wins.
  for (const auto& r : Resources())
    if (SameNameIgnoringCase(r.name, name)) return &r;
  return nullptr;
}

bool LoadBmpResource(const std::string& name, Bitmap& out, std::string* error) {
  out = Bitmap();
  const BitmapResource* r = FindBitmapResource(name);
  if (!r) return Fail(error, "no such resource");
  return DecodeBmp(r->data.data(), r->data.size(), out, error);
}

bool WriteBmp24(const std::string& path, const uint8_t* rgb, int width, int height) {
  if (width <= 0 || height <= 0 || width > kMaxSurfaceSide || height > kMaxSurfaceSide) return false;
  // Rows are rounded up to 4 bytes: width 5 needs 15 bytes, and (15 + 3) & ~3 = 16.
  const uint32_t row = (static_cast<uint32_t>(width) * 3 + 3) & ~3u;
  const uint32_t image = row * static_cast<uint32_t>(height);
  // 58 = 14-byte file header + 40-byte information header + 4 zero bytes; the buffer starts
  // zeroed, so fields not written stay 0.
  std::vector<uint8_t> file(58 + static_cast<size_t>(image), 0);
  auto put16 = [&](size_t at, uint32_t v) {
    file[at] = static_cast<uint8_t>(v);
    file[at + 1] = static_cast<uint8_t>(v >> 8);
  };
  auto put32 = [&](size_t at, uint32_t v) {
    put16(at, v & 0xFFFF);
    put16(at + 2, v >> 16);
  };
  // Written little-endian, 0x4D42 gives the bytes 'B' then 'M'.
  put16(0, 0x4D42);
  put32(2, 58 + image);
  put32(10, 58);
  put32(14, 40);
  put32(18, static_cast<uint32_t>(width));
  put32(22, static_cast<uint32_t>(height));
  put16(26, 1);
  put16(28, 24);
  put32(30, 0);
  put32(34, image);
  put32(38, 2834);
  put32(42, 2834);
  // 46, 50: colours used and important, 0; 54..57: four zero bytes.
  for (int y = 0; y < height; ++y) {
    const uint8_t* in = rgb + static_cast<size_t>(y) * width * 3;
    // Input row y goes to file row height − 1 − y, because a positive height means the file stores
    // the bottom row first.
    uint8_t* o = &file[58 + static_cast<size_t>(height - 1 - y) * row];
    for (int x = 0; x < width; ++x) {
      // The file stores each pixel as blue, green, red.
      o[3 * x + 0] = in[3 * x + 2];
      o[3 * x + 1] = in[3 * x + 1];
      o[3 * x + 2] = in[3 * x + 0];
    }
  }
  FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return false;
  bool ok = std::fwrite(file.data(), 1, file.size(), f) == file.size();
  // The close result is checked too, since buffered bytes are written out only then; `ok` holds
  // only if both steps succeeded.
  ok = std::fclose(f) == 0 && ok;
  if (!ok) std::remove(path.c_str());
  return ok;
}

}  // namespace plat
