// Blits and fills: the blitter's rectangle rules, clipping to the playfield
// and to both surfaces, the colour key, stretching and the fills.
#include <cmath>

#include "tests/engine/draw_fixture.h"

namespace {

using drawtest::DrawTest;
using drawtest::Marker;

// ---- The blitter's own rules: refuse, never clip ----

TEST(Blitter, RectanglesNotInsideTheirSurfaceAreRefused) {
  plat::Surface src(8, 8, 3), dst(16, 16, 5);
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x) src.Row(y)[x] = Marker(x, y);
  const struct {
    const char* what;
    plat::Rect rect;
    int x, y;
    plat::Status expect;
  } cases[] = {
      {"inside", {0, 0, 8, 8}, 8, 8, plat::Status::Ok},
      {"source past the left", {-1, 0, 4, 4}, 0, 0, plat::Status::InvalidRect},
      {"source past the top", {0, -1, 4, 4}, 0, 0, plat::Status::InvalidRect},
      {"source past the right", {4, 0, 9, 4}, 0, 0, plat::Status::InvalidRect},
      {"source past the bottom", {0, 4, 4, 9}, 0, 0, plat::Status::InvalidRect},
      {"inverted source", {4, 0, 2, 4}, 0, 0, plat::Status::InvalidRect},
      {"destination past the left", {0, 0, 4, 4}, -1, 0, plat::Status::InvalidRect},
      {"destination past the top", {0, 0, 4, 4}, 0, -1, plat::Status::InvalidRect},
      {"destination past the right", {0, 0, 4, 4}, 13, 0, plat::Status::InvalidRect},
      {"destination past the bottom", {0, 0, 4, 4}, 0, 13, plat::Status::InvalidRect},
      {"destination at the far corner", {0, 0, 4, 4}, 12, 12, plat::Status::Ok},
      {"empty source", {3, 3, 3, 5}, 0, 0, plat::Status::Ok},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    plat::Surface d(16, 16, 5);
    EXPECT_EQ(plat::BltFast(d, c.x, c.y, src, c.rect, false), c.expect);
    int written = 0;
    for (int y = 0; y < 16; ++y)
      for (int x = 0; x < 21; ++x) written += d.Pixels()[y * d.Pitch() + x] != 0;
    const int area = (c.rect.right - c.rect.left) * (c.rect.bottom - c.rect.top);
    EXPECT_EQ(written, c.expect == plat::Status::Ok ? area : 0);
  }
  plat::Rect whole{0, 0, 8, 8};
  EXPECT_EQ(plat::ColorFill(dst, &whole, 5), plat::Status::Ok);
  plat::Rect outside{10, 10, 17, 12};
  EXPECT_EQ(plat::ColorFill(dst, &outside, 5), plat::Status::InvalidRect);
  EXPECT_EQ(plat::Blt(dst, plat::Rect{-1, 0, 8, 8}, src, whole, false), plat::Status::InvalidRect);

  src.MarkLost();
  EXPECT_EQ(plat::BltFast(dst, 0, 0, src, whole, false), plat::Status::SurfaceLost);
  src.Restore();
  uint16_t* bits;
  int pitch;
  ASSERT_EQ(dst.Lock(&bits, &pitch), plat::Status::Ok);
  EXPECT_EQ(pitch, 21 * 2);
  EXPECT_EQ(plat::BltFast(dst, 0, 0, src, whole, false), plat::Status::Busy);
  EXPECT_EQ(dst.Lock(&bits, &pitch), plat::Status::Busy);
  dst.Unlock();
}

TEST(Blitter, StretchPointSamplesAndHonoursTheClipper) {
  plat::Surface src(4, 2), dst(10, 10);
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 4; ++x) src.Row(y)[x] = Marker(x, y);
  ASSERT_EQ(plat::Blt(dst, plat::Rect{0, 0, 8, 4}, src, plat::Rect{0, 0, 4, 2}, false), plat::Status::Ok);
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 8; ++x) EXPECT_EQ(dst.Row(y)[x], Marker(x / 2, y / 2)) << x << "," << y;
  // Past the surface with a clipper: the visible part at the whole scale.
  plat::Surface d2(10, 10);
  const plat::Rect clipper{0, 0, 10, 10};
  ASSERT_EQ(plat::Blt(d2, plat::Rect{-4, 6, 4, 10}, src, plat::Rect{0, 0, 4, 2}, false, &clipper), plat::Status::Ok);
  EXPECT_EQ(d2.Row(6)[0], Marker(2, 0));
  EXPECT_EQ(d2.Row(9)[3], Marker(3, 1));
}

