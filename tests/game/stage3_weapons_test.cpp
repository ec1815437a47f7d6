// The stage-3 boss's weapon families, through their named operations: the
// curving streams' schedule and bands, the swinging chains' launch, swing,
// retirement and ship box, and the bending lines' drift.
#include <gtest/gtest.h>

#include <cmath>

#include "game/shell/assets.h"
#include "game/stages/weapons/graded_line.h"
#include "tests/game/stage3_fixture.h"

namespace {

using stage3test::kFrame;
using stage3test::Stage3Test;

class Boss3WeaponTest : public Stage3Test {
 protected:
  Boss3WeaponTest() {
    BossAtRest();
    ShipAt(300.0f, 400.0f);
  }
};

// ---- Curving streams ----

struct Stream {
  void (*schedule)();
  void (*spawn)(int);
  void (*move)();
  StreamParticle* pool;
  int counter;  // its entry of the boss's emitter counters
};
const Stream kStreams[] = {
    {Boss3CurvingStream1Schedule, Boss3CurvingStream1Spawn, Boss3CurvingStream1Move, boss3CurvingStream1Particles, 0},
    {Boss3CurvingStream2Schedule, Boss3CurvingStream2Spawn, Boss3CurvingStream2Move, boss3CurvingStream2Particles, 1},
    {Boss3CurvingStream3Schedule, Boss3CurvingStream3Spawn, Boss3CurvingStream3Move, boss3CurvingStream3Particles, 2},
    {Boss3CurvingStream4Schedule, Boss3CurvingStream4Spawn, Boss3CurvingStream4Move, boss3CurvingStream4Particles, 3},
    {Boss3CurvingStream5Schedule, Boss3CurvingStream5Spawn, Boss3CurvingStream5Move, boss3CurvingStream5Particles, 4},
    {Boss3CurvingStream6Schedule, Boss3CurvingStream6Spawn, Boss3CurvingStream6Move, boss3CurvingStream6Particles, 5},
};

// Particle k leaves on call 3k of each 150-call cycle, particle 0 on call
// 150, where the family's own counter goes back to 0.
TEST_F(Boss3WeaponTest, StreamScheduleReleasesOneParticleEveryThirdCall) {
  for (const Stream& s : kStreams) {
    StageResetBosses();
    BossAtRest();
    std::vector<int> order;
    for (int call = 1; call <= 300; ++call) {
      s.schedule();
      for (int k = 0; k < 50; ++k)
        if (s.pool[k].active != 0) {
          order.push_back(call * 100 + k);
          s.pool[k].active = 0;
        }
      if (call == 149) {
        EXPECT_EQ(boss3EmitterCounters[s.counter], 149);
      }
      if (call == 150) {
        EXPECT_EQ(boss3EmitterCounters[s.counter], 0);
      }
    }
    ASSERT_EQ(order.size(), 100u) << "stream " << s.counter + 1;
    EXPECT_EQ(order[0], 3 * 100 + 1);
    EXPECT_EQ(order[48], 147 * 100 + 49);
    EXPECT_EQ(order[49], 150 * 100 + 0);
    EXPECT_EQ(order[50], 153 * 100 + 1);
    for (int c = 0; c < 6; ++c) {
      if (c != s.counter) {
        EXPECT_EQ(boss3EmitterCounters[c], 0);
      }
    }
  }
}

// The boss position is truncated toward zero before the emitter offset is
// added; a particle still in flight is not restarted by its key.
TEST_F(Boss3WeaponTest, StreamParticleStartsAtTheTruncatedEmitter) {
  const struct {
    int family;
    float bossX, bossY;
    int x, y;
  } cases[] = {{1, 100.7f, 0.9f, 235, 135}, {1, -0.5f, -0.5f, 135, 135}, {2, 100.7f, 3.2f, 375, 138},
               {3, 0, 0, 130, 130},         {4, 0, 0, 270, 130},         {5, 10.99f, 20, 135, 125},
               {6, 0, -480, 265, -375}};
  for (const auto& c : cases) {
    const Stream& s = kStreams[c.family - 1];
    s.pool[7].active = 0;
    boss3.x = c.bossX;
    boss3.y = c.bossY;
    s.spawn(7);
    EXPECT_EQ(s.pool[7].x, c.x) << "family " << c.family;
    EXPECT_EQ(s.pool[7].y, c.y) << "family " << c.family;
    EXPECT_EQ(s.pool[7].active, 1);
    boss3.x = 0.0f;
    s.spawn(7);
    EXPECT_EQ(s.pool[7].x, c.x) << "a flying particle stays";
  }
}

// One Move: the phase grows by rate × frameDelta (1.25, 1.875, 2.5 a frame
// for the three pairs), then the particle takes the step of the band the
// new phase lies in, mirrored for the right-hand families, or none.
TEST_F(Boss3WeaponTest, StreamStepsFollowThePhaseBands) {
  const struct {
    int family;
    float phase;  // before the Move
    int dx, dy;
  } cases[] = {
      {1, 0.0f, -6, 0},    // 1.25: the first band
      {1, 1.95f, 0, 0},    // 3.2: between two bands
      {1, 2.75f, -6, 3},   // 4.0: the second band's lower bound
      {2, 2.75f, 6, 3},    // mirrored
      {1, 10.0f, -3, 6},   // 11.25
      {1, 13.0f, 0, 6},    // 14.25: straight down
      {1, 248.0f, 3, 6},   // 249.25: the last band widened to 250
      {1, 249.0f, 0, 0},   // 250.25: past it
      {3, 25.125f, 4, 6},  // 27.0
      {3, 248.0f, 5, 6},   // 249.875: its last band, 28-250
      {4, 248.0f, -5, 6},  //
      {5, 38.0f, 10, 6},   // 40.5
      {5, 277.0f, 10, 6},  // 279.5: the last band widened to 280
      {5, 278.0f, 0, 0},   // 280.5
      {6, 38.0f, -10, 6},  //
      {6, 31.0f, 0, 0},    // 33.5 lies between 33 and 34
      {6, 32.0f, -7, 6},   // 34.5
  };
  for (const auto& c : cases) {
    const Stream& s = kStreams[c.family - 1];
    StreamParticle& p = s.pool[20];
    p = {.x = 300, .y = 100, .phase = c.phase, .active = 1, .spare = 0, .tag = 0};
    s.move();
    EXPECT_EQ(p.x - 300, c.dx) << "family " << c.family << ", phase " << c.phase;
    EXPECT_EQ(p.y - 100, c.dy) << "family " << c.family << ", phase " << c.phase;
    p.active = 0;
  }
}

// Only the bottom retires a particle, strictly below it; it keeps its place
// and its phase goes back to 0. The stream never harms the ship.
TEST_F(Boss3WeaponTest, StreamRetiresOnlyBelowTheBottomAndNeverHitsTheShip) {
  StreamParticle* pool = boss3CurvingStream1Particles;
  pool[0] = {.x = 300, .y = 474, .phase = 12, .active = 1, .spare = 0, .tag = 0};   // to 480
  pool[1] = {.x = -200, .y = 475, .phase = 12, .active = 1, .spare = 0, .tag = 0};  // to 481, off to the left
  pool[2] = {.x = 300, .y = 394, .phase = 12, .active = 1, .spare = 0, .tag = 0};   // onto the ship
  ShipAt(300.0f, 380.0f);
  Boss3CurvingStream1Move();
  EXPECT_EQ(pool[0].active, 1);
  EXPECT_EQ(pool[1].active, 0);
  EXPECT_EQ(pool[1].y, 481);
  EXPECT_EQ(pool[1].x, -200);
  EXPECT_EQ(pool[1].phase, 0.0f);
  EXPECT_EQ(playerAlive, 1);

  layout = &layout800;
  pool[1] = {.x = 300, .y = 475, .phase = 12, .active = 1, .spare = 0, .tag = 0};
  Boss3CurvingStream1Move();
  EXPECT_EQ(pool[1].active, 1);
  EXPECT_EQ(pool[0].active, 1);  // 486
}

// ---- Swinging chains ----

struct Chain {
  void (*fire)();
  void (*move)();
  void (*draw)();
  ChainSegment* pool;
  float side;
  float step;
};
const Chain kChains[] = {
    {Boss3SwingingChain1Fire, Boss3SwingingChain1Move, Boss3SwingingChain1Draw, boss3SwingingChain1Segments, -1,
     static_cast<float>(2 * kPi / 280)},
    {Boss3SwingingChain2Fire, Boss3SwingingChain2Move, Boss3SwingingChain2Draw, boss3SwingingChain2Segments, 1,
     static_cast<float>(2 * kPi / 280)},
    {Boss3SwingingChain3Fire, Boss3SwingingChain3Move, Boss3SwingingChain3Draw, boss3SwingingChain3Segments, -1,
     static_cast<float>(2 * kPi / 320)},
    {Boss3SwingingChain4Fire, Boss3SwingingChain4Move, Boss3SwingingChain4Draw, boss3SwingingChain4Segments, 1,
     static_cast<float>(2 * kPi / 320)},
};

TEST_F(Boss3WeaponTest, ChainsLeaveTheBossTogetherOnTheirStartHeading) {
  boss3.x = 100.3f;
  boss3.y = 7.0f;
  const float launchX[] = {100.3f + 205, 100.3f + 205, 100.3f + 205.0f - 40.0f, 100.3f + 205.0f + 40.0f};
  const float launchY[] = {37, 37, 27, 27};
  const float speeds[] = {163, 171, 178, 184, 188, 191, 193};
  for (int n = 0; n < 4; ++n) {
    kChains[n].fire();
    for (int i = 0; i < 7; ++i) {
      const ChainSegment& c = kChains[n].pool[i];
      EXPECT_EQ(c.active, 1);
      EXPECT_EQ(c.x, launchX[n]) << "chain " << n + 1;
      EXPECT_EQ(c.y, launchY[n]) << "chain " << n + 1;
      EXPECT_EQ(c.speed, speeds[i]);
      EXPECT_EQ(c.angle, static_cast<float>(kChains[n].side * kPi / 5));
      EXPECT_EQ(c.swingTimer, 0.0f);
    }
  }
}

// The heading turns one step a frame while the swing clock (20 a second) is
// at most 17, whatever frameDelta: at 1/16 s that is 13 frames, then the
// clock rests at 18. The tail moves along its heading only in its first
// frame and drifts from its second.
TEST_F(Boss3WeaponTest, ChainHeadingSwingsAFixedStepPerFrame) {
  for (const Chain& ch : kChains) {
    ch.fire();
    const ChainSegment& tail = ch.pool[0];
    const float x0 = tail.x, y0 = tail.y;
    const float a0 = tail.angle;
    ch.move();
    EXPECT_FLOAT_EQ(tail.y, y0 + ch.side * std::sin(a0) * 163 * kFrame);
    EXPECT_FLOAT_EQ(tail.x, x0 + ch.side * std::cos(a0) * 163 * kFrame);
    EXPECT_EQ(tail.driftY, 16.0f);
    EXPECT_EQ(ch.pool[6].driftX, -26.0f);
    for (int f = 2; f <= 20; ++f) ch.move();
    for (int i = 0; i < 7; ++i) {
      EXPECT_NEAR(ch.pool[i].angle, a0 + ch.side * 13 * ch.step, 1e-5);
      EXPECT_EQ(ch.pool[i].swingTimer, 18.0f);
    }
  }
  // A clock that reaches 17.0 exactly still turns, then rests.
  ChainSegment& c = boss3SwingingChain1Segments[3];
  const ChainSegment before = c;
  c.swingTimer = 15.75f;
  Boss3SwingingChain1Move();
  EXPECT_FLOAT_EQ(c.angle, before.angle - kChains[0].step);
  EXPECT_EQ(c.swingTimer, 18.0f);
}

// The tail decides for the whole chain: a segment that has left the screen
// flies on while the tail is inside; once the tail is out, every segment is
// retired where it lies, its heading back at the start. Fire relaunches
// only a retired chain.
TEST_F(Boss3WeaponTest, ChainRetiresWholeWhenItsTailLeaves) {
  frameDelta = 0.0f;  // nothing moves; the tests see the positions set here
  Boss3SwingingChain2Fire();
  ChainSegment* c = boss3SwingingChain2Segments;
  c[6].x = 700.0f;
  c[0].y = 480.0f;
  Boss3SwingingChain2Move();
  for (int i = 0; i < 7; ++i) EXPECT_EQ(c[i].active, 1);
  Boss3SwingingChain2Fire();
  EXPECT_EQ(c[6].x, 700.0f) << "a flying chain is not relaunched";
  c[0].y = 480.5f;
  Boss3SwingingChain2Move();
  for (int i = 0; i < 7; ++i) {
    EXPECT_EQ(c[i].active, 0);
    EXPECT_EQ(c[i].angle, static_cast<float>(kPi / 5));
  }
  EXPECT_EQ(c[6].x, 700.0f);
  Boss3SwingingChain2Fire();
  EXPECT_EQ(c[6].x, 305.0f);

  layout = &layout800;
  c[0].y = 600.0f;
  Boss3SwingingChain2Move();
  EXPECT_EQ(c[0].active, 1);
}

// Box [0, 30] × [10, 30] against the ship's corner, for flying segments only.
TEST_F(Boss3WeaponTest, ChainSegmentsHitTheShipOnlyWhileFlying) {
  frameDelta = 0.0f;
  const struct {
    float dx, dy;
    bool active;
    bool hits;
  } cases[] = {
      {30, 10, true, true}, {0, 30, true, true}, {31, 10, true, false}, {30, 9, true, false}, {15, 20, false, false}};
  for (const auto& k : cases) {
    Boss3SwingingChain3Fire();
    ShipAt(200.0f, 300.0f);
    ChainSegment& s = boss3SwingingChain3Segments[4];
    s.x = 200.0f + k.dx;
    s.y = 300.0f + k.dy;
    s.active = k.active ? 1 : 0;
    Boss3SwingingChain3Move();
    EXPECT_EQ(playerAlive, k.hits ? 0 : 1) << k.dx << ", " << k.dy;
    for (int i = 0; i < 7; ++i) boss3SwingingChain3Segments[i].active = 0;
  }
}

// Records 0-5 show the segment picture, record 6 the head.
TEST_F(Boss3WeaponTest, ChainHeadHasItsOwnPicture) {
  imgVAL3018A = PlainObject(30, 30, 0x001F);
  imgVALL3018 = PlainObject(30, 30, 0xF800);
  frameDelta = 0.0f;
  Boss3SwingingChain4Fire();
  for (int i = 0; i < 7; ++i) {
    boss3SwingingChain4Segments[i].x = 20.0f + 60 * i;
    boss3SwingingChain4Segments[i].y = 200.0f;
  }
  FillBack(0);
  Boss3SwingingChain4Draw();
  for (int i = 0; i < 7; ++i) EXPECT_EQ(Back(35 + 60 * i, 215), i < 6 ? 0x001F : 0xF800) << "record " << i;
}

// ---- Bending lines ----

// A bending line drifts by half its speed sideways and a tenth downwards
// until its bend clock passes 300 (260 a second), on top of its flight; all
// its shots stay on one line through the muzzle.
TEST_F(Boss3WeaponTest, BendingLineDriftsUntilItsClockPasses300) {
  LineShot line[3] = {};
  for (LineShot& s : line) s.bendTimer = 123.0f;
  const GradedLineDesc left{.ownerX = &boss3.x,
                            .ownerY = &boss3.y,
                            .muzzleX = 105,
                            .muzzleY = 100,
                            .aim = 15,
                            .turnDegrees = 0,
                            .look = GradedLook::Arrow,
                            .picture = &imgVALL3011,
                            .speeds = {260, 280, 300},
                            .bend = LineBend::Left};
  GradedLineDesc right = left;
  right.bend = LineBend::Right;
  for (const GradedLineDesc* d : {&left, const_cast<const GradedLineDesc*>(&right)}) {
    ShipAt(190.0f, 400.0f);  // straight below the muzzle (205, 100)
    for (LineShot& s : line) s.active = 0;
    GradedLineFire(line, 3, *d);
    EXPECT_EQ(line[1].bendTimer, 0.0f);
    const float side = d->bend == LineBend::Left ? -1.0f : 1.0f;
    // 260/16 = 16.25 a frame: the clock passes 300 on frame 19.
    for (int f = 1; f <= 18; ++f) GradedLineMove(line, 3, *d);
    for (int i = 0; i < 3; ++i) {
      const float v = line[i].speed * kFrame;
      EXPECT_NEAR(line[i].x, 205.0f + side * 18 * v / 2, 1e-3) << i;
      EXPECT_NEAR(line[i].y, 100.0f + 18 * (v + v / 10), 1e-3) << i;
    }
    EXPECT_EQ(line[0].bendTimer, 292.5f);
    const float x18 = line[2].x;
    GradedLineMove(line, 3, *d);
    EXPECT_EQ(line[0].bendTimer, 300.0f);
    EXPECT_NEAR(line[2].x, x18, 1e-3) << "no drift in the frame that passes 300";
    // The shots lie on one line through the muzzle.
    const float slope0 = (line[0].x - 205.0f) / (line[0].y - 100.0f);
    const float slope2 = (line[2].x - 205.0f) / (line[2].y - 100.0f);
    EXPECT_NEAR(slope0, slope2, 1e-5);
  }
}

}  // namespace
