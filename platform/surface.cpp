#include "platform/surface.h"

#include <algorithm>
#include <cstring>
#include <type_traits>

#include "platform/vector_row.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace plat {

Surface::Surface(int width, int height, int pitchPad) {
  if (width <= 0 || height <= 0 || width > kMaxSurfaceSide || height > kMaxSurfaceSide || pitchPad < 0 ||
      pitchPad > kMaxSurfaceSide)
    return;
  width_ = width;
  height_ = height;
  pitch_ = width + pitchPad;
  pixels_.reset(static_cast<uint16_t*>(std::calloc(static_cast<size_t>(pitch_) * height, sizeof(uint16_t))));
  if (!pixels_) width_ = height_ = pitch_ = 0;
}

Status Surface::Lock(uint16_t** bits, int* pitchBytes) {
  const uint16_t* read;
  const Status st = LockRead(&read, pitchBytes);
  if (st != Status::Ok) return st;
  Touch();
  writeLocked_ = true;
  *bits = pixels_.get();
  return Status::Ok;
}

Status Surface::LockRead(const uint16_t** bits, int* pitchBytes) {
  if (!Valid()) return Status::Failed;
  if (lost_) return Status::SurfaceLost;
  if (locked_) return Status::Busy;
  locked_ = true;
  *bits = pixels_.get();
  *pitchBytes = pitch_ * 2;
  return Status::Ok;
}

// Whatever was written while the lock was held changed the pixels too.
void Surface::Unlock() {
  if (writeLocked_) Touch();
  locked_ = writeLocked_ = false;
}

namespace {

// The first column from x on (w when none) whose pixel is equal to value
// (equal) or differs from it (!equal). Eight pixels at a time where SSE2 is
// there: a table is built the second time a picture is drawn, in the middle
// of a frame, and the boss pictures run to hundreds of thousands of pixels.
int NextWhere(const uint16_t* row, int x, int w, uint16_t value, bool equal) {
#if defined(__SSE2__)
  const __m128i v = _mm_set1_epi16(static_cast<int16_t>(value));
  const int flip = equal ? 0 : 0xFFFF;
  for (; x + 8 <= w; x += 8) {
    const __m128i p = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + x));
    // Two bits per pixel, set where the pixel is what is looked for.
    const int found = _mm_movemask_epi8(_mm_cmpeq_epi16(p, v)) ^ flip;
    if (found != 0) return x + __builtin_ctz(static_cast<unsigned>(found)) / 2;
  }
#endif
  while (x < w && (row[x] == value) != equal) ++x;
  return x;
}

}  // namespace

void RunTable::Build(const uint16_t* pixels, int w, int h, int pitch, uint16_t value) {
  rowStart_.assign(static_cast<size_t>(h) + 1, 0);
  rowSum_.assign(static_cast<size_t>(h), RowSum{});
  runs_.clear();
  for (int y = 0; y < h; ++y) {
    const uint16_t* row = pixels + static_cast<size_t>(y) * pitch;
    RowSum sum;
    int x = 0;
    while (x < w) {
      x = NextWhere(row, x, w, value, false);
      if (x == w) break;
      const int begin = x;
      x = NextWhere(row, x, w, value, true);
      runs_.push_back(PixelRun{static_cast<uint16_t>(begin), static_cast<uint16_t>(x)});
      if (sum.runs++ == 0) sum.begin = static_cast<uint16_t>(begin);
      sum.end = static_cast<uint16_t>(x);
      sum.pixels += x - begin;
    }
    rowStart_[static_cast<size_t>(y) + 1] = static_cast<uint32_t>(runs_.size());
    rowSum_[static_cast<size_t>(y)] = sum;
  }
}

// Two tables, for the colour key and for 0, the values a surface is drawn by.
struct Surface::RunCache {
  struct Entry {
    bool asked = false;  // asked for at `version`
    bool made = false;   // and worked out
    uint16_t value = 0;
    uint64_t version = 0;
    RunTable table;
  };
  Entry entries[2];
  int next = 0;  // the entry to reuse when neither holds the value
};

void Surface::FreeRunCache::operator()(RunCache* c) const { delete c; }