// ---- Sprite draws ----

class Blit : public DrawTest {
 protected:
  void SetUp() override {
    ASSERT_EQ(screenOk_, 1);
    FillBack(0x5555);
    zuDraw::SetClip(140, 0, 500, 480);  // the playfield
    sprite_ = MarkerObject(64, 32);
  }
  // Which sprite column shows at screen column sx of row sy, or -1.
  int ColumnAt(int sx, int sy) {
    const uint16_t p = Back(sx, sy);
    return p == 0x5555 ? -1 : p >> 11;
  }
  int sprite_ = 0;
};

TEST_F(Blit, ClippingToThePlayfieldAtEachEdge) {
  zuDraw::DrawObject(110, 100, sprite_, 0, 0, 64, 32);  // left edge
  EXPECT_EQ(ColumnAt(139, 100), -1);
  EXPECT_EQ(Back(140, 100), Marker(30, 0));
  EXPECT_EQ(Back(173, 131), Marker(63, 31));

  zuDraw::DrawObject(470, 200, sprite_, 0, 0, 64, 32);  // right edge
  EXPECT_EQ(Back(470, 200), Marker(0, 0));
  EXPECT_EQ(Back(499, 200), Marker(29, 0));
  EXPECT_EQ(ColumnAt(500, 200), -1);

  FillBack(0x5555);
  zuDraw::DrawObject(500, 300, sprite_, 0, 0, 64, 32);  // wholly right of the clip
  zuDraw::DrawObject(300, 480, sprite_, 0, 0, 64, 32);  // wholly below
  for (int y = 0; y < 480; y += 7)
    for (int x = 0; x < 640; x += 3) ASSERT_EQ(Back(x, y), 0x5555);

  zuDraw::DrawObject(300, -20, sprite_, 0, 0, 64, 32);  // top edge: top 20 rows cut
  EXPECT_EQ(Back(300, 0), Marker(0, 20));
  EXPECT_EQ(Back(300, 11), Marker(0, 31));
  EXPECT_EQ(Back(300, 12), 0x5555);

  zuDraw::DrawObject(300, 460, sprite_, 0, 0, 64, 32);  // bottom edge
  EXPECT_EQ(Back(300, 479), Marker(0, 19));

  // Exactly at the right edge minus the width: drawn whole.
  zuDraw::DrawObject(500 - 64, 100, sprite_, 0, 0, 64, 32);
  EXPECT_EQ(Back(436, 100), Marker(0, 0));
  EXPECT_EQ(Back(499, 131), Marker(63, 31));
}

TEST_F(Blit, KeyColourIsSkippedAndOpaqueCopiesIt) {
  plat::Surface* s = zuDraw::objects[sprite_].surface.get();
  s->Row(0)[0] = 0;       // black: the key
  s->Row(0)[1] = 0x0821;  // near-black, not the key
  zuDraw::DrawObject(200, 50, sprite_, 0, 0, 64, 32);
  EXPECT_EQ(Back(200, 50), 0x5555);
  EXPECT_EQ(Back(201, 50), 0x0821);
  zuDraw::DrawObjectOpaque(200, 50, sprite_, 0, 0, 64, 32);
  EXPECT_EQ(Back(200, 50), 0);
}

