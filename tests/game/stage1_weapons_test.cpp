// The stage-1 boss's weapon families, through their named operations: the
// schedules (every one of them wraps its counter before testing the keys),
// the aim, the flight, the retirement and the ship's box.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "game/enemies/pool.h"
#include "game/shell/assets.h"
#include "tests/game/stage1_fixture.h"

namespace {

using stage1test::kFrame;
using stage1test::Stage1Test;

class Boss1WeaponTest : public Stage1Test {
 protected:
  Boss1WeaponTest() {
    BossAtRest();
    ShipAt(300.0f, 400.0f);
  }
};

// ---- Schedules ----

// For each record, the calls of the schedule on which it was released. Every
// released record is taken back at once, so none is skipped for still flying.
struct ScheduleCase {
  const char* name;
  void (*schedule)();
  std::function<int32_t&(int)> active;
  int records;
  int calls;
  std::function<int(int)> firstRelease;  // 0: never
  int period;                            // calls between releases
};

std::map<int, std::vector<int>> Trace(const ScheduleCase& c) {
  std::map<int, std::vector<int>> released;
  for (int call = 1; call <= c.calls; ++call) {
    c.schedule();
    for (int r = 0; r < c.records; ++r) {
      if (c.active(r) != 0) {
        released[r].push_back(call);
        c.active(r) = 0;
      }
    }
  }
  return released;
}

// A key equal to the wrap (or past it) is never met: the counter is set back
// in the call that reaches it, before the keys are looked at. So the last
// heavy drop, spiral step 35 and the last two pairs of schedule A never fly,
// and a restart value above 0 keeps the release rhythm across the wrap.
TEST_F(Boss1WeaponTest, SchedulesWrapBeforeTheKeyTest) {
  const ScheduleCase cases[] = {
      {"heavy drop: +1, 200 -> 10, record k at 10(k+1)", Boss1HeavyDrop1Schedule,
       [](int r) -> int32_t& { return boss1HeavyDrop1Pool[r].active; }, 20, 600,
       [](int r) { return r < 19 ? 10 * (r + 1) : 0; }, 190},
      {"spiral: +1, 360 -> 10, step k at 10(k+1)", Boss1Spiral1Schedule,
       [](int r) -> int32_t& { return boss1Spiral1Pool[r].active; }, 36, 1100,
       [](int r) { return r < 35 ? 10 * (r + 1) : 0; }, 350},
      {"triple spiral: three bands on one key", Boss1TripleSpiral4Schedule,
       [](int r) -> int32_t& { return boss1TripleSpiral4Pool[r].active; }, 108, 400,
       [](int r) { return r % 36 < 35 ? 10 * (r % 36 + 1) : 0; }, 350},
      {"dropped pair, schedule A: 150 -> 0", Boss1DroppedPair1Schedule,
       [](int r) -> int32_t& { return boss1DroppedPair1Pool[r].active; }, 20, 500,
       [](int r) {
         const int keys[] = {10, 20, 30, 70, 80, 90, 130, 140, 0, 0};
         return keys[r / 2];
       },
       150},
      {"dropped pair, schedule B: 140 -> 0", Boss1DroppedPair4Schedule,
       [](int r) -> int32_t& { return boss1DroppedPair4Pool[r].active; }, 20, 500,
       [](int r) {
         const int keys[] = {10, 20, 30, 40, 50, 80, 90, 100, 110, 120};
         return keys[r / 2];
       },
       140},
      {"falling spread: 140 -> 0, a group at each key", Boss1FallingSpread3Schedule,
       [](int r) -> int32_t& { return boss1FallingSpread3Pool[r].active; }, 35, 450,
       [](int r) { return 25 * (r / 7 + 1); }, 140},
      {"falling spread in place: 340 -> 0", Boss1FallingSpread4Schedule,
       [](int r) -> int32_t& { return boss1FallingSpread4Pool[r].active; }, 50, 700,
       [](int r) { return 30 * (r / 5 + 1); }, 340},
      {"quad shot: 630 -> 0", Boss1QuadShot1Schedule, [](int r) -> int32_t& { return boss1QuadShot1Pool[r].active; },
       20, 1400,
       [](int r) {
         const int keys[] = {100, 200, 300, 440, 500};
         return keys[r / 4];
       },
       630},
  };
  for (const ScheduleCase& c : cases) {
    StageResetBosses();
    BossAtRest();
    const auto released = Trace(c);
    for (int r = 0; r < c.records; ++r) {
      std::vector<int> expected;
      if (c.firstRelease(r) != 0)
        for (int call = c.firstRelease(r); call <= c.calls; call += c.period) expected.push_back(call);
      const auto it = released.find(r);
      EXPECT_EQ(it == released.end() ? std::vector<int>{} : it->second, expected) << c.name << ", record " << r;
    }
  }
}

// The spirals keep their counters in the boss record, in the order of the
// emitter table (spiral 5 before spiral 4).
TEST_F(Boss1WeaponTest, SpiralsCountOnTheirEntryOfTheBossRecord) {
  void (*const schedules[])() = {Boss1Spiral1Schedule,       Boss1Spiral2Schedule,       Boss1Spiral3Schedule,
                                 Boss1Spiral5Schedule,       Boss1Spiral4Schedule,       Boss1Spiral6Schedule,
                                 Boss1TripleSpiral1Schedule, Boss1TripleSpiral2Schedule, Boss1TripleSpiral3Schedule,
                                 Boss1TripleSpiral4Schedule, Boss1TripleSpiral5Schedule, Boss1TripleSpiral6Schedule};
  for (int entry = 0; entry < 12; ++entry) {
    for (int i = 0; i <= entry; ++i) schedules[entry]();
    for (int e = 0; e < 12; ++e) EXPECT_EQ(boss1EmitterCounters[e], e <= entry ? e + 1 : 0) << "after entry " << entry;
  }
}

// ---- Aim and flight ----

TEST_F(Boss1WeaponTest, GradedLineAimsItsTurnedHeadingAndGradesItsSpeeds) {
  // Muzzle (185, 100); the ship straight below it at aim offset 15.
  ShipAt(170.0f, 300.0f);
  Boss1GradedLine3Fire();
  const float speeds[] = {260, 280, 300, 320, 340};
  for (int k = 0; k < 5; ++k) {
    const LineShot& s = boss1GradedLine3Pool[k];
    EXPECT_EQ(s.active, 1);
    EXPECT_EQ(s.x, 185.0f);
    EXPECT_EQ(s.y, 100.0f);
    EXPECT_EQ(s.x0, 185.0f);
    EXPECT_EQ(s.speed, speeds[k]);
    EXPECT_NEAR(s.angle, 108.0 * kPi / 180.0, 1e-6);  // down and to the left
  }
  // Level with or above the muzzle: the half turn points it up.
  ShipAt(170.0f, 0.0f);
  Boss1GradedLine5Fire();  // aim offset 9 at muzzle x 185: dx = -6
  EXPECT_NEAR(boss1GradedLine5Pool[0].angle, std::atan(91.0 / 6.0) - kPi / 10.0 + kPi, 1e-6);
  ShipAt(176.0f, 0.0f);
  Boss1GradedLine4Fire();  // dx = 0, dy < 0: straight up
  EXPECT_NEAR(boss1GradedLine4Pool[0].angle, 3.0 * kPi / 2.0, 1e-6);
  // A second Fire while the line flies changes nothing.
  const LineShot before = boss1GradedLine4Pool[2];
  ShipAt(300.0f, 400.0f);
  Boss1GradedLine4Fire();
  EXPECT_EQ(boss1GradedLine4Pool[2].angle, before.angle);
}

// The slowest shot decides: the line stays out until record 0 has left the
// screen, then retires where it is, bomb or no bomb.
TEST_F(Boss1WeaponTest, GradedLineRetiresWholeWhenItsSlowestShotLeaves) {
  ShipAt(176.0f, 300.0f);  // straight below muzzle (185, 100) at offset 9
  Boss1GradedLine4Fire();
  ShipAt(0.0f, 0.0f);
  bombActive = 1;
  for (int frame = 1; frame <= 23; ++frame) Boss1GradedLine4Move();
  // 340 px/s passed y 480 on frame 18; 260 px/s is at 473.75.
  EXPECT_GT(boss1GradedLine4Pool[4].y, 480.0f);
  EXPECT_FLOAT_EQ(boss1GradedLine4Pool[0].y, 100.0f + 23 * 260 * kFrame);
  for (const LineShot& s : boss1GradedLine4Pool) EXPECT_EQ(s.active, 1);
  Boss1GradedLine4Move();
  for (const LineShot& s : boss1GradedLine4Pool) {
    EXPECT_EQ(s.active, 0);
    EXPECT_GT(s.y, 480.0f);
    EXPECT_LT(s.y, 2550.0f);  // left where it was, not parked
  }
}

TEST_F(Boss1WeaponTest, SplitPairsLeaveBothMuzzlesAndDriftApart) {
  for (int i = 0; i < 10; ++i) Boss1DroppedPair2Schedule();
  const FallingShot& left = boss1DroppedPair2Pool[0];
  const FallingShot& right = boss1DroppedPair2Pool[1];
  ASSERT_EQ(left.active, 1);
  ASSERT_EQ(right.active, 1);
  EXPECT_EQ(left.x, 220.0f);
  EXPECT_EQ(right.x, 380.0f);
  EXPECT_EQ(left.y, 130.0f);
  Boss1DroppedPair2Move();
  EXPECT_EQ(left.x, 220.0f - 120 * kFrame);
  EXPECT_EQ(right.x, 380.0f + 120 * kFrame);
  EXPECT_EQ(left.y, 130.0f + 250 * kFrame);
  EXPECT_EQ(left.vy, 250.0f);
  // The bomb retires every shot on its next move.
  bombActive = 1;
  Boss1DroppedPair2Move();
  EXPECT_EQ(left.active, 0);
  EXPECT_EQ(left.y, 2550.0f);
}

// A release puts the whole group back at its heights, live members too, but
// moves across only the member it starts.
TEST_F(Boss1WeaponTest, FallingSpreadReleaseResetsTheGroupsHeights) {
  for (int i = 0; i < 60; ++i) Boss1FallingSpread1Schedule();
  for (int m = 0; m < 3; ++m) {
    EXPECT_EQ(boss1FallingSpread1Pool[m].active, 1);
    EXPECT_EQ(boss1FallingSpread1Pool[m].x, 190.0f);
  }
  EXPECT_EQ(boss1FallingSpread1Pool[1].y, 113.0f);
  for (int i = 0; i < 4; ++i) Boss1FallingSpread1Move();
  // Member m moves right at 30 (m + 1) px/s and every member falls at 120.
  EXPECT_EQ(boss1FallingSpread1Pool[2].x, 190.0f + 4 * 90 * kFrame);
  EXPECT_EQ(boss1FallingSpread1Pool[0].y, 90.0f + 4 * 120 * kFrame);
  boss1FallingSpread1Pool[1].active = 0;
  Boss1FallingSpread1Spawn(1, 0);
  EXPECT_EQ(boss1FallingSpread1Pool[0].y, 90.0f);
  EXPECT_EQ(boss1FallingSpread1Pool[2].y, 120.0f);
  EXPECT_EQ(boss1FallingSpread1Pool[1].x, 190.0f);
  EXPECT_EQ(boss1FallingSpread1Pool[2].x, 190.0f + 4 * 90 * kFrame);
  // This family falls on through the bomb.
  bombActive = 1;
  Boss1FallingSpread1Move();
  EXPECT_EQ(boss1FallingSpread1Pool[0].active, 1);
}

// The two forms mirror each other about the muzzle: spirals 1 (L) and 2 (R)
// share one muzzle and a counter value, so every step flies as a mirror pair.
TEST_F(Boss1WeaponTest, SpiralFormsAreMirrorImages) {
  for (int i = 0; i < 20; ++i) {
    Boss1Spiral1Schedule();
    Boss1Spiral2Schedule();
  }
  for (int i = 0; i < 8; ++i) {
    Boss1Spiral1Move();
    Boss1Spiral2Move();
  }
  const float muzzleX = 310.0f;
  for (int k : {0, 1}) {
    const FanShot& l = boss1Spiral1Pool[k];
    const FanShot& r = boss1Spiral2Pool[k];
    ASSERT_EQ(l.active, 1);
    ASSERT_EQ(r.active, 1);
    EXPECT_NEAR(l.x - muzzleX, muzzleX - r.x, 1e-3) << "step " << k;
    EXPECT_NEAR(l.y, r.y, 1e-3) << "step " << k;
  }
  EXPECT_LT(boss1Spiral1Pool[0].x, muzzleX);  // L's first shot flies left
  EXPECT_GT(boss1Spiral2Pool[1].y, 130.0f);   // and the next turn down
}

TEST_F(Boss1WeaponTest, TripleSpiralStepsFlyThreeSpeedsOnOneHeading) {
  for (int i = 0; i < 20; ++i) Boss1TripleSpiral2Schedule();
  for (int i = 0; i < 16; ++i) Boss1TripleSpiral2Move();
  // Step 1 (10 degrees) of each band, 16 frames (1 s) out of (310, 130).
  const float speeds[] = {110, 120, 130};
  for (int b = 0; b < 3; ++b) {
    const FanShot& s = boss1TripleSpiral2Pool[36 * b + 1];
    ASSERT_EQ(s.active, 1);
    EXPECT_EQ(s.speed, speeds[b]);
    EXPECT_NEAR(s.x - 310.0f, speeds[b] * std::cos(kPi / 18.0), 1e-3);
    EXPECT_NEAR(s.y - 130.0f, speeds[b] * std::sin(kPi / 18.0), 1e-3);
  }
}

TEST_F(Boss1WeaponTest, PelletsFlyOnceAFireAndAgainOnceLanded) {
  Boss1Pellet3Fire();
  for (const FallingShot& p : boss1Pellet3Pool) {
    EXPECT_EQ(p.active, 1);
    EXPECT_EQ(p.x, 312.0f);
    EXPECT_EQ(p.y, 200.0f);
  }
  Boss1Pellet3Move();
  Boss1Pellet3Fire();  // all in flight: nothing restarts
  const float side[] = {-28, 28, -80, 80};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(boss1Pellet3Pool[i].x, 312.0f + side[i] * kFrame);
    EXPECT_EQ(boss1Pellet3Pool[i].y, 200.0f + 260 * kFrame);
  }
  // Pellet 2 lands (parked below y 480) and is the only one to fly again.
  boss1Pellet3Pool[2].y = 480.0f;
  Boss1Pellet3Move();
  EXPECT_EQ(boss1Pellet3Pool[2].active, 0);
  Boss1Pellet3Fire();
  EXPECT_EQ(boss1Pellet3Pool[2].y, 200.0f);
  EXPECT_NE(boss1Pellet3Pool[1].y, 200.0f);
}

