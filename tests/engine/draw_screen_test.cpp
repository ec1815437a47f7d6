// Screen set-up and release: sizes, internal objects, the pixel layout, the
// lookup tables, and what a failed set-up leaves behind.
#include <cstring>

#include "game/shell/layout.h"
#include "game/shell/program.h"
#include "game/shell/state.h"
#include "tests/engine/draw_fixture.h"

namespace {

using drawtest::DrawTest;

class Screen800 : public DrawTest {
 protected:
  Screen800() : DrawTest(800, 600) {}
};

// Checks the state a successful Screen(w, h, 2) leaves behind: the clip, back buffer and present
// source span the whole screen, objects 0 to 3 are the named internal surfaces of screen size with
// colour key 0, and every later object slot is empty.
void ExpectScreen(int w, int h) {
  EXPECT_EQ(zuDraw::screenWidth, w);
  EXPECT_EQ(zuDraw::screenHeight, h);
  EXPECT_EQ(zuDraw::clip.left, 0);
  EXPECT_EQ(zuDraw::clip.top, 0);
  EXPECT_EQ(zuDraw::clip.right, w);
  EXPECT_EQ(zuDraw::clip.bottom, h);
  ASSERT_TRUE(zuDraw::backBuffer);
  EXPECT_EQ(zuDraw::backBuffer->Width(), w);
  EXPECT_EQ(zuDraw::backBuffer->Height(), h);
  ASSERT_TRUE(zuDraw::primary);
  EXPECT_EQ(zuDraw::presentSource.right, w);
  EXPECT_EQ(zuDraw::presentSource.bottom, h);
  // The four internal objects carry these fixed names, in this order.
  const char* names[4] = {"内部用１", "内部用２", "内部用３", "内部用４"};
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    const zuDrawObject& o = zuDraw::objects[i];
    ASSERT_TRUE(o.surface);
    EXPECT_STREQ(o.name, names[i]);
    EXPECT_EQ(o.width, w);
    EXPECT_EQ(o.height, h);
    EXPECT_EQ(o.colorKey, 0);
    EXPECT_EQ(o.memoryKind, 2);
    EXPECT_EQ(o.fromPack, 0);
    EXPECT_TRUE(o.surface->HasColorKey());
    EXPECT_EQ(o.surface->ColorKey(), 0);
  }
  // Object 0 starts black: a stretched draw through it shows nothing stale.
  for (int y = 0; y < h; y += 37)
    for (int x = 0; x < w; x += 41) EXPECT_EQ(zuDraw::objects[0].surface->Row(y)[x], 0);
  // Slots from index 4 up to kObjectCount are left untouched by set-up, with no surface and an
  // empty name.
  for (int i = 4; i < zuDraw::kObjectCount; ++i) {
    EXPECT_FALSE(zuDraw::objects[i].surface);
    EXPECT_EQ(zuDraw::objects[i].name[0], '\0');
  }
}

TEST_F(DrawTest, ScreenAt640SetsUpSurfacesAndInternalObjects) {
  // screenOk_ holds the fixture's own Screen result, and 1 means success.
  ASSERT_EQ(screenOk_, 1);
  ExpectScreen(640, 480);
  // Google Test builds the streamed message only when the check fails, when reports_ has an entry,
  // so front() is never read on an empty list.
  EXPECT_TRUE(reports_.empty()) << reports_.front();
}

TEST_F(Screen800, ScreenAt800SetsUpSurfacesAndInternalObjects) {
  ASSERT_EQ(screenOk_, 1);
  ExpectScreen(800, 600);
}

