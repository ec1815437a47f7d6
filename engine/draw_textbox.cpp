// Text boxes: CP932 text laid out character by character inside a
// rectangle, with punctuation that may hang past the right edge, line
// spacing, shadow and bold. The plain box draws with the open font into
// object 2; the double-size box draws each line run at twice the size into
// object 3 and shrinks it into object 2 with anti-aliasing over what the back
// buffer shows. Both end with a colour-keyed blit of object 2, which the
// Prepare forms leave to RevealText (a typewriter reveal).
//
// A text longer than the rectangle table is cut where the table ends; a lead
// byte just before the end is a character of its own, never a reach past the
// terminator; and a character wider than the whole box is drawn hanging on
// its own line instead of being carried down line after line.
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "engine/draw.h"
#include "engine/draw_effects.h"
#include "engine/system.h"
#include "platform/cp932.h"

namespace zuDraw {

Rect textRects[kTextRects];
int32_t textRectCount = 0;
int32_t revealCount = 0;
float revealTimer = 0.0f;
std::unique_ptr<plat::Font> font2x;
std::unique_ptr<plat::Canvas> font2xDC;

namespace {

constexpr unsigned kShadow = 0x100, kBoldAcross = 0x200, kBoldDown = 0x400;
constexpr int kWorkObject = 2, kDoubleObject = 3;

// The characters that may stay at a line's end past the right edge, in the
// code page; converted once, when a box first needs them.
const std::vector<std::string>& HangingMarks() {
  static const std::vector<std::string> marks = [] {
    const char* utf8[] = {"、", "。", "，", "．", "・", "…", "‥", "”", "’", "（", "」", ",", ".", "　", " "};
    std::vector<std::string> out;
    for (const char* m : utf8) out.push_back(plat::Utf8ToCp932(m));
    return out;
  }();
  return marks;
}

bool Hangs(const char* p, int length) {
  for (const std::string& m : HangingMarks())
    if (m.size() == static_cast<size_t>(length) && std::memcmp(m.data(), p, m.size()) == 0) return true;
  return false;
}

// A colour so dark that a drawn pixel would equal the black key is lifted.
COLORREF Lift(COLORREF c) {
  return (c & 0xFF) < 16 && ((c >> 8) & 0xFF) < 16 && ((c >> 16) & 0xFF) < 16 ? 0x101010 : c;
}

void Draw(plat::Canvas& dc, int x, int y, const char* p, int length, COLORREF colour) {
  dc.SetTextColor(colour);
  dc.TextOut(x, y, p, length);
}

// One character with the box's effects: shadow first, then the text and
// its bold copies. `shadow` is the shadow's offset from the character.
void DrawEffects(plat::Canvas& dc, int x, int y, const char* p, int length, unsigned flags, int shadow) {
  if (flags & kShadow)
    Draw(dc, x + shadow + ((flags & kBoldAcross) ? 1 : 0), y + shadow + ((flags & kBoldDown) ? 1 : 0), p, length,
         backColor);
  Draw(dc, x, y, p, length, textColor);
  if (flags & kBoldAcross) {
    Draw(dc, x + 1, y, p, length, textColor);
    if (flags & kBoldDown) Draw(dc, x + 1, y + 1, p, length, textColor);
  }
  if (flags & kBoldDown) Draw(dc, x, y + 1, p, length, textColor);
}

void Grow(int right, int bottom) {
  textRects[0].right = std::max(textRects[0].right, right);
  textRects[0].bottom = std::max(textRects[0].bottom, bottom);
}

// Starts the table for a box at (left, top); its right and bottom only ever
// grow.
void StartRects(int left, int top) {
  textRects[0].left = left;
  textRects[0].top = top;
  textRectCount = 1;
}

// The next rectangle, when the table has room for it.
bool AddRect(int left, int top, int right, int bottom) {
  if (textRectCount >= kTextRects) return false;
  textRects[textRectCount++] = Rect{left, top, right, bottom};
  return true;
}

void DrawRect(const Rect& r) { DrawObject(r.left, r.top, kWorkObject, r.left, r.top, r.right, r.bottom); }

void EndBox() {
  if (boxBlit == 1) DrawRect(textRects[0]);
  revealCount = 0;
  revealTimer = 0.0f;
  boxBlit = 1;
}

// The font of the double-size box, (re)opened on object 3.
void Open2x() {
  font2xDC.reset();
  if (!logFont || !objects[kDoubleObject].surface) return;
  if (!font2x) font2x = plat::CreateFontIndirect(*logFont);
  font2xDC = std::make_unique<plat::Canvas>(objects[kDoubleObject].surface.get());
  if (!font2xDC->Valid()) {
    font2xDC.reset();
    return;
  }
  font2xDC->SelectFont(font2x.get());
  font2xDC->SetBkMode(plat::BkMode::Transparent);
}

}  // namespace

void TextBox(int left, int top, int right, int bottom, const char* text, uint16_t flags) {
  if (!logFont || !text || !objects[kWorkObject].surface) return;
  CloseFont();
  ClearObject(kWorkObject);
  {
    auto font = plat::CreateFontIndirect(*logFont);
    plat::Canvas dc(objects[kWorkObject].surface.get());
    if (font && dc.Valid()) {
      dc.SelectFont(font.get());
      dc.SetBkMode(plat::BkMode::Transparent);
      int x = left, y = top;
      int lineHeight = (flags & 0xFF) + fontHeight;
      textColor = Lift(textColor);
      backColor = Lift(backColor);
      StartRects(left, top);
      for (const char* p = text; *p;) {
        const int length = plat::Cp932CharLength(p);
        const bool lineFeed = *p == '\n';
        int cx = 0, cy = 0;
        if (!lineFeed) {
          dc.GetTextExtent(p, length, &cx, &cy);
          if (flags & kShadow) ++cx, ++cy;
          if (flags & kBoldAcross) ++cx;
          if (flags & kBoldDown) ++cy;
        }
        if (!AddRect(x, y, x + cx, y + cy)) break;  // the table is full: the rest is cut
        const bool lineStart = x == left;
        x += cx;
        lineHeight = std::max(lineHeight, cy);
        if (x > right || lineFeed) {
          --textRectCount;
          const bool beyond = x > right;
          if (beyond && (Hangs(p, length) || lineStart)) {
            DrawEffects(dc, x - cx, y, p, length, flags, 1);
            p += length;
          } else if (!beyond) {
            p += length;
          }
          x = left;
          y += lineHeight;
          if (y + lineHeight >= bottom) break;
          continue;
        }
        DrawEffects(dc, x - cx, y, p, length, flags, 1);
        Grow(x + cx, y + cy);
        p += length;
      }
    }
  }
  EndBox();
  // Open again on the back buffer, so that the caller's CloseFont applies.
  openFont = plat::CreateFontIndirect(*logFont);
  fontDC = BackBufferDC();
  previousFont = fontDC ? fontDC->SelectFont(openFont.get()) : nullptr;
}

void PrepareTextBox(int left, int top, int right, int bottom, const char* text, uint16_t flags) {
  boxBlit = 0;
  TextBox(left, top, right, bottom, text, flags);
}

void OpenFont2x(int face, int height) {
  if (!logFont) return;
  if (face == 0)
    std::snprintf(logFont->faceName, sizeof logFont->faceName, "%s", plat::StandardSerifFaceName().c_str());
  else if (face == 1)
    std::snprintf(logFont->faceName, sizeof logFont->faceName, "%s", plat::StandardSansFaceName().c_str());
  logFont->charSet = plat::kShiftJisCharset;
  fontHeight = 2 * height;
  logFont->height = 2 * height;
  logFont->width = 0;
  logFont->escapement = 0;
  logFont->weight = 400;
  logFont->italic = 0;
  logFont->underline = 0;
  font2x.reset();
  Open2x();
}

void OpenFontByName2x(const char* faceName, int height) {
  if (!logFont || !faceName) return;
  OpenFont2x(-1, height);
  std::snprintf(logFont->faceName, sizeof logFont->faceName, "%s", faceName);
  for (const zuFontFace& f : fontFaces)
    if (std::strcmp(f.faceName, faceName) == 0) {
      logFont->charSet = f.charset;
      break;
    }
  font2x.reset();
  Open2x();
}

void CloseFont2x() {
  font2xDC.reset();
  font2x.reset();
}

void TextBox2x(int left, int top, int right, int bottom, const char* text, uint16_t flags) {
  if (!logFont || !text || !objects[kWorkObject].surface || !objects[kDoubleObject].surface) return;
  ClearObject(kWorkObject);
  font2xDC.reset();
  ClearObject(kDoubleObject);
  Open2x();
  textColor = Lift(textColor);
  backColor = Lift(backColor);
  const int baseHeight = (flags & 0xFF) + fontHeight;
  const int runLimit = objects[kDoubleObject].surface->Width();
  int penX = left, y = top, runWidth = 0, runHeight = baseHeight;
  StartRects(left, top);

  // Shrinks the run into object 2 and starts the next one on object 3.
  auto finishRun = [&]() {
    font2xDC.reset();
    int height = runHeight;
    if (y + height / 2 > bottom) height -= 2 * (y + height / 2 - bottom);
    Grow(penX + runWidth / 2, y + height / 2);
    ShrinkTextRun(penX, y, 0, 0, runWidth, height);
    ClearObject(kDoubleObject);
    Open2x();
  };

  for (const char* p = text; *p;) {
    const int length = plat::Cp932CharLength(p);
    const bool lineFeed = *p == '\n';
    int cx = 0, cy = 0;
    if (!lineFeed && font2xDC) {
      DrawEffects(*font2xDC, runWidth, 0, p, length, flags, 2);
      font2xDC->GetTextExtent(p, length, &cx, &cy);
      cx += cx & 1;
      cy += cy & 1;
      if (flags & kShadow) cx += 2, cy += 2;
      if (flags & kBoldAcross) ++cx;
      if (flags & kBoldDown) ++cy;
    }
    if (!AddRect(penX + runWidth / 2, y, penX + runWidth / 2 + cx / 2, y + cy / 2)) break;
    const bool runStart = runWidth == 0;
    runWidth += cx;
    runHeight = std::max(runHeight, cy);
    const bool beyond = penX + runWidth / 2 >= right;
    if (!beyond && runWidth < runLimit && !lineFeed) {
      p += length;
      continue;
    }
    --textRectCount;
    if ((beyond && (Hangs(p, length) || runStart)) || (!beyond && !lineFeed && runStart)) {
      p += length;  // kept in the run
    } else if (!lineFeed) {
      runWidth -= cx;  // handled again after this run
    } else {
      p += length;
    }
    const int unclipped = runHeight;
    finishRun();
    penX += runWidth / 2;
    if (penX + cx / 2 >= right || lineFeed) {
      penX = left;
      y += unclipped / 2;
    }
    runWidth = 0;
    runHeight = baseHeight;
    if (y >= bottom) break;
  }
  if (runWidth > 0) finishRun();
  EndBox();
}

void PrepareTextBox2x(int left, int top, int right, int bottom, const char* text, uint16_t flags) {
  boxBlit = 0;
  TextBox2x(left, top, right, bottom, text, flags);
}

int ShrinkTextRun(int destX, int destY, int srcLeft, int srcTop, int srcRight, int srcBottom) {
  plat::Surface* run = fx::ObjectSurface(kDoubleObject);
  plat::Surface* work = fx::ObjectSurface(kWorkObject);
  plat::Surface* back = backBuffer.get();
  if (!run || !work || !back) return 0;
  int64_t w = (int64_t{srcRight} - srcLeft) >> 1, h = (int64_t{srcBottom} - srcTop) >> 1;
  int64_t x = destX, y = destY, sl = srcLeft, st = srcTop;
  // The destination cut to the clip (and to the surfaces); what is cut on
  // the left or top moves the source on by twice as much.
  Rect c = fx::ScreenClip();
  c.right = std::min(c.right, work->Width());
  c.bottom = std::min(c.bottom, work->Height());
  if (x + w > c.right) w = c.right - x;
  if (y + h > c.bottom) h = c.bottom - y;
  if (x < c.left) {
    sl += 2 * (c.left - x);
    w -= c.left - x;
    x = c.left;
  }
  if (y < c.top) {
    st += 2 * (c.top - y);
    h -= c.top - y;
    y = c.top;
  }
  if (w < 0 || h < 0) return 1;

  uint16_t *runBits = nullptr, *workBits = nullptr, *backBits = nullptr;
  int runPitch = 0, workPitch = 0, backPitch = 0;
  if (run->Lock(&runBits, &runPitch) != plat::Status::Ok) return 0;
  if (work->Lock(&workBits, &workPitch) != plat::Status::Ok) {
    run->Unlock();
    return 0;
  }
  if (back->Lock(&backBits, &backPitch) != plat::Status::Ok) {
    work->Unlock();
    run->Unlock();
    return 0;
  }
  runPitch /= 2;
  workPitch /= 2;
  backPitch /= 2;
  const zuPixelChannel* ch = pixelFormat.channel;
  const int64_t srcRightEdge = std::min<int64_t>(srcRight, run->Width());
  const int64_t srcBottomEdge = std::min<int64_t>(srcBottom, run->Height());
  for (int64_t oy = 0; oy < h; ++oy)
    for (int64_t ox = 0; ox < w; ++ox) {
      int count = 0;
      int sum[3] = {0, 0, 0};
      const int64_t sx = sl + 2 * ox, sy = st + 2 * oy;
      for (int64_t dy = -1; dy <= 1; ++dy)
        for (int64_t dx = -1; dx <= 1; ++dx) {
          const int64_t px = sx + dx, py = sy + dy;
          // Not the column left of the run, nor the row above it; never
          // outside the run's surface.
          if (px < srcLeft || py < srcTop || px < 0 || py < 0 || px >= srcRightEdge || py >= srcBottomEdge) continue;
          const uint16_t v = runBits[py * runPitch + px];
          if (v == 0) continue;
          ++count;
          for (int k = 0; k < 3; ++k) sum[k] += (v >> ch[k].shift5) & 31;
        }
      if (count == 0) continue;
      const int64_t tx = x + ox, ty = y + oy;
      const uint16_t under = backBits[ty * backPitch + tx];
      uint32_t out = 0;
      for (int k = 0; k < 3; ++k) {
        int v = sum[k] + 31;
        if (count < 8) v += (8 - count) * ((under >> ch[k].shift5) & 31);
        out |= static_cast<uint32_t>(std::min(v >> 3, 31)) << ch[k].shift5;
      }
      workBits[ty * workPitch + tx] = static_cast<uint16_t>(out);
    }
  back->Unlock();
  work->Unlock();
  run->Unlock();
  return 1;
}

int RevealText(float secondsPerChar) {
  if (secondsPerChar == 0.0f || revealCount > textRectCount) {
    DrawRect(textRects[0]);
    revealCount = textRectCount + 1;
  } else {
    for (int i = 1; i < revealCount && i < kTextRects; ++i) DrawRect(textRects[i]);
  }
  if (revealCount > textRectCount) return 1;
  revealTimer += frameDelta;
  if (revealTimer >= secondsPerChar) {
    revealCount += 1;
    revealTimer = 0.0f;
  }
  return 0;
}

}  // namespace zuDraw
