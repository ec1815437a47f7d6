// The stage-2 script, one frame at a time: the music, the boss zone and its
// attack gate, the timetable's level block and its two cycles, the double
// bomber update and the time-out into stage 3.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/sound.h"
#include "game/enemies/pools.h"
#include "game/shell/hud.h"
#include "platform/platform.h"
#include "tests/game/stage2_fixture.h"

namespace {

using stage2test::kFrame;

constexpr float kClockStep = 18.0f * kFrame;  // 1.125 units of stage clock a frame

class Stage2SceneTest : public stage2test::Stage2Test {
 protected:
  Stage2SceneTest() {
    ScenePlayWords();
    stageFrame = 5;
  }
  ~Stage2SceneTest() override { zuSound::StopMidi(); }

  // The boss resting and fighting, the stage clock in its zone and past
  // every wave.
  static void Fight(float hp) {
    BossAtRest();
    boss2.hp = hp;
    scrollPos = 2000.0f;
  }
  static void Frames(int n) {
    for (int i = 0; i < n; ++i) Stage2Scene();
  }
};

TEST_F(Stage2SceneTest, MusicStartsOnTheFirstFrameAndEntryLeavesThePauseAlone) {
  stageFrame = 0;
  Frames(3);
  EXPECT_EQ(Reported("midi open MIDI/LUVA2.MID"), 1);
  EXPECT_EQ(Reported("midi play"), 1);
  EXPECT_FLOAT_EQ(scrollPos, 3 * kClockStep);
  // Unlike stage 1, entering the scene does not lift a pause.
  paused = 1;
  sceneEntered = 1;
  Frames(1);
  EXPECT_EQ(paused, 1);
  EXPECT_EQ(stageFrame, 3);
}

// The zone opens past 1140; the boss attacks only below 980 hit points, and
// row 30 (the pellets) fires on the cycle's first count.
TEST_F(Stage2SceneTest, TheZoneAndTheAttackGate) {
  scrollPos = 1140.0f - kClockStep;
  Frames(1);
  EXPECT_EQ(boss2.moveTimer, 0.0f);
  Frames(1);
  EXPECT_GT(boss2.moveTimer, 0.0f);
  for (float hp : {1000.0f, 980.0f}) {
    Fight(hp);
    Frames(5);
    EXPECT_EQ(boss2.attackCounter, 0) << "hp " << hp;
  }
  Fight(979.9f);
  Frames(1);
  EXPECT_EQ(boss2.attackCounter, 1);
  EXPECT_EQ(boss2Pellet1Pool[0].active, 1);
  EXPECT_EQ(boss2Pellet9Pool[3].active, 1);
}

// What the timetable moved in one frame: a counter or a fire of each kind.
struct Probe {
  const char* name;
  std::function<int()> value;
};
const std::vector<Probe>& Probes() {
  static const std::vector<Probe> probes = {
      {"FS1", [] { return boss2FallingSpread1Pool[0].volleyCounter; }},
      {"FS4", [] { return boss2FallingSpread4Pool[0].volleyCounter; }},
      {"FS6", [] { return boss2FallingSpread6Pool[0].volleyCounter; }},
      {"DP1", [] { return boss2DroppedPair1Pool[0].volleyCounter; }},
      {"Ring1", [] { return boss2AimedRing1Pool[0].volleyCounter; }},
      {"FV1", [] { return boss2FanVolley1Pool[0].volleyCounter; }},
      {"FV6", [] { return boss2FanVolley6Pool[0].volleyCounter; }},
      {"HD1", [] { return boss2HeavyDrop1Pool[0].volleyCounter; }},
      {"HD4", [] { return boss2HeavyDrop4Pool[0].volleyCounter; }},
      {"GL1", [] { return boss2GradedLine1Pool[0].active; }},
  };
  return probes;
}
std::set<std::string> Moved(const std::vector<int>& before) {
  std::set<std::string> moved;
  for (size_t i = 0; i < Probes().size(); ++i)
    if (Probes()[i].value() != before[i]) moved.insert(Probes()[i].name);
  return moved;
}

// The level-3 block runs only at level 3, where the counter runs on to 3710
// instead of wrapping at 2300; both ends of a window count, and the shared
// counts 250 and 2300 run both of their rows.
TEST_F(Stage2SceneTest, TheLevelThreeBlockAndTheTwoCycles) {
  struct Case {
    int32_t counter;
    int level;
    std::multiset<std::string> moved;
    int32_t after;
  };
  const Case cases[] = {
      {30, 1, {"FS1"}, 30},
      {250, 1, {"FS4", "FS6"}, 250},
      {350, 1, {"FS4", "FS6", "GL1"}, 350},
      {1320, 1, {"FV1"}, 1320},
      {1320, 3, {"FV1", "HD1"}, 1320},
      {2300, 1, {"FV6"}, 0},
      {2300, 3, {"FV6", "HD1", "HD4"}, 2300},
      {2301, 3, {"HD1", "HD4"}, 2301},
      {3710, 3, {}, 0},
  };
  for (const Case& c : cases) {
    StageReset();
    StageResetBosses();
    stageFrame = 5;
    level = c.level;
    Fight(900.0f);
    boss2.attackCounter = c.counter - 1;
    std::vector<int> before;
    for (const Probe& p : Probes()) before.push_back(p.value());
    Frames(1);
    const std::set<std::string> moved = Moved(before);
    EXPECT_EQ(moved, std::set<std::string>(c.moved.begin(), c.moved.end()))
        << "counter " << c.counter << " level " << c.level;
    EXPECT_EQ(boss2.attackCounter, c.after) << "counter " << c.counter << " level " << c.level;
  }
  // At 250 the two windows of families 4 to 7 both hold: two steps at once.
  StageReset();
  StageResetBosses();
  Fight(900.0f);
  boss2.attackCounter = 249;
  Frames(1);
  EXPECT_EQ(boss2FallingSpread4Pool[0].volleyCounter, 2);
}

// The bombers are updated twice a frame: they fall at twice their speed.
TEST_F(Stage2SceneTest, BombersAreUpdatedTwiceAFrame) {
  scrollPos = 2000.0f;
  bomberTable[0].active = 1;
  bomberTable[0].x = 200.0f;
  bomberTable[0].y = 100.0f;
  bomberTable[0].vy = 60.0f;
  Frames(1);
  EXPECT_EQ(bomberTable[0].y, 100.0f + 2 * 60.0f * kFrame);
}

// From 11000 on the stage clock the boss is killed; its defeat runs twice a
// frame from the second frame, stops the music and hands over to scene 5
// before the window closes at 11100.
TEST_F(Stage2SceneTest, TimeOutEndsTheStageIntoStage3) {
  zuSound::PlayMidi("MIDI/LUVA2.MID", 1);
  BossAtRest();
  scrollPos = 11000.0f - kClockStep;
  Frames(1);
  EXPECT_EQ(boss2.hp, 0.0f);
  int frames = 1;
  while (sceneState == kSceneStage2 && frames < 200) {
    Frames(1);
    ++frames;
  }
  EXPECT_EQ(frames, 57);
  EXPECT_EQ(sceneState, kSceneStage3);
  EXPECT_EQ(Reported("midi stop"), 1);
  EXPECT_EQ(scrollPos, 0.0f);
  EXPECT_EQ(boss2.hp, 1000.0f);
}

}  // namespace
