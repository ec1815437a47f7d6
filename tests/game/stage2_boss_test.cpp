// The stage-2 boss: its fly-by, entry and sways, its fire pairs and markers,
// and its defeat into stage 3.
#include <gtest/gtest.h>

#include <iterator>
#include <vector>

#include "engine/draw.h"
#include "engine/sound.h"
#include "game/shell/assets.h"
#include "tests/game/stage2_fixture.h"

namespace {

using stage2test::kFrame;
using stage2test::Stage2Test;

class Boss2Test : public Stage2Test {};

// Frames of 1/16 s step the move timer by 0.625, so frame n holds t = 0.625 n.
struct Checkpoint {
  int frame;
  float bossX, bossY;
  float flyByX, flyByY;
};

void CheckScript(const Checkpoint* points, int count) {
  int done = 0;
  for (int c = 0; c < count; ++c) {
    const Checkpoint& p = points[c];
    for (; done < p.frame; ++done) Boss2Move();
    EXPECT_EQ(boss2.x, p.bossX) << "frame " << p.frame;
    EXPECT_EQ(boss2.y, p.bossY) << "frame " << p.frame;
    EXPECT_EQ(boss2FlyByPicture.x, p.flyByX) << "frame " << p.frame;
    EXPECT_EQ(boss2FlyByPicture.y, p.flyByY) << "frame " << p.frame;
  }
}

TEST_F(Boss2Test, FlyByThenPlacedAboveTheScreenDescendsAndRestsAt70_0) {
  const Checkpoint points[] = {
      {1, -500, 2550, 70, 480},                                       // the body picture waits at the bottom edge
      {22, -500, 2550, 70, 480},                                      // t 13.75: between the fly-by's windows
      {23, -500, 2550, 70, 448.75f},                                  // t 14.375: up at 500 px/s
      {52, -500, 2550, 70, -457.5f},   {53, -500, 2550, -500, 2550},  // above -480: stopped and parked
      {54, -500, 2550, 70, 2550},                                     // its window still sets x
      {96, -500, 2550, 70, 2550},                                     // t 60: the window opens past 60
      {97, 70, -400, 70, 2550},                                       // placed above the screen
      {145, 70, -400, 70, 2550},                                      // t 90.625: between windows
      {146, 70, -394.1875f, 70, 2550},                                // t 91.25: down at 93 px/s
      {215, 70, 6.875f, 70, 2550},                                    // t 134.375
      {216, 70, 0, 70, 2550},                                         // t 135: the last step, then the rest
      {259, 70, 0, 70, 2550},                                         // t 161.875: still resting
      {260, 75, 0, 70, 2550},                                         // t 162.5: the first sway, right at 80 px/s
      {273, 140, 0, 70, 2550},                                        // t 170.625
      {275, 140, 0, 70, 2550},                                        // the gap between 171 and 172
      {276, 135, 0, 70, 2550},                                        // back left
  };
  CheckScript(points, static_cast<int>(std::size(points)));
}

// At 331 the timer goes back to 145, into the rest: the sways repeat, x
// alone moves, and the fly-by and the descent never come again.
TEST_F(Boss2Test, TheSwaysRepeatFromTheLoopPointAndMoveXOnly) {
  int frame = 0;
  auto step = [&] {
    Boss2Move();
    ++frame;
  };
  while (boss2.moveTimer < 300.0f && frame < 2000) step();
  while (boss2.moveTimer > 200.0f && frame < 2000) step();  // the frame that passed 331
  EXPECT_EQ(boss2.moveTimer, 145.0f);
  EXPECT_EQ(frame, 530);  // t 331.25 is the first value at or past 331
  std::vector<float> first, second;
  float lo = 1e9f, hi = -1e9f;
  for (int i = 0; i < 2 * 298; ++i) {
    step();
    (i < 298 ? first : second).push_back(boss2.x);
    EXPECT_EQ(boss2.y, 0.0f) << "frame " << frame;
    lo = std::min(lo, boss2.x);
    hi = std::max(hi, boss2.x);
  }
  EXPECT_EQ(boss2.moveTimer, 145.0f);  // 298 frames a round from 145
  EXPECT_EQ(first, second);
  EXPECT_GT(hi, 250.0f);  // the wide sweep reaches near 270 and -130
  EXPECT_LT(lo, -110.0f);
  EXPECT_EQ(boss2FlyByPicture.y, 2550.0f);
}

TEST_F(Boss2Test, TheLargerLayoutMovesTheFlyByAndThePlacesBy80) {
  layout = &layout800;
  const Checkpoint points[] = {
      {1, -500, 2550, 150, 600},
      {97, 150, -400, 150, 2550},
      {216, 150, 0, 150, 2550},
  };
  CheckScript(points, static_cast<int>(std::size(points)));
}

// One pair of fires from hp 90, both from 70; the second pair starts at the
// body's top edge. Only the locked markers of the B array are drawn.
TEST_F(Boss2Test, FirePairsAndTheBMarkersAreDrawn) {
  imgZBAK3B = MarkerObject(800, 80);
  imgROCK1 = MarkerObject(60, 60);
  BossAtRest();
  struct Case {
    float hp;
    bool upper, lower;
  };
  for (const Case& c : {Case{91, false, false}, Case{90, true, false}, Case{70, true, true}}) {
    FillBack(0);
    boss2.hp = c.hp;
    boss2.fireFrame = 0;
    Boss2Draw();
    // The upper pair's lower right corners (the lower pair covers its top left).
    EXPECT_EQ(Back(70 + 150 + 79, 70 + 79) == drawtest::Marker(79, 79), c.upper) << "hp " << c.hp;
    EXPECT_EQ(Back(70 + 270 + 79, 70 + 79) == drawtest::Marker(79, 79), c.upper) << "hp " << c.hp;
    EXPECT_EQ(Back(70 + 90, 0) == drawtest::Marker(0, 0), c.lower) << "hp " << c.hp;
    EXPECT_EQ(Back(70 + 330, 0) == drawtest::Marker(0, 0), c.lower) << "hp " << c.hp;
  }
  boss2.hp = 1000;
  FillBack(0);
  boss2LockTargetsA[0] = {200, 300, 1, 0};
  boss2LockTargetsB[4] = {380, 300, 1, 0};
  boss2LockTargetsB[1] = {20, 400, 0, 0};
  Boss2Draw();
  EXPECT_EQ(Back(200, 300), 0);
  EXPECT_EQ(Back(380, 300), drawtest::Marker(0, 0));
  EXPECT_EQ(Back(20, 400), 0);
}

// The defeat: explosions jump within 500 × 350 around the body, the music
// stops, and in the first frame past 70 the stage resets and scene 5 (stage
// 3) begins with a 60-frame transition.
TEST_F(Boss2Test, DefeatSpreadsItsExplosionsAndChangesToStage3) {
  zuSound::PlayMidi("MIDI/LUVA2.MID", 1);
  BossAtRest();
  boss2.hp = 0.0f;
  boss2.attackCounter = 777;
  boss2AimedRing1Pool[3].active = 1;
  int changedAt = 0;
  for (int frame = 1; frame <= 200 && changedAt == 0; ++frame) {
    Boss2Move();
    Boss2Draw();
    if (sceneState == kSceneStage3) changedAt = frame;
    if (frame == 3) {
      for (const BossExplosion& e : boss2BigExplosions) {
        EXPECT_GE(e.x, boss2.x - 100);
        EXPECT_LE(e.x, boss2.x + 399);
        EXPECT_GE(e.y, 0.0f);
        EXPECT_LE(e.y, 349.0f);
      }
      for (const BossExplosion& e : boss2SmallExplosions) {
        EXPECT_GE(e.x, boss2.x - 40);
        EXPECT_LE(e.x, boss2.x + 459);
        EXPECT_LE(e.y, 349.0f);
      }
    }
  }
  EXPECT_EQ(changedAt, 113);
  EXPECT_EQ(Reported("midi stop"), 1);
  EXPECT_EQ(zuDraw::transition.type, zuDraw::kTransitionJitterLines);
  EXPECT_EQ(zuDraw::transition.length, 60);
  EXPECT_EQ(boss2.hp, 1000.0f);
  EXPECT_EQ(boss2.x, -500.0f);
  EXPECT_EQ(boss2.attackCounter, 0);
  EXPECT_EQ(boss2AimedRing1Pool[3].active, 0);
}

}  // namespace
