// The stage-4 boss: the picture that rises before it enters, its entry,
// rest and loop in both layouts, its three flames and its defeat, which
// leads to stage 5.
#include <gtest/gtest.h>

#include <iterator>

#include "engine/draw.h"
#include "engine/sound.h"
#include "game/shell/assets.h"
#include "tests/game/stage4_fixture.h"

namespace {

using stage4test::Stage4Test;

class Boss4Test : public Stage4Test {};

// Frames of 1/16 s step the move timer by 0.625, so frame n holds t = 0.625 n
// until the loop; the picture rises 25 px and the boss descends 6.25 px a
// frame.
struct Checkpoint {
  int frame;
  float bossX, bossY;
  float introX, introY;
  const char* what;
};

void CheckScript(const Checkpoint* points, int count) {
  int done = 0;
  for (int c = 0; c < count; ++c) {
    const Checkpoint& p = points[c];
    for (; done < p.frame; ++done) Boss4Move();
    EXPECT_EQ(boss4.x, p.bossX) << "frame " << p.frame << ": " << p.what;
    EXPECT_EQ(boss4.y, p.bossY) << "frame " << p.frame << ": " << p.what;
    EXPECT_EQ(boss4IntroPicture.x, p.introX) << "frame " << p.frame << ": " << p.what;
    EXPECT_EQ(boss4IntroPicture.y, p.introY) << "frame " << p.frame << ": " << p.what;
  }
}

// clang-format off
constexpr Checkpoint kScript[] = {
    {1,   -500, 2550, 80,   480, "t 0.625: the picture set to wait at the bottom edge"},
    {32,  -500, 2550, 80,   480, "t 20: still waiting"},
    {33,  -500, 2550, 80,   480, "t 20.625: between the picture's windows"},
    {34,  -500, 2550, 80,   455, "t 21.25: rising"},
    {71,  -500, 2550, 80,   -470, "t 44.375: its top 470 px above the screen"},
    {72,  -500, 2550, -500, 2550, "t 45: past -480, stopped and parked"},
    {73,  -500, 2550, 80,   2550, "t 45.625: its window still sets x"},
    {95,  -500, 2550, 80,   2550, "t 59.375: between windows"},
    {96,  130,  -460, 80,   2550, "t 60: the boss placed above the screen"},
    {145, 130,  -460, 80,   2550, "t 90.625: between windows"},
    {146, 130,  -453.75f, 80, 2550, "t 91.25: descending at 100 px/s"},
    {215, 130,  -22.5f, 80, 2550, "t 134.375"},
    {216, 130,  0,    80,   2550, "t 135: the last descent step, then the rest"},
    {259, 130,  0,    80,   2550, "t 161.875: resting"},
    {273, 200,  0,    80,   2550, "t 170.625: swayed right at 80 px/s"},
    {275, 200,  0,    80,   2550, "t 171.875: between windows"},
    {304, 55,   0,    80,   2550, "t 190: swayed left"},
    {320, 130,  0,    80,   2550, "t 200: back in the middle"},
    {336, 223.75f, 46.875f, 80, 2550, "t 210: the diamond's first corner"},
    {368, 36.25f, 46.875f, 80, 2550, "t 230: its third corner"},
    {384, 130,  0,    80,   2550, "t 240: closed"},
    {386, 130,  0,    80,   2550, "t 241.25: the timer goes back to 151"},
    {387, 130,  0,    80,   2550, "t 151.625: the rest again"},
};
// clang-format on

TEST_F(Boss4Test, PictureRisesThenTheBossEntersRestsSwaysAndLoops) {
  CheckScript(kScript, static_cast<int>(std::size(kScript)));
  EXPECT_EQ(boss4.moveTimer, 151.625f);
}

// The picture starts 120 px lower there, so it is parked 5 frames later.
TEST_F(Boss4Test, TheLargerLayoutMovesThePictureAndThePlacesBy80) {
  layout = &layout800;
  // clang-format off
  const Checkpoint points[] = {
      {1,   -500, 2550,  160,  600,  "waiting at the bottom edge"},
      {34,  -500, 2550,  160,  575,  "rising"},
      {76,  -500, 2550,  160,  -475, "its top 475 px above the screen"},
      {77,  -500, 2550,  -500, 2550, "parked"},
      {96,  210,  -460,  160,  2550, "the boss placed above the screen"},
      {216, 210,  0,     160,  2550, "at rest"},
      {273, 280,  0,     160,  2550, "swayed right"},
  };
  // clang-format on
  CheckScript(points, static_cast<int>(std::size(points)));
}

// The picture waits at the bottom edge (480, or 600 in the larger layout),
// rises 25 px a frame and is parked for good once its top is above -480.
TEST_F(Boss4Test, ThePictureWaitsAtTheBottomRisesAndIsParked) {
  struct Case {
    int frames;
    float y;
  };
  for (const auto* l : {&layout640, &layout800}) {
    layout = l;
    StageResetBosses();
    const float bottom = static_cast<float>(l->screenHeight);
    const Case cases[] = {{32, bottom}, {33, bottom}, {34, bottom - 25}, {60, bottom - 25 * 27}};
    int done = 0;
    for (const Case& c : cases) {
      for (; done < c.frames; ++done) Boss4Move();
      EXPECT_EQ(boss4IntroPicture.y, c.y) << "frame " << c.frames << ", layout " << l->screenHeight;
      EXPECT_EQ(boss4IntroPicture.speed, 400.0f);
    }
    while (boss4IntroPicture.y != 2550.0f && done < 200) {
      Boss4Move();
      ++done;
    }
    EXPECT_EQ(boss4IntroPicture.speed, 0.0f);
    EXPECT_LT(boss4.moveTimer, 59.0f) << "parked within its window";
  }
}

// The picture is drawn where it stood before this frame's step: at the
// bottom edge while it waits (off the playfield), then rising; in the gaps
// between its windows, and once parked, nothing is shown.
TEST_F(Boss4Test, ThePictureIsDrawnBeforeItMoves) {
  imgBOS511 = MarkerObject(480, 480);
  for (int i = 0; i < 34; ++i) Boss4Move();  // first rising frame: drawn at 480, now at 455
  FillBack(0);
  Boss4Move();  // drawn at 455, then to 430
  EXPECT_EQ(Back(80, 455), drawtest::Marker(0, 0));
  EXPECT_EQ(Back(80 + 479, 479), drawtest::Marker(479, 24));
  EXPECT_EQ(Back(80, 454), 0);
  while (boss4.moveTimer < 58.0f) Boss4Move();
  FillBack(0);
  Boss4Move();  // t 58.75: the parked picture is drawn off the playfield
  Boss4Move();  // t 59.375: the gap before the boss
  EXPECT_EQ(boss4.moveTimer, 59.375f);
  for (int y = 0; y < 480; y += 40) EXPECT_EQ(Back(300, y), 0) << y;
}

// All three flames burn from 60 hit points, none above it or at 0.
TEST_F(Boss4Test, ThreeFlamesFrom60HitPoints) {
  imgZBAK3B = MarkerObject(800, 80);
  BossAtRest();
  struct Case {
    float hp;
    bool burns;
  };
  for (const Case& c : {Case{61, false}, Case{60, true}, Case{1, true}}) {
    FillBack(0);
    boss4.hp = c.hp;
    boss4.fireFrame = 0;
    Boss4Draw();
    EXPECT_EQ(Back(130 + 30 + 79, 20 + 79) == drawtest::Marker(79, 79), c.burns) << "hp " << c.hp;
    EXPECT_EQ(Back(130 + 270 + 79, 20 + 79) == drawtest::Marker(79, 79), c.burns) << "hp " << c.hp;
    EXPECT_EQ(Back(130 + 150 + 79, 100 + 79) == drawtest::Marker(79, 79), c.burns) << "hp " << c.hp;
  }
}

// The defeat runs 7 s of its clock, stops the music on the way and hands
// over to stage 5 with the band transition of 30 frames, after both resets.
TEST_F(Boss4Test, DefeatLeadsToStage5) {
  BossAtRest();
  boss4.hp = 0.0f;
  boss4ArmStrike1State.running = 1;
  int frames = 0;
  while (sceneState == kSceneStage4 && frames < 200) {
    Boss4Draw();
    ++frames;
  }
  EXPECT_EQ(sceneState, kSceneStage5);
  EXPECT_EQ(frames, 113);  // the clock passes 70 on the 113th step of 0.625
  EXPECT_EQ(zuDraw::transition.type, zuDraw::kTransitionJitterLines);
  EXPECT_EQ(zuDraw::transition.length, 30);
  EXPECT_EQ(boss4.hp, 1000.0f);
  EXPECT_EQ(boss4.x, -500.0f);
  EXPECT_EQ(boss4ArmStrike1State.running, 0);
}

}  // namespace
