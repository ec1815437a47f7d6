// The back-buffer filters on a small screen with padded rows: hand-computed
// pixels for the blur, the rise, the grain, the magnifiers and the mosaic,
// and regions that reach past the screen's edges.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>

#include "engine/draw_effects.h"
#include "platform/random.h"
#include "tests/headless_fixture.h"

namespace {

constexpr int kW = 32, kH = 24;
constexpr uint16_t kSentinel = 0xA5A5;

constexpr uint16_t Rgb565(int r5, int g6, int b5) { return static_cast<uint16_t>((r5 << 11) | (g6 << 5) | b5); }
// A pixel from 5-bit channels, green in the top of its 6-bit field.
constexpr uint16_t Rgb5(int r, int g, int b) { return Rgb565(r, g << 1, b); }

class FiltersTest : public HeadlessTest {
 protected:
  void SetUp() override {
    ASSERT_EQ(zuDraw::Screen(kW, kH, 2), 1);
    zuDraw::backBuffer = std::make_unique<plat::Surface>(kW, kH, 5);
    Fill(0);
    zuDraw::riseNoiseIndex = zuDraw::riseFadeNoiseIndex = zuDraw::noiseIndex = zuDraw::noiseRGBIndex = 0;
    zuDraw::riseRun = zuDraw::riseFadeRun = 0;
    zuDraw::SetClip(0, 0, kW, kH);
  }
  void TearDown() override { zuDraw::Release(); }

