// The stage-3 boss's weapon families, through their named operations: the
// curving streams' schedule and bands, the swinging chains' launch, swing,
// retirement and ship box, the bending lines' drift, the fans' schedule and
// spread, the graded lines' turns, and the pairs, spreads and pellets.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "game/enemies/fan_volley.h"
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

// ---- Fan volleys ----

// The boss-3 fans compare the keys before they wrap: the count runs 1..W
// and a window shorter than the cycle leaves the later groups for the next
// window of the same family.
TEST_F(Boss3WeaponTest, FanVolleysTestTheirKeysBeforeTheWrap) {
  const struct {
    const char* name;
    void (*schedule)();
    int32_t* active;  // of record 0 of each group, spaced by the fan's width
    int width;
    size_t stride;
    int keys[5];
    int wrap;
  } cases[] = {
      {"3-way",
       Boss3FanVolley1Schedule,
       &boss3FanVolley1Shots[0].active,
       3,
       sizeof(FanShot),
       {40, 80, 120, 160, 200},
       260},
      {"15-way",
       Boss3FanVolley21Schedule,
       &boss3FanVolley21Shots[0].active,
       15,
       sizeof(FanShot),
       {40, 80, 120, 160, 200},
       260},
      {"glow",
       Boss3FanVolley23Schedule,
       &boss3FanVolley23Shots[0].active,
       3,
       sizeof(RingShot),
       {20, 40, 90, 110, 160},
       200},
  };
  for (const auto& c : cases) {
    auto active = [&](int record) -> int32_t& {
      return *reinterpret_cast<int32_t*>(reinterpret_cast<char*>(c.active) + record * c.stride);
    };
    std::vector<int> fired;  // call * 10 + group
    for (int call = 1; call <= 2 * c.wrap; ++call) {
      c.schedule();
      for (int g = 0; g < 5; ++g) {
        const int first = g * c.width;
        if (active(first) != 0) {
          fired.push_back(call * 10 + g);
          for (int r = first; r < first + c.width; ++r) {
            EXPECT_EQ(active(r), 1) << c.name << ": the group leaves whole";
            active(r) = 0;
          }
        }
      }
    }
    std::vector<int> expected;
    for (int cycle = 0; cycle < 2; ++cycle)
      for (int g = 0; g < 5; ++g) expected.push_back((cycle * c.wrap + c.keys[g]) * 10 + g);
    EXPECT_EQ(fired, expected) << c.name;
  }
}

// The template keeps both orders (D2): a key equal to the wrap fires only
// when the keys are compared before the wrap.
TEST_F(Boss3WeaponTest, FanWrapOrderDecidesWhetherAKeyAtTheWrapFires) {
  for (FanWrap order : {FanWrap::BeforeKeys, FanWrap::AfterKeys}) {
    RingShot pool[15] = {};
    const FanVolleyDesc d{.shots = 3,
                          .keys = {30, 60, 90, 120, 150},
                          .wrap = 150,
                          .ownerX = &boss3.x,
                          .ownerY = &boss3.y,
                          .muzzleX = 0,
                          .muzzleY = 0,
                          .aim = 20,
                          .speed = 150,
                          .look = FanLook::AnimatedBall,
                          .picture = &imgVAL20241,
                          .wrapOrder = order};
    for (int call = 0; call < 150; ++call) FanVolleySchedule(pool, d);
    EXPECT_EQ(pool[12].active, order == FanWrap::AfterKeys ? 1 : 0);
    EXPECT_EQ(pool[0].volleyCounter, 0);
  }
}

// The middle shot flies at the aim point (ship corner + 10), the others 12
// degrees apart: a 15-way fan spans ±84 degrees.
TEST_F(Boss3WeaponTest, FanSpreadsTwelveDegreesAroundTheAim) {
  ShipAt(290.0f, 400.0f);  // aim (300, 410), straight below the muzzle (300, 130)
  for (int i = 0; i < 40; ++i) Boss3FanVolley19Schedule();
  for (int j = 0; j < 15; ++j) {
    const FanShot& s = boss3FanVolley19Shots[j];
    EXPECT_EQ(s.x, 300.0f);
    EXPECT_EQ(s.y, 130.0f);
    EXPECT_EQ(s.speed, 220.0f);
    EXPECT_NEAR(s.angle, kPi / 2 + (j - 7) * kPi / 15, 1e-5) << j;
  }
  // The glow fans aim at the corner + 20 from the boss's edges: from the
  // muzzle (160, 100) to (60, 320), down and to the left.
  ShipAt(40.0f, 300.0f);
  for (int i = 0; i < 20; ++i) Boss3FanVolley22Schedule();
  EXPECT_EQ(boss3FanVolley22Shots[1].x, 160.0f);
  EXPECT_NEAR(boss3FanVolley22Shots[1].angle, std::atan(220.0 / -100.0) + kPi, 1e-5);
}

