// The stage-1 script, one frame at a time: the music, the windows on the
// stage clock, the boss's attack gate and timetable, the time-out and the
// continue prompt.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/input.h"
#include "engine/sound.h"
#include "game/enemies/pools.h"
#include "game/shell/hud.h"
#include "game/shell/scenes.h"
#include "platform/platform.h"
#include "tests/game/stage1_fixture.h"

namespace {

using stage1test::kFrame;

constexpr float kClockStep = 20.0f * kFrame;  // 1.25 units of stage clock a frame

class Stage1SceneTest : public stage1test::Stage1Test {
 protected:
  Stage1SceneTest() { ScenePlayWords(); }
  ~Stage1SceneTest() override { zuSound::StopMidi(); }

  // The boss settled and fighting, with the stage clock in its zone and far
  // from any wave.
  static void Fight(float hp) {
    BossAtRest();
    boss1.hp = hp;
    scrollPos = 2000.0f;
  }
  static void Frames(int n) {
    for (int i = 0; i < n; ++i) Stage1Scene();
  }
};

TEST_F(Stage1SceneTest, MusicStartsOnTheFirstFrameOnly) {
  Frames(1);
  EXPECT_EQ(stageFrame, 1);
  EXPECT_EQ(Reported("midi open MIDI/LUVA1.MID"), 1);
  EXPECT_EQ(Reported("midi play"), 1);
  Frames(5);
  EXPECT_EQ(Reported("midi play"), 1);
  EXPECT_FLOAT_EQ(scrollPos, 6 * kClockStep);
}

// Wave windows are open at both ends, the power-item windows closed; the
// boss zone is open at both ends. Each case puts the clock one step before
// the value it is tested at.
TEST_F(Stage1SceneTest, WindowsOnTheStageClock) {
  const std::vector<stagetest::ClockCase> cases = {
      {120.0f, [] { return swarmTable[0].active == 1; }, false, "swarm slot 0 at 120"},
      {121.25f, [] { return swarmTable[0].active == 1; }, true, "swarm slot 0 past 120"},
      {1250.0f, [] { return swarmTable[6].active == 1; }, false, "swarm slot 6 at 1250"},
      {1248.75f, [] { return swarmTable[6].active == 1; }, true, "swarm slot 6 before 1250"},
      {100.0f, [] { return powerItemActive == 1; }, true, "power item at 100"},
      {1000.0f, [] { return powerItemActive == 1; }, true, "power item at 1000"},
      {1001.25f, [] { return powerItemActive == 1; }, false, "no power item past 1000"},
      {1100.0f, [] { return boss1.moveTimer > 0.0f; }, false, "boss zone at 1100"},
      {1101.25f, [] { return boss1.moveTimer > 0.0f; }, true, "boss zone past 1100"},
      {10100.0f, [] { return boss1.moveTimer > 0.0f; }, false, "boss zone at 10100"},
  };
  stagetest::CheckClockWindows(cases, kClockStep, Stage1Scene);
}

// What the attack timetable moved in one frame: every schedule's counter and
// every graded line's flight.
using stagetest::Probe;
const std::vector<Probe>& Probes() {
  static const std::vector<Probe> probes = {
      {"FanVolley1", [] { return boss1FanVolley1Pool[0].volleyCounter; }},
      {"FanVolley2", [] { return boss1FanVolley2Pool[0].volleyCounter; }},
      {"FanVolley3", [] { return boss1FanVolley3Pool[0].volleyCounter; }},
      {"FanVolley4", [] { return boss1FanVolley4Pool[0].volleyCounter; }},
      {"Spiral1", [] { return boss1EmitterCounters[0]; }},
      {"Spiral2", [] { return boss1EmitterCounters[1]; }},
      {"Spiral3", [] { return boss1EmitterCounters[2]; }},
      {"Spiral5", [] { return boss1EmitterCounters[3]; }},
      {"Spiral4", [] { return boss1EmitterCounters[4]; }},
      {"Spiral6", [] { return boss1EmitterCounters[5]; }},
      {"HeavyDrop1", [] { return boss1HeavyDrop1Pool[0].volleyCounter; }},
      {"HeavyDrop2", [] { return boss1HeavyDrop2Pool[0].volleyCounter; }},
      {"DroppedPair1", [] { return boss1DroppedPair1Pool[0].volleyCounter; }},
      {"DroppedPair2", [] { return boss1DroppedPair2Pool[0].volleyCounter; }},
      {"DroppedPair3", [] { return boss1DroppedPair3Pool[0].volleyCounter; }},
      {"DroppedPair4", [] { return boss1DroppedPair4Pool[0].volleyCounter; }},
      {"FallingSpread1", [] { return boss1FallingSpread1Pool[0].volleyCounter; }},
      {"FallingSpread2", [] { return boss1FallingSpread2Pool[0].volleyCounter; }},
      {"FallingSpread3", [] { return boss1FallingSpread3Pool[0].volleyCounter; }},
      {"GradedLine1", [] { return boss1GradedLine1Pool[0].active; }},
      {"GradedLine2", [] { return boss1GradedLine2Pool[0].active; }},
      {"GradedLine3", [] { return boss1GradedLine3Pool[0].active; }},
      {"GradedLine4", [] { return boss1GradedLine4Pool[0].active; }},
      {"GradedLine5", [] { return boss1GradedLine5Pool[0].active; }},
      {"GradedLine6", [] { return boss1GradedLine6Pool[0].active; }},
      {"GradedLine7", [] { return boss1GradedLine7Pool[0].active; }},
      {"GradedLine8", [] { return boss1GradedLine8Pool[0].active; }},
      {"GradedLine9", [] { return boss1GradedLine9Pool[0].active; }},
      {"GradedLine10", [] { return boss1GradedLine10Pool[0].active; }},
  };
  return probes;
}
std::vector<int> Snapshot() { return stagetest::Snapshot(Probes()); }
std::set<std::string> Moved(const std::vector<int>& before) { return stagetest::Moved(Probes(), before); }

// The gate is open only while 0 < hp < 1010: the boss attacks once it has
// lost more than 10 hit points, and its counter stands still otherwise.
TEST_F(Stage1SceneTest, NothingFiresUntilTheBossHasLostTenHitPoints) {
  for (float hp : {1020.0f, 1010.0f}) {
    Fight(hp);
    const auto before = Snapshot();
    Frames(30);
    EXPECT_EQ(boss1.attackCounter, 0) << "hp " << hp;
    EXPECT_EQ(Moved(before), std::set<std::string>{}) << "hp " << hp;
  }
  Fight(1009.9f);
  const auto before = Snapshot();
  Frames(1);
  EXPECT_EQ(boss1.attackCounter, 1);
  EXPECT_EQ(Moved(before), (std::set<std::string>{"FanVolley1", "Spiral3", "Spiral5"}));
  Frames(9);
  EXPECT_EQ(boss1.attackCounter, 10);
  // Beaten: the timetable stops for good and the counter keeps its value.
  boss1.hp = 0.0f;
  Frames(3);
  EXPECT_EQ(boss1.attackCounter, 10);
  EXPECT_GT(boss1.defeatTimer, 0.0f);
}

// A sample of rows: the counter is set one below the value tested, and one
// frame shows which rows ran. Ends are inclusive and shared ends run both
// rows; the level and mode gates add their rows.
TEST_F(Stage1SceneTest, AttackTimetableRowsRunOnTheirCounterValues) {
  struct Case {
    int32_t counter;
    int level, gameMode, hardMode;
    std::set<std::string> moved;
  };
  const std::set<std::string> lines3to8 = {"GradedLine3", "GradedLine4", "GradedLine5",
                                           "GradedLine6", "GradedLine7", "GradedLine8"};
  auto with = [](std::set<std::string> a, const std::set<std::string>& b) {
    a.insert(b.begin(), b.end());
    return a;
  };
  const Case cases[] = {
      {1, 1, 1, 0, {"FanVolley1", "Spiral3", "Spiral5"}},
      {200, 1, 1, 0, with({"FanVolley1", "Spiral3", "Spiral5", "FanVolley2"}, lines3to8)},
      {200, 3, 1, 1,
       with(
           {"FanVolley1", "Spiral3", "Spiral5", "FanVolley2", "HeavyDrop1", "HeavyDrop2", "GradedLine1", "GradedLine2"},
           lines3to8)},
      {100,
       2,
       2,
       0,
       {"FanVolley1", "Spiral3", "Spiral5", "HeavyDrop1", "HeavyDrop2", "GradedLine9", "GradedLine10", "GradedLine1",
        "GradedLine2"}},
      {800,
       1,
       1,
       0,
       {"FanVolley1", "Spiral3", "Spiral5", "DroppedPair3", "DroppedPair4", "FallingSpread1", "FallingSpread2",
        "DroppedPair1", "DroppedPair2"}},
      {1100, 1, 1, 0, with({"Spiral3", "Spiral5", "FallingSpread3"}, lines3to8)},
      {3600, 1, 1, 0, with({"GradedLine9", "GradedLine10", "Spiral1", "Spiral2", "Spiral4", "Spiral6"}, lines3to8)},
      {4300, 1, 1, 0, {"Spiral1", "Spiral2", "Spiral4", "Spiral6"}},
      {4301, 1, 1, 0, {}},  // never reached in play: the counter wraps at 4300
  };
  for (const Case& c : cases) {
    StageReset();
    StageResetBosses();
    stageFrame = 5;
    level = c.level;
    gameMode = c.gameMode;
    hardMode = c.hardMode;
    Fight(1000.0f);
    boss1.attackCounter = c.counter - 1;
    const auto before = Snapshot();
    Frames(1);
    EXPECT_EQ(Moved(before), c.moved) << "counter " << c.counter << " level " << c.level;
    EXPECT_EQ(boss1.attackCounter, c.counter >= 4300 ? 0 : c.counter);
  }
}

// From 10000 on the stage clock the boss is killed: its defeat runs once in
// the first frame, twice in every later one, and hands over to stage 2
// before the window closes at 10100.
TEST_F(Stage1SceneTest, TimeOutKillsTheBossAndHandsOverToStage2) {
  stageFrame = 0;
  BossAtRest();
  scrollPos = 10000.0f - kClockStep;
  Frames(1);
  EXPECT_EQ(boss1.hp, 0.0f);
  EXPECT_EQ(boss1.defeatTimer, 10.0f * kFrame);
  Frames(1);
  EXPECT_EQ(boss1.defeatTimer, 3 * 10.0f * kFrame);
  int frames = 2;
  while (sceneState == 2 && frames < 200) {
    Frames(1);
    ++frames;
  }
  // The second call of frame 57 is the first past 70: 0.625 + 56 × 1.25.
  EXPECT_EQ(frames, 57);
  EXPECT_EQ(sceneState, 3);
  EXPECT_EQ(Reported("midi stop"), 1);
  // The rest of that frame ran on the reset stage: nothing holds at clock 0.
  EXPECT_EQ(scrollPos, 0.0f);
  EXPECT_EQ(boss1.hp, 1020.0f);
  EXPECT_EQ(boss1.moveTimer, 0.0f);
}

// Lives run out: the prompt freezes the stage; Y continues it where it
// stands, N hands the game to the game-over flow.
TEST_F(Stage1SceneTest, ContinuePromptFreezesTheStageUntilYOrN) {
  for (uint32_t answer : {89u, 78u}) {
    StageReset();
    StageResetBosses();
    stageFrame = 5;
    scrollPos = 500.0f;
    lives = 0;
    score = 4321;
    bombStock = 1;
    lastKey = 0;
    Frames(1);
    ASSERT_EQ(continuePrompt, 1);
    ASSERT_EQ(paused, 1);
    const float clock = scrollPos;
    const int frame = stageFrame;
    Frames(20);
    EXPECT_EQ(scrollPos, clock);
    EXPECT_EQ(stageFrame, frame);
    EXPECT_EQ(paused, 1);

    lastKey = answer;
    Frames(1);
    EXPECT_EQ(paused, 0);
    EXPECT_EQ(scrollPos, clock);  // the answering frame draws nothing either
    if (answer == 89u) {
      EXPECT_EQ(continuePrompt, 0);
      EXPECT_EQ(lives, 111);
      EXPECT_EQ(bombStock, 5);
      EXPECT_EQ(score, 0);
      EXPECT_EQ(playerInvulnerable, 1);
      EXPECT_EQ(playerAlive, 1);
      EXPECT_EQ(continueDeclined, 0);
      lastKey = 0;
      Frames(1);
      EXPECT_EQ(scrollPos, clock + kClockStep);  // the stage runs on where it stood
    } else {
      EXPECT_EQ(continueDeclined, 1);
      EXPECT_EQ(lives, 0);
      EXPECT_EQ(score, 4321);
      Frames(1);
      EXPECT_EQ(gameOver, 1);  // the game-over flow has taken over
    }
  }
}

// Entering the scene lifts a pause left from before.
TEST_F(Stage1SceneTest, EnteringTheStageClearsThePauseWords) {
  paused = 1;
  continuePrompt = 1;
  continueDeclined = 1;
  sceneEntered = 1;
  Frames(1);
  EXPECT_EQ(paused, 0);
  EXPECT_EQ(continuePrompt, 0);
  EXPECT_EQ(continueDeclined, 0);
  EXPECT_EQ(stageFrame, 1);
}

}  // namespace
