// The alternative stage-4 boss's weapons: the lightning chains (their
// headings around the bearing to the ship, flight and retirement as one
// piece, the ship box, and the drawing: five lines from point to point, pen
// widths 5 to 9, one random colour a frame from the project's generator,
// not bound by the playfield clip), and the other families on the shared
// templates, checked where their constants show.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/draw.h"
#include "game/shell/assets.h"
#include "game/shell/scenes.h"
#include "game/stages/alternative/bossA4.h"
#include "platform/random.h"
#include "tests/game/stage_fixture.h"

namespace {

using stagetest::kFrame;

constexpr float kPiF = static_cast<float>(kPi);

class BossA4WeaponTest : public stagetest::StageTest {
 protected:
  BossA4WeaponTest() : StageTest(kSceneStageA4) {
    bossA4.x = 90.0f;
    bossA4.y = 0.0f;
  }
};

struct Chain {
  void (*fire)();
  void (*move)();
  void (*draw)();
  LineShot* shots;
  int degrees;  // the turn from the bearing, clockwise on the screen
};
const Chain kChains[] = {
    {BossA4LightningChain1Fire, BossA4LightningChain1Move, BossA4LightningChain1Draw, bossA4LightningChain1Shots, -12},
    {BossA4LightningChain2Fire, BossA4LightningChain2Move, BossA4LightningChain2Draw, bossA4LightningChain2Shots, 12},
    {BossA4LightningChain3Fire, BossA4LightningChain3Move, BossA4LightningChain3Draw, bossA4LightningChain3Shots, -24},
    {BossA4LightningChain4Fire, BossA4LightningChain4Move, BossA4LightningChain4Draw, bossA4LightningChain4Shots, 24},
    {BossA4LightningChain5Fire, BossA4LightningChain5Move, BossA4LightningChain5Draw, bossA4LightningChain5Shots, -36},
    {BossA4LightningChain6Fire, BossA4LightningChain6Move, BossA4LightningChain6Draw, bossA4LightningChain6Shots, 36},
};

// ---- Lightning chains: firing ----

// Every chain leaves the muzzle (boss + (205, 150)) with its six points on
// one heading, the bearing to the ship's corner + (25, 25) turned by the
// family's angle, and speeds 260 to 360 in steps of 20. The bearing: pi/2
// straight down, 3pi/2 straight up or on the muzzle itself, and a half turn
// more for any aim to the left.
TEST_F(BossA4WeaponTest, ChainsFireSixPointsOnTheTurnedBearing) {
  const float mx = 90.0f + 205.0f, my = 150.0f;
  const struct {
    float shipX, shipY;
    float bearing;
    const char* what;
  } aims[] = {
      {mx - 25.0f, 400.0f, kPiF / 2.0f, "straight below"},
      {mx - 25.0f, 10.0f, 3.0f * kPiF / 2.0f, "straight above"},
      {mx - 25.0f, my - 25.0f, 3.0f * kPiF / 2.0f, "on the muzzle"},
      {mx + 175.0f, my + 175.0f, kPiF / 4.0f, "down to the right"},
      {mx - 225.0f, my + 175.0f, static_cast<float>(std::atan(200.0 / -200.0) + kPi), "down to the left"},
      {mx - 225.0f, my - 225.0f, static_cast<float>(std::atan(1.0) + kPi), "up to the left"},
  };
  for (const auto& aim : aims) {
    for (const Chain& c : kChains) {
      StageResetBosses();
      bossA4.x = 90.0f;
      bossA4.y = 0.0f;
      ShipAt(aim.shipX, aim.shipY);
      c.fire();
      for (int i = 0; i < kLightningChainPoints; ++i) {
        const LineShot& s = c.shots[i];
        EXPECT_EQ(s.active, 1);
        EXPECT_EQ(s.x, mx);
        EXPECT_EQ(s.y, my);
        EXPECT_EQ(s.x0, mx);
        EXPECT_EQ(s.y0, my);
        EXPECT_EQ(s.speed, 260.0f + 20.0f * i);
        EXPECT_NEAR(s.angle, aim.bearing + c.degrees * kPiF / 180.0f, 1e-5f)
            << aim.what << ", turn " << c.degrees << ", point " << i;
      }
    }
  }
}

// With the ship straight below the muzzle, chain 1 (-12°) heads 78° and so
// drifts right of the bearing, chain 2 (+12°) left: the pairs of the
// timetable open a fan around the ship.
TEST_F(BossA4WeaponTest, ChainsOpenAFanAroundTheShip) {
  ShipAt(90.0f + 205.0f - 25.0f, 400.0f);
  for (const Chain& c : kChains) {
    c.fire();
    for (int f = 0; f < 8; ++f) c.move();
    const float drift = c.shots[5].x - c.shots[0].x;
    if (c.degrees < 0)
      EXPECT_GT(drift, 0.0f) << c.degrees;
    else
      EXPECT_LT(drift, 0.0f) << c.degrees;
    EXPECT_GT(c.shots[5].y, c.shots[0].y);
  }
}

// A Fire while the chain flies does nothing; the chain flies as one piece,
// the faster points stay active past the edge while point 0 is inside, all
// six retire in the frame point 0 leaves and keep their places; the next
// Fire sends a new chain.
TEST_F(BossA4WeaponTest, ChainRetiresAsOnePieceWhenItsSlowestPointLeaves) {
  const Chain& c = kChains[0];
  ShipAt(90.0f + 205.0f - 25.0f, 400.0f);
  c.fire();
  c.move();
  const float x5 = c.shots[5].x, y5 = c.shots[5].y;
  c.fire();
  EXPECT_EQ(c.shots[5].x, x5);
  EXPECT_EQ(c.shots[5].y, y5);
  int frames = 1;
  bool farPointOutWhileChainLives = false;
  while (c.shots[0].y <= 480.0f && frames < 200) {
    for (int i = 0; i < kLightningChainPoints; ++i) ASSERT_EQ(c.shots[i].active, 1) << "frame " << frames;
    if (c.shots[5].y > 480.0f) farPointOutWhileChainLives = true;
    c.move();
    ++frames;
  }
  EXPECT_TRUE(farPointOutWhileChainLives);
  for (int i = 0; i < kLightningChainPoints; ++i) {
    EXPECT_EQ(c.shots[i].active, 0);
    EXPECT_GT(c.shots[i].y, 480.0f) << "a retired point stays where it left";
  }
  c.fire();
  EXPECT_EQ(c.shots[0].active, 1);
  EXPECT_EQ(c.shots[0].y, 150.0f);
}

// Fired from a boss still high above the field, the chain's first step
// leaves point 0 above the top bound: it retires in the same frame and is
// never drawn.
TEST_F(BossA4WeaponTest, ChainFiredFromAboveTheFieldRetiresAtOnce) {
  bossA4.y = -400.0f;
  ShipAt(300.0f, 400.0f);
  const Chain& c = kChains[1];
  c.fire();
  c.move();
  for (int i = 0; i < kLightningChainPoints; ++i) EXPECT_EQ(c.shots[i].active, 0);
  FillBack(0);
  c.draw();
  for (int y = 0; y < 480; ++y)
    for (int x = 0; x < 640; ++x) ASSERT_EQ(Back(x, y), 0) << x << ", " << y;
}

// The bounds are strict, 20 px past the top and left edges and at the right
// and bottom ones (800 and 600 on the large layout); the Move steps first,
// so each case places point 0 one step before its test.
TEST_F(BossA4WeaponTest, ChainBoundsFollowTheLayout) {
  const struct {
    const Layout* layout;
    float angle, x, y;  // where point 0 stands after its step
    bool stays;
  } cases[] = {
      {&layout640, 0.0f, 640.0f, 100.0f, true},  {&layout640, 0.0f, 641.0f, 100.0f, false},
      {&layout640, kPiF, -20.0f, 100.0f, true},  {&layout640, kPiF, -21.0f, 100.0f, false},
      {&layout640, 0.0f, 100.0f, 480.0f, true},  {&layout640, 0.0f, 100.0f, 481.0f, false},
      {&layout640, 0.0f, 100.0f, -20.0f, true},  {&layout640, 0.0f, 100.0f, -21.0f, false},
      {&layout800, 0.0f, 700.0f, 100.0f, true},  {&layout800, 0.0f, 800.0f, 100.0f, true},
      {&layout800, 0.0f, 801.0f, 100.0f, false}, {&layout800, 0.0f, 100.0f, 600.0f, true},
      {&layout800, 0.0f, 100.0f, 601.0f, false},
  };
  const Chain& c = kChains[2];
  frameDelta = 0.0f;  // no step: the points stand where they are put
  for (const auto& k : cases) {
    layout = k.layout;
    for (int i = 0; i < kLightningChainPoints; ++i) {
      c.shots[i].active = 1;
      c.shots[i].x = k.x;
      c.shots[i].y = k.y;
      c.shots[i].angle = k.angle;
      c.shots[i].speed = 300.0f;
    }
    c.move();
    for (int i = 0; i < kLightningChainPoints; ++i)
      EXPECT_EQ(c.shots[i].active, k.stays ? 1 : 0) << k.layout->screenWidth << ": " << k.x << ", " << k.y;
  }
}

// Each point, flying or not, hits while x - playerX lies in 10..30 and
// y - playerY in 20..30, ends included; the chain flies on after a hit, and
// the lines between the points never hit.
TEST_F(BossA4WeaponTest, ChainPointsHitTheShipInTheirBoxOnly) {
  const struct {
    float ex, ey;
    bool hits;
  } cases[] = {
      {10, 20, true},    {30, 30, true},     {10, 30, true},     {30, 20, true},     {20, 25, true},
      {9.9f, 25, false}, {30.1f, 25, false}, {20, 19.9f, false}, {20, 30.1f, false},
  };
  const Chain& c = kChains[3];
  frameDelta = 0.0f;
  for (const auto& k : cases) {
    for (int i = 0; i < kLightningChainPoints; ++i) {
      c.shots[i].active = 1;
      c.shots[i].x = 100.0f + 60.0f * i;  // one point in the box at most
      c.shots[i].y = 200.0f;
    }
    ShipAt(c.shots[4].x - k.ex, 200.0f - k.ey);
    c.move();
    EXPECT_EQ(playerAlive == 0, k.hits) << k.ex << ", " << k.ey;
    EXPECT_EQ(c.shots[4].active, 1);
  }
  // Between two points, on the line: no hit.
  ShipAt(130.0f - 20.0f, 200.0f - 25.0f);
  c.move();
  EXPECT_EQ(playerAlive, 1);
}

// ---- The families on the shared templates ----

// Both dropped-pair families drop pair 0 on the tenth Schedule call, from
// their two muzzles at one height.
TEST_F(BossA4WeaponTest, DroppedPairsLeaveFromTheirMuzzles) {
  const struct {
    void (*schedule)();
    FallingShot* shots;
    float left, right, y;
  } families[] = {
      {BossA4DroppedPair1Schedule, bossA4DroppedPair1Shots, 110, 310, 200},
      {BossA4DroppedPair2Schedule, bossA4DroppedPair2Shots, 70, 350, 180},
  };
  for (const auto& f : families) {
    for (int call = 1; call <= 9; ++call) f.schedule();
    EXPECT_EQ(f.shots[0].active, 0);
    f.schedule();
    EXPECT_EQ(f.shots[0].active, 1);
    EXPECT_EQ(f.shots[1].active, 1);
    EXPECT_EQ(f.shots[0].x, 90.0f + f.left);
    EXPECT_EQ(f.shots[1].x, 90.0f + f.right);
    EXPECT_EQ(f.shots[0].y, f.y);
    EXPECT_EQ(f.shots[1].y, f.y);
  }
}

// Each falling spread releases group 0 on its first key: families 1 to 5 as
// a column under their muzzle, 6 and 7 as a V of points 22 px apart; the
// rows are the arrow's (0, 23, 30, 23, 0) below the muzzle's height. Group 1
// follows on the second key, and not before.
TEST_F(BossA4WeaponTest, FallingSpreadsReleaseTheirGroupsWhereTheirRowsSay) {
  const struct {
    void (*schedule)();
    FallingShot* shots;
    int firstKey, secondKey;
    float x[5];
    float y;  // the outer members' height
  } families[] = {
      {BossA4FallingSpread1Schedule, bossA4FallingSpread1Shots, 30, 60, {220, 220, 220, 220, 220}, 110},
      {BossA4FallingSpread2Schedule, bossA4FallingSpread2Shots, 80, 160, {170, 170, 170, 170, 170}, 60},
      {BossA4FallingSpread3Schedule, bossA4FallingSpread3Shots, 80, 160, {250, 250, 250, 250, 250}, 60},
      {BossA4FallingSpread4Schedule, bossA4FallingSpread4Shots, 80, 160, {90, 90, 90, 90, 90}, 60},
      {BossA4FallingSpread5Schedule, bossA4FallingSpread5Shots, 80, 160, {330, 330, 330, 330, 330}, 60},
      {BossA4FallingSpread6Schedule, bossA4FallingSpread6Shots, 10, 20, {76, 98, 120, 142, 164}, 50},
      {BossA4FallingSpread7Schedule, bossA4FallingSpread7Shots, 10, 20, {276, 298, 320, 342, 364}, 50},
  };
  const float rows[] = {0, 23, 30, 23, 0};
  for (const auto& f : families) {
    int call = 0;
    while (++call < f.firstKey) f.schedule();
    EXPECT_EQ(f.shots[0].active, 0) << "key " << f.firstKey;
    f.schedule();
    for (int m = 0; m < 5; ++m) {
      EXPECT_EQ(f.shots[m].active, 1);
      EXPECT_EQ(f.shots[m].x, 90.0f + f.x[m]) << "key " << f.firstKey << ", member " << m;
      EXPECT_EQ(f.shots[m].y, f.y + rows[m]) << "key " << f.firstKey << ", member " << m;
    }
    while (++call < f.secondKey) f.schedule();
    EXPECT_EQ(f.shots[5].active, 0);
    f.schedule();
    EXPECT_EQ(f.shots[5].active, 1);
  }
}

// When a group's key comes again while some members still fly: in families
// 6 and 7 the release of a parked member puts the whole V back at its start,
// live members included; in the column families the live members keep
// their x (only their heights are set back).
TEST_F(BossA4WeaponTest, VSpreadsPutTheirWholeGroupBackOnARelease) {
  const struct {
    void (*schedule)();
    void (*move)();
    FallingShot* shots;
    int wrap;
    float liveX;  // member 4's x after the release
  } families[] = {
      {BossA4FallingSpread6Schedule, BossA4FallingSpread6Move, bossA4FallingSpread6Shots, 150, 90.0f + 164.0f},
      {BossA4FallingSpread1Schedule, BossA4FallingSpread1Move, bossA4FallingSpread1Shots, 330, -1.0f},
  };
  ShipAt(600.0f, 0.0f);
  for (const auto& f : families) {
    for (int call = 0; call < f.wrap; ++call) f.schedule();  // group 0 out, counters back at 0
    for (int frame = 0; frame < 4; ++frame) f.move();
    const float driftedX = f.shots[4].x;
    f.shots[0].active = 0;  // one member gone, the others in flight
    int key = 0;
    while (f.shots[0].active == 0 && key < f.wrap) {
      f.schedule();
      ++key;
    }
    EXPECT_EQ(f.shots[4].x, f.liveX < 0.0f ? driftedX : f.liveX);
    EXPECT_EQ(f.shots[4].y, f.shots[0].y);
  }
}

// Spreads 2 to 5 hit inside 0..20 on both axes, ends included; the others
// inside 10..30 and 20..30.
TEST_F(BossA4WeaponTest, FallingSpreadShipBoxes) {
  const struct {
    void (*move)();
    FallingShot* shots;
    float left, right, top, bottom;
  } families[] = {
      {BossA4FallingSpread1Move, bossA4FallingSpread1Shots, 10, 30, 20, 30},
      {BossA4FallingSpread2Move, bossA4FallingSpread2Shots, 0, 20, 0, 20},
      {BossA4FallingSpread3Move, bossA4FallingSpread3Shots, 0, 20, 0, 20},
      {BossA4FallingSpread4Move, bossA4FallingSpread4Shots, 0, 20, 0, 20},
      {BossA4FallingSpread5Move, bossA4FallingSpread5Shots, 0, 20, 0, 20},
      {BossA4FallingSpread6Move, bossA4FallingSpread6Shots, 10, 30, 20, 30},
      {BossA4FallingSpread7Move, bossA4FallingSpread7Shots, 10, 30, 20, 30},
  };
  frameDelta = 0.0f;
  for (const auto& f : families) {
    const struct {
      float ex, ey;
      bool hits;
    } cases[] = {
        {f.left, f.top, true},          {f.right, f.bottom, true},     {f.left - 0.5f, f.top, false},
        {f.right + 0.5f, f.top, false}, {f.left, f.top - 0.5f, false}, {f.left, f.bottom + 0.5f, false},
    };
    for (const auto& k : cases) {
      StageResetBosses();
      f.shots[2].active = 1;
      f.shots[2].x = 300.0f;
      f.shots[2].y = 200.0f;
      ShipAt(300.0f - k.ex, 200.0f - k.ey);
      f.move();
      EXPECT_EQ(playerAlive == 0, k.hits) << f.left << ".." << f.right << ": " << k.ex << ", " << k.ey;
    }
  }
}

// The ring: 30 shots 12° apart from (boss + (220, 190)), the first aimed at
// the ship's corner + (20, 20) (straight below: pi/2), at 100 px/s; its ten
// rings leave on the keys 30, 60, 120 ... 360 of a 390 count, with no ring
// where 90 and 270 would be.
TEST_F(BossA4WeaponTest, AimedRingFiresThirtyShotRingsOnItsKeys) {
  ShipAt(90.0f + 220.0f - 20.0f, 400.0f);
  std::vector<int> ringCalls;  // the call in which each ring left, in ring order
  for (int call = 1; call <= 390; ++call) {
    BossA4AimedRing1Schedule();
    const std::size_t ring = ringCalls.size();
    if (ring < 10 && bossA4AimedRing1Shots[30 * ring].active == 1) ringCalls.push_back(call);
  }
  EXPECT_EQ(ringCalls, (std::vector<int>{30, 60, 120, 150, 180, 210, 240, 300, 330, 360}));
  for (int i = 0; i < 30; ++i) {
    const RingShot& s = bossA4AimedRing1Shots[i];
    EXPECT_EQ(s.x, 310.0f);
    EXPECT_EQ(s.y, 190.0f);
    EXPECT_EQ(s.speed, 100.0f);
    EXPECT_NEAR(s.angle, kPiF / 2.0f + i * 12.0f * kPiF / 180.0f, 1e-4f) << i;
  }
}

// The pellets, which nothing fires: a Fire would start every pellet from its
// muzzle, 2, 3 or 4 of them.
TEST_F(BossA4WeaponTest, PelletsStartFromTheirMuzzles) {
  const struct {
    void (*fire)();
    FallingShot* shots;
    int count;
    float x, y;
  } families[] = {
      {BossA4Pellet1Fire, bossA4Pellet1Shots, 2, 222, 200}, {BossA4Pellet2Fire, bossA4Pellet2Shots, 2, 182, 110},
      {BossA4Pellet3Fire, bossA4Pellet3Shots, 2, 242, 110}, {BossA4Pellet4Fire, bossA4Pellet4Shots, 3, 222, 200},
      {BossA4Pellet5Fire, bossA4Pellet5Shots, 3, 172, 150}, {BossA4Pellet6Fire, bossA4Pellet6Shots, 3, 272, 150},
      {BossA4Pellet7Fire, bossA4Pellet7Shots, 3, 142, 110}, {BossA4Pellet8Fire, bossA4Pellet8Shots, 3, 302, 110},
      {BossA4Pellet9Fire, bossA4Pellet9Shots, 4, 222, 200},
  };
  for (const auto& f : families) {
    f.fire();
    for (int k = 0; k < f.count; ++k) {
      EXPECT_EQ(f.shots[k].active, 1);
      EXPECT_EQ(f.shots[k].x, 90.0f + f.x);
      EXPECT_EQ(f.shots[k].y, f.y);
    }
  }
}

// ---- Lightning chains: drawing, on a small screen ----

class LightningDrawTest : public drawtest::DrawTest {
 protected:
  static constexpr int kW = 120, kH = 60;
  LightningDrawTest() : DrawTest(kW, kH) {}