TEST_F(Blit, SourceRectangleOutsideThePictureDrawsOnlyThePicture) {
  // (-10, -10)-(100, 100) of a 64 × 32 picture, at (200, 100): the picture
  // lands at (210, 110) and nothing beside it is touched.
  zuDraw::DrawObject(200, 100, sprite_, -10, -10, 100, 100);
  EXPECT_EQ(Back(209, 110), 0x5555);
  EXPECT_EQ(Back(210, 109), 0x5555);
  EXPECT_EQ(Back(210, 110), Marker(0, 0));
  EXPECT_EQ(Back(273, 141), Marker(63, 31));
  EXPECT_EQ(Back(274, 141), 0x5555);
  EXPECT_EQ(Back(273, 142), 0x5555);

  // A clip wider than the screen: the draw still stays on the back buffer.
  zuDraw::SetClip(-1000, -1000, 5000, 5000);
  zuDraw::DrawObject(-30, 470, sprite_, 0, 0, 64, 32);
  EXPECT_EQ(Back(0, 470), Marker(30, 0));
  EXPECT_EQ(Back(33, 479), Marker(63, 9));
  zuDraw::DrawObject(620, -5, sprite_, 0, 0, 64, 32);
  EXPECT_EQ(Back(639, 0), Marker(19, 5));
  // Arguments near the int range neither overflow nor draw.
  zuDraw::DrawObject(INT32_MAX - 10, INT32_MIN + 5, sprite_, INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX);
  zuDraw::DrawObject(0, 0, 4000, 0, 0, 64, 32);  // no such object
  zuDraw::DrawObject(0, 0, -1, 0, 0, 64, 32);
}

TEST_F(Blit, StretchedWithAndWithoutTheStretchingBlitter) {
  // With the blitter (the default): not clipped to the playfield, keyed with
  // the picture's own key, cut at the screen's edge.
  zuDraw::objects[sprite_].surface->Row(0)[0] = 0;
  zuDraw::DrawObjectStretched(100, 10, sprite_, 0, 0, 64, 32, 128, 64);
  EXPECT_EQ(Back(100, 10), 0x5555);  // key
  EXPECT_EQ(Back(102, 10), Marker(1, 0));
  EXPECT_EQ(Back(227, 73), Marker(63, 31));
  zuDraw::DrawObjectStretched(600, 10, sprite_, 0, 0, 64, 32, 128, 64);
  EXPECT_EQ(Back(639, 10), Marker(19, 0));

  // Through object 0: clipped to the playfield, keyed black.
  FillBack(0x5555);
  zuDraw::hardwareStretch = 0;
  zuDraw::DrawObjectStretched(100, 10, sprite_, 0, 0, 64, 32, 128, 64);
  EXPECT_EQ(Back(139, 10), 0x5555);
  EXPECT_EQ(Back(140, 10), Marker(20, 0));
  EXPECT_EQ(Back(227, 73), Marker(63, 31));
  zuDraw::DrawObjectStretchedOpaque(100, 100, sprite_, 0, 0, 64, 32, 64, 32);
  EXPECT_EQ(Back(140, 100), Marker(40, 0));
}

TEST_F(Blit, LostSurfaceDuringADrawRestoresAndDropsTheSprite) {
  zuDraw::objects[sprite_].surface->MarkLost();
  zuDraw::DrawObject(200, 200, sprite_, 0, 0, 64, 32);
  EXPECT_EQ(Back(200, 200), 0x5555);
  EXPECT_FALSE(zuDraw::objects[sprite_].surface->IsLost());
  zuDraw::DrawObject(200, 200, sprite_, 0, 0, 64, 32);
  EXPECT_EQ(Back(200, 200), Marker(0, 0));
}

TEST_F(Blit, FillsAreNotClippedToThePlayfield) {
  EXPECT_EQ(zuDraw::ClearScreen(), plat::Status::Ok);
  EXPECT_EQ(Back(0, 0), 0);
  EXPECT_EQ(Back(639, 479), 0);
  EXPECT_EQ(zuDraw::FillRect(10, 20, 30, 40, 0x1234), plat::Status::Ok);
  EXPECT_EQ(Back(10, 20), 0x1234);
  EXPECT_EQ(Back(29, 39), 0x1234);
  EXPECT_EQ(Back(30, 39), 0);
  EXPECT_EQ(zuDraw::WhiteRect(630, 470, 700, 500), plat::Status::Ok);  // cut at the screen
  EXPECT_EQ(Back(639, 479), 0xFFFF);
  EXPECT_EQ(zuDraw::FillRect(30, 0, 10, 5, 1), plat::Status::InvalidRect);
  EXPECT_EQ(zuDraw::WhiteScreen(), plat::Status::Ok);
  EXPECT_EQ(zuDraw::FrameRect(100, 100, 110, 105), plat::Status::Ok);
  EXPECT_EQ(Back(100, 100), 0);
  EXPECT_EQ(Back(109, 104), 0);
  EXPECT_EQ(Back(105, 102), 0xFFFF);
  EXPECT_EQ(Back(101, 101), 0xFFFF);
  EXPECT_EQ(zuDraw::ClearObject(sprite_), plat::Status::Ok);
  EXPECT_EQ(zuDraw::objects[sprite_].surface->Row(31)[63], 0);
}

