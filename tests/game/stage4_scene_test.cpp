// The stage-4 script, one frame at a time: the music, the windows on the
// stage clock, the boss's arrival behind its picture, the attack gate and
// the timetable's level columns, and the time-out into stage 5.
#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/sound.h"
#include "game/enemies/pools.h"
#include "game/player/pools.h"
#include "game/shell/hud.h"
#include "game/shell/scenes.h"
#include "platform/platform.h"
#include "tests/game/stage4_fixture.h"

namespace {

using stage4test::kFrame;

constexpr float kClockStep = 14.0f * kFrame;  // 0.875 units of stage clock a frame

class Stage4SceneTest : public stage4test::Stage4Test {
 protected:
  Stage4SceneTest() { ScenePlayWords(); }
  ~Stage4SceneTest() override { zuSound::StopMidi(); }

  static void Fight(float hp) {
    BossAtRest();
    boss4.hp = hp;
    scrollPos = 2000.0f;
  }
  static void Frames(int n) {
    for (int i = 0; i < n; ++i) Stage4Scene();
  }
};

TEST_F(Stage4SceneTest, MusicStartsOnTheFirstFrameOnly) {
  Frames(1);
  EXPECT_EQ(stageFrame, 1);
  EXPECT_EQ(Reported("midi open MIDI/LUVA4.MID"), 1);
  EXPECT_EQ(Reported("midi play"), 1);
  Frames(5);
  EXPECT_EQ(Reported("midi play"), 1);
  EXPECT_FLOAT_EQ(scrollPos, 6 * kClockStep);
}

// Wave windows open at both ends, item windows closed, the boss zone open
// at both ends. Each case puts the clock one step before the value tested.
TEST_F(Stage4SceneTest, WindowsOnTheStageClock) {
  const std::vector<stagetest::ClockCase> cases = {
      {30.0f, [] { return gunshipTable[0].active == 1; }, false, "gunship at 30"},
      {30.875f, [] { return gunshipTable[0].active == 1; }, true, "gunship past 30"},
      {560.0f, [] { return sideCraftLTable[0].active == 1; }, false, "side craft at 560"},
      {560.875f, [] { return sideCraftLTable[0].active == 1; }, true, "side craft past 560"},
      {1299.125f, [] { return swarmTable[3].active == 1; }, true, "swarm slot 3 before 1300"},
      {1000.0f, [] { return powerItemActive == 1; }, true, "power item at 1000"},
      {1050.0f, [] { return powerItemActive == 1; }, true, "power item at 1050"},
      {1050.875f, [] { return powerItemActive == 1; }, false, "no power item past 1050"},
      {1300.0f, [] { return boss4.moveTimer > 0.0f; }, false, "boss zone at 1300"},
      {1300.875f, [] { return boss4.moveTimer > 0.0f; }, true, "boss zone past 1300"},
      {11100.0f, [] { return boss4.moveTimer > 0.0f; }, false, "boss zone at 11100"},
  };
  stagetest::CheckClockWindows(cases, kClockStep, Stage4Scene);
}

// Swarm slots 13 and 14 fire aimed shots that no pass moves or draws: they
// stay where they started, while slot 12's shot is moved (or retired).
TEST_F(Stage4SceneTest, AimedShotsOfSlots13And14StayWhereTheyStart) {
  stageFrame = 5;
  scrollPos = 1000.0f;
  Frames(1);
  ASSERT_EQ(swarmAimedShotPool[13].active, 1);
  ASSERT_EQ(swarmAimedShotPool[14].active, 1);
  const float x13 = swarmAimedShotPool[13].x, y13 = swarmAimedShotPool[13].y;
  const float y12 = swarmAimedShotPool[12].y;
  Frames(3);
  EXPECT_EQ(swarmAimedShotPool[13].active, 1);
  EXPECT_EQ(swarmAimedShotPool[13].x, x13);
  EXPECT_EQ(swarmAimedShotPool[13].y, y13);
  EXPECT_NE(swarmAimedShotPool[12].y, y12);
}

// The picture rises first; the boss is placed above the screen at t 60 of
// its clock and rests at (130, 0) from t 135.
TEST_F(Stage4SceneTest, BossEntersBehindItsPictureAndRests) {
  stageFrame = 5;
  scrollPos = 1300.0f;
  Frames(1);
  EXPECT_EQ(boss4IntroPicture.y, 480.0f);
  EXPECT_EQ(boss4.y, 2550.0f);
  int frames = 1;
  while (boss4.y != -460.0f && frames < 400) {
    Frames(1);
    ++frames;
  }
  EXPECT_EQ(frames, 96);
  EXPECT_EQ(boss4IntroPicture.y, 2550.0f) << "gone before the boss comes";
  while (boss4.y != 0.0f && frames < 400) {
    Frames(1);
    ++frames;
  }
  EXPECT_EQ(frames, 216);
  EXPECT_EQ(boss4.x, 130.0f);
}

// The gate is open only while 0 < hp < 980.
TEST_F(Stage4SceneTest, NothingFiresUntilTheBossHasLostTwentyHitPoints) {
  for (float hp : {1000.0f, 980.0f}) {
    Fight(hp);
    boss4.attackCounter = 4;
    Frames(20);
    EXPECT_EQ(boss4.attackCounter, 4) << "hp " << hp;
    EXPECT_EQ(boss4EmitterCounters[0], 0) << "hp " << hp;
  }
  Fight(979.9f);
  boss4.attackCounter = 0;
  Frames(5);
  EXPECT_EQ(boss4.attackCounter, 5);
  EXPECT_EQ(boss4EmitterCounters[0], 1) << "the streams' window opens at 5";
}

// The level columns: one frame at a given count and level, and what the
// timetable advanced or started in it. At level 1 and count 1200 both
// windows of spreads 2 and 3 hold, so they count twice; at level 3 the arm
// strikes take the place of the pellets and the extra spreads.
TEST_F(Stage4SceneTest, AttackTimetableLevelColumns) {
  struct Case {
    int level;
    int32_t counter;
    std::map<std::string, int> moved;
  };
  const std::vector<stagetest::Probe> probes = {
      {"spread1", [] { return boss4FallingSpread1Shots[0].volleyCounter; }},
      {"spread2", [] { return boss4FallingSpread2Shots[0].volleyCounter; }},
      {"spread3", [] { return boss4FallingSpread3Shots[0].volleyCounter; }},
      {"spread4", [] { return boss4FallingSpread4Shots[0].volleyCounter; }},
      {"spread6", [] { return boss4FallingSpread6Shots[0].volleyCounter; }},
      {"fan1", [] { return boss4FanVolley1Shots[0].volleyCounter; }},
      {"fan3", [] { return boss4FanVolley3Shots[0].volleyCounter; }},
      {"stream1", [] { return boss4EmitterCounters[0]; }},
      {"stream6", [] { return boss4EmitterCounters[5]; }},
      {"chain1", [] { return boss4SwingingChain1Segments[0].active; }},
      {"arm1", [] { return boss4ArmStrike1State.running; }},
      {"arm2", [] { return boss4ArmStrike2State.running; }},
      {"pellet1", [] { return boss4Pellet1Shots[0].active; }},
      {"pellet9", [] { return boss4Pellet9Shots[0].active; }},
  };
  const Case cases[] = {
      {1, 5, {{"stream1", 1}, {"stream6", 1}, {"spread2", 1}, {"spread3", 1}}},
      {1, 50, {{"stream1", 1}, {"stream6", 1}, {"spread2", 1}, {"spread3", 1}, {"chain1", 1}}},
      {1, 300, {{"spread1", 1}, {"pellet1", 1}, {"pellet9", 1}}},
      {3, 300, {{"spread1", 1}, {"arm1", 1}, {"arm2", 1}}},
      {3, 299, {{"spread1", 1}}},
      {1, 600, {{"arm1", 0}, {"chain1", 1}, {"fan3", 1}}},
      {3, 600, {{"arm1", 1}, {"arm2", 1}, {"chain1", 1}, {"fan3", 1}}},
      {1, 800, {{"spread6", 1}, {"spread4", 1}}},
      {1, 1100, {{"spread1", 1}, {"pellet1", 1}, {"pellet9", 1}}},
      {3, 1100, {{"arm1", 1}, {"arm2", 1}}},
      {1, 1200, {{"spread1", 1}, {"spread2", 2}, {"spread3", 2}, {"pellet1", 1}, {"pellet9", 1}}},
      {3, 1200, {{"spread2", 1}, {"spread3", 1}, {"arm1", 1}, {"arm2", 1}}},
      {1, 1201, {{"spread2", 1}, {"spread3", 1}}},
      {3, 1300, {{"spread2", 1}, {"spread3", 1}, {"arm1", 1}, {"arm2", 1}, {"fan3", 1}}},
      {1, 1450, {{"fan1", 1}, {"fan3", 1}}},
      {1, 1750, {{"stream1", 1}, {"stream6", 1}}},
      {1, 1770, {}},
  };
  for (const Case& c : cases) {
    StageReset();
    StageResetBosses();
    stageFrame = 5;
    level = c.level;
    Fight(900.0f);
    ShipAt(300.0f, 400.0f);
    noDeathOption = 1;
    boss4ArmStrike1State.frame = 0;
    boss4ArmStrike2State.frame = 0;
    boss4.attackCounter = c.counter - 1;
    const std::vector<int> before = stagetest::Snapshot(probes);
    Frames(1);
    std::map<std::string, int> moved;
    for (std::size_t i = 0; i < probes.size(); ++i)
      if (probes[i].value() != before[i]) moved[probes[i].name] = probes[i].value() - before[i];
    std::map<std::string, int> expected;
    for (const auto& [name, n] : c.moved)
      if (n != 0) expected[name] = n;
    EXPECT_EQ(moved, expected) << "level " << c.level << ", count " << c.counter;
    EXPECT_EQ(boss4.attackCounter, c.counter >= 1770 ? 0 : c.counter);
  }
}

// From 11000 on the stage clock the boss is killed; its defeat runs twice a
// frame from the second frame, stops the music and hands over to stage 5
// before the window closes at 11100.
TEST_F(Stage4SceneTest, TimeOutKillsTheBossAndHandsOverToStage5) {
  stageFrame = 0;
  BossAtRest();
  scrollPos = 11000.0f - kClockStep;
  Frames(1);
  EXPECT_EQ(boss4.hp, 0.0f);
  EXPECT_EQ(boss4.defeatTimer, 10.0f * kFrame);
  int frames = 1;
  while (sceneState == kSceneStage4 && frames < 200) {
    Frames(1);
    ++frames;
  }
  EXPECT_EQ(frames, 57);
  EXPECT_EQ(sceneState, kSceneStage5);
  EXPECT_EQ(Reported("midi stop"), 1);
  EXPECT_EQ(zuDraw::transition.type, zuDraw::kTransitionJitterLines);
  EXPECT_EQ(zuDraw::transition.length, 30);
  EXPECT_EQ(scrollPos, 0.0f);
  EXPECT_EQ(boss4.hp, 1000.0f);
}

// Y at the continue prompt gives stage 4's stock of 5 bombs.
TEST_F(Stage4SceneTest, ContinueGivesFiveBombs) {
  paused = 1;
  continuePrompt = 1;
  bombStock = 0;
  lastKey = plat::VK_Y;
  Frames(1);
  EXPECT_EQ(paused, 0);
  EXPECT_EQ(bombStock, 5);
  EXPECT_EQ(lives, 111);
}

}  // namespace
