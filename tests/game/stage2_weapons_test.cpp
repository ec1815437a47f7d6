// The stage-2 boss's weapons through their named operations: the aimed
// rings' geometry and timing, the graded lines' fans, and what the stage-2
// families add to the templates (the member-offset release, the animated
// and member-ordered draws of the falling spreads, the keyed animated
// pellets).
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <vector>

#include "game/enemies/pool.h"
#include "game/shell/assets.h"
#include "game/stages/stage5/boss5.h"
#include "tests/game/stage2_fixture.h"

namespace {

using drawtest::Marker;
using stage2test::kFrame;
using stage2test::Stage2Test;

class Boss2WeaponTest : public Stage2Test {
 protected:
  Boss2WeaponTest() {
    BossAtRest();
    ShipAt(300.0f, 400.0f);
  }
};

double Degrees(float angle) { return static_cast<double>(angle) * 180.0 / kPi; }

// ---- Aimed rings ----

// Ship straight below the left muzzle: shot k of every ring heads k × 30
// degrees clockwise from straight down, shot 0 at the ship.
TEST_F(Boss2WeaponTest, RingShotKHeadsKStepsOfThirtyDegreesFromTheShip) {
  ShipAt(70 + 140 - 20, 400);  // aim point straight below the muzzle (210, 130)
  for (int a = 0; a < 72; ++a) Boss2AimedRing1Spawn(a);
  for (int a = 0; a < 72; ++a) {
    const RingShot& r = boss2AimedRing1Pool[a];
    ASSERT_EQ(r.active, 1);
    EXPECT_EQ(r.x, 210.0f);
    EXPECT_EQ(r.y, 130.0f);
    EXPECT_EQ(r.speed, 140.0f);
    EXPECT_NEAR(std::remainder(Degrees(r.angle) - (90.0 + 30.0 * a), 360.0), 0.0, 1e-3) << "record " << a;
  }
  Boss2AimedRing1Move();
  EXPECT_NEAR(boss2AimedRing1Pool[0].x, 210.0f, 1e-4);
  EXPECT_EQ(boss2AimedRing1Pool[0].y, 130.0f + 140 * kFrame);
  EXPECT_NEAR(boss2AimedRing1Pool[3].x, 210.0f - 140 * kFrame, 1e-4);  // 180 degrees: straight left
  // Aim exactly above the muzzle: shot 0 goes straight up.
  StageResetBosses();
  BossAtRest();
  ShipAt(70 + 340 - 20, 0);
  Boss2AimedRing2Spawn(0);
  EXPECT_NEAR(Degrees(boss2AimedRing2Pool[0].angle), 270.0, 1e-3);
}

// The window of 101 calls covers the next 101 counts of the 200-count
// cycle: the first releases rings 0, 1 and 2 on calls 30, 50 and 90, the
// second (counts 102 .. 199, 0 .. 2) rings 3, 4 and 5 on its calls 9, 29
// and 49. A ring whose shots still fly restarts only its free records.
TEST_F(Boss2WeaponTest, RingWindowsReleaseTheRingsWhoseKeysTheyCover) {
  auto window = [](std::map<int, int>& released) {
    for (int call = 1; call <= 101; ++call) {
      Boss2AimedRing1Schedule();
      for (int r = 0; r < 72; ++r) {
        RingShot& s = boss2AimedRing1Pool[r];
        if (s.active == 0) continue;
        if (released.count(r) == 0) released[r] = call;
        if (r % 12 != 5) ParkShot(s);  // shot 5 of each ring keeps flying
      }
    }
  };
  std::map<int, int> first, second;
  window(first);
  window(second);
  for (int r = 0; r < 72; ++r) {
    const int ring = r / 12;
    const int expectFirst[] = {30, 50, 90, 0, 0, 0};
    const int expectSecond[] = {0, 0, 0, 9, 29, 49};
    EXPECT_EQ(first.count(r) ? first[r] : 0, expectFirst[ring]) << "record " << r;
    if (r % 12 == 5 && ring < 3) continue;  // still flying from the first window
    EXPECT_EQ(second.count(r) ? second[r] : 0, expectSecond[ring]) << "record " << r;
  }
  EXPECT_EQ(boss2AimedRing1Pool[0].volleyCounter, 2);
}

// Whether the counter wraps before or after the keys is each family's own:
// with the wrap after them, a key equal to the wrap is met.
TEST_F(Boss2WeaponTest, RingsCarryTheirWrapOrder) {
  static RingShot pool[2];
  for (RingShot& r : pool) ResetRingShot(r);
  static const float ownerX = 0, ownerY = 0;
  for (RingWrap order : {RingWrap::BeforeKeys, RingWrap::AfterKeys}) {
    const AimedRingDesc d = {.ownerX = &ownerX,
                             .ownerY = &ownerY,
                             .muzzleX = 200,
                             .muzzleY = 200,
                             .ringSize = 1,
                             .keys = {3, 10},
                             .wrap = 10,
                             .wrapOrder = order,
                             .speed = 100};
    for (RingShot& r : pool) ResetRingShot(r);
    std::vector<int> calls;
    for (int call = 1; call <= 20; ++call) {
      AimedRingSchedule(pool, 2, d);
      if (pool[1].active != 0) {
        calls.push_back(call);
        ParkShot(pool[1]);
      }
    }
    if (order == RingWrap::BeforeKeys)
      EXPECT_EQ(calls, std::vector<int>{});
    else
      EXPECT_EQ(calls, (std::vector<int>{10, 20}));
    EXPECT_EQ(pool[0].active, 1);  // key 3 is met in either order
  }
}

// ---- Graded lines ----

// Ship straight below the left muzzle: line 4 falls straight, line 1 heads
// 54 degrees to the left of it, line 6 36 degrees to the right; the right
// fan is its mirror image.
TEST_F(Boss2WeaponTest, GradedLinesFanOutIn18DegreeSteps) {
  ShipAt(70 + 115 - 15, 400);
  Boss2GradedLine1Fire();
  Boss2GradedLine4Fire();
  Boss2GradedLine6Fire();
  EXPECT_NEAR(Degrees(boss2GradedLine1Pool[0].angle), 144.0, 1e-3);
  EXPECT_NEAR(Degrees(boss2GradedLine4Pool[0].angle), 90.0, 1e-3);
  EXPECT_NEAR(Degrees(boss2GradedLine6Pool[0].angle), 54.0, 1e-3);
  const float speeds[] = {170, 200, 230, 250, 270};
  for (int k = 0; k < 5; ++k) EXPECT_EQ(boss2GradedLine4Pool[k].speed, speeds[k]);
  ShipAt(70 + 355 - 15, 400);
  Boss2GradedLine7Fire();
  Boss2GradedLine12Fire();
  EXPECT_NEAR(Degrees(boss2GradedLine7Pool[0].angle), 36.0, 1e-3);
  EXPECT_NEAR(Degrees(boss2GradedLine12Pool[0].angle), 126.0, 1e-3);
}

// ---- Falling spreads ----

// Families 8 and 9 release their group as a chevron: every member's x and y
// are set, live members included, and the outer members drift apart.
TEST_F(Boss2WeaponTest, ChevronsAreReleasedInTheirShape) {
  for (int call = 0; call < 10; ++call) Boss2FallingSpread8Schedule();
  const float x[] = {76, 98, 120, 142, 164}, y[] = {50, 73, 80, 73, 50};
  for (int m = 0; m < 5; ++m) {
    EXPECT_EQ(boss2FallingSpread8Pool[m].active, 1) << "member " << m;
    EXPECT_EQ(boss2FallingSpread8Pool[m].x, 70 + x[m]) << "member " << m;
    EXPECT_EQ(boss2FallingSpread8Pool[m].y, y[m]) << "member " << m;
  }
  Boss2FallingSpread8Move();
  EXPECT_EQ(boss2FallingSpread8Pool[0].x, 70 + 76 - 100 * kFrame);
  EXPECT_EQ(boss2FallingSpread8Pool[1].x, 70 + 98.0f);
  EXPECT_EQ(boss2FallingSpread8Pool[4].x, 70 + 164 + 100 * kFrame);
  EXPECT_EQ(boss2FallingSpread8Pool[2].y, 80 + 180 * kFrame);
  // A re-release while member 2 is free puts the live ones back in shape.
  ParkShot(boss2FallingSpread8Pool[2]);
  Boss2FallingSpread8Spawn(2, 0);
  for (int m = 0; m < 5; ++m) {
    EXPECT_EQ(boss2FallingSpread8Pool[m].x, 70 + x[m]) << "member " << m;
    EXPECT_EQ(boss2FallingSpread8Pool[m].y, y[m]) << "member " << m;
    EXPECT_EQ(boss2FallingSpread8Pool[m].active, 1);
  }
}

// Families 1 and 2 show member cells from the two ends of one strip; family
// 2 draws each group from its last member to its first, so with the three
// members on one spot its first member (cell 2) lies on top, and family 1's
// last member (cell 6).
TEST_F(Boss2WeaponTest, MemberCellsAndTheDrawOrderOfTheSlantedSpreads) {
  imgVAL405 = MarkerObject(280, 40);
  struct Case {
    FallingShot* pool;
    void (*draw)();
    int topCell;
  };
  for (const Case& c : {Case{boss2FallingSpread1Pool, Boss2FallingSpread1Draw, 6},
                        Case{boss2FallingSpread2Pool, Boss2FallingSpread2Draw, 2}}) {
    FillBack(0);
    for (int m = 0; m < 3; ++m) {
      c.pool[m].x = 200.0f;
      c.pool[m].y = 200.0f;
    }
    c.draw();
    EXPECT_EQ(Back(200, 200), Marker(40 * c.topCell, 0)) << "top cell " << c.topCell;
  }
}

// Families 3, 8 and 9 animate 24 cells of 20×20; every record steps, parked
// ones too.
TEST_F(Boss2WeaponTest, AnimatedSpreadsStepEveryRecord) {
  imgVAL20241 = MarkerObject(480, 20);
  FillBack(0);
  boss2FallingSpread3Pool[0].x = 200.0f;
  boss2FallingSpread3Pool[0].y = 200.0f;
  boss2FallingSpread3Pool[0].frame = 5;
  boss2FallingSpread3Pool[49].frame = 23;
  boss2FallingSpread3Pool[48].frame = 2;
  Boss2FallingSpread3Draw();
  EXPECT_EQ(Back(200, 200), Marker(100, 0));
  EXPECT_EQ(boss2FallingSpread3Pool[0].frame, 6);
  EXPECT_EQ(boss2FallingSpread3Pool[49].frame, 0);
  EXPECT_EQ(boss2FallingSpread3Pool[48].frame, 3);
}

// ---- Pellets ----

// The pellets animate 16 cells of VAL1 with the keyed blit: a cell replaces
// what lies under it instead of adding to it.
TEST_F(Boss2WeaponTest, PelletsAnimateWithTheKeyedBlit) {
  imgVAL1 = MarkerObject(256, 16);
  FillBack(0x0841);
  Boss2Pellet9Fire();
  const float side[] = {-28, 28, -80, 80};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(boss2Pellet9Pool[i].x, 70 + 242.0f);
    EXPECT_EQ(boss2Pellet9Pool[i].y, 200.0f);
  }
  Boss2Pellet9Move();
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(boss2Pellet9Pool[i].x, 70 + 242 + side[i] * kFrame);
    EXPECT_EQ(boss2Pellet9Pool[i].y, 200 + 110 * kFrame);
  }
  boss2Pellet9Pool[0].x = 150.0f;
  boss2Pellet9Pool[0].y = 150.0f;
  boss2Pellet9Pool[0].frame = 15;
  Boss2Pellet9Draw();
  EXPECT_EQ(Back(150, 150), Marker(240, 0));
  EXPECT_EQ(boss2Pellet9Pool[0].frame, 0);
}

// ---- The stage-5 pools that stage 2 carries ----

// Stage 2 moves and draws them every frame; parked, they only drift and
// animate out of sight.
TEST_F(Boss2WeaponTest, TheStage5PoolsStayParked) {
  using Op = void (*)();
  const Op ops[] = {Boss5FallingSpread4Move, Boss5FallingSpread4Draw, Boss5FallingSpread1Move, Boss5FallingSpread1Draw,
                    Boss5AimedRing1Move,     Boss5AimedRing1Draw,     Boss5DroppedPair1Move,   Boss5DroppedPair1Draw,
                    Boss5Pellet7Move,        Boss5Pellet7Draw};
  for (int frame = 0; frame < 100; ++frame)
    for (Op op : ops) op();
  for (const FallingShot& r : boss5FallingSpread1Shots) {
    EXPECT_EQ(r.active, 0);
    EXPECT_EQ(r.y, 2550.0f);
  }
  for (const RingShot& r : boss5AimedRing1Shots) EXPECT_EQ(r.active, 0);
  EXPECT_EQ(boss5Pellet7Shots[0].y, 2550.0f);
  EXPECT_EQ(playerAlive, 1);
}

}  // namespace