TEST_F(Blit, TintHalvesInsideTheClip) {
  FillBack(0xFFFF);
  EXPECT_EQ(zuDraw::TintRect(100, 10, 200, 20, 0xF800), 1);
  EXPECT_EQ(Back(139, 10), 0xFFFF);  // outside the playfield
  // ((0xFFFF >> 1) & 0x7BEF) + ((0xF800 >> 1) & 0x7BEF) = 0x7BEF + 0x7800
  EXPECT_EQ(Back(140, 10), 0xF3EF);
  EXPECT_EQ(zuDraw::TintRect(600, 10, 700, 20, 0), 1);  // wholly outside
  zuDraw::backBuffer->MarkLost();
  EXPECT_EQ(zuDraw::TintRect(150, 10, 200, 20, 0), 0);
}

TEST_F(Blit, ScanlinesDrawEveryStepthRowAfterTheFirst) {
  zuDraw::DrawObjectScanlines(200, 100, 2, sprite_, 0, 0, 64, 10);
  for (int r = 0; r < 12; ++r) {
    const bool drawn = r == 2 || r == 4 || r == 6 || r == 8;
    EXPECT_EQ(Back(200, 100 + r) != 0x5555, drawn) << "row " << r;
    if (drawn) {
      EXPECT_EQ(Back(200, 100 + r), Marker(0, r));
    }
  }
}

TEST_F(Blit, WaveShiftsRowsByTheCosine) {
  const int tall = MarkerObject(8, 100);
  zuDraw::SetClip(0, 0, 640, 480);
  zuDraw::wavePhase = 0.0f;
  zuDraw::DrawObjectWave(300, 0, 10, 0, 0.0f, tall, 0, 0, 8, 100, 0);
  EXPECT_EQ(Back(310, 0), Marker(0, 0));    // row 0: cos 0° = 1, shifted by 10
  EXPECT_EQ(Back(300, 90), Marker(0, 90));  // row 90: cos 90° rounds to 0
  EXPECT_EQ(Back(300 + static_cast<int>(10 * std::cos(60 * M_PI / 180)), 60), Marker(0, 60));
}

TEST_F(Blit, MirroredShowsTheWholeSourceFlipped) {
  zuDraw::SetClip(0, 0, 640, 480);
  EXPECT_EQ(zuDraw::DrawObjectMirrored(100, 100, 1, sprite_, 0, 0, 64, 32), 1);
  EXPECT_EQ(Back(100, 100), Marker(63, 0));
  EXPECT_EQ(Back(163, 131), Marker(0, 31));
  EXPECT_EQ(zuDraw::DrawObjectMirrored(300, 100, 3, sprite_, 0, 0, 64, 32), 1);
  EXPECT_EQ(Back(300, 100), Marker(63, 31));
  // Clipped on the left: the visible part is still the mirror of the whole.
  zuDraw::SetClip(120, 0, 640, 480);
  EXPECT_EQ(zuDraw::DrawObjectMirrored(100, 200, 1, sprite_, 0, 0, 64, 32), 1);
  EXPECT_EQ(Back(120, 200), Marker(43, 0));
  zuDraw::objects[sprite_].surface->MarkLost();
  EXPECT_EQ(zuDraw::DrawObjectMirrored(100, 200, 1, sprite_, 0, 0, 64, 32), 0);
}

}  // namespace
