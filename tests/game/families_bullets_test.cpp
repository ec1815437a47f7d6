// The aim rule, the bullet kinds against the ship's box, their bounds and
// the fan volley template.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "game/enemies/aim.h"
#include "game/enemies/bullets.h"
#include "game/enemies/fan_volley.h"
#include "game/shell/assets.h"
#include "tests/game/families_fixture.h"

namespace {

constexpr double kDeg = kPi / 180.0;

// Each case gives the offset (dx, dy) from muzzle to target, the heading AimAngle should return
// and the angle ArrowDrawAngle should give for it. The expected arrows follow 270 minus the
// heading's whole degrees, wrapped into 0..359. For example, a heading of pi/4 (45 degrees) gives
// 270 - 45 = 225.
TEST(AimRule, HeadingsAndArrowAngles) {
  struct Case {
    float dx, dy;
    double heading;  // radians
    int arrow;       // the rotated draw's angle
  } cases[] = {
      {0, 10, kPi / 2, 180},        // straight below
      {0, -10, 3 * kPi / 2, 0},     // straight above: the half turn
      {0, 0, 3 * kPi / 2, 0},       // on the muzzle counts as above
      {-10, 0, kPi, 90},            // level on the left
      {10, 0, 0, 270},              // level on the right
      {10, 10, kPi / 4, 225},       // down and right
      {-10, 10, 3 * kPi / 4, 135},  // down and left: atan + pi
      {-10, -10, 5 * kPi / 4, 45},  // up and left
      {10, -10, -kPi / 4, 315},     // up and right: no half turn
  };
  for (const Case& c : cases) {
    const float a = AimAngle(c.dx, c.dy);
    // The tolerance is in radians. AimAngle returns a float, so an exact double match with these
    // headings cannot be expected.
    EXPECT_NEAR(a, c.heading, 1e-6) << c.dx << "," << c.dy;
    // Pure multiples of 45 degrees can land a hair either side; the arrow
    // angle then differs by one.
    EXPECT_NEAR(ArrowDrawAngle(a), c.arrow, 1) << c.dx << "," << c.dy;
  }
  // For these two headings the float value lands cleanly, so the exact angle is required with no
  // one-degree slack.
  EXPECT_EQ(ArrowDrawAngle(static_cast<float>(kPi / 2)), 180);
  EXPECT_EQ(ArrowDrawAngle(static_cast<float>(kPi)), 90);
}

// The engine's sine table has whole degrees 0..359: no heading a bullet
// can take, spread and swing included, may give an angle outside it.
TEST(AimRule, RotatedDrawAnglesStayInTheSineTable) {
  // The two chain sides draw from different bases, 0 and 360. Both must still land inside the sine
  // table for every heading swept below.
  const SwingingChainDesc chains[2] = {{.side = -1, .drawBase = 0}, {.side = 1, .drawBase = 360}};
  // The sweep covers about two turns either way in steps of a thousandth of a radian. That is
  // 24,001 headings, so it also takes in the negative headings and the headings past a full turn
  // that spread and swing can produce.
  for (double a = -12.0; a <= 12.0; a += 0.001) {
    const int arrow = ArrowDrawAngle(static_cast<float>(a));
    // ASSERT stops the test at the first bad heading instead of reporting thousands of failures.
    ASSERT_TRUE(arrow >= 0 && arrow <= 359) << a;
    for (const auto& c : chains) {
      const int chain = ChainDrawAngle(c, static_cast<float>(a));
      ASSERT_TRUE(chain >= 0 && chain <= 359) << a;
    }
  }
  // A shot past straight up: 270 - 298 wraps to 332.
  EXPECT_EQ(ArrowDrawAngle(static_cast<float>(298.5 * kDeg)), 332);
}

class BulletTest : public FamiliesTest {
 protected:
  // Only collision tests run here, so the rest of the fixture's defaults can stand.
  BulletTest() {
    // With frameDelta at 0 a move call runs its hit test without changing any position, so a
    // bullet stays exactly on the point it was put.
    frameDelta = 0.0f;  // nothing moves: only the tests run
    // The ship stands at (300, 200). Every point below is placed relative to it.
    playerX = 300.0f;
    playerY = 200.0f;
  }
};

// One bullet of every kind and shape, put at a place against the ship.
struct Kind {
  const char* name;
  // The offsets from the ship's position at which this kind hits the ship, as loX..hiX and
  // loY..hiY. The edges are inclusive.
  BulletBox box;  // as the groups' tables give it
  // Puts the bullet at absolute screen coordinates, which the test gives as the ship's position
  // plus an offset.
  std::function<void(float, float)> place;
  // Runs the bullet group's own move, which makes the hit test against the ship.
  std::function<void()> move;
};

// Works on any record that has active, x and y fields. It switches the record on and places it.
template <class Rec>
void Put(Rec& r, float x, float y) {
  r.active = 1;
  r.x = x;
  r.y = y;
}
// Zeroing the speed keeps a line record on its point even when frameDelta is not 0, as in the bomb
// test.
template <class Rec>
void PutLine(Rec& s, float x, float y) {
  Put(s, x, y);
  s.speed = 0.0f;
}

// Five volleys of five shots. Volley g's shot j sits at index g * shots + j.
FanShot testFans[25];
LineShot testLine[5];
// The fan descriptors read the owner's position through pointers to these records. Moving an owner
// therefore moves the muzzle without building a new descriptor.
FlyerRecord testOwner[2];

// Five volleys fire at counts 40 to 200 of a cycle that wraps at 260. Each fires five shots at 220
// px/s. The aim value is added to the ship's x to form the aim point.
const FanVolleyDesc kBossArrowFan = {.shots = 5,
                                     .keys = {40, 80, 120, 160, 200},
                                     .wrap = 260,
                                     .ownerX = &testOwner[0].x,
                                     .ownerY = &testOwner[0].y,
                                     .aim = 10,
                                     .speed = 220,
                                     .look = FanLook::BossArrow,
                                     .picture = &imgVAL40L};
// The same schedule and speed as kBossArrowFan, drawn as an animated ball.
const FanVolleyDesc kBallFan = {.shots = 5,
                                .keys = {40, 80, 120, 160, 200},
                                .wrap = 260,
                                .ownerX = &testOwner[0].x,
                                .ownerY = &testOwner[0].y,
                                .aim = 10,
                                .speed = 220,
                                .look = FanLook::AnimatedBall,
                                .picture = &imgVAL20241};
// A five-record line with graded speeds 120 to 280. Its right bound of Field(540) is what retires
// testLine[3] at x 541 in the line test.
const FixedGradedLineDesc kTestFixedLine = {.slot = 1,
                                            .muzzleX = 30,
                                            .muzzleY = 50,
                                            .aim = 22,
                                            .speeds = {120, 160, 200, 240, 280},
                                            .size = 20,
                                            .right = Field(540),
                                            .box = {10, 30, 20, 30},
                                            .look = {.picture = &imgVAL201, .cellW = 20, .cellH = 20, .frames = 7}};

// One entry for each bullet group. Each box repeats the one in that group's table, so a change to
// a table has to be matched here.
std::vector<Kind> Kinds() {
  return {
      {"light fighter aimed shot",
       {0, 30, 10, 30},
       [](float x, float y) { PutLine(lightFighterLAimedShotPool[1], x, y); },
       LightFighterLAimedShotMove},
      {"wing aimed shot",
       {14, 30, 24, 30},
       [](float x, float y) { PutLine(riseWingRAimedShotPool[4], x, y); },
       RiseWingRAimedShotMove},
      {"swarm aimed shot",
       {10, 30, 20, 30},
       [](float x, float y) { PutLine(swarmAimedShotPool[6], x, y); },
       [] { SwarmAimedShotMove(6); }},
      {"swarm graded line (per slot)",
       {10, 30, 10, 30},
       [](float x, float y) {
         // A per-slot line retires whole with its record 0. Keeping record 0 on screen keeps the
         // line alive, so record 3's hit test can run.
         PutLine(swarmGradedLinePool[2][0], 100, 100);  // keeps the line in the air
         PutLine(swarmGradedLinePool[2][3], x, y);
       },
       [] { SwarmGradedLineMove(2); }},
      {"fixed graded line",
       {10, 30, 20, 30},
       [](float x, float y) { PutLine(testLine[2], x, y); },
       [] { FixedGradedLineMove(testLine, 5, kTestFixedLine); }},
      {"gunship stream",
       {14, 30, 10, 30},
       [](float x, float y) { Put(gunshipStreamPool[2][4], x, y); },
       GunshipStreamMove},
      {"slant stream",
       {0, 30, 10, 30},
       [](float x, float y) { Put(flankDiverRSlantStreamPool[7], x, y); },
       FlankDiverRSlantStreamMove},
      {"diver drop shot 1",
       {14, 30, 24, 30},
       [](float x, float y) { Put(diverTrainLDropShot1Pool[3], x, y); },
       DiverTrainLDropShot1Move},
      {"diver drop shot 5",
       {14, 30, 20, 30},
       [](float x, float y) { Put(flankDiverLDropShot5Pool[1], x, y); },
       FlankDiverLDropShot5Move},
      {"swinging chain",
       {0, 30, 10, 30},
       [](float x, float y) {
         // A chain segment would move along its swing. Zeroing its speed and drift keeps it on the
         // test point.
         ChainSegment& c = gunshipChain1Pool[1][0];
         Put(c, x, y);
         c.speed = 0.0f;
         c.driftX = c.driftY = 0.0f;
       },
       GunshipSwingingChain1Move},
      {"bomber drop shot",
       {14, 30, 24, 30},
       [](float x, float y) { Put(bomberDropShot5Pool[2], x, y); },
       BomberDropShot5Move},
      {"bomber stream",
       {14, 30, 10, 30},
       [](float x, float y) { Put(bomberStream4Pool[1][3], x, y); },
       BomberStream4Move},
      {"cruiser drop shot",
       {14, 30, 24, 30},
       [](float x, float y) { Put(cruiserRDropShot2Pool[0], x, y); },
       CruiserRDropShot2Move},
      {"cruiser fan",
       {0, 30, 10, 30},
       [](float x, float y) { PutLine(cruiserLFanVolley3Pool[4], x, y); },
       CruiserLFanVolley3Move},
      {"spinner fan",
       {14, 30, 24, 30},
       [](float x, float y) { PutLine(spinnerRFanVolleyPool[11], x, y); },
       SpinnerRFanVolleyMove},
      {"spinner line (per slot)",
       {0, 30, 10, 30},
       [](float x, float y) {
         PutLine(spinnerLGradedLine1Pool[1][0], 100, 100);
         PutLine(spinnerLGradedLine1Pool[1][2], x, y);
       },
       SpinnerLGradedLine1Move},
      {"side craft aimed shot",
       {0, 30, 10, 30},
       [](float x, float y) { PutLine(sideCraftLAimedShotPool[0], x, y); },
       SideCraftLAimedShotMove},
      {"wing line",
       {10, 30, 20, 30},
       [](float x, float y) { PutLine(bottomWingRGradedLine2Pool[3], x, y); },
       BottomWingRGradedLine2Move},
      {"fan volley, boss arrow",
       {-10, 30, 0, 30},
       [](float x, float y) { Put(testFans[7], x, y); },
       [] { FanVolleyMove(testFans, kBossArrowFan); }},
      {"fan volley, ball",
       {10, 30, 20, 30},
       [](float x, float y) { Put(testFans[7], x, y); },
       [] { FanVolleyMove(testFans, kBallFan); }},
  };
}

// For each kind, three corners of the box must hit, and a point half a pixel outside each edge,
// taken at the middle of the other axis, must miss. This pins the box to its exact inclusive
// limits.
TEST_F(BulletTest, EveryKindHitsTheShipInsideItsBoxOnly) {
  for (const Kind& k : Kinds()) {
    const BulletBox& b = k.box;
    const float midX = (b.loX + b.hiX) / 2, midY = (b.loY + b.hiY) / 2;
    struct Point {
      float ex, ey;
      bool hits;
    } points[] = {
        {b.loX, b.loY, true},        {b.hiX, b.hiY, true},        {b.loX, b.hiY, true},
        {b.loX - 0.5f, midY, false}, {b.hiX + 0.5f, midY, false}, {midX, b.loY - 0.5f, false},
        {midX, b.hiY + 0.5f, false},
    };
    for (const Point& p : points) {
      // The reset clears the game's pools between points, so a bullet left from the previous point
      // cannot cause or block a hit. The test-local pools are cleared by hand just below.
      StageReset();
      for (FanShot& f : testFans) f = FanShot{};
      for (LineShot& s : testLine) s = LineShot{};
      // A hit shows as playerAlive dropping to 0, so the ship is set alive before every point.
      playerAlive = 1;
      k.place(playerX + p.ex, playerY + p.ey);
      k.move();
      EXPECT_EQ(playerAlive, p.hits ? 0 : 1) << k.name << " at " << p.ex << "," << p.ey;
    }
  }
}

// vy 10 over 0.1 s moves the shot one pixel, from 12 to 13 below the ship. Its x offset of 20
// keeps it inside the stream's box.
TEST_F(BulletTest, AHitLeavesTheBulletFlyingAndADeadShipIsNotTested) {
  frameDelta = 0.1f;
  FallingShot& s = gunshipStreamPool[0][0];
  Put(s, playerX + 20, playerY + 12);
  s.vy = 10.0f;
  GunshipStreamMove();
  EXPECT_EQ(playerAlive, 0);
  // The hit kills the ship but does not retire the bullet. It keeps flying, as the new y shows.
  EXPECT_EQ(s.active, 1);
  EXPECT_FLOAT_EQ(s.y, playerY + 13);
}

// With the bomb active, each group's move either retires its records or ignores the bomb. One
// record of each group is put in the middle of the screen, where no bound retires it.
TEST_F(BulletTest, TheBombRetiresOnlyTheGroupsThatTestIt) {
  bombActive = 1;
  PutLine(lightFighterRAimedShotPool[0], 100, 100);
  Put(gunshipStreamPool[1][1], 100, 100);
  Put(flankDiverLSlantStreamPool[3], 100, 100);
  Put(diverRDropShot2Pool[0], 100, 100);
  Put(testFans[0], 100, 100);
  LightFighterRAimedShotMove();
  GunshipStreamMove();
  FlankDiverLSlantStreamMove();
  DiverRDropShot2Move();
  FanVolleyMove(testFans, kBallFan);
  EXPECT_EQ(lightFighterRAimedShotPool[0].active, 0);
  // A record retired by the bomb is also parked at kParkX.
  EXPECT_EQ(lightFighterRAimedShotPool[0].x, kParkX);
  EXPECT_EQ(gunshipStreamPool[1][1].active, 0);
  EXPECT_EQ(flankDiverLSlantStreamPool[3].active, 0);
  EXPECT_EQ(testFans[0].active, 0);
  EXPECT_EQ(diverRDropShot2Pool[0].active, 1);  // the divers' drops ignore the bomb
  // So do the cruisers'; the other new groups retire.
  Put(cruiserLDropShot4Pool[0], 100, 100);
  Put(bomberDropShot1Pool[2], 100, 100);
  Put(bomberStream1Pool[0][0], 100, 100);
  PutLine(spinnerLFanVolleyPool[3], 100, 100);
  PutLine(cruiserRFanVolley1Pool[3], 100, 100);
  PutLine(topWingLGradedLine1Pool[0], 100, 100);
  PutLine(sideCraftRGradedLine2Pool[1], 100, 100);
  Put(spinnerRDropShot2Pool[1], 100, 100);
  Put(sideCraftLDropShot3Pool[1], 100, 100);
  CruiserLDropShot4Move();
  BomberDropShot1Move();
  BomberStream1Move();
  SpinnerLFanVolleyMove();
  CruiserRFanVolley1Move();
  TopWingLGradedLine1Move();
  SideCraftRGradedLine2Move();
  SpinnerRDropShot2Move();
  SideCraftLDropShot3Move();
  EXPECT_EQ(cruiserLDropShot4Pool[0].active, 1);
  EXPECT_EQ(bomberDropShot1Pool[2].active, 0);
  EXPECT_EQ(bomberStream1Pool[0][0].active, 0);
  EXPECT_EQ(spinnerLFanVolleyPool[3].active, 0);
  EXPECT_EQ(cruiserRFanVolley1Pool[3].active, 0);
  EXPECT_EQ(topWingLGradedLine1Pool[0].active, 0);
  EXPECT_EQ(sideCraftRGradedLine2Pool[1].active, 0);
  EXPECT_EQ(spinnerRDropShot2Pool[1].active, 0);
  EXPECT_EQ(sideCraftLDropShot3Pool[1].active, 0);
}

// The bomber's groups: drops left and right at two speeds, streams fanned
// out from muzzles 3 and 7 pixels higher.
TEST_F(BulletTest, BomberDropsDriftAndStreamsSlant) {
  // The bomber stands at (200, 100). Its muzzles lie at x 232 and y 170, 167 or 163.
  bomberTable[0].x = 200;
  bomberTable[0].y = 100;
  void (*const fires[])() = {BomberDropShot1Fire, BomberDropShot2Fire, BomberDropShot3Fire, BomberDropShot4Fire,
                             BomberDropShot5Fire, BomberStream1Fire,   BomberStream2Fire,   BomberStream3Fire,
                             BomberStream4Fire,   BomberStream5Fire};
  for (auto fire : fires) fire();
  // Half a second of motion, so each record moves by half its velocity. A drop with vx of -30 ends
  // 15 left of 232.
  frameDelta = 0.5f;
  void (*const moves[])() = {BomberDropShot1Move, BomberDropShot2Move, BomberDropShot3Move, BomberDropShot4Move,
                             BomberDropShot5Move, BomberStream1Move,   BomberStream2Move,   BomberStream3Move,
                             BomberStream4Move,   BomberStream5Move};
  for (auto move : moves) move();
  FallingShot* drops[] = {bomberDropShot1Pool, bomberDropShot2Pool, bomberDropShot3Pool, bomberDropShot4Pool,
                          bomberDropShot5Pool};
  // The sideways distance each drop group covers in the half second: none for group 1, then two
  // speeds each way.
  const float dropDx[] = {0, -15, 15, -23, 23};
  for (int g = 0; g < 5; ++g) {
    EXPECT_EQ(drops[g][0].x, 232 + dropDx[g]) << "drop " << g + 1;
    EXPECT_FLOAT_EQ(drops[g][0].y, 170 + drops[g][0].vy / 2) << "drop " << g + 1;
  }
  // Each stream pool is an array of rows of five. Only row 0 is filled by one bomber.
  FallingShot(*streams[])[5] = {bomberStream1Pool, bomberStream2Pool, bomberStream3Pool, bomberStream4Pool,
                                bomberStream5Pool};
  // Streams 2 and 3 leave 3 pixels higher than stream 1, and streams 4 and 5 leave 7 higher. vx is
  // the sideways speed of each stream's row.
  const float muzzleY[] = {170, 167, 167, 163, 163}, vx[] = {0, -8, 8, -17, 17};
  for (int g = 0; g < 5; ++g)
    for (int b = 0; b < 5; ++b) {
      const FallingShot& s = streams[g][0][b];
      EXPECT_EQ(s.vx, vx[g]);
      // Speeds are graded by record: 140, 160, ..., 220 px/s.
      EXPECT_EQ(s.vy, 140 + 20 * b);
      EXPECT_EQ(s.x, 232 + vx[g] / 2) << "stream " << g + 1;
      EXPECT_EQ(s.y, muzzleY[g] + s.vy / 2) << "stream " << g + 1;
    }
}

// A per-slot line leaves with its slowest record and stays where it was;
// a fixed line's records leave one by one and are parked.
TEST_F(BulletTest, LinesRetireWholeOrOneByOne) {
  // Five records of slot 4 at y 100 to 104, all on screen.
  for (int b = 0; b < 5; ++b) PutLine(swarmGradedLinePool[4][b], 200, 100 + b);
  // Only record 0 goes past the 480 bottom, yet the whole slot retires. Its records keep x 200
  // instead of being parked.
  swarmGradedLinePool[4][0].y = 481;
  SwarmGradedLineMove(4);
  for (int b = 0; b < 5; ++b) {
    EXPECT_EQ(swarmGradedLinePool[4][b].active, 0) << b;
    EXPECT_EQ(swarmGradedLinePool[4][b].x, 200) << b;
  }
  for (int b = 0; b < 5; ++b) PutLine(testLine[b], 200, 100);
  // Past the 540 right bound only this record retires, and it alone is parked at kParkX.
  testLine[3].x = 541;
  FixedGradedLineMove(testLine, 5, kTestFixedLine);
  for (int b = 0; b < 5; ++b) EXPECT_EQ(testLine[b].active, b == 3 ? 0 : 1) << b;
  EXPECT_EQ(testLine[3].x, kParkX);
}

TEST_F(BulletTest, ScreenEdgeBoundsFollowTheLayout) {
  for (const Layout* l : {&layout640, &layout800}) {
    layout = l;
    const bool wide = l == &layout800;
    PutLine(lightFighterLAimedShotPool[0], 700, 100);  // right bound 640 / 800
    PutLine(flankWingLAimedShotPool[0], 600, 100);     // right bound 540 / 620
    Put(diverLDropShot1Pool[0], 100, 550);             // bottom 480 / 600
    Put(testFans[3], 100, 550);
    LightFighterLAimedShotMove();
    FlankWingLAimedShotMove();
    DiverLDropShot1Move();
    FanVolleyMove(testFans, kBossArrowFan);
    // Each point lies beyond the narrow layout's bound but inside the wide one. So 800 keeps every
    // record alive and 640 retires every one.
    EXPECT_EQ(lightFighterLAimedShotPool[0].active, wide ? 1 : 0);
    EXPECT_EQ(flankWingLAimedShotPool[0].active, wide ? 1 : 0);
    EXPECT_EQ(diverLDropShot1Pool[0].active, wide ? 1 : 0);
    EXPECT_EQ(testFans[3].active, wide ? 1 : 0);
  }
}

// Firing a stream or slant stream gives the row its graded speeds; the
// records leave one muzzle and spread out.
TEST_F(BulletTest, StreamsLeaveTheMuzzleWithGradedSpeeds) {
  // The stream leaves gunship 1 at (200, 50) from offset (27, 66). The slant stream leaves flank
  // diver 0 at (400, 60) from x offset 10 and, as the later y shows, y offset 50.
  gunshipTable[1].x = 200;
  gunshipTable[1].y = 50;
  flankDiverRTable[0].x = 400;
  flankDiverRTable[0].y = 60;
  GunshipStreamFire();
  FlankDiverRSlantStreamFire();
  for (int b = 0; b < 5; ++b) {
    EXPECT_EQ(gunshipStreamPool[1][b].x, 227);
    EXPECT_EQ(gunshipStreamPool[1][b].y, 116);
    EXPECT_EQ(gunshipStreamPool[1][b].vy, 140 + 20 * b);
    EXPECT_EQ(gunshipStreamPool[1][b].vx, 0);
    EXPECT_EQ(flankDiverRSlantStreamPool[b].x, 410);
    // vx is the negative of vy, so each slant record heads 45 degrees down and to the left at its
    // graded speed.
    EXPECT_EQ(flankDiverRSlantStreamPool[b].vx, -(140 + 20 * b));
    EXPECT_EQ(flankDiverRSlantStreamPool[b].vy, 140 + 20 * b);
  }
  frameDelta = 0.5f;
  FlankDiverRSlantStreamMove();
  // Record 4 moves at 220 px/s on each axis, so half a second takes it 110 left and 110 down from
  // (410, 110).
  EXPECT_EQ(flankDiverRSlantStreamPool[4].x, 410 - 110);
  EXPECT_EQ(flankDiverRSlantStreamPool[4].y, 110 + 110);
}

// Chains, once fired, swing by a fixed step per call and spread sideways
// from their second move on.
TEST_F(BulletTest, ChainsSwingPerCallAndDrift) {
  // Gunship 0 at (200, 50). Segment 3 of its chain starts 20 to the right, at heading pi/5 and 244
  // px/s.
  gunshipTable[0].x = 200;
  gunshipTable[0].y = 50;
  GunshipSwingingChain2Fire();
  ChainSegment& c = gunshipChain2Pool[0][3];
  EXPECT_EQ(c.x, 220);
  EXPECT_FLOAT_EQ(c.angle, static_cast<float>(kPi / 5));
  EXPECT_EQ(c.speed, 244);
  frameDelta = 0.0f;  // no motion: only the per-call swing
  // Three calls with no time passing. The angle still grows by pi/160 on each call, so the swing
  // is counted per call, not per second.
  for (int call = 0; call < 3; ++call) GunshipSwingingChain2Move();
  EXPECT_NEAR(c.angle, kPi / 5 + 3 * kPi / 160, 1e-5);
  // The sideways drift after three calls, expected as 16 - 7 * 3 = -5.
  EXPECT_EQ(c.driftX, 16 - 7 * 3);
  frameDelta = 1.0f;  // the swing ends once the timer passes 17
  // One second brings the swing timer to 18, past 17. That ends the swing.
  GunshipSwingingChain2Move();
  EXPECT_EQ(c.swingTimer, 18);
  // The whole chain leaves with its first segment; positions stay.
  gunshipChain2Pool[0][0].y = 2000;
  frameDelta = 0.0f;
  GunshipSwingingChain2Move();
  EXPECT_EQ(c.active, 0);
  EXPECT_FLOAT_EQ(c.angle, static_cast<float>(kPi / 5));
}

// ---- Fan volleys ----

class FanVolleyTest : public FamiliesTest {
 protected:
  // Every fan record starts reset. The owner is at (100, 100), so muzzles and aims below are
  // measured from there.
  FanVolleyTest() {
    for (FanShot& f : testFans) ResetFanShot(f);
    testOwner[0].x = 100;
    testOwner[0].y = 100;
  }
  // The calls of Schedule on which each volley went out, over `calls` calls;
  // the shots are taken back at once so that every volley can fire.
  static std::vector<std::vector<int>> Firings(FanShot* pool, const FanVolleyDesc& d, int calls) {
    // fired[g] collects the call numbers on which volley g had any active shot.
    std::vector<std::vector<int>> fired(5);
    for (int call = 1; call <= calls; ++call) {
      FanVolleySchedule(pool, d);
      for (int g = 0; g < 5; ++g) {
        bool any = false;
        for (int j = 0; j < d.shots; ++j) {
          FanShot& s = pool[g * d.shots + j];
          any = any || s.active != 0;
          // Clearing each shot after it is seen lets a volley fire again on its next key.
          // Otherwise a volley still in flight could hide a later firing.
          s.active = 0;
        }
        if (any) fired[g].push_back(call);
      }
    }
    return fired;
  }
};

// The counter wraps before the keys are compared: 1, 2, ... W-1, 0.
TEST_F(FanVolleyTest, ScheduleWrapsBeforeTheKeyTest) {
  FanShot pool[15];
  for (FanShot& f : pool) ResetFanShot(f);
  const FanVolleyDesc quick = {.shots = 3,
                               .keys = {20, 40, 60, 80, 100},
                               .wrap = 130,
                               .ownerX = &testOwner[0].x,
                               .ownerY = &testOwner[0].y,
                               .speed = 200,
                               .look = FanLook::AnimatedBall,
                               .picture = &imgVAL20241};
  // The counter runs 1..129 and then 0, so a cycle is 130 calls long. Volley 0 fires on calls 20,
  // 150 and 280, and volley 4 on 100 and 230, since 360 lies past the 300 calls.
  auto fired = Firings(pool, quick, 300);
  EXPECT_EQ(fired[0], (std::vector<int>{20, 150, 280}));
  EXPECT_EQ(fired[4], (std::vector<int>{100, 230}));
  // A key equal to the wrap value is never reached: that volley stays parked.
  FanShot pool7[35];
  for (FanShot& f : pool7) ResetFanShot(f);
  const FanVolleyDesc lastKeyIsWrap = {.shots = 7,
                                       .keys = {30, 60, 90, 120, 150},
                                       .wrap = 150,
                                       .ownerX = &testOwner[0].x,
                                       .ownerY = &testOwner[0].y,
                                       .speed = 200,
                                       .look = FanLook::StaticBall,
                                       .picture = &imgVALL20};
  fired = Firings(pool7, lastKeyIsWrap, 600);
  EXPECT_EQ(fired[0], (std::vector<int>{30, 180, 330, 480}));
  EXPECT_TRUE(fired[4].empty());
}

TEST_F(FanVolleyTest, SpreadIsCentredOnTheShip) {
  // Shots in a volley are 12 degrees apart, centred on the heading to the ship. Five shots aimed
  // straight below (90) run from 66 to 114.
  struct Case {
    int shots;
    float px, py;
    std::vector<double> degrees;
  } cases[] = {
      {5, 100, 300, {66, 78, 90, 102, 114}},           // straight below
      {7, 100, 300, {54, 66, 78, 90, 102, 114, 126}},  // straight below
      {3, -100, 100, {168, 180, 192}},                 // level on the left
      {3, 100, -100, {258, 270, 282}},                 // straight above
  };
  for (const Case& c : cases) {
    std::vector<FanShot> pool(5 * c.shots);
    for (FanShot& f : pool) ResetFanShot(f);
    const FanVolleyDesc d = {.shots = c.shots,
                             .keys = {1, 2, 3, 4, 5},
                             .wrap = 10,
                             .ownerX = &testOwner[0].x,
                             .ownerY = &testOwner[0].y,
                             .speed = 200,
                             .look = FanLook::BossArrow,
                             .picture = &imgVAL40L};
    playerX = c.px;
    playerY = c.py;
    // The first call makes the counter 1, which matches key 1, so only volley 0 fires.
    FanVolleySchedule(pool.data(), d);  // counter 1: volley 0
    for (int j = 0; j < c.shots; ++j) {
      EXPECT_EQ(pool[j].active, 1);
      EXPECT_NEAR(pool[j].angle / kDeg, c.degrees[j], 1e-3) << c.shots << " shot " << j;
    }
    // The first record of volley 1 must stay off, showing that only one volley fired.
    EXPECT_EQ(pool[c.shots].active, 0);
    // The boss arrow keeps the heading it draws, in whole degrees.
    FanVolleyDraw(pool.data(), d);
    // The arrow's draw angle is the heading's degrees, truncated toward zero.
    EXPECT_EQ(pool[0].drawAngle, TruncToInt(pool[0].angle / kDeg));
  }
}

// With the owner at (100, 100) and the muzzle offset (85, 120), shots start at (185, 220). x0
// keeps the start, and dx is the distance from the start to the aim point at the ship's x plus 15.
TEST_F(FanVolleyTest, ShotsLeaveTheMuzzleAndRetireAtTheMargin) {
  const FanVolleyDesc d = {.shots = 5,
                           .keys = {1, 2, 3, 4, 5},
                           .wrap = 10,
                           .ownerX = &testOwner[0].x,
                           .ownerY = &testOwner[0].y,
                           .muzzleX = 85,
                           .muzzleY = 120,
                           .aim = 15,
                           .speed = 220,
                           .look = FanLook::CruiserArrow,
                           .picture = &imgVALL302};
  FanVolleySpawn(testFans, d, 2, 0);
  EXPECT_EQ(testFans[2].x, 185);
  EXPECT_EQ(testFans[2].y, 220);
  EXPECT_EQ(testFans[2].x0, 185);
  EXPECT_EQ(testFans[2].speed, 220);
  EXPECT_EQ(testFans[2].dx, playerX + 15 - 185);
  // At x -29, flying left, the shot is inside the cruiser arrow's -30 margin. With no time passing
  // it stays active.
  testFans[2].x = -29.0f;
  testFans[2].angle = static_cast<float>(kPi);  // flying left
  frameDelta = 0.0f;
  FanVolleyMove(testFans, d);
  EXPECT_EQ(testFans[2].active, 1);
  // 0.01 s at 220 px/s moves it 2.2 px, to -31.2, past the margin. It retires and is parked at
  // kParkY.
  frameDelta = 0.01f;
  FanVolleyMove(testFans, d);
  EXPECT_EQ(testFans[2].active, 0);  // past -30, the cruiser arrow's margin
  EXPECT_EQ(testFans[2].y, kParkY);
}

// The spinner fan: waves of 5 from slot 0 at counts 40 .. 200 of a
// 250-count cycle, at 180 px/s, drawn from a 16-cell strip.
TEST_F(FanVolleyTest, SpinnerFansRunOnTheirOwnRecord) {
  // The spinner stands at (300, 50). Its shots leave from (332, 90), as checked on call 40.
  std::vector<int> waves;
  spinnerRTable[0].x = 300;
  spinnerRTable[0].y = 50;
  playerX = 312;  // aim point straight below the muzzle
  playerY = 400;
  // A wave fires at counts 40 to 200, and the cycle restarts after 250. That gives the waves on
  // calls 40..200 and then 290 (250 + 40). The record counter ends at 300 - 250 = 50.
  for (int call = 1; call <= 300; ++call) {
    SpinnerRFanVolleySchedule();
    for (int g = 0; g < 5; ++g)
      if (spinnerRFanVolleyPool[5 * g].active) {
        waves.push_back(call);
        if (call == 40) {
          for (int m = 0; m < 5; ++m) {
            const SpinnerFanShot& s = spinnerRFanVolleyPool[m];
            EXPECT_EQ(s.x, 332);
            EXPECT_EQ(s.y, 90);
            EXPECT_EQ(s.speed, 180);
            EXPECT_NEAR(s.angle / kDeg, 66 + 12 * m, 1e-3);
          }
        }
        // The wave's five records are switched off once seen, so a later wave from the same volley
        // can show.
        for (int m = 0; m < 5; ++m) spinnerRFanVolleyPool[5 * g + m].active = 0;
      }
  }
  EXPECT_EQ(waves, (std::vector<int>{40, 80, 120, 160, 200, 290}));
  EXPECT_EQ(spinnerRFanVolleyPool[0].volleyCounter, 50);
  // Every record is drawn, and steps its cell 0..15.
  spinnerRFanVolleyPool[7].frame = 15;
  SpinnerRFanVolleyDraw();
  EXPECT_EQ(spinnerRFanVolleyPool[7].frame, 0);
  EXPECT_EQ(spinnerRFanVolleyPool[8].frame, 1);
}

TEST_F(FanVolleyTest, AnimatedBallsStepEveryRecordEveryDraw) {
  // The ball's cycle has 24 cells: frame 23 wraps to 0 while frame 6 goes to 7. Both records are
  // inactive, yet the draw steps them.
  testFans[0].frame = 23;
  testFans[1].frame = 6;
  FanVolleyDraw(testFans, kBallFan);
  EXPECT_EQ(testFans[0].frame, 0);
  EXPECT_EQ(testFans[1].frame, 7);
}

}  // namespace
