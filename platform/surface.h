// Off-screen surfaces and the blitter: what the engine draws into, with the
// rules of the display API the engine was written for.
//
// Every surface is RGB565 (red 0xF800, green 0x07E0, blue 0x001F). Pixels
// live in rows of pitch() pixels; pitch() may exceed width() (tests pad it to
// catch code that assumes it does not).
//
// Rectangle rules, as the engine expects of the blitter: a rectangle is
// (left, top, right, bottom) with right and bottom exclusive. A blit whose
// source rectangle is not wholly inside its source surface, or whose
// destination is not wholly inside its target, is refused with InvalidRect
// and draws nothing; it is never clipped here. An empty rectangle (right ==
// left or bottom == top) draws nothing and succeeds; an inverted one is
// refused. Clipping is the caller's job (the engine clips to its clip
// rectangle and to both surfaces before it blits).
//
// Surface loss: a lost surface refuses every blit and lock with SurfaceLost
// until Restore() is called. Nothing on this platform loses a surface by
// itself; MarkLost() injects the loss so that the engine's recovery can be
// exercised. Restore() keeps whatever the pixels held (their contents are
// undefined to the engine from then on).
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

namespace plat {

// A GDI colour: 0x00BBGGRR.
using ColorRef = uint32_t;
constexpr ColorRef Rgb(int r, int g, int b) {
  return static_cast<ColorRef>((r & 255) | ((g & 255) << 8) | ((b & 255) << 16));
}

struct Rect {
  int left = 0, top = 0, right = 0, bottom = 0;
};

enum class Status {
  Ok,
  Failed,       // anything else (bad size, null surface)
  InvalidRect,  // a rectangle not inside its surface, or inverted
  SurfaceLost,  // the surface was lost and not yet restored
  Busy,         // the surface is locked
};

// The one pixel layout of every surface.
constexpr uint32_t kRedMask = 0xF800, kGreenMask = 0x07E0, kBlueMask = 0x001F;
constexpr int kBitsPerPixel = 16;
// Largest side accepted for a surface; larger requests fail like an
// out-of-memory surface creation.
constexpr int kMaxSurfaceSide = 16384;

// A colour as a GDI device of this layout stores it: each channel truncated
// to its bits (no rounding, no dithering). Bitmap loading, colour keys and
// pens all go through this one rule.
constexpr uint16_t ColorRefToPixel(ColorRef c) {
  return static_cast<uint16_t>((((c & 0xFF) >> 3) << 11) | ((((c >> 8) & 0xFF) >> 2) << 5) | (((c >> 16) & 0xFF) >> 3));
}
// What GDI's GetPixel reads back from a pixel: the channel bits at the top of
// each byte, the low bits zero. ColorRefToPixel(PixelToColorRef(p)) == p.
constexpr ColorRef PixelToColorRef(uint16_t p) {
  return Rgb(((p >> 11) & 31) << 3, ((p >> 5) & 63) << 2, (p & 31) << 3);
}

class RunTable;

class Surface {
 public:
  // width × height pixels, rows padded by pitchPad extra pixels. The pixels
  // start as 0. Check Valid(): a size ≤ 0 or above kMaxSurfaceSide makes an
  // empty, invalid surface.
  Surface(int width, int height, int pitchPad = 0);

  bool Valid() const { return pixels_ != nullptr; }
  int Width() const { return width_; }
  int Height() const { return height_; }
  int Pitch() const { return pitch_; }  // pixels per row
  // Direct access, for code that has the surface locked and for tests.
  // Every writable access counts as a change of the pixels (see RunsOf).
  uint16_t* Pixels() {
    Touch();
    return pixels_.get();
  }
  const uint16_t* Pixels() const { return pixels_.get(); }
  uint16_t* Row(int y) {
    Touch();
    return pixels_.get() + static_cast<size_t>(y) * pitch_;
  }
  const uint16_t* Row(int y) const { return pixels_.get() + static_cast<size_t>(y) * pitch_; }

  // Locks the whole surface: bits points at pixel (0, 0), pitchBytes is the
  // row length in bytes (pitch in pixels = pitchBytes / 2). Busy while
  // already locked, SurfaceLost while lost. LockRead locks the same way for
  // a reader that writes nothing.
  Status Lock(uint16_t** bits, int* pitchBytes);
  Status LockRead(const uint16_t** bits, int* pitchBytes);
  void Unlock();
  bool IsLocked() const { return locked_; }

  // Source colour key (the key applies when a blit asks for it).
  void SetColorKey(uint16_t key) {
    key_ = key;
    hasKey_ = true;
  }
  void ClearColorKey() { hasKey_ = false; }
  bool HasColorKey() const { return hasKey_; }
  uint16_t ColorKey() const { return key_; }

  bool IsLost() const { return lost_; }
  Status Restore() {
    lost_ = false;
    return Status::Ok;
  }
  void MarkLost() { lost_ = true; }

