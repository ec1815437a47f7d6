// The shots: volleys, burst timing and slot use, the barrage, and the look
// of the shots at levels 1 and 3.
#include <gtest/gtest.h>

#include <vector>

#include "engine/draw_effects.h"
#include "tests/game/player_fixture.h"

namespace {

using namespace playertest;

std::vector<int> ActiveSlots(const PlayerShot (&pool)[78]) {
  std::vector<int> slots;
  for (int i = 0; i < 78; ++i)
    if (pool[i].active) slots.push_back(i);
  return slots;
}

// One volley every 4th call, volley k in slots k, k + 26, k + 52; the
// counter wraps at 100, so slots 0, 26 and 52 stay empty.
TEST_F(PlayerTest, BurstFiresEveryFourthCallIntoItsVolleySlots) {
  shotPower = 1;
  struct Kind {
    void (*burst)();
    PlayerShot* pool;
    int* counter;
  };
  for (const Kind& k :
       {Kind{NarrowShotBurst, narrowShots, &narrowBurstCounter}, Kind{WideShotBurst, wideShots, &wideBurstCounter}}) {
    std::vector<int> firingCalls;
    for (int call = 1; call <= 100; ++call) {
      const int before = k.pool[call / 4].active;
      k.burst();
      if (!before && k.pool[call / 4].active) firingCalls.push_back(call);
    }
    ASSERT_EQ(firingCalls.size(), 25u);
    for (int v = 0; v < 25; ++v) EXPECT_EQ(firingCalls[v], 4 * (v + 1));
    EXPECT_EQ(*k.counter, 0);
    for (int slot : {0, 26, 52}) EXPECT_EQ(k.pool[slot].active, 0);
    for (int v = 1; v <= 25; ++v) EXPECT_EQ(k.pool[v].active + k.pool[v + 26].active + k.pool[v + 52].active, 3);
  }
}

// Held from a fresh stage the first volley comes on the 4th held frame;
// Shift and Z together fire every 2nd frame.
TEST_F(PlayerTest, HeldFireKeysPaceTheVolleys) {
  struct Case {
    std::vector<int> keys;
    std::vector<int> narrowSlots, wideSlots;
  };
  const Case cases[] = {
      {{kVkZ}, {1, 2}, {}},
      {{kVkX}, {}, {1, 2}},
      {{kVkShift, kVkZ}, {1, 2, 3, 4}, {}},
      {{kVkCtrl}, {}, {1, 2}},
  };
  for (const Case& c : cases) {
    StageReset();
    plat::ClearKeys();
    for (int vk : c.keys) plat::SetKeyDown(vk, true);
    Moves(9);  // 1 pressed frame, then 8 held frames
    EXPECT_EQ(ActiveSlots(narrowShots), c.narrowSlots) << c.keys.size() << " keys " << c.keys[0];
    EXPECT_EQ(ActiveSlots(wideShots), c.wideSlots) << c.keys.size() << " keys " << c.keys[0];
  }
}

TEST_F(PlayerTest, VolleysStartAtTheShipWithTheirDrift) {
  playerX = 290.9f;
  playerY = 400.4f;
  shotPower = 1;
  NarrowShotSpawn(1, 27, 53);
  WideShotSpawn(1, 27, 53);
  struct Expect {
    const PlayerShot& shot;
    int x, y, drift;
  };
  const Expect expected[] = {
      {narrowShots[1], 290, 362, 0}, {narrowShots[27], 275, 362, 2}, {narrowShots[53], 305, 362, 2},
      {wideShots[1], 290, 362, 0},   {wideShots[27], 260, 362, 3},   {wideShots[53], 320, 362, 3},
  };
  for (const Expect& e : expected) {
    EXPECT_EQ(e.shot.active, 1);
    EXPECT_EQ(e.shot.x, e.x);
    EXPECT_EQ(e.shot.y, e.y);
    EXPECT_EQ(e.shot.speed, 10);
    EXPECT_EQ(e.shot.drift, e.drift);
  }
  EXPECT_EQ(narrowShotFlash, 1);
  EXPECT_EQ(wideShotFlash, 1);

  // A busy centre slot: no shot there and no flash, but the sides fly.
  narrowShotFlash = 0;
  narrowShots[2].active = 1;
  narrowShots[2].y = 7;
  NarrowShotSpawn(2, 28, 54);
  EXPECT_EQ(narrowShots[2].y, 7);
  EXPECT_EQ(narrowShotFlash, 0);
  EXPECT_EQ(narrowShots[28].active + narrowShots[54].active, 2);

  // Without shot power only the centre shot.
  shotPower = 0;
  NarrowShotSpawn(3, 29, 55);
  EXPECT_EQ(narrowShots[3].active, 1);
  EXPECT_EQ(narrowShots[29].active + narrowShots[55].active, 0);
}

// 147 frames, a volley of four every 3rd frame into slot k of each quarter,
// then the bursts are free again. Keys held on do not restart it.
TEST_F(PlayerTest, BarrageRunsItsVolleysAndEnds) {
  for (const auto& keys : {std::vector<int>{kVkX, kVkZ}, std::vector<int>{kVkCtrl, kVkShift}}) {
    StageReset();
    playerX = 290.0f;
    playerY = 400.0f;
    plat::ClearKeys();
    for (int vk : keys) plat::SetKeyDown(vk, true);
    Moves(2);
    ASSERT_EQ(barrageActive, 1);
    EXPECT_EQ(narrowShotReady + wideShotReady, 0);
    std::vector<int> spawnFrames;
    for (int frame = 1; frame <= 147; ++frame) {
      PlayerMove();  // the keys are still held
      const int before = barrageShots[frame / 3].active;
      BarrageUpdate();
      if (!before && barrageShots[frame / 3].active) spawnFrames.push_back(frame);
      if (frame < 147) {
        EXPECT_EQ(barrageActive, 1);
      }
    }
    ASSERT_EQ(spawnFrames.size(), 49u);
    EXPECT_EQ(spawnFrames.front(), 3);
    EXPECT_EQ(spawnFrames.back(), 147);
    EXPECT_EQ(barrageActive, 0);
    EXPECT_EQ(barrageCounter, 0);
    EXPECT_EQ(narrowShotReady + wideShotReady, 2);
    int active = 0;
    for (const BarrageShot& s : barrageShots) active += s.active;
    EXPECT_EQ(active, 196);
    for (int q = 0; q < 4; ++q) EXPECT_EQ(barrageShots[50 * q].active, 0);
    // Quarters 0 and 2 leave from px + 12, quarters 1 and 3 from px + 28.
    const int xs[4] = {302, 318, 302, 318};
    for (int q = 0; q < 4; ++q) {
      EXPECT_EQ(barrageShots[50 * q + 7].x, xs[q]);
      EXPECT_EQ(barrageShots[50 * q + 7].y, 410);
    }
    // While it ran, the fire keys fired nothing.
    EXPECT_EQ(narrowBurstCounter + wideBurstCounter, 0);
  }
}

// Shots are drawn additively; level 1 takes the first picture of each pair,
// level 3 the second, and a ship of kind 2 shows none of them.
TEST_F(PlayerTest, ShotLooksFollowTheLevel) {
  const int saved[4] = {imgSFLH1, imgSFLH11, imgFLHST, imgFLHST3};
  const int levelOne = MarkerObject(60, 60);
  const int levelThree = zuDraw::CreateObject(70, 60, 1);
  for (int y = 0; y < 60; ++y)
    for (int x = 0; x < 70; ++x) zuDraw::objects[levelThree].surface->Row(y)[x] = 0x0801;
  imgSFLH1 = levelOne;
  imgSFLH11 = levelThree;
  imgFLHST = imgFLHST3 = zuDraw::kObjectCount - 1;  // no picture: the flash stays out of the way
  narrowShots[5] = {200, 100, 0, 10, 1};
  struct Case {
    int level, kind;
    uint16_t at10x20;
  };
  const Case cases[] = {
      {1, 1, drawtest::Marker(10, 20)}, {3, 1, 0x0801}, {2, 1, drawtest::Marker(10, 20)}, {3, 2, 0}, {0, 1, 0}};
  for (const Case& c : cases) {
    FillBack(0);
    level = c.level;
    shipKind = c.kind;
    narrowShotFlash = 1;
    PlayerShotDraw();
    EXPECT_EQ(Back(210, 120), c.at10x20) << "level " << c.level << " kind " << c.kind;
    EXPECT_EQ(narrowShotFlash, c.kind == 1 ? 0 : 1);
  }
  imgSFLH1 = saved[0];
  imgSFLH11 = saved[1];
  imgFLHST = saved[2];
  imgFLHST3 = saved[3];
}

}  // namespace
