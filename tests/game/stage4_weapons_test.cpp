// The stage-4 boss's weapons: the arm strikes (the ship's box, tested once
// at the start; the four frames; the first strike after a reset), and the
// families on the shared templates, checked where their constants show:
// release points, the fans whose last key is their wrap, the ship boxes.
#include <gtest/gtest.h>

#include <vector>

#include "game/shell/assets.h"
#include "tests/game/stage4_fixture.h"

namespace {

using stage4test::Stage4Test;

class Boss4WeaponTest : public Stage4Test {
 protected:
  Boss4WeaponTest() {
    BossAtRest();
    ShipAt(300.0f, 400.0f);
    boss4ArmStrike1State.frame = 0;
    boss4ArmStrike2State.frame = 0;
  }
};

// ---- Arm strikes ----

struct Strike {
  void (*fire)();
  void (*draw)();
  ArmStrikeState* state;
  float offsetX;
};
const Strike kStrikes[] = {
    {Boss4ArmStrike1Fire, Boss4ArmStrike1Draw, &boss4ArmStrike1State, 36},
    {Boss4ArmStrike2Fire, Boss4ArmStrike2Draw, &boss4ArmStrike2State, 254},
};

// The beam's top-left against the ship's (x - playerX, y - playerY) from
// (-60, -220) to (30, 30), ends included: the ship up to 60 px right of the
// beam's left edge and 220 px below its top is struck; one pixel further
// out on any side it is not.
TEST_F(Boss4WeaponTest, ArmStrikeHitsInsideItsBoxOnly) {
  const struct {
    float ex, ey;
    bool hits;
  } cases[] = {
      {-60, -220, true},  {30, 30, true},     {-60, 30, true}, {30, -220, true}, {0, 0, true},
      {-61, -220, false}, {-60, -221, false}, {31, 30, false}, {30, 31, false},
  };
  for (const Strike& s : kStrikes) {
    for (const auto& c : cases) {
      s.state->running = 0;
      const float beamX = 130.0f + s.offsetX, beamY = 205.0f;
      ShipAt(beamX - c.ex, beamY - c.ey);
      s.fire();
      EXPECT_EQ(s.state->x, beamX);
      EXPECT_EQ(s.state->y, beamY);
      EXPECT_EQ(playerAlive == 0, c.hits)
          << "strike at " << s.offsetX << ", x - playerX " << c.ex << ", y - playerY " << c.ey;
    }
  }
}

// Fire then Draw in each frame of a window: the strike shows beam frames 1
// to 4 on its four frames, ends on the fourth, and the fifth frame starts a
// new one from where the boss is then, with a new test of the ship; a ship
// that flies into the beam while it shows is not hit.
TEST_F(Boss4WeaponTest, ArmStrikeShowsFourFramesThenStrikesAgain) {
  imgVALARM51 = MarkerObject(360, 400);
  ShipAt(0.0f, 0.0f);
  std::vector<int> shown;
  for (int frame = 1; frame <= 5; ++frame) {
    if (frame == 2) ShipAt(166.0f, 205.0f);  // into the beam of strike 1
    if (frame == 5) boss4.x = 140.0f;
    FillBack(0);
    Boss4ArmStrike1Fire();
    Boss4ArmStrike1Draw();
    int cell = 0;
    for (int k = 1; k <= 4; ++k)
      if (Back(TruncToInt(boss4ArmStrike1State.x) + 5, 205) == drawtest::Marker(90 * (k - 1) + 5, 0)) cell = k;
    shown.push_back(cell);
    if (frame < 5) {
      EXPECT_EQ(playerAlive, 1) << "frame " << frame;
    }
  }
  EXPECT_EQ(shown, (std::vector<int>{1, 2, 3, 4, 1}));
  EXPECT_EQ(boss4ArmStrike1State.x, 176.0f);
  EXPECT_EQ(playerAlive, 0) << "the fifth frame's strike tests the ship where it is now";
}

// The first strike after a reset counts on from the reset's random frame:
// from 2 it shows frames 3 and 4; from 5 it shows nothing and ends on its
// first draw, though its test of the ship still kills.
TEST_F(Boss4WeaponTest, FirstStrikeAfterAResetCountsOnFromItsRandomFrame) {
  imgVALARM51 = MarkerObject(360, 400);
  const struct {
    int start;
    std::vector<int> shown;
  } cases[] = {{0, {1, 2, 3, 4}}, {2, {3, 4}}, {3, {4}}, {5, {0}}, {9, {0}}};
  for (const auto& c : cases) {
    boss4ArmStrike2State = {.frame = c.start, .x = -500, .y = 2550, .running = 0};
    ShipAt(130.0f + 254.0f, 205.0f);
    Boss4ArmStrike2Fire();
    EXPECT_EQ(playerAlive, 0) << "from " << c.start;
    std::vector<int> shown;
    while (boss4ArmStrike2State.running != 0 && shown.size() < 10) {
      FillBack(0);
      Boss4ArmStrike2Draw();
      int cell = 0;
      for (int k = 1; k <= 4; ++k)
        if (Back(130 + 254, 205) == drawtest::Marker(90 * (k - 1), 0)) cell = k;
      shown.push_back(cell);
    }
    EXPECT_EQ(shown, c.shown) << "from " << c.start;
    EXPECT_EQ(boss4ArmStrike2State.frame, 0);
  }
  // The reset draws the frame at random, 0 to 9, and leaves the strike idle.
  std::vector<int> seen(10, 0);
  for (int i = 0; i < 200; ++i) {
    StageResetBosses();
    ASSERT_GE(boss4ArmStrike1State.frame, 0);
    ASSERT_LE(boss4ArmStrike1State.frame, 9);
    ++seen[boss4ArmStrike1State.frame];
    EXPECT_EQ(boss4ArmStrike1State.running, 0);
    EXPECT_EQ(boss4ArmStrike1State.y, 2550.0f);
  }
  for (int f = 0; f < 10; ++f) EXPECT_GT(seen[f], 0) << "frame " << f << " never drawn";
}

// A window that has closed leaves a running strike to play to its end.
TEST_F(Boss4WeaponTest, ARunningStrikeEndsWithoutFurtherFires) {
  Boss4ArmStrike1Fire();
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(boss4ArmStrike1State.running, 1);
    Boss4ArmStrike1Draw();
  }
  EXPECT_EQ(boss4ArmStrike1State.running, 0);
  Boss4ArmStrike1Draw();
  EXPECT_EQ(boss4ArmStrike1State.frame, 0) << "an idle strike does not count";
}

