// zuDraw: the screen, sprite objects, blits, transitions and the present.
//
// Everything draws into zuDraw::backBuffer, an RGB565 surface of the screen's
// size; zuDraw::Present hands it to the platform once per frame. Game code
// holds sprite objects by number (an index into zuDraw::objects).
//
// Memory safety: every blit clips its source rectangle to its source surface
// and its destination to the target after clipping to zuDraw::clip, so a
// rectangle that reaches outside a picture draws the part inside it and
// never reads or writes outside a surface.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/surface.h"

namespace plat {
struct Bitmap;
}

// One sprite object: a surface with a name, a size and a source colour key.
struct zuDrawObject {
  std::unique_ptr<plat::Surface> surface;  // null when the object has none
  char name[32] = {};                      // "" free slot, "*" blank object, else the file or resource name
  int32_t fromPack = 0;                    // 1 when the pixels came from an image pack
  int32_t memoryKind = 2;                  // always 2, whatever kind the object was made with
  int32_t colorKey = 0;                    // the COLORREF the key was made from, or -1: the top-left pixel
  uint16_t width = 0, height = 0;
};

// One colour channel of the back buffer's pixel layout.
struct zuPixelChannel {
  uint32_t mask = 0;
  uint16_t position = 0;  // lowest set bit of mask
  uint32_t max = 0;       // mask >> position: 31 or 63
  uint16_t shift5 = 0;    // position, +1 for a 6-bit channel: puts a 5-bit value in the top of the field
};

struct zuPixelFormat {
  zuPixelChannel channel[3];  // red, green, blue
  uint32_t halfMask = 0;      // what survives of every channel after value >> 1
  uint32_t halfMask2 = 0;     // halfMask in both 16-bit halves
  uint32_t white = 0;         // every channel at its max
};

