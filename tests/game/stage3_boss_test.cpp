// The stage-3 boss: its movement script in both layouts, its damage flames
// and its defeat, which leads to stage 4.
#include <gtest/gtest.h>

#include <iterator>

#include "engine/draw.h"
#include "engine/sound.h"
#include "game/shell/assets.h"
#include "game/stages/mark_hit.h"
#include "tests/game/stage3_fixture.h"

namespace {

using stage3test::kFrame;
using stage3test::Stage3Test;

class Boss3Test : public Stage3Test {};

// Frames of 1/16 s step the move timer by 0.625, so frame n holds t = 0.625 n
// until the loop, and every step below is a binary fraction of a pixel.
struct Checkpoint {
  int frame;
  float x, y;
  const char* what;
};

void CheckScript(const Checkpoint* points, int count, float dx) {
  int done = 0;
  for (int c = 0; c < count; ++c) {
    const Checkpoint& p = points[c];
    for (; done < p.frame; ++done) Boss3Move();
    EXPECT_EQ(boss3.x, p.x + dx) << "frame " << p.frame << ": " << p.what;
    EXPECT_EQ(boss3.y, p.y) << "frame " << p.frame << ": " << p.what;
  }
}

// clang-format off
constexpr Checkpoint kScript[] = {
    {1, 100, -480, "t 0.625: placed just above the screen"},
    {48, 100, -480, "t 30: still placed"},
    {49, 100, -480, "t 30.625: between windows, still"},
    {50, 100, -473.5, "t 31.25: descending at 104 px/s"},
    {119, 100, -25, "t 74.375"},
    {120, 100, 0, "t 75: the last descent step, then the snap to the rest"},
    {144, 100, 0, "t 90: resting"},
    {184, 100, 146.25, "t 115: the dip's lowest point"},
    {185, 100, 146.25, "t 115.625: between the dip's windows"},
    {224, 100, 0, "t 140: back up"},
    {273, 170, 0, "t 170.625: swayed right at 80 px/s"},
    {275, 170, 0, "t 171.875: between windows"},
    {304, 25, 0, "t 190: swayed left"},
    {320, 100, 0, "t 200: back in the middle"},
    {336, 193.75, 46.875, "t 210: the small diamond's first corner"},
    {368, 6.25, 46.875, "t 230: its third corner"},
    {384, 100, 0, "t 240: closed and placed"},
    {400, 109.375, 0, "t 250: placed, then the wide sway's first step"},
    {448, -31.25, 0, "t 280: swayed left off the edge"},
    {480, 296.875, 93.75, "t 300: the large diamond's first corner"},
    {512, -78.125, 93.75, "t 320: its third corner"},
    {528, 109.375, 0, "t 330: closed, 9.375 px right of the rest"},
    {530, 109.375, 0, "t 331.25: the timer goes back to 80"},
    {531, 100, 0, "t 80.625: the rest again"},
};
// clang-format on

TEST_F(Boss3Test, MovementScriptEntersRestsDipsSwaysAndLoops) {
  CheckScript(kScript, static_cast<int>(std::size(kScript)), 0.0f);
  EXPECT_EQ(boss3.moveTimer, 80.625f);
}

// The larger layout moves every x that the script sets by 80; the relative
// moves stay as they are.
TEST_F(Boss3Test, TheLargerLayoutMovesTheScriptsX) {
  layout = &layout800;
  CheckScript(kScript, static_cast<int>(std::size(kScript)), 80.0f);
}

// Flames burn from 90 hit points (two) and from 70 (two more, lower and
// further out), each slid down its step per animation cell; none at 0.
TEST_F(Boss3Test, FlamesBurnFromTheirHitPointLimits) {
  imgBOSS41 = 0;
  imgZBAK3B = MarkerObject(800, 80);
  struct Flame {
    int x, y, step;
  };
  const Flame flames[] = {{240, 70, 28}, {320, 70, 28}, {160, 150, 19}, {400, 150, 19}};
  const struct {
    float hp;
    int fireFrame;
    int burning;  // flames drawn, in table order
  } cases[] = {{91, 0, 0}, {90, 0, 2}, {70.5f, 3, 2}, {70, 0, 4}, {1, 2, 4}, {0, 0, 0}};
  for (const auto& c : cases) {
    BossAtRest();
    boss3.hp = c.hp;
    boss3.fireFrame = c.fireFrame;
    FillBack(0);
    Boss3Draw();
    for (int f = 0; f < 4; ++f) {
      const int x = flames[f].x, y = flames[f].y + flames[f].step * c.fireFrame;
      EXPECT_EQ(Back(x, y), f < c.burning ? drawtest::Marker(80 * c.fireFrame, 0) : 0)
          << "hp " << c.hp << ", flame " << f;
    }
    EXPECT_EQ(boss3.fireFrame, c.fireFrame + 1);
  }
}

TEST_F(Boss3Test, DrawClearsTheHitFlagAndCountsNoFireCycle) {
  BossAtRest();
  Boss3MarkHit();
  EXPECT_EQ(boss3.hitFlag, 1);
  Boss3Draw();
  EXPECT_EQ(boss3.hitFlag, 0);
  for (int i = 1; i < 25; ++i) Boss3Draw();
  EXPECT_EQ(boss3.fireFrame, 5);
  EXPECT_EQ(boss3.fireCycle, 0);
}

// Only locked markers are drawn, record i of A then of B, three of each.
TEST_F(Boss3Test, DrawShowsTheLockedMarkers) {
  imgBOSS41 = 0;
  imgROCK1 = PlainObject(60, 60, 0x07E0);
  BossAtRest();
  boss3.hp = 800.0f;
  boss3LockTargetsA[2] = {.x = 10, .y = 300, .locked = 1, .spare = 0};
  boss3LockTargetsB[0] = {.x = 200, .y = 300, .locked = 1, .spare = 0};
  boss3LockTargetsB[1] = {.x = 400, .y = 300, .locked = 0, .spare = 0};
  FillBack(0);
  Boss3Draw();
  EXPECT_EQ(Back(40, 330), 0x07E0);
  EXPECT_EQ(Back(230, 330), 0x07E0);
  EXPECT_EQ(Back(430, 330), 0);
}

// The defeat: explosions around the body every frame, the music stopped
// while the timer lies strictly between 50 and 60, and in the first frame
// past 70 the resets and scene 6 with a 30-frame band transition.
TEST_F(Boss3Test, DefeatStopsTheMusicThenResetsAndChangesToStage4) {
  zuSound::PlayMidi("MIDI/LUVA3.MID", 1);
  BossAtRest();
  boss3.hp = 0.0f;
  boss3.attackCounter = 1234;
  boss3EmitterCounters[5] = 77;
  boss3SwingingChain2Segments[3].active = 1;
  boss3CurvingStream1Particles[7].active = 1;
  scrollPos = 5000.0f;

  int stoppedAt = 0, changedAt = 0;
  for (int frame = 1; frame <= 200 && changedAt == 0; ++frame) {
    const int stopsBefore = Reported("midi stop");
    Boss3Move();
    Boss3Draw();
    if (stoppedAt == 0 && Reported("midi stop") > stopsBefore) stoppedAt = frame;
    if (sceneState == kSceneStage4) changedAt = frame;
    if (frame == 2) {
      // The boss rests at (100, 0): big ones from 100 px left of the body to
      // 339 right of its left edge and 0 to 319 down, small ones from 40 left.
      for (const BossExplosion& e : boss3BigExplosions) {
        EXPECT_GE(e.x, 0.0f);
        EXPECT_LE(e.x, 439.0f);
        EXPECT_GE(e.y, 0.0f);
        EXPECT_LE(e.y, 319.0f);
      }
      for (const BossExplosion& e : boss3SmallExplosions) {
        EXPECT_GE(e.x, 60.0f);
        EXPECT_LE(e.x, 499.0f);
        EXPECT_LE(e.y, 309.0f);
      }
    }
  }
  EXPECT_EQ(stoppedAt, 81);
  EXPECT_EQ(Reported("midi stop"), 1);
  EXPECT_EQ(changedAt, 113);
  EXPECT_EQ(zuDraw::transition.type, zuDraw::kTransitionJitterLines);
  EXPECT_EQ(zuDraw::transition.length, 30);
  EXPECT_EQ(boss3.hp, 800.0f);
  EXPECT_EQ(boss3.x, -500.0f);
  EXPECT_EQ(boss3.attackCounter, 0);
  EXPECT_EQ(boss3EmitterCounters[5], 0);
  EXPECT_EQ(boss3SwingingChain2Segments[3].active, 0);
  EXPECT_EQ(boss3CurvingStream1Particles[7].active, 0);
  EXPECT_EQ(scrollPos, 0.0f);
}

}  // namespace