// ---- The families on the shared templates ----

// Where each family's first shot starts, with the boss at (130.9, 10.5):
// streams from the truncated boss position, everything else from the
// float one.
TEST_F(Boss4WeaponTest, EachFamilyReleasesFromItsMuzzle) {
  boss4.x = 130.9f;
  boss4.y = 10.5f;
  ShipAt(300.0f, 400.0f);
  const struct {
    const char* name;
    void (*release)();
    const float* x;
    const float* y;
    float expectedX, expectedY;
  } cases[] = {
      {"chain 1", Boss4SwingingChain1Fire, &boss4SwingingChain1Segments[0].x, &boss4SwingingChain1Segments[0].y,
       130.9f + 175, 10.5f + 30},
      {"chain 2", Boss4SwingingChain2Fire, &boss4SwingingChain2Segments[0].x, &boss4SwingingChain2Segments[0].y,
       130.9f + 175, 10.5f + 30},
      {"pellet 1", Boss4Pellet1Fire, &boss4Pellet1Shots[0].x, &boss4Pellet1Shots[0].y, 130.9f + 182, 10.5f + 200},
      {"pellet 5", Boss4Pellet5Fire, &boss4Pellet5Shots[2].x, &boss4Pellet5Shots[2].y, 130.9f + 132, 10.5f + 150},
      {"pellet 8", Boss4Pellet8Fire, &boss4Pellet8Shots[1].x, &boss4Pellet8Shots[1].y, 130.9f + 262, 10.5f + 110},
      {"pellet 9", Boss4Pellet9Fire, &boss4Pellet9Shots[3].x, &boss4Pellet9Shots[3].y, 130.9f + 182, 10.5f + 200},
  };
  for (const auto& c : cases) {
    c.release();
    EXPECT_FLOAT_EQ(*c.x, c.expectedX) << c.name;
    EXPECT_FLOAT_EQ(*c.y, c.expectedY) << c.name;
  }
  Boss4CurvingStream1Spawn(1);
  Boss4CurvingStream6Spawn(1);
  EXPECT_EQ(boss4CurvingStream1Particles[1].x, 240);
  EXPECT_EQ(boss4CurvingStream6Particles[1].x, 380);
  EXPECT_EQ(boss4CurvingStream6Particles[1].y, 150);
  // Falling spreads: the group's column under the muzzle, its point 30 px
  // lower; fans from their muzzles below the boss's top edge.
  const struct {
    const char* name;
    void (*spawn)(int, int);
    FallingShot* pool;
    float x, top;
  } spreads[] = {
      {"spread 1", Boss4FallingSpread1Spawn, boss4FallingSpread1Shots, 170, 90},
      {"spread 2", Boss4FallingSpread2Spawn, boss4FallingSpread2Shots, 110, 60},
      {"spread 3", Boss4FallingSpread3Spawn, boss4FallingSpread3Shots, 230, 60},
      {"spread 4", Boss4FallingSpread4Spawn, boss4FallingSpread4Shots, 160, 60},
      {"spread 5", Boss4FallingSpread5Spawn, boss4FallingSpread5Shots, 200, 60},
      {"spread 6", Boss4FallingSpread6Spawn, boss4FallingSpread6Shots, 130, 60},
      {"spread 7", Boss4FallingSpread7Spawn, boss4FallingSpread7Shots, 230, 60},
  };
  for (const auto& s : spreads) {
    s.spawn(2, 0);
    EXPECT_FLOAT_EQ(s.pool[2].x, 130.9f + s.x) << s.name;
    EXPECT_FLOAT_EQ(s.pool[0].y, 10.5f + s.top) << s.name;
    EXPECT_FLOAT_EQ(s.pool[2].y, 10.5f + s.top + 30) << s.name;
  }
  const struct {
    const char* name;
    void (*spawn)(int, int);
    const float* x;
    const float* y;
    float muzzleX, muzzleY;
  } fans[] = {
      {"fan 1", Boss4FanVolley1Spawn, &boss4FanVolley1Shots[0].x, &boss4FanVolley1Shots[0].y, 50, 80},
      {"fan 2", Boss4FanVolley2Spawn, &boss4FanVolley2Shots[0].x, &boss4FanVolley2Shots[0].y, 210, 80},
      {"fan 3", Boss4FanVolley3Spawn, &boss4FanVolley3Shots[0].x, &boss4FanVolley3Shots[0].y, 30, 130},
      {"fan 4", Boss4FanVolley4Spawn, &boss4FanVolley4Shots[0].x, &boss4FanVolley4Shots[0].y, 330, 130},
  };
  for (const auto& f : fans) {
    f.spawn(0, 0);
    EXPECT_FLOAT_EQ(*f.x, 130.9f + f.muzzleX) << f.name;
    EXPECT_FLOAT_EQ(*f.y, 10.5f + f.muzzleY) << f.name;
  }
}

