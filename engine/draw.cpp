// The screen: device, primary surface, back buffer, the internal objects,
// the pixel layout and the lookup tables of the software effects.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "engine/draw.h"
#include "engine/draw_text.h"
#include "engine/input.h"
#include "engine/sound.h"
#include "engine/system.h"
#include "platform/platform.h"
#include "platform/random.h"

namespace zuDraw {

const plat::DisplayDevice* ddraw = nullptr;
std::unique_ptr<plat::Surface> primary;
std::unique_ptr<plat::Surface> backBuffer;
// Overwritten by every call to Screen.
int screenWidth = 640, screenHeight = 480;
Rect clip{0, 0, 640, 480};
int colorDepth = 16;
int fallbackDepth1 = 0;
int fallbackDepth2 = 0;
// Set by EnumDriverProc; it is 1 only when its last call accepted a device.
int deviceFound = 0;
int hardwareStretch = 0;
zuPixelFormat pixelFormat;
Rect presentSource;
Rect presentDest;
int defaultWidth = 0, defaultHeight = 0;

// 360 degrees plus 90 more, so a cosine lookup at [i + 90] stays inside the table for i up to 359;
// values run from -360 to 360.
int32_t sineTable[450];
// One entry for each possible 16-bit pixel value.
uint8_t rgbOfPixel[65536][3];
uint16_t crossfadeTable[3][32][32][32];
uint16_t additiveTable[3][32][32][32];
uint16_t subtractiveTable[3][32][32];
// 94 entries cover the sum of three 5-bit values, up to 93, whose third is at most 31.
uint16_t averageTable[94];
uint8_t noiseTable[10000];

namespace {

// The display modes this platform can show: any size a surface can have, at
// 16 bits per pixel only (the picture is scaled to the desktop).
bool SetDisplayMode(int width, int height, int depth) {
  return depth == plat::kBitsPerPixel && width > 0 && height > 0 && width <= plat::kMaxSurfaceSide &&
         height <= plat::kMaxSurfaceSide;
}

int ScreenError(const char* message) { return zuSystem::Error("zuDraw::Screen", message, 0); }

// An empty name marks the slot free, so this both frees the surface and returns the slot to the
// pool.
void ResetRecord(zuDrawObject& o) {
  o.surface.reset();
  o.name[0] = '\0';
  o.fromPack = 0;
  o.memoryKind = 2;
  o.colorKey = 0;
  o.width = o.height = 0;
}

// Zero returns 0, because the loop would never end on it; for example, 0xF800 gives 11.
int TrailingZeros(uint32_t v) {
  if (v == 0) return 0;
  int n = 0;
  while (!(v & 1)) {
    v >>= 1;
    ++n;
  }
  return n;
}

void FillPixelFormat(uint32_t redMask, uint32_t greenMask, uint32_t blueMask) {
  const uint32_t masks[3] = {redMask, greenMask, blueMask};
  // Reset first because halfMask and white are built with |= and Screen can run more than once.
  pixelFormat = zuPixelFormat();
  for (int c = 0; c < 3; ++c) {
    zuPixelChannel& ch = pixelFormat.channel[c];
    ch.mask = masks[c];
    ch.position = static_cast<uint16_t>(TrailingZeros(ch.mask));
    ch.max = ch.mask >> ch.position;
    // For RGB565 masks, red 0xF800 gives position 11, max 31 and shift5 11, while green 0x07E0
    // gives position 5, max 63 and shift5 6, which puts a 5-bit value in green's top bits;
    // halfMask then comes to 0x7BEF and white to 0xFFFF.
    ch.shift5 = static_cast<uint16_t>(ch.position + (ch.max == 63 ? 1 : 0));
    pixelFormat.halfMask |= (ch.max >> 1) << ch.position;
    pixelFormat.white |= ch.max << ch.position;
  }
  // The same mask in both halves lets two pixels packed in one 32-bit word be masked at once.
  pixelFormat.halfMask2 = pixelFormat.halfMask | (pixelFormat.halfMask << 16);
}

void BuildSineTable() {
  const double kTwoPi = 2.0 * M_PI;
  // The cast truncates toward zero; for example, i = 90 gives 360 and i = 30 gives 179.
  for (int i = 0; i < 450; ++i) sineTable[i] = static_cast<int32_t>(std::sin(kTwoPi * i / 360.0) * 360.0);
}

void BuildBlendTables() {
  const zuPixelChannel* ch = pixelFormat.channel;
  // Cleared first so that pixel values no channel combination reaches read as black.
  std::memset(rgbOfPixel, 0, sizeof rgbOfPixel);
  // Every combination of channel values; a 6-bit channel is halved to 5.
  for (uint32_t r = 0; r <= ch[0].max; ++r)
    for (uint32_t g = 0; g <= ch[1].max; ++g)
      for (uint32_t b = 0; b <= ch[2].max; ++b) {
        const uint32_t value = ((r << ch[0].position) + (g << ch[1].position) + b) & 0xFFFF;
        rgbOfPixel[value][0] = static_cast<uint8_t>(ch[0].max == 63 ? r >> 1 : r);
        rgbOfPixel[value][1] = static_cast<uint8_t>(ch[1].max == 63 ? g >> 1 : g);
        rgbOfPixel[value][2] = static_cast<uint8_t>(ch[2].max == 63 ? b >> 1 : b);
      }
  for (int c = 0; c < 3; ++c) {
    const int shift = ch[c].shift5;
    for (int level = 0; level < 32; ++level)
      for (int a = 0; a < 32; ++a)
        for (int b = 0; b < 32; ++b) {
          // a is dimmed by level and b by 31 - level, so the sum never exceeds 31; for level 10, a
          // 20 and b 25, it is 10 + 4 = 14.
          const int fade = std::max(a - level, 0) + std::max(b - (31 - level), 0);
          crossfadeTable[c][level][a][b] = static_cast<uint16_t>(fade << shift);
          // Capped at 31 so a sum cannot spill into the next channel's bits; for level 0, a 20 and
          // b 20, it gives 31.
          const int sum = std::min(std::max(a - level, 0) + b, 31);
          additiveTable[c][level][a][b] = static_cast<uint16_t>(sum << shift);
        }
    for (int a = 0; a < 32; ++a)
      for (int b = 0; b < 32; ++b) subtractiveTable[c][a][b] = static_cast<uint16_t>(std::max(a - b, 0) << shift);
  }
  for (int s = 0; s < 94; ++s) averageTable[s] = static_cast<uint16_t>(s / 3);
  // Each build calls plat::Rand 10000 times, so it advances that generator.
  for (auto& n : noiseTable) n = static_cast<uint8_t>(plat::Rand() % 3);
}

void ClearBlendTables() {
  std::memset(rgbOfPixel, 0, sizeof rgbOfPixel);
  std::memset(crossfadeTable, 0, sizeof crossfadeTable);
  std::memset(additiveTable, 0, sizeof additiveTable);
  std::memset(subtractiveTable, 0, sizeof subtractiveTable);
  std::memset(averageTable, 0, sizeof averageTable);
  std::memset(noiseTable, 0, sizeof noiseTable);
}

}  // namespace

// A null device leaves *out as it was; an accepted device must have both 3D and texture hardware;
// any other device clears *out.
int EnumDriverProc(const plat::DisplayDevice* guid, const char*, const char*, void* context) {
  auto* out = static_cast<const plat::DisplayDevice**>(context);
  deviceFound = 0;
  if (!guid) return 1;
  if (guid->caps.hardware3D && guid->caps.hardwareTexture) {
    *out = guid;
    deviceFound = 1;
    return 0;
  }
  *out = nullptr;
  return 1;
}

void SetClip(int left, int top, int right, int bottom) { clip = Rect{left, top, right, bottom}; }

void SetColorDepth(int depth, int fallback1, int fallback2) {
  colorDepth = depth;
  fallbackDepth1 = fallback1;
  fallbackDepth2 = fallback2;
}

// Any earlier device and surfaces are dropped first, so a second call rebuilds the screen from
// scratch.
int Screen(int width, int height, int memoryKind) {
  (void)memoryKind;  // every surface here lives in ordinary memory
  ddraw = nullptr;
  primary.reset();
  backBuffer.reset();
  zuSystem::errorFlag = 0;

  // With defaultWidth and defaultHeight at 0, a width of -1 asks for a 0 × 0 screen, which
  // full-screen mode rejects.
  if (width == -1) {
    width = defaultWidth;
    height = defaultHeight;
  }
  screenWidth = width;
  screenHeight = height;
  SetClip(0, 0, width, height);

  plat::EnumerateDevices(EnumDriverProc, &ddraw);
  // When enumeration accepts no device, the platform default is used and deviceFound stays 0.
  if (!ddraw) ddraw = plat::DefaultDevice();
  if (!ddraw) return ScreenError("DirectDrawが使用できません");

  // Full screen tries the depth and then each non-zero fallback in turn, and colorDepth keeps the
  // last depth tried; windowed mode takes the desktop depth unchecked.
  if (zuSystem::fullScreen) {
    bool ok = SetDisplayMode(width, height, colorDepth);
    if (!ok && fallbackDepth1 != 0) {
      colorDepth = fallbackDepth1;
      ok = SetDisplayMode(width, height, colorDepth);
      if (!ok && fallbackDepth2 != 0) {
        colorDepth = fallbackDepth2;
        ok = SetDisplayMode(width, height, colorDepth);
      }
    }
    if (!ok) return ScreenError("解像度が変更できません");
  } else {
    colorDepth = zuSystem::GetDesktopDepth();
  }

  primary = std::make_unique<plat::Surface>(width, height);
  if (!primary->Valid()) {
    primary.reset();
    return ScreenError("表画面が生成できません");
  }
  backBuffer = std::make_unique<plat::Surface>(width, height);
  if (!backBuffer->Valid()) {
    backBuffer.reset();
    return ScreenError("裏画面が生成できません");
  }

  // One name and one error message for each internal object, matched by index.
  static const char* const kInternalNames[4] = {"内部用１", "内部用２", "内部用３", "内部用４"};
  static const char* const kInternalErrors[4] = {"Bufferスプライトが生成できません", "Screenスプライトが生成できません",
                                                 "Fontスプライトが生成できません",
                                                 "Fontバッファスプライトが生成できません"};
  for (int i = 0; i < kFirstLoadedObject; ++i) {
    zuDrawObject& o = objects[i];
    ResetRecord(o);
    // New surfaces start black, so object 0 shows nothing stale.
    o.surface = std::make_unique<plat::Surface>(width, height);
    if (!o.surface->Valid()) {
      o.surface.reset();
      return ScreenError(kInternalErrors[i]);
    }
    std::snprintf(o.name, sizeof o.name, "%s", kInternalNames[i]);
    o.colorKey = 0;
    o.width = static_cast<uint16_t>(width);
    o.height = static_cast<uint16_t>(height);
    SetSurfaceKey(o.surface.get(), 0);
  }

  // The hardware caps apply to an enumerated device and the emulation caps to the default device.
  hardwareStretch = deviceFound ? ddraw->caps.hardwareStretch : ddraw->caps.emulationStretch;

  FillPixelFormat(plat::kRedMask, plat::kGreenMask, plat::kBlueMask);
  BuildSineTable();
  if (zuSystem::GetDesktopDepth() == 16)
    BuildBlendTables();
  else
    ClearBlendTables();

  // Every loaded object (4 to 1023) is reset, so calling Screen again loses all pictures the game
  // has loaded.
  for (int i = kFirstLoadedObject; i < kObjectCount; ++i) ResetRecord(objects[i]);
  helpText = 0;
  helpTiles = 0;

  presentSource = Rect{0, 0, width, height};
  presentDest = Rect{zuSystem::windowX, zuSystem::windowY, zuSystem::windowX + width, zuSystem::windowY + height};

  // Screen also initialises sound, MIDI, system state, fonts and joysticks, so calling it again
  // re-runs all of them.
  zuSound::Init();
  zuSound::ResetTable();
  zuSound::InitMidi();
  zuSystem::Init();
  InitFonts();
  zuSystem::InitJoysticks();
  if (zuSystem::clipCursorWanted) zuSystem::ClipCursorToWindow();
  return 1;
}

void Release() {
  // Only a screen that was set up is torn down; a second call finds ddraw null and does nothing.
  if (ddraw) {
    for (auto& o : objects)
      if (o.surface) ResetRecord(o);
    primary.reset();
    backBuffer.reset();
    ddraw = nullptr;
  }
  // The display API minimised the window here; on this platform the window
  // is closed by the shutdown that follows, so there is nothing to do.
}

}  // namespace zuDraw