// ---- Graded lines ----

// The heading is the bearing to the ship's corner + 15 turned by 30k
// degrees; the seven forward lines of each muzzle cover -90 to +90.
TEST_F(Boss3WeaponTest, GradedLinesTurnTheirAimByThirtyDegreeSteps) {
  const struct {
    void (*fire)();
    LineShot* pool;
    float muzzleX, muzzleY;
    int k;
    float slowest, fastest;
  } cases[] = {
      {Boss3GradedLine3Fire, boss3GradedLine3Shots, 185, 100, 3, 170, 270},
      {Boss3GradedLine6Fire, boss3GradedLine6Shots, 185, 100, 0, 170, 270},
      {Boss3GradedLine9Fire, boss3GradedLine9Shots, 185, 100, -3, 170, 270},
      {Boss3GradedLine12Fire, boss3GradedLine12Shots, 185, 100, -6, 170, 270},
      {Boss3GradedLine15Fire, boss3GradedLine15Shots, 425, 100, -3, 170, 270},
      {Boss3GradedLine21Fire, boss3GradedLine21Shots, 425, 100, 3, 170, 270},
      {Boss3GradedLine25Fire, boss3GradedLine25Shots, 205, 100, 0, 260, 340},
      {Boss3GradedLine28Fire, boss3GradedLine28Shots, 435, 140, 0, 260, 340},
      {Boss3GradedLine30Fire, boss3GradedLine30Shots, 405, 100, 0, 260, 400},
  };
  for (const auto& c : cases) {
    ShipAt(c.muzzleX - 15, 400.0f);  // straight below the muzzle
    c.fire();
    const int n = c.fastest == 400 ? 8 : 5;
    EXPECT_EQ(c.pool[0].x, c.muzzleX);
    EXPECT_EQ(c.pool[0].y, c.muzzleY);
    EXPECT_EQ(c.pool[0].speed, c.slowest);
    EXPECT_EQ(c.pool[n - 1].speed, c.fastest);
    EXPECT_EQ(c.pool[n - 1].active, 1);
    EXPECT_NEAR(c.pool[n - 1].angle, kPi / 2 + c.k * kPi / 6, 1e-5) << c.muzzleX << " k " << c.k;
  }
}

// ---- Dropped pairs ----