const RunTable* Surface::RunsOf(uint16_t value) const {
  if (!Valid()) return nullptr;
  if (!runCache_) runCache_.reset(new RunCache);
  RunCache& cache = *runCache_;
  RunCache::Entry* entry = nullptr;
  for (RunCache::Entry& e : cache.entries)
    if (e.asked && e.value == value) entry = &e;
  if (entry && entry->version == version_) {
    if (!entry->made) {
      entry->table.Build(pixels_.get(), width_, height_, pitch_, value);
      entry->made = true;
    }
    return &entry->table;
  }
  if (!entry) {
    entry = &cache.entries[cache.next];
    cache.next ^= 1;
  }
  // First ask at this version: remember it, and build on the next one.
  entry->asked = true;
  entry->made = false;
  entry->value = value;
  entry->version = version_;
  return nullptr;
}

bool RectInside(const Rect& r, int w, int h) {
  return r.left >= 0 && r.top >= 0 && r.left <= r.right && r.top <= r.bottom && r.right <= w && r.bottom <= h;
}

namespace {

// The checks every blit makes before touching a pixel, in the order the
// blitter reports them.
Status Usable(const Surface& s) {
  if (!s.Valid()) return Status::Failed;
  if (s.IsLost()) return Status::SurfaceLost;
  if (s.IsLocked()) return Status::Busy;
  return Status::Ok;
}

// What a run costs a keyed copy, in pixels of a whole row: a copy is cheap
// per pixel, so only long runs beat the row of vectors.
constexpr int kCopyRunCost = 32;

// A keyed copy between distinct surfaces: h rows of w pixels from src (at
// column left and row top of the source, whose run table is runs or null)
// to dst. With a table each row copies the span of its pixels other than the
// key or its runs one by one (see RunRow); without one, the whole row a
// vector at a time. This is the draw behind every sprite of every frame; one
// call per copy, so that the rows' loops are built into each copy of the
// function.
//
// The kernels of a keyed copy: a vector's pixels other than the key, a
// pixel other than the key, and a run's pixels all taken.
struct KeyedVector {
  uint16_t key;
  template <class V>
  void operator()(V& dv, const V& sv) const {
    const V isKey = reinterpret_cast<V>(sv == key);
    dv = (dv & isKey) | (sv & ~isKey);
  }
};
struct KeyedPixel {
  uint16_t key;
  uint16_t operator()(uint16_t sp, uint16_t dp) const { return sp != key ? sp : dp; }
};
struct RunCopy {
  template <class V>
  void operator()(V& dv, const V& sv) const {
    dv = sv;
  }
};

template <class Wide>
PLAT_ROW_INLINE void KeyedRows(uint16_t* dst, ptrdiff_t dPitch, const uint16_t* src, ptrdiff_t sPitch, int w, int h,
                               uint16_t key, const RunTable* runs, int left, int top) {
  for (int i = 0; i < h; ++i) {
    uint16_t* d = dst + i * dPitch;
    const uint16_t* s = src + i * sPitch;
    if (runs)
      RunRow<Wide>(d, s, *runs, top + i, left, left + w, kCopyRunCost, KeyedVector{key}, KeyedPixel{key}, RunCopy{});
    else
      PixelRow<Wide>(d, s, w, KeyedVector{key}, KeyedPixel{key});
  }
}

#if PLAT_WIDE_CLONE
// A keyed copy's lanes for MaskedRow: the source as it stands, written where
// it is not the key; the destination is never read.
struct CopyLanes {
  PLAT_WIDE_ONLY __m512i operator()(__m512i, __m512i s) const { return s; }
};

// KeyedRows in 512-bit vectors, where a row that would be blended whole (so
// every row without a table) or as the span of its runs is copied in masked
// stores instead. For a picture of dense, broken runs (a nebula of faint
// pixels between black ones) that is about the speed of a plain copy, where
// a blend of both rows is not.
PLAT_WIDE_ONLY void KeyedRowsWide(uint16_t* dst, ptrdiff_t dPitch, const uint16_t* src, ptrdiff_t sPitch, int w, int h,
                                  uint16_t key, const RunTable* runs, int left, int top) {
  const NotKeyLanes notKey{key};
  for (int i = 0; i < h; ++i) {
    uint16_t* d = dst + i * dPitch;
    const uint16_t* s = src + i * sPitch;
    int b = 0, e = w;
    const RowWay way = runs ? WayOfRow(*runs, top + i, left, left + w, kCopyRunCost, b, e) : RowWay::Whole;
    if (way == RowWay::Whole) MaskedRow(d, s, w, CopyLanes{}, notKey);
    if (way == RowWay::Span) MaskedRow(d + b, s + b, e - b, CopyLanes{}, notKey);
    if (way == RowWay::Runs)
      RunsOfRow<Pixels32>(d, s, *runs, top + i, left, left + w, KeyedVector{key}, KeyedPixel{key}, RunCopy{});
  }
}

// A small keyed copy: its rows in masked vectors, with no run table asked
// for.
PLAT_WIDE_ONLY void KeyedSmall(uint16_t* dst, ptrdiff_t dPitch, const uint16_t* src, ptrdiff_t sPitch, int w, int h,
                               uint16_t key) {
  MaskedRows(dst, dPitch, src, sPitch, w, h, CopyLanes{}, NotKeyLanes{key});
}
#endif

PLAT_VECTOR_CLONES void KeyedRect(uint16_t* dst, ptrdiff_t dPitch, const uint16_t* src, ptrdiff_t sPitch, int w, int h,
                                  uint16_t key, const RunTable* runs, int left, int top) {
#if PLAT_WIDE_CLONE
  if (WideVectors()) {
    KeyedRowsWide(dst, dPitch, src, sPitch, w, h, key, runs, left, top);
    return;
  }
#endif
  KeyedRows<Pixels16>(dst, dPitch, src, sPitch, w, h, key, runs, left, top);
}

// Copies narrower than this (the streaks' dashes, three pixels wide, sixty a
// frame) take no run table: no vector fits them, so their rows go pixel by
// pixel anyway, and looking each row up in a table would cost more than the
// pixels.
constexpr int kNarrowCopy = 8;

}  // namespace