namespace zuDraw {

using Rect = plat::Rect;  // left, top, right, bottom; right and bottom exclusive

// How a scene change shows: the snapshot of the last frame leaves the screen
// in one of these ways over the transition's length (in frames).
enum TransitionType : int {
  kTransitionFadeTiles = 0,        // fade out through the tile strip, then change scene
  kTransitionLines = 1,            // the snapshot's lines drop out
  kTransitionBands = 2,            // the snapshot's bands thin out
  kTransitionJitterLines = 3,      // as Lines, each line shaken sideways
  kTransitionJitterBands = 4,      // as Bands, each band shaken sideways
  kTransitionSlideUp = 5,          // the snapshot slides off the top
  kTransitionSlideDown = 6,        // ... off the bottom
  kTransitionSlideLeft = 7,        // ... off the left
  kTransitionSlideRight = 8,       // ... off the right
  kTransitionOpenVertical = 9,     // the halves part up and down
  kTransitionOpenHorizontal = 10,  // the halves part left and right
  kTransitionWipeLeft = 11,        // the snapshot is wiped away from the right
  kTransitionWipeRight = 12,       // ... from the left
  kTransitionKeepSnapshot = 13,    // no new snapshot: the one taken last is laid over
};

struct zuTransition {
  int type = 0;
  int progress = 0;   // 0: no transition
  int direction = 0;  // -1 counts down, +1 counts up (fade-out), 0 idle
  int length = 0;
};

constexpr int kObjectCount = 1024;
constexpr int kFirstLoadedObject = 4;  // 0..3 are the internal objects
constexpr int kMaxObjectName = 30;

// ---- Screen set-up and release ----

// The device: null before Screen and after Release.
extern const plat::DisplayDevice* ddraw;
extern std::unique_ptr<plat::Surface> primary;
extern std::unique_ptr<plat::Surface> backBuffer;
extern int screenWidth, screenHeight;
extern Rect clip;
extern int colorDepth;      // 16
extern int fallbackDepth1;  // 0: none
extern int fallbackDepth2;
extern int deviceFound;
// Whether stretched draws go through the blitter (1) or through object 0 and
// a clipped keyed draw (0). The software device stretches, so it is 1: the
// stretched picture is keyed with its own object's key and clipped only to
// the screen, not to zuDraw::clip.
extern int hardwareStretch;
extern zuPixelFormat pixelFormat;
extern Rect presentSource;
extern Rect presentDest;
// The size a width of -1 selects: nothing sets it, so 0 × 0.
extern int defaultWidth, defaultHeight;

// Lookup tables for the software effects. The blend tables are built only on
// a 16-bit desktop (always here); unbuilt they hold zeros.
extern int32_t sineTable[450];                  // trunc(sin(i°) × 360); [i + 90] is cos(i°)
extern uint8_t rgbOfPixel[65536][3];            // 5-bit r, g, b of a pixel value
extern uint16_t crossfadeTable[3][32][32][32];  // [channel][level][a][b], shifted into place
extern uint16_t additiveTable[3][32][32][32];   // [channel][level][a][b]
extern uint16_t subtractiveTable[3][32][32];    // [channel][a][b]
extern uint16_t averageTable[94];               // s / 3
extern uint8_t noiseTable[10000];               // plat::Rand() % 3

int Screen(int width, int height, int memoryKind);
void SetClip(int left, int top, int right, int bottom);
void SetColorDepth(int depth, int fallback1, int fallback2);
int EnumDriverProc(const plat::DisplayDevice* guid, const char* description, const char* driverName, void* context);
void Release();

// ---- Sprite objects ----

extern zuDrawObject objects[kObjectCount];
extern int32_t keyColor;      // COLORREF for objects made from now on
extern int32_t keyFromPixel;  // 1: new objects take their top-left pixel as key

int LoadObject(const char* name, int memoryKind);
int CreateObject(int width, int height, int memoryKind);
void ReleaseObject(int object);
int SwapObject(const char* name, int object, int memoryKind);
void RestoreObjects();
void SetKeyColor(int32_t colour);
void SetKeyFromPixel();
void SetObjectKey(int object, int32_t colour);
void SetObjectKeyFromPixel(int object);
void CopyKey(int destObject, int srcObject);
uint32_t MatchColor(plat::Surface* surface, int32_t colour);
plat::Status SetSurfaceKey(plat::Surface* surface, int32_t colour);
// A decoded bitmap (platform/bmp.h) stands in for the GDI bitmap handle.
int CopyBitmap(plat::Surface* surface, const plat::Bitmap* bitmap, int srcX, int srcY, int width, int height);
// On failure returns null and, when asked, says why in *error (the
// decoder's or the file's words).
std::unique_ptr<plat::Surface> LoadBitmapSurface(const plat::DisplayDevice* device, const char* path, uint16_t* width,
                                                 uint16_t* height, int memoryKind, std::string* error = nullptr);

// ---- Image packs ----

// A pack file: entries of u16 width, u16 height, the upper-case name with its
// NUL, and width × height u16 pixels (red bits 10–14, green 5–9, blue 0–4).
// The longest entry name the reader takes.
constexpr size_t kMaxPackName = 4096;
// The current pack: program folder + the name given to SetPackFile.
extern std::string packPath;
void SetPackFile(const char* name);
// The entry of that name (upper-cased before the search) as a new object
// with fromPack 1; 0 after an error, with the object table as it was.
int LoadPack(const char* name, int memoryKind);
// The entry into an existing object (4..1023); the object keeps its old
// picture when the load fails.
int SwapPack(const char* name, int object, int memoryKind);
// Appends every *.BMP of the program folder's `folder` (in the order of their upper-cased names) to
// the pack; 1, or 0 when a picture could not be read or appended. Two of them whose names differ
// only in letter case give 0 before anything is written, the old pack kept.
int Convert(const char* packName, const char* folder, int deleteFirst);
// Appends one picture, read in full colour; 1, or 0 when it could not be
// read (error box) or the pack could not be written (nothing is left of the
// entry then).
int AppendToPack(const char* packName, const char* bmpPath);

// ---- Blits and fills ----

plat::Status ClearScreen();
void DrawObject(int x, int y, int object, int srcLeft, int srcTop, int srcRight, int srcBottom);
void DrawObjectOpaque(int x, int y, int object, int srcLeft, int srcTop, int srcRight, int srcBottom);
void DrawObjectStretched(int x, int y, int object, int srcLeft, int srcTop, int srcRight, int srcBottom, int destWidth,
                         int destHeight);
plat::Status ClearObject(int object);
plat::Status ClearRect(int left, int top, int right, int bottom);
plat::Status FrameRect(int left, int top, int right, int bottom);
plat::Status WhiteScreen();
plat::Status WhiteRect(int left, int top, int right, int bottom);
plat::Status FillRect(int left, int top, int right, int bottom, uint16_t pixel);
int TintRect(int left, int top, int right, int bottom, uint16_t pixel);
void DrawObjectToObject(int destObject, int x, int y, int srcObject, int srcLeft, int srcTop, int srcRight,
                        int srcBottom);
void DrawObjectToObjectOpaque(int destObject, int x, int y, int srcObject, int srcLeft, int srcTop, int srcRight,
                              int srcBottom);
void DrawObjectStretchedOpaque(int x, int y, int object, int srcLeft, int srcTop, int srcRight, int srcBottom,
                               int destWidth, int destHeight);
void DrawObjectWave(int x, int y, int amplitude, int period, float speed, int object, int srcLeft, int srcTop,
                    int srcRight, int srcBottom, int interlace);
void ScrollTiles(float vx, float vy, int object, int srcLeft, int srcTop, int srcRight, int srcBottom);
void DrawObjectWaveScroll(int x, int y, int amplitude, int period, float speed, float scrollSpeed, int object,
                          int srcLeft, int srcTop, int srcRight, int srcBottom);
void DrawTiledWave(int top, int bottom, int amplitude, int period, float speed, float scrollSpeed, int object,
                   int srcLeft, int srcTop, int srcRight, int srcBottom);
void DrawObjectBlocky(int x, int y, int block, int object, int srcLeft, int srcTop, int srcRight, int srcBottom);
void DrawObjectScanlines(int x, int y, int step, int object, int srcLeft, int srcTop, int srcRight, int srcBottom);
void DrawObjectJitter(int x, int y, int jitter, int object, int srcLeft, int srcTop, int srcRight, int srcBottom);
void DrawObjectRoll(int x, int y, int direction, float speed, int object, int srcLeft, int srcTop, int srcRight,
                    int srcBottom);
int DrawObjectMirrored(int x, int y, int flip, int object, int srcLeft, int srcTop, int srcRight, int srcBottom);

// The raster effects' words, kept from call to call.
extern float wavePhase, waveScrollPhase, tiledWavePhase, rollPhase;
extern float waveScrollOffset, tiledWaveOffset;
extern float tileOffsetX, tileOffsetY;
extern int32_t waveInterlaceSign;

// ---- Present and transitions ----

extern zuTransition transition;
extern int waitVBlank;
extern int fadeTiles;
extern int helpOn, helpText, helpTiles, helpHeight, helpKey;
extern float helpScroll, helpTileX, helpTileY;
extern Rect savedClip;
extern int clipWipeState;  // 0 idle, 1 opening, 2 closing, -1 narrowed (savedClip holds the full clip)
extern int clipWipeKind, clipWipeClosing, clipWipeSize, clipWipeOpened, clipWipeClosed;
extern float clipWipeSpeed;

int Present();
void SetVSync(int on);
plat::Status CaptureScreen(int object, int left, int top, int right, int bottom);
void StartFadeIn();
void StartFadeOut();
int LoadFadeTiles(const char* name);
void LoadHelp(const char* textName, const char* tileName, int textHeight);
void ToggleHelp();
int StartClipWipe(int closing, int kind, float speed, int size);
int StepClipWipe();
void CloseClip();
int SaveScreenshot(const char* fileName, int width, int height);
// The screenshot format written to any path: the headless runner's dump uses
// it too. 1 written, 0 failed (no screen, lock failed, or the file could not
// be written; a failed write leaves no file behind).
int WriteScreenshot(const char* path, int width, int height);

void FlipToGDISurface();
void ReleaseFonts();

}  // namespace zuDraw

// Lines, shapes and text on the back buffer.
#include "engine/draw_text.h"
