// The ending: its timeline windows, the music, the way back to the title,
// and the ranking board.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/draw.h"
#include "engine/input.h"
#include "engine/system.h"
#include "game/player/player.h"
#include "game/shell/assets.h"
#include "game/shell/ending.h"
#include "game/shell/layout.h"
#include "game/shell/resets.h"
#include "game/shell/scenes.h"
#include "game/shell/state.h"
#include "platform/platform.h"
#include "tests/engine/draw_fixture.h"

namespace {

constexpr uint16_t kPictureColour = 0x1111, kBoardColour = 0x2222, kShipColour = 0x3333;
// What the digit sheet holds in column x: Sheet(x), a value no text colour
// has.
constexpr uint16_t Sheet(int x) { return static_cast<uint16_t>(0x4000 + x); }

// The ending as the stage-5 boss leaves it: every pool reset, the ship at
// its start, on a screen of the layout's size, with pictures that tell
// themselves apart.
class EndingTest : public drawtest::DrawTest {
 protected:
  explicit EndingTest(const Layout& l = layout640) : DrawTest(l.screenWidth, l.screenHeight) {
    layout = &l;
    imgMYGOODN = Solid(300, 100, kPictureColour);
    imgRANKING1 = Solid(400, 100, kBoardColour);
    shipObject = Solid(420, 70, kShipColour);
    // The digit sheet: every pixel tells its column.
    imgSUJI09 = zuDraw::CreateObject(200, 25, 1);
    for (int y = 0; y < 25; ++y)
      for (int x = 0; x < 200; ++x) zuDraw::objects[imgSUJI09].surface->Row(y)[x] = Sheet(x);
    // A stand-in piece, so that the music's calls show in the reports.
    WriteFile("MIDI/LUVA6.MID", {'M', 'T', 'h', 'd'});
    plat::ClearKeys();
    NewGameReset();
    StageReset();
    StageResetBosses();
    for (zuKeyState& k : keyStates) k = kKeyUp;
    shipKind = 1;
    keyControl = 1;
    mouseControl = 0;
    level = 1;
    lastKey = 0;
    hiScore = 500;
    sceneState = 10;
    sceneEntered = 0;
    frameDelta = 0.0f;
  }
  ~EndingTest() override {
    imgMYGOODN = imgRANKING1 = imgSUJI09 = shipObject = 0;
    layout = &layout640;
    lastKey = 0;
    frameDelta = 0.0f;
    sceneState = 0;
  }

  static int Solid(int w, int h, uint16_t colour) {
    const int n = zuDraw::CreateObject(w, h, 1);
    plat::Surface* s = zuDraw::objects[n].surface.get();
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) s->Row(y)[x] = colour;
    return n;
  }

  // One ending frame with the timeline standing at s (no time passes).
  void FrameAt(float s) {
    scrollPos = s;
    sceneEntered = 0;
    EndingScene();
  }

  int Count(uint16_t v, int left, int top, int right, int bottom) const {
    int n = 0;
    for (int y = top; y < bottom; ++y)
      for (int x = left; x < right; ++x) n += Back(x, y) == v;
    return n;
  }

  struct Shown {
    bool picture, board, credits, ship;
  };
  Shown WhatIsShown() const {
    const int dx = layout->offsetX, dy = (layout->screenHeight - 480) / 2;
    const uint16_t navy = plat::ColorRefToPixel(0x800000);
    const int shipX = static_cast<int>(playerX), shipY = static_cast<int>(playerY);
    return Shown{Back(170 + dx + 150, 150) == kPictureColour, Back(120 + dx + 5, 40 + dy + 5) == kBoardColour,
                 Count(navy, 200 + dx, 220, 200 + dx + 200, 272) > 0, Back(shipX + 30, shipY + 35) == kShipColour};
  }

  bool Reported(const std::string& what) const {
    return std::find(reports_.begin(), reports_.end(), what) != reports_.end();
  }
};

class Ending800Test : public EndingTest {
 protected:
  Ending800Test() : EndingTest(layout800) {}
};

// Each window is closed at both ends; the ship and its shots show all the
// way through.
TEST_F(EndingTest, TimelineWindows) {
  ASSERT_EQ(screenOk_, 1);
  struct Case {
    float s;
    bool picture, board, credits;
  };
  const Case cases[] = {
      {0.0f, true, false, false},    {150.0f, true, false, false},  {300.0f, true, false, false},
      {300.5f, false, false, false}, {301.0f, false, true, false},  {500.0f, false, true, false},
      {800.0f, false, true, false},  {800.5f, false, false, false}, {1100.5f, false, false, false},
      {1101.0f, false, false, true}, {1400.0f, false, false, true},
  };
  for (const Case& c : cases) {
    FrameAt(c.s);
    const Shown shown = WhatIsShown();
    EXPECT_EQ(shown.picture, c.picture) << "s " << c.s;
    EXPECT_EQ(shown.board, c.board) << "s " << c.s;
    EXPECT_EQ(shown.credits, c.credits) << "s " << c.s;
    EXPECT_TRUE(shown.ship) << "s " << c.s;
    EXPECT_EQ(sceneState, 10) << "s " << c.s;
  }
}