// Fans 1 and 2 have their last key at their wrap (150) and compare before
// they wrap (D2): the five volleys leave on calls 30, 60, 90, 120 and 150,
// then 180. Fans 3 and 4 (wrap 200) release each volley once in 201 calls.
TEST_F(Boss4WeaponTest, FansReleaseEveryVolleyIncludingTheOneKeyedAtTheWrap) {
  const struct {
    const char* name;
    void (*schedule)();
    int shots, calls;
    std::vector<int> keys;
  } cases[] = {
      {"fan 1", Boss4FanVolley1Schedule, 7, 180, {30, 60, 90, 120, 150, 180}},
      {"fan 2", Boss4FanVolley2Schedule, 7, 180, {30, 60, 90, 120, 150, 180}},
      {"fan 3", Boss4FanVolley3Schedule, 5, 201, {20, 40, 90, 110, 160}},
      {"fan 4", Boss4FanVolley4Schedule, 5, 201, {20, 40, 90, 110, 160}},
  };
  FanShot* fanPools[] = {boss4FanVolley1Shots, boss4FanVolley2Shots};
  RingShot* ringPools[] = {boss4FanVolley3Shots, boss4FanVolley4Shots};
  int i = 0;
  for (const auto& c : cases) {
    std::vector<int> fired;
    for (int call = 1; call <= c.calls; ++call) {
      c.schedule();
      for (int r = 0; r < 5 * c.shots; r += c.shots) {
        int& active = i < 2 ? fanPools[i][r].active : ringPools[i - 2][r].active;
        if (active != 0) {
          fired.push_back(call);
          active = 0;
        }
      }
    }
    EXPECT_EQ(fired, c.keys) << c.name;
    ++i;
  }
}

