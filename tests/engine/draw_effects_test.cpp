// The software pixel effects on small fixtures: a real screen (tables built
// as at start-up), a back buffer and pictures with padded rows whose padding
// holds a sentinel, so reads or writes past a row's end show up.
#include "engine/draw_effects.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstring>
#include <functional>
#include <iterator>
#include <memory>
#include <random>
#include <vector>

#include "tests/headless_fixture.h"
#include "tests/platform/run_pictures.h"

namespace {

constexpr int kW = 160, kH = 120;
constexpr uint16_t kSentinel = 0xA5A5;

constexpr uint16_t Rgb565(int r, int g, int b) { return static_cast<uint16_t>((r << 11) | (g << 5) | b); }
int Red(uint16_t v) { return v >> 11; }

constexpr uint16_t kWhite = 0xFFFF;

class EffectsTest : public HeadlessTest {
 protected:
  void SetUp() override {
    ASSERT_EQ(zuDraw::Screen(kW, kH, 2), 1);
    // Pitch wider than the width: code that assumes otherwise fails here.
    zuDraw::backBuffer = std::make_unique<plat::Surface>(kW, kH, 7);
    ClearBack(0);
    zuDraw::glowNoiseIndex = 0;
  }
  void TearDown() override { zuDraw::Release(); }

  // A picture in the next free slot, padding filled with the sentinel.
  int MakeObject(int w, int h, const std::function<uint16_t(int, int)>& pixel) {
    const int n = nextObject_++;
    auto s = std::make_unique<plat::Surface>(w, h, 3);
    std::fill(s->Pixels(), s->Pixels() + static_cast<size_t>(s->Pitch()) * h, kSentinel);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) s->Row(y)[x] = pixel(x, y);
    zuDraw::objects[n].surface = std::move(s);
    std::snprintf(zuDraw::objects[n].name, sizeof zuDraw::objects[n].name, "*");
    zuDraw::objects[n].width = static_cast<uint16_t>(w);
    zuDraw::objects[n].height = static_cast<uint16_t>(h);
    return n;
  }
  int Solid(int w, int h, uint16_t v) {
    return MakeObject(w, h, [v](int, int) { return v; });
  }

  plat::Surface& Back() { return *zuDraw::backBuffer; }
  uint16_t& At(int x, int y) { return Back().Row(y)[x]; }
  void ClearBack(uint16_t v) {
    plat::Surface& b = Back();
    for (int y = 0; y < b.Height(); ++y)
      for (int x = 0; x < b.Pitch(); ++x) b.Row(y)[x] = x < b.Width() ? v : kSentinel;
  }
  std::vector<uint16_t> Snapshot() {
    plat::Surface& b = Back();
    return std::vector<uint16_t>(b.Pixels(), b.Pixels() + static_cast<size_t>(b.Pitch()) * b.Height());
  }
  bool PaddingIntact() {
    plat::Surface& b = Back();
    for (int y = 0; y < b.Height(); ++y)
      for (int x = b.Width(); x < b.Pitch(); ++x)
        if (b.Row(y)[x] != kSentinel) return false;
    return true;
  }
  // Every pixel outside r (and the padding) still holds what `before` held.
  ::testing::AssertionResult UnchangedOutside(const std::vector<uint16_t>& before, const zuDraw::Rect& r) {
    plat::Surface& b = Back();
    for (int y = 0; y < b.Height(); ++y)
      for (int x = 0; x < b.Pitch(); ++x) {
        const bool inside = x >= r.left && x < r.right && y >= r.top && y < r.bottom;
        if (!inside && b.Row(y)[x] != before[static_cast<size_t>(y) * b.Pitch() + x])
          return ::testing::AssertionFailure() << "pixel (" << x << ", " << y << ") changed";
      }
    return ::testing::AssertionSuccess();
  }

  int nextObject_ = zuDraw::kFirstLoadedObject;
};

// ---------------------------------------------------------------- additive

TEST_F(EffectsTest, AdditiveSaturatesEachFiveBitChannelAt31) {
  struct Case {
    uint16_t s, d, expected;
  } cases[] = {
      {Rgb565(16, 32, 16), Rgb565(16, 32, 16), Rgb565(31, 62, 31)},  // saturates; green's lowest bit is 0: not white
      {Rgb565(31, 0, 0), Rgb565(5, 0, 0), Rgb565(31, 0, 0)},
      {Rgb565(3, 10, 7), Rgb565(4, 20, 8), Rgb565(7, 30, 15)},
      {Rgb565(0, 63, 0), Rgb565(0, 63, 0), Rgb565(0, 62, 0)},
      {Rgb565(0, 1, 0), Rgb565(0, 1, 0), 0},  // a dark pixel rewrites green in 5-bit precision
      {0, Rgb565(9, 9, 9), Rgb565(9, 9, 9)},  // value 0 is transparent
  };
  for (const Case& c : cases) {
    ClearBack(c.d);
    const int obj = Solid(4, 4, c.s);
    EXPECT_EQ(zuDraw::DrawObjectAdditive(10, 10, obj, 0, 0, 4, 4), 1);
    EXPECT_EQ(At(10, 10), c.expected) << std::hex << c.s << " + " << c.d;
    EXPECT_EQ(At(13, 13), c.expected);
    EXPECT_EQ(At(14, 13), c.d);
  }
}

// The additive blend of s over d as the lookup tables give it, channel by
// channel (0 is transparent).
uint16_t AdditiveByTables(uint16_t s, uint16_t d) {
  const uint8_t* a = zuDraw::rgbOfPixel[s];
  const uint8_t* b = zuDraw::rgbOfPixel[d];
  return s == 0
             ? d
             : static_cast<uint16_t>(zuDraw::additiveTable[0][0][a[0]][b[0]] | zuDraw::additiveTable[1][0][a[1]][b[1]] |
                                     zuDraw::additiveTable[2][0][a[2]][b[2]]);
}

// Every source value against several backgrounds agrees with the lookup
// tables read channel by channel.
TEST_F(EffectsTest, AdditiveMatchesTheTablesForEveryPixelValue) {
  zuDraw::Release();
  ASSERT_EQ(zuDraw::Screen(256, 256, 2), 1);
  const int obj = MakeObject(256, 256, [](int x, int y) { return static_cast<uint16_t>(y * 256 + x); });
  for (uint32_t seed : {1u, 77u, 4242u}) {
    uint32_t st = seed;
    for (int y = 0; y < 256; ++y)
      for (int x = 0; x < 256; ++x) {
        st = st * 214013u + 2531011u;
        zuDraw::backBuffer->Row(y)[x] = static_cast<uint16_t>(st >> 16);
      }
    const std::vector<uint16_t> before = Snapshot();
    ASSERT_EQ(zuDraw::DrawObjectAdditive(0, 0, obj, 0, 0, 256, 256), 1);
    int wrong = 0;
    for (int y = 0; y < 256; ++y)
      for (int x = 0; x < 256; ++x) {
        const uint16_t s = static_cast<uint16_t>(y * 256 + x), d = before[static_cast<size_t>(y) * 256 + x];
        const uint16_t want = AdditiveByTables(s, d);
        if (zuDraw::backBuffer->Row(y)[x] != want && ++wrong < 5)
          ADD_FAILURE() << std::hex << s << " over " << d << " gave " << zuDraw::backBuffer->Row(y)[x] << ", want "
                        << want;
      }
    EXPECT_EQ(wrong, 0);
  }
}

