// The alternative stage 2: the boss's movement script in both layouts with
// its loop back to the entry, its flames, markers and defeat into stage 3;
// its falling spreads, pellets and aimed rings from their muzzles; and the
// stage script: music on entry, windows on the stage clock, the attack
// timetable with its gate and cycle, and the time-out.
#include <gtest/gtest.h>

#include <cmath>
#include <iterator>
#include <string>
#include <vector>

#include "engine/draw.h"
#include "engine/sound.h"
#include "game/enemies/families.h"
#include "game/player/player.h"
#include "game/shell/assets.h"
#include "game/shell/scenes.h"
#include "game/stages/alternative/bossA2.h"
#include "game/stages/mark_hit.h"
#include "game/stages/stage2/boss2.h"
#include "tests/game/stage_fixture.h"

namespace {

using stagetest::kFrame;

class StageA2Test : public stagetest::StageTest {
 protected:
  StageA2Test() : StageTest(kSceneStageA2) { ShipAt(300.0f, 400.0f); }
  ~StageA2Test() override { zuSound::StopMidi(); }

  static void Rest() {
    bossA2.x = 100.0f;
    bossA2.y = 0.0f;
    bossA2.moveTimer = 90.0f;
  }
};

// ---- The boss ----

// Frames of 1/16 s step the move timer by 0.625, so frame n holds t =
// 0.625 n until the loop; every step below is a binary fraction of a pixel.

// clang-format off
constexpr stagetest::BossCheckpoint kScript[] = {
    {1,   100,    -380,     "t 0.625: placed above the screen"},
    {48,  100,    -380,     "t 30: still placed"},
    {49,  100,    -380,     "t 30.625: between windows, still"},
    {50,  100,    -375.125, "t 31.25: descending at 78 px/s"},
    {119, 100,    -38.75,   "t 74.375"},
    {120, 100,    0,        "t 75: the last descent step, then the snap to (100, 0)"},
    {160, 100,    0,        "t 100: holding"},
    {176, 193.75, 46.875,   "t 110: the diamond's first corner"},
    {177, 193.75, 46.875,   "t 110.625: between the diamond's legs"},
    {192, 100,    0,        "t 120: back at the top"},
    {208, 6.25,   46.875,   "t 130: the third corner"},
    {224, 100,    0,        "t 140: closed"},
    {256, 100,    0,        "t 160: holding"},
    {304, 217.5,  0,        "t 190: swayed right at 40 px/s"},
    {400, -20,    0,        "t 250: swayed left"},
    {448, 97.5,   0,        "t 280: swayed right again, 2.5 px short of the hold"},
    {449, 97.5,   0,        "t 280.625: no window"},
    {450, 97.5,   0,        "t 281.25: the timer goes back to 0"},
    {451, 100,    -380,     "t 0.625: placed above the screen again, to replay the entry"},
    {500, 100,    -375.125, "t 31.25: descending again"},
};
// clang-format on

TEST_F(StageA2Test, MovementScriptEntersFliesADiamondSwaysAndLoopsToTheEntry) {
  for (const auto* l : {&layout640, &layout800}) {
    layout = l;
    StageResetBosses();
    // The last checkpoints run the loop: the timer went back to 0 and the
    // entry replays.
    stagetest::CheckBossScriptFromReset(kScript, BossA2Move, bossA2);
    EXPECT_EQ(bossA2.moveTimer, 31.25f);
  }
}

// Two flames at 90 hit points or less, two more near the body's top at 70
// or less, all sliding 28 px a cell; the fire cycle counts the wraps.
TEST_F(StageA2Test, FlamesMarkersAndFireCycle) {
  imgBossBodyA2 = 0;
  imgZBAK4B = MarkerObject(800, 80);
  imgROCK1 = MarkerObject(60, 60);
  struct Flame {
    int x, y;
  };
  const Flame flames[] = {{240, 70}, {320, 70}, {160, 20}, {400, 20}};
  const struct {
    float hp;
    int fireFrame;
    int burning;
  } cases[] = {{91, 0, 0}, {90, 1, 2}, {71, 2, 2}, {70, 3, 4}, {0.5f, 0, 4}, {0, 0, 0}};
  for (const auto& c : cases) {
    Rest();
    bossA2.hp = c.hp;
    bossA2.fireFrame = c.fireFrame;
    bossA2.defeatTimer = 0.0f;
    FillBack(0);
    BossA2Draw();
    for (int f = 0; f < 4; ++f) {
      const int y = flames[f].y + 28 * c.fireFrame;
      EXPECT_EQ(Back(flames[f].x + 1, y), f < c.burning ? drawtest::Marker(80 * c.fireFrame + 1, 0) : 0)
          << "hp " << c.hp << ", flame " << f;
    }
  }
  // Three markers in each array, A and B both drawn when locked.
  Rest();
  bossA2.hp = 600.0f;
  bossA2LockTargetsA[2] = {.x = 10, .y = 400, .locked = 1, .spare = 0};
  bossA2LockTargetsB[2] = {.x = 500, .y = 400, .locked = 1, .spare = 0};
  bossA2LockTargetsB[1] = {.x = 300, .y = 400, .locked = 0, .spare = 0};
  FillBack(0);
  BossA2Draw();
  EXPECT_EQ(Back(15, 405), drawtest::Marker(5, 5));
  EXPECT_EQ(Back(505, 405), drawtest::Marker(5, 5));
  EXPECT_EQ(Back(305, 405), 0);
  // Fifty draws are five wraps of the fire frame: the cycle is back at 0.
  StageResetBosses();
  for (int i = 0; i < 49; ++i) BossA2Draw();
  EXPECT_EQ(bossA2.fireCycle, 4);
  BossA2Draw();
  EXPECT_EQ(bossA2.fireCycle, 0);
}

// The defeat: explosions within 440 × 280 of the body, the music stopped
// once, and after 7 s of its timer the resets and stage 3 with a 30-frame
// band transition.
TEST_F(StageA2Test, DefeatLeadsToStage3) {
  zuSound::PlayMidi("MIDI/PIMO3.MID", 1);
  Rest();
  bossA2.hp = 0.0f;
  bossA2FallingSpread1Shots[4].active = 1;
  int changedAt = 0;
  for (int frame = 1; frame <= 200 && changedAt == 0; ++frame) {
    BossA2Draw();
    if (sceneState == kSceneStage3) changedAt = frame;
    if (frame == 2) {
      for (const BossExplosion& e : bossA2BigExplosions) {
        EXPECT_GE(e.x, 0.0f);
        EXPECT_LE(e.x, 439.0f);
        EXPECT_LE(e.y, 279.0f);
      }
      for (const BossExplosion& e : bossA2SmallExplosions) {
        EXPECT_GE(e.x, 60.0f);
        EXPECT_LE(e.x, 499.0f);
        EXPECT_LE(e.y, 279.0f);
      }
    }
  }
  EXPECT_EQ(changedAt, 113);
  EXPECT_EQ(Reported("midi stop"), 1);
  EXPECT_EQ(Reported("scene 4 -> 5 transition 3 length 30"), 1);
  EXPECT_EQ(bossA2.hp, 600.0f);
  EXPECT_EQ(bossA2.x, -500.0f);
  EXPECT_EQ(bossA2FallingSpread1Shots[4].active, 0);
}

// ---- The weapons ----

// Each falling spread's first group: released whole on its first key from
// the muzzle as a column of arrow rows, then one Move opens it by the
// family's member drift and carries it down and sideways.
TEST_F(StageA2Test, FallingSpreadsReleaseTheirArrowsFromTheirMuzzles) {
  struct Family {
    void (*schedule)();
    void (*move)();
    FallingShot* pool;
    int firstKey;
    float mx, my;
    float drift1, drift0;  // members 1 and 0 (3 and 4 mirror them)
    float fall, side;
  };
  // clang-format off
  const Family families[] = {
      {BossA2FallingSpread1Schedule, BossA2FallingSpread1Move, bossA2FallingSpread1Shots, 30, 210, 170, -40, -80, 176, 0},
      {BossA2FallingSpread2Schedule, BossA2FallingSpread2Move, bossA2FallingSpread2Shots, 10, 150, 90, -50, -100, 100, 90},
      {BossA2FallingSpread3Schedule, BossA2FallingSpread3Move, bossA2FallingSpread3Shots, 10, 270, 90, -50, -100, 100, -90},
      {BossA2FallingSpread4Schedule, BossA2FallingSpread4Move, bossA2FallingSpread4Shots, 30, 90, 50, -50, -100, 180, 45},
      {BossA2FallingSpread5Schedule, BossA2FallingSpread5Move, bossA2FallingSpread5Shots, 30, 330, 50, -50, -100, 180, -45},
  };
  // clang-format on
  const float rows[] = {0, 23, 30, 23, 0};
  int n = 0;
  for (const Family& f : families) {
    ++n;
    Rest();
    for (int i = 1; i < f.firstKey; ++i) f.schedule();
    EXPECT_EQ(f.pool[0].active, 0) << "family " << n;
    f.schedule();
    const float drift[] = {f.drift0, f.drift1, 0, -f.drift1, -f.drift0};
    for (int m = 0; m < 5; ++m) {
      EXPECT_EQ(f.pool[m].active, 1) << "family " << n << " member " << m;
      EXPECT_EQ(f.pool[m].x, 100 + f.mx) << "family " << n << " member " << m;
      EXPECT_EQ(f.pool[m].y, f.my + rows[m]) << "family " << n << " member " << m;
    }
    EXPECT_EQ(f.pool[5].active, 0) << "family " << n;
    f.move();
    for (int m = 0; m < 5; ++m) {
      EXPECT_EQ(f.pool[m].x, 100 + f.mx + (drift[m] + f.side) * kFrame) << "family " << n << " member " << m;
      EXPECT_EQ(f.pool[m].y, f.my + rows[m] + f.fall * kFrame) << "family " << n << " member " << m;
    }
  }
}

// Spread 1 has 340 ticks to a turn: a group whose key is passed while it
// still falls waits for the next turn.
TEST_F(StageA2Test, FallingSpread1CountsThroughItsWrapOf340) {
  Rest();
  for (int i = 0; i < 339; ++i) BossA2FallingSpread1Schedule();
  EXPECT_EQ(bossA2FallingSpread1Shots[0].volleyCounter, 339);
  for (int g = 0; g < 10; ++g) EXPECT_EQ(bossA2FallingSpread1Shots[5 * g].active, 1) << "group " << g;
  BossA2FallingSpread1Schedule();
  EXPECT_EQ(bossA2FallingSpread1Shots[0].volleyCounter, 0);
}

// Each pellet family fires all its pellets from one muzzle; they fall at the
// family's own speed and part at its own sideways speeds.
TEST_F(StageA2Test, PelletsFlyAtTheirOwnSpeedSets) {
  struct Family {
    void (*fire)();
    void (*move)();
    FallingShot* pool;
    int count;
    float mx, my;
    float drift[4];
    float fall;
  };
  // clang-format off
  const Family families[] = {
      {BossA2Pellet1Fire, BossA2Pellet1Move, bossA2Pellet1Shots, 2, 212, 200, {-40, 40},            140},
      {BossA2Pellet2Fire, BossA2Pellet2Move, bossA2Pellet2Shots, 3, 212, 200, {-99, 0, 99},         220},
      {BossA2Pellet3Fire, BossA2Pellet3Move, bossA2Pellet3Shots, 3, 182, 150, {-69, 0, 69},         220},
      {BossA2Pellet4Fire, BossA2Pellet4Move, bossA2Pellet4Shots, 3, 282, 150, {-69, 0, 69},         220},
      {BossA2Pellet5Fire, BossA2Pellet5Move, bossA2Pellet5Shots, 4, 232, 200, {-68, 68, -120, 120}, 210},
  };
  // clang-format on
  int n = 0;
  for (const Family& f : families) {
    ++n;
    Rest();
    f.fire();
    f.move();
    for (int k = 0; k < f.count; ++k) {
      EXPECT_EQ(f.pool[k].active, 1) << "pellet family " << n << ", pellet " << k;
      EXPECT_EQ(f.pool[k].x, 100 + f.mx + f.drift[k] * kFrame) << "pellet family " << n << ", pellet " << k;
      EXPECT_EQ(f.pool[k].y, f.my + f.fall * kFrame) << "pellet family " << n << ", pellet " << k;
    }
  }
}

// The rings: ring g leaves when the count reaches 20 (g + 1); the count
// runs 1 .. 139, 0. The first shot of a ring heads for 20 px inside the
// ship's corner, the others follow 30 degrees apart.
TEST_F(StageA2Test, AimedRingsLeaveOnTheirKeysAimedAtTheShip) {
  Rest();
  for (int i = 0; i < 19; ++i) BossA2AimedRing2Schedule();
  EXPECT_EQ(bossA2AimedRing2Shots[0].active, 0);
  BossA2AimedRing2Schedule();
  for (int r = 0; r < 12; ++r) EXPECT_EQ(bossA2AimedRing2Shots[r].active, 1) << r;
  EXPECT_EQ(bossA2AimedRing2Shots[12].active, 0);
  const RingShot& first = bossA2AimedRing2Shots[0];
  EXPECT_EQ(first.x, 410.0f);
  EXPECT_EQ(first.y, 130.0f);
  EXPECT_NEAR(std::cos(first.angle) * first.dy - std::sin(first.angle) * first.dx, 0.0, 1e-3);  // on the bearing
  EXPECT_GT(std::cos(first.angle) * first.dx + std::sin(first.angle) * first.dy, 0.0);          // towards it, not away
  EXPECT_NEAR(bossA2AimedRing2Shots[3].angle - first.angle, 3.0 * 2.0 * M_PI / 12.0, 1e-5);
  for (int i = 20; i < 139; ++i) BossA2AimedRing2Schedule();
  EXPECT_EQ(bossA2AimedRing2Shots[0].volleyCounter, 139);
  EXPECT_EQ(bossA2AimedRing2Shots[5 * 12].active, 1);  // ring 5, key 120
  BossA2AimedRing2Schedule();
  EXPECT_EQ(bossA2AimedRing2Shots[0].volleyCounter, 0);
  // Ring 1 of family 1 leaves from its own muzzle, 200 px left.
  for (int i = 0; i < 40; ++i) BossA2AimedRing1Schedule();
  EXPECT_EQ(bossA2AimedRing1Shots[12].x, 210.0f);
  EXPECT_EQ(bossA2AimedRing1Shots[24].active, 0);
}

// ---- The stage script ----

class StageA2SceneTest : public StageA2Test {
 protected:
  StageA2SceneTest() { ScenePlayWords(); }
  static void Frames(int n) {
    for (int i = 0; i < n; ++i) StageA2Scene();
  }
  // The boss at rest in its zone with the hit points and the counter one
  // below the value this frame's timetable sees.
  static void Fight(float hp, int32_t counter) {
    Rest();
    bossA2.hp = hp;
    bossA2.attackCounter = counter - 1;
    scrollPos = 2000.0f;
  }
};

constexpr float kClockStep = 20.0f * kFrame;

// The piece starts on the entered frame and never again; the stage counts
// no frames of its own.
TEST_F(StageA2SceneTest, MusicStartsOnTheEnteredFrameOnly) {
  sceneEntered = 1;
  Frames(1);
  sceneEntered = 0;
  Frames(5);
  EXPECT_EQ(Reported("midi open MIDI/PIMO3.MID"), 1);
  EXPECT_EQ(Reported("midi play"), 1);
  EXPECT_EQ(stageFrame, 0);
  EXPECT_FLOAT_EQ(scrollPos, 6 * kClockStep);
}

TEST_F(StageA2SceneTest, WindowsOnTheStageClock) {
  const std::vector<stagetest::ClockCase> cases = {
      {50.0f, [] { return gunshipTable[0].active == 1; }, false, "gunships at 50"},
      {51.25f, [] { return gunshipTable[0].active == 1; }, true, "gunships past 50"},
      {151.25f, [] { return lightFighterRTable[0].active == 1; }, true, "light fighters past 150"},
      {701.25f, [] { return diverLTable[0].active == 1; }, true, "divers past 700"},
      {98.75f, [] { return powerItemActive == 1; }, false, "no power item before 100"},
      {100.0f, [] { return powerItemActive == 1; }, true, "power item at 100"},
      {1050.0f, [] { return bossA2.moveTimer > 0.0f; }, false, "boss zone at 1050"},
      {1051.25f, [] { return bossA2.x == 100.0f && bossA2.y == -380.0f; }, true, "boss above the screen past 1050"},
      {11100.0f, [] { return bossA2.moveTimer > 0.0f; }, false, "boss zone at 11100"},
  };
  stagetest::CheckClockWindows(cases, kClockStep, StageA2Scene);
}

// What one frame of the attack timetable advanced or fired.
const std::vector<stagetest::Probe>& Probes() {
  static const std::vector<stagetest::Probe> probes = {
      {"Boss2Spread1", [] { return boss2FallingSpread1Pool[0].volleyCounter; }},
      {"Boss2Spread2", [] { return boss2FallingSpread2Pool[0].volleyCounter; }},
      {"Boss2Pair1", [] { return boss2DroppedPair1Pool[0].volleyCounter; }},
      {"Boss2Pair2", [] { return boss2DroppedPair2Pool[0].volleyCounter; }},
      {"Spread1", [] { return bossA2FallingSpread1Shots[0].volleyCounter; }},
      {"Spread2", [] { return bossA2FallingSpread2Shots[0].volleyCounter; }},
      {"Spread3", [] { return bossA2FallingSpread3Shots[0].volleyCounter; }},
      {"Spread4", [] { return bossA2FallingSpread4Shots[0].volleyCounter; }},
      {"Spread5", [] { return bossA2FallingSpread5Shots[0].volleyCounter; }},
      {"Ring1", [] { return bossA2AimedRing1Shots[0].volleyCounter; }},
      {"Pellet1", [] { return bossA2Pellet1Shots[0].active; }},
      {"Pellet2", [] { return bossA2Pellet2Shots[0].active; }},
      {"Pellet3", [] { return bossA2Pellet3Shots[0].active; }},
      {"Pellet5", [] { return bossA2Pellet5Shots[0].active; }},
  };
  return probes;
}

// The windows hold at both ends on the counter after its increment; the
// pellets fire only outside game mode 1; at 1100 the counter goes back to
// 0 after the rows have run.
TEST_F(StageA2SceneTest, AttackTimetableRowsByCounter) {
  struct Case {
    int32_t counter;
    int mode;
    const char* moved;
    int32_t after;
  };
  // clang-format off
  const Case cases[] = {
      {1,    1, "Boss2Spread1+1 Boss2Spread2+1", 1},
      {100,  1, "Boss2Spread1+1 Boss2Spread2+1 Boss2Pair1+1 Boss2Pair2+1", 100},
      {200,  1, "Boss2Pair1+1 Boss2Pair2+1 Spread2+1 Spread3+1", 200},
      {300,  1, "Spread1+1 Spread2+1 Spread3+1", 300},
      {375,  1, "", 375},
      {380,  1, "Boss2Spread1+1 Boss2Spread2+1", 380},
      {600,  1, "Boss2Spread1+1 Boss2Spread2+1 Spread4+1 Spread5+1", 600},
      {750,  1, "Boss2Pair1+1 Boss2Pair2+1 Spread4+1 Spread5+1", 750},
      {1000, 1, "Boss2Spread1+1 Boss2Spread2+1 Spread1+1", 1000},
      {1100, 1, "Boss2Spread1+1 Boss2Spread2+1 Spread1+1", 0},
      {50,   2, "Boss2Spread1+1 Boss2Spread2+1 Pellet1+1 Pellet5+1", 50},
      {250,  2, "Spread2+1 Spread3+1 Pellet1+1 Pellet2+1 Pellet3+1 Pellet5+1", 250},
      {550,  2, "Boss2Spread1+1 Boss2Spread2+1 Pellet1+1 Pellet2+1 Pellet5+1", 550},
  };
  // clang-format on
  for (const Case& c : cases) {
    StageReset();
    StageResetBosses();
    gameMode = c.mode;
    Fight(500.0f, c.counter);
    const auto before = stagetest::Snapshot(Probes());
    Frames(1);
    EXPECT_EQ(stagetest::MovedBy(Probes(), before), c.moved) << "counter " << c.counter << " mode " << c.mode;
    EXPECT_EQ(bossA2.attackCounter, c.after) << "counter " << c.counter << " mode " << c.mode;
  }
}

// The stage-2 boss stays parked: what its spreads release starts below the
// screen and is parked again before it is drawn.
TEST_F(StageA2SceneTest, TheParkedStage2BossReleasesNothingThatStays) {
  Fight(500.0f, 1);
  Frames(20);  // counters 1 .. 20: the first group's key
  EXPECT_EQ(boss2FallingSpread1Pool[0].volleyCounter, 20);
  for (const FallingShot& s : boss2FallingSpread1Pool) EXPECT_EQ(s.active, 0);
}

// The timetable runs while 0 < hp < 590.
TEST_F(StageA2SceneTest, AttackGateOpensBelow590) {
  for (float hp : {600.0f, 590.0f, 0.0f}) {
    Fight(hp, 100);
    Frames(1);
    EXPECT_EQ(bossA2.attackCounter, 99) << hp;
    StageReset();
    StageResetBosses();
  }
  Fight(589.0f, 100);
  Frames(1);
  EXPECT_EQ(bossA2.attackCounter, 100);
}

// From 11000 on the stage clock the boss is killed; the defeat runs once in
// the first frame and twice in each later one, and stage 3 follows before
// the window closes.
TEST_F(StageA2SceneTest, TimeOutLeadsToStage3) {
  Rest();
  scrollPos = 11000.0f - kClockStep;
  Frames(1);
  EXPECT_EQ(bossA2.hp, 0.0f);
  EXPECT_EQ(1 + stagetest::FramesInScene(StageA2Scene, kSceneStageA2, 200), 57);
  EXPECT_EQ(sceneState, kSceneStage3);
  EXPECT_EQ(Reported("scene 4 -> 5 transition 3 length 30"), 1);
  EXPECT_EQ(bossA2.hp, 600.0f);
}

}  // namespace
