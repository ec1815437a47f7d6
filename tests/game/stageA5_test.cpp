// Alternative stage 5: the boss's movement script in both layouts with its
// loop point, its flames, its markers and its defeat into the ending; the
// falling spreads drawn colour-keyed with their member cells, the pellets'
// cycling look, the weapons' muzzles and ship boxes; and the stage script:
// no music, the weapon pass under the ship, the bombers' double update, the
// attack timetable with its gate and cycle, and the time-out.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/sound.h"
#include "game/enemies/families.h"
#include "game/enemies/pools.h"
#include "game/shell/assets.h"
#include "game/shell/scenes.h"
#include "game/stages/alternative/bossA5.h"
#include "game/stages/stage5/boss5.h"
#include "tests/game/stage_fixture.h"

namespace {

using stagetest::kFrame;
using stagetest::Probe;

class StageA5Test : public stagetest::StageTest {
 protected:
  StageA5Test() : StageTest(kSceneStageA5) {
    ScenePlayWords();
    ShipAt(300.0f, 400.0f);
  }
  ~StageA5Test() override { zuSound::StopMidi(); }

  static void Rest() {
    bossA5.x = 80.0f;
    bossA5.y = 0.0f;
    bossA5.moveTimer = 90.0f;
  }
  static void Frames(int n) {
    for (int i = 0; i < n; ++i) StageA5Scene();
  }
};

// ---- The boss ----

// The timer is set just below each edge so that one Move lands on it
// exactly (0.625 a frame).
TEST_F(StageA5Test, BossScriptEdgesAndLoopInBothLayouts) {
  constexpr float kDescent = 86.0f * kFrame;
  constexpr float kSway = 40.0f * kFrame;
  // clang-format off
  stagetest::CheckBossScript(bossA5, BossA5Move, {
      {29.375f,  0,  0,    80,         -400,            30.0f,    "t 30: above the screen"},
      {30.0f,    80, -400, 80,         -400,            30.625f,  "t 30.625: between the wait and the descent"},
      {30.375f,  80, -400, 80,         -400 + kDescent, 31.0f,    "t 31: the first descent step"},
      {74.0f,    80, -50,  80,         -50,             74.625f,  "t 74.625: between the descent and the rest"},
      {74.375f,  80, -50,  80,         0,               75.0f,    "t 75: the rest"},
      {100.375f, 80, 0,    80 + kSway, 0,               101.0f,   "t 101: the sway right"},
      {130.375f, 90, 0,    90 - kSway, 0,               131.0f,   "t 131: the sway left"},
      {190.375f, 70, 0,    70 + kSway, 0,               191.0f,   "t 191: right again"},
      {220.375f, 95, 0,    95,         0,               80.0f,    "t 221: no window, the loop back to 80"},
      {80.0f,    95, 0,    80,         0,               80.625f,  "t 80.625: placed back at its rest"},
  });
  // clang-format on
  EXPECT_EQ(layout800.offsetX, 80) << "x 80 becomes 160 on the 800×600 layout";
}

// Two flames from 90 hit points, four from 70; each is drawn from its own
// cell of the flame strip. Probes lie where no later flame covers them.
TEST_F(StageA5Test, FlamesByHitPoints) {
  imgZBAK3B = MarkerObject(800, 80);
  struct Probe {
    int x, y;  // against the flame's top-left, cell 0
    int dx, dy;
  };
  const Probe flames[] = {{25, 1, 180, 130}, {45, 1, 220, 130}, {1, 1, 120, 70}, {79, 1, 280, 70}};
  struct Case {
    float hp;
    bool shown[4];
  };
  const Case cases[] = {
      {91, {false, false, false, false}}, {90, {true, true, false, false}}, {71, {true, true, false, false}},
      {70, {true, true, true, true}},     {1, {true, true, true, true}},
  };
  for (const Case& c : cases) {
    FillBack(0x0841);
    bossA5.x = 100.0f;
    bossA5.y = 60.0f;
    bossA5.hp = c.hp;
    bossA5.fireFrame = 0;
    BossA5Draw();
    for (int i = 0; i < 4; ++i) {
      const Probe& p = flames[i];
      const uint16_t want = c.shown[i] ? drawtest::Marker(p.x, p.y) : 0x0841;
      EXPECT_EQ(Back(100 + p.dx + p.x, 60 + p.dy + p.y), want) << "hp " << c.hp << " flame " << i;
    }
    EXPECT_EQ(bossA5.fireFrame, 1);
  }
}

// Only the B markers are drawn; a locked A marker shows nothing. The fire
// cycle steps when the fire frame wraps.
TEST_F(StageA5Test, OnlyTheBMarkersAreDrawn) {
  imgROCK1 = MarkerObject(60, 60);
  FillBack(0x0841);
  bossA5LockTargetsA[4] = {.x = 100, .y = 100, .locked = 1, .spare = 0};
  bossA5LockTargetsB[4] = {.x = 300, .y = 100, .locked = 1, .spare = 0};
  bossA5LockTargetsB[3] = {.x = 400, .y = 100, .locked = 0, .spare = 0};
  bossA5.fireFrame = 9;
  BossA5Draw();
  EXPECT_EQ(Back(110, 110), 0x0841);
  EXPECT_EQ(Back(310, 110), drawtest::Marker(10, 10));
  EXPECT_EQ(Back(410, 110), 0x0841);
  EXPECT_EQ(bossA5.fireFrame, 0);
  EXPECT_EQ(bossA5.fireCycle, 1);
}

// The defeat runs for 7 s of its timer, stops the music between 5 and 6 s
// and hands over to the ending with a 60-frame type-3 transition.
TEST_F(StageA5Test, DefeatLeadsToTheEnding) {
  Rest();
  bossA5.hp = 0.0f;
  EXPECT_EQ(stagetest::FramesInScene(BossA5Draw, kSceneStageA5, 400), 113);  // the first timer past 70 at 0.625 a frame
  EXPECT_EQ(sceneState, kSceneEnding);
  EXPECT_EQ(Reported("scene 9 -> 10 transition 3 length 60"), 1);
  EXPECT_EQ(zuDraw::transition.length, 60);
  EXPECT_EQ(bossA5.hp, 1220.0f);
  EXPECT_EQ(bossA5.x, -500.0f);
}

// ---- Weapons ----

// The spreads are copied colour-keyed (an additive blit would add the
// background in): family 1 shows its still picture, families 2 to 5 show
// member m's own cell of the 40×40 strip.
TEST_F(StageA5Test, SpreadsDrawnColourKeyedWithTheirLooks) {
  imgVALL20 = MarkerObject(20, 20);
  imgVAL402 = MarkerObject(200, 40);
  frameDelta = 0.0f;
  struct Family {
    void (*draw)();
    FallingShot* pool;
    bool memberCells;
  };
  const Family families[] = {
      {BossA5FallingSpread1Draw, bossA5FallingSpread1Shots, false},
      {BossA5FallingSpread2Draw, bossA5FallingSpread2Shots, true},
      {BossA5FallingSpread5Draw, bossA5FallingSpread5Shots, true},
  };
  for (const Family& f : families) {
    FillBack(0x0841);
    for (int m = 0; m < 5; ++m) {
      f.pool[5 + m].x = static_cast<float>(100 + 50 * m);
      f.pool[5 + m].y = 200.5f;
    }
    f.draw();
    for (int m = 0; m < 5; ++m) {
      const int cell = f.memberCells ? 40 * m : 0;
      EXPECT_EQ(Back(100 + 50 * m + 3, 203), drawtest::Marker(cell + 3, 3)) << "member " << m;
    }
  }
}

// The pellets show the frame of each record and step it with every draw,
// back to 0 after 15; parked ones step too.
TEST_F(StageA5Test, PelletsCycleThroughSixteenFrames) {
  imgVAL1 = MarkerObject(256, 16);
  FallingShot& shown = bossA5Pellet4Shots[1];
  FallingShot& parked = bossA5Pellet4Shots[2];
  shown.x = 200.9f;
  shown.y = 150.0f;
  shown.frame = 15;
  parked.frame = 3;
  FillBack(0x0841);
  BossA5Pellet4Draw();
  EXPECT_EQ(Back(202, 152), drawtest::Marker(16 * 15 + 2, 2));
  EXPECT_EQ(shown.frame, 0);
  EXPECT_EQ(parked.frame, 4);
  BossA5Pellet4Draw();
  EXPECT_EQ(Back(202, 152), drawtest::Marker(2, 2));
  EXPECT_EQ(shown.frame, 1);
}

// Each family's first release from the boss: the spreads on the call on
// which their counters reach the first key, every member at the muzzle x
// and its row of the arrow; the pellets on the first Fire, all at the
// muzzle.
TEST_F(StageA5Test, MuzzlesAndFirstKeys) {
  bossA5.x = 80.0f;
  bossA5.y = 10.0f;
  struct Spread {
    void (*schedule)();
    FallingShot* pool;
    int firstKey;
    float mx, my;
  };
  const Spread spreads[] = {
      {BossA5FallingSpread1Schedule, bossA5FallingSpread1Shots, 20, 230, 110},
      {BossA5FallingSpread2Schedule, bossA5FallingSpread2Shots, 60, 180, 60},
      {BossA5FallingSpread3Schedule, bossA5FallingSpread3Shots, 60, 260, 60},
      {BossA5FallingSpread4Schedule, bossA5FallingSpread4Shots, 60, 100, 60},
      {BossA5FallingSpread5Schedule, bossA5FallingSpread5Shots, 60, 340, 60},
  };
  const float rows[] = {0, 23, 30, 23, 0};
  for (const Spread& s : spreads) {
    for (int call = 1; call < s.firstKey; ++call) s.schedule();
    EXPECT_EQ(s.pool[0].active, 0) << "before key " << s.firstKey;
    s.schedule();
    for (int m = 0; m < 5; ++m) {
      EXPECT_EQ(s.pool[m].active, 1) << "key " << s.firstKey << " member " << m;
      EXPECT_EQ(s.pool[m].x, 80 + s.mx) << "muzzle " << s.mx;
      EXPECT_EQ(s.pool[m].y, 10 + s.my + rows[m]) << "muzzle " << s.mx;
    }
    EXPECT_EQ(s.pool[5].active, 0) << "the second group waits for its key";
  }
  struct Pellets {
    void (*fire)();
    FallingShot* pool;
    int count;
    float mx, my;
  };
  const Pellets pellets[] = {
      {BossA5Pellet1Fire, bossA5Pellet1Shots, 2, 232, 200}, {BossA5Pellet2Fire, bossA5Pellet2Shots, 2, 202, 110},
      {BossA5Pellet3Fire, bossA5Pellet3Shots, 2, 262, 110}, {BossA5Pellet4Fire, bossA5Pellet4Shots, 3, 232, 200},
      {BossA5Pellet5Fire, bossA5Pellet5Shots, 3, 182, 150}, {BossA5Pellet6Fire, bossA5Pellet6Shots, 3, 282, 150},
      {BossA5Pellet7Fire, bossA5Pellet7Shots, 3, 152, 110}, {BossA5Pellet8Fire, bossA5Pellet8Shots, 3, 312, 110},
      {BossA5Pellet9Fire, bossA5Pellet9Shots, 4, 232, 200},
  };
  for (const Pellets& p : pellets) {
    p.fire();
    for (int k = 0; k < p.count; ++k) {
      EXPECT_EQ(p.pool[k].active, 1) << "pellets at " << p.mx << ", " << p.my;
      EXPECT_EQ(p.pool[k].x, 80 + p.mx);
      EXPECT_EQ(p.pool[k].y, 10 + p.my);
    }
  }
}

// The ship boxes, inclusive at both ends: family 1 of the spreads 10-30
// right and 20-30 below, families 2 to 5 0-20 and 0-20, the pellets 14-30
// and 24-30. A shot that hits flies on.
TEST_F(StageA5Test, ShipBoxes) {
  frameDelta = 0.0f;
  struct Case {
    void (*move)();
    FallingShot* shot;
    float dx, dy;
    bool hits;
  };
  // clang-format off
  const Case cases[] = {
      {BossA5FallingSpread1Move, &bossA5FallingSpread1Shots[2], 10, 20, true},
      {BossA5FallingSpread1Move, &bossA5FallingSpread1Shots[2], 30, 30, true},
      {BossA5FallingSpread1Move, &bossA5FallingSpread1Shots[2], 9,  25, false},
      {BossA5FallingSpread1Move, &bossA5FallingSpread1Shots[2], 20, 19, false},
      {BossA5FallingSpread3Move, &bossA5FallingSpread3Shots[2], 0,  0,  true},
      {BossA5FallingSpread3Move, &bossA5FallingSpread3Shots[2], 20, 20, true},
      {BossA5FallingSpread3Move, &bossA5FallingSpread3Shots[2], -1, 10, false},
      {BossA5FallingSpread3Move, &bossA5FallingSpread3Shots[2], 10, 21, false},
      {BossA5Pellet9Move,        &bossA5Pellet9Shots[3],        14, 24, true},
      {BossA5Pellet9Move,        &bossA5Pellet9Shots[3],        30, 30, true},
      {BossA5Pellet9Move,        &bossA5Pellet9Shots[3],        13, 24, false},
      {BossA5Pellet9Move,        &bossA5Pellet9Shots[3],        14, 31, false},
  };
  // clang-format on
  for (const Case& c : cases) {
    ShipAt(300.0f, 300.0f);
    c.shot->active = 1;
    c.shot->x = 300 + c.dx;
    c.shot->y = 300 + c.dy;
    c.move();
    EXPECT_EQ(playerAlive == 0, c.hits) << c.dx << ", " << c.dy;
    EXPECT_EQ(c.shot->active, 1);
    c.shot->active = 0;
  }
}

// ---- The stage script ----

class StageA5SceneTest : public StageA5Test {
 protected:
  static void Fight(float hp, int32_t counter) {
    Rest();
    bossA5.hp = hp;
    bossA5.attackCounter = counter - 1;
    scrollPos = 2000.0f;
  }
};

TEST_F(StageA5SceneTest, IsSceneNine) { EXPECT_EQ(SceneFunctionFor(kSceneStageA5), &StageA5Scene); }

// No piece is started and stageFrame is never counted; the clock runs at
// 20 units a second.
TEST_F(StageA5SceneTest, NoMusic) {
  Frames(3);
  for (const std::string& r : reports_) EXPECT_NE(r.rfind("midi", 0), 0u) << r;
  EXPECT_EQ(stageFrame, 0);
  EXPECT_FLOAT_EQ(scrollPos, 3 * 20.0f * kFrame);
}

// The boss's weapons are drawn before the ship: a pellet on the ship lies
// under it, and shows where it leaves the ship.
TEST_F(StageA5SceneTest, WeaponsLieUnderTheShip) {
  shipObject = MarkerObject(600, 70);
  imgVAL1 = MarkerObject(256, 16);
  frameDelta = 0.0f;
  ShipAt(300.0f, 200.0f);
  playerBankFrame = 0;
  FallingShot& p = bossA5Pellet1Shots[0];
  p.x = 350.0f;  // out of its ship box
  p.y = 230.0f;
  p.frame = 0;
  StageA5Scene();
  EXPECT_EQ(Back(352, 232), drawtest::Marker(52, 32)) << "the ship over the pellet";
  EXPECT_EQ(Back(363, 232), drawtest::Marker(13, 2)) << "the pellet beside the ship";
}

// The bombers are updated twice a frame: a bomber just spawned sinks by its
// own speed twice.
TEST_F(StageA5SceneTest, BombersFallAtTwiceTheirSpeed) {
  BomberSpawn();
  const FlyerRecord b = bomberTable[0];
  ASSERT_GT(b.vy, 0.0f);
  scrollPos = 1700.0f;  // no window and no boss
  StageA5Scene();
  EXPECT_EQ(bomberTable[0].y, b.y + b.vy * kFrame + b.vy * kFrame);
}

// What one frame of the attack timetable advanced, by how many counts.
const std::vector<Probe>& Probes() {
  static const std::vector<Probe> probes = {
      {"Spread1", [] { return bossA5FallingSpread1Shots[0].volleyCounter; }},
      {"Spread2", [] { return bossA5FallingSpread2Shots[0].volleyCounter; }},
      {"Spread3", [] { return bossA5FallingSpread3Shots[0].volleyCounter; }},
      {"Spread4", [] { return bossA5FallingSpread4Shots[0].volleyCounter; }},
      {"Spread5", [] { return bossA5FallingSpread5Shots[0].volleyCounter; }},
      {"Ring5", [] { return boss5AimedRing5Shots[0].volleyCounter; }},
      {"Pellet1", [] { return bossA5Pellet1Shots[0].active; }},
      {"Pellet9", [] { return bossA5Pellet9Shots[3].active; }},
  };
  return probes;
}
// Neighbouring windows that meet run each of their routines once, except
// at 800, where spreads 4 and 5 are in both windows and run twice. The
// counter sees 1220 and then goes back to 0.
TEST_F(StageA5SceneTest, AttackTimetableRows) {
  struct Case {
    int32_t counter;
    const char* moved;
    int32_t after;
  };
  // clang-format off
  const Case cases[] = {
      {19,   "", 19},
      {20,   "Spread4+1 Spread5+1", 20},
      {80,   "Spread2+1 Spread3+1 Spread4+1 Spread5+1", 80},
      {160,  "Spread1+1 Spread2+1 Spread3+1", 160},
      {260,  "Spread1+1 Ring5+1", 260},
      {360,  "Spread1+1 Ring5+1", 360},
      {390,  "Spread1+1 Pellet1+1 Pellet9+1", 390},
      {460,  "Spread1+1 Spread4+1 Spread5+1 Ring5+1 Pellet1+1 Pellet9+1", 460},
      {461,  "Spread4+1 Spread5+1 Ring5+1", 461},
      {800,  "Spread2+1 Spread3+1 Spread4+2 Spread5+2 Ring5+1", 800},
      {1000, "Spread2+1 Spread3+1 Spread4+1 Spread5+1 Ring5+1", 1000},
      {1140, "Spread2+1 Spread3+1 Spread4+1 Spread5+1 Pellet1+1 Pellet9+1", 1140},
      {1201, "Spread2+1 Spread3+1 Spread4+1 Spread5+1", 1201},
      {1220, "Spread2+1 Spread3+1 Spread4+1 Spread5+1", 0},
  };
  // clang-format on
  for (const Case& c : cases) {
    StageReset();
    StageResetBosses();
    Fight(700.0f, c.counter);
    ShipAt(300.0f, 400.0f);
    const auto before = stagetest::Snapshot(Probes());
    Frames(1);
    EXPECT_EQ(stagetest::MovedBy(Probes(), before), c.moved) << "counter " << c.counter;
    EXPECT_EQ(bossA5.attackCounter, c.after) << "counter " << c.counter;
  }
}

// The timetable runs only while 0 < hp < 1200.
TEST_F(StageA5SceneTest, AttackGateOpensBelow1200) {
  for (float hp : {1220.0f, 1200.0f}) {
    Fight(hp, 100);
    Frames(1);
    EXPECT_EQ(bossA5.attackCounter, 99) << hp;
  }
  Fight(1199.0f, 100);
  Frames(1);
  EXPECT_EQ(bossA5.attackCounter, 100);
}

// The final boss's rings start from its parked place and are retired by
// their first move, before anything draws them.
TEST_F(StageA5SceneTest, FinalBossRingsNeverAppear) {
  Fight(700.0f, 300);
  for (RingShot& r : boss5AimedRing5Shots) r.volleyCounter = 29;
  Frames(1);
  EXPECT_EQ(boss5AimedRing5Shots[0].volleyCounter, 30) << "the first ring's key";
  for (const RingShot& r : boss5AimedRing5Shots) ASSERT_EQ(r.active, 0);
}

// From 11000 on the stage clock the boss is killed; the defeat runs once in
// the first frame and twice in each later one, and the ending follows
// before the window closes.
TEST_F(StageA5SceneTest, TimeOutLeadsToTheEnding) {
  Rest();
  scrollPos = 11000.0f - 20.0f * kFrame;
  Frames(1);
  EXPECT_EQ(bossA5.hp, 0.0f);
  EXPECT_EQ(1 + stagetest::FramesInScene(StageA5Scene, kSceneStageA5, 200), 57);
  EXPECT_EQ(sceneState, kSceneEnding);
  EXPECT_EQ(Reported("scene 9 -> 10 transition 3 length 60"), 1);
}

}  // namespace