// Pictures with transparent runs of every length, cut by the clip at each
// edge: drawn three times (no run table, the table made, the table used),
// every pixel agrees with the lookup tables, and none outside the picture's
// place changes.
TEST_F(EffectsTest, AdditiveOverTransparentRunsMatchesTheTables) {
  const std::function<bool(int, int)> opaque[] = {
      [](int x, int y) { return (x / 16 + y) % 2 == 1; },                 // runs of 16
      [](int x, int) { return x % 3 == 0; },                              // single pixels
      [](int x, int y) { return x >= 4 + y % 5 && x < 70 - y % 9; },      // one long run
      [](int x, int y) { return (x * 37 + y * 91) % 11 < 4; },            // noise
      [](int x, int y) { return x % 24 >= 9 && x % 24 < 9 + (y % 13); },  // short runs of every length
  };
  const struct { int x, y; } places[] = {{10, 10}, {-9, 5}, {120, -7}, {30, 100}};
  for (size_t k = 0; k < std::size(opaque); ++k) {
    const int obj = MakeObject(80, 30, [&](int x, int y) {
      return opaque[k](x, y) ? static_cast<uint16_t>(Rgb565(x % 32, (y * 5) % 64, (x + y) % 32) | 0x0821) : 0;
    });
    // Read through a constant view: a writable access would drop the table.
    const plat::Surface& picture = *zuDraw::objects[obj].surface;
    for (const auto& p : places)
      for (int pass = 0; pass < 3; ++pass) {
        SCOPED_TRACE(testing::Message() << "picture " << k << " at " << p.x << "," << p.y << " pass " << pass);
        uint32_t st = 99u + pass;
        for (int y = 0; y < kH; ++y)
          for (int x = 0; x < kW; ++x) {
            st = st * 214013u + 2531011u;
            At(x, y) = static_cast<uint16_t>(st >> 16);
          }
        const std::vector<uint16_t> before = Snapshot();
        ASSERT_EQ(zuDraw::DrawObjectAdditive(p.x, p.y, obj, 0, 0, 80, 30), 1);
        const zuDraw::Rect place{std::max(p.x, 0), std::max(p.y, 0), std::min(p.x + 80, kW), std::min(p.y + 30, kH)};
        EXPECT_TRUE(UnchangedOutside(before, place));
        int wrong = 0;
        for (int y = place.top; y < place.bottom; ++y)
          for (int x = place.left; x < place.right; ++x) {
            const uint16_t s = picture.Row(y - p.y)[x - p.x];
            const uint16_t d = before[static_cast<size_t>(y) * Back().Pitch() + x];
            if (At(x, y) != AdditiveByTables(s, d) && ++wrong < 5) ADD_FAILURE() << "at " << x << "," << y;
          }
        EXPECT_EQ(wrong, 0);
      }
  }
}