  uint16_t& At(int x, int y) { return zuDraw::backBuffer->Row(y)[x]; }
  void Fill(uint16_t v) {
    plat::Surface& b = *zuDraw::backBuffer;
    for (int y = 0; y < kH; ++y)
      for (int x = 0; x < b.Pitch(); ++x) b.Row(y)[x] = x < kW ? v : kSentinel;
  }
  bool PaddingIntact() {
    plat::Surface& b = *zuDraw::backBuffer;
    for (int y = 0; y < kH; ++y)
      for (int x = kW; x < b.Pitch(); ++x)
        if (b.Row(y)[x] != kSentinel) return false;
    return true;
  }
  // Every pixel tells its place, in 5-bit channels (so a copy is exact).
  void FillMarkers() {
    for (int y = 0; y < kH; ++y)
      for (int x = 0; x < kW; ++x) At(x, y) = Rgb5(x & 31, y & 31, 1);
  }
};

TEST_F(FiltersTest, BlurAveragesFourNeighboursInPlaceAndKeepsTheBorder) {
  // A 4 × 3 region at (2, 2): the interior is (3, 3) and (4, 3).
  At(3, 2) = Rgb5(8, 0, 0);
  At(2, 3) = Rgb5(0, 16, 0);
  At(4, 3) = Rgb5(4, 0, 31);
  At(3, 4) = Rgb5(0, 0, 1);
  At(5, 3) = Rgb565(31, 63, 31);
  const uint16_t before25 = At(5, 3);
  ASSERT_EQ(zuDraw::FilterBlur(2, 2, 4, 3), 1);
  // (3, 3): left (0,16,0), right (4,0,31), up (8,0,0), down (0,0,1).
  EXPECT_EQ(At(3, 3), Rgb5((0 + 4 + 8 + 0) >> 2, 16 >> 2, (31 + 1) >> 2));
  // (4, 3) already sees the new (3, 3) on its left; right is the 6-bit white.
  const uint16_t left = At(3, 3);
  const int r = ((left >> 11) + 31 + 0 + 0) >> 2, g = (((left >> 6) & 31) + 31) >> 2, b = ((left & 31) + 31) >> 2;
  EXPECT_EQ(At(4, 3), Rgb5(r, g, b));
  EXPECT_EQ(At(5, 3), before25);  // the border is only read
  EXPECT_EQ(At(3, 2), Rgb5(8, 0, 0));
  // A region without an interior changes nothing.
  FillMarkers();
  ASSERT_EQ(zuDraw::FilterBlur(4, 4, 2, 9), 1);
  ASSERT_EQ(zuDraw::FilterBlur(4, 4, 9, 2), 1);
  for (int y = 0; y < kH; ++y)
    for (int x = 0; x < kW; ++x) ASSERT_EQ(At(x, y), Rgb5(x & 31, y & 31, 1));
}

TEST_F(FiltersTest, BlurFadeLowersFlaggedChannelsThatAreNotZero) {
  for (int x = 2; x <= 4; ++x)
    for (int y = 2; y <= 4; ++y) At(x, y) = Rgb5(8, 8, 0);
  ASSERT_EQ(zuDraw::FilterBlurFade(1, 0, 1, 2, 2, 3, 3), 1);
  EXPECT_EQ(At(3, 3), Rgb5(7, 8, 0));  // blue is 0 already and stays 0
}

TEST_F(FiltersTest, RiseMovesThePictureUpOneRowPerCallInsideTheRegion) {
  std::memset(zuDraw::noiseTable, 0, sizeof zuDraw::noiseTable);  // every run a plain copy
  FillMarkers();
  ASSERT_EQ(zuDraw::FilterRise(4, 4, 10, 8), 1);
  for (int y = 0; y < kH; ++y)
    for (int x = 0; x < kW; ++x) {
      const bool interior = x >= 5 && x <= 12 && y >= 5 && y <= 10;
      ASSERT_EQ(At(x, y), interior ? Rgb5(x, y + 1, 1) : Rgb5(x, y, 1)) << x << "," << y;
    }
  ASSERT_EQ(zuDraw::FilterRise(4, 4, 10, 8), 1);
  EXPECT_EQ(At(6, 5), Rgb5(6, 7, 1));
  EXPECT_EQ(At(6, 10), Rgb5(6, 11, 1));  // the bottom row keeps feeding the row above
  EXPECT_EQ(zuDraw::riseNoiseIndex, 2 * 8 * 6);
}

TEST_F(FiltersTest, RiseTakesTheMeanBelowWhileTheRunIsUnderTheNoiseValue) {
  std::memset(zuDraw::noiseTable, 0, sizeof zuDraw::noiseTable);
  zuDraw::noiseTable[0] = 2;  // first run: one mean, then one copy
  FillMarkers();
  ASSERT_EQ(zuDraw::FilterRise(0, 0, 4, 3), 1);
  // (1, 1): the mean of the neighbours of (1, 2): (0,2), (2,2), (1,1), (1,3).
  EXPECT_EQ(At(1, 1), Rgb5((0 + 2 + 1 + 1) >> 2, (2 + 2 + 1 + 3) >> 2, 1));
  EXPECT_EQ(At(2, 1), Rgb5(2, 2, 1));  // the copy that ends the run
  EXPECT_EQ(zuDraw::riseRun, 0);
  EXPECT_EQ(zuDraw::riseNoiseIndex, 1);
}

TEST_F(FiltersTest, NoiseAddsShiftedStepsAndNeverPassesTheTop) {
  std::memset(zuDraw::noiseTable, 0, sizeof zuDraw::noiseTable);
  zuDraw::noiseTable[0] = 0;
  zuDraw::noiseTable[1] = 1;
  zuDraw::noiseTable[2] = 2;
  At(0, 0) = At(1, 0) = At(2, 0) = Rgb565(20, 41, 3);  // green's low bit is lost to 5-bit precision
  ASSERT_EQ(zuDraw::FilterNoise(3, 0, 0, 3, 1), 1);
  EXPECT_EQ(At(0, 0), Rgb5(20, 20, 3));
  EXPECT_EQ(At(1, 0), Rgb5(28, 28, 11));
  EXPECT_EQ(At(2, 0), Rgb5(31, 31, 19));
  zuDraw::noiseRGBIndex = 2;
  At(5, 5) = Rgb5(1, 1, 1);
  ASSERT_EQ(zuDraw::FilterNoiseRGB(0, 1, 0, 0, 5, 5, 1, 1), 1);
  EXPECT_EQ(At(5, 5), Rgb5(1, 3, 1));
  EXPECT_EQ(zuDraw::noiseRGBIndex, 3);
}

TEST_F(FiltersTest, NoisePositionRestartsBelowAThousandFromTheSharedGenerator) {
  plat::Srand(77);
  const int expected = plat::Rand() % 1000;
  plat::Srand(77);
  zuDraw::noiseIndex = 9999;
  ASSERT_EQ(zuDraw::FilterNoise(0, 0, 0, 1, 1), 1);
  EXPECT_EQ(zuDraw::noiseIndex, expected);
}

TEST_F(FiltersTest, Zoom2DoublesTheRegionAboutItsCorner) {
  FillMarkers();
  ASSERT_EQ(zuDraw::FilterZoom2(3, 2, 4, 3, 0), 1);
  for (int y = 0; y < 6; ++y)
    for (int x = 0; x < 8; ++x) ASSERT_EQ(At(3 + x, 2 + y), Rgb5(3 + x / 2, 2 + y / 2, 1)) << x << "," << y;
  EXPECT_EQ(At(11, 2), Rgb5(11, 2, 1));  // just right of the doubled picture
  EXPECT_EQ(At(3, 8), Rgb5(3, 8, 1));
}

TEST_F(FiltersTest, SparseZoom4WritesOnlyEachCellsCornerIntoTheScratchObject) {
  plat::Surface& scratch = *zuDraw::objects[0].surface;
  for (int y = 0; y < scratch.Height(); ++y)
    for (int x = 0; x < scratch.Width(); ++x) scratch.Row(y)[x] = 0x1234;
  FillMarkers();
  ASSERT_EQ(zuDraw::FilterZoom4(1, 1, 2, 2, 1), 1);
  const uint16_t p = Rgb5(1, 1, 1);
  EXPECT_EQ(At(1, 1), p);
  EXPECT_EQ(At(2, 2), p);
  EXPECT_EQ(At(3, 1), 0x1234);
  EXPECT_EQ(At(1, 3), 0x1234);
  EXPECT_EQ(At(5, 5), Rgb5(2, 2, 1));
  EXPECT_EQ(At(9, 9), Rgb5(9, 9, 1));  // outside the 8 × 8 copy
}

TEST_F(FiltersTest, MosaicPaintsTheDiscInCellsFromTheScreenEdge) {
  FillMarkers();
  ASSERT_EQ(zuDraw::FilterMosaicCircle(3, 12, 10, 4), 1);
  // The square starts at the screen edge: cells at columns 0, 4, 8 …, rows 2, 6, 10 …
  EXPECT_EQ(At(0, 10), Rgb5(0, 10, 1));
  EXPECT_EQ(At(3, 12), Rgb5(0, 10, 1));
  EXPECT_EQ(At(7, 13), Rgb5(4, 10, 1));
  EXPECT_EQ(At(5, 6), Rgb5(4, 6, 1));
  // (12, 12) is 9 away: painted; (13, 12) is 10 away: left as it was.
  EXPECT_EQ(At(12, 12), Rgb5(12, 10, 1));
  EXPECT_EQ(At(13, 12), Rgb5(13, 12, 1));
  EXPECT_EQ(At(3, 2), Rgb5(3, 2, 1));  // 10 above the centre
}

TEST_F(FiltersTest, RegionsPastTheScreenAreCutAndNothingOutsideIsTouched) {
  FillMarkers();
  EXPECT_EQ(zuDraw::FilterBlur(-5, -5, 100, 100), 1);
  EXPECT_EQ(zuDraw::FilterRise(20, 10, 50, 50), 1);
  EXPECT_EQ(zuDraw::FilterRiseFade(1, 1, 1, -3, 20, 10, 10), 1);
  EXPECT_EQ(zuDraw::FilterNoise(2, 30, 20, 10, 10), 1);
  EXPECT_EQ(zuDraw::FilterZoom2(20, 20, 30, 30, 0), 1);
  EXPECT_EQ(zuDraw::FilterZoom4(-10, -10, 30, 30, 0), 1);
  EXPECT_EQ(zuDraw::FilterMosaicCircle(-50, 300, 400, 3), 1);
  EXPECT_EQ(zuDraw::FilterMosaicCircle(10, 10, 5, 0), 1);
  EXPECT_TRUE(PaddingIntact());
}

TEST_F(FiltersTest, AFailedLockChangesNothing) {
  FillMarkers();
  uint16_t* bits;
  int pitch;
  ASSERT_EQ(zuDraw::backBuffer->Lock(&bits, &pitch), plat::Status::Ok);
  EXPECT_EQ(zuDraw::FilterBlur(0, 0, kW, kH), 0);
  EXPECT_EQ(zuDraw::FilterZoom2(0, 0, 4, 4, 0), 0);
  EXPECT_FALSE(zuDraw::objects[0].surface->IsLocked());
  zuDraw::backBuffer->Unlock();
  EXPECT_EQ(At(5, 5), Rgb5(5, 5, 1));
}

}  // namespace
