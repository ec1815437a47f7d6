// The stage-1 boss: its movement script, its draw's bookkeeping and its
// defeat, which ends the stage.
#include <gtest/gtest.h>

#include <iterator>

#include "engine/draw.h"
#include "engine/sound.h"
#include "game/shell/assets.h"
#include "game/stages/mark_hit.h"
#include "tests/game/stage1_fixture.h"

namespace {

using stage1test::kFrame;
using stage1test::Stage1Test;

class Boss1Test : public Stage1Test {};

// Frames of 1/16 s step the move timer by 0.625, so frame n holds t = 0.625 n.
struct Checkpoint {
  int frame;
  float bossX, bossY;
  float introX, introY;
};

void CheckScript(const Checkpoint* points, int count) {
  int done = 0;
  for (int c = 0; c < count; ++c) {
    const Checkpoint& p = points[c];
    for (; done < p.frame; ++done) Boss1Move();
    EXPECT_EQ(boss1.x, p.bossX) << "frame " << p.frame;
    EXPECT_EQ(boss1.y, p.bossY) << "frame " << p.frame;
    EXPECT_EQ(boss1IntroPicture.x, p.introX) << "frame " << p.frame;
    EXPECT_EQ(boss1IntroPicture.y, p.introY) << "frame " << p.frame;
  }
}

TEST_F(Boss1Test, IntroRisesThenTheBossDescendsAndSettlesAtTimer135) {
  const Checkpoint points[] = {
      {1, -500, 2550, 80, 480},                                  // t 0.625: the intro waits at the bottom edge
      {33, -500, 2550, 80, 480},                                 // t 20.625: between the intro's windows
      {34, -500, 2550, 80, 455},                                 // t 21.25: rising at 400 px/s
      {71, -500, 2550, 80, -470}, {72, -500, 2550, -500, 2550},  // above -480: stopped and parked
      {73, -500, 2550, 80, 2550},                                // its window still sets x, far below the screen
      {97, 100, -360, 80, 2550},                                 // t 60.625: the boss is placed above the screen
      {145, 100, -360, 80, 2550},                                // t 90.625: between windows
      {146, 100, -355, 80, 2550},                                // t 91.25: descending at 80 px/s
      {215, 100, -10, 80, 2550},                                 // t 134.375
      {216, 100, 0, 80, 2550},                                   // t 135: the last step, then the hold
      {256, 100, 0, 80, 2550},                                   // t 160: set back to 138
      {2000, 100, 0, 80, 2550},                                  // and held for the rest of the fight
  };
  CheckScript(points, static_cast<int>(std::size(points)));
  EXPECT_GE(boss1.moveTimer, 138.0f);
  EXPECT_LT(boss1.moveTimer, 160.0f);
  EXPECT_EQ(boss1IntroPicture.speed, 0.0f);
}

TEST_F(Boss1Test, TheLargerLayoutMovesTheScriptsXAndTheIntrosStart) {
  layout = &layout800;
  const Checkpoint points[] = {
      {1, -500, 2550, 160, 600},    {34, -500, 2550, 160, 575},
      {76, -500, 2550, 160, -475},  // from y 600 the intro takes 5 frames longer
      {77, -500, 2550, -500, 2550}, {97, 180, -360, 160, 2550},
      {216, 180, 0, 160, 2550},
  };
  CheckScript(points, static_cast<int>(std::size(points)));
}

TEST_F(Boss1Test, DrawClearsTheHitFlagAndStepsTheFireAnimation) {
  BossAtRest();
  Boss1MarkHit();
  EXPECT_EQ(boss1.hitFlag, 1);
  Boss1Draw();
  EXPECT_EQ(boss1.hitFlag, 0);
  EXPECT_EQ(boss1.hitShown, 1);
  // Ten cells a cycle, five cycles a round, whatever the hit points.
  for (int i = 1; i < 10 * 5; ++i) Boss1Draw();
  EXPECT_EQ(boss1.fireFrame, 0);
  EXPECT_EQ(boss1.fireCycle, 0);
  for (int i = 0; i < 13; ++i) Boss1Draw();
  EXPECT_EQ(boss1.fireFrame, 3);
  EXPECT_EQ(boss1.fireCycle, 1);
  EXPECT_EQ(boss1.defeatTimer, 0.0f);
}

TEST_F(Boss1Test, OnlyHitPointsAtOrBelowZeroStartTheDefeat) {
  BossAtRest();
  boss1.hp = 0.001f;
  Boss1Defeat();
  EXPECT_EQ(boss1.defeatTimer, 0.0f);
  EXPECT_EQ(boss1BigExplosions[0].y, 2550.0f);
  boss1.hp = 0.0f;
  Boss1Defeat();
  EXPECT_EQ(boss1.defeatTimer, 10.0f * kFrame);
}

// The defeat: explosions jump around the body every frame, the music stops
// while the timer lies strictly between 50 and 60, and in the first frame
// past 70 everything is reset and scene 3 begins with a 30-frame transition.
TEST_F(Boss1Test, DefeatStopsTheMusicThenResetsAndChangesToStage2) {
  zuSound::PlayMidi("MIDI/LUVA1.MID", 1);
  BossAtRest();
  boss1.hp = 0.0f;
  boss1.attackCounter = 1234;
  boss1EmitterCounters[3] = 77;
  boss1Spiral1Pool[5].active = 1;
  boss1Spiral1Pool[5].x = 300.0f;
  scrollPos = 5000.0f;

  int stoppedAt = 0, changedAt = 0;
  for (int frame = 1; frame <= 200 && changedAt == 0; ++frame) {
    const int stopsBefore = Reported("midi stop");
    Boss1Move();
    Boss1Draw();
    if (stoppedAt == 0 && Reported("midi stop") > stopsBefore) stoppedAt = frame;
    if (sceneState == 3) changedAt = frame;
    if (frame == 2) {
      // Placed around the body: 100 px left of it to 339 right, 0 to 359 down.
      for (const BossExplosion& e : boss1BigExplosions) {
        EXPECT_GE(e.x, 0.0f);
        EXPECT_LE(e.x, 439.0f);
        EXPECT_GE(e.y, 0.0f);
        EXPECT_LE(e.y, 359.0f);
      }
      for (const BossExplosion& e : boss1SmallExplosions) {
        EXPECT_GE(e.x, 60.0f);
        EXPECT_LE(e.x, 499.0f);
      }
    }
  }
  // t = 0.625 n: 50.625 is the first value past 50, 70.625 the first past 70.
  EXPECT_EQ(stoppedAt, 81);
  EXPECT_EQ(Reported("midi stop"), 1);
  EXPECT_EQ(changedAt, 113);
  EXPECT_EQ(zuDraw::transition.type, 3);
  EXPECT_EQ(zuDraw::transition.length, 30);
  // The resets ran: the boss is whole and parked, its counters and weapons
  // are back at their start, and the stage clock is 0.
  EXPECT_EQ(boss1.hp, 1020.0f);
  EXPECT_EQ(boss1.x, -500.0f);
  EXPECT_EQ(boss1.y, 2550.0f);
  EXPECT_EQ(boss1.defeatTimer, 0.0f);
  EXPECT_EQ(boss1.moveTimer, 0.0f);
  EXPECT_EQ(boss1.attackCounter, 0);
  EXPECT_EQ(boss1EmitterCounters[3], 0);
  EXPECT_EQ(boss1Spiral1Pool[5].active, 0);
  EXPECT_EQ(boss1Spiral1Pool[5].y, 2550.0f);
  EXPECT_EQ(boss1BigExplosions[7].x, -500.0f);
  EXPECT_EQ(scrollPos, 0.0f);
}

// The time-out calls the defeat a second time in each frame: the sequence
// then runs at twice the pace.
TEST_F(Boss1Test, TwoDefeatCallsAFrameHalveTheSequence) {
  BossAtRest();
  boss1.hp = 0.0f;
  int frames = 0;
  while (sceneState == 2 && frames < 200) {
    Boss1Draw();
    if (sceneState == 2) Boss1Defeat();
    ++frames;
  }
  EXPECT_EQ(frames, 57);  // 1.25 a frame: 71.25 is the first value past 70
}

}  // namespace
