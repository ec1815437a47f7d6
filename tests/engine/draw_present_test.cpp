// The present, the scene transitions, the snapshot, the clip wipes and the
// screenshot writer.
#include <sys/stat.h>

#include <algorithm>
#include <fstream>
#include <iterator>

#include "game/shell/scenes.h"
#include "game/shell/state.h"
#include "tests/engine/draw_fixture.h"

namespace {

using drawtest::DrawTest;

constexpr uint16_t kOld = 0x1111, kNew = 0x2222;

class Present : public DrawTest {
 protected:
  void SetUp() override {
    ASSERT_EQ(screenOk_, 1);
    zuDraw::SetClip(0, 0, 640, 480);
  }
  // The outgoing frame: every row of the snapshot carries its row number.
  void Snapshot() {
    for (int y = 0; y < 480; ++y)
      for (int x = 0; x < 640; ++x) zuDraw::backBuffer->Row(y)[x] = static_cast<uint16_t>(kOld + y);
    ASSERT_EQ(zuDraw::CaptureScreen(1, 0, 0, 640, 480), plat::Status::Ok);
  }
  void Start(int type, int length) {
    Snapshot();
    zuDraw::transition.type = type;
    zuDraw::transition.length = length;
    zuDraw::transition.progress = length;
    zuDraw::transition.direction = -1;
  }
  // One frame of the new scene, then the present.
  void Frame() {
    FillBack(kNew);
    zuDraw::Present();
  }
  bool RowIsNew(int y) {
    for (int x = 0; x < 640; ++x)
      if (Back(x, y) != kNew) return false;
    return true;
  }
};

TEST_F(Present, PresentShowsTheBackBuffer) {
  FillBack(0x4321);
  zuDraw::backBuffer->Row(479)[639] = 0x1234;
  EXPECT_EQ(zuDraw::Present(), 1);
  ASSERT_EQ(backend_.FrameWidth(), 640);
  EXPECT_EQ(backend_.Frame()[0], 0x4321);
  EXPECT_EQ(backend_.Frame()[479 * 640 + 639], 0x1234);
  // A lost back buffer loses the frame and is restored.
  zuDraw::backBuffer->MarkLost();
  FillBack(0x0F0F);
  EXPECT_EQ(zuDraw::Present(), 0);
  EXPECT_EQ(backend_.Frame()[0], 0x4321);
  EXPECT_FALSE(zuDraw::backBuffer->IsLost());
}

// Every type, the unused ones and an unknown one included, runs p = L … 1
// on L presents and ends on the next; a fade-out runs 1 … 10.
TEST_F(Present, EveryTransitionTypeEndsOnItsFrameCount) {
  for (int type = 0; type <= 13; ++type)
    for (int length : {1, 26}) {
      SCOPED_TRACE("type " + std::to_string(type) + " length " + std::to_string(length));
      Start(type, length);
      for (int frame = 1; frame <= length; ++frame) {
        ASSERT_EQ(zuDraw::transition.progress, length - frame + 1);
        Frame();
      }
      EXPECT_EQ(zuDraw::transition.progress, 0);
      EXPECT_EQ(zuDraw::transition.direction, 0);
      Frame();
      EXPECT_TRUE(RowIsNew(1));
      EXPECT_TRUE(RowIsNew(479));
    }
  zuDraw::transition.type = 1;
  zuDraw::StartFadeOut();
  int frames = 0;
  while (zuDraw::transition.direction != 0 && frames < 100) {
    Frame();
    ++frames;
  }
  EXPECT_EQ(frames, 10);
  zuDraw::StartFadeIn();
  EXPECT_EQ(zuDraw::transition.progress, 10);
  EXPECT_EQ(zuDraw::transition.direction, -1);
}

TEST_F(Present, LineTransitionUncoversEveryPthRow) {
  Start(1, 26);
  Frame();  // p = 26
  for (int y = 0; y < 480; ++y) {
    if (y % 26 == 0)
      ASSERT_TRUE(RowIsNew(y)) << y;
    else
      ASSERT_EQ(Back(5, y), kOld + y) << y;
  }
  for (int i = 0; i < 24; ++i) Frame();
  Frame();  // p = 1: the new scene whole
  for (int y = 0; y < 480; ++y) ASSERT_TRUE(RowIsNew(y)) << y;
  EXPECT_EQ(zuDraw::transition.progress, 0);
}

TEST_F(Present, ShakingTransitionDrawsOneRandomValuePerOldRow) {
  zuDraw::SetClip(140, 0, 500, 480);
  Start(3, 26);
  // A snapshot whose pixels tell their column, so the sideways shift shows.
  for (int y = 0; y < 480; ++y)
    for (int x = 0; x < 640; ++x) zuDraw::objects[1].surface->Row(y)[x] = static_cast<uint16_t>(x + 1);
  for (int i = 0; i < 24; ++i) Frame();
  ASSERT_EQ(zuDraw::transition.progress, 2);  // odd rows are old: 240 draws
  const uint32_t seed = plat::RandState();
  Frame();
  const uint32_t after = plat::RandState();
  plat::Srand(seed);
  int lowest = 99, highest = -99;
  for (int y = 1; y < 480; y += 2) {
    const int j = plat::Rand() % (2 * 24 + 2) - 25;  // -25 … 24
    lowest = std::min(lowest, j);
    highest = std::max(highest, j);
    EXPECT_EQ(Back(300, y), 300 - j + 1) << y;
    EXPECT_EQ(Back(139, y), kNew);  // the playfield only
    EXPECT_EQ(Back(500, y), kNew);
    EXPECT_TRUE(y + 1 == 480 || RowIsNew(y + 1));
  }
  EXPECT_EQ(plat::RandState(), after);
  EXPECT_LT(lowest, -15);
  EXPECT_GT(highest, 15);
}

TEST_F(Present, SlidingTransitionsMoveByWholeSteps) {
  // 480 / 26 = 18 rows a frame; on the last frame 12 rows are left.
  Start(5, 26);
  Frame();
  EXPECT_EQ(Back(0, 0), kOld + 18);
  EXPECT_TRUE(RowIsNew(480 - 18));
  for (int i = 0; i < 24; ++i) Frame();
  Frame();  // k = 26
  EXPECT_EQ(Back(0, 11), kOld + 479);
  EXPECT_TRUE(RowIsNew(12));

  Start(6, 26);
  Frame();
  EXPECT_TRUE(RowIsNew(17));
  EXPECT_EQ(Back(0, 18), kOld);

  Start(9, 26);  // splits: (240 / 26) × 1 = 9 rows each way
  Frame();
  EXPECT_EQ(Back(0, 0), kOld + 9);
  EXPECT_TRUE(RowIsNew(235));
  EXPECT_EQ(Back(0, 249), kOld + 240);

  Start(11, 26);  // wiped from the right: columns 0 … (640 / 26) × 26 - 1 = 623
  Frame();
  EXPECT_EQ(Back(623, 5), kOld + 5);
  EXPECT_EQ(Back(624, 5), kNew);
}

TEST_F(Present, FramesAreKeptOnlyWhileAsked) {
  FillBack(0x4321);
  zuDraw::Present();
  backend_.KeepFrames(false);
  FillBack(0x1234);
  EXPECT_EQ(zuDraw::Present(), 1);
  EXPECT_EQ(backend_.Frame()[0], 0x4321);
  backend_.KeepFrames(true);
  zuDraw::Present();
  EXPECT_EQ(backend_.Frame()[0], 0x1234);
}

TEST_F(Present, SceneChangeSnapshotsAndTheNextPresentsDrawTheTransition) {
  FillBack(0x0F00);
  sceneState = 1;
  reports_.clear();
  SceneChange(1, 26, 11);
  ASSERT_EQ(reports_.size(), 1u);
  EXPECT_EQ(reports_[0], "scene 1 -> 11 transition 1 length 26");
  FillBack(kNew);
  zuDraw::Present();
  EXPECT_EQ(backend_.Frame()[1 * 640 + 3], 0x0F00);
  EXPECT_EQ(backend_.Frame()[26 * 640 + 3], kNew);
  EXPECT_EQ(zuDraw::transition.progress, 25);
}

TEST_F(Present, CaptureKeepsInsideBothSurfaces) {
  FillBack(0x0ABC);
  zuDraw::ClearObject(1);
  EXPECT_EQ(zuDraw::CaptureScreen(1, 600, 400, 700, 500), plat::Status::Ok);
  EXPECT_EQ(zuDraw::objects[1].surface->Row(79)[39], 0x0ABC);
  EXPECT_EQ(zuDraw::objects[1].surface->Row(80)[40], 0);
  EXPECT_NE(zuDraw::CaptureScreen(999, 0, 0, 640, 480), plat::Status::Ok);
}

TEST_F(Present, ClipWipes) {
  zuDraw::SetClip(140, 0, 500, 480);
  frameDelta = 0.1f;
  EXPECT_EQ(zuDraw::StartClipWipe(0, 1, 1000.0f, 0), 1);
  EXPECT_EQ(zuDraw::clip.top, 480);
  EXPECT_EQ(zuDraw::StartClipWipe(0, 2, 10.0f, 0), 0);  // one runs: refused, nothing changes
  EXPECT_EQ(zuDraw::clipWipeKind, 1);
  int steps = 0;
  while (zuDraw::StepClipWipe() && steps < 1000) ++steps;
  EXPECT_EQ(steps, 5);  // 101 rows a step, 480 rows
  EXPECT_EQ(zuDraw::clip.top, 0);
  EXPECT_EQ(zuDraw::clipWipeOpened, 1);
  EXPECT_EQ(zuDraw::clipWipeState, 0);

  for (int kind = 1; kind <= 9; ++kind) {
    SCOPED_TRACE(kind);
    zuDraw::SetClip(140, 0, 500, 480);
    zuDraw::clipWipeState = 0;
    ASSERT_EQ(zuDraw::StartClipWipe(1, kind, 300.0f, 40), 1);
    steps = 0;
    while (zuDraw::StepClipWipe() && steps < 1000) ++steps;
    ASSERT_LT(steps, 1000);
    EXPECT_EQ(zuDraw::clipWipeState, -1);
    EXPECT_EQ(zuDraw::clipWipeClosed, 1);
    ASSERT_EQ(zuDraw::StartClipWipe(0, kind, 300.0f, 40), 1);
    EXPECT_EQ(zuDraw::savedClip.left, 140);  // the full clip came back first
    steps = 0;
    while (zuDraw::StepClipWipe() && steps < 1000) ++steps;
    ASSERT_LT(steps, 1000);
    EXPECT_EQ(zuDraw::clip.left, 140);
    EXPECT_EQ(zuDraw::clip.top, 0);
    EXPECT_EQ(zuDraw::clip.right, 500);
    EXPECT_EQ(zuDraw::clip.bottom, 480);
  }
  zuDraw::CloseClip();
  EXPECT_EQ(zuDraw::clip.right, zuDraw::clip.left);
  EXPECT_EQ(zuDraw::clipWipeState, -1);
  zuDraw::clip = zuDraw::savedClip;
  zuDraw::clipWipeState = 0;
  frameDelta = 0.0f;
}

TEST_F(Present, HelpToggleNeedsLoadedHelp) {
  zuDraw::ToggleHelp();
  EXPECT_EQ(zuDraw::helpOn, 0);
  zuDraw::helpHeight = 100;
  zuDraw::ToggleHelp();
  EXPECT_EQ(zuDraw::helpOn, 1);
  zuDraw::ToggleHelp();
  EXPECT_EQ(zuDraw::helpOn, 0);
}

std::vector<uint8_t> ReadAll(const std::string& path) {
  std::ifstream f(path, std::ios::binary);
  return std::vector<uint8_t>(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
}
uint32_t U32(const std::vector<uint8_t>& b, size_t at) {
  return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (static_cast<uint32_t>(b[at + 3]) << 24);
}

TEST_F(Present, ScreenshotLayout) {
  FillBack(0);
  zuDraw::backBuffer->Row(9)[0] = 0xF800;   // bottom-left: red
  zuDraw::backBuffer->Row(0)[99] = 0x07E0;  // top-right: green
  zuDraw::backBuffer->Row(0)[100] = 0x001F;
  ASSERT_EQ(zuDraw::SaveScreenshot("shot.bmp", 100, 10), 1);
  std::vector<uint8_t> b = ReadAll(dir_ + "shot.bmp");
  ASSERT_EQ(b.size(), 58u + 3000u);
  EXPECT_EQ(b[0], 'B');
  EXPECT_EQ(b[1], 'M');
  EXPECT_EQ(U32(b, 2), 3058u);
  EXPECT_EQ(U32(b, 10), 58u);
  EXPECT_EQ(U32(b, 14), 40u);
  EXPECT_EQ(U32(b, 18), 100u);
  EXPECT_EQ(U32(b, 22), 10u);
  EXPECT_EQ(b[26], 1);
  EXPECT_EQ(b[28], 24);
  EXPECT_EQ(U32(b, 34), 3000u);
  EXPECT_EQ(U32(b, 38), 2834u);
  EXPECT_EQ(U32(b, 42), 2834u);
  EXPECT_EQ(U32(b, 54), 0u);
  // The first stored row is the bottom one: red at its start (b, g, r).
  EXPECT_EQ(b[58], 0);
  EXPECT_EQ(b[59], 0);
  EXPECT_EQ(b[60], 248);
  // The last stored row is the top one: green at its end, channel << 3.
  const size_t top = 58 + 9 * 300 + 99 * 3;
  EXPECT_EQ(b[top + 1], 248);
  EXPECT_EQ(b[top + 2], 0);

  ASSERT_EQ(zuDraw::SaveScreenshot("odd.bmp", 101, 2), 1);
  b = ReadAll(dir_ + "odd.bmp");
  ASSERT_EQ(b.size(), 58u + 2 * 304u);
  EXPECT_EQ(b[58 + 304 + 300], 248);  // top row, column 100: blue
  EXPECT_EQ(b[58 + 304 + 303], 0);    // padding

  // A file that cannot be made, a size past the back buffer, a lock that
  // fails: each is a failure and leaves no file.
  EXPECT_EQ(zuDraw::SaveScreenshot("no/such/folder/x.bmp", 10, 10), 0);
  EXPECT_EQ(zuDraw::SaveScreenshot("big.bmp", 641, 10), 0);
  zuDraw::backBuffer->MarkLost();
  EXPECT_EQ(zuDraw::SaveScreenshot("lost.bmp", 10, 10), 0);
  struct stat st;
  EXPECT_NE(stat((dir_ + "big.bmp").c_str(), &st), 0);
  EXPECT_NE(stat((dir_ + "lost.bmp").c_str(), &st), 0);
}

}  // namespace