// Random pictures of every kind of row, cells of a wider sheet, drawn at
// random places that the screen cuts on every side: drawn three times (no
// run table, the table made, the table used), every pixel agrees with the
// lookup tables, and none outside the picture's place or in the padding
// changes. A pixel blended twice would show, since the blend adds. Widths
// reach past 64, where a processor with 512-bit vectors leaves its masked
// rows for the run table.
TEST_F(EffectsTest, RandomAdditiveDrawsMatchTheTables) {
  std::mt19937 rng(77);
  auto pick = [&rng](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
  for (int trial = 0; trial < 400; ++trial) {
    const int w = pick(1, 140), h = pick(1, 12), extra = pick(0, 2) * pick(0, 40);
    const int sheetW = w + extra, cellLeft = pick(0, extra);
    const std::vector<uint8_t> opaque = testpics::RandomOpaque(rng, sheetW, h);
    nextObject_ = zuDraw::kFirstLoadedObject;
    const int obj = MakeObject(sheetW, h, [&](int x, int y) {
      return opaque[static_cast<size_t>(y) * sheetW + x] ? static_cast<uint16_t>(pick(1, 0xFFFF)) : uint16_t{0};
    });
    const plat::Surface& picture = *zuDraw::objects[obj].surface;
    const int x = pick(-w, kW), y = pick(-h, kH);
    SCOPED_TRACE(testing::Message() << "trial " << trial << " cell " << cellLeft << "+" << w << "x" << h << " of "
                                    << sheetW << " at " << x << "," << y);
    for (int pass = 0; pass < 3; ++pass) {
      for (int by = 0; by < kH; ++by)
        for (int bx = 0; bx < kW; ++bx) At(bx, by) = static_cast<uint16_t>(pick(0, 0xFFFF));
      const std::vector<uint16_t> before = Snapshot();
      ASSERT_EQ(zuDraw::DrawObjectAdditive(x, y, obj, cellLeft, 0, cellLeft + w, h), 1);
      const zuDraw::Rect place{std::max(x, 0), std::max(y, 0), std::min(x + w, kW), std::min(y + h, kH)};
      ASSERT_TRUE(UnchangedOutside(before, place)) << "pass " << pass;
      int wrong = 0;
      for (int py = place.top; py < place.bottom; ++py)
        for (int px = place.left; px < place.right; ++px) {
          const uint16_t s = picture.Row(py - y)[cellLeft + px - x];
          const uint16_t d = before[static_cast<size_t>(py) * Back().Pitch() + px];
          if (At(px, py) != AdditiveByTables(s, d) && ++wrong < 5)
            ADD_FAILURE() << "pass " << pass << " at " << px << "," << py;
        }
      ASSERT_EQ(wrong, 0);
    }
  }
}

// Without the blend tables (a desktop that is not 16-bit) every additive
// pixel comes out black, as the table walk gives.
TEST_F(EffectsTest, AdditiveWithoutTablesWritesBlack) {
  std::memset(zuDraw::rgbOfPixel, 0, sizeof zuDraw::rgbOfPixel);
  std::memset(zuDraw::additiveTable, 0, sizeof zuDraw::additiveTable);
  ClearBack(Rgb565(5, 5, 5));
  const int obj = Solid(2, 2, Rgb565(10, 10, 10));
  EXPECT_EQ(zuDraw::DrawObjectAdditive(0, 0, obj, 0, 0, 2, 2), 1);
  EXPECT_EQ(At(0, 0), 0);
  EXPECT_EQ(At(2, 0), Rgb565(5, 5, 5));
}

// ------------------------------------------------------------- translucent

TEST_F(EffectsTest, TranslucentAveragesWithHalfMask) {
  struct Case {
    uint16_t s, d, expected;
  } cases[] = {
      {kWhite, 0, 0x7BEF},                   // (15, 31, 15)
      {kWhite, kWhite, Rgb565(30, 62, 30)},  // not white: each half loses its low bit
      {Rgb565(20, 40, 10), Rgb565(10, 20, 4), Rgb565(15, 30, 7)},
      {Rgb565(1, 1, 1), Rgb565(1, 1, 1), 0},  // both halves round down
      {0, Rgb565(7, 7, 7), Rgb565(7, 7, 7)},  // transparent
  };
  for (const Case& c : cases) {
    ClearBack(c.d);
    const int obj = Solid(3, 3, c.s);
    EXPECT_EQ(zuDraw::DrawObjectTranslucent(5, 5, obj, 0, 0, 3, 3), 1);
    EXPECT_EQ(At(5, 5), c.expected) << std::hex << c.s << " over " << c.d;
    EXPECT_EQ(At(7, 7), c.expected);
  }
}

// ---------------------------------------------------------- the shared pass

// Each effect with a corner, called the same way: (x, y, object, src...).
struct CornerEffect {
  const char* name;
  std::function<int(int, int, int, int, int, int, int)> draw;
  // Each pixel drawn depends on its own place only, not on the size of the
  // drawn rectangle, so clipping cuts the picture without changing it.
  bool samePlaceWhenClipped = false;
};
// A corner effect from the expression that calls it with x, y, the object o
// and the source rectangle l, t, r, b.
#define FX(call) [](int x, int y, int o, int l, int t, int r, int b) { return call; }
std::vector<CornerEffect> CornerEffects() {
  using namespace zuDraw;
  // clang-format off
  return {
      {"Translucent", FX(DrawObjectTranslucent(x, y, o, l, t, r, b)), true},
      {"Additive", FX(DrawObjectAdditive(x, y, o, l, t, r, b)), true},
      {"AdditiveLevel", FX(DrawObjectAdditiveLevel(x, y, 0.5f, o, l, t, r, b)), true},
      {"Alpha", FX(DrawObjectAlpha(x, y, 0.5f, o, l, t, r, b)), true},
      {"AlphaGradient", FX(DrawObjectAlphaGradient(x, y, 0.2f, 0.3f, 0.4f, 0, 1, 1, o, l, t, r, b))},
      {"Crossfade", FX(DrawObjectCrossfade(x, y, 20, o, l, t, r, b)), true},
      {"CrossfadeGradient", FX(DrawObjectCrossfadeGradient(x, y, 1, 2, 3, 1, 0, 1, o, l, t, r, b))},
      {"Subtractive", FX(DrawObjectSubtractive(x, y, o, l, t, r, b)), true},
      {"Dimmed", FX(DrawObjectDimmed(x, y, 20, o, l, t, r, b)), true},
      {"Brightness", FX(DrawObjectBrightness(x, y, 0.7f, o, l, t, r, b)), true},
      {"Channels", FX(DrawObjectChannels(x, y, 1, 0, 1, o, l, t, r, b)), true},
      {"Grey", FX(DrawObjectGrey(x, y, o, l, t, r, b)), true},
      {"Blurred", FX(DrawObjectBlurred(x, y, 3, o, l, t, r, b))},
      {"SmoothEdges", FX(DrawObjectSmoothEdges(x, y, o, l, t, r, b))},
      {"Ripple", FX(DrawObjectRipple(x, y, 6, 5, 1, 1.3f, 0.2f, o, l, t, r, b))},
      {"Smear0", FX(DrawObjectSmear(x, y, 0, 3, o, l, t, r, b))},
      {"Smear1", FX(DrawObjectSmear(x, y, 1, 3, o, l, t, r, b))},
      {"Smear2", FX(DrawObjectSmear(x, y, 2, 3, o, l, t, r, b))},
      {"Smear3", FX(DrawObjectSmear(x, y, 3, 40, o, l, t, r, b))},
      {"Displacement", FX(DrawObjectDisplacement(x, y, 1.0f, o, l, t, r, b))},
      {"Glow", FX(DrawObjectGlow(x, y, 0, 0, 0, 255, 1, o, l, t, r, b))},
      {"Rotated", FX(DrawObjectRotated(x, y, x + 35, y + 35, 33, o, l, t, r, b)), true},
      {"RotatedTiled", FX(DrawObjectRotatedTiled(x, y, x + 40, y + 40, 300, o, l, t, r, b)), true},
      {"RotatedScaled", FX(DrawObjectRotatedScaled(x, y, x + 50, y + 50, 45, 1.7f, o, l, t, r, b)), true},
      {"RotatedScaledTiled", FX(DrawObjectRotatedScaledTiled(x, y, x + 40, y + 40, 10, 0.6f, o, l, t, r, b)), true},
      {"Plane", FX(DrawObjectPlane(x, y, x + 40, y + 40, 200, 0.5f, 0.05f, 0.7f, 0.02f, 1, 0.5f, 0.25f, o, l, t, r, b)), true},
  };
  // clang-format on
}
#undef FX

// Placed across every edge of the clip and far outside it, with source
// rectangles inside and reaching outside the picture, no effect writes
// outside the clip (the left and up smears' fills aside, which stay on the
// screen) nor past a row.
// Reads outside a picture would show as sentinel values, or under the
// sanitizer build as errors.
TEST_F(EffectsTest, NoEffectWritesOutsideTheClipOrReadsOutsideThePicture) {
  const int obj = MakeObject(30, 30, [](int x, int y) {
    return static_cast<uint16_t>((x + y) % 7 == 0 ? 0 : Rgb565(x % 32, (y * 2) % 64, (x + y) % 32));
  });
  const int places[][2] = {{0, 0},     {10, 5},        {19, 14},      {101, 71},
                           {110, 80},  {125, 95},      {130, 100},    {140, 110},
                           {-40, -40}, {-1000000, 50}, {50, 1000000}, {INT_MAX - 100, INT_MIN + 100},
                           {60, 40}};
  const int sources[][4] = {
      {0, 0, 30, 30}, {-7, -3, 34, 36}, {25, 25, 60, 60}, {-100, 0, -50, 30}, {INT_MIN, INT_MIN, INT_MAX, INT_MAX}};
  // The playfield-like clip, and a clip larger than the screen itself.
  const zuDraw::Rect clips[] = {{20, 15, 130, 100}, {-50, -50, kW + 50, kH + 50}};
  for (const CornerEffect& e : CornerEffects())
    for (const zuDraw::Rect& cl : clips)
      for (const auto& pl : places)
        for (const auto& src : sources) {
          zuDraw::SetClip(cl.left, cl.top, cl.right, cl.bottom);
          ClearBack(Rgb565(3, 6, 3));
          const std::vector<uint16_t> before = Snapshot();
          const int r = e.draw(pl[0], pl[1], obj, src[0], src[1], src[2], src[3]);
          EXPECT_EQ(r, 1) << e.name;
          const bool fillsOutside = std::string(e.name) == "Smear1" || std::string(e.name) == "Smear3";
          EXPECT_TRUE(UnchangedOutside(before, fillsOutside ? zuDraw::Rect{0, 0, kW, kH} : zuDraw::clip))
              << e.name << " at (" << pl[0] << ", " << pl[1] << ") src " << src[0] << "," << src[1] << "," << src[2]
              << "," << src[3];
          EXPECT_TRUE(PaddingIntact()) << e.name;
          // The padding is intact, so any further sentinel came from a read
          // past the end of a picture's row.
          const std::vector<uint16_t> after = Snapshot();
          EXPECT_EQ(std::count(after.begin(), after.end(), kSentinel), kH * (Back().Pitch() - kW)) << e.name;
        }
}

// A source rectangle reaching past the picture draws the part inside the
// picture at the place it would have had.
TEST_F(EffectsTest, SourceRectangleIsCutToThePicture) {
  const int obj = MakeObject(8, 6, [](int x, int y) { return Rgb565(x + 1, y + 1, 1); });
  ClearBack(0);
  EXPECT_EQ(zuDraw::DrawObjectAdditive(40, 40, obj, -4, -2, 12, 9), 1);
  for (int y = 0; y < kH; ++y)
    for (int x = 0; x < kW; ++x) {
      const bool inPicture = x >= 44 && x < 52 && y >= 42 && y < 48;
      EXPECT_EQ(At(x, y), inPicture ? Rgb565(x - 44 + 1, (y - 42 + 1) & ~1, 1) : 0) << x << "," << y;
    }
}

// Clipped on the left and top: drawn from the source pixel that lands on the
// clip edge, exactly where the unclipped draw put it.
TEST_F(EffectsTest, ClippedDrawMatchesUnclippedInsideTheClip) {
  const int obj = MakeObject(20, 20, [](int x, int y) { return static_cast<uint16_t>(1 + x + 20 * y); });
  for (const CornerEffect& e : CornerEffects()) {
    if (!e.samePlaceWhenClipped) continue;
    ClearBack(Rgb565(2, 4, 2));
    zuDraw::SetClip(0, 0, kW, kH);
    e.draw(30, 30, obj, 0, 0, 20, 20);
    const std::vector<uint16_t> full = Snapshot();
    ClearBack(Rgb565(2, 4, 2));
    const std::vector<uint16_t> before = Snapshot();
    zuDraw::SetClip(37, 41, 45, 44);
    e.draw(30, 30, obj, 0, 0, 20, 20);
    EXPECT_TRUE(UnchangedOutside(before, zuDraw::clip)) << e.name;
    for (int y = 41; y < 44; ++y)
      for (int x = 37; x < 45; ++x)
        EXPECT_EQ(At(x, y), full[static_cast<size_t>(y) * Back().Pitch() + x]) << e.name << " " << x << "," << y;
  }
}

// Wholly right of the clip (width < 0) returns before locking; on the clip's
// right edge (width 0) it locks and draws nothing. A held back buffer tells
// the two apart: only the second tries to lock it.
TEST_F(EffectsTest, EmptyWidthLocksNegativeWidthDoesNot) {
  zuDraw::SetClip(0, 0, 100, 100);
  const int obj = Solid(10, 10, kWhite);
  uint16_t* bits;
  int pitch;
  ASSERT_EQ(Back().Lock(&bits, &pitch), plat::Status::Ok);
  EXPECT_EQ(zuDraw::DrawObjectAdditive(101, 0, obj, 0, 0, 10, 10), 1);
  EXPECT_EQ(zuDraw::DrawObjectAdditive(100, 0, obj, 0, 0, 10, 10), 0);
  EXPECT_EQ(zuDraw::DrawObjectRotated(101, 0, 111, 10, 0, obj, 0, 0, 10, 10), 1);
  EXPECT_EQ(zuDraw::DrawObjectRotated(100, 0, 110, 10, 0, obj, 0, 0, 10, 10), 0);
  EXPECT_FALSE(zuDraw::objects[obj].surface->IsLocked()) << "the source is unlocked after the failed second lock";
  Back().Unlock();
}

TEST_F(EffectsTest, FailedLockReturnsZeroAndDrawsNothing) {
  const int obj = Solid(10, 10, kWhite);
  const std::vector<uint16_t> before = Snapshot();
  zuDraw::objects[obj].surface->MarkLost();
  EXPECT_EQ(zuDraw::DrawObjectTranslucent(0, 0, obj, 0, 0, 10, 10), 0);
  EXPECT_EQ(zuDraw::DrawObjectRotated(0, 0, 10, 10, 0, obj, 0, 0, 10, 10), 0);
  zuDraw::objects[obj].surface->Restore();
  Back().MarkLost();
  EXPECT_EQ(zuDraw::DrawObjectGrey(0, 0, obj, 0, 0, 10, 10), 0);
  EXPECT_EQ(zuDraw::DrawObjectGlow(0, 0, 0, 0, 0, 255, 1, obj, 0, 0, 10, 10), 0);
  EXPECT_FALSE(zuDraw::objects[obj].surface->IsLocked());
  Back().Restore();
  EXPECT_EQ(Snapshot(), before);
  // A slot without a picture, or a number outside the table, draws nothing.
  EXPECT_EQ(zuDraw::DrawObjectAdditive(0, 0, 500, 0, 0, 10, 10), 0);
  EXPECT_EQ(zuDraw::DrawObjectRotated(0, 0, 10, 10, 0, -1, 0, 0, 10, 10), 0);
  EXPECT_EQ(zuDraw::DrawObjectSmear(0, 0, 1, 0, zuDraw::kObjectCount, 0, 0, 10, 10), 0);
  EXPECT_EQ(Snapshot(), before);
}

// ------------------------------------------------------------------ rotated

// A 30 × 30 picture in a 35 × 35 rectangle: where each source pixel lands at
// the four right angles (on screen the picture turns anticlockwise).
TEST_F(EffectsTest, RotatedRightAnglesPlaceEverySourcePixel) {
  const int obj = MakeObject(30, 30, [](int x, int y) { return static_cast<uint16_t>(1 + x + 30 * y); });
  struct Case {
    int angle;
    std::function<std::pair<int, int>(int, int)> place;  // source (x, y) -> destination-local (col, row)
  } cases[] = {
      {0, [](int x, int y) { return std::make_pair(x + 2, y + 2); }},
      {90, [](int x, int y) { return std::make_pair(y + 2, 32 - x); }},  // the bottom edge lies on the right
      {180, [](int x, int y) { return std::make_pair(32 - x, 32 - y); }},
      {270, [](int x, int y) { return std::make_pair(32 - y, x + 2); }},
  };
  const int L = 50, T = 40;
  for (const Case& c : cases) {
    ClearBack(0);
    EXPECT_EQ(zuDraw::DrawObjectRotated(L, T, L + 35, T + 35, c.angle, obj, 0, 0, 30, 30), 1);
    for (int y = 0; y < 30; ++y)
      for (int x = 0; x < 30; ++x) {
        const auto [col, row] = c.place(x, y);
        ASSERT_EQ(At(L + col, T + row), 1 + x + 30 * y) << "angle " << c.angle << " source " << x << "," << y;
      }
    int written = 0;
    for (int y = 0; y < kH; ++y)
      for (int x = 0; x < kW; ++x) written += At(x, y) != 0;
    EXPECT_EQ(written, 900) << "angle " << c.angle;
  }
}

TEST_F(EffectsTest, RotatedAngleOutsideTheCircleDrawsAsItsEquivalent) {
  const int obj =
      MakeObject(30, 30, [](int x, int y) { return static_cast<uint16_t>((x * y) % 5 ? 1 + x + 30 * y : 0); });
  const int pairs[][2] = {{-90, 270},        {450, 90},      {-270, 90},       {720, 0},
                          {390, 30},         {-330, 30},     {359 + 360, 359}, {1000000000, 280},
                          {-1000000000, 80}, {INT_MAX, 127}, {INT_MIN, 232}};
  for (const auto& p : pairs) {
    ClearBack(Rgb565(1, 2, 3));
    EXPECT_EQ(zuDraw::DrawObjectRotated(40, 30, 80, 70, p[1], obj, 0, 0, 30, 30), 1);
    const std::vector<uint16_t> expected = Snapshot();
    ClearBack(Rgb565(1, 2, 3));
    EXPECT_EQ(zuDraw::DrawObjectRotated(40, 30, 80, 70, p[0], obj, 0, 0, 30, 30), 1);
    EXPECT_EQ(Snapshot(), expected) << "angle " << p[0] << " against " << p[1];
    // The other turning members bring the angle round the same way.
    ClearBack(0);
    zuDraw::DrawObjectPlane(40, 30, 80, 70, p[1], 1.0f, 0.0f, 1.0f, 0.0f, 1.0f, 1.0f, 1.0f, obj, 0, 0, 30, 30);
    const std::vector<uint16_t> plane = Snapshot();
    ClearBack(0);
    zuDraw::DrawObjectPlane(40, 30, 80, 70, p[0], 1.0f, 0.0f, 1.0f, 0.0f, 1.0f, 1.0f, 1.0f, obj, 0, 0, 30, 30);
    EXPECT_EQ(Snapshot(), plane) << "plane angle " << p[0];
  }
}

TEST_F(EffectsTest, RotatedLeavesTransparentAndUnreachedPixels) {
  // A ring: the middle of the picture is transparent.
  const int obj = MakeObject(
      10, 10, [](int x, int y) { return static_cast<uint16_t>(x >= 3 && x < 7 && y >= 3 && y < 7 ? 0 : kWhite); });
  ClearBack(Rgb565(4, 4, 4));
  EXPECT_EQ(zuDraw::DrawObjectRotated(20, 20, 40, 40, 45, obj, 0, 0, 10, 10), 1);
  EXPECT_EQ(At(30, 30), Rgb565(4, 4, 4)) << "centre of the ring";
  EXPECT_EQ(At(20, 20), Rgb565(4, 4, 4)) << "corner the turned picture does not reach";
  // The ring itself is drawn all round the hole.
  for (const auto& [dx, dy] : {std::pair{-4, 0}, std::pair{4, 0}, std::pair{0, -4}, std::pair{0, 4}})
    EXPECT_EQ(At(30 + dx, 30 + dy), kWhite) << dx << "," << dy;
}

// Every turning member against a reference written straight from the
// definition (each destination pixel divides its accumulators by 360), for
// every whole angle, rectangles smaller and larger than the picture, source
// rectangles reaching past the picture, and destinations cut by the clip and
// by the screen's edges. The drawn pixels must agree exactly.
enum class TurnKind { Plain, Tiled, Scaled, ScaledTiled, Plane };

struct TurnCase {
  int destLeft, destTop, destWidth, destHeight;
  int srcLeft, srcTop, srcRight, srcBottom;
  zuDraw::Rect clip;
  bool big = false;  // drawn from a 200 × 170 picture instead of the 30 × 30 one
};

void ReferenceTurn(plat::Surface& back, const plat::Surface& pic, TurnKind kind, const TurnCase& c, int angle) {
  const int64_t S = zuDraw::sineTable[angle], C = zuDraw::sineTable[angle + 90];
  const int64_t dw = c.destWidth, dh = c.destHeight;
  const int64_t sw = c.srcRight - c.srcLeft, sh = c.srcBottom - c.srcTop;
  const float scale = kind == TurnKind::Scaled ? 1.7f : 0.6f;
  const bool tiled = kind == TurnKind::Tiled || kind == TurnKind::ScaledTiled || kind == TurnKind::Plane;
  int64_t offX = (dw - sw) >> 1, offY = (dh - sh) >> 1;
  if (kind == TurnKind::Scaled) {
    offX = (dw - static_cast<int64_t>(static_cast<float>(sw) * scale)) >> 1;
    offY = (dh - static_cast<int64_t>(static_cast<float>(sh) * scale)) >> 1;
  }
  const int64_t hw = dw >> 1, hh = dh >> 1;
  float kx = 1.25f, ky = 0.75f;
  for (int64_t row = 0; row < dh; ++row, kx += 0.01f, ky += 0.02f)
    for (int64_t col = 0; col < dw; ++col) {
      const int64_t X = c.destLeft + col, Y = c.destTop + row;
      if (X < std::max(c.clip.left, 0) || X >= std::min(c.clip.right, back.Width()) || Y < std::max(c.clip.top, 0) ||
          Y >= std::min(c.clip.bottom, back.Height()))
        continue;
      const int64_t u = hw * 360 - hw * C + hh * S - row * S + col * C;
      const int64_t v = hh * 360 - hw * S - hh * C + row * C + col * S;
      int64_t sx = u / 360 - offX, sy = v / 360 - offY;
      if (kind == TurnKind::Scaled || kind == TurnKind::ScaledTiled) {
        sx = static_cast<int64_t>(static_cast<float>(sx) / scale);
        sy = static_cast<int64_t>(static_cast<float>(sy) / scale);
      } else if (kind == TurnKind::Plane) {
        sx = static_cast<int64_t>(static_cast<float>(sx) / kx);
        sy = static_cast<int64_t>(static_cast<float>(sy) / ky);
      }
      if (tiled) {
        sx = (sx < 0 ? -sx : sx) % sw;
        sy = (sy < 0 ? -sy : sy) % sh;
      }
      const int64_t px = c.srcLeft + sx, py = c.srcTop + sy;
      if (sx < 0 || sx >= sw || sy < 0 || sy >= sh || px < 0 || px >= pic.Width() || py < 0 || py >= pic.Height())
        continue;
      uint16_t p = pic.Row(static_cast<int>(py))[px];
      if (p == 0) continue;
      if (kind == TurnKind::Plane) {
        const float mul[3] = {0.5f, 1.0f, 0.75f};
        uint32_t out = 0;
        for (int ch = 0; ch < 3; ++ch)
          out |= static_cast<uint32_t>(static_cast<int>(static_cast<float>(zuDraw::rgbOfPixel[p][ch]) * mul[ch]))
                 << zuDraw::pixelFormat.channel[ch].shift5;
        p = static_cast<uint16_t>(out);
      }
      back.Row(static_cast<int>(Y))[X] = p;
    }
}

TEST_F(EffectsTest, TurnsMatchTheDividingReferenceAtEveryAngle) {
  const int obj =
      MakeObject(30, 30, [](int x, int y) { return static_cast<uint16_t>((x * 7 + y * 3) % 5 ? 1 + x + 40 * y : 0); });
  const plat::Surface& pic = *zuDraw::objects[obj].surface;
  const int bigObj =
      MakeObject(200, 170, [](int x, int y) { return static_cast<uint16_t>((x + 2 * y) % 7 ? 1 + x * 3 + 7 * y : 0); });
  const plat::Surface& bigPic = *zuDraw::objects[bigObj].surface;
  const zuDraw::Rect whole{0, 0, kW, kH}, cut{47, 23, 71, 58};
  // clang-format off
  const TurnCase cases[] = {
      // dest x, y,  w,  h    source rectangle     clip
      {40, 30, 35, 35,      0,  0, 30, 30,        whole},  // the game's bullets: 30 × 30 in 35 × 35
      {40, 30, 35, 35,      0,  0, 30, 30,        cut},    // cut on every side by the clip
      {-9, -13, 35, 29,     0,  0, 30, 30,        whole},  // across the screen's top-left corner
      {140, 100, 41, 33,    0,  0, 30, 30,        whole},  // across the bottom-right corner
      {60, 50, 17, 12,      0,  0, 30, 30,        whole},  // smaller than the picture
      {60, 50, 40, 40,      -3, 4, 25, 33,        whole},  // a source rectangle past the picture's edges
      {20, 20, 1, 1,        5,  5, 6,  6,         whole},  // one pixel
      // Too big to keep: turned straight onto the screen, from a picture
      // larger than the rectangle, so that rows reach both sides of 0.
      {-25, -20, 150, 140,  0,  0, 200, 170,      whole, true},
      {-25, -20, 150, 140,  10, 5, 190, 160,      cut,   true},
  };
  // clang-format on
  const TurnKind kinds[] = {TurnKind::Plain, TurnKind::Tiled, TurnKind::Scaled, TurnKind::ScaledTiled, TurnKind::Plane};
  const zuDraw::Rect saved = zuDraw::clip;
  for (const TurnKind kind : kinds)
    for (const TurnCase& c : cases)
      for (int angle = 0; angle < 360; ++angle) {
        zuDraw::clip = c.clip;
        const int l = c.destLeft, t = c.destTop, r = l + c.destWidth, b = t + c.destHeight;
        const int o = c.big ? bigObj : obj;
        const int sl = c.srcLeft, st = c.srcTop, sr = c.srcRight, sb = c.srcBottom;
        ClearBack(Rgb565(3, 5, 7));
        switch (kind) {
          case TurnKind::Plain:
            ASSERT_EQ(zuDraw::DrawObjectRotated(l, t, r, b, angle, o, sl, st, sr, sb), 1);
            break;
          case TurnKind::Tiled:
            ASSERT_EQ(zuDraw::DrawObjectRotatedTiled(l, t, r, b, angle, o, sl, st, sr, sb), 1);
            break;
          case TurnKind::Scaled:
            ASSERT_EQ(zuDraw::DrawObjectRotatedScaled(l, t, r, b, angle, 1.7f, o, sl, st, sr, sb), 1);
            break;
          case TurnKind::ScaledTiled:
            ASSERT_EQ(zuDraw::DrawObjectRotatedScaledTiled(l, t, r, b, angle, 0.6f, o, sl, st, sr, sb), 1);
            break;
          case TurnKind::Plane:
            ASSERT_EQ(zuDraw::DrawObjectPlane(l, t, r, b, angle, 1.25f, 0.01f, 0.75f, 0.02f, 0.5f, 1.0f, 0.75f, o, sl,
                                              st, sr, sb),
                      1);
            break;
        }
        const std::vector<uint16_t> drawn = Snapshot();
        ClearBack(Rgb565(3, 5, 7));
        ReferenceTurn(Back(), c.big ? bigPic : pic, kind, c, angle);
        ASSERT_EQ(drawn, Snapshot()) << "kind " << static_cast<int>(kind) << " case " << (&c - cases) << " angle "
                                     << angle;
      }
  zuDraw::clip = saved;
}

// A small turn is drawn from the turned picture kept from an earlier call;
// a change of the picture's pixels, or another picture in the object's
// place, must be drawn as it now is.
TEST_F(EffectsTest, TurnsFollowTheirPictureWhenItChanges) {
  const int obj = MakeObject(30, 30, [](int x, int y) { return static_cast<uint16_t>(x % 4 ? 1 + x + 40 * y : 0); });
  const TurnCase c{40, 30, 35, 35, 0, 0, 30, 30, {0, 0, kW, kH}};
  const struct {
    const char* what;
    void (*change)(int obj);
  } changes[] = {
      {"unchanged", [](int) {}},
      {"a pixel written", [](int o) { zuDraw::objects[o].surface->Row(14)[15] = Rgb565(31, 0, 31); }},
      {"another picture",
       [](int o) {
         auto s = std::make_unique<plat::Surface>(30, 30);
         for (int y = 0; y < 30; ++y)
           for (int x = 0; x < 30; ++x) s->Row(y)[x] = static_cast<uint16_t>(y % 3 ? 0x0821 * (x % 7) : 0);
         zuDraw::objects[o].surface = std::move(s);
       }},
  };
  for (const auto& change : changes)
    for (int angle : {0, 33, 90, 201}) {
      SCOPED_TRACE(testing::Message() << change.what << " at angle " << angle);
      ClearBack(Rgb565(3, 5, 7));
      ASSERT_EQ(zuDraw::DrawObjectRotated(40, 30, 75, 65, angle, obj, 0, 0, 30, 30), 1);  // kept from here on
      change.change(obj);
      ClearBack(Rgb565(3, 5, 7));
      ASSERT_EQ(zuDraw::DrawObjectRotated(40, 30, 75, 65, angle, obj, 0, 0, 30, 30), 1);
      const std::vector<uint16_t> drawn = Snapshot();
      ClearBack(Rgb565(3, 5, 7));
      ReferenceTurn(Back(), *zuDraw::objects[obj].surface, TurnKind::Plain, c, angle);
      EXPECT_EQ(drawn, Snapshot());
    }
}

// ------------------------------------------------------ other turning members

// At angle 0 the repeated members sample column |col − offX| mod sw: the
// picture repeats, mirrored at its first column, and fills the rectangle.
TEST_F(EffectsTest, RotatedTiledRepeatsAndMirrorsAtTheFirstColumn) {
  const int obj = MakeObject(5, 4, [](int x, int y) { return static_cast<uint16_t>(1 + x + 5 * y); });
  ClearBack(0);
  // 41 × 30 destination: offX = (41 − 5) >> 1 = 18, offY = (30 − 4) >> 1 = 13.
  EXPECT_EQ(zuDraw::DrawObjectRotatedTiled(10, 10, 51, 40, 0, obj, 0, 0, 5, 4), 1);
  for (int row = 0; row < 30; ++row)
    for (int col = 0; col < 41; ++col) {
      const int sx = std::abs(col - 18) % 5, sy = std::abs(row - 13) % 4;
      ASSERT_EQ(At(10 + col, 10 + row), 1 + sx + 5 * sy) << col << "," << row;
    }
}

// A zoom of 2 at angle 0: each source column covers two destination columns,
// and the truncation toward zero gives the first one a third.
TEST_F(EffectsTest, ScaledTurnsSampleThroughTheZoom) {
  const int obj = MakeObject(10, 10, [](int x, int y) { return static_cast<uint16_t>(1 + x + 10 * y); });
  ClearBack(0);
  // 30 × 30 destination, offX = (30 − trunc(10 × 2)) >> 1 = 5.
  EXPECT_EQ(zuDraw::DrawObjectRotatedScaled(0, 0, 30, 30, 0, 2.0f, obj, 0, 0, 10, 10), 1);
  const int row = 15;  // source row trunc((15 − 5) / 2) = 5
  EXPECT_EQ(At(3, row), 0);
  EXPECT_EQ(At(4, row), 1 + 0 + 50);
  EXPECT_EQ(At(5, row), 1 + 0 + 50);
  EXPECT_EQ(At(6, row), 1 + 0 + 50);
  EXPECT_EQ(At(7, row), 1 + 1 + 50);
  EXPECT_EQ(At(24, row), 1 + 9 + 50);
  EXPECT_EQ(At(25, row), 0);

  // The repeated zoom keeps offX unscaled ((30 − 10) >> 1 = 10) and mirrors.
  ClearBack(0);
  EXPECT_EQ(zuDraw::DrawObjectRotatedScaledTiled(0, 0, 30, 30, 0, 2.0f, obj, 0, 0, 10, 10), 1);
  for (int col = 0; col < 30; ++col) {
    const int sx = std::abs(static_cast<int>((col - 10) / 2.0f)) % 10;
    EXPECT_EQ(At(col, 20), 1 + sx + 10 * 5) << col;  // row: trunc((20 − 10) / 2) = 5
  }
}

TEST_F(EffectsTest, PlaneMultipliesChannelsAndZoomsRowByRow) {
  const int obj = Solid(8, 8, Rgb565(20, 40, 30));
  ClearBack(0);
  EXPECT_EQ(zuDraw::DrawObjectPlane(0, 0, 20, 20, 0, 1.0f, 0.0f, 1.0f, 0.0f, 1.0f, 0.5f, 0.1f, obj, 0, 0, 8, 8), 1);
  // 5-bit channels (20, 20, 30) times (1, 0.5, 0.1), truncated.
  EXPECT_EQ(At(10, 10), Rgb565(20, 10 << 1, 3));

  // The zoom grows down the rectangle from row 0 on, also when the clip cuts
  // off the top rows.
  const int stripes = MakeObject(8, 8, [](int x, int) { return static_cast<uint16_t>(1 + x); });
  ClearBack(0);
  zuDraw::DrawObjectPlane(0, 0, 60, 60, 0, 1.0f, 0.1f, 1.0f, 0.0f, 1, 1, 1, stripes, 0, 0, 8, 8);
  const std::vector<uint16_t> full = Snapshot();
  EXPECT_NE(At(40, 2), At(40, 50)) << "the zoom changes from row to row";
  ClearBack(0);
  zuDraw::SetClip(0, 30, kW, kH);
  zuDraw::DrawObjectPlane(0, 0, 60, 60, 0, 1.0f, 0.1f, 1.0f, 0.0f, 1, 1, 1, stripes, 0, 0, 8, 8);
  for (int y = 30; y < 60; ++y)
    for (int x = 0; x < 60; ++x)
      ASSERT_EQ(At(x, y), full[static_cast<size_t>(y) * Back().Pitch() + x]) << x << "," << y;
}

// ------------------------------------------------------------ blend members

// One opaque source pixel over one destination pixel, for the members that
// compute a value from s (and d).
TEST_F(EffectsTest, BlendMembersComputeTheirValue) {
  using namespace zuDraw;
  const uint16_t s = Rgb565(20, 41, 10), d = Rgb565(6, 13, 30);
  struct Case {
    const char* name;
    std::function<int(int)> draw;  // object -> result
    uint16_t expected;
  } cases[] = {
      {"AdditiveLevel 1.0 = additive", [](int o) { return DrawObjectAdditiveLevel(0, 0, 1.0f, o, 0, 0, 1, 1); },
       Rgb565(26, 52, 31)},
      {"AdditiveLevel 0.5: L = 15", [](int o) { return DrawObjectAdditiveLevel(0, 0, 0.5f, o, 0, 0, 1, 1); },
       Rgb565(11, (6 + 5) << 1, 30)},
      {"AdditiveLevel 0.0 rewrites d in 5 bits",
       [](int o) { return DrawObjectAdditiveLevel(0, 0, 0.0f, o, 0, 0, 1, 1); }, Rgb565(6, 12, 30)},
      {"Alpha 0.5 native", [](int o) { return DrawObjectAlpha(0, 0, 0.5f, o, 0, 0, 1, 1); }, Rgb565(13, 27, 20)},
      {"Alpha 1.0 copies", [](int o) { return DrawObjectAlpha(0, 0, 1.0f, o, 0, 0, 1, 1); }, s},
      {"AlphaRGB", [](int o) { return DrawObjectAlphaRGB(0, 0, 1.0f, 0.0f, 0.25f, o, 0, 0, 1, 1); },
       Rgb565(20, 13, 25)},
      {"Crossfade 0 keeps d in 5 bits", [](int o) { return DrawObjectCrossfade(0, 0, 0, o, 0, 0, 1, 1); },
       Rgb565(6, 12, 30)},
      {"Crossfade 31 copies s in 5 bits", [](int o) { return DrawObjectCrossfade(0, 0, 31, o, 0, 0, 1, 1); },
       Rgb565(20, 40, 10)},
      // level 16: max(s + 16 − 31, 0) + max(d − 16, 0)
      {"Crossfade 16", [](int o) { return DrawObjectCrossfade(0, 0, 16, o, 0, 0, 1, 1); }, Rgb565(5, 10, 14)},
      {"CrossfadeRGB", [](int o) { return DrawObjectCrossfadeRGB(0, 0, 31, 0, 16, o, 0, 0, 1, 1); },
       Rgb565(20, 12, 14)},
      // s's red level (20) off every channel of d
      {"Subtractive", [](int o) { return DrawObjectSubtractive(0, 0, o, 0, 0, 1, 1); }, Rgb565(0, 0, 10)},
      {"Dimmed 31 copies s in 5 bits", [](int o) { return DrawObjectDimmed(0, 0, 31, o, 0, 0, 1, 1); },
       Rgb565(20, 40, 10)},
      {"Dimmed 0 writes black", [](int o) { return DrawObjectDimmed(0, 0, 0, o, 0, 0, 1, 1); }, 0},
      {"Dimmed 25", [](int o) { return DrawObjectDimmed(0, 0, 25, o, 0, 0, 1, 1); }, Rgb565(14, 28, 4)},
      {"DimmedRGB", [](int o) { return DrawObjectDimmedRGB(0, 0, 31, 11, 0, o, 0, 0, 1, 1); }, Rgb565(20, 0, 0)},
      {"Brightness 0.5 native", [](int o) { return DrawObjectBrightness(0, 0, 0.5f, o, 0, 0, 1, 1); },
       Rgb565(10, 20, 5)},
      {"BrightnessRGB", [](int o) { return DrawObjectBrightnessRGB(0, 0, 0.0f, 1.0f, 0.75f, o, 0, 0, 1, 1); },
       Rgb565(0, 41, 7)},
      {"Channels red and blue", [](int o) { return DrawObjectChannels(0, 0, 1, 0, 5, o, 0, 0, 1, 1); },
       Rgb565(20, 0, 10)},
      {"Channels none writes black", [](int o) { return DrawObjectChannels(0, 0, 0, 0, 0, o, 0, 0, 1, 1); }, 0},
      // (20 + 20 + 10) / 3 = 16 in every channel
      {"Grey", [](int o) { return DrawObjectGrey(0, 0, o, 0, 0, 1, 1); }, Rgb565(16, 32, 16)},
  };
  for (const Case& c : cases) {
    ClearBack(d);
    const int obj = MakeObject(1, 1, [](int, int) { return s; });
    EXPECT_EQ(c.draw(obj), 1) << c.name;
    EXPECT_EQ(At(0, 0), c.expected) << c.name << std::hex << ": got " << At(0, 0) << " want " << c.expected;
    EXPECT_EQ(At(1, 0), d) << c.name;
    // A transparent source pixel leaves the destination, whatever the member.
    ClearBack(d);
    const int clear = Solid(1, 1, 0);
    EXPECT_EQ(c.draw(clear), 1);
    EXPECT_EQ(At(0, 0), d) << c.name << " over a transparent pixel";
  }
}

// From column start + 1 on, every step-th column moves the weights one
// notch towards the source; a horizontal ramp restarts on every row and
// counts transparent columns too, a vertical one runs down the rows.
TEST_F(EffectsTest, GradientsRampFromStartEveryStep) {
  // Red 31 over black at source weight 0.5 + n/32: 15, 16, 17, ...
  const int obj =
      MakeObject(20, 20, [](int x, int y) { return static_cast<uint16_t>(x == 11 && y == 0 ? 0 : Rgb565(31, 0, 0)); });
  ClearBack(0);
  EXPECT_EQ(zuDraw::DrawObjectAlphaGradient(0, 0, 0.5f, 0.5f, 0.5f, 0, 10, 2, obj, 0, 0, 20, 20), 1);
  for (int row : {0, 5}) {
    for (int col = 0; col < 12; ++col) {
      if (col == 11 && row == 0) continue;  // the transparent pixel
      EXPECT_EQ(Red(At(col, row)), 15) << col;
    }
    EXPECT_EQ(Red(At(12, row)), 16);
    EXPECT_EQ(Red(At(13, row)), 16);
    EXPECT_EQ(Red(At(14, row)), 17);
    EXPECT_EQ(Red(At(19, row)), 19);
  }
  ClearBack(0);
  EXPECT_EQ(zuDraw::DrawObjectAlphaGradient(0, 0, 0.5f, 0.5f, 0.5f, 1, 10, 2, obj, 0, 0, 20, 20), 1);
  EXPECT_EQ(Red(At(19, 11)), 15);
  EXPECT_EQ(Red(At(0, 12)), 16);
  EXPECT_EQ(Red(At(7, 14)), 17);

  // The crossfade ramp with step 1 from start 0: column i at level i.
  ClearBack(0);
  const int red = Solid(40, 2, Rgb565(31, 0, 0));
  EXPECT_EQ(zuDraw::DrawObjectCrossfadeGradient(0, 50, 0, 0, 0, 0, 0, 1, red, 0, 0, 40, 2), 1);
  for (int col = 0; col < 40; ++col) EXPECT_EQ(Red(At(col, 51)), std::min(col, 31)) << col;
  // start is read as an unsigned 16-bit number: −1 is 65535, never passed.
  ClearBack(0);
  EXPECT_EQ(zuDraw::DrawObjectCrossfadeGradient(0, 50, 16, 16, 16, 0, -1, 1, red, 0, 0, 40, 2), 1);
  EXPECT_EQ(Red(At(39, 50)), 16);
}

TEST_F(EffectsTest, BlurredAveragesABlockThatStaysInsideTheRectangle) {
  // Red = column + 1 over a 20 × 6 picture.
  const int obj = MakeObject(20, 6, [](int x, int) { return Rgb565(x + 1, 0, 0); });
  ClearBack(0);
  EXPECT_EQ(zuDraw::DrawObjectBlurred(0, 0, 4, obj, 0, 0, 20, 6), 1);
  EXPECT_EQ(Red(At(0, 0)), (1 + 2 + 3 + 4) / 4);
  for (int col = 16; col < 20; ++col) EXPECT_EQ(Red(At(col, 5)), (17 + 18 + 19 + 20) / 4) << col;
  // Transparent pixels count as black in a block, and stay unwritten.
  const int holes =
      MakeObject(4, 4, [](int x, int y) { return static_cast<uint16_t>((x + y) % 2 ? Rgb565(16, 0, 8) : 0); });
  ClearBack(Rgb565(1, 1, 1));
  EXPECT_EQ(zuDraw::DrawObjectBlurred(50, 50, 2, holes, 0, 0, 4, 4), 1);
  EXPECT_EQ(At(51, 50), Rgb565(8, 0, 4));
  EXPECT_EQ(At(50, 50), Rgb565(1, 1, 1));
}

TEST_F(EffectsTest, SmoothEdgesAveragesWithTheBackgroundAtTransparentNeighbours) {
  // A plus of opaque pixels in a 3 × 3 rectangle; corners transparent.
  const int obj =
      MakeObject(3, 3, [](int x, int y) { return static_cast<uint16_t>(x == 1 || y == 1 ? Rgb565(30, 60, 30) : 0); });
  ClearBack(Rgb565(0, 0, 0));
  At(10, 10) = Rgb565(3, 6, 3);   // under the top-left corner
  At(12, 10) = Rgb565(6, 12, 6);  // under the top-right corner
  EXPECT_EQ(zuDraw::DrawObjectSmoothEdges(10, 10, obj, 0, 0, 3, 3), 1);
  // Top middle: left and right neighbours transparent, no neighbour above
  // (outside the rectangle); its own channel plus both corners, over 3.
  EXPECT_EQ(At(11, 10), Rgb565((30 + 3 + 6) / 3, ((30 + 3 + 6) / 3) << 1, (30 + 3 + 6) / 3));
  // The centre has no transparent neighbour: written unchanged.
  EXPECT_EQ(At(11, 11), Rgb565(30, 60, 30));
  // Left middle: above and below transparent (black), right opaque.
  EXPECT_EQ(At(10, 11), Rgb565((30 + 3) / 3, ((30 + 3) / 3) << 1, (30 + 3) / 3));
  EXPECT_EQ(At(10, 10), Rgb565(3, 6, 3)) << "transparent positions are never written";
}

// --------------------------------------------------------- geometric members

TEST_F(EffectsTest, RippleWithoutAmplitudeCopiesIncludingBlackAndStepsLeaveGaps) {
  const int obj = MakeObject(8, 8, [](int x, int y) { return static_cast<uint16_t>(x == 3 ? 0 : 1 + x + 8 * y); });
  ClearBack(kWhite);
  EXPECT_EQ(zuDraw::DrawObjectRipple(10, 10, 0, 7, 1, 1.0f, 0.0f, obj, 0, 0, 8, 8), 1);
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x) ASSERT_EQ(At(10 + x, 10 + y), x == 3 ? 0 : 1 + x + 8 * y) << x << "," << y;

  // Step 2 at scale 2: source (i, j) for even i, j lands on (2i, 2j); the
  // rest keeps the old picture.
  ClearBack(kWhite);
  EXPECT_EQ(zuDraw::DrawObjectRipple(10, 10, 0, 7, 2, 2.0f, 0.0f, obj, 0, 0, 8, 8), 1);
  EXPECT_EQ(At(10 + 4, 10 + 8), 1 + 2 + 8 * 4);
  EXPECT_EQ(At(10 + 2, 10 + 2), kWhite);
  EXPECT_EQ(At(11, 10), kWhite);

  // An amplitude moves pixels down. With frequency 0 the cosine is 1, so
  // row j of column 0 (xn = −1) lands at j + (e^(yn² − 1) + 1) × 6 / 2:
  // row 0 at 6, row 1 at 5.94, row 2 at 6.42 (over row 0's pixel: the later
  // plot wins), and nothing reaches the top row.
  ClearBack(kWhite);
  EXPECT_EQ(zuDraw::DrawObjectRipple(10, 10, 6, 0, 1, 1.0f, 0.0f, obj, 0, 0, 8, 8), 1);
  EXPECT_EQ(At(10, 15), 1 + 8);
  EXPECT_EQ(At(10, 16), 1 + 16);
  EXPECT_EQ(At(10, 10), kWhite);
}

