// Blits and fills: sprite draws clipped to zuDraw::clip, stretched draws,
// colour fills, and the raster-line effects built from one-row strips.
#include <algorithm>
#include <cmath>

#include "engine/draw.h"
#include "engine/system.h"
#include "engine/trunc.h"
#include "platform/random.h"

namespace zuDraw {

// The wave effects' phases, in degrees, each moved by speed × frameDelta every frame. rollPhase is
// counted in rows instead and wraps within the sprite's height. Each effect has its own phase, so
// two effects drawn in one frame do not push each other along.
float wavePhase = 0.0f, waveScrollPhase = 0.0f, tiledWavePhase = 0.0f, rollPhase = 0.0f;
// The source-row scroll of the wave scroll and of the tiled wave. AdvanceScroll moves each one
// back into 0 … height by adding or subtracting one height per frame.
float waveScrollOffset = 0.0f, tiledWaveOffset = 0.0f;
// The tile grid's offset. ScrollTiles pulls it back by one tile whenever it passes 0 or −tile
// size, so the grid starts at or left of the screen's edge.
float tileOffsetX = 0.0f, tileOffsetY = 0.0f;
// Flips after every row of an interlaced wave and keeps its value between calls, so the sign of a
// call's first row depends on how many interlaced rows were drawn before.
int32_t waveInterlaceSign = 1;

namespace {

// Null for an index out of range or an empty slot. A lost surface is not caught here; the
// blitter's status reports it.
plat::Surface* ObjectSurface(int object) {
  if (object < 0 || object >= kObjectCount) return nullptr;
  return objects[object].surface.get();
}

// The sprite draw's clip: the source rectangle (l, t, r, b) drawn at
// (dx, dy) is cut to zuDraw::clip by moving its edges. False when nothing
// is left. 64-bit so that no argument can overflow it.
bool ClipSprite(int64_t& dx, int64_t& dy, int64_t& l, int64_t& t, int64_t& r, int64_t& b) {
  // Right and bottom are cut first, from the unmoved origin. With clip.right 640, dx 600, l 0 and
  // r 100, r becomes 40.
  if (dx + (r - l) > clip.right) r = l + clip.right - dx;
  if (dy + (b - t) > clip.bottom) b = t + clip.bottom - dy;
  // The left overhang moves the source's left edge by the same amount. With clip.left 0, dx −10
  // and l 5, l becomes 15 and dx becomes 0.
  if (dx < clip.left) {
    l += clip.left - dx;
    dx = clip.left;
  }
  if (dy < clip.top) {
    t += clip.top - dy;
    dy = clip.top;
  }
  // Equal edges pass as an empty rectangle; only a negative size is refused.
  return r >= l && b >= t;
}

// One sprite draw onto target at (x, y): clipped to zuDraw::clip by moving
// the source rectangle, then kept inside both surfaces, then one blit. The
// arithmetic is 64-bit so that no argument can overflow it.
void ClippedBlit(plat::Surface* target, int x, int y, int object, int srcLeft, int srcTop, int srcRight, int srcBottom,
                 bool keyed) {
  plat::Surface* src = ObjectSurface(object);
  if (!target || !src) return;
  int64_t dx = x, dy = y, l = srcLeft, t = srcTop, r = srcRight, b = srcBottom;
  if (!ClipSprite(dx, dy, l, t, r, b)) return;
  // The part of the rectangle inside the picture, drawn where it would have
  // been; then the part that lands on the target.
  if (l < 0) {
    // Source column −3 drawn at dx 100 becomes column 0 at dx 103, so the pixels that exist stay
    // where they would have been.
    dx -= l;
    l = 0;
  }
  if (t < 0) {
    dy -= t;
    t = 0;
  }
  // The clip is applied to every target, destination objects included, so the target's own edges
  // are enforced in the steps that follow.
  r = std::min<int64_t>(r, src->Width());
  b = std::min<int64_t>(b, src->Height());
  // A negative destination coordinate moves the source start in by the same amount, keeping source
  // and destination aligned.
  if (dx < 0) {
    l -= dx;
    dx = 0;
  }
  if (dy < 0) {
    t -= dy;
    dy = 0;
  }
  if (dx + (r - l) > target->Width()) r = l + target->Width() - dx;
  if (dy + (b - t) > target->Height()) b = t + target->Height() - dy;
  // A rectangle left with negative size by these cuts is dropped without calling the blitter.
  if (r < l || b < t) return;
  // An empty rectangle still goes to the blitter, which draws nothing but
  // still reports a lost surface.
  if (r == l || b == t) {
    l = r = t = b = 0;
    dx = dy = 0;
  }
  // Every coordinate has by now been cut to the picture's and the target's sizes, so these
  // narrowing casts cannot lose a value.
  const plat::Rect rect{static_cast<int>(l), static_cast<int>(t), static_cast<int>(r), static_cast<int>(b)};
  // A lost surface calls RestoreObjects; this call does not draw the sprite again.
  if (plat::BltFast(*target, static_cast<int>(dx), static_cast<int>(dy), *src, rect, keyed) ==
      plat::Status::SurfaceLost)
    RestoreObjects();
}

// A strip: one source row, drawn like any sprite.
void Strip(int x, int y, int object, int srcLeft, int row, int srcRight) {
  // Keyed, like any sprite. The raster effects all draw through here, so each row is clipped on
  // its own.
  ClippedBlit(backBuffer.get(), x, y, object, srcLeft, row, srcRight, row + 1, true);
}

// The stretched draw through the blitter: the destination is cut to the
// screen (never refused for reaching past it), the source rectangle to the
// picture, with the destination shrunk in proportion.
void StretchThroughBlitter(int x, int y, int object, int srcLeft, int srcTop, int srcRight, int srcBottom,
                           int destWidth, int destHeight, bool keyed) {
  plat::Surface* src = ObjectSurface(object);
  if (!backBuffer || !src) return;
  // Sizes are held in 64 bits because srcRight − srcLeft can exceed int.
  const int64_t sw = static_cast<int64_t>(srcRight) - srcLeft, sh = static_cast<int64_t>(srcBottom) - srcTop;
  // A source rectangle that is empty or inverted, or a negative destination size, draws nothing. A
  // destination size of 0 still reaches the blitter.
  if (sw <= 0 || sh <= 0 || destWidth < 0 || destHeight < 0) return;
  const int64_t l = std::max<int64_t>(srcLeft, 0), t = std::max<int64_t>(srcTop, 0);
  const int64_t r = std::min<int64_t>(srcRight, src->Width()), b = std::min<int64_t>(srcBottom, src->Height());
  if (r <= l || b <= t) return;
  // The destination edges move by the same fraction of the source that was cut. With srcLeft −10,
  // sw 100 and destWidth 200, l becomes 0 and dl becomes x + 20. The division truncates toward
  // zero.
  const int64_t dl = x + (l - srcLeft) * destWidth / sw, dr = x + (r - srcLeft) * destWidth / sw;
  const int64_t dt = y + (t - srcTop) * destHeight / sh, db = y + (b - srcTop) * destHeight / sh;
  // A destination that cannot be held in int is skipped.
  if (dl < INT32_MIN || dr > INT32_MAX || dt < INT32_MIN || db > INT32_MAX) return;
  // The screen rectangle goes to the blitter as its clip, so the blitter cuts the destination
  // there and a destination reaching off screen is still drawn in part.
  const plat::Rect screen{0, 0, backBuffer->Width(), backBuffer->Height()};
  const plat::Rect dest{static_cast<int>(dl), static_cast<int>(dt), static_cast<int>(dr), static_cast<int>(db)};
  const plat::Rect source{static_cast<int>(l), static_cast<int>(t), static_cast<int>(r), static_cast<int>(b)};
  if (plat::Blt(*backBuffer, dest, *src, source, keyed, &screen) == plat::Status::SurfaceLost) RestoreObjects();
}

// The stretched draw without a stretching blitter: GDI scales the picture
// into object 0, which is then drawn like a sprite (clipped, keyed black).
void StretchThroughObject0(int x, int y, int object, int srcLeft, int srcTop, int srcRight, int srcBottom,
                           int destWidth, int destHeight, bool keyed) {
  // Object 0 is scratch space: the scaled picture overwrites whatever it held.
  plat::Surface* scratch = ObjectSurface(0);
  plat::Surface* src = ObjectSurface(object);
  // The GDI route needs both surfaces present, not lost and not locked.
  auto dcOk = [](const plat::Surface* s) { return s && !s->IsLost() && !s->IsLocked(); };
  if (dcOk(scratch) && dcOk(src) && destWidth > 0 && destHeight > 0) {
    const int64_t l = std::max<int64_t>(srcLeft, 0), t = std::max<int64_t>(srcTop, 0);
    const int64_t r = std::min<int64_t>(srcRight, src->Width()), b = std::min<int64_t>(srcBottom, src->Height());
    // Scaling runs only when the requested source rectangle lies wholly inside the picture; any
    // overhang skips it.
    if (r > l && b > t && r - l == static_cast<int64_t>(srcRight) - srcLeft &&
        b - t == static_cast<int64_t>(srcBottom) - srcTop) {
      // The scale is bounded by object 0's size, so a destination larger than object 0 is cut at
      // its edges.
      const plat::Rect bounds{0, 0, scratch->Width(), scratch->Height()};
      plat::Blt(*scratch, plat::Rect{0, 0, destWidth, destHeight}, *src,
                plat::Rect{srcLeft, srcTop, srcRight, srcBottom}, false, &bounds);
    }
  }
  // This draw from object 0 runs in every case, including when the scaling above was skipped.
  if (keyed)
    DrawObject(x, y, 0, 0, 0, destWidth, destHeight);
  else
    DrawObjectOpaque(x, y, 0, 0, 0, destWidth, destHeight);
}

// A colour fill of the back buffer, cut to it.
plat::Status Fill(plat::Surface* target, int left, int top, int right, int bottom, uint16_t value) {
  // Failed for a missing target. InvalidRect for an inverted rectangle, before any cutting.
  if (!target) return plat::Status::Failed;
  if (right < left || bottom < top) return plat::Status::InvalidRect;
  // Cut to the target: left −5 becomes 0, and a right edge past the width becomes the width.
  plat::Rect r{std::max(left, 0), std::max(top, 0), std::min(right, target->Width()),
               std::min(bottom, target->Height())};
  // A rectangle wholly off the target becomes empty but still goes to ColorFill, so the fill's
  // status is still returned.
  if (r.right <= r.left || r.bottom <= r.top) r = plat::Rect{0, 0, 0, 0};
  return plat::ColorFill(*target, &r, value);
}

// The angle of a wave row, in whole degrees, turned into a cosine.
double WaveCos(int row, int period, float phase) {
  // Rows are grouped by integer division, each group one degree apart; a period of 0 gives one
  // degree per row. For row 25, period 10 and phase 30.7, the angle is 2 + 30 = 32 degrees.
  const int64_t degrees = (period != 0 ? row / period : row) + static_cast<int64_t>(TruncToInt(phase));
  return std::cos(static_cast<double>(degrees) * (twoPi / 360.0));
}

void AdvancePhase(float& phase, float speed) {
  // Only the upper bound wraps, by one subtraction. A negative speed lets the phase fall below 0,
  // which cos accepts.
  phase += speed * frameDelta;
  if (phase >= 360.0f) phase -= 360.0f;
}

void AdvanceScroll(float& scroll, float scrollSpeed, int h) {
  // The scroll moves against scrollSpeed and wraps once by h. With h 64, a scroll of 2 moved by 5
  // becomes −3, then 61.
  scroll -= scrollSpeed * frameDelta;
  if (scroll < 0.0f)
    scroll += static_cast<float>(h);
  else if (static_cast<float>(h) <= scroll)
    scroll -= static_cast<float>(h);
}

}  // namespace

plat::Status ClearScreen() {
  if (!backBuffer) return plat::Status::Failed;
  // Fill cuts the screenWidth × screenHeight rectangle to the back buffer's size.
  return Fill(backBuffer.get(), 0, 0, screenWidth, screenHeight, 0);
}

void DrawObject(int x, int y, int object, int srcLeft, int srcTop, int srcRight, int srcBottom) {
  ClippedBlit(backBuffer.get(), x, y, object, srcLeft, srcTop, srcRight, srcBottom, true);
}

void DrawObjectOpaque(int x, int y, int object, int srcLeft, int srcTop, int srcRight, int srcBottom) {
  ClippedBlit(backBuffer.get(), x, y, object, srcLeft, srcTop, srcRight, srcBottom, false);
}

void DrawObjectStretched(int x, int y, int object, int srcLeft, int srcTop, int srcRight, int srcBottom, int destWidth,
                         int destHeight) {
  // Only the value 1 selects the blitter's stretch; any other value scales through object 0.
  if (hardwareStretch == 1)
    StretchThroughBlitter(x, y, object, srcLeft, srcTop, srcRight, srcBottom, destWidth, destHeight, true);
  else
    StretchThroughObject0(x, y, object, srcLeft, srcTop, srcRight, srcBottom, destWidth, destHeight, true);
}

void DrawObjectStretchedOpaque(int x, int y, int object, int srcLeft, int srcTop, int srcRight, int srcBottom,
                               int destWidth, int destHeight) {
  if (hardwareStretch == 1)
    StretchThroughBlitter(x, y, object, srcLeft, srcTop, srcRight, srcBottom, destWidth, destHeight, false);
  else
    StretchThroughObject0(x, y, object, srcLeft, srcTop, srcRight, srcBottom, destWidth, destHeight, false);
}

plat::Status ClearObject(int object) {
  plat::Surface* s = ObjectSurface(object);
  if (!s) return plat::Status::Failed;
  // Uses the object's recorded width and height, which Fill cuts to the surface's own size.
  return Fill(s, 0, 0, objects[object].width, objects[object].height, 0);
}

plat::Status ClearRect(int left, int top, int right, int bottom) {
  return Fill(backBuffer.get(), left, top, right, bottom, 0);
}

plat::Status FrameRect(int left, int top, int right, int bottom) {
  // Four fills one pixel thick, for the top, bottom, left and right edges, so each corner is
  // filled twice. Only the last fill's status is returned.
  Fill(backBuffer.get(), left, top, right, top + 1, 0);
  Fill(backBuffer.get(), left, bottom - 1, right, bottom, 0);
  Fill(backBuffer.get(), left, top, left + 1, bottom, 0);
  return Fill(backBuffer.get(), right - 1, top, right, bottom, 0);
}

plat::Status WhiteScreen() {
  return Fill(backBuffer.get(), 0, 0, screenWidth, screenHeight, static_cast<uint16_t>(pixelFormat.white));
}

plat::Status WhiteRect(int left, int top, int right, int bottom) {
  return Fill(backBuffer.get(), left, top, right, bottom, static_cast<uint16_t>(pixelFormat.white));
}

plat::Status FillRect(int left, int top, int right, int bottom, uint16_t pixel) {
  return Fill(backBuffer.get(), left, top, right, bottom, pixel);
}

int TintRect(int left, int top, int right, int bottom, uint16_t pixel) {
  if (!backBuffer) return 0;
  // The rectangle is cut to both zuDraw::clip and the back buffer. The function returns 1 when
  // nothing is left, and 0 only for a missing buffer or a failed lock.
  right = std::min({right, clip.right, backBuffer->Width()});
  bottom = std::min({bottom, clip.bottom, backBuffer->Height()});
  left = std::max({left, clip.left, 0});
  top = std::max({top, clip.top, 0});
  if (right < left || bottom < top) return 1;
  uint16_t* bits;
  int pitchBytes;
  if (backBuffer->Lock(&bits, &pitchBytes) != plat::Status::Ok) return 0;
  const int pitch = pitchBytes / 2;
  const uint32_t half = pixelFormat.halfMask;
  // Halving both values and masking with halfMask keeps each channel's halves from carrying into
  // the next field, so each pixel becomes the average of itself and the tint.
  const uint32_t tint = (static_cast<uint32_t>(pixel) >> 1) & half;
  for (int y = top; y < bottom; ++y) {
    // y is at least 0 here, so the size_t index cannot wrap.
    uint16_t* row = bits + static_cast<size_t>(y) * pitch;
    for (int x = left; x < right; ++x) row[x] = static_cast<uint16_t>(((row[x] >> 1) & half) + tint);
  }
  backBuffer->Unlock();
  return 1;
}

void DrawObjectToObject(int destObject, int x, int y, int srcObject, int srcLeft, int srcTop, int srcRight,
                        int srcBottom) {
  ClippedBlit(ObjectSurface(destObject), x, y, srcObject, srcLeft, srcTop, srcRight, srcBottom, true);
}

void DrawObjectToObjectOpaque(int destObject, int x, int y, int srcObject, int srcLeft, int srcTop, int srcRight,
                              int srcBottom) {
  ClippedBlit(ObjectSurface(destObject), x, y, srcObject, srcLeft, srcTop, srcRight, srcBottom, false);
}

void DrawObjectWave(int x, int y, int amplitude, int period, float speed, int object, int srcLeft, int srcTop,
                    int srcRight, int srcBottom, int interlace) {
  for (int r = srcTop; r < srcBottom; ++r) {
    // Each source row is moved sideways by amplitude × cos of its angle, truncated.
    int offset = TruncToInt(amplitude * WaveCos(r, period, wavePhase));
    if (interlace != 0) {
      offset *= waveInterlaceSign;
      waveInterlaceSign = -waveInterlaceSign;
    }
    Strip(x + offset, y + r - srcTop, object, srcLeft, r, srcRight);
  }
  AdvancePhase(wavePhase, speed);
}

void ScrollTiles(float vx, float vy, int object, int srcLeft, int srcTop, int srcRight, int srcBottom) {
  const int tw = srcRight - srcLeft, th = srcBottom - srcTop;
  if (tw <= 0 || th <= 0) return;  // a tile of no size would never cover the screen
  // Two tiles beyond what fits in each direction cover the offset, which is up to one tile, plus a
  // partial tile at the far edge.
  for (int ty = 0; ty < screenHeight / th + 2; ++ty)
    for (int tx = 0; tx < screenWidth / tw + 2; ++tx)
      DrawObject(tw * tx + TruncToInt(tileOffsetX), th * ty + TruncToInt(tileOffsetY), object, srcLeft, srcTop,
                 srcRight, srcBottom);
  tileOffsetX += vx * frameDelta;
  tileOffsetY += vy * frameDelta;
  if (tileOffsetX < static_cast<float>(-tw))
    tileOffsetX += static_cast<float>(tw);
  else if (tileOffsetX > 0.0f)
    tileOffsetX -= static_cast<float>(tw);
  if (tileOffsetY < static_cast<float>(-th))
    tileOffsetY += static_cast<float>(th);
  else if (tileOffsetY > 0.0f)
    tileOffsetY -= static_cast<float>(th);
}

void DrawObjectWaveScroll(int x, int y, int amplitude, int period, float speed, float scrollSpeed, int object,
                          int srcLeft, int srcTop, int srcRight, int srcBottom) {
  for (int r = srcTop; r < srcBottom; ++r) {
    const int offset = TruncToInt(amplitude * WaveCos(r, period, waveScrollPhase));
    // The source row is the row plus the scroll, wrapped into the rectangle. With top 0, bottom
    // 64, scroll 10 and r 60, s is 70 and becomes 0 + 6 + 1 = 7.
    int64_t s = static_cast<int64_t>(TruncToInt(waveScrollOffset)) + r;
    if (s >= srcBottom) s = srcTop + (s - srcBottom) + 1;
    // A row whose number cannot be held in int is skipped.
    if (s < INT32_MIN + 1 || s > INT32_MAX - 1) continue;
    // Unlike DrawObjectWave, this destination row is y + r, without subtracting srcTop.
    Strip(x + offset, y + r, object, srcLeft, static_cast<int>(s), srcRight);
  }
  AdvancePhase(waveScrollPhase, speed);
  AdvanceScroll(waveScrollOffset, scrollSpeed, srcBottom - srcTop);
}

void DrawTiledWave(int top, int bottom, int amplitude, int period, float speed, float scrollSpeed, int object,
                   int srcLeft, int srcTop, int srcRight, int srcBottom) {
  const int tw = srcRight - srcLeft, th = srcBottom - srcTop;
  if (tw <= 0 || th <= 0) return;
  for (int i = 0; i < bottom - top; ++i) {
    // The row within the tile, scrolled. With th 32 and scroll 20, i 40 gives 8 + 20 = 28, and i
    // 20 gives 40, which wraps to 8.
    int o = i % th + TruncToInt(tiledWaveOffset);
    if (o > th - 1) o -= th;
    for (int tx = 0; tx < screenWidth / tw + 2; ++tx) {
      const int w = TruncToInt(amplitude * WaveCos(i, period, tiledWavePhase));
      // Subtracting amplitude puts the wave's range at −2·amplitude … 0, so each row starts at or
      // left of the screen's edge.
      Strip(tw * tx + w - amplitude, top + i, object, srcLeft, srcTop + o, srcRight);
    }
  }
  AdvancePhase(tiledWavePhase, speed);
  AdvanceScroll(tiledWaveOffset, scrollSpeed, th);
}

void DrawObjectBlocky(int x, int y, int block, int object, int srcLeft, int srcTop, int srcRight, int srcBottom) {
  if (block <= 0) return;  // the bands would never advance
  // Every destination row of a band repeats the band's first source row. The last band is always
  // block rows tall, so it can reach past the rectangle's bottom.
  for (int64_t band = srcTop; band < srcBottom; band += block)
    for (int64_t r = band; r < band + block; ++r)
      Strip(x, static_cast<int>(y + r - srcTop), object, srcLeft, static_cast<int>(band), srcRight);
}

void DrawObjectScanlines(int x, int y, int step, int object, int srcLeft, int srcTop, int srcRight, int srcBottom) {
  if (step == 0) return;
  // A positive step draws every step-th row. A negative step uses a random gap, Rand() % −step +
  // 1. The first row drawn is srcTop plus one gap, so srcTop itself is not drawn.
  auto gap = [step]() -> int64_t { return step > 0 ? step : plat::Rand() % -static_cast<int64_t>(step) + 1; };
  for (int64_t r = srcTop + gap(); r < srcBottom; r += gap())
    Strip(x, static_cast<int>(y + r - srcTop), object, srcLeft, static_cast<int>(r), srcRight);
}

void DrawObjectJitter(int x, int y, int jitter, int object, int srcLeft, int srcTop, int srcRight, int srcBottom) {
  if (jitter <= 0) {
    DrawObject(x, y, object, srcLeft, srcTop, srcRight, srcBottom);
    return;
  }
  for (int r = srcTop; r < srcBottom; ++r) {
    // Each row is moved by Rand() % 2·jitter − jitter.
    const int64_t j = plat::Rand() % (2 * static_cast<int64_t>(jitter)) - jitter;
    Strip(static_cast<int>(x + j), y + r - srcTop, object, srcLeft, r, srcRight);
  }
}

void DrawObjectRoll(int x, int y, int direction, float speed, int object, int srcLeft, int srcTop, int srcRight,
                    int srcBottom) {
  const int h = srcBottom - srcTop;
  // Source row i fills the destination rows from previousEnd + 1 to end. A row whose end does not
  // pass the previous one is not drawn at all, which gives the squeeze of the roll.
  int64_t previousEnd = -1;
  for (int i = 0; i < h; ++i) {
    const double angle = twoPi * (i + static_cast<double>(rollPhase)) / (h - 1);
    const int64_t end = TruncToInt(h / 2 + (h / 2) * std::cos(angle));
    for (int64_t r = previousEnd + 1; r <= end; ++r)
      DrawObjectOpaque(x, static_cast<int>(y + r), object, srcLeft, i, srcRight, i + 1);
    previousEnd = end;
  }
  // Direction 0 rolls the phase down; any other value rolls it up. Either way it wraps once by h.
  if (direction == 0) {
    rollPhase -= speed * frameDelta;
    if (rollPhase < 0.0f) rollPhase += static_cast<float>(h);
  } else {
    rollPhase += speed * frameDelta;
    if (rollPhase >= static_cast<float>(h)) rollPhase -= static_cast<float>(h);
  }
}

int DrawObjectMirrored(int x, int y, int flip, int object, int srcLeft, int srcTop, int srcRight, int srcBottom) {
  plat::Surface* src = ObjectSurface(object);
  if (!backBuffer || !src) return 0;
  // The destination rectangle and its clipping are those of a sprite draw.
  int64_t dx = x, dy = y, l = srcLeft, t = srcTop, r = srcRight, b = srcBottom;
  // The clipped rectangle only bounds the walk below; source coordinates are worked out from the
  // unclipped rectangle so that the mirror stays whole.
  if (!ClipSprite(dx, dy, l, t, r, b)) return 1;
  uint16_t *sbits, *dbits;
  int spitchBytes, dpitchBytes;
  if (src->Lock(&sbits, &spitchBytes) != plat::Status::Ok) return 0;
  if (backBuffer->Lock(&dbits, &dpitchBytes) != plat::Status::Ok) {
    src->Unlock();
    return 0;
  }
  const int spitch = spitchBytes / 2, dpitch = dpitchBytes / 2;
  const int64_t w = r - l, h = b - t;
  for (int64_t i = 0; i < h; ++i) {
    const int64_t ty = dy + i;
    // The row counts from the top of the whole unclipped rectangle. With flip bit 2 set, row 0
    // reads srcBottom − 1, even when clipping starts the walk lower down.
    const int64_t row = dy - y + i;  // row of the whole destination rectangle
    const int64_t sy = (flip & 2) ? srcBottom - 1 - row : srcTop + row;
    // Rows outside the back buffer or the picture are skipped one by one, and columns likewise, so
    // no read or write leaves either surface.
    if (ty < 0 || ty >= backBuffer->Height() || sy < 0 || sy >= src->Height()) continue;
    for (int64_t j = 0; j < w; ++j) {
      const int64_t tx = dx + j;
      const int64_t col = dx - x + j;
      const int64_t sx = (flip & 1) ? srcRight - 1 - col : srcLeft + col;
      if (tx < 0 || tx >= backBuffer->Width() || sx < 0 || sx >= src->Width()) continue;
      const uint16_t p = sbits[sy * spitch + sx];
      // A source pixel of 0 leaves the destination as it was.
      if (p != 0) dbits[ty * dpitch + tx] = p;
    }
  }
  src->Unlock();
  backBuffer->Unlock();
  return 1;
}

}  // namespace zuDraw