  // A straight chain along row y, point k at x0 + 20k (plus a fraction
  // that the drawing truncates).
  static void Lay(LineShot* shots, int active, float x0, float y) {
    for (int i = 0; i < kLightningChainPoints; ++i) {
      shots[i].active = active;
      shots[i].x = x0 + 20.0f * i + 0.75f;
      shots[i].y = y + 0.75f;
    }
  }
  // The rows of column x that hold `px`, as one run: its first row and its
  // length (0 when the column has none, -1 when they are not one run).
  std::pair<int, int> Run(int x, uint16_t px) const {
    int first = -1, count = 0, last = -1;
    for (int y = 0; y < kH; ++y)
      if (Back(x, y) == px) {
        if (first < 0) first = y;
        last = y;
        ++count;
      }
    if (count > 0 && last - first + 1 != count) return {first, -1};
    return {first, count};
  }
};

constexpr int kGreens[] = {230, 220, 210, 200, 230};

// Line k runs from point k to point k + 1 in a pen 5 + k pixels wide, all
// five in red 250 - r1, green G[k] - r2, blue 5, where r1 and r2 are the
// frame's two numbers (mod 100) from the project's generator, drawn first;
// the next chain in the same frame takes the next two numbers. The lines
// ignore the playfield clip.
TEST_F(LightningDrawTest, ChainsDrawFiveWideningLinesInTheFramesColour) {
  ASSERT_EQ(screenOk_, 1);
  zuDraw::clip = {0, 0, 1, 1};  // the sprites' clip leaves the lines alone
  FillBack(0);
  Lay(bossA4LightningChain1Shots, 1, 4.0f, 14.0f);
  Lay(bossA4LightningChain2Shots, 1, 4.0f, 42.0f);
  plat::Srand(4242);
  int r[4];
  for (int& v : r) v = plat::Rand() % 100;
  plat::Srand(4242);
  BossA4LightningChain1Draw();
  BossA4LightningChain2Draw();

  const struct { int row, r1, r2; } chains[] = {{14, r[0], r[1]}, {42, r[2], r[3]}};
  for (const auto& ch : chains) {
    for (int k = 0; k < 5; ++k) {
      const int width = 5 + k;
      const uint16_t px = plat::ColorRefToPixel(plat::Rgb(250 - ch.r1, kGreens[k] - ch.r2, 5));
      const int mid = 4 + 20 * k + 10;  // halfway along line k
      const auto [first, count] = Run(mid, px);
      EXPECT_EQ(count, width) << "line " << k << " of the chain on row " << ch.row;
      EXPECT_EQ(first, ch.row - width / 2) << "line " << k;
      // Pen ends are round: the end points themselves are drawn.
      EXPECT_EQ(Back(4 + 20 * k, ch.row) != 0, true);
    }
  }
  // Nothing reaches past the last point's round end.
  for (int y = 0; y < kH; ++y) EXPECT_EQ(Back(4 + 100 + 6, y), 0) << y;
}

// Every Draw takes exactly two numbers from the generator, whether its chain
// flies or not; an idle chain draws nothing.
TEST_F(LightningDrawTest, IdleChainsDrawNothingButTakeTheirTwoNumbers) {
  ASSERT_EQ(screenOk_, 1);
  FillBack(0);
  Lay(bossA4LightningChain3Shots, 0, 4.0f, 30.0f);
  bossA4LightningChain3Shots[1].active = 1;  // only point 0 decides
  plat::Srand(99);
  plat::Rand();
  plat::Rand();
  const uint32_t afterTwo = plat::RandState();
  plat::Srand(99);
  BossA4LightningChain3Draw();
  EXPECT_EQ(plat::RandState(), afterTwo);
  for (int y = 0; y < kH; ++y)
    for (int x = 0; x < kW; ++x) ASSERT_EQ(Back(x, y), 0) << x << ", " << y;

  Lay(bossA4LightningChain3Shots, 1, 4.0f, 30.0f);
  plat::Srand(99);
  BossA4LightningChain3Draw();
  EXPECT_EQ(plat::RandState(), afterTwo);
  EXPECT_NE(Back(50, 30), 0);
}

}  // namespace