// Streams pass over the ship; chains, fans, spreads and pellets hit it,
// each with its box. Spreads 1-3 draw 40 × 40 arrows but hit only in 0..20.
TEST_F(Boss4WeaponTest, ShipBoxesOfTheFamilies) {
  frameDelta = 0.0f;  // Moves test the ship where each shot is put
  const struct {
    const char* name;
    int* active;
    float* x;
    float* y;
    void (*move)();
    float ex, ey;
    bool hits;
  } cases[] = {
      {"stream", &boss4CurvingStream1Particles[0].active, nullptr, nullptr, Boss4CurvingStream1Move, 0, 0, false},
      {"spread 1 at 20,20", &boss4FallingSpread1Shots[0].active, &boss4FallingSpread1Shots[0].x,
       &boss4FallingSpread1Shots[0].y, Boss4FallingSpread1Move, 20, 20, true},
      {"spread 1 at 21,0", &boss4FallingSpread1Shots[0].active, &boss4FallingSpread1Shots[0].x,
       &boss4FallingSpread1Shots[0].y, Boss4FallingSpread1Move, 21, 0, false},
      {"spread 3 at 0,21", &boss4FallingSpread3Shots[4].active, &boss4FallingSpread3Shots[4].x,
       &boss4FallingSpread3Shots[4].y, Boss4FallingSpread3Move, 0, 21, false},
      {"spread 4 at 10,20", &boss4FallingSpread4Shots[0].active, &boss4FallingSpread4Shots[0].x,
       &boss4FallingSpread4Shots[0].y, Boss4FallingSpread4Move, 10, 20, true},
      {"spread 6 at 9,20", &boss4FallingSpread6Shots[0].active, &boss4FallingSpread6Shots[0].x,
       &boss4FallingSpread6Shots[0].y, Boss4FallingSpread6Move, 9, 20, false},
      {"pellet at 14,24", &boss4Pellet4Shots[1].active, &boss4Pellet4Shots[1].x, &boss4Pellet4Shots[1].y,
       Boss4Pellet4Move, 14, 24, true},
      {"pellet at 13,24", &boss4Pellet4Shots[1].active, &boss4Pellet4Shots[1].x, &boss4Pellet4Shots[1].y,
       Boss4Pellet4Move, 13, 24, false},
      {"fan at 30,30", &boss4FanVolley1Shots[3].active, &boss4FanVolley1Shots[3].x, &boss4FanVolley1Shots[3].y,
       Boss4FanVolley1Move, 30, 30, true},
      {"fan at 30,19", &boss4FanVolley3Shots[3].active, &boss4FanVolley3Shots[3].x, &boss4FanVolley3Shots[3].y,
       Boss4FanVolley3Move, 30, 19, false},
  };
  for (const auto& c : cases) {
    StageResetBosses();
    ShipAt(300.0f, 300.0f);
    *c.active = 1;
    if (c.x != nullptr) {
      *c.x = 300.0f + c.ex;
      *c.y = 300.0f + c.ey;
    } else {
      boss4CurvingStream1Particles[0].x = 300;
      boss4CurvingStream1Particles[0].y = 300;
    }
    c.move();
    EXPECT_EQ(playerAlive == 0, c.hits) << c.name;
  }
  // A chain launched onto the ship clears it.
  frameDelta = stage4test::kFrame;
  BossAtRest();
  ShipAt(280.0f, 15.0f);  // the segments leave (305, 30) down to the left
  Boss4SwingingChain1Fire();
  Boss4SwingingChain1Move();
  EXPECT_EQ(playerAlive, 0);
}

}  // namespace
