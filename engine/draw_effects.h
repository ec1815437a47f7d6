// zuDraw software pixel effects: blends (translucent, additive, alpha,
// crossfade, subtractive, dimmed, brightness, channel mask, grey, blur, edge
// smoothing) and geometric effects (turns, ripple, smear, displacement, glow).
//
// Each effect locks the object's surface and the back buffer for one pass,
// walks the pixels on the processor and unlocks both. It returns 1 when done,
// also when nothing lay inside the clip, and 0 when a lock failed (or when the
// object has no surface). A source pixel whose value is 0 is transparent,
// whatever the object's colour key.
//
// Every effect clips its destination to zuDraw::clip and to the back buffer,
// and never reads outside the object's surface, whatever rectangle it is
// given; a call whose rectangles lie inside draws exactly as it would without
// these checks.
#pragma once

#include <algorithm>
#include <cstdint>
#include <type_traits>

#include "engine/draw.h"

namespace zuDraw {

// ---- Blend effects: x, y first, the object and its source rectangle last ----

int DrawObjectTranslucent(int x, int y, int object, int srcLeft, int srcTop, int srcRight, int srcBottom);
int DrawObjectAdditive(int x, int y, int object, int srcLeft, int srcTop, int srcRight, int srcBottom);
int DrawObjectAdditiveLevel(int x, int y, float alpha, int object, int srcLeft, int srcTop, int srcRight,
                            int srcBottom);
int DrawObjectAlpha(int x, int y, float alpha, int object, int srcLeft, int srcTop, int srcRight, int srcBottom);
int DrawObjectAlphaRGB(int x, int y, float alphaR, float alphaG, float alphaB, int object, int srcLeft, int srcTop,
                       int srcRight, int srcBottom);
int DrawObjectAlphaGradient(int x, int y, float alphaR, float alphaG, float alphaB, int vertical, int start, int step,
                            int object, int srcLeft, int srcTop, int srcRight, int srcBottom);
int DrawObjectCrossfade(int x, int y, int level, int object, int srcLeft, int srcTop, int srcRight, int srcBottom);
int DrawObjectCrossfadeRGB(int x, int y, int levelR, int levelG, int levelB, int object, int srcLeft, int srcTop,
                           int srcRight, int srcBottom);
int DrawObjectCrossfadeGradient(int x, int y, int levelR, int levelG, int levelB, int vertical, int start, int step,
                                int object, int srcLeft, int srcTop, int srcRight, int srcBottom);
int DrawObjectSubtractive(int x, int y, int object, int srcLeft, int srcTop, int srcRight, int srcBottom);
int DrawObjectDimmed(int x, int y, int level, int object, int srcLeft, int srcTop, int srcRight, int srcBottom);
int DrawObjectDimmedRGB(int x, int y, int levelR, int levelG, int levelB, int object, int srcLeft, int srcTop,
                        int srcRight, int srcBottom);
int DrawObjectBrightness(int x, int y, float factor, int object, int srcLeft, int srcTop, int srcRight, int srcBottom);
int DrawObjectBrightnessRGB(int x, int y, float factorR, float factorG, float factorB, int object, int srcLeft,
                            int srcTop, int srcRight, int srcBottom);
int DrawObjectChannels(int x, int y, int keepR, int keepG, int keepB, int object, int srcLeft, int srcTop, int srcRight,
                       int srcBottom);
int DrawObjectGrey(int x, int y, int object, int srcLeft, int srcTop, int srcRight, int srcBottom);
int DrawObjectBlurred(int x, int y, int size, int object, int srcLeft, int srcTop, int srcRight, int srcBottom);
int DrawObjectSmoothEdges(int x, int y, int object, int srcLeft, int srcTop, int srcRight, int srcBottom);

// ---- Geometric effects ----

// The turning members draw into the destination rectangle (right and bottom
// exclusive), turned about the centres of both rectangles by a whole number of
// degrees; any angle is taken modulo 360.
int DrawObjectRotated(int destLeft, int destTop, int destRight, int destBottom, int angle, int object, int srcLeft,
                      int srcTop, int srcRight, int srcBottom);
int DrawObjectRotatedTiled(int destLeft, int destTop, int destRight, int destBottom, int angle, int object, int srcLeft,
                           int srcTop, int srcRight, int srcBottom);
int DrawObjectRotatedScaled(int destLeft, int destTop, int destRight, int destBottom, int angle, float scale,
                            int object, int srcLeft, int srcTop, int srcRight, int srcBottom);
int DrawObjectRotatedScaledTiled(int destLeft, int destTop, int destRight, int destBottom, int angle, float scale,
                                 int object, int srcLeft, int srcTop, int srcRight, int srcBottom);
int DrawObjectPlane(int destLeft, int destTop, int destRight, int destBottom, int angle, float scaleX, float scaleXStep,
                    float scaleY, float scaleYStep, float mulR, float mulG, float mulB, int object, int srcLeft,
                    int srcTop, int srcRight, int srcBottom);
int DrawObjectRipple(int x, int y, int amplitude, int frequency, int step, float scale, float slant, int object,
                     int srcLeft, int srcTop, int srcRight, int srcBottom);
int DrawObjectSmear(int x, int y, int direction, int edge, int object, int srcLeft, int srcTop, int srcRight,
                    int srcBottom);
int DrawObjectDisplacement(int x, int y, float strength, int object, int srcLeft, int srcTop, int srcRight,
                           int srcBottom);
int DrawObjectGlow(int x, int y, int shiftR, int shiftG, int shiftB, int directions, int drawSource, int object,
                   int srcLeft, int srcTop, int srcRight, int srcBottom);

// Where DrawObjectGlow reads zuDraw::noiseTable next: 0 at start-up, moving on
// by one for every glowing pixel and wrapping from 10000 to 0.
extern int32_t glowNoiseIndex;

// ---- Back-buffer filters: a region of what is already drawn, changed in place ----

// Regions are (left, top, width, height) in back-buffer pixels; the rising
// members also read the row just below. A region reaching outside the
// screen is cut to it. All return 1 when done and 0 when a lock failed.
int FilterRise(int left, int top, int width, int height);
int FilterRiseFade(int fadeR, int fadeG, int fadeB, int left, int top, int width, int height);
int FilterBlur(int left, int top, int width, int height);
int FilterBlurFade(int fadeR, int fadeG, int fadeB, int left, int top, int width, int height);
int FilterZoom2(int left, int top, int width, int height, int sparse);
int FilterZoom4(int left, int top, int width, int height, int sparse);
int FilterMosaicCircle(int centreX, int centreY, int radius, int cell);
int FilterNoise(int shift, int left, int top, int width, int height);
int FilterNoiseRGB(int addR, int addG, int addB, int shift, int left, int top, int width, int height);

// Where each noise-driven filter reads zuDraw::noiseTable next (0 at
// start-up; past 10000 it restarts at a random place below 1000), and the
// run counters of the two rising members.
extern int32_t riseNoiseIndex, riseFadeNoiseIndex, noiseIndex, noiseRGBIndex;
extern int32_t riseRun, riseFadeRun;

// ---- Warp map: texture coordinates per screen point, for tunnels and vortices ----

struct WarpEntry {
  uint16_t u = 0;  // texture column
  uint16_t v = 0;  // texture row
};
constexpr int kWarpMapCapacity = 640 * 480;
constexpr int kWarpMaxTexture = 32767;  // the draw reads entries as signed 16-bit values
extern WarpEntry warpMap[kWarpMapCapacity];
extern int32_t warpTexWidth, warpTexHeight;  // of the last build; 0 before the first
extern int32_t warpMapWidth, warpMapHeight;

// centreX / centreY −1: the map's middle; period −1: 8, below 2: 2; motion
// 0–4, metric 0–6, shape 0–5. A map larger than kWarpMapCapacity points, or
// a texture side of 0 or less (or above kWarpMaxTexture), is refused and
// the last build stays.
void BuildWarpMap(int texWidth, int texHeight, int mapWidth, int mapHeight, int centreX, int centreY, int period,
                  int motion, int metric, int shape);
// Paints the map rectangle at (x, y) from the object's top-left
// warpTexWidth × warpTexHeight pixels, every pixel copied (0 included),
// scrolled by the two offsets. The part of the rectangle off the back buffer
// is left out. 0 when a lock failed or the object is smaller than the
// texture the map was built for.
int DrawWarpMap(int x, int y, int offsetU, int offsetV, int object);

// ---- The pass every corner-placed effect shares (used by the blend and the
// geometric effects alike; not for game code) ----
namespace fx {

struct Pass {
  // After clipping: the first source pixel and the first destination pixel
  // of the drawn rectangle, each surface's pitch in pixels, and its size.
  const uint16_t* src = nullptr;
  int srcPitch = 0;
  uint16_t* dst = nullptr;
  int dstPitch = 0;
  int w = 0, h = 0;
  int x = 0, y = 0;                 // destination corner on the back buffer
  int srcLeft = 0, srcTop = 0;      // source corner in the object
  int srcRight = 0, srcBottom = 0;  // the source rectangle's right and bottom as given
  Rect clip;                        // zuDraw::clip within the back buffer
  // The whole locked surfaces, for members that reach past the rectangle.
  const uint16_t* srcBase = nullptr;
  int srcWidth = 0, srcHeight = 0;
  uint16_t* dstBase = nullptr;
  int dstWidth = 0, dstHeight = 0;
  const plat::Surface* source = nullptr;  // the object's surface, for its run tables
};

// How the source rectangle is kept inside the object's surface.
enum class SourceFit {
  Trim,   // the drawn rectangle shrinks so that every source pixel lies inside
  Guard,  // the rectangle stays as clipped; the member checks each read itself
};

using PassBody = void (*)(const Pass&, void* context);

// Clips (x, y) and the source rectangle to zuDraw::clip (right and bottom
// first, then left and top), returns 1 without locking when the result is
// inverted, else locks the object's surface and the back buffer, runs body
// and unlocks both. 0 when a lock failed or the object has no surface.
int RunPass(int x, int y, int object, int srcLeft, int srcTop, int srcRight, int srcBottom, SourceFit fit,
            PassBody body, void* context);

template <class F>
int RunPass(int x, int y, int object, int srcLeft, int srcTop, int srcRight, int srcBottom, SourceFit fit, F&& f) {
  using Body = std::remove_reference_t<F>;
  return RunPass(
      x, y, object, srcLeft, srcTop, srcRight, srcBottom, fit,
      [](const Pass& p, void* c) { (*static_cast<Body*>(c))(p); }, const_cast<void*>(static_cast<const void*>(&f)));
}

// zuDraw::clip cut to the back buffer (an inverted rectangle when they do not
// meet). Inline: every draw asks for it, most of them to find they miss it.
inline Rect ScreenClip() {
  Rect r = clip;
  if (!backBuffer) return Rect{0, 0, -1, -1};
  r.left = std::max(r.left, 0);
  r.top = std::max(r.top, 0);
  r.right = std::min(r.right, backBuffer->Width());
  r.bottom = std::min(r.bottom, backBuffer->Height());
  return r;
}
// An object's surface (null for a number outside the table or a slot
// without one).
plat::Surface* ObjectSurface(int object);

// Locks the source for reading, then the target; when the second lock fails
// the first is undone. False when either failed.
inline bool LockBoth(plat::Surface* source, const uint16_t** srcBits, int* srcPitchBytes, plat::Surface* target,
                     uint16_t** dstBits, int* dstPitchBytes) {
  if (source->LockRead(srcBits, srcPitchBytes) != plat::Status::Ok) return false;
  if (target->Lock(dstBits, dstPitchBytes) != plat::Status::Ok) {
    source->Unlock();
    return false;
  }
  return true;
}

// The 5-bit channels of a pixel value, read from zuDraw::rgbOfPixel.
inline int Channel5(uint16_t value, int c) { return rgbOfPixel[value][c]; }

}  // namespace fx
}  // namespace zuDraw