TEST_F(EffectsTest, SmearRepeatsTheEdgeOutToTheScreen) {
  zuDraw::SetClip(20, 20, 140, 100);
  const int obj =
      MakeObject(10, 6, [](int x, int y) { return static_cast<uint16_t>(x == 0 && y == 2 ? 0 : 1 + x + 10 * y); });
  // Left: column `edge` across screen columns 0..x−1 of each drawn row, black
  // included, also outside the clip.
  ClearBack(kWhite);
  EXPECT_EQ(zuDraw::DrawObjectSmear(100, 30, 1, 0, obj, 0, 0, 10, 6), 1);
  for (int x = 0; x < 100; ++x) {
    ASSERT_EQ(At(x, 30), 1) << x;
    ASSERT_EQ(At(x, 32), 0) << x;
  }
  EXPECT_EQ(At(104, 31), 1 + 4 + 10);  // beyond the edge the picture itself
  EXPECT_EQ(At(50, 29), kWhite);

  // Right: columns past `edge` repeat column `edge` up to the clip.
  ClearBack(kWhite);
  EXPECT_EQ(zuDraw::DrawObjectSmear(30, 30, 0, 4, obj, 0, 0, 10, 6), 1);
  EXPECT_EQ(At(33, 31), 1 + 3 + 10);
  EXPECT_EQ(At(34, 31), 1 + 4 + 10);
  EXPECT_EQ(At(139, 31), 1 + 4 + 10);
  EXPECT_EQ(At(140, 31), kWhite);

  // Down: rows past `edge` repeat row `edge` down to the clip.
  ClearBack(kWhite);
  EXPECT_EQ(zuDraw::DrawObjectSmear(30, 30, 2, 1, obj, 0, 0, 10, 6), 1);
  EXPECT_EQ(At(35, 30), 1 + 5);
  EXPECT_EQ(At(35, 99), 1 + 5 + 10);
  EXPECT_EQ(At(35, 100), kWhite);

  // Up: row `edge` over every row above, and over the picture up to `edge`.
  ClearBack(kWhite);
  EXPECT_EQ(zuDraw::DrawObjectSmear(30, 30, 3, 2, obj, 0, 0, 10, 6), 1);
  EXPECT_EQ(At(35, 0), 1 + 5 + 20);
  EXPECT_EQ(At(30, 5), 0) << "the fill writes black too";
  EXPECT_EQ(At(30, 31), kWhite) << "inside the picture a black edge pixel is skipped";
  EXPECT_EQ(At(35, 35), 1 + 5 + 50);

  // Any other direction draws nothing.
  ClearBack(kWhite);
  const std::vector<uint16_t> before = Snapshot();
  EXPECT_EQ(zuDraw::DrawObjectSmear(30, 30, 4, 2, obj, 0, 0, 10, 6), 1);
  EXPECT_EQ(Snapshot(), before);
}

