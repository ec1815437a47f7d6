// zuDraw's vector drawing and text: lines, shapes and single pixels on the
// back buffer, and text in one open font at a time.
//
// Each drawing call takes the back buffer's device context (a plat::Canvas)
// for its own duration and gives it back, so nothing stays locked between
// calls. The drawing is clipped to the back buffer's edges only, never to
// zuDraw::clip: a line across the playfield border shows on both sides.
//
// Text is CP932 bytes throughout (the code page of the system's messages);
// a text written in the source is converted with plat::Utf8ToCp932 first.
#pragma once

#include <cstdint>
#include <memory>

#include "platform/canvas.h"
#include "platform/fonts.h"
#include "platform/surface.h"

// One face found at start-up.
struct zuFontFace {
  char faceName[36] = "";     // "" in a free record
  int32_t charsetClass = -1;  // 1 Shift-JIS, 3 symbol, 2 any other; -1 free
  uint8_t charset = 0;        // the character set as the platform reports it
};

namespace zuDraw {

using COLORREF = plat::ColorRef;
using POINT = plat::Point;

// ---- Drawing helpers ----

// The back buffer's device context while GetScreenDC holds it.
extern std::unique_ptr<plat::Canvas> screenDC;

// A new device context on the back buffer; null when it cannot be had.
std::unique_ptr<plat::Canvas> BackBufferDC();

plat::Status GetScreenDC();
plat::Status ReleaseScreenDC();
// A solid line from (x1, y1) to (x2, y2): a pen of width 0 or 1 leaves the
// end point out; wider pens have round ends.
void Line(int x1, int y1, int x2, int y2, COLORREF colour, int penWidth);
void Rectangle(int left, int top, int right, int bottom, COLORREF fill, COLORREF colour, int penWidth);
// fill 0: outline only; otherwise a diagonal cross-hatch in `colour` whose
// gaps are backColour, or left as they are when fill is 2.
void Polygon(POINT* points, int count, COLORREF colour, COLORREF backColour, int penWidth, int fill);
void Bezier(POINT* points, int count, COLORREF colour, int penWidth);
// A point outside the back buffer reads as 255, 255, 255.
void GetPixel(int x, int y, int* red, int* green, int* blue);
void SetPixel(int x, int y, COLORREF colour);
void InvertRect(int left, int top, int right, int bottom);

// ---- Text and fonts ----

constexpr int kFontFaceCount = 200;

// The font to open next; fields the openers do not set keep their values
// from earlier opens. Allocated by InitFonts, freed by ReleaseFonts.
extern std::unique_ptr<plat::LogFont> logFont;
extern int fontHeight;                        // height of the font last opened
extern std::unique_ptr<plat::Canvas> fontDC;  // the context the open font is selected into
extern std::unique_ptr<plat::Font> openFont;
extern plat::Font* previousFont;
extern COLORREF textColor, backColor;
extern zuFontFace fontFaces[kFontFaceCount];
extern int fontFaceCount;
// The text boxes draw through object 2 and a keyed blit while this is 1.
extern int boxBlit;
// ---- Text boxes ----

constexpr int kTextRects = 3200;
// Entry 0: the last box's origin and the right and bottom of what it drew;
// entries 1 … textRectCount − 1: each character drawn, in order. A text with
// more characters than the table holds is cut.
extern Rect textRects[kTextRects];
extern int32_t textRectCount;
extern int32_t revealCount;  // RevealText's progress; 0 after every box
extern float revealTimer;
// The double-size box's font, open on object 3.
extern std::unique_ptr<plat::Font> font2x;
extern std::unique_ptr<plat::Canvas> font2xDC;

// flags: bits 0–7 extra line spacing; 0x100 shadow in backColor; 0x200 bold
// across; 0x400 bold down.
void TextBox(int left, int top, int right, int bottom, const char* text, uint16_t flags);
void PrepareTextBox(int left, int top, int right, int bottom, const char* text, uint16_t flags);
void OpenFont2x(int face, int height);
void OpenFontByName2x(const char* faceName, int height);
void CloseFont2x();
void TextBox2x(int left, int top, int right, int bottom, const char* text, uint16_t flags);
void PrepareTextBox2x(int left, int top, int right, int bottom, const char* text, uint16_t flags);
int ShrinkTextRun(int destX, int destY, int srcLeft, int srcTop, int srcRight, int srcBottom);
// 1 once the whole last box is shown.
int RevealText(float secondsPerChar);

// The frame-rate line's state (its sample time, fpsSampleStart, is with the
// frame timing).
extern float fps, fpsMax, fpsMin;
extern int fpsFrameCount;

void InitFonts();
int EnumFontProc(const plat::LogFont* logFont, const void* textMetric, int fontType, void* data);
// ReleaseFonts is declared with the screen (engine/draw.h): the shutdown calls it.
// Face 0 is the standard serif face, 1 the standard sans face; any other
// number keeps the face of the previous open.
void OpenFont(int face, int height, int angle, int bold, int italic, int underline);
void OpenFontByName(const char* faceName, int height, int angle, int bold, int italic, int underline);
void CloseFont();
void SetTextColors(COLORREF text, COLORREF back, int transparent);
void PutText(int x, int y, const char* text);
// One line in 12-pixel sans, white on an opaque navy background; opens and
// closes its own font.
void PrintText(int x, int y, const char* text);
// The same from a format (the text is cut at 255 bytes).
void PrintTextF(int x, int y, const char* format, ...) __attribute__((format(printf, 3, 4)));
void PrintFps();
// align 0 left, 1 centred, 2 right; any other value draws nothing.
void DrawText(int left, int top, int right, int bottom, const char* text, int align);
int MeasureText(int left, int top, int right, int bottom, const char* text);

}  // namespace zuDraw
