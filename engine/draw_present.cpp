// The end of every frame: the scene transition drawn over the new frame,
// the help overlay, the copy to the screen; and the snapshot, clip wipes and
// screenshots that go with them.
#include <algorithm>
#include <string>
#include <vector>

#include "engine/draw.h"
#include "engine/system.h"
#include "engine/trunc.h"
#include "platform/bmp.h"
#include "platform/platform.h"
#include "platform/random.h"

namespace zuDraw {

// Finishes each frame: Present draws the running scene transition from the snapshot object over
// the new frame, then the help overlay when it is on, and hands the back buffer to the platform
// backend, or restores the surfaces instead when one is lost. A transition's progress runs from 1
// up past 10 or from 10 down below 1, as StartFadeOut and StartFadeIn set it, and 0 means none.
// Clip wipes share clip and savedClip: StartClipWipe sets the first clip, then StepClipWipe,
// called once a frame, moves its edges until the state becomes 0 (opened) or -1 (closed).
// Screenshots turn the back buffer's 16-bit pixels into a 24-bit BMP through rgbOfPixel.
zuTransition transition;
int waitVBlank = 1;
int fadeTiles = 0;
int helpOn = 0, helpText = 0, helpTiles = 0, helpHeight = 0, helpKey = 0;
float helpScroll = 0.0f, helpTileX = 0.0f, helpTileY = 0.0f;
// The clip a wipe opens to or closes from; while a wipe is closed (state -1), clip is empty and
// this holds the full area.
Rect savedClip{0, 0, 640, 480};
// 0 idle or opened, 1 opening, 2 closing, -1 closed, as StartClipWipe, StepClipWipe and CloseClip
// set it.
int clipWipeState = 0;
int clipWipeKind = 0, clipWipeClosing = 0, clipWipeSize = 0, clipWipeOpened = 0, clipWipeClosed = 0;
float clipWipeSpeed = 0.0f;

namespace {

constexpr int kSnapshot = 1;  // the internal object holding the outgoing frame

// The sideways jitter of the shaking transitions: from -1 or 0 on the first
// frame to between -L and L - 1 on the last.
int Jitter(int length, int p) {
  // With L = 4 and p = 2: span is 6 and the offset is 3, so the jitter is between -3 and 2.
  int64_t span = 2 * (static_cast<int64_t>(length) - p) + 2;
  // Only a progress past the length (never set by the shell) gets here.
  if (span <= 0) span = 1;
  return static_cast<int>(plat::Rand() % span - (static_cast<int64_t>(length) - p + 1));
}

void DrawTransition(int p) {
  const int W = screenWidth, H = screenHeight, L = transition.length;
  // The frames still to come: p = 1 gives L and p = L gives 1, so the sliding looks move by one
  // step of W / L or H / L per frame.
  const int k = L - p + 1;
  switch (transition.type) {
    case kTransitionFadeTiles:
      // A 10 by 10 grid of 64x48 tiles covers 640x480; frame p takes the p-th 64-pixel column of
      // the tile strip, so p = 3 draws source x 128 to 192.
      for (int tx = 0; tx < 10; ++tx)
        for (int ty = 0; ty < 10; ++ty) DrawObject(tx * 64, ty * 48, fadeTiles, 64 * (p - 1), 0, 64 * (p - 1) + 64, 48);
      break;
    case kTransitionLines:
    case kTransitionJitterLines:
      for (int y = 0; y < H; ++y) {
        // Rows where y is a multiple of p keep the new frame: p = 1 skips every row, p = 10 keeps
        // nine snapshot rows in ten. Present only calls this with a nonzero p.
        if (y % p == 0) continue;
        const int j = transition.type == kTransitionJitterLines ? Jitter(L, p) : 0;
        DrawObjectOpaque(j, y, kSnapshot, 0, y, W, y + 1);
      }
      break;
    case kTransitionBands:
    case kTransitionJitterBands:
      if (L <= 0) break;  // the bands would not advance
      // Each band starts L rows apart and draws p + 1 rows of the snapshot: p = 1 shows two rows a
      // band.
      for (int y = 0; y < H; y += L) {
        const int j = transition.type == kTransitionJitterBands ? Jitter(L, p) : 0;
        DrawObjectOpaque(j, y, kSnapshot, 0, y, W, y + p + 1);
      }
      break;
    default:
      break;
  }
  if (L == 0) return;  // the sliding looks divide by the length
  switch (transition.type) {
    case kTransitionSlideUp:
      // With H = 480 and L = 10, each step is 48 rows: p = 1 puts the snapshot at -480, p = 10 at
      // -48.
      DrawObjectOpaque(0, (-H / L) * k, kSnapshot, 0, 0, W, H);
      break;
    case kTransitionSlideDown:
      DrawObjectOpaque(0, (H / L) * k, kSnapshot, 0, 0, W, H);
      break;
    case kTransitionSlideLeft:
      DrawObjectOpaque((-W / L) * k, 0, kSnapshot, 0, 0, W, H);
      break;
    case kTransitionSlideRight:
      DrawObjectOpaque((W / L) * k, 0, kSnapshot, 0, 0, W, H);
      break;
    case kTransitionOpenVertical:
      // The halves part from the middle: with H = 480 and L = 10, p = 1 puts the top half at -240
      // and the bottom half at 480.
      DrawObjectOpaque(0, ((-H / 2) / L) * k, kSnapshot, 0, 0, W, H / 2);
      DrawObjectOpaque(0, H / 2 + ((H / 2) / L) * k, kSnapshot, 0, H / 2, W, H);
      break;
    case kTransitionOpenHorizontal:
      DrawObjectOpaque(((-W / 2) / L) * k, 0, kSnapshot, 0, 0, W / 2, H);
      DrawObjectOpaque(W / 2 + ((W / 2) / L) * k, 0, kSnapshot, W / 2, 0, W, H);
      break;
    case kTransitionWipeLeft:
      // With W = 640 and L = 10, p = 4 shows the snapshot's leftmost 256 columns.
      DrawObjectOpaque(0, 0, kSnapshot, 0, 0, (W / L) * p, H);
      break;
    case kTransitionWipeRight:
      DrawObjectOpaque((W / L) * k, 0, kSnapshot, (W / L) * k, 0, W, H);
      break;
    default:
      break;
  }
}

void DrawHelp() {
  // Eleven tiles each way, so the grid still covers the screen while the offsets run back by up to
  // a tile.
  for (int tx = 0; tx <= 10; ++tx)
    for (int ty = 0; ty <= 10; ++ty)
      DrawObject(tx * 64 + TruncToInt(helpTileX), ty * 48 + TruncToInt(helpTileY), helpTiles, 0, 0, 64, 48);
  helpTileX -= 10.0f * frameDelta;
  helpTileY -= 10.0f * frameDelta;
  // The offset wraps by one tile, which leaves the pattern unchanged, so it stays within (-64, 0]
  // and (-48, 0].
  if (helpTileX <= -64.0f) helpTileX += 64.0f;
  if (helpTileY <= -48.0f) helpTileY += 48.0f;
  const int top = TruncToInt(helpScroll);
  // Shows one clip-sized window of the text object, starting helpScroll rows down, at the clip's
  // top-left corner.
  DrawObject(clip.left, clip.top, helpText, 0, top, clip.right - clip.left, top + clip.bottom - clip.top);
  switch (helpKey) {
    case plat::VK_UP:
      helpScroll += -100.0f * frameDelta;
      break;
    case plat::VK_LEFT:
      helpScroll += -300.0f * frameDelta;
      break;
    case plat::VK_DOWN:
      helpScroll += 100.0f * frameDelta;
      break;
    case plat::VK_RIGHT:
      helpScroll += 300.0f * frameDelta;
      break;
    default:
      break;
  }
  // Keeps the window inside the text: with helpHeight 1000 and a 480-row clip the scroll stops at
  // 520.
  if (helpScroll < 0.0f) helpScroll = 0.0f;
  const float most = static_cast<float>(helpHeight - (clip.bottom - clip.top));
  if (helpScroll > most) helpScroll = most;
}

}  // namespace

int Present() {
  if (!backBuffer) return 0;  // no screen: nothing to draw on or show
  if (transition.progress != 0) {
    DrawTransition(transition.progress);
    // A fade in draws progress 10 down to 1, ten frames, before progress reaches 0 and the
    // transition ends; the bounds are 1 and 10 whatever transition.length is.
    transition.progress += transition.direction;
    if ((transition.direction == -1 && transition.progress < 1) ||
        (transition.direction == 1 && transition.progress > 10)) {
      transition.progress = 0;
      transition.direction = 0;
    }
  }
  if (helpOn) DrawHelp();
  // The vertical blank is the window's business (it presents in step with
  // the display); waiting here cannot fail.
  if ((primary && primary->IsLost()) || backBuffer->IsLost()) {
    // A lost surface is restored and this frame is not shown; the caller gets 0.
    RestoreObjects();
    return 0;
  }
  plat::backend().Present(backBuffer->Pixels(), backBuffer->Width(), backBuffer->Height(), backBuffer->Pitch());
  return 1;
}

void SetVSync(int on) { waitVBlank = on; }

// Copies part of the back buffer into an object, clipped to both surfaces; returns the platform
// status.
plat::Status CaptureScreen(int object, int left, int top, int right, int bottom) {
  if (object < 0 || object >= kObjectCount || !objects[object].surface || !backBuffer) return plat::Status::Failed;
  plat::Surface& dst = *objects[object].surface;
  // The part of the rectangle on the back buffer, landing where it would
  // have landed in the object, and only what fits the object.
  int x = 0, y = 0;
  // Example: left -10, right 100, object 50 wide: x becomes 10, left 0, and right min(100, buffer
  // width, 40) = 40, so 40 columns land at object x 10 to 50.
  if (left < 0) {
    x = -left;
    left = 0;
  }
  if (top < 0) {
    y = -top;
    top = 0;
  }
  right = std::min({right, backBuffer->Width(), left + std::max(dst.Width() - x, 0)});
  bottom = std::min({bottom, backBuffer->Height(), top + std::max(dst.Height() - y, 0)});
  if (right < left || bottom < top || x > dst.Width() || y > dst.Height()) return plat::Status::InvalidRect;
  const plat::Status st = plat::BltFast(dst, x, y, *backBuffer, plat::Rect{left, top, right, bottom}, false);
  // Surfaces are restored, and the lost status still goes back to the caller.
  if (st == plat::Status::SurfaceLost) RestoreObjects();
  return st;
}

void StartFadeIn() {
  transition.progress = 10;
  transition.direction = -1;
}

void StartFadeOut() {
  transition.progress = 1;
  transition.direction = 1;
}

int LoadFadeTiles(const char* name) {
  SetKeyColor(0);
  fadeTiles = LoadObject(name, 2);
  return fadeTiles;
}

void LoadHelp(const char* textName, const char* tileName, int textHeight) {
  SetKeyColor(0);
  // Later calls load into the same object numbers through SwapObject, so helpText and helpTiles
  // keep their values.
  if (helpText != 0) {
    SwapObject(textName, helpText, 2);
    SwapObject(tileName, helpTiles, 2);
  } else {
    helpText = LoadObject(textName, 2);
    helpTiles = LoadObject(tileName, 2);
  }
  helpScroll = 0.0f;
  helpHeight = textHeight;
}

void ToggleHelp() {
  // Help only turns on once LoadHelp has given it a nonzero height.
  if (helpOn)
    helpOn = 0;
  else if (helpHeight != 0)
    helpOn = 1;
}

// ---- Clip wipes ----

int StartClipWipe(int closing, int kind, float speed, int size) {
  // A wipe in progress refuses a new one; a closed one first gives back the full clip so the new
  // wipe starts from it.
  if (clipWipeState > 0) return 0;
  if (clipWipeState == -1) clip = savedClip;
  savedClip = clip;
  // Kind 0 picks one of kinds 1 to 9 at random.
  if (kind == 0) kind = plat::Rand() % 9 + 1;
  clipWipeOpened = clipWipeClosed = 0;
  clipWipeClosing = closing;
  clipWipeKind = kind;
  clipWipeSpeed = speed;
  clipWipeSize = size;
  // A closing wipe starts from the current clip; an opening one collapses the clip first, as
  // below.
  if (closing != 0) {
    clipWipeState = 2;
    return 1;
  }
  clipWipeState = 1;
  const Rect& s = savedClip;
  // With left 0 and right 640, cx is 320.
  const int cx = (s.right - s.left) / 2 + s.left, cy = (s.bottom - s.top) / 2 + s.top;
  auto collapseRows = [&] { clip.top = clip.bottom = cy; };
  auto collapseColumns = [&] { clip.left = clip.right = cx; };
  switch (kind) {
    case 1:
      clip.top = s.bottom;
      break;
    case 2:
      clip.bottom = s.top;
      break;
    case 3:
      clip.left = s.right;
      break;
    case 4:
      clip.right = s.left;
      break;
    case 5:
      collapseRows();
      break;
    case 6:
      collapseColumns();
      break;
    case 7:
      collapseRows();
      collapseColumns();
      break;
    case 8:
      collapseRows();
      collapseColumns();
      // A point widened to `size` columns; StepClipWipe opens its rows first, making a `size`-wide
      // column, then widens it.
      clip.left -= size / 2;
      clip.right += size / 2;
      break;
    case 9:
      collapseRows();
      collapseColumns();
      clip.top -= size / 2;
      clip.bottom += size / 2;
      break;
    default:
      break;
  }
  return 1;
}

namespace {

// One axis of the clip: its low and high edge and the saved bounds.
struct Axis {
  // References into clip, so each step changes the clip itself.
  int& low;
  int& high;
  int savedLow, savedHigh;
  int Centre() const { return (savedHigh - savedLow) / 2 + savedLow; }
  bool Open() const { return low == savedLow && high == savedHigh; }
  // Both edges move out; when either passes its bound both snap to them.
  void StepOpen(int s) {
    low -= s;
    high += s;
    // Snapping both edges at once keeps the axis's Open test exact even when one edge would
    // overshoot first.
    if (low <= savedLow || high >= savedHigh) {
      low = savedLow;
      high = savedHigh;
    }
  }
  // Both edges move in; when they cross they snap to the centre.
  bool StepShut(int s) {
    low += s;
    high -= s;
    if (low >= high) {
      // Example: low 200, high 220, s 15 gives 215 and 205, which cross, so both go to the centre.
      low = high = Centre();
      return true;
    }
    return false;
  }
  // Both edges move in towards a slit of the given size about the centre.
  bool StepToSlit(int s, int size) {
    const int slitLow = Centre() - size / 2, slitHigh = Centre() + size / 2;
    low += s;
    high -= s;
    // Stops at the slit as soon as either edge reaches it, leaving exactly `size` (rounded down to
    // even) about the centre.
    if (low >= slitLow || high <= slitHigh) {
      low = slitLow;
      high = slitHigh;
      return true;
    }
    return false;
  }
  bool AtSlit(int size) const { return low == Centre() - size / 2 && high == Centre() + size / 2; }
};

}  // namespace

int StepClipWipe() {
  if (clipWipeState <= 0) return 0;
  // At least one pixel per call: frameDelta 0.016 and speed 100 give 1.6, truncated to 1, plus 1
  // is 2.
  const int s = TruncToInt(static_cast<double>(frameDelta) * clipWipeSpeed) + 1;
  const Rect& sv = savedClip;
  Axis rows{clip.top, clip.bottom, sv.top, sv.bottom};
  Axis cols{clip.left, clip.right, sv.left, sv.right};
  bool done = false;
  if (clipWipeState == 1) {
    switch (clipWipeKind) {
      case 1:
        clip.top -= s;
        if (clip.top <= sv.top) clip.top = sv.top, done = true;
        break;
      case 2:
        clip.bottom += s;
        if (clip.bottom >= sv.bottom) clip.bottom = sv.bottom, done = true;
        break;
      case 3:
        clip.left -= s;
        if (clip.left <= sv.left) clip.left = sv.left, done = true;
        break;
      case 4:
        clip.right += s;
        if (clip.right >= sv.right) clip.right = sv.right, done = true;
        break;
      case 5:
        rows.StepOpen(s);
        done = rows.Open();
        break;
      case 6:
        cols.StepOpen(s);
        done = cols.Open();
        break;
      case 7:
        rows.StepOpen(s);
        cols.StepOpen(s);
        done = rows.Open() && cols.Open();
        break;
      case 8:
        // Rows open before columns, undoing the column-shaped start of kind 8.
        if (!rows.Open())
          rows.StepOpen(s);
        else
          cols.StepOpen(s);
        done = rows.Open() && cols.Open();
        break;
      case 9:
        if (!cols.Open())
          cols.StepOpen(s);
        else
          rows.StepOpen(s);
        done = rows.Open() && cols.Open();
        break;
      default:
        break;
    }
    if (done) {
      clipWipeState = 0;
      clipWipeOpened = 1;
    }
    return 1;
  }
  // Closing (state 2).
  switch (clipWipeKind) {
    case 1:
      clip.top += s;
      done = clip.top >= sv.bottom;
      break;
    case 2:
      clip.bottom -= s;
      done = clip.bottom <= sv.top;
      break;
    case 3:
      clip.left += s;
      done = clip.left >= sv.right;
      break;
    case 4:
      clip.right -= s;
      done = clip.right <= sv.left;
      break;
    case 5:
      clip.top += s;
      clip.bottom -= s;
      done = clip.top >= clip.bottom;
      break;
    case 6:
      clip.left += s;
      clip.right -= s;
      done = clip.left >= clip.right;
      break;
    case 7: {
      // An axis already shut counts as done without being stepped again.
      const bool r = clip.top == clip.bottom || rows.StepShut(s);
      const bool c = clip.left == clip.right || cols.StepShut(s);
      done = r && c;
      break;
    }
    case 8:
      // Columns narrow to the slit before the rows shut: the opening run backwards.
      if (!cols.AtSlit(clipWipeSize))
        cols.StepToSlit(s, clipWipeSize);
      else
        done = rows.StepShut(s);
      break;
    case 9:
      if (!rows.AtSlit(clipWipeSize))
        rows.StepToSlit(s, clipWipeSize);
      else
        done = cols.StepShut(s);
      break;
    default:
      break;
  }
  if (done) {
    // The clip stays empty; the next StartClipWipe brings back savedClip.
    clipWipeState = -1;
    clipWipeClosed = 1;
  }
  return 1;
}

// Shuts the clip at once and leaves the state of a finished closing wipe, so the next
// StartClipWipe restores the area saved here.
void CloseClip() {
  savedClip = clip;
  clip.right = clip.left;
  clip.bottom = clip.top;
  clipWipeState = -1;
}

// ---- Screenshots ----

int WriteScreenshot(const char* path, int width, int height) {
  // Only what the back buffer holds: a larger request would read past it.
  if (!backBuffer || !path || width <= 0 || height <= 0 || width > backBuffer->Width() || height > backBuffer->Height())
    return 0;
  // The pixels are read as 16-bit values, so only a 16-bit desktop is accepted.
  if (zuSystem::GetDesktopDepth() != 16) return 0;
  uint16_t* bits;
  int pitchBytes;
  if (backBuffer->Lock(&bits, &pitchBytes) != plat::Status::Ok) return 0;
  const int pitch = pitchBytes / 2;
  std::vector<uint8_t> rgb(static_cast<size_t>(width) * height * 3);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      // Each channel is shifted left by 3, so 31 becomes 248.
      const uint8_t* c = rgbOfPixel[bits[static_cast<size_t>(y) * pitch + x]];
      uint8_t* o = &rgb[(static_cast<size_t>(y) * width + x) * 3];
      o[0] = static_cast<uint8_t>(c[0] << 3);
      o[1] = static_cast<uint8_t>(c[1] << 3);
      o[2] = static_cast<uint8_t>(c[2] << 3);
    }
  backBuffer->Unlock();
  return plat::WriteBmp24(path, rgb.data(), width, height) ? 1 : 0;
}

int SaveScreenshot(const char* fileName, int width, int height) {
  if (!fileName) return 0;
  // The file name is taken relative to the executable's folder.
  const std::string path = std::string(zuSystem::GetExeDir(0)) + fileName;
  return WriteScreenshot(path.c_str(), width, height);
}

void FlipToGDISurface() {}

}  // namespace zuDraw
