// A device context on a surface: the vector drawing and text output the
// engine expects of its platform (pens, brushes, lines, rectangles, polygons,
// Bézier curves, single pixels, inverted rectangles, and text in a selected
// font).
//
// A canvas holds its surface's lock for as long as it exists, so nothing can
// blit to or lock the surface meanwhile; a canvas on a surface that is
// already locked or lost is not Valid() and draws nothing.
//
// Every operation writes inside the surface only: shapes are clipped to its
// edges (and text of DrawText to its rectangle), never to anything else.
//
// Pixel rules:
// - A pen of width 0 or 1 draws one-pixel lines: every pixel of the line from
//   the start point up to, not including, the end point, one per column (or
//   per row when the line is steeper than 45°), each the pixel nearest the
//   ideal line, halves rounding down the screen (towards greater y) for
//   mostly-horizontal lines and right (greater x) for steep ones.
// - A wider pen covers every pixel whose centre lies closer than width / 2 to
//   the segment between the two points (round ends, so both end points are
//   drawn). Pixel centres count as (x, y) for odd widths and as
//   (x + 0.5, y + 0.5) for even ones, so a width-w horizontal line covers
//   exactly w rows: y - w/2 .. y + (w-1)/2 for odd w, y - w/2 .. y + w/2 - 1
//   for even w.
// - Fills (rectangle and polygon insides) take the pixels whose centres
//   (x + 0.5, y + 0.5) lie inside the shape, with the even-odd rule; so a
//   rectangle (l, t, r, b) fills columns l..r-1 and rows t..b-1.
// - Colours are stored as the surface's 16-bit pixels (ColorRefToPixel).
#pragma once

#include <cstdint>
#include <memory>

#include "platform/fonts.h"
#include "platform/surface.h"

namespace plat {

struct Point {
  int32_t x = 0, y = 0;
};

struct Pen {
  ColorRef colour = 0;
  int width = 1;
};

enum class BrushStyle { Solid, Hollow, DiagCross };
struct Brush {
  BrushStyle style = BrushStyle::Solid;
  ColorRef colour = Rgb(255, 255, 255);
};

enum class BkMode { Transparent, Opaque };

// What GetPixel gives for a point outside the surface, and SetPixel's
// result when nothing was written.
constexpr ColorRef kInvalidColor = 0xFFFFFFFF;

// DrawText formats.
enum : unsigned {
  kDtLeft = 0x0,
  kDtCenter = 0x1,
  kDtRight = 0x2,
  kDtWordBreak = 0x10,
  kDtNoClip = 0x100,
  kDtCalcRect = 0x400,
  kDtNoPrefix = 0x800,
};

class Canvas {
 public:
  explicit Canvas(Surface* surface);
  ~Canvas();
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;

  bool Valid() const { return bits_ != nullptr; }
  // Without a selected font the text calls draw nothing and fail.

  // Selecting returns what was selected before, so a caller can put it back.
  // A fresh canvas has a black one-pixel pen, a white solid brush, no font,
  // black text on an opaque white background.
  Pen SelectPen(const Pen& pen);
  Brush SelectBrush(const Brush& brush);
  Font* SelectFont(Font* font);
  ColorRef SetTextColor(ColorRef c);
  ColorRef SetBkColor(ColorRef c);
  BkMode SetBkMode(BkMode m);

  // Lines in the pen from the current position.
  void MoveTo(int x, int y);
  bool LineTo(int x, int y);
  // Inside in the brush, outline (l, t)–(r-1, b-1) in the pen. The corners
  // are put in order first.
  bool Rectangle(int left, int top, int right, int bottom);
  // Inside in the brush (even-odd), then the closed outline in the pen.
  bool Polygon(const Point* points, int count);
  // Cubic Bézier segments through count = 1 + 3n points, in the pen; any
  // other count draws nothing and fails.
  bool PolyBezier(const Point* points, int count);
  ColorRef GetPixel(int x, int y) const;
  ColorRef SetPixel(int x, int y, ColorRef c);
  // Every bit of every pixel of the rectangle inverted.
  bool InvertRect(const Rect& r);

  // One line of text (length bytes, in the font's character set) with the
  // top-left of its first cell at (x, y). In opaque mode the cells are
  // first filled with the background colour.
  bool TextOut(int x, int y, const char* text, int length);
  // The width (sum of advances) and height (the font's cell) of a text.
  bool GetTextExtent(const char* text, int length, int* width, int* height);
  // Text laid out in *rect (length -1: up to the NUL): lines end at line
  // breaks and, with kDtWordBreak, before a word (or a double-byte
  // character) that would cross the right edge. Returns the height of the
  // text; with kDtCalcRect nothing is drawn and rect's right and bottom are
  // set to the text's extent. Prefix characters are never interpreted.
  int DrawText(const char* text, int length, Rect* rect, unsigned format);

 private:
  void Plot(int x, int y, uint16_t px);
  void Span(int y, int x0, int x1, uint16_t px);  // x0..x1-1, clipped
  void ThinLine(int x1, int y1, int x2, int y2, uint16_t px);
  void WideLine(int x1, int y1, int x2, int y2, int width, uint16_t px);
  void PenLine(int x1, int y1, int x2, int y2);
  void FillPolygon(const Point* points, int count, const Brush& brush);
  void BrushSpan(int y, int x0, int x1, const Brush& brush);
  // Draws a text run whose cell starts at (x, y); clip limits the glyph
  // pixels (the surface always does).
  void DrawRun(int x, int y, const char* text, int length, const Rect& clip);
  int RunWidth(const char* text, int length);
  // The rotated rectangle from the baseline start, `along` pixels along the
  // baseline and from `from` to `to` pixels below it.
  void FillTextBand(double ox, double oy, int along, int from, int to, uint16_t px, const Rect& clip);

  Surface* surface_;
  uint16_t* bits_ = nullptr;
  int pitch_ = 0, width_ = 0, height_ = 0;
  Rect clip_;  // where drawing may write: the surface, narrowed by DrawText's rectangle
  Pen pen_;
  Brush brush_;
  Font* font_ = nullptr;
  ColorRef textColor_ = 0;
  ColorRef bkColor_ = Rgb(255, 255, 255);
  BkMode bkMode_ = BkMode::Opaque;
  int curX_ = 0, curY_ = 0;
};

}  // namespace plat