Status BltFast(Surface& dst, int x, int y, const Surface& src, const Rect& srcRect, bool srcKey) {
  Status st = Usable(dst);
  if (st == Status::Ok) st = Usable(src);
  if (st != Status::Ok) return st;
  if (!RectInside(srcRect, src.Width(), src.Height())) return Status::InvalidRect;
  const int w = srcRect.right - srcRect.left, h = srcRect.bottom - srcRect.top;
  // x + w cannot overflow here only if x is checked first.
  if (x < 0 || y < 0 || x > dst.Width() - w || y > dst.Height() - h) return Status::InvalidRect;
  if (w == 0 || h == 0) return Status::Ok;

  // Rows are walked in the direction that reads every source row before it
  // is overwritten when both rectangles lie on one surface.
  const bool upward = &dst == &src && y > srcRect.top;
  const bool useKey = srcKey && src.HasColorKey();
  const uint16_t key = src.ColorKey();
  if (useKey && &dst != &src) {
#if PLAT_WIDE_CLONE
    if (MaskedRowsTake(w)) {
      KeyedSmall(dst.Row(y) + x, dst.Pitch(), src.Row(srcRect.top) + srcRect.left, src.Pitch(), w, h, key);
      return Status::Ok;
    }
#endif
    KeyedRect(dst.Row(y) + x, dst.Pitch(), src.Row(srcRect.top) + srcRect.left, src.Pitch(), w, h, key,
              w < kNarrowCopy ? nullptr : src.RunsOf(key), srcRect.left, srcRect.top);
    return Status::Ok;
  }
  // Whole rows without padding on both sides lie end to end: one copy for
  // all of them. A copy that big streams its lines in whole (the screen's
  // snapshot at a scene change, into memory long out of the caches), where
  // row by row each line is first read in: twice as fast cold.
  if (!useKey && &dst != &src && x == 0 && srcRect.left == 0 && w == dst.Pitch() && w == src.Pitch()) {
    std::memcpy(dst.Row(y), src.Row(srcRect.top), static_cast<size_t>(w) * h * 2);
    return Status::Ok;
  }
  for (int k = 0; k < h; ++k) {
    const int i = upward ? h - 1 - k : k;
    const uint16_t* s = src.Row(srcRect.top + i) + srcRect.left;
    uint16_t* d = dst.Row(y + i) + x;
    if (!useKey) {
      std::memmove(d, s, static_cast<size_t>(w) * 2);
    } else if (&dst == &src && y == srcRect.top && x > srcRect.left) {
      for (int j = w - 1; j >= 0; --j)
        if (s[j] != key) d[j] = s[j];
    } else {
      for (int j = 0; j < w; ++j)
        if (s[j] != key) d[j] = s[j];
    }
  }
  return Status::Ok;
}