TEST_F(Boss1WeaponTest, HeavyDropFallsToJustBelowTheBottom) {
  for (int i = 0; i < 10; ++i) Boss1HeavyDrop2Schedule();
  FallingShot& d = boss1HeavyDrop2Pool[0];
  EXPECT_EQ(d.x, 390.0f);
  EXPECT_EQ(d.y, 100.0f);
  d.y = 480.0f - 150 * kFrame;
  Boss1HeavyDrop2Move();
  EXPECT_EQ(d.y, 480.0f);
  EXPECT_EQ(d.active, 1);
  Boss1HeavyDrop2Move();
  EXPECT_EQ(d.active, 0);
  EXPECT_EQ(d.y, 2550.0f);
}

// ---- Variants the later bosses use ----

// The templates carry what the stage-2 boss's families need beyond the
// stage-1 ones: a falling spread that releases its group in a fixed shape
// and animates its cells, a heavy drop that falls at 45 degrees, and pellets
// that animate theirs.
TEST_F(Boss1WeaponTest, TemplatesCarryTheLaterBossesVariants) {
  static float ownerX = 100.0f, ownerY = 0.0f;
  static FallingShot spread[10];
  for (FallingShot& r : spread) ResetBossFallingShot(r);
  static constexpr FallingSpreadDesc kShaped = WithGroupShape({.ownerX = &ownerX,
                                                               .ownerY = &ownerY,
                                                               .members = 5,
                                                               .wrap = 100,
                                                               .keys = {10, 20},
                                                               .muzzleX = 150,
                                                               .memberY = {60, 60, 60, 60, 60},
                                                               .memberX = {-44, -22, 0, 22, 44},
                                                               .sideways = {-100, 0, 0, 0, 100},
                                                               .fall = 120,
                                                               .testsBomb = true,
                                                               .box = {10, 30, 20, 30},
                                                               .style = SpreadStyle::Animated,
                                                               .blit = SpreadBlit::Additive,
                                                               .picture = &imgVAL20241,
                                                               .cellWidth = 20,
                                                               .cellHeight = 20,
                                                               .frames = 24});
  ASSERT_TRUE(kShaped.groupShape);
  spread[2].active = 1;  // still flying from an earlier release
  spread[2].x = 999.0f;
  FallingSpreadSpawn(spread, kShaped, 0, 0);
  const float shape[] = {-44, -22, 0, 22, 44};
  for (int m = 0; m < 5; ++m) {
    EXPECT_EQ(spread[m].x, 250.0f + shape[m]) << "member " << m;
    EXPECT_EQ(spread[m].y, 60.0f);
  }
  EXPECT_EQ(spread[1].active, 0);  // only the released member goes live
  spread[7].frame = 23;
  spread[6].frame = 5;
  FallingSpreadDraw(spread, 10, kShaped);
  EXPECT_EQ(spread[7].frame, 0);
  EXPECT_EQ(spread[6].frame, 6);  // parked records step too

  static FallingShot drops[kHeavyDropShots];
  for (FallingShot& r : drops) ResetBossFallingShot(r);
  static constexpr HeavyDropDesc kLeft = {.ownerX = &ownerX,
                                          .ownerY = &ownerY,
                                          .muzzleX = 50,
                                          .muzzleY = 100,
                                          .motion = DropMotion::Left,
                                          .speed = 143,
                                          .box = {-90, 30, -80, 30},
                                          .picture = &imgVALARM70,
                                          .width = 120,
                                          .height = 120};
  HeavyDropSpawn(drops, kLeft, 3);
  HeavyDropMove(drops, kLeft);
  EXPECT_EQ(drops[3].x, 150.0f - 143 * kFrame);
  EXPECT_EQ(drops[3].y, 100.0f + 143 * kFrame);
  EXPECT_EQ(drops[3].vx, -143.0f);

  static FallingShot pellets[2];
  for (FallingShot& r : pellets) ResetBossFallingShot(r);
  static constexpr PelletDesc kAnimated = {.ownerX = &ownerX,
                                           .ownerY = &ownerY,
                                           .muzzleX = 0,
                                           .muzzleY = 0,
                                           .sideways = {-30, 30},
                                           .fall = 140,
                                           .style = PelletStyle::Animated,
                                           .picture = &imgVAL1};
  pellets[0].frame = 15;
  pellets[1].frame = 3;
  PelletDraw(pellets, 2, kAnimated);
  EXPECT_EQ(pellets[0].frame, 0);
  EXPECT_EQ(pellets[1].frame, 4);
}

