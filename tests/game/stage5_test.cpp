// The final stage: the boss's movement script in both layouts and its
// defeat into the ending; its curving streams' ship box and bands; the
// spirals' and triple spirals' key and slot tables, headings, margins and
// boxes; and the stage script: music, attack timetable with its two cycle
// lengths and its level rows, the continue and the time-out.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/sound.h"
#include "game/shell/hud.h"
#include "game/shell/scenes.h"
#include "game/stages/stage5/boss5.h"
#include "platform/platform.h"
#include "tests/game/stage_fixture.h"

namespace {

using stagetest::kFrame;
using stagetest::Probe;

class Stage5Test : public stagetest::StageTest {
 protected:
  Stage5Test() : StageTest(kSceneStage5) {
    ScenePlayWords();
    ShipAt(300.0f, 400.0f);
  }
  ~Stage5Test() override { zuSound::StopMidi(); }

  static void Rest() {
    boss5.x = 90.0f;
    boss5.y = 0.0f;
    boss5.moveTimer = 100.0f;
  }
  static void Frames(int n) {
    for (int i = 0; i < n; ++i) Stage5Scene();
  }
};

// ---- The boss ----

// The timer is set just below each edge so that one Move lands on it
// exactly (0.625 a frame).
TEST_F(Stage5Test, BossScriptEdgesInBothLayouts) {
  constexpr float kStep = 77.0f * kFrame;
  // clang-format off
  stagetest::CheckBossScript(boss5, Boss5Move, {
      {30.375f,  0,   0,    90,        -380 + kStep, 31.0f,    "t 31: placed above the screen, then the first descent step"},
      {74.375f,  90,  -50,  90,        -50 + kStep,  75.0f,    "t 75: only the descent (the rest opens above 75)"},
      {75.0f,    90,  -50,  90,        0,            75.625f,  "t 75.625: the rest"},
      {161.0f,   90,  0,    90,        0,            161.625f, "t 161.625: between the rest and the sway"},
      {161.375f, 90,  0,    90 + 5,    0,            162.0f,   "t 162: the sway right"},
      {200.375f, 90,  0,    90 + 6.25, 3.125f,       201.0f,   "t 201: the diamond's first leg"},
      {239.375f, 90,  0,    90 + 6.25, -3.125f,      240.0f,   "t 240: the diamond's last leg"},
      {240.375f, 90,  0,    90,        0,            160.0f,   "t 241: no window, the loop back to 160"},
  });
  // clang-format on
}

// The defeat runs its explosions for 7 s of its timer, stops the music and
// hands over to the ending with a 30-frame type-3 transition.
TEST_F(Stage5Test, DefeatLeadsToTheEnding) {
  Rest();
  boss5.hp = 0.0f;
  EXPECT_EQ(stagetest::FramesInScene(Boss5Draw, kSceneStage5, 400), 113);  // the first timer past 70 at 0.625 a frame
  EXPECT_EQ(sceneState, kSceneEnding);
  EXPECT_EQ(zuDraw::transition.type, zuDraw::kTransitionJitterLines);
  EXPECT_EQ(boss5.hp, 1500.0f);
}

// ---- Curving streams ----

// Family 7 with its phase between two bands stands still, so the ship test
// sees the particle where it was put. The box is inclusive at both ends.
TEST_F(Stage5Test, StreamShipBoxEdges) {
  frameDelta = 0.0f;
  struct Case {
    float ex, ey;
    bool hits;
  };
  const Case cases[] = {{10, 20, true},  {30, 30, true},  {9, 20, false},
                        {10, 19, false}, {31, 25, false}, {20, 31, false}};
  for (const Case& c : cases) {
    ShipAt(300.0f, 300.0f);
    StreamParticle& p = boss5CurvingStream7Particles[4];
    p.active = 1;
    p.phase = 10.5f;
    p.x = 300 + static_cast<int>(c.ex);
    p.y = 300 + static_cast<int>(c.ey);
    Boss5CurvingStream7Move();
    EXPECT_EQ(playerAlive == 0, c.hits) << c.ex << ", " << c.ey;
    EXPECT_EQ(p.active, 1) << "the particle flies on";
  }
  // Past the bottom a particle is retired where it lies, and hits nothing.
  ShipAt(300.0f, 470.0f);
  StreamParticle& p = boss5CurvingStream7Particles[5];
  p.x = 310;
  p.y = 481;
  p.phase = 10.5f;
  p.active = 1;
  Boss5CurvingStream7Move();
  EXPECT_EQ(p.active, 0);
  EXPECT_EQ(p.y, 481);
  EXPECT_EQ(playerAlive, 1);
}

TEST_F(Stage5Test, StreamsStartAtTheTruncatedEmitterAndFollowTheirBands) {
  boss5.x = 90.5f;
  boss5.y = 40.9f;
  struct Family {
    void (*spawn)(int);
    void (*move)();
    StreamParticle* pool;
    int dx, dy;  // the first frame's step (phase 0 + rate / 16)
  };
  const Family families[] = {
      {Boss5CurvingStream1Spawn, Boss5CurvingStream1Move, boss5CurvingStream1Particles, -4, 6},
      {Boss5CurvingStream2Spawn, Boss5CurvingStream2Move, boss5CurvingStream2Particles, 4, 6},
      {Boss5CurvingStream5Spawn, Boss5CurvingStream5Move, boss5CurvingStream5Particles, -4, 6},
      {Boss5CurvingStream7Spawn, Boss5CurvingStream7Move, boss5CurvingStream7Particles, -4, 2},
      {Boss5CurvingStream8Spawn, Boss5CurvingStream8Move, boss5CurvingStream8Particles, 4, 2},
  };
  for (const Family& f : families) {
    f.spawn(3);
    EXPECT_EQ(f.pool[3].x, 310);
    EXPECT_EQ(f.pool[3].y, 100);
    f.move();
    EXPECT_EQ(f.pool[3].x, 310 + f.dx);
    EXPECT_EQ(f.pool[3].y, 100 + f.dy);
  }
  // Family 7's phase 11 takes the second band; family 5's last band runs
  // from 7 to 280, family 1's 7-9 band is only one of twelve.
  frameDelta = 0.0f;
  boss5CurvingStream7Particles[3].phase = 11.0f;
  Boss5CurvingStream7Move();
  EXPECT_EQ(boss5CurvingStream7Particles[3].x, 310 - 4 - 4);
  EXPECT_EQ(boss5CurvingStream7Particles[3].y, 100 + 2 + 4);
  boss5CurvingStream5Particles[3].phase = 200.0f;
  Boss5CurvingStream5Move();
  EXPECT_EQ(boss5CurvingStream5Particles[3].x, 310 - 4 - 2);
  boss5CurvingStream1Particles[3].phase = 200.0f;
  Boss5CurvingStream1Move();
  EXPECT_EQ(boss5CurvingStream1Particles[3].x, 310 - 4 + 9);
}

// ---- Spirals and triple spirals ----

// The call on which each record first goes live, with nothing moved (so a
// record still in flight is skipped when its key comes round again).
std::vector<int> FirstCalls(void (*schedule)(), const FanShot* pool, int records, int calls) {
  std::vector<int> first(records, 0);
  for (int call = 1; call <= calls; ++call) {
    schedule();
    for (int k = 0; k < records; ++k)
      if (first[k] == 0 && pool[k].active == 1) first[k] = call;
  }
  return first;
}

TEST_F(Stage5Test, SpiralKeyAndSlotTables) {
  // Records 1 .. 34 on calls 20, 30 .. 350; 0 and 35 never. The count
  // restarts at 10 on call 360, where nothing fires.
  const std::vector<int> spiral = FirstCalls(Boss5Spiral5Schedule, boss5Spiral5Shots, 36, 496);
  EXPECT_EQ(spiral[0], 0);
  EXPECT_EQ(spiral[35], 0);
  for (int j = 1; j <= 34; ++j) EXPECT_EQ(spiral[j], 10 * (j + 1)) << "record " << j;
  EXPECT_EQ(boss5EmitterCounters[4], 10 + 496 - 360);
  // The triple spiral: record k on call k + 1, except 0, 36, 72 and 107;
  // 104 shots a 108-call cycle.
  const std::vector<int> triple = FirstCalls(Boss5TripleSpiral2Schedule, boss5TripleSpiral2Shots, 108, 108);
  int released = 0;
  for (int k = 0; k < 108; ++k) {
    const bool never = k == 0 || k == 36 || k == 72 || k == 107;
    EXPECT_EQ(triple[k], never ? 0 : k + 1) << "record " << k;
    released += triple[k] != 0;
  }
  EXPECT_EQ(released, 104);
  EXPECT_EQ(boss5EmitterCounters[9], 0);
  // Slots: record 37 and record 1 share slot 1's heading, record 73 and 37.
  EXPECT_EQ(boss5TripleSpiral2Shots[37].angle, boss5TripleSpiral2Shots[1].angle);
  EXPECT_EQ(boss5TripleSpiral2Shots[73].angle, boss5TripleSpiral2Shots[1].angle);
  EXPECT_EQ(boss5TripleSpiral2Shots[1].speed, 110.0f);
}

// Slot 9 flies straight down in both senses; slot 1 of the odd family
// leaves just below the leftward horizontal, of the even one just below
// the rightward; the draw keeps the truncated heading in degrees.
TEST_F(Stage5Test, SpiralHeadingsMirrorAboutTheMuzzle) {
  Rest();
  Boss5Spiral1Spawn(9, 9);
  Boss5Spiral2Spawn(9, 9);
  Boss5Spiral1Spawn(1, 1);
  Boss5Spiral2Spawn(1, 1);
  Boss5Spiral1Move();
  Boss5Spiral2Move();
  for (const FanShot* pool : {boss5Spiral1Shots, boss5Spiral2Shots}) {
    EXPECT_NEAR(pool[9].x, 90.0f + 220.0f, 1e-4);
    EXPECT_NEAR(pool[9].y, 130.0f + 110.0f * kFrame, 1e-4);
  }
  EXPECT_LT(boss5Spiral1Shots[1].x, 310.0f);
  EXPECT_GT(boss5Spiral2Shots[1].x, 310.0f);
  EXPECT_GT(boss5Spiral1Shots[1].y, 130.0f);
  EXPECT_EQ(boss5Spiral1Shots[1].y, boss5Spiral2Shots[1].y);
  EXPECT_FLOAT_EQ(boss5Spiral1Shots[1].x - 310.0f, 310.0f - boss5Spiral2Shots[1].x);
  Boss5Spiral1Draw();
  Boss5Spiral2Draw();
  EXPECT_EQ(boss5Spiral1Shots[1].drawAngle, -9);
  EXPECT_EQ(boss5Spiral2Shots[1].drawAngle, 9);
  EXPECT_EQ(boss5Spiral2Shots[0].drawAngle, -3);  // the parked reset angle
}

// Margins and boxes: spirals 1-4 retire past -20 and hit from 10, 20;
// spirals 5-8 and the triple spirals past -30 and from 0, 10. Time stands
// still, so the records stay where they are put.
TEST_F(Stage5Test, SpiralMarginsAndBoxes) {
  frameDelta = 0.0f;
  struct Case {
    void (*move)();
    FanShot* pool;
    float x, y;  // from the ship's corner at (300, 300), or absolute when off the left
    bool absolute;
    int active, alive;
  };
  const Case cases[] = {
      {Boss5Spiral1Move, boss5Spiral1Shots, 10, 20, false, 1, 0},
      {Boss5Spiral1Move, boss5Spiral1Shots, 10, 19.9f, false, 1, 1},
      {Boss5Spiral3Move, boss5Spiral3Shots, 0, 20, false, 1, 1},
      {Boss5Spiral5Move, boss5Spiral5Shots, 0, 10, false, 1, 0},
      {Boss5TripleSpiral1Move, boss5TripleSpiral1Shots, 30, 30, false, 1, 0},
      {Boss5Spiral1Move, boss5Spiral1Shots, -20, 100, true, 1, 1},
      {Boss5Spiral1Move, boss5Spiral1Shots, -20.5f, 100, true, 0, 1},
      {Boss5Spiral7Move, boss5Spiral7Shots, -29.5f, 100, true, 1, 1},
      {Boss5Spiral7Move, boss5Spiral7Shots, 640, 100, true, 1, 1},
      {Boss5Spiral7Move, boss5Spiral7Shots, 640.5f, 100, true, 0, 1},
  };
  for (const Case& c : cases) {
    ShipAt(300.0f, 300.0f);
    FanShot& r = c.pool[4];
    r.active = 1;
    r.speed = 110.0f;
    r.angle = 0.5f;
    r.x = c.absolute ? c.x : 300.0f + c.x;
    r.y = c.absolute ? c.y : 300.0f + c.y;
    c.move();
    EXPECT_EQ(r.active, c.active) << c.x << ", " << c.y;
    EXPECT_EQ(playerAlive, c.alive) << c.x << ", " << c.y;
    ResetFanShot(r);
  }
}

// ---- The stage script ----

class Stage5SceneTest : public Stage5Test {
 protected:
  static void Fight(float hp, int32_t counter) {
    Rest();
    boss5.hp = hp;
    boss5.attackCounter = counter - 1;
    scrollPos = 2000.0f;
    stageFrame = 5;
  }
};

TEST_F(Stage5SceneTest, MusicStartsOnTheFirstFrame) {
  Frames(3);
  EXPECT_EQ(Reported("midi open MIDI/LUVA5.MID"), 1);
  EXPECT_EQ(Reported("midi play"), 1);
  EXPECT_FLOAT_EQ(scrollPos, 3 * 20.0f * kFrame);
}

// What one frame of the attack timetable advanced, by how many counts.
const std::vector<Probe>& Probes() {
  static const std::vector<Probe> probes = {
      {"Spiral1", [] { return boss5EmitterCounters[0]; }},
      {"Spiral5", [] { return boss5EmitterCounters[4]; }},
      {"Spiral7", [] { return boss5EmitterCounters[6]; }},
      {"TripleSpiral1", [] { return boss5EmitterCounters[8]; }},
      {"Stream1", [] { return boss5EmitterCounters[10]; }},
      {"Stream8", [] { return boss5EmitterCounters[17]; }},
      {"Spread1", [] { return boss5FallingSpread1Shots[0].volleyCounter; }},
      {"Spread2", [] { return boss5FallingSpread2Shots[0].volleyCounter; }},
      {"Spread3", [] { return boss5FallingSpread3Shots[0].volleyCounter; }},
      {"Spread4", [] { return boss5FallingSpread4Shots[0].volleyCounter; }},
      {"Pair1", [] { return boss5DroppedPair1Shots[0].volleyCounter; }},
      {"Ring1", [] { return boss5AimedRing1Shots[0].volleyCounter; }},
      {"Ring3", [] { return boss5AimedRing3Shots[0].volleyCounter; }},
      {"Ring4", [] { return boss5AimedRing4Shots[0].volleyCounter; }},
      {"Ring5", [] { return boss5AimedRing5Shots[0].volleyCounter; }},
      {"Heavy1", [] { return boss5HeavyDrop1Shots[0].volleyCounter; }},
      {"Heavy3", [] { return boss5HeavyDrop3Shots[0].volleyCounter; }},
  };
  return probes;
}
TEST_F(Stage5SceneTest, AttackTimetableRowsByCounterAndLevel) {
  struct Case {
    int32_t counter;
    int level;
    const char* moved;
    int32_t after;
  };
  // clang-format off
  const Case cases[] = {
      {1,    1, "Stream1+1 Stream8+1", 1},
      {5,    1, "Spiral5+1 Stream1+1 Stream8+1", 5},
      {100,  1, "Spiral5+1 Stream1+1 Stream8+1 Spread2+1 Spread3+1 Spread4+1", 100},
      {480,  3, "Spiral5+1 Spread1+1 Pair1+1 Ring3+1", 480},
      {700,  1, "Spread2+2 Spread3+2", 700},
      {700,  3, "Spread2+2 Spread3+2 Heavy1+1", 700},
      {880,  1, "Spread2+1 Spread3+1 Spread4+1 Ring5+1", 880},
      {1500, 1, "Spiral1+1 Ring1+1", 1500},
      {1500, 3, "Ring1+1 Heavy1+1 Heavy3+1", 1500},
      {2100, 1, "Spiral1+1 Spiral5+1 Spiral7+1 Ring3+1 Ring4+1", 2100},
      {2100, 3, "Spiral1+1 Ring3+1 Ring4+1", 2100},
      {2600, 1, "TripleSpiral1+1 Stream1+1 Stream8+1", 2600},
      {3000, 1, "TripleSpiral1+1", 0},
      {3000, 3, "Spiral1+1 Spiral5+1 Spiral7+1", 3000},
      {3310, 3, "TripleSpiral1+1", 3310},
      {4390, 3, "Stream1+1 Stream8+1", 0},
  };
  // clang-format on
  for (const Case& c : cases) {
    StageReset();
    StageResetBosses();
    level = c.level;
    Fight(700.0f, c.counter);
    ShipAt(300.0f, 400.0f);
    const auto before = stagetest::Snapshot(Probes());
    Frames(1);
    EXPECT_EQ(stagetest::MovedBy(Probes(), before), c.moved) << "counter " << c.counter << " level " << c.level;
    EXPECT_EQ(boss5.attackCounter, c.after) << "counter " << c.counter << " level " << c.level;
  }
}

// The timetable runs only while 0 < hp < 1480.
TEST_F(Stage5SceneTest, AttackGateOpensBelow1480) {
  for (float hp : {1500.0f, 1480.0f}) {
    Fight(hp, 100);
    Frames(1);
    EXPECT_EQ(boss5.attackCounter, 99) << hp;
  }
  Fight(1479.0f, 100);
  Frames(1);
  EXPECT_EQ(boss5.attackCounter, 100);
}

TEST_F(Stage5SceneTest, ContinueGivesThreeBombs) {
  paused = 1;
  continuePrompt = 1;
  bombStock = 0;
  lastKey = plat::VK_Y;
  Frames(1);
  EXPECT_EQ(bombStock, 3);
  EXPECT_EQ(paused, 0);
}

// From 11000 on the stage clock the boss is killed; the defeat runs once in
// the first frame and twice in each later one, and the ending follows
// before the window closes.
TEST_F(Stage5SceneTest, TimeOutLeadsToTheEnding) {
  stageFrame = 5;
  Rest();
  scrollPos = 11000.0f - 20.0f * kFrame;
  Frames(1);
  EXPECT_EQ(boss5.hp, 0.0f);
  EXPECT_EQ(1 + stagetest::FramesInScene(Stage5Scene, kSceneStage5, 200), 57);
  EXPECT_EQ(sceneState, kSceneEnding);
  EXPECT_EQ(boss5.hp, 1500.0f);
}

}  // namespace