  // The runs of each row's pixels that differ from one value (a colour key,
  // or 0 for the blends): what a keyed copy or a blend has to touch. Pictures
  // are mostly transparent, so walking runs instead of whole rows skips most
  // of the work. The table is worked out from the pixels when the surface is
  // asked for it a second time with no writable access in between (a surface
  // redrawn before every use never pays for it) and kept until the next
  // writable access. Null while there is none.
  const RunTable* RunsOf(uint16_t value) const;
  // Works the table for value out now, as a second ask would: for a surface
  // that will be drawn by it before it is written again.
  void PrepareRuns(uint16_t value) const {
    if (!RunsOf(value)) RunsOf(value);
  }

  // The state of the pixels: a number that no other state of this or any
  // other surface ever had, changed by every writable access. What is worked
  // out from a surface's pixels can be kept under it.
  uint64_t Version() const { return version_; }

 private:
  int width_ = 0, height_ = 0, pitch_ = 0;
  // Zeroed memory from the allocator: a large surface comes as fresh pages
  // that cost nothing until they are written, where a filled vector would
  // touch every one of them at start-up.
  struct Free {
    void operator()(uint16_t* p) const { std::free(p); }
  };
  std::unique_ptr<uint16_t[], Free> pixels_;
  bool locked_ = false;
  bool writeLocked_ = false;
  bool lost_ = false;
  void Touch() { version_ = ++lastVersion_; }
  static inline uint64_t lastVersion_ = 0;
  uint64_t version_ = ++lastVersion_;
  struct RunCache;
  struct FreeRunCache {
    void operator()(RunCache* c) const;
  };
  mutable std::unique_ptr<RunCache, FreeRunCache> runCache_;
  bool hasKey_ = false;
  uint16_t key_ = 0;
};

// One run of a row: columns [begin, end), every pixel differing from the
// table's value.
struct PixelRun {
  uint16_t begin, end;
};

// The runs of every row of a surface, left to right (see Surface::RunsOf).
class RunTable {
 public:
  const PixelRun* RowBegin(int y) const { return runs_.data() + rowStart_[static_cast<size_t>(y)]; }
  const PixelRun* RowEnd(int y) const { return runs_.data() + rowStart_[static_cast<size_t>(y) + 1]; }
  // A row's runs in sum: how many, their pixels, and the columns
  // [begin, end) from the first's begin to the last's end (0, 0 without).
  struct RowSum {
    int32_t runs = 0, pixels = 0;
    uint16_t begin = 0, end = 0;
  };
  const RowSum& Sum(int y) const { return rowSum_[static_cast<size_t>(y)]; }

  // Works the table out from w × h pixels in rows of pitch pixels.
  void Build(const uint16_t* pixels, int w, int h, int pitch, uint16_t value);

 private:
  std::vector<uint32_t> rowStart_;
  std::vector<RowSum> rowSum_;
  std::vector<PixelRun> runs_;
};

// True when r is not inverted and lies wholly inside a w × h surface.
bool RectInside(const Rect& r, int w, int h);

// Copies srcRect of src to (x, y) of dst at the same size. With srcKey,
// source pixels equal to src's colour key are skipped (a source without a
// key copies everything). dst and src may be the same surface.
Status BltFast(Surface& dst, int x, int y, const Surface& src, const Rect& srcRect, bool srcKey);

// Copies srcRect of src onto dstRect of dst, scaled by point sampling:
// destination column i of a w-wide rectangle takes source column
// srcRect.left + i × srcWidth / w (likewise rows). With clipper set, dstRect
// may reach outside dst: only its part inside *clipper and inside dst is
// written, at the scale of the whole rectangle. Without a clipper dstRect
// must lie inside dst.
Status Blt(Surface& dst, const Rect& dstRect, const Surface& src, const Rect& srcRect, bool srcKey,
           const Rect* clipper = nullptr);

// Fills rect (null: the whole surface) with a raw pixel value.
Status ColorFill(Surface& dst, const Rect* rect, uint16_t value);

// The display device the engine opens. This platform has one, drawn in
// software; the capability flags are the ones the engine reads to decide how
// it stretches.
struct DeviceCaps {
  bool hardware3D = false;        // hardware capabilities: 3D
  bool hardwareTexture = false;   // hardware surface capabilities: texture
  bool hardwareStretch = false;   // hardware capabilities: stretching blits
  bool emulationStretch = false;  // emulation capabilities: stretching blits
};
struct DisplayDevice {
  const char* description;
  const char* driverName;
  DeviceCaps caps;
};
// Calls callback for each device in order until it returns 0.
using DeviceCallback = int (*)(const DisplayDevice* device, const char* description, const char* driverName,
                               void* context);
void EnumerateDevices(DeviceCallback callback, void* context);
// The device used when the enumeration keeps none.
const DisplayDevice* DefaultDevice();

}  // namespace plat
