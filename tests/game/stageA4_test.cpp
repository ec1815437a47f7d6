// Alternative stage 4: the boss's entry, rest, sways, diamond and loop in
// both layouts, its three flames, its markers (only the B array shows) and
// its defeat into stage 5; the stage script's music on entry, its waves
// (the right flank wing spawned twice a frame in its window, the spinners),
// its attack gate, cycle and timetable rows, and its time-out.
#include <gtest/gtest.h>

#include <vector>

#include "engine/draw.h"
#include "engine/sound.h"
#include "game/enemies/pools.h"
#include "game/shell/assets.h"
#include "game/shell/scenes.h"
#include "game/stages/alternative/bossA4.h"
#include "tests/game/stage_fixture.h"

namespace {

using stagetest::kFrame;

constexpr float kClockStep = 13.0f * kFrame;  // 0.8125 units of stage clock a frame

class StageA4Test : public stagetest::StageTest {
 protected:
  StageA4Test() : StageTest(kSceneStageA4) {
    ScenePlayWords();
    ShipAt(300.0f, 400.0f);
  }
  ~StageA4Test() override { zuSound::StopMidi(); }

  // The boss at its resting place, as the movement script leaves it.
  static void BossAtRest() {
    bossA4.x = 90.0f;
    bossA4.y = 0.0f;
    bossA4.moveTimer = 150.0f;
  }
  static void Frames(int n) {
    for (int i = 0; i < n; ++i) StageA4Scene();
  }
};

// ---- The boss ----

// Frames of 1/16 s step the move timer by 0.625, so frame n holds t = 0.625 n
// until the loop; the boss descends 5 px a frame, sways 5 px and flies the
// diamond 6.25 px across and 3.125 px down or up a frame.
// clang-format off
constexpr stagetest::BossCheckpoint kScript[] = {
    {1,   90,     -400,    "t 0.625: placed above the screen"},
    {144, 90,     -400,    "t 90: still placed"},
    {145, 90,     -400,    "t 90.625: between windows"},
    {146, 90,     -395,    "t 91.25: descending at 80 px/s"},
    {215, 90,     -50,     "t 134.375"},
    {216, 90,     0,       "t 135: the last descent step, then the rest"},
    {259, 90,     0,       "t 161.875: resting"},
    {273, 160,    0,       "t 170.625: swayed right"},
    {275, 160,    0,       "t 171.875: between windows"},
    {304, 15,     0,       "t 190: swayed left"},
    {320, 90,     0,       "t 200: back in the middle"},
    {336, 183.75f, 46.875f, "t 210: the diamond's first corner"},
    {352, 90,     0,       "t 220: its second"},
    {368, -3.75f, 46.875f, "t 230: its third"},
    {384, 90,     0,       "t 240: closed"},
    {385, 90,     0,       "t 240.625: no window, no loop yet"},
    {386, 90,     0,       "t 241.25: the timer goes back to 151"},
};
// clang-format on

TEST_F(StageA4Test, BossEntersRestsSwaysFliesTheDiamondAndLoopsTo151InBothLayouts) {
  for (const auto* l : {&layout640, &layout800}) {
    layout = l;
    StageResetBosses();
    stagetest::CheckBossScriptFromReset(kScript, BossA4Move, bossA4);
    EXPECT_EQ(bossA4.moveTimer, 151.0f);
    const float dx = static_cast<float>(l->offsetX);
    BossA4Move();  // t 151.625: the hold again, no new entry
    EXPECT_EQ(bossA4.x, 90 + dx);
    EXPECT_EQ(bossA4.y, 0.0f);
    EXPECT_EQ(bossA4.moveTimer, 151.625f);
  }
}

// All three flames burn from 70 hit points down: two near the top, one lower
// in the middle; none above 70 or at 0.
TEST_F(StageA4Test, ThreeFlamesFrom70HitPoints) {
  imgZBAK3B = MarkerObject(800, 80);
  BossAtRest();
  struct Case {
    float hp;
    bool burns;
  };
  for (const Case& c : {Case{70.5f, false}, Case{70, true}, Case{1, true}, Case{0, false}}) {
    FillBack(0);
    bossA4.hp = c.hp;
    bossA4.defeatTimer = 0.0f;
    bossA4.fireFrame = 0;
    BossA4Draw();
    EXPECT_EQ(Back(90 + 70 + 79, 20 + 79) == drawtest::Marker(79, 79), c.burns) << "hp " << c.hp;
    EXPECT_EQ(Back(90 + 310 + 79, 20 + 79) == drawtest::Marker(79, 79), c.burns) << "hp " << c.hp;
    EXPECT_EQ(Back(90 + 190 + 79, 100 + 79) == drawtest::Marker(79, 79), c.burns) << "hp " << c.hp;
  }
}

// Both arrays are swept onto the boss, but only the locked records of B,
// all nine of them, are drawn.
TEST_F(StageA4Test, OnlyTheBMarkersAreDrawn) {
  imgROCK1 = MarkerObject(60, 60);
  FillBack(0);
  for (int i = 0; i < 9; ++i) {
    bossA4LockTargetsA[i] = {.x = 10 + 60 * i, .y = 100, .locked = 1, .spare = 0};
    bossA4LockTargetsB[i] = {.x = 10 + 60 * i, .y = 300, .locked = i != 4 ? 1 : 0, .spare = 0};
  }
  BossA4Draw();
  for (int i = 0; i < 9; ++i) {
    EXPECT_EQ(Back(10 + 60 * i, 100), 0) << "A " << i;
    EXPECT_EQ(Back(10 + 60 * i, 300), i != 4 ? drawtest::Marker(0, 0) : 0) << "B " << i;
  }
}

// The defeat runs 7 s of its clock and hands over to stage 5 with the
// jittering lines of 30 frames, after both resets.
TEST_F(StageA4Test, DefeatLeadsToStage5) {
  zuSound::PlayMidi("MIDI/MKS.MID", 1);
  BossAtRest();
  bossA4.hp = 0.0f;
  EXPECT_EQ(stagetest::FramesInScene(BossA4Draw, kSceneStageA4, 200), 113);  // the clock passes 70 on its 113th step
  EXPECT_EQ(sceneState, kSceneStage5);
  EXPECT_EQ(Reported("midi stop"), 1);
  EXPECT_EQ(zuDraw::transition.type, zuDraw::kTransitionJitterLines);
  EXPECT_EQ(zuDraw::transition.length, 30);
  EXPECT_EQ(bossA4.hp, 1400.0f);
  EXPECT_EQ(bossA4.x, -500.0f);
}

// ---- The stage script ----

// MKS.MID starts on the entered frame, even a paused one (the entry comes
// before the freeze gate), and never later; stageFrame is not counted.
TEST_F(StageA4Test, MusicOnTheEnteredFrame) {
  struct Case {
    int entered, paused;
    bool opens;
    const char* what;
  };
  // clang-format off
  const Case cases[] = {
      {1, 0, true,  "the entered frame"},
      {1, 1, true,  "a paused entered frame"},
      {0, 0, false, "a later frame"},
  };
  // clang-format on
  for (const Case& c : cases) {
    reports_.clear();
    sceneEntered = c.entered;
    paused = c.paused;
    Frames(1);
    EXPECT_EQ(Reported("midi open MIDI/MKS.MID"), c.opens ? 1 : 0) << c.what;
    EXPECT_EQ(Reported("midi play"), c.opens ? 1 : 0) << c.what;
    EXPECT_EQ(stageFrame, 0) << c.what;
    zuSound::StopMidi();
  }
}

int Active(const SpinnerRecord (&slots)[3]) {
  int n = 0;
  for (const SpinnerRecord& s : slots) n += s.active;
  return n;
}

// One frame that takes the stage clock to `clock`, from a fresh reset: how
// far each flank wing's launch count stepped, whether the spinners were
// spawned and their graded lines fired.
TEST_F(StageA4Test, WaveWindows) {
  struct Case {
    float clock;
    int wingL, wingR;
    bool spinners, lines;
    const char* what;
  };
  // clang-format off
  const Case cases[] = {
      {160,  0, 0, false, false, "160: no window open"},
      {180,  1, 0, false, false, "(160, 200): the left wing"},
      {200,  0, 0, false, false, "200: both windows shut at their shared end"},
      {225,  1, 2, false, false, "(200, 250): the right wing twice, the left once"},
      {900,  1, 1, false, false, "(850, 950): both wings"},
      {640,  0, 0, true,  false, "(600, 680): spinners without lines"},
      {680,  0, 0, false, false, "680: shut"},
      {860,  1, 1, true,  true,  "(800, 900): spinners with their lines; (850, 950): both wings"},
      {1050, 0, 0, true,  true,  "(1000, 1100): spinners with their lines"},
      {1100, 0, 0, false, false, "1100: shut"},
  };
  // clang-format on
  for (const Case& c : cases) {
    StageReset();
    StageResetBosses();
    scrollPos = c.clock - kClockStep;
    Frames(1);
    ASSERT_FLOAT_EQ(scrollPos, c.clock) << c.what;
    EXPECT_EQ(flankWingLTable[0].launchCounter, c.wingL) << c.what;
    EXPECT_EQ(flankWingRTable[0].launchCounter, c.wingR) << c.what;
    EXPECT_EQ(Active(spinnerLTable), c.spinners ? 3 : 0) << c.what;
    EXPECT_EQ(Active(spinnerRTable), c.spinners ? 3 : 0) << c.what;
    EXPECT_EQ(spinnerLGradedLine1Pool[0][0].active, c.lines ? 1 : 0) << c.what;
    EXPECT_EQ(spinnerRGradedLine1Pool[0][0].active, c.lines ? 1 : 0) << c.what;
  }
}

// Between the windows a gunship in flight falls at twice its own speed: the
// squadron pass updates the gunships twice a frame.
TEST_F(StageA4Test, GunshipsFallAtTwiceTheirSpeed) {
  gunshipTable[0].active = 1;
  gunshipTable[0].x = 300.0f;
  gunshipTable[0].y = 100.0f;
  gunshipTable[0].vy = 80.0f;
  scrollPos = 1220.0f;
  Frames(1);
  EXPECT_EQ(gunshipTable[0].y, 100.0f + 2 * 80.0f * kFrame);
  EXPECT_EQ(gunshipTable[0].x, 300.0f);
}

// The boss zone opens past 1250; the timetable runs while 0 < hp < 1380,
// and the counter goes back to 0 once it has reached 1610.
TEST_F(StageA4Test, BossZoneAttackGateAndCycle) {
  scrollPos = 1250.0f - kClockStep;
  Frames(1);
  EXPECT_EQ(bossA4.moveTimer, 0.0f) << "1250: the zone is still shut";
  Frames(1);
  EXPECT_EQ(bossA4.moveTimer, 0.625f) << "past 1250: the boss's first step";

  struct Case {
    float hp;
    int32_t before, after;
  };
  // clang-format off
  const Case cases[] = {
      {1400, 100, 100}, {1380, 100, 100}, {0, 100, 100},
      {1379, 100, 101}, {1379, 1608, 1609}, {1379, 1609, 0}, {1379, 0, 1},
  };
  // clang-format on
  for (const Case& c : cases) {
    BossAtRest();
    scrollPos = 2000.0f;
    bossA4.hp = c.hp;
    bossA4.defeatTimer = 0.0f;
    bossA4.attackCounter = c.before;
    Frames(1);
    EXPECT_EQ(bossA4.attackCounter, c.after) << "hp " << c.hp << ", counter " << c.before;
  }
}

// What one frame of the attack timetable did: which chains it fired (their
// first point set off) and which schedules it counted, by how much.
const std::vector<stagetest::Probe>& AttackProbes() {
  static const std::vector<stagetest::Probe> probes = {
      {"Chain1", [] { return bossA4LightningChain1Shots[0].active; }},
      {"Chain2", [] { return bossA4LightningChain2Shots[0].active; }},
      {"Chain3", [] { return bossA4LightningChain3Shots[0].active; }},
      {"Chain4", [] { return bossA4LightningChain4Shots[0].active; }},
      {"Chain5", [] { return bossA4LightningChain5Shots[0].active; }},
      {"Chain6", [] { return bossA4LightningChain6Shots[0].active; }},
      {"Spread1", [] { return bossA4FallingSpread1Shots[0].volleyCounter; }},
      {"Spread2", [] { return bossA4FallingSpread2Shots[0].volleyCounter; }},
      {"Spread3", [] { return bossA4FallingSpread3Shots[0].volleyCounter; }},
      {"Spread4", [] { return bossA4FallingSpread4Shots[0].volleyCounter; }},
      {"Spread5", [] { return bossA4FallingSpread5Shots[0].volleyCounter; }},
      {"Spread6", [] { return bossA4FallingSpread6Shots[0].volleyCounter; }},
      {"Spread7", [] { return bossA4FallingSpread7Shots[0].volleyCounter; }},
      {"Pair1", [] { return bossA4DroppedPair1Shots[0].volleyCounter; }},
      {"Pair2", [] { return bossA4DroppedPair2Shots[0].volleyCounter; }},
      {"Ring1", [] { return bossA4AimedRing1Shots[0].volleyCounter; }},
  };
  return probes;
}

// Rows by the counter after the frame's increment, windows closed at both
// ends; at 1610 no window holds and the counter goes back to 0.
TEST_F(StageA4Test, AttackTimetableRows) {
  struct Case {
    int32_t counter;
    const char* moved;
    int32_t after;
  };
  // clang-format off
  const Case cases[] = {
      {1,    "Pair1+1 Pair2+1", 1},
      {30,   "Chain1+1 Chain2+1 Pair1+1 Pair2+1", 30},
      {100,  "Chain1+1 Chain2+1 Spread1+1 Pair1+1 Pair2+1", 100},
      {170,  "Pair1+1 Pair2+1", 170},
      {171,  "", 171},
      {240,  "Chain1+1 Chain2+1 Chain3+1 Chain4+1 Chain5+1 Chain6+1", 240},
      {340,  "Chain5+1 Chain6+1", 340},
      {450,  "Chain1+1 Chain2+1 Chain3+1 Chain4+1 Chain5+1 Chain6+1 Spread6+1 Spread7+1 Ring1+1", 450},
      {600,  "Spread6+1 Spread7+1 Pair1+1 Pair2+1 Ring1+1", 600},
      {900,  "Chain1+1 Chain2+1 Spread1+1 Spread2+1 Spread3+1 Spread4+1 Spread5+1 Pair1+1 Pair2+1", 900},
      {950,  "Chain1+1 Chain2+1 Chain3+1 Chain4+1 Chain5+1 Chain6+1 Spread2+1 Spread3+1 Spread4+1 Spread5+1 "
             "Pair1+1 Pair2+1", 950},
      {1500, "Spread2+1 Spread3+1 Spread4+1 Spread5+1 Pair1+1 Pair2+1 Ring1+1", 1500},
      {1600, "Ring1+1", 1600},
      {1610, "", 0},
  };
  // clang-format on
  for (const Case& c : cases) {
    StageReset();
    StageResetBosses();
    BossAtRest();
    ShipAt(300.0f, 400.0f);
    scrollPos = 2000.0f;
    bossA4.hp = 1000.0f;
    bossA4.attackCounter = c.counter - 1;
    const auto before = stagetest::Snapshot(AttackProbes());
    Frames(1);
    EXPECT_EQ(stagetest::MovedBy(AttackProbes(), before), c.moved) << "counter " << c.counter;
    EXPECT_EQ(bossA4.attackCounter, c.after) << "counter " << c.counter;
  }
}

// From 11000 on the stage clock the boss is killed; the defeat runs once in
// the first frame and twice in each later one, and stage 5 follows long
// before the window closes.
TEST_F(StageA4Test, TimeOutLeadsToStage5) {
  BossAtRest();
  scrollPos = 11000.0f - kClockStep;
  Frames(1);
  EXPECT_EQ(bossA4.hp, 0.0f);
  EXPECT_EQ(1 + stagetest::FramesInScene(StageA4Scene, kSceneStageA4, 200), 57);
  EXPECT_EQ(sceneState, kSceneStage5);
  EXPECT_EQ(bossA4.hp, 1400.0f);
}

}  // namespace