TEST_F(EffectsTest, DisplacementPullsPixelsFromBelowByTheRedLevel) {
  // Red 10 everywhere but in column 0 (red 31: 31 rows is past the rectangle).
  const int obj = MakeObject(4, 20, [](int x, int) { return Rgb565(x == 0 ? 31 : 10, 0, 0); });
  auto background = [&] {
    for (int y = 0; y < kH; ++y)
      for (int x = 0; x < kW; ++x) At(x, y) = static_cast<uint16_t>(1000 + y);
  };
  background();
  const std::vector<uint16_t> before = Snapshot();
  EXPECT_EQ(zuDraw::DrawObjectDisplacement(10, 10, 0.0f, obj, 0, 0, 4, 20), 1);
  EXPECT_EQ(Snapshot(), before);
  EXPECT_EQ(zuDraw::DrawObjectDisplacement(10, 10, 1.0f, obj, 0, 0, 4, 20), 1);
  EXPECT_EQ(At(11, 10), 1000 + 20) << "10 rows below";
  EXPECT_EQ(At(11, 19), 1000 + 29) << "the last row whose source still lies inside";
  EXPECT_EQ(At(11, 20), 1000 + 20) << "would reach below the rectangle: unchanged";
  EXPECT_EQ(At(10, 10), 1000 + 10) << "31 rows is past the rectangle";
}