// In 565 layout red takes bits 11 to 15, green 5 to 10 and blue 0 to 4. shift5 places a 5-bit
// value at the top of its channel, so green's is 6, one above its position.
TEST_F(DrawTest, PixelFormatIs565AndTheDeviceStretches) {
  const zuPixelFormat& f = zuDraw::pixelFormat;
  EXPECT_EQ(f.channel[0].mask, 0xF800u);
  EXPECT_EQ(f.channel[0].position, 11);
  EXPECT_EQ(f.channel[0].max, 31u);
  EXPECT_EQ(f.channel[0].shift5, 11);
  EXPECT_EQ(f.channel[1].mask, 0x07E0u);
  EXPECT_EQ(f.channel[1].position, 5);
  EXPECT_EQ(f.channel[1].max, 63u);
  EXPECT_EQ(f.channel[1].shift5, 6);
  EXPECT_EQ(f.channel[2].mask, 0x001Fu);
  EXPECT_EQ(f.channel[2].position, 0);
  EXPECT_EQ(f.channel[2].shift5, 0);
  // halfMask clears the top bit of each channel, so (p >> 1) & halfMask halves all three channels
  // without a bit carrying into the next. halfMask2 does the same for two pixels packed in 32
  // bits.
  EXPECT_EQ(f.halfMask, 0x7BEFu);
  EXPECT_EQ(f.halfMask2, 0x7BEF7BEFu);
  EXPECT_EQ(f.white, 0xFFFFu);
  // The software device has no 3D hardware, so its emulation capabilities
  // decide, and it stretches.
  EXPECT_EQ(zuDraw::deviceFound, 0);
  EXPECT_EQ(zuDraw::hardwareStretch, 1);
}

// Entries are 360 × sin(i°), truncated toward zero. For example 360 × sin 45° = 254.56 gives 254,
// and 30° gives 179, not 180.
TEST_F(DrawTest, SineTableTellingRows) {
  const struct {
    int i, v;
  } rows[] = {{0, 0},   {1, 6},      {30, 179},   {45, 254},   {90, 360}, {150, 179},
              {180, 0}, {210, -180}, {270, -360}, {330, -180}, {359, -6}, {120, 311}};
  for (const auto& r : rows) EXPECT_EQ(zuDraw::sineTable[r.i], r.v) << "row " << r.i;
}

// Green keeps only its top five of six bits, so 0x0020 splits to green 0 and 0x0040 to green 1.
TEST_F(DrawTest, BlendTablesTellingRows) {
  const struct {
    uint16_t pixel;
    uint8_t r, g, b;
  } split[] = {{0xFFFF, 31, 31, 31}, {0xF800, 31, 0, 0}, {0x07E0, 0, 31, 0},  {0x001F, 0, 0, 31},
               {0x0020, 0, 0, 0},    {0x0040, 0, 1, 0},  {0x8410, 16, 16, 16}};
  for (const auto& s : split) {
    SCOPED_TRACE(s.pixel);
    EXPECT_EQ(zuDraw::rgbOfPixel[s.pixel][0], s.r);
    EXPECT_EQ(zuDraw::rgbOfPixel[s.pixel][1], s.g);
    EXPECT_EQ(zuDraw::rgbOfPixel[s.pixel][2], s.b);
  }
  for (int c = 0; c < 3; ++c) {
    SCOPED_TRACE(c);
    const int shift = zuDraw::pixelFormat.channel[c].shift5;
    // The sum saturates at 31, so 20 + 20 gives 31, while 3 + 4 gives 7. Each result is stored
    // already shifted into its channel.
    EXPECT_EQ(zuDraw::additiveTable[c][0][20][20], 31 << shift);
    EXPECT_EQ(zuDraw::additiveTable[c][0][3][4], 7 << shift);
    EXPECT_EQ(zuDraw::additiveTable[c][10][5][4], 4 << shift);  // a - level below 0 counts 0
    for (int a = 0; a < 32; a += 7) {
      // Level 31 yields the second value whole and level 0 the first.
      EXPECT_EQ(zuDraw::crossfadeTable[c][31][a][19], 19 << shift);
      EXPECT_EQ(zuDraw::crossfadeTable[c][0][a][19], a << shift);
    }
    EXPECT_EQ(zuDraw::crossfadeTable[c][16][20][20], 9 << shift);  // 4 + 5
    // Subtraction floors at 0: 10 − 3 gives 7, but 3 − 10 gives 0.
    EXPECT_EQ(zuDraw::subtractiveTable[c][10][3], 7 << shift);
    EXPECT_EQ(zuDraw::subtractiveTable[c][3][10], 0);
  }
  // Each entry is its index divided by 3 and truncated: 93 gives 31, 47 gives 15 and 2 gives 0.
  EXPECT_EQ(zuDraw::averageTable[93], 31);
  EXPECT_EQ(zuDraw::averageTable[2], 0);
  EXPECT_EQ(zuDraw::averageTable[47], 15);
}