// The counts survive between windows: in the timetable's first visits of
// 60-80 (21 calls) and 450-500 (51 calls), pairs 0-1 then 2-4 drop; in the
// next cycle's, pairs 5-6 then 7-9.
TEST_F(Boss3WeaponTest, DroppedPairsCarryTheirCountAcrossWindows) {
  std::vector<int> dropped;
  auto window = [&](int calls) {
    for (int i = 0; i < calls; ++i) {
      Boss3DroppedPair1Schedule();
      for (int p = 0; p < 10; ++p)
        if (boss3DroppedPair1Shots[2 * p].active != 0) {
          EXPECT_EQ(boss3DroppedPair1Shots[2 * p + 1].active, 1);
          EXPECT_EQ(boss3DroppedPair1Shots[2 * p].x, 220.0f);
          EXPECT_EQ(boss3DroppedPair1Shots[2 * p + 1].x, 380.0f);
          EXPECT_EQ(boss3DroppedPair1Shots[2 * p].y, 200.0f);
          dropped.push_back(p);
          boss3DroppedPair1Shots[2 * p].active = boss3DroppedPair1Shots[2 * p + 1].active = 0;
        }
    }
  };
  window(21);
  EXPECT_EQ(dropped, (std::vector<int>{0, 1}));
  window(51);
  EXPECT_EQ(dropped, (std::vector<int>{0, 1, 2, 3, 4}));
  window(21);
  window(51);
  EXPECT_EQ(dropped, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
}

// The third family's pairs open by 20 px/s a side, in two steps of 10 a
// frame; the others fall straight at 200 px/s.
TEST_F(Boss3WeaponTest, OnlyTheWidestPairsOpenAsTheyFall) {
  for (int i = 0; i < 10; ++i) {
    Boss3DroppedPair2Schedule();
    Boss3DroppedPair3Schedule();
  }
  Boss3DroppedPair2Move();
  Boss3DroppedPair3Move();
  EXPECT_EQ(boss3DroppedPair2Shots[0].x, 200.0f);
  EXPECT_EQ(boss3DroppedPair2Shots[1].y, 180.0f + 200 * kFrame);
  EXPECT_EQ(boss3DroppedPair3Shots[0].x, 180.0f - 10 * kFrame - 10 * kFrame);
  EXPECT_EQ(boss3DroppedPair3Shots[1].x, 420.0f + 10 * kFrame + 10 * kFrame);
  EXPECT_EQ(boss3DroppedPair3Shots[1].vy, 200.0f);
}

// ---- Falling spreads and pellets ----

// A released arrow stands in a column (rows 0, 23, 30, 23, 0 under the
// muzzle); each member drifts at its own speed, and every flying record
// also at the family's side speed; parked ones drift by the member speed
// alone.
TEST_F(Boss3WeaponTest, FallingSpreadArrowsOpenAndSlide) {
  for (int i = 0; i < 10; ++i) Boss3FallingSpread4Schedule();
  const float rows[] = {60, 83, 90, 83, 60};
  const float drift[] = {-100, -50, 0, 50, 100};
  for (int m = 0; m < 5; ++m) {
    EXPECT_EQ(boss3FallingSpread4Shots[m].active, 1);
    EXPECT_EQ(boss3FallingSpread4Shots[m].x, 250.0f);
    EXPECT_EQ(boss3FallingSpread4Shots[m].y, rows[m]);
  }
  const float parkedX = boss3FallingSpread4Shots[7].x;
  Boss3FallingSpread4Move();
  for (int m = 0; m < 5; ++m) {
    EXPECT_EQ(boss3FallingSpread4Shots[m].x, 250.0f + drift[m] * kFrame + 90 * kFrame) << m;
    EXPECT_EQ(boss3FallingSpread4Shots[m].y, rows[m] + 110 * kFrame);
    EXPECT_EQ(boss3FallingSpread4Shots[m].vx, 90.0f);
  }
  EXPECT_EQ(boss3FallingSpread4Shots[7].x, parkedX + drift[2] * kFrame);
  // Family 1 waits 150 counts between its cycles and keys its last group at 130.
  for (int i = 0; i < 130; ++i) Boss3FallingSpread1Schedule();
  EXPECT_EQ(boss3FallingSpread1Shots[45].active, 1);
  EXPECT_EQ(boss3FallingSpread1Shots[45].x, 310.0f);
}

TEST_F(Boss3WeaponTest, PelletsSpreadByTheirCount) {
  const struct {
    void (*fire)();
    void (*move)();
    FallingShot* pool;
    int count;
    float x, y;
    float drift[4];
    float fall;
  } cases[] = {
      {Boss3Pellet2Fire, Boss3Pellet2Move, boss3Pellet2Shots, 2, 282, 110, {-30, 30}, 140},
      {Boss3Pellet5Fire, Boss3Pellet5Move, boss3Pellet5Shots, 3, 262, 150, {-39, 0, 39}, 120},
      {Boss3Pellet9Fire, Boss3Pellet9Move, boss3Pellet9Shots, 4, 312, 200, {-28, 28, -80, 80}, 110},
  };
  for (const auto& c : cases) {
    c.fire();
    c.move();
    for (int k = 0; k < c.count; ++k) {
      EXPECT_EQ(c.pool[k].x, c.x + c.drift[k] * kFrame) << k;
      EXPECT_EQ(c.pool[k].y, c.y + c.fall * kFrame) << k;
    }
  }
}

// ---- Aimed rings ----

// Nothing in the stage calls them, but the families are whole: ring g of 12
// leaves on count 30(g + 1), the count seen up to the wrap at 250, each
// shot turned 30 degrees clockwise from the last, the first at the ship.
TEST_F(Boss3WeaponTest, AimedRingsOpenTwelveShotsThirtyDegreesApart) {
  ShipAt(390.0f, 400.0f);  // aim (410, 420): straight below the muzzle (410, 130)
  std::vector<int> rings;  // call * 10 + ring
  for (int call = 1; call <= 500; ++call) {
    Boss3AimedRing2Schedule();
    for (int g = 0; g < 6; ++g) {
      if (boss3AimedRing2Shots[12 * g].active == 0) continue;
      rings.push_back(call * 10 + g);
      for (int k = 0; k < 12; ++k) {
        RingShot& r = boss3AimedRing2Shots[12 * g + k];
        EXPECT_EQ(r.x, 410.0f);
        EXPECT_EQ(r.speed, 140.0f);
        EXPECT_NEAR(std::remainder(r.angle - (kPi / 2 + k * kPi / 6), 2 * kPi), 0.0, 1e-5) << g << ", " << k;
        r.active = 0;
      }
    }
  }
  EXPECT_EQ(rings, (std::vector<int>{300, 601, 902, 1203, 1504, 1805, 2800, 3101, 3402, 3703, 4004, 4305}));
}

}  // namespace