TEST_F(EffectsTest, GlowTrailsFadeByOnePerStep) {
  // Find a noise entry of 0 so the glow is the pixel's own red level.
  int zero = 0;
  const int entries = static_cast<int>(std::size(zuDraw::noiseTable));
  while (zero < entries && zuDraw::noiseTable[zero] != 0) ++zero;
  ASSERT_LT(zero, entries) << "no noise entry of 0";
  const int obj = MakeObject(1, 1, [](int, int) { return Rgb565(4, 0, 0); });
  struct Case {
    int directions;
    std::vector<std::pair<int, int>> stepPlaces;  // (dx, dy) of steps 0, 1, 2 from the pixel
  } cases[] = {
      {16, {{0, 0}, {1, 0}, {2, 0}}},      // right starts on the pixel itself
      {2, {{0, 1}, {0, 2}, {0, 3}}},       // down starts one row away
      {128, {{0, -1}, {1, -2}, {2, -3}}},  // up-right
  };
  for (const Case& c : cases) {
    ClearBack(0);
    zuDraw::glowNoiseIndex = zero;
    EXPECT_EQ(zuDraw::DrawObjectGlow(50, 50, 0, 0, 0, c.directions, 0, obj, 0, 0, 1, 1), 1);
    for (int k = 0; k < 3; ++k) {
      const auto [dx, dy] = c.stepPlaces[k];
      EXPECT_EQ(At(50 + dx, 50 + dy), Rgb565(3 - k, 0, 0)) << c.directions << " step " << k;
    }
    int lit = 0;
    for (int y = 0; y < kH; ++y)
      for (int x = 0; x < kW; ++x) lit += At(x, y) != 0;
    EXPECT_EQ(lit, 3) << "stops at step 3";
    EXPECT_EQ(zuDraw::glowNoiseIndex, zero + 1);
  }
  // With left and right set the pixel itself gains the glow twice.
  ClearBack(0);
  zuDraw::glowNoiseIndex = zero;
  zuDraw::DrawObjectGlow(50, 50, 0, 0, 0, 8 | 16, 0, obj, 0, 0, 1, 1);
  EXPECT_EQ(At(50, 50), Rgb565(6, 0, 0));
}

