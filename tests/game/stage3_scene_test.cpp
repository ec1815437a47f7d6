// The stage-3 script, one frame at a time: the music, the windows on the
// stage clock, the boss's arrival, its attack gate and timetable (the
// counter's cycle and the rows on hit points), and the time-out into
// stage 4.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/sound.h"
#include "game/enemies/pools.h"
#include "game/player/pools.h"
#include "game/shell/hud.h"
#include "game/shell/scenes.h"
#include "platform/platform.h"
#include "tests/game/stage3_fixture.h"

namespace {

using stage3test::kFrame;

constexpr float kClockStep = 16.0f * kFrame;  // one unit of stage clock a frame

class Stage3SceneTest : public stage3test::Stage3Test {
 protected:
  Stage3SceneTest() { ScenePlayWords(); }
  ~Stage3SceneTest() override { zuSound::StopMidi(); }

  static void Fight(float hp) {
    BossAtRest();
    boss3.hp = hp;
    scrollPos = 2000.0f;
  }
  static void Frames(int n) {
    for (int i = 0; i < n; ++i) Stage3Scene();
  }
};

TEST_F(Stage3SceneTest, MusicStartsOnTheFirstFrameOnly) {
  Frames(1);
  EXPECT_EQ(stageFrame, 1);
  EXPECT_EQ(Reported("midi open MIDI/LUVA3.MID"), 1);
  EXPECT_EQ(Reported("midi play"), 1);
  Frames(5);
  EXPECT_EQ(Reported("midi play"), 1);
  EXPECT_FLOAT_EQ(scrollPos, 6 * kClockStep);
}

// Stage 3 does no entry work: a pause left from before holds the frame.
TEST_F(Stage3SceneTest, EnteringTheStageLeavesThePauseWordsAlone) {
  paused = 1;
  sceneEntered = 1;
  Frames(1);
  EXPECT_EQ(paused, 1);
  EXPECT_EQ(stageFrame, 0);
  EXPECT_EQ(Reported("midi play"), 0);
}

TEST_F(Stage3SceneTest, WindowsOnTheStageClock) {
  const std::vector<stagetest::ClockCase> cases = {
      {300.0f, [] { return swarmTable[3].active == 1; }, false, "swarm slot 3 at 300"},
      {301.0f, [] { return swarmTable[3].active == 1; }, true, "swarm slot 3 past 300"},
      {550.0f, [] { return cruiserLTable[0].active == 1; }, false, "cruiser at 550"},
      {551.0f, [] { return cruiserLTable[0].active == 1; }, true, "cruiser past 550"},
      {950.0f, [] { return powerItemActive == 1; }, false, "no power item at 950"},
      {1000.0f, [] { return powerItemActive == 1; }, true, "power item at 1000"},
      {1050.0f, [] { return powerItemActive == 1; }, true, "power item at 1050"},
      {1470.0f, [] { return boss3.moveTimer > 0.0f; }, false, "boss zone at 1470"},
      {1471.0f, [] { return boss3.moveTimer > 0.0f; }, true, "boss zone past 1470"},
      {11100.0f, [] { return boss3.moveTimer > 0.0f; }, false, "boss zone at 11100"},
  };
  stagetest::CheckClockWindows(cases, kClockStep, Stage3Scene);
}

// The boss appears above the screen in the first frame past 1470 and comes
// to rest at (100, 0) 7.5 s later.
TEST_F(Stage3SceneTest, BossArrivesAndRestsSevenAndAHalfSecondsIn) {
  stageFrame = 5;
  scrollPos = 1469.0f;
  Frames(2);
  EXPECT_EQ(boss3.x, 100.0f);
  EXPECT_EQ(boss3.y, -480.0f);
  int frames = 0;
  while (!(boss3.y == 0.0f) && frames < 400) {
    Frames(1);
    ++frames;
  }
  EXPECT_EQ(frames, 119);
  EXPECT_EQ(boss3.x, 100.0f);
  EXPECT_EQ(boss3.moveTimer, 75.0f);
}

// What the attack timetable moved in one frame.
using stagetest::Probe;
const std::vector<Probe>& Probes() {
  static const std::vector<Probe> probes = {
      {"FanVolley1", [] { return boss3FanVolley1Shots[0].volleyCounter; }},
      {"FanVolley5", [] { return boss3FanVolley5Shots[0].volleyCounter; }},
      {"FanVolley6", [] { return boss3FanVolley6Shots[0].volleyCounter; }},
      {"FanVolley19", [] { return boss3FanVolley19Shots[0].volleyCounter; }},
      {"FanVolley22", [] { return boss3FanVolley22Shots[0].volleyCounter; }},
      {"FanVolley23", [] { return boss3FanVolley23Shots[0].volleyCounter; }},
      {"DroppedPair1", [] { return boss3DroppedPair1Shots[0].volleyCounter; }},
      {"DroppedPair3", [] { return boss3DroppedPair3Shots[0].volleyCounter; }},
      {"FallingSpread1", [] { return boss3FallingSpread1Shots[0].volleyCounter; }},
      {"FallingSpread4", [] { return boss3FallingSpread4Shots[0].volleyCounter; }},
      {"FallingSpread6", [] { return boss3FallingSpread6Shots[0].volleyCounter; }},
      {"FallingSpread7", [] { return boss3FallingSpread7Shots[0].volleyCounter; }},
      {"CurvingStream1", [] { return boss3EmitterCounters[0]; }},
      {"CurvingStream6", [] { return boss3EmitterCounters[5]; }},
      {"SwingingChain1", [] { return boss3SwingingChain1Segments[0].active; }},
      {"SwingingChain4", [] { return boss3SwingingChain4Segments[0].active; }},
      {"GradedLine3", [] { return boss3GradedLine3Shots[0].active; }},
      {"GradedLine9", [] { return boss3GradedLine9Shots[0].active; }},
      {"GradedLine20", [] { return boss3GradedLine20Shots[0].active; }},
      {"GradedLine21", [] { return boss3GradedLine21Shots[0].active; }},
      {"GradedLine25", [] { return boss3GradedLine25Shots[0].active; }},
      {"GradedLine27", [] { return boss3GradedLine27Shots[0].active; }},
      {"GradedLine29", [] { return boss3GradedLine29Shots[0].active; }},
      {"Pellet1", [] { return boss3Pellet1Shots[0].active; }},
      {"Pellet9", [] { return boss3Pellet9Shots[0].active; }},
  };
  return probes;
}
std::vector<int> Snapshot() { return stagetest::Snapshot(Probes()); }
std::set<std::string> Moved(const std::vector<int>& before) { return stagetest::Moved(Probes(), before); }

// The gate is open only while 0 < hp < 780: the counter stands still at
// full strength and at 780 itself.
TEST_F(Stage3SceneTest, NothingFiresUntilTheBossHasLostTwentyHitPoints) {
  for (float hp : {800.0f, 780.0f}) {
    Fight(hp);
    boss3.attackCounter = 29;
    const auto before = Snapshot();
    Frames(30);
    EXPECT_EQ(boss3.attackCounter, 29) << "hp " << hp;
    EXPECT_EQ(Moved(before), std::set<std::string>{}) << "hp " << hp;
  }
  Fight(779.9f);
  boss3.attackCounter = 29;
  const auto before = Snapshot();
  Frames(1);
  EXPECT_EQ(boss3.attackCounter, 30);
  EXPECT_EQ(Moved(before), (std::set<std::string>{"FanVolley22", "FanVolley23"}));
}

// A sample of rows: the counter one below the value tested, then one frame.
// The counter sees 4900 and then wraps to 0; the pellet rows go by the hit
// points and only out of mode 1.
TEST_F(Stage3SceneTest, AttackTimetableRowsRunInTheirWindows) {
  struct Case {
    int32_t counter;
    float hp;
    int gameMode;
    std::set<std::string> moved;
  };
  const Case cases[] = {
      {60, 700, 1, {"FanVolley22", "FanVolley23", "DroppedPair1", "DroppedPair3"}},
      {250, 700, 1, {"FallingSpread6", "FallingSpread7", "GradedLine3", "GradedLine20"}},
      {500,
       700,
       1,
       {"GradedLine25", "GradedLine27", "DroppedPair1", "DroppedPair3", "FallingSpread4", "FanVolley22",
        "FanVolley23"}},
      {600, 700, 1, {"FallingSpread4", "SwingingChain1"}},
      {1200,
       700,
       1,
       {"GradedLine29", "GradedLine27", "GradedLine25", "GradedLine3", "GradedLine9", "GradedLine20", "GradedLine21"}},
      {1250,
       700,
       1,
       {"GradedLine3", "GradedLine9", "GradedLine20", "GradedLine21", "SwingingChain1", "SwingingChain4"}},
      {1510, 700, 1, {"CurvingStream1", "CurvingStream6"}},
      {1919, 700, 1, {}},
      {1920, 700, 1, {"FanVolley1"}},
      {3300, 700, 1, {"FanVolley19"}},
      {4900, 700, 1, {"FanVolley5", "FanVolley6"}},
      {1910, 760, 1, {}},
      {1910, 760, 2, {"Pellet1", "Pellet9"}},
      {1910, 700, 2, {}},
      {1910, 60, 2, {"Pellet1", "Pellet9"}},
  };
  for (const Case& c : cases) {
    StageReset();
    StageResetBosses();
    stageFrame = 5;
    gameMode = c.gameMode;
    Fight(c.hp);
    ShipAt(300.0f, 400.0f);
    boss3.attackCounter = c.counter - 1;
    const auto before = Snapshot();
    Frames(1);
    EXPECT_EQ(Moved(before), c.moved) << "counter " << c.counter << " hp " << c.hp;
    EXPECT_EQ(boss3.attackCounter, c.counter >= 4900 ? 0 : c.counter);
  }
}

// From 11000 on the stage clock the boss is killed: its defeat runs once in
// the first frame and twice in every later one, stops the music and hands
// over to stage 4 before the window closes at 11100.
TEST_F(Stage3SceneTest, TimeOutKillsTheBossAndHandsOverToStage4) {
  stageFrame = 0;
  BossAtRest();
  scrollPos = 11000.0f - kClockStep;
  Frames(1);
  EXPECT_EQ(boss3.hp, 0.0f);
  EXPECT_EQ(boss3.defeatTimer, 10.0f * kFrame);
  int frames = 1;
  while (sceneState == kSceneStage3 && frames < 200) {
    Frames(1);
    ++frames;
  }
  EXPECT_EQ(frames, 57);
  EXPECT_EQ(sceneState, kSceneStage4);
  EXPECT_EQ(Reported("midi stop"), 1);
  EXPECT_EQ(zuDraw::transition.type, zuDraw::kTransitionJitterLines);
  EXPECT_EQ(scrollPos, 0.0f);
  EXPECT_EQ(boss3.hp, 800.0f);
}

}  // namespace