Status Blt(Surface& dst, const Rect& dstRect, const Surface& src, const Rect& srcRect, bool srcKey,
           const Rect* clipper) {
  Status st = Usable(dst);
  if (st == Status::Ok) st = Usable(src);
  if (st != Status::Ok) return st;
  if (!RectInside(srcRect, src.Width(), src.Height())) return Status::InvalidRect;
  if (dstRect.right < dstRect.left || dstRect.bottom < dstRect.top) return Status::InvalidRect;
  if (!clipper && !RectInside(dstRect, dst.Width(), dst.Height())) return Status::InvalidRect;
  // 64-bit: a destination may be as wide as an int allows.
  const int64_t dw = static_cast<int64_t>(dstRect.right) - dstRect.left;
  const int64_t dh = static_cast<int64_t>(dstRect.bottom) - dstRect.top;
  if (dw == 0 || dh == 0) return Status::Ok;
  const int64_t sw = srcRect.right - srcRect.left, sh = srcRect.bottom - srcRect.top;
  if (sw == 0 || sh == 0) return Status::InvalidRect;

  // The written part: the destination, cut to the clipper and the surface.
  int64_t x0 = dstRect.left, y0 = dstRect.top, x1 = dstRect.right, y1 = dstRect.bottom;
  if (clipper) {
    x0 = std::max<int64_t>(x0, clipper->left);
    y0 = std::max<int64_t>(y0, clipper->top);
    x1 = std::min<int64_t>(x1, clipper->right);
    y1 = std::min<int64_t>(y1, clipper->bottom);
  }
  x0 = std::max<int64_t>(x0, 0);
  y0 = std::max<int64_t>(y0, 0);
  x1 = std::min<int64_t>(x1, dst.Width());
  y1 = std::min<int64_t>(y1, dst.Height());
  if (x1 <= x0 || y1 <= y0) return Status::Ok;

  // A stretch from a surface onto itself reads from a copy.
  std::vector<uint16_t> copy;
  const uint16_t* base = src.Pixels();
  int pitch = src.Pitch();
  if (&dst == &src) {
    copy.assign(src.Pixels(), src.Pixels() + static_cast<size_t>(src.Pitch()) * src.Height());
    base = copy.data();
  }
  const bool useKey = srcKey && src.HasColorKey();
  const uint16_t key = src.ColorKey();
  for (int64_t y = y0; y < y1; ++y) {
    const int64_t sy = srcRect.top + (y - dstRect.top) * sh / dh;
    const uint16_t* s = base + static_cast<size_t>(sy) * pitch;
    uint16_t* d = dst.Row(static_cast<int>(y));
    for (int64_t x = x0; x < x1; ++x) {
      const uint16_t p = s[srcRect.left + (x - dstRect.left) * sw / dw];
      if (!useKey || p != key) d[x] = p;
    }
  }
  return Status::Ok;
}

Status ColorFill(Surface& dst, const Rect* rect, uint16_t value) {
  Status st = Usable(dst);
  if (st != Status::Ok) return st;
  Rect r = rect ? *rect : Rect{0, 0, dst.Width(), dst.Height()};
  if (!RectInside(r, dst.Width(), dst.Height())) return Status::InvalidRect;
  // Whole rows without padding lie end to end: one fill for all of them.
  if (r.left == 0 && r.right == dst.Pitch() && r.bottom > r.top && (value & 0xFF) == (value >> 8)) {
    std::memset(dst.Row(r.top), value & 0xFF, static_cast<size_t>(r.bottom - r.top) * dst.Pitch() * 2);
    return Status::Ok;
  }
  for (int y = r.top; y < r.bottom; ++y) {
    uint16_t* row = dst.Row(y) + r.left;
    if ((value & 0xFF) == (value >> 8))  // black and white, the usual fills
      std::memset(row, value & 0xFF, static_cast<size_t>(r.right - r.left) * 2);
    else
      std::fill_n(row, r.right - r.left, value);
  }
  return Status::Ok;
}

namespace {

// This platform's one device: the software blitter. It has no 3D hardware,
// and it stretches (as the display API's emulation layer did).
const DisplayDevice kSoftwareDevice = {"Software blitter", "software", {false, false, false, true}};

}  // namespace

void EnumerateDevices(DeviceCallback callback, void* context) {
  callback(&kSoftwareDevice, kSoftwareDevice.description, kSoftwareDevice.driverName, context);
}

const DisplayDevice* DefaultDevice() { return &kSoftwareDevice; }

}  // namespace plat
