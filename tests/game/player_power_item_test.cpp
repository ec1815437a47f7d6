// The power item: its two draws per spawn, its fall, and what a pickup
// gives by the count of items since the game started or the ship died.
#include <gtest/gtest.h>

#include "platform/random.h"
#include "tests/game/player_fixture.h"

namespace {

using namespace playertest;

TEST_F(PlayerTest, PowerItemSpawnsFromTwoDrawsAndFallsOut) {
  struct Case {
    const Layout* screen;
    float bottom;
  };
  for (const Case& c : {Case{&layout640, 480.0f}, Case{&layout800, 600.0f}}) {
    layout = c.screen;
    powerItemActive = 0;
    powerItemCount = 4;
    plat::Srand(777);
    const int first = plat::Rand(), second = plat::Rand();
    plat::Srand(777);
    PowerItemSpawn();
    EXPECT_EQ(powerItemX, static_cast<float>(first % 320 + 130 + c.screen->offsetX));
    EXPECT_EQ(powerItemY, -60.0f);
    EXPECT_EQ(powerItemSpeed, static_cast<float>(second % 130 + 100));
    EXPECT_EQ(powerItemCount, 5);
    // Only one item falls at a time.
    PowerItemSpawn();
    EXPECT_EQ(powerItemCount, 5);

    powerItemSpeed = 160.0f;
    powerItemY = c.bottom - 10.0f;
    PowerItemMove();
    EXPECT_EQ(powerItemY, c.bottom);  // at the bottom edge it still falls
    PowerItemMove();
    EXPECT_EQ(powerItemActive, 0);
    EXPECT_EQ(powerItemY, 2550.0f);
    EXPECT_EQ(powerItemX, -500.0f);
  }
}

// The pickup tests fall through one into the next.
TEST_F(PlayerTest, PowerItemPickupBonusByCount) {
  struct Case {
    int countBefore, bombs, countAfter;
  };
  const Case cases[] = {{0, 2, 1}, {1, 1, 1}, {2, 1, 2}, {3, 2, 3}, {7, 2, 7}};
  for (const Case& c : cases) {
    shotPower = 0;
    bombStock = 5;
    powerItemCount = c.countBefore;
    powerItemActive = 1;
    powerItemX = 300.0f;
    powerItemY = 200.0f;
    PowerItemCollect();
    PowerItemDraw();
    EXPECT_EQ(bombStock, 5 + c.bombs) << "count " << c.countBefore;
    EXPECT_EQ(powerItemCount, c.countAfter) << "count " << c.countBefore;
    EXPECT_EQ(shotPower, 1);
    EXPECT_EQ(powerItemActive + powerItemCollected, 0);
    EXPECT_EQ(powerItemY, 2550.0f);
  }
  // Without a pickup the draw changes nothing.
  powerItemActive = 1;
  powerItemY = 100.0f;
  PowerItemDraw();
  EXPECT_EQ(powerItemActive, 1);
  EXPECT_EQ(bombStock, 7);
}

}  // namespace