TEST_F(Ending800Test, TimelineWindowsMoveWithTheLayout) {
  ASSERT_EQ(screenOk_, 1);
  for (float s : {100.0f, 500.0f, 1200.0f}) {
    FrameAt(s);
    const Shown shown = WhatIsShown();
    EXPECT_EQ(shown.picture, s == 100.0f);
    EXPECT_EQ(shown.board, s == 500.0f);
    EXPECT_EQ(shown.credits, s == 1200.0f);
    EXPECT_TRUE(shown.ship);
  }
  // The board's rows on the larger screen: rank digit at x 230, values from
  // x 310, row r at y 225 + 40r.
  FrameAt(500.0f);
  EXPECT_EQ(Back(230, 225), Sheet(20 * 1));
  EXPECT_EQ(Back(310, 225), Sheet(20 * 1));  // "100000000"
  EXPECT_EQ(Back(310 + 20, 225), Sheet(20 * 0));
  EXPECT_EQ(Back(230, 225 + 40 * 6), Sheet(20 * 7));
}

// The clock runs at 18 units a second from 0 at the entry, and the music
// starts on the first frame only.
TEST_F(EndingTest, EntryClockAndMusic) {
  ASSERT_EQ(screenOk_, 1);
  scrollPos = 999.0f;
  stageFrame = 0;
  sceneEntered = 1;
  frameDelta = 0.1f;
  EndingScene();
  EXPECT_FLOAT_EQ(scrollPos, 1.8f);
  EXPECT_EQ(stageFrame, 1);
  EXPECT_TRUE(Reported("midi open MIDI/LUVA6.MID"));
  EXPECT_TRUE(Reported("midi play"));
  const size_t opens = std::count(reports_.begin(), reports_.end(), "midi open MIDI/LUVA6.MID");
  sceneEntered = 0;
  EndingScene();
  EXPECT_FLOAT_EQ(scrollPos, 3.6f);
  EXPECT_EQ(stageFrame, 2);
  EXPECT_EQ(std::count(reports_.begin(), reports_.end(), "midi open MIDI/LUVA6.MID"), opens);
  // The frame counter goes back to 0 when it reaches 100,999,999.
  stageFrame = 100999998;
  EndingScene();
  EXPECT_EQ(stageFrame, 0);
}

// Past the end of the timeline the title follows with a 60-frame type-3
// transition, without a new-game reset; Space does the same at any time
// and resets the game as well. Both leave lastKey alone.
TEST_F(EndingTest, TimeOutAndSpaceLeadToTheTitle) {
  ASSERT_EQ(screenOk_, 1);
  struct Case {
    float s;
    uint32_t key;
    bool newGame;
  };
  const Case cases[] = {{1400.5f, 0, false}, {500.0f, 32, true}, {1500.0f, 32, true}};
  for (const Case& c : cases) {
    sceneState = 10;
    stageFrame = 0;  // the frame starts the music, then stops it
    score = 1234;
    lastKey = c.key;
    reports_.clear();
    zuDraw::transition = {};
    FrameAt(c.s);
    EXPECT_EQ(sceneState, 1) << "s " << c.s;
    EXPECT_EQ(zuDraw::transition.type, 3);
    EXPECT_EQ(zuDraw::transition.length, 60);
    EXPECT_TRUE(Reported("scene 10 -> 1 transition 3 length 60")) << "s " << c.s;
    EXPECT_TRUE(Reported("midi stop")) << "s " << c.s;
    EXPECT_EQ(scrollPos, 0.0f);  // the stage reset ran
    EXPECT_EQ(stageFrame, 0);
    EXPECT_EQ(score, c.newGame ? 0 : 1234) << "s " << c.s;
    EXPECT_EQ(lastKey, c.key);
    // Space at s = 500: the transition lies over the last ending frame,
    // board included.
    if (c.s == 500.0f) {
      EXPECT_EQ(zuDraw::objects[1].surface->Row(45)[125], kBoardColour);
    }
  }
  // A key other than Space leaves the ending running.
  sceneState = 10;
  lastKey = 13;
  FrameAt(500.0f);
  EXPECT_EQ(sceneState, 10);
}

// The first row that the high score or the score reaches takes the high
// score; nothing moves down.
TEST_F(EndingTest, RankingRows) {
  ASSERT_EQ(screenOk_, 1);
  const std::vector<int32_t> fixed = {100000000, 70000000, 30000000, 20000000, 1000000, 700000, 50000};
  struct Case {
    int32_t hi, score;
    std::vector<int32_t> rows;
  };
  const Case cases[] = {
      {75000000, 0, {100000000, 75000000, 30000000, 20000000, 1000000, 700000, 50000}},
      {100000000, 0, fixed},
      {150000000, 150000000, {150000000, 70000000, 30000000, 20000000, 1000000, 700000, 50000}},
      {40000, 40000, fixed},
      {50000, 0, fixed},
      {50001, 0, {100000000, 70000000, 30000000, 20000000, 1000000, 700000, 50001}},
      // The score reaching a row puts the high score there, even a lower one.
      {60000, 700000, {100000000, 70000000, 30000000, 20000000, 1000000, 60000, 50000}},
  };
  for (const Case& c : cases) {
    hiScore = c.hi;
    score = c.score;
    RankingDraw();
    EXPECT_EQ(std::vector<int32_t>(rankingRows, rankingRows + kRankingRows), c.rows) << "hiScore " << c.hi;
  }
  // The drawn row 2 for 75,000,000: rank digit 2 at (150, 205), then
  // "075000000" from x 230, each digit's cell at 20 × digit on the sheet.
  hiScore = 75000000;
  score = 0;
  FillBack(0);
  RankingDraw();
  EXPECT_EQ(Back(150, 205), Sheet(20 * 2));
  const char* digits = "075000000";
  for (int i = 0; i < 9; ++i) EXPECT_EQ(Back(230 + 20 * i + 3, 205 + 3), Sheet(20 * (digits[i] - '0') + 3)) << i;
  EXPECT_EQ(Back(120, 40), kBoardColour);
}

}  // namespace