// Reseeding and replaying Rand() % 3 must reproduce the table entry by entry. The matching
// generator state afterwards shows Screen takes nothing else from the generator.
TEST_F(DrawTest, NoiseTableIsDrawnFromTheProjectGenerator) {
  zuDraw::Release();
  plat::Srand(777);
  ASSERT_EQ(zuDraw::Screen(640, 480, 2), 1);
  const uint32_t after = plat::RandState();
  plat::Srand(777);
  int counts[3] = {};
  for (int i = 0; i < 10000; ++i) {
    const int expect = plat::Rand() % 3;
    ASSERT_EQ(zuDraw::noiseTable[i], expect) << "entry " << i;
    ++counts[expect];
  }
  // Exactly 10,000 draws at set-up.
  EXPECT_EQ(plat::RandState(), after);
  // About a third of the draws each; roughly 3,333 are expected.
  EXPECT_GT(counts[0], 3000);
  EXPECT_GT(counts[2], 3000);
}

TEST_F(DrawTest, DepthFallbacksAreTriedInOrder) {
  zuDraw::Release();
  // On this device 32 and then 24 fail, and set-up settles on the last choice, 16.
  zuDraw::SetColorDepth(32, 24, 16);
  EXPECT_EQ(zuDraw::Screen(640, 480, 2), 1);
  EXPECT_EQ(zuDraw::colorDepth, 16);
  zuDraw::Release();
  zuDraw::SetColorDepth(32, 0, 16);  // a first fallback of 0 stops the search
  EXPECT_EQ(zuDraw::Screen(640, 480, 2), 0);
  EXPECT_EQ(reports_.back(), "error zuDraw::Screen : 解像度が変更できません");
}

TEST_F(DrawTest, FailedSetUpReportsAndLeavesNothingToDrawThrough) {
  zuDraw::Release();
  reports_.clear();
  // Width -1 selects the stored default size, which nothing sets: 0 × 0.
  EXPECT_EQ(zuDraw::Screen(-1, 0, 2), 0);
  // A failed set-up raises the system error flag and shows exactly one message box.
  EXPECT_EQ(zuSystem::errorFlag, 1);
  ASSERT_EQ(reports_.size(), 1u);
  EXPECT_EQ(reports_[0], "error zuDraw::Screen : 解像度が変更できません");
  EXPECT_EQ(backend_.MessageBoxes(), 1);
  EXPECT_FALSE(zuDraw::backBuffer);
  // Every drawing call finds no screen and does nothing.
  EXPECT_NE(zuDraw::ClearScreen(), plat::Status::Ok);
  zuDraw::DrawObject(0, 0, 0, 0, 0, 10, 10);
  zuDraw::DrawObjectStretched(0, 0, 0, 0, 0, 10, 10, 20, 20);
  EXPECT_EQ(zuDraw::Present(), 0);
  EXPECT_EQ(zuDraw::WriteScreenshot((dir_ + "x.bmp").c_str(), 10, 10), 0);
}

// With an extra object from MarkerObject in place, every slot, not only the four internal ones,
// must end empty.
TEST_F(DrawTest, ReleaseFreesEveryObject) {
  MarkerObject(8, 8);
  zuDraw::Release();
  EXPECT_EQ(zuDraw::ddraw, nullptr);
  EXPECT_FALSE(zuDraw::backBuffer);
  EXPECT_FALSE(zuDraw::primary);
  for (const auto& o : zuDraw::objects) {
    EXPECT_FALSE(o.surface);
    EXPECT_EQ(o.name[0], '\0');
  }
  zuDraw::Release();  // twice is harmless
}

// A set-up that fails at start-up ends the program: the error box shows and
// the main loop stops before any scene runs.
TEST_F(DrawTest, FailedSetUpAtStartUpEndsTheProgram) {
  zuDraw::Release();
  reports_.clear();
  // The global layout is swapped for an all-zero one so that start-up asks for a 0 × 0 screen. It
  // is restored right after ProgramStart, before any check.
  const Layout* saved = layout;
  static const Layout kNoScreen{};  // a 0 × 0 screen cannot be set up
  layout = &kNoScreen;
  // ProgramStart still returns true. The failure shows instead through the message box, the
  // finished shutdown and a scene state left at 0.
  ASSERT_TRUE(ProgramStart(""));
  layout = saved;
  EXPECT_EQ(backend_.MessageBoxes(), 1);
  EXPECT_EQ(zuSystem::shutdownDone, 1);
  EXPECT_EQ(sceneState, 0);
  // The message pump reports the program over, and the window is already closed.
  EXPECT_FALSE(PumpMessages());
  EXPECT_FALSE(backend_.WindowOpen());
}

}  // namespace
