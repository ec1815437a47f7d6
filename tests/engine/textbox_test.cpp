// Text boxes on a real font: the layout of short CP932 texts with a hanging
// mark, a carried bracket, line feeds and the bottom edge; dark text lifted
// off the key colour; the typewriter reveal; the double-size box and its
// anti-aliased shrink against hand-computed pixels; and texts that would
// overrun the rectangle table or end in a stray lead byte.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/draw.h"
#include "platform/cp932.h"
#include "tests/engine/draw_fixture.h"

namespace {

class TextBoxTest : public drawtest::DrawTest {
 protected:
  TextBoxTest() {
    zuDraw::SetClip(0, 0, 640, 480);
    FillBack(0);
    zuDraw::OpenFont(1, 16, 0, 0, 0, 0);
    zuDraw::SetTextColors(plat::Rgb(255, 255, 255), plat::Rgb(0, 0, 255), 1);
    frameDelta = 0.1f;
  }
  ~TextBoxTest() override {
    zuDraw::CloseFont();
    zuDraw::CloseFont2x();
    frameDelta = 0.0f;
  }
  static std::string Sjis(const char* utf8) { return plat::Utf8ToCp932(utf8); }
  // The advance of one character in the open font.
  int Width(const char* utf8) {
    const std::string s = Sjis(utf8);
    plat::Canvas dc(zuDraw::objects[2].surface.get());
    dc.SelectFont(zuDraw::openFont.get());
    int w = 0, h = 0;
    dc.GetTextExtent(s.data(), static_cast<int>(s.size()), &w, &h);
    return w;
  }
  bool AnyInk(int left, int top, int right, int bottom) {
    for (int y = top; y < bottom; ++y)
      for (int x = left; x < right; ++x)
        if (Back(x, y) != 0) return true;
    return false;
  }
  const zuDraw::Rect& R(int i) { return zuDraw::textRects[i]; }
};

TEST_F(TextBoxTest, AHangingCommaStaysOnTheLineAndAKanaStartsTheNext) {
  const int w = Width("あ");
  ASSERT_GT(w, 4);
  const int lineHeight = zuDraw::fontHeight;
  const int right = 10 + 3 * w + w / 2;  // the fourth character ends beyond it
  zuDraw::TextBox(10, 20, right, 300, Sjis("あいう、え").c_str(), 0);
  ASSERT_EQ(zuDraw::textRectCount, 5);  // あ い う え; the comma has no rectangle
  EXPECT_EQ(R(3).left, 10 + 2 * w);
  EXPECT_EQ(R(4).left, 10);
  EXPECT_EQ(R(4).top, 20 + lineHeight);
  EXPECT_TRUE(AnyInk(10 + 3 * w, 20, 10 + 4 * w, 20 + lineHeight));  // the comma, past the edge
  EXPECT_EQ(R(0).right, 10 + 4 * w);

  FillBack(0);
  zuDraw::TextBox(10, 20, right, 300, Sjis("あいうえお").c_str(), 0);
  ASSERT_EQ(zuDraw::textRectCount, 6);
  EXPECT_EQ(R(4).left, 10);
  EXPECT_EQ(R(4).top, 20 + lineHeight);
  EXPECT_FALSE(AnyInk(10 + 3 * w, 20, 10 + 4 * w, 20 + lineHeight));
}

TEST_F(TextBoxTest, TheOpeningParenthesisHangsAndTheClosingOneIsCarried) {
  const int w = Width("あ");
  const int right = 10 + 2 * w + w / 2;
  zuDraw::TextBox(10, 20, right, 300, Sjis("あい（う").c_str(), 0);
  EXPECT_EQ(zuDraw::textRectCount, 4);  // あ い う
  EXPECT_EQ(R(3).left, 10);
  zuDraw::TextBox(10, 20, right, 300, Sjis("あい）う").c_str(), 0);
  EXPECT_EQ(zuDraw::textRectCount, 5);  // あ い ） う
  EXPECT_EQ(R(3).left, 10);
  EXPECT_EQ(R(4).left, 10 + Width("）"));
}

TEST_F(TextBoxTest, LineFeedsAndTheBottomEdge) {
  const int lineHeight = zuDraw::fontHeight;
  zuDraw::TextBox(10, 20, 600, 400, "ab\nc", 0);
  ASSERT_EQ(zuDraw::textRectCount, 4);  // the line feed gets no rectangle
  EXPECT_EQ(R(3).left, 10);
  EXPECT_EQ(R(3).top, 20 + lineHeight);
  // Two line heights reach the bottom: only the first line is drawn.
  zuDraw::TextBox(10, 20, 600, 20 + 2 * lineHeight, "ab\ncd\nef", 0);
  EXPECT_EQ(zuDraw::textRectCount, 3);
  // Line spacing in the flags widens every line.
  zuDraw::TextBox(10, 20, 600, 400, "a\nb", 5);
  EXPECT_EQ(R(2).top, 20 + lineHeight + 5);
}

TEST_F(TextBoxTest, ShadowAndBoldWidenEachCharacter) {
  const int w = Width("a");
  zuDraw::TextBox(10, 20, 600, 400, "aa", 0x100 | 0x200 | 0x400);
  EXPECT_EQ(R(1).right - R(1).left, w + 2);
  EXPECT_EQ(R(1).bottom - R(1).top, zuDraw::fontHeight + 2);
  EXPECT_EQ(R(2).left, 10 + w + 2);
}

TEST_F(TextBoxTest, BlackTextIsLiftedOffTheKeyColour) {
  zuDraw::SetTextColors(0, 0, 1);
  zuDraw::TextBox(10, 20, 600, 400, "W", 0);
  EXPECT_EQ(zuDraw::textColor, 0x101010u);
  bool found = false;
  for (int y = R(1).top; y < R(1).bottom; ++y)
    for (int x = R(1).left; x < R(1).right; ++x) found |= Back(x, y) == plat::ColorRefToPixel(0x101010);
  EXPECT_TRUE(found);
}

TEST_F(TextBoxTest, TheRevealShowsOneCharacterAStepAfterAPauseAndThenTheWholeBox) {
  const int w = Width("a");
  zuDraw::PrepareTextBox(10, 20, 600, 400, "abc", 0);
  zuDraw::CloseFont();                   // the reveal draws onto the back buffer, which an open font holds
  EXPECT_FALSE(AnyInk(0, 0, 640, 480));  // prepared only
  std::vector<int> results;
  std::vector<bool> firstShown, thirdShown;
  for (int call = 0; call < 7; ++call) {
    results.push_back(zuDraw::RevealText(0.1f));
    firstShown.push_back(AnyInk(10, 20, 10 + w, 20 + zuDraw::fontHeight));
    thirdShown.push_back(AnyInk(10 + 2 * w, 20, 10 + 3 * w, 20 + zuDraw::fontHeight));
  }
  EXPECT_EQ(results, (std::vector<int>{0, 0, 0, 0, 0, 1, 1}));
  EXPECT_EQ(firstShown, (std::vector<bool>{false, false, true, true, true, true, true}));
  EXPECT_EQ(thirdShown, (std::vector<bool>{false, false, false, false, true, true, true}));
  FillBack(0);
  zuDraw::PrepareTextBox(10, 20, 600, 400, "abc", 0);
  zuDraw::CloseFont();
  EXPECT_EQ(zuDraw::RevealText(0.0f), 1);
  EXPECT_TRUE(AnyInk(10 + 2 * w, 20, 10 + 3 * w, 20 + zuDraw::fontHeight));
}

TEST_F(TextBoxTest, LongTextsAreCutAtTheTableAndAStrayLeadByteEndsTheText) {
  const std::string longText(5000, 'i');
  zuDraw::TextBox(0, 0, 640, 480, longText.c_str(), 0);
  EXPECT_LE(zuDraw::textRectCount, zuDraw::kTextRects);
  zuDraw::TextBox2x(0, 0, 640, 480, longText.c_str(), 0);
  EXPECT_LE(zuDraw::textRectCount, zuDraw::kTextRects);
  const std::vector<char> stray = {'a', '\x82', '\0'};  // exactly as long as it is
  zuDraw::TextBox(10, 20, 600, 400, stray.data(), 0);
  EXPECT_EQ(zuDraw::textRectCount, 3);
  zuDraw::TextBox2x(10, 20, 600, 400, stray.data(), 0);
  EXPECT_EQ(zuDraw::textRectCount, 3);
}

TEST_F(TextBoxTest, TheDoubleSizeBoxLaysOutAtHalfItsDrawingSize) {
  zuDraw::CloseFont();
  zuDraw::OpenFont2x(1, 16);
  zuDraw::SetTextColors(plat::Rgb(255, 255, 255), plat::Rgb(0, 0, 255), 1);
  EXPECT_EQ(zuDraw::fontHeight, 32);
  zuDraw::TextBox2x(10, 20, 600, 400, Sjis("あい\nう").c_str(), 0);
  ASSERT_EQ(zuDraw::textRectCount, 4);
  const int halfWidth = R(1).right - R(1).left;
  EXPECT_GE(halfWidth, 12);
  EXPECT_LE(halfWidth, 20);
  EXPECT_EQ(R(2).left, 10 + halfWidth);
  EXPECT_EQ(R(3).left, 10);
  EXPECT_EQ(R(3).top, 20 + 16);
  EXPECT_TRUE(AnyInk(R(1).left, R(1).top, R(1).right, R(1).bottom));
  EXPECT_FALSE(AnyInk(R(0).right, 0, 640, 480));
}

TEST_F(TextBoxTest, TheShrinkAveragesNineSamplesOverTheBackBuffer) {
  zuDraw::CloseFont();
  plat::Surface& run = *zuDraw::objects[3].surface;
  plat::Surface& work = *zuDraw::objects[2].surface;
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x) run.Row(y)[x] = 0;
  // A white 2 × 2 block at the run's corner, one red sample beside it.
  run.Row(0)[0] = run.Row(0)[1] = run.Row(1)[0] = run.Row(1)[1] = 0xFFFF;
  run.Row(2)[2] = 0xF800;
  zuDraw::objects[2].surface->Row(50)[100] = 0;
  zuDraw::backBuffer->Row(50)[100] = static_cast<uint16_t>(8 << 11);  // red 8 under the first pixel
  EXPECT_EQ(zuDraw::ShrinkTextRun(100, 50, 0, 0, 8, 8), 1);
  // (0, 0): four white samples (no column left of the run, no row above):
  // (4 × 31 + 31 + 4 × under) / 8 per channel.
  const uint16_t first = work.Row(50)[100];
  EXPECT_EQ(first >> 11, (4 * 31 + 31 + 4 * 8) >> 3);
  EXPECT_EQ((first >> 6) & 31, (4 * 31 + 31) >> 3);
  // (1, 1): its nine samples hold one white and the red one.
  const uint16_t second = work.Row(51)[101];
  EXPECT_EQ(second >> 11, (31 + 31 + 31) >> 3);
  EXPECT_EQ(second & 31, (31 + 31) >> 3);
  // Where every sample is black the pixel is left alone.
  EXPECT_EQ(work.Row(53)[103], 0);
}

}  // namespace
