// The warp map: hand-computed entries at the corner and around the centre,
// the period and motion choices, the refusals that keep the map inside its
// capacity, and the draw's wrap-around of the texture.
#include <gtest/gtest.h>

#include <memory>

#include "engine/draw_effects.h"
#include "tests/headless_fixture.h"

namespace {

constexpr int kW = 64, kH = 48;

class WarpTest : public HeadlessTest {
 protected:
  void SetUp() override {
    ASSERT_EQ(zuDraw::Screen(kW, kH, 2), 1);
    // 256 × 128 texture: every pixel tells its column and row.
    auto s = std::make_unique<plat::Surface>(256, 128, 3);
    for (int y = 0; y < 128; ++y)
      for (int x = 0; x < 256; ++x) s->Row(y)[x] = Texel(x, y);
    zuDraw::objects[texture].surface = std::move(s);
    std::snprintf(zuDraw::objects[texture].name, sizeof zuDraw::objects[texture].name, "*");
  }
  void TearDown() override { zuDraw::Release(); }
  static uint16_t Texel(int x, int y) { return static_cast<uint16_t>((x << 7) | y); }
  const zuDraw::WarpEntry& Entry(int c, int r) { return zuDraw::warpMap[r * zuDraw::warpMapWidth + c]; }

  const int texture = 9;
};

TEST_F(WarpTest, EntriesFollowTheAngleAndTheDepthAroundTheCentre) {
  // Centre −1 of a 321 × 201 map: (160, 100). Period 8: B = 128 / (2 tan(π/16)) ≈ 321.75, K = B / 32.
  zuDraw::BuildWarpMap(256, 128, 321, 201, -1, -1, -1, 0, 0, 0);
  EXPECT_EQ(zuDraw::warpMapWidth, 321);
  EXPECT_EQ(zuDraw::warpTexHeight, 128);
  // Ten pixels right of the centre: angle 0; depth (188.68 − 10) × 10.05 / 10 = 179.6, wrapped to 51.
  EXPECT_EQ(Entry(170, 100).u, 0);
  EXPECT_EQ(Entry(170, 100).v, 51);
  // The top-left corner lies at the centre's own distance: depth 0; angle −105.2 columns, wrapped.
  EXPECT_EQ(Entry(0, 0).u, 256 - 105);
  EXPECT_EQ(Entry(0, 0).v, 0);
  // Straight above the centre: −π/2, a quarter turn back.
  EXPECT_EQ(Entry(160, 50).u, 192);
  // The centre itself has no finite depth and takes row 0.
  EXPECT_EQ(Entry(160, 100).v, 0);
}

TEST_F(WarpTest, PeriodBelowTwoAndCentreMotionChangeTheEntries) {
  zuDraw::BuildWarpMap(256, 128, 321, 201, -1, -1, 1, 0, 0, 0);  // N = 2: B = 64, K = 2
  EXPECT_EQ(Entry(170, 100).v, 35);
  // Motion 1: row r sees the centre at row 200 − r.
  zuDraw::BuildWarpMap(256, 128, 321, 201, -1, -1, -1, 1, 0, 0);
  EXPECT_EQ(Entry(170, 100).u, 0);
  EXPECT_EQ(Entry(170, 0).u, 256 - 61);
  zuDraw::BuildWarpMap(256, 128, 321, 201, -1, -1, -1, 0, 0, 0);
  EXPECT_EQ(Entry(170, 0).u, 256 - 59);
}

TEST_F(WarpTest, EveryMeasureAndProfileStaysInsideTheTexture) {
  for (int motion = 0; motion <= 4; ++motion)
    for (int metric = 0; metric <= 6; ++metric)
      for (int shape = 0; shape <= 5; ++shape) {
        zuDraw::BuildWarpMap(96, 40, 33, 21, -1, -1, -1, motion, metric, shape);
        for (int i = 0; i < 33 * 21; ++i) {
          ASSERT_LT(zuDraw::warpMap[i].u, 96);
          ASSERT_LT(zuDraw::warpMap[i].v, 40);
        }
      }
}

TEST_F(WarpTest, BuildsTheMapCannotHoldAreRefusedAndKeepTheLastMap) {
  zuDraw::BuildWarpMap(256, 128, 640, 480, -1, -1, -1, 0, 0, 0);  // exactly the capacity
  const zuDraw::WarpEntry corner = Entry(639, 479);
  struct Bad {
    int texW, texH, mapW, mapH;
  };
  for (const Bad& b : {Bad{256, 128, 800, 600}, Bad{0, 128, 64, 48}, Bad{256, 0, 64, 48}, Bad{256, 128, 0, 48},
                       Bad{256, 128, 64, -1}, Bad{40000, 128, 64, 48}}) {
    zuDraw::BuildWarpMap(b.texW, b.texH, b.mapW, b.mapH, -1, -1, -1, 0, 0, 0);
    EXPECT_EQ(zuDraw::warpMapWidth, 640);
    EXPECT_EQ(zuDraw::warpMapHeight, 480);
    EXPECT_EQ(zuDraw::warpTexWidth, 256);
  }
  EXPECT_EQ(Entry(639, 479).u, corner.u);
  EXPECT_EQ(Entry(639, 479).v, corner.v);
}

TEST_F(WarpTest, DrawCopiesTheTextureThroughTheMapWithWrappingOffsets) {
  zuDraw::BuildWarpMap(256, 128, 20, 10, 3, 4, -1, 0, 0, 0);
  ASSERT_EQ(zuDraw::DrawWarpMap(5, 6, 300, 130, texture), 1);
  for (int r = 0; r < 10; ++r)
    for (int c = 0; c < 20; ++c) {
      const int u = (Entry(c, r).u + 300) % 256, v = (Entry(c, r).v + 130) % 128;
      ASSERT_EQ(zuDraw::backBuffer->Row(6 + r)[5 + c], Texel(u, v)) << c << "," << r;
    }
  EXPECT_EQ(zuDraw::backBuffer->Row(6)[25], 0);
  // Off the back buffer's edges the rest of the rectangle is left out.
  EXPECT_EQ(zuDraw::DrawWarpMap(kW - 4, kH - 3, 0, 0, texture), 1);
  EXPECT_EQ(zuDraw::DrawWarpMap(-15, -7, 0, 0, texture), 1);
  EXPECT_EQ(zuDraw::backBuffer->Row(0)[0], Texel(Entry(15, 7).u, Entry(15, 7).v));
  // A texture smaller than the build's is refused.
  zuDraw::BuildWarpMap(512, 128, 20, 10, -1, -1, -1, 0, 0, 0);
  EXPECT_EQ(zuDraw::DrawWarpMap(0, 0, 0, 0, texture), 0);
}

}  // namespace
