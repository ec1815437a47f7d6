// Text on the back buffer: one open font at a time, described by the shared
// logFont and selected into fontDC between OpenFont and CloseFont; the
// self-contained lines (PrintText, PrintTextF, PrintFps) open and close their
// own.
#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "engine/draw.h"
#include "engine/draw_text.h"
#include "engine/system.h"
#include "platform/cp932.h"

namespace zuDraw {

std::unique_ptr<plat::LogFont> logFont;
int fontHeight = 0;
std::unique_ptr<plat::Canvas> fontDC;
std::unique_ptr<plat::Font> openFont;
plat::Font* previousFont = nullptr;
COLORREF textColor = 0, backColor = 0;
zuFontFace fontFaces[kFontFaceCount];
int fontFaceCount = 0;
int boxBlit = 0;
float fps = 0.0f, fpsMax = 0.0f, fpsMin = 999.9f;
int fpsFrameCount = 0;

namespace {

constexpr int kWeightNormal = 400, kWeightBold = 700;
constexpr int kPrintBufferSize = 256;

// Copies a CP932 name into a fixed field, cut before the character that
// would not fit (never in the middle of a double-byte one).
void CopyFaceName(char* dst, size_t size, const char* src) {
  size_t n = 0;
  for (;;) {
    const int len = plat::Cp932CharLength(src + n);
    if (len == 0 || n + static_cast<size_t>(len) >= size) break;
    n += static_cast<size_t>(len);
  }
  std::memcpy(dst, src, n);
  std::memset(dst + n, 0, size - n);
}

// Steps 2 and 3 of an open: the shared description, then the font.
void CreateAndSelect(int height, int angle, int bold, int italic, int underline) {
  fontHeight = height;
  logFont->height = height;
  logFont->width = 0;
  logFont->escapement = angle * 10;
  logFont->weight = bold == 0 ? kWeightNormal : bold == 1 ? kWeightBold : 0;
  logFont->italic = static_cast<uint8_t>(italic);
  logFont->underline = static_cast<uint8_t>(underline);
  openFont = plat::CreateFontIndirect(*logFont);
  fontDC = BackBufferDC();
  previousFont = fontDC ? fontDC->SelectFont(openFont.get()) : nullptr;
}

}  // namespace

void InitFonts() {
  logFont = std::make_unique<plat::LogFont>();
  for (zuFontFace& f : fontFaces) f = zuFontFace();
  GetScreenDC();
  fontFaceCount = 0;
  // The enumeration needs the context, as the face list belongs to a device.
  if (screenDC) plat::EnumFontFaces(EnumFontProc, nullptr);
  ReleaseScreenDC();
  boxBlit = 1;
}

int EnumFontProc(const plat::LogFont* lf, const void* /*textMetric*/, int /*fontType*/, void* /*data*/) {
  if (fontFaceCount >= kFontFaceCount) return 0;
  zuFontFace& f = fontFaces[fontFaceCount];
  CopyFaceName(f.faceName, sizeof f.faceName, lf->faceName);
  f.charsetClass = lf->charSet == plat::kShiftJisCharset ? 1 : lf->charSet == plat::kSymbolCharset ? 3 : 2;
  f.charset = lf->charSet;
  ++fontFaceCount;
  return 1;
}

void ReleaseFonts() {
  // A font left open would keep the back buffer's context past the screen's
  // release; close it first.
  if (fontDC || openFont) CloseFont();
  logFont.reset();
}

void OpenFont(int face, int height, int angle, int bold, int italic, int underline) {
  if (!logFont) return;
  if (face == 0)
    CopyFaceName(logFont->faceName, sizeof logFont->faceName, plat::StandardSerifFaceName().c_str());
  else if (face == 1)
    CopyFaceName(logFont->faceName, sizeof logFont->faceName, plat::StandardSansFaceName().c_str());
  logFont->charSet = plat::kShiftJisCharset;
  CreateAndSelect(height, angle, bold, italic, underline);
}

void OpenFontByName(const char* faceName, int height, int angle, int bold, int italic, int underline) {
  if (!logFont || !faceName) return;
  CopyFaceName(logFont->faceName, sizeof logFont->faceName, faceName);
  logFont->charSet = plat::kShiftJisCharset;
  for (int i = 0; i < kFontFaceCount; ++i)
    if (std::strcmp(fontFaces[i].faceName, faceName) == 0) {
      logFont->charSet = fontFaces[i].charset;
      break;
    }
  CreateAndSelect(height, angle, bold, italic, underline);
}

void CloseFont() {
  if (fontDC) fontDC->SelectFont(previousFont);
  previousFont = nullptr;
  openFont.reset();
  fontDC.reset();
}

void SetTextColors(COLORREF text, COLORREF back, int transparent) {
  if (fontDC) {
    fontDC->SetTextColor(text);
    fontDC->SetBkColor(back);
    fontDC->SetBkMode(transparent ? plat::BkMode::Transparent : plat::BkMode::Opaque);
  }
  textColor = text;
  backColor = back;
}

void PutText(int x, int y, const char* text) {
  if (!fontDC || !text) return;
  fontDC->TextOut(x, y, text, static_cast<int>(std::strlen(text)));
}

void PrintText(int x, int y, const char* text) {
  OpenFont(1, 12, 0, 0, 0, 0);
  SetTextColors(0xFFFFFF, 0x800000, 0);
  PutText(x, y, text);
  CloseFont();
}

void PrintTextF(int x, int y, const char* format, ...) {
  if (!format) return;
  char buffer[kPrintBufferSize];
  va_list args;
  va_start(args, format);
  std::vsnprintf(buffer, sizeof buffer, format, args);
  va_end(args);
  PrintText(x, y, buffer);
}

void PrintFps() {
  const uint64_t now = zuSystem::TimeMs();
  if (now >= fpsSampleStart) {
    fps = static_cast<float>(fpsFrameCount / 2.0);
    if (fps > fpsMax) fpsMax = fps;
    if (fps > 0.0f && fps < fpsMin) fpsMin = fps;
    fpsSampleStart = now + 2000;
    fpsFrameCount = 0;
  }
  if (++fpsFrameCount > 999) fpsFrameCount = 999;
  PrintTextF(0, 0, "%3.1f fps ( max %3.1f / min %3.1f )", fps, fpsMax, fpsMin);
}

void DrawText(int left, int top, int right, int bottom, const char* text, int align) {
  if (!fontDC || !text) return;
  unsigned format = plat::kDtNoPrefix | plat::kDtWordBreak;
  if (align == 1)
    format |= plat::kDtCenter;
  else if (align == 2)
    format |= plat::kDtRight;
  else if (align != 0)
    return;
  plat::Rect r{left, top, right, bottom};
  fontDC->DrawText(text, -1, &r, format);
}

int MeasureText(int left, int top, int right, int bottom, const char* text) {
  if (!fontDC || !text) return 0;
  plat::Rect r{left, top, right, bottom};
  return fontDC->DrawText(text, -1, &r, plat::kDtNoPrefix | plat::kDtCalcRect | plat::kDtWordBreak);
}

}  // namespace zuDraw