// ---- The ship's box ----

// One record of each family placed at (ex, ey) from the ship's corner, with
// time standing still; every box is inclusive at both ends. The quad shot is
// used up by its hit; every other bullet flies on.
TEST_F(Boss1WeaponTest, ShipBoxesAreInclusiveAtBothEnds) {
  struct Case {
    const char* name;
    void (*move)();
    std::function<void(float, float)> place;
    float ex, ey;
    bool hits;
  };
  auto line = [](LineShot* pool) {
    return [pool](float x, float y) {
      for (int k = 0; k < 5; ++k) pool[k] = LineShot{};
      pool[0].active = 1;
      pool[0].x = x;
      pool[0].y = y;
    };
  };
  auto falling = [](FallingShot* pool) {
    return [pool](float x, float y) {
      pool[0].active = 1;
      pool[0].x = x;
      pool[0].y = y;
    };
  };
  auto fan = [](FanShot* pool) {
    return [pool](float x, float y) {
      pool[0].active = 1;
      pool[0].x = x;
      pool[0].y = y;
      pool[0].speed = 0.0f;
    };
  };
  auto quad = [](float x, float y) {
    boss1QuadShot1Pool[0].active = 1;
    boss1QuadShot1Pool[0].x = x;
    boss1QuadShot1Pool[0].y = y;
  };
  const Case cases[] = {
      {"arrow line", Boss1GradedLine3Move, line(boss1GradedLine3Pool), 0, 10, true},
      {"arrow line", Boss1GradedLine3Move, line(boss1GradedLine3Pool), 30, 30, true},
      {"arrow line", Boss1GradedLine3Move, line(boss1GradedLine3Pool), -0.5f, 10, false},
      {"arrow line", Boss1GradedLine3Move, line(boss1GradedLine3Pool), 0, 9.5f, false},
      {"animated line", Boss1GradedLine1Move, line(boss1GradedLine1Pool), 10, 20, true},
      {"animated line", Boss1GradedLine1Move, line(boss1GradedLine1Pool), 9.5f, 20, false},
      {"orb pair", Boss1DroppedPair1Move, falling(boss1DroppedPair1Pool), 0, 0, true},
      {"orb pair", Boss1DroppedPair1Move, falling(boss1DroppedPair1Pool), 20, 20, true},
      {"orb pair", Boss1DroppedPair1Move, falling(boss1DroppedPair1Pool), 20.5f, 0, false},
      {"small orb pair", Boss1DroppedPair3Move, falling(boss1DroppedPair3Pool), 10, 20, true},
      {"small orb pair", Boss1DroppedPair3Move, falling(boss1DroppedPair3Pool), 10, 19.5f, false},
      {"heavy drop", Boss1HeavyDrop1Move, falling(boss1HeavyDrop1Pool), -120, -140, true},
      {"heavy drop", Boss1HeavyDrop1Move, falling(boss1HeavyDrop1Pool), 30, 30, true},
      {"heavy drop", Boss1HeavyDrop1Move, falling(boss1HeavyDrop1Pool), 30.5f, 0, false},
      {"pellet", Boss1Pellet1Move, falling(boss1Pellet1Pool), 14, 24, true},
      {"pellet", Boss1Pellet1Move, falling(boss1Pellet1Pool), 13.9f, 24, false},
      {"falling spread", Boss1FallingSpread1Move, falling(boss1FallingSpread1Pool), 30, 20, true},
      {"falling spread", Boss1FallingSpread1Move, falling(boss1FallingSpread1Pool), 30.5f, 20, false},
      {"arrow spread", Boss1FallingSpread3Move, falling(boss1FallingSpread3Pool), -10, 0, true},
      {"arrow spread", Boss1FallingSpread3Move, falling(boss1FallingSpread3Pool), -10.5f, 0, false},
      {"spiral", Boss1Spiral4Move, fan(boss1Spiral4Pool), 10, 20, true},
      {"spiral", Boss1Spiral4Move, fan(boss1Spiral4Pool), 30.5f, 20, false},
      {"quad shot", Boss1QuadShot1Move, quad, 10, 20, true},
      {"quad shot", Boss1QuadShot1Move, quad, 10, 30.5f, false},
  };
  frameDelta = 0.0f;
  for (const Case& c : cases) {
    StageResetBosses();
    BossAtRest();
    ShipAt(300.0f, 300.0f);
    c.place(300.0f + c.ex, 300.0f + c.ey);
    c.move();
    EXPECT_EQ(playerAlive, c.hits ? 0 : 1) << c.name << " at " << c.ex << ", " << c.ey;
  }
  // The quad shot that hit is gone; the falling spread that hit falls on.
  StageResetBosses();
  ShipAt(300.0f, 300.0f);
  quad(310.0f, 320.0f);
  Boss1QuadShot1Move();
  EXPECT_EQ(boss1QuadShot1Pool[0].active, 0);
  EXPECT_EQ(boss1QuadShot1Pool[0].y, 2550.0f);
  ShipAt(300.0f, 300.0f);
  falling(boss1FallingSpread1Pool)(310.0f, 320.0f);
  Boss1FallingSpread1Move();
  EXPECT_EQ(playerAlive, 0);
  EXPECT_EQ(boss1FallingSpread1Pool[0].active, 1);
}

}  // namespace
