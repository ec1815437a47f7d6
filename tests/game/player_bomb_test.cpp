#include <gtest/gtest.h>

#include "game/enemies/pools.h"
#include "game/stages/mark_hit.h"
#include "tests/game/player_fixture.h"

namespace {

using Bomb = playertest::PlayerTest;

int ActiveShards() {
  int n = 0;
  for (const BombShard& s : bombShards) n += s.active;
  return n;
}

TEST_F(Bomb, WithNoBombLeftItStopsAtOnceAndSpendsNothing) {
  bombStock = 0;
  bombActive = 1;
  narrowShotReady = wideShotReady = 0;
  BombLaunch();
  EXPECT_EQ(bombActive, 0);
  EXPECT_EQ(narrowShotReady, 1);
  EXPECT_EQ(wideShotReady, 1);
  EXPECT_EQ(bombStock, 0);
  EXPECT_EQ(ActiveShards(), 0);
}

TEST_F(Bomb, ReleaseScheduleOverFortyEightFrames) {
  bombStock = 3;
  bombActive = 1;
  bombCounter = 0;
  std::vector<int> launchedAt(80, 0);  // how often each shard was launched
  int frames = 0;
  while (bombActive && frames < 100) {
    bool before[80];
    for (int k = 0; k < 80; ++k) before[k] = bombShards[k].active;
    BombLaunch();
    for (int k = 0; k < 80; ++k) launchedAt[k] += !before[k] && bombShards[k].active;
    BombUpdate();
    ++frames;
  }
  EXPECT_EQ(frames, 48);
  EXPECT_EQ(bombStock, 2);
  EXPECT_EQ(bombCounter, 0);
  for (int k = 0; k < 10; ++k) EXPECT_EQ(launchedAt[k], 1) << "group 0 leaves once";
  // Groups 1..7 leave twice when their first shards have left the screen
  // (40 px a frame from the middle: gone within 24 frames).
  for (int k = 10; k < 80; ++k) EXPECT_EQ(launchedAt[k], 2) << "shard " << k;
}

TEST_F(Bomb, ShardsFlyOutwardAndPark) {
  playerX = 290;
  playerY = 300;
  BombShardSpawn(0);  // 112.5°: down and to the left
  const BombShard& s = bombShards[0];
  EXPECT_EQ(s.x, 280);
  EXPECT_EQ(s.y, 290);
  BombUpdate();
  EXPECT_EQ(s.y, 290 + 36);  // sin(112.5°) × 40 = 36.95, truncated
  EXPECT_EQ(s.x, 280 - 15);  // cos(112.5°) × 40 = -15.3, truncated
  for (int i = 0; i < 20 && s.active; ++i) BombUpdate();
  EXPECT_EQ(s.active, 0);
  EXPECT_EQ(s.x, -500);
  EXPECT_EQ(s.y, 500);
}

TEST_F(Bomb, ShardDestroysWhatItCrossesButNotTheSwarm) {
  // A shard held still over a wing slot and a swarm slot.
  BombShard& s = bombShards[5];
  s.active = 1;
  s.speed = 0;
  s.x = 300;
  s.y = 200;
  topWingLTable[2].x = 290;  // box x 290..330, y 140..250
  topWingLTable[2].y = 190;
  topWingLTable[2].hitGuard = 0;
  swarmTable[0].x = 300;
  swarmTable[0].y = 200;
  swarmTable[0].hitGuard = 0;
  BombUpdate();
  BombUpdate();
  EXPECT_EQ(topWingLTable[2].destroyed, 1);
  EXPECT_EQ(swarmTable[0].destroyed, 0);
  EXPECT_EQ(score, 100);  // 50 for each frame of overlap
  topWingLTable[2].destroyed = 0;
  topWingLTable[2].x = 259;  // one pixel too far left: 259 + 40 < 300
  BombUpdate();
  EXPECT_EQ(topWingLTable[2].destroyed, 0);
}

TEST_F(Bomb, BossIsHitOnlyOnceItHasEntered) {
  BombShard& s = bombShards[0];
  s.active = 1;
  s.speed = 0;
  s.x = 200;
  s.y = 100;
  boss1.dead = 0;
  boss1.x = 100;  // box x 180..400, y by + 10 .. by + 200
  boss1.y = -1;
  boss1.hp = 1000;
  BombUpdate();
  EXPECT_FLOAT_EQ(boss1.hp, 1000);
  boss1.y = 0;
  BombUpdate();
  EXPECT_FLOAT_EQ(boss1.hp, 1000 - 40 * playertest::kFrame);
  EXPECT_EQ(boss1.hitFlag, 1);
  EXPECT_EQ(score, 50);
}

}  // namespace
