// Lines, shapes and text on the back buffer, the canvas under them, and the
// CP932 helpers the text walks with.
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/draw.h"
#include "engine/draw_text.h"
#include "engine/system.h"
#include "platform/canvas.h"
#include "platform/cp932.h"
#include "platform/fonts.h"
#include "tests/engine/draw_fixture.h"

namespace {

using Pixels = std::set<std::pair<int, int>>;

constexpr uint16_t kWhite = 0xFFFF;
constexpr uint16_t kSentinel = 0x1234;

// Every pixel of a surface that is not 0.
Pixels SetPixels(const plat::Surface& s) {
  Pixels out;
  for (int y = 0; y < s.Height(); ++y)
    for (int x = 0; x < s.Width(); ++x)
      if (s.Row(y)[x] != 0) out.insert({x, y});
  return out;
}

// A small surface whose row padding holds a sentinel: a write past the
// right edge of any row shows there.
struct Padded {
  plat::Surface s{16, 12, 4};
  Padded() {
    for (int y = 0; y < s.Height(); ++y)
      for (int x = s.Width(); x < s.Pitch(); ++x) s.Row(y)[x] = kSentinel;
  }
  bool PaddingIntact() const {
    for (int y = 0; y < s.Height(); ++y)
      for (int x = s.Width(); x < s.Pitch(); ++x)
        if (s.Row(y)[x] != kSentinel) return false;
    return true;
  }
};

void DrawLine(plat::Surface& s, int x1, int y1, int x2, int y2, int width) {
  plat::Canvas dc(&s);
  ASSERT_TRUE(dc.Valid());
  dc.SelectPen(plat::Pen{plat::Rgb(255, 255, 255), width});
  dc.MoveTo(x1, y1);
  dc.LineTo(x2, y2);
}

// ---- Lines ----

// One-pixel lines: the end point is left out, one pixel per step of the
// longer axis, whichever way the line runs.
TEST(CanvasLine, ThinLinesLeaveTheEndPointOut) {
  struct Case {
    int x1, y1, x2, y2;
    Pixels expected;
  };
  const Case cases[] = {
      {2, 3, 6, 3, {{2, 3}, {3, 3}, {4, 3}, {5, 3}}},
      {6, 3, 2, 3, {{6, 3}, {5, 3}, {4, 3}, {3, 3}}},
      {4, 1, 4, 4, {{4, 1}, {4, 2}, {4, 3}}},
      {1, 1, 4, 4, {{1, 1}, {2, 2}, {3, 3}}},
      {5, 5, 2, 8, {{5, 5}, {4, 6}, {3, 7}}},
      // 4 across, 1 down: the step down comes at the halfway point.
      {0, 0, 4, 1, {{0, 0}, {1, 0}, {2, 1}, {3, 1}}},
      // Steep: one pixel per row.
      {0, 0, 1, 4, {{0, 0}, {0, 1}, {1, 2}, {1, 3}}},
      {7, 7, 7, 7, {}},
  };
  for (const Case& c : cases) {
    for (int width : {0, 1}) {
      plat::Surface s(16, 12);
      DrawLine(s, c.x1, c.y1, c.x2, c.y2, width);
      EXPECT_EQ(SetPixels(s), c.expected) << c.x1 << "," << c.y1 << " -> " << c.x2 << "," << c.y2 << " width " << width;
    }
  }
}

// A pen of width w covers exactly w rows of a horizontal line (w columns of
// a vertical one), with round ends that reach past both end points.
TEST(CanvasLine, PenWidthCoversThatManyRowsWithRoundEnds) {
  for (int w = 2; w <= 9; ++w) {
    plat::Surface s(64, 48);
    DrawLine(s, 20, 20, 40, 20, w);
    int top = -1, bottom = -1;
    for (int y = 0; y < 48; ++y)
      if (s.Row(y)[30] != 0) {
        if (top < 0) top = y;
        bottom = y;
      }
    EXPECT_EQ(bottom - top + 1, w) << "width " << w;
    EXPECT_EQ(top, 20 - w / 2) << "width " << w;
    // Both end points are inside the round ends, and nothing reaches beyond
    // half the width past them.
    EXPECT_NE(s.Row(20)[20], 0) << "width " << w;
    EXPECT_NE(s.Row(20)[40], 0) << "width " << w;
    for (int y = 0; y < 48; ++y) {
      EXPECT_EQ(s.Row(y)[20 - w / 2 - 1], 0) << "width " << w;
      EXPECT_EQ(s.Row(y)[40 + w / 2 + 1], 0) << "width " << w;
    }

    plat::Surface v(64, 48);
    DrawLine(v, 30, 5, 30, 25, w);
    int left = -1, right = -1;
    for (int x = 0; x < 64; ++x)
      if (v.Row(15)[x] != 0) {
        if (left < 0) left = x;
        right = x;
      }
    EXPECT_EQ(right - left + 1, w) << "width " << w;
  }
}

// Lines that cross every edge of the surface, from near and from very far:
// the part inside is drawn as the unclipped line would draw it, and nothing
// is written outside.
TEST(CanvasLine, ClippedAtEveryEdgeAndNeverWritesOutside) {
  const int far = 2000000000;
  struct Case {
    int x1, y1, x2, y2, width;
    std::vector<std::pair<int, int>> mustBeSet;
  };
  const Case cases[] = {
      {-far, 5, far, 5, 1, {{0, 5}, {15, 5}}},
      {far, 6, -far, 6, 1, {{0, 6}, {15, 6}}},
      {3, -far, 3, far, 1, {{3, 0}, {3, 11}}},
      {-far, -far, far, far, 1, {{0, 0}, {5, 5}, {11, 11}}},
      {-5, 5, 20, 5, 1, {{0, 5}, {15, 5}}},
      {8, -20, 8, 30, 1, {{8, 0}, {8, 11}}},
      {-far, 6, far, 6, 3, {{0, 5}, {15, 7}}},
      {4, -far, 4, far, 7, {{1, 0}, {7, 11}}},
      {11 - far, far, 11 + far, -far, 9, {{0, 11}, {11, 0}, {6, 5}}},
      {-30, -30, 40, 40, 5, {{0, 0}, {11, 11}}},
      {100, 100, 200, 200, 9, {}},
      {-far, -far, -far + 10, -far + 3, 9, {}},
  };
  for (const Case& c : cases) {
    Padded p;
    DrawLine(p.s, c.x1, c.y1, c.x2, c.y2, c.width);
    EXPECT_TRUE(p.PaddingIntact()) << c.x1 << "," << c.y1 << " -> " << c.x2 << "," << c.y2;
    for (auto [x, y] : c.mustBeSet) EXPECT_EQ(p.s.Row(y)[x], kWhite) << x << "," << y << " of case " << c.x1;
    if (c.mustBeSet.empty()) {
      EXPECT_TRUE(SetPixels(p.s).empty());
    }
  }
  // A line from far away gives the same pixels as the same line started on
  // the surface.
  Padded nearLine, farLine;
  DrawLine(nearLine.s, 0, 0, 16 * 1000, 3 * 1000, 1);
  DrawLine(farLine.s, -16 * 100000, -3 * 100000, 16 * 1000, 3 * 1000, 1);
  EXPECT_EQ(SetPixels(nearLine.s), SetPixels(farLine.s));
}

// ---- The engine's helpers on the back buffer ----

class GdiTest : public drawtest::DrawTest {};

// A short horizontal line in the back buffer's pixel format; the
// playfield clip does not apply.
TEST_F(GdiTest, LineIgnoresThePlayfieldClip) {
  ASSERT_EQ(screenOk_, 1);
  zuDraw::SetClip(140, 0, 500, 480);
  zuDraw::Line(10, 10, 20, 10, plat::Rgb(255, 0, 0), 1);
  for (int x = 10; x < 20; ++x) EXPECT_EQ(Back(x, 10), 0xF800) << x;
  EXPECT_EQ(Back(20, 10), 0);
  EXPECT_EQ(Back(9, 10), 0);
  zuDraw::Line(100, 50, 200, 50, plat::Rgb(0, 255, 0), 1);
  EXPECT_EQ(Back(120, 50), 0x07E0);
  EXPECT_EQ(Back(160, 50), 0x07E0);
  // The back buffer is free again: a blit goes through.
  EXPECT_EQ(zuDraw::ClearScreen(), plat::Status::Ok);
  EXPECT_EQ(Back(15, 10), 0);
}

// While the screen's context is held the helpers cannot draw; after its
// release they can.
TEST_F(GdiTest, HeldContextBlocksDrawingUntilReleased) {
  ASSERT_EQ(screenOk_, 1);
  ASSERT_EQ(zuDraw::GetScreenDC(), plat::Status::Ok);
  zuDraw::Line(0, 0, 5, 0, plat::Rgb(255, 255, 255), 1);
  EXPECT_EQ(Back(0, 0), 0);
  EXPECT_NE(zuDraw::ClearScreen(), plat::Status::Ok);
  EXPECT_EQ(zuDraw::ReleaseScreenDC(), plat::Status::Ok);
  EXPECT_EQ(zuDraw::ReleaseScreenDC(), plat::Status::Failed);
  zuDraw::Line(0, 0, 5, 0, plat::Rgb(255, 255, 255), 1);
  EXPECT_EQ(Back(0, 0), kWhite);
}

TEST_F(GdiTest, RectangleFillsInsideAndOutlinesInThePen) {
  ASSERT_EQ(screenOk_, 1);
  // Corners given the wrong way round are put in order.
  zuDraw::Rectangle(20, 15, 10, 10, plat::Rgb(0, 0, 255), plat::Rgb(255, 0, 0), 1);
  for (int y = 9; y <= 15; ++y)
    for (int x = 9; x <= 20; ++x) {
      const bool inside = x >= 10 && x < 20 && y >= 10 && y < 15;
      const bool edge = inside && (x == 10 || x == 19 || y == 10 || y == 14);
      EXPECT_EQ(Back(x, y), !inside ? 0 : edge ? 0xF800 : 0x001F) << x << "," << y;
    }
}

TEST_F(GdiTest, PolygonOutlineOnlyOrHatched) {
  ASSERT_EQ(screenOk_, 1);
  zuDraw::POINT square[4] = {{10, 10}, {26, 10}, {26, 26}, {10, 26}};
  const uint16_t red = 0xF800, blue = 0x001F;

  zuDraw::Polygon(square, 4, plat::Rgb(255, 0, 0), plat::Rgb(0, 0, 255), 1, 0);
  int inside = 0, outline = 0;
  for (int y = 10; y <= 26; ++y)
    for (int x = 10; x <= 26; ++x) {
      const bool border = x == 10 || x == 26 || y == 10 || y == 26;
      if (border)
        outline += Back(x, y) == red;
      else
        inside += Back(x, y) != 0;
    }
  EXPECT_EQ(outline, 4 * 16);
  EXPECT_EQ(inside, 0);

  // Hatched with an opaque background: every inside pixel is hatch or gap.
  FillBack(0);
  zuDraw::Polygon(square, 4, plat::Rgb(255, 0, 0), plat::Rgb(0, 0, 255), 1, 1);
  int hatch = 0, gaps = 0;
  for (int y = 11; y < 26; ++y)
    for (int x = 11; x < 26; ++x) {
      hatch += Back(x, y) == red;
      gaps += Back(x, y) == blue;
    }
  EXPECT_GT(hatch, 0);
  EXPECT_GT(gaps, 0);
  EXPECT_EQ(hatch + gaps, 15 * 15);

  // fill 2: the gaps keep what was there.
  FillBack(0x0400);
  zuDraw::Polygon(square, 4, plat::Rgb(255, 0, 0), plat::Rgb(0, 0, 255), 1, 2);
  int kept = 0, hatch2 = 0;
  for (int y = 11; y < 26; ++y)
    for (int x = 11; x < 26; ++x) {
      kept += Back(x, y) == 0x0400;
      hatch2 += Back(x, y) == red;
    }
  EXPECT_EQ(hatch2, hatch);
  EXPECT_EQ(kept, gaps);
}

TEST_F(GdiTest, BezierPixelsInvertAndBadCounts) {
  ASSERT_EQ(screenOk_, 1);
  // A straight curve draws its straight line.
  zuDraw::POINT straight[4] = {{10, 30}, {20, 30}, {30, 30}, {40, 30}};
  zuDraw::Bezier(straight, 4, plat::Rgb(255, 255, 255), 1);
  for (int x = 10; x < 40; ++x) EXPECT_EQ(Back(x, 30), kWhite) << x;
  EXPECT_EQ(Back(40, 30), 0);
  // A curve bends towards its control points and ends where it should.
  zuDraw::POINT arc[4] = {{100, 100}, {100, 60}, {160, 60}, {160, 100}};
  zuDraw::Bezier(arc, 4, plat::Rgb(255, 255, 255), 3);
  EXPECT_EQ(Back(130, 70), kWhite);
  EXPECT_EQ(Back(100, 100), kWhite);
  EXPECT_EQ(Back(160, 100), kWhite);
  EXPECT_EQ(Back(130, 100), 0);
  // Only 1 + 3n points make a curve.
  FillBack(0);
  zuDraw::Bezier(straight, 3, plat::Rgb(255, 255, 255), 1);
  zuDraw::Bezier(arc, 2, plat::Rgb(255, 255, 255), 1);
  for (int x = 0; x < 200; ++x) EXPECT_EQ(Back(x, 30), 0);

  // Pixels read back with the low bits of each channel zero; outside reads
  // as white.
  zuDraw::SetPixel(5, 6, plat::Rgb(255, 130, 7));
  int r = 0, g = 0, b = 0;
  zuDraw::GetPixel(5, 6, &r, &g, &b);
  EXPECT_EQ(r, 248);
  EXPECT_EQ(g, 128);
  EXPECT_EQ(b, 0);
  zuDraw::SetPixel(-1, 6, plat::Rgb(255, 255, 255));
  zuDraw::GetPixel(640, 0, &r, &g, &b);
  EXPECT_EQ(r + g + b, 3 * 255);

  // Inverting twice gives the picture back; the edges of the rectangle are
  // exclusive and it may reach past the screen.
  zuDraw::backBuffer->Row(479)[639] = 0x1234;
  zuDraw::InvertRect(630, 470, 700, 500);
  EXPECT_EQ(Back(639, 479), static_cast<uint16_t>(~0x1234));
  EXPECT_EQ(Back(629, 479), 0);
  zuDraw::InvertRect(630, 470, 700, 500);
  EXPECT_EQ(Back(639, 479), 0x1234);
}

// ---- Text ----

class TextTest : public drawtest::DrawTest {
 protected:
  const uint16_t navy = plat::ColorRefToPixel(0x800000);
  // The bounding box of the pixels equal to v.
  plat::Rect BoxOf(uint16_t v) const {
    plat::Rect r{640, 480, -1, -1};
    for (int y = 0; y < 480; ++y)
      for (int x = 0; x < 640; ++x)
        if (Back(x, y) == v) {
          r.left = std::min(r.left, x);
          r.top = std::min(r.top, y);
          r.right = std::max(r.right, x + 1);
          r.bottom = std::max(r.bottom, y + 1);
        }
    return r;
  }
};

// The engine's one text call in the game: 12-pixel sans, white on an opaque
// navy cell, and no font left open.
TEST_F(TextTest, PrintTextDrawsWhiteOnNavyAndClosesItsFont) {
  ASSERT_EQ(screenOk_, 1);
  zuDraw::PrintText(200, 220, "Thank you for playing");
  const plat::Rect cell = BoxOf(navy);
  const plat::Rect ink = BoxOf(kWhite);
  EXPECT_EQ(cell.left, 200);
  EXPECT_EQ(cell.top, 220);
  EXPECT_EQ(cell.bottom - cell.top, 12);
  EXPECT_EQ(zuDraw::fontHeight, 12);
  // The standard sans face is fixed-pitch: 21 half-width characters.
  EXPECT_EQ((cell.right - cell.left) % 21, 0);
  EXPECT_GT(cell.right - cell.left, 21 * 4);
  // The ink lies within the cell's columns, and nothing else was touched;
  // descenders may hang a little below the cell, as the face draws them.
  EXPECT_GE(ink.left, cell.left);
  EXPECT_LE(ink.right, cell.right);
  EXPECT_GE(ink.top, cell.top);
  EXPECT_LE(ink.bottom, cell.bottom + 2);
  for (int y = 200; y < 250; ++y)
    for (int x = 180; x < 400; ++x) {
      const bool inCell = x >= cell.left && x < cell.right && y >= cell.top && y < cell.bottom;
      const bool belowCell = x >= cell.left && x < cell.right && y >= cell.bottom && y < cell.bottom + 2;
      if (belowCell) {
        EXPECT_TRUE(Back(x, y) == 0 || Back(x, y) == kWhite) << x << "," << y;
      } else if (!inCell) {
        EXPECT_EQ(Back(x, y), 0) << x << "," << y;
      }
    }
  EXPECT_EQ(zuDraw::fontDC, nullptr);
  EXPECT_EQ(zuDraw::openFont, nullptr);
  EXPECT_EQ(zuDraw::textColor, 0xFFFFFFu);
  EXPECT_EQ(zuDraw::backColor, 0x800000u);
  EXPECT_EQ(zuDraw::ClearScreen(), plat::Status::Ok);
}

// Text reaching past any edge of the screen is cut there.
TEST_F(TextTest, TextAtTheScreenEdgesIsCut) {
  ASSERT_EQ(screenOk_, 1);
  const std::pair<int, int> places[] = {{630, 100}, {-30, 100},       {300, -6},
                                        {300, 474}, {-2000000000, 5}, {5, 2000000000}};
  for (auto [x, y] : places) zuDraw::PrintText(x, y, "Mok Sela");
  auto inCell = [&](int x, int y) { return Back(x, y) == navy || Back(x, y) == kWhite; };
  EXPECT_TRUE(inCell(639, 100));
  EXPECT_TRUE(inCell(0, 100));
  EXPECT_TRUE(inCell(300, 0));
  EXPECT_TRUE(inCell(300, 479));
  EXPECT_FALSE(inCell(5, 5));
}

TEST_F(TextTest, JapaneseTextTakesTwoCellsPerCharacter) {
  ASSERT_EQ(screenOk_, 1);
  ASSERT_NE(zuDraw::logFont, nullptr);
  zuDraw::OpenFont(1, 12, 0, 0, 0, 0);
  ASSERT_NE(zuDraw::fontDC, nullptr);
  const std::string kana = plat::Utf8ToCp932("モクセラ");
  const std::string latin = "Mo";
  int wide = 0, narrow = 0, h = 0;
  ASSERT_TRUE(zuDraw::fontDC->GetTextExtent(kana.data(), static_cast<int>(kana.size()), &wide, &h));
  ASSERT_TRUE(zuDraw::fontDC->GetTextExtent(latin.data(), 2, &narrow, &h));
  EXPECT_EQ(wide, 4 * narrow);
  EXPECT_EQ(h, 12);
  // Transparent: only the ink is written.
  zuDraw::SetTextColors(0x00FF00, 0x0000FF, 1);
  zuDraw::PutText(50, 50, kana.c_str());
  zuDraw::CloseFont();
  const plat::Rect ink = BoxOf(0x07E0);
  EXPECT_GE(ink.left, 50);
  EXPECT_LE(ink.right, 50 + wide);
  EXPECT_GT(ink.right - ink.left, wide / 2);
  EXPECT_EQ(BoxOf(0xF800).right, -1);
}

TEST_F(TextTest, OpenersSetTheSharedDescription) {
  ASSERT_EQ(screenOk_, 1);
  zuDraw::OpenFont(0, 20, 90, 2, 1, 1);
  EXPECT_EQ(zuDraw::logFont->weight, 0);
  EXPECT_EQ(zuDraw::logFont->escapement, 900);
  EXPECT_EQ(zuDraw::logFont->italic, 1);
  EXPECT_EQ(zuDraw::logFont->charSet, plat::kShiftJisCharset);
  EXPECT_EQ(std::string(zuDraw::logFont->faceName), plat::StandardSerifFaceName());
  EXPECT_EQ(zuDraw::fontHeight, 20);
  zuDraw::CloseFont();
  // Any other face number keeps the previous face.
  zuDraw::OpenFont(7, 12, 0, 1, 0, 0);
  EXPECT_EQ(std::string(zuDraw::logFont->faceName), plat::StandardSerifFaceName());
  EXPECT_EQ(zuDraw::logFont->weight, 700);
  zuDraw::CloseFont();
  // By name: a face found at start-up gives its character set; an unknown
  // one stays Shift-JIS and still opens a substitute.
  ASSERT_GE(zuDraw::fontFaceCount, 2);
  EXPECT_EQ(zuDraw::fontFaces[1].charsetClass, 1);
  int western = -1;
  for (int i = 0; i < zuDraw::fontFaceCount; ++i)
    if (zuDraw::fontFaces[i].charsetClass == 2) western = i;
  if (western >= 0) {
    zuDraw::OpenFontByName(zuDraw::fontFaces[western].faceName, 12, 0, 0, 0, 0);
    EXPECT_EQ(zuDraw::logFont->charSet, zuDraw::fontFaces[western].charset);
    zuDraw::CloseFont();
  }
  zuDraw::OpenFontByName("No Such Face Anywhere, Surely Not", 12, 0, 0, 0, 0);
  EXPECT_EQ(zuDraw::logFont->charSet, plat::kShiftJisCharset);
  EXPECT_EQ(std::strlen(zuDraw::logFont->faceName), 31u);
  EXPECT_NE(zuDraw::openFont, nullptr);
  zuDraw::SetTextColors(0xFFFFFF, 0, 1);
  zuDraw::PutText(10, 10, "A");
  zuDraw::CloseFont();
  EXPECT_NE(BoxOf(kWhite).right, -1);
}

TEST_F(TextTest, FaceTableStopsAtTwoHundred) {
  ASSERT_EQ(screenOk_, 1);
  plat::LogFont lf;
  std::strcpy(lf.faceName, "Face");
  lf.charSet = plat::kSymbolCharset;
  zuDraw::fontFaceCount = 0;
  for (int i = 0; i < zuDraw::kFontFaceCount; ++i) ASSERT_EQ(zuDraw::EnumFontProc(&lf, nullptr, 4, nullptr), 1);
  EXPECT_EQ(zuDraw::EnumFontProc(&lf, nullptr, 4, nullptr), 0);
  EXPECT_EQ(zuDraw::fontFaceCount, zuDraw::kFontFaceCount);
  EXPECT_EQ(zuDraw::fontFaces[199].charsetClass, 3);
  EXPECT_STREQ(zuDraw::fontFaces[199].faceName, "Face");
}

TEST_F(TextTest, DrawTextAlignsWrapsAndMeasures) {
  ASSERT_EQ(screenOk_, 1);
  zuDraw::OpenFont(1, 12, 0, 0, 0, 0);
  zuDraw::SetTextColors(0xFFFFFF, 0, 1);
  int charWidth = 0, h = 0;
  ASSERT_TRUE(zuDraw::fontDC->GetTextExtent("M", 1, &charWidth, &h));
  const int w = 10 * charWidth;  // ten half-width cells
  // Two words of six fit one to a line; a line break starts a third line.
  EXPECT_EQ(zuDraw::MeasureText(0, 0, w, 100, "abcdef ghijkl"), 24);
  EXPECT_EQ(zuDraw::MeasureText(0, 0, w, 100, "abc def\nghi"), 24);
  EXPECT_EQ(zuDraw::MeasureText(0, 0, w, 100, "abcdef ghijkl\nx"), 36);
  // Japanese text breaks between any two characters: eight full-width
  // characters take two lines of five and three.
  EXPECT_EQ(zuDraw::MeasureText(0, 0, w, 100, plat::Utf8ToCp932("あいうえおかきく").c_str()), 24);
  EXPECT_EQ(Back(5, 5), 0);  // measuring draws nothing

  // Right-aligned: the ink ends at the right edge's cell.
  zuDraw::DrawText(100, 100, 100 + w, 200, "MM", 2);
  const plat::Rect right = BoxOf(kWhite);
  EXPECT_GE(right.left, 100 + w - 2 * charWidth);
  EXPECT_LE(right.right, 100 + w);
  FillBack(0);
  zuDraw::DrawText(100, 100, 100 + w, 200, "MM", 1);
  const plat::Rect centre = BoxOf(kWhite);
  EXPECT_GE(centre.left, 100 + (w - 2 * charWidth) / 2);
  EXPECT_LE(centre.right, 100 + (w + 2 * charWidth) / 2);
  // Any other alignment draws nothing.
  FillBack(0);
  zuDraw::DrawText(100, 100, 100 + w, 200, "MM", 3);
  EXPECT_EQ(BoxOf(kWhite).right, -1);
  // The text is cut at its rectangle.
  zuDraw::DrawText(100, 100, 100 + charWidth, 106, "MMMM", 0);
  const plat::Rect cut = BoxOf(kWhite);
  EXPECT_LE(cut.right, 100 + charWidth);
  EXPECT_LE(cut.bottom, 106);
  zuDraw::CloseFont();
}

TEST_F(TextTest, FrameRateLineSamplesEveryTwoSeconds) {
  ASSERT_EQ(screenOk_, 1);
  zuDraw::fps = zuDraw::fpsMax = 0.0f;
  zuDraw::fpsMin = 999.9f;
  zuDraw::fpsFrameCount = 0;
  zuDraw::fpsSampleStart = zuSystem::TimeMs();
  zuDraw::PrintFps();
  EXPECT_EQ(zuDraw::fps, 0.0f);
  EXPECT_EQ(zuDraw::fpsMax, 0.0f);
  EXPECT_FLOAT_EQ(zuDraw::fpsMin, 999.9f);
  EXPECT_EQ(zuDraw::fontDC, nullptr);
  EXPECT_EQ(Back(0, 0), plat::ColorRefToPixel(0x800000));
  for (int i = 0; i < 1500; ++i) zuDraw::PrintFps();  // the count stops at 999
  backend_.Advance(2000 * 1000);
  zuDraw::PrintFps();
  EXPECT_FLOAT_EQ(zuDraw::fps, 499.5f);
  EXPECT_FLOAT_EQ(zuDraw::fpsMax, 499.5f);
  EXPECT_FLOAT_EQ(zuDraw::fpsMin, 499.5f);
  for (int i = 0; i < 119; ++i) zuDraw::PrintFps();
  backend_.Advance(2000 * 1000);
  zuDraw::PrintFps();
  EXPECT_FLOAT_EQ(zuDraw::fps, 60.0f);
  EXPECT_FLOAT_EQ(zuDraw::fpsMax, 499.5f);
  EXPECT_FLOAT_EQ(zuDraw::fpsMin, 60.0f);
}

// The shutdown's release frees the description, also with a font left open.
TEST_F(TextTest, ReleaseFontsClosesWhatWasLeftOpen) {
  ASSERT_EQ(screenOk_, 1);
  zuDraw::OpenFont(1, 12, 0, 0, 0, 0);
  zuDraw::ReleaseFonts();
  EXPECT_EQ(zuDraw::logFont, nullptr);
  EXPECT_EQ(zuDraw::fontDC, nullptr);
  EXPECT_EQ(zuDraw::ClearScreen(), plat::Status::Ok);
  // Without the description nothing opens.
  zuDraw::PrintText(0, 0, "x");
  EXPECT_EQ(Back(0, 0), 0);
}

// ---- CP932 ----

TEST(Cp932, RoundTripAndTrailBytesThatLookLikeBackslashes) {
  const std::string texts[] = {"標準ゴシック", "エラー発生", "ソ表能 ABC ｱｲｳ", "Mok Sela"};
  for (const std::string& t : texts) EXPECT_EQ(plat::Cp932ToUtf8(plat::Utf8ToCp932(t)), t);
  // Each of these has 0x5C as its trail byte.
  EXPECT_EQ(plat::Utf8ToCp932("ソ表能"), "\x83\x5C\x95\x5C\x94\x5C");
  EXPECT_EQ(plat::Utf8ToCp932("ｱ"), "\xB1");
  // Characters without a Shift-JIS form become '?'; the rest converts.
  EXPECT_EQ(plat::Utf8ToCp932("a\xF0\x9F\x98\x80"
                              "b"),
            "a?b");
  EXPECT_EQ(plat::Cp932ToUtf8("a\xFD"
                              "b"),
            "a?b");
}

TEST(Cp932, LeadBytesTakeTheirTrailByte) {
  struct Case {
    unsigned char b;
    bool lead;
  };
  const Case cases[] = {{0x00, false}, {0x5C, false}, {0x7F, false}, {0x80, false}, {0x81, true}, {0x9F, true},
                        {0xA0, false}, {0xB1, false}, {0xDF, false}, {0xE0, true},  {0xFC, true}, {0xFD, false}};
  for (const Case& c : cases) EXPECT_EQ(plat::IsDBCSLeadByte(c.b), c.lead) << int(c.b);

  // "Aソ表B": the walk steps 1, 2, 2, 1 and never lands on a trail byte.
  const std::string text = "A" + plat::Utf8ToCp932("ソ表") + "B";
  std::vector<int> steps;
  for (const char* p = text.c_str(); *p;) {
    const int n = plat::Cp932CharLength(p);
    steps.push_back(n);
    p += n;
  }
  EXPECT_EQ(steps, (std::vector<int>{1, 2, 2, 1}));
  EXPECT_EQ(plat::Cp932Decode(text.c_str() + 1, 2), 0x30BD);  // ソ
  EXPECT_EQ(plat::Cp932Decode(text.c_str() + 3, 2), 0x8868);  // 表
  EXPECT_EQ(plat::Cp932Decode("\x5C", 1), 0x5C);

  // A lead byte just before the end is a character of its own: the walk
  // stops at the NUL instead of stepping over it.
  const char stray[] = {'x', static_cast<char>(0x83), '\0', 'y', '\0'};
  steps.clear();
  for (const char* p = stray; *p;) {
    const int n = plat::Cp932CharLength(p);
    steps.push_back(n);
    p += n;
  }
  EXPECT_EQ(steps, (std::vector<int>{1, 1}));
  EXPECT_EQ(plat::Cp932CharLength(stray + 1, 1), 1);
  EXPECT_EQ(plat::Cp932Decode(stray + 1, 1), -1);
}

}  // namespace