TEST_F(EffectsTest, GlowStopsAtTheClipAndMovesThroughTheNoise) {
  zuDraw::SetClip(10, 20, 100, 60);
  const int obj = Solid(1, 1, Rgb565(31, 62, 31));
  ClearBack(0);
  const std::vector<uint16_t> before = Snapshot();
  // On the clip's top row: no upward step; on its last row: no downward one.
  zuDraw::DrawObjectGlow(50, 20, 0, 0, 0, 64 | 32 | 128, 1, obj, 0, 0, 1, 1);
  EXPECT_TRUE(UnchangedOutside(before, zuDraw::Rect{50, 20, 51, 21}));
  ClearBack(0);
  zuDraw::DrawObjectGlow(50, 59, 0, 0, 0, 1 | 2 | 4, 1, obj, 0, 0, 1, 1);
  EXPECT_TRUE(UnchangedOutside(before, zuDraw::Rect{50, 59, 51, 60}));
  // One row higher the downward trail has room again.
  ClearBack(0);
  zuDraw::DrawObjectGlow(50, 58, 0, 0, 0, 2, 1, obj, 0, 0, 1, 1);
  EXPECT_NE(At(50, 59), 0);

  // One noise entry per glowing pixel, wrapping from 10000 to 0.
  const int block = Solid(3, 2, kWhite);
  zuDraw::glowNoiseIndex = 9998;
  zuDraw::DrawObjectGlow(30, 30, 1, 1, 1, 255, 0, block, 0, 0, 3, 2);
  EXPECT_EQ(zuDraw::glowNoiseIndex, 4);
}

}  // namespace
