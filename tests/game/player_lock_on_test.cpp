// The lock-on weapons: the missile bursts and their curve, the homing shots
// against the divers and the bosses, the sweeps that lock the markers, and
// their calls from the stage-1 scene.
#include <gtest/gtest.h>

#include <cmath>

#include "game/enemies/destroy.h"
#include "game/player/lock_on.h"
#include "game/shell/hud.h"
#include "game/shell/scenes.h"
#include "game/stages/mark_hit.h"
#include "tests/game/player_fixture.h"

namespace {

using LockOn = playertest::PlayerTest;

bool Parked(const LockShot& s) { return s.active == 0 && s.x == kParkX && s.y == kParkY; }
bool Freed(const LockMarker& m) { return m.locked == 0 && m.x == kParkIntX && m.y == kParkIntY; }

// ---- Missiles ----

TEST_F(LockOn, BurstOfFourteenEveryHundredFortyFramesWhileTheSlotIsActive) {
  playerX = 290;
  playerY = 400;
  sideCraftLTable[1].active = 1;
  std::vector<int> spawnFrames;
  for (int frame = 1; frame <= 300; ++frame) {
    if (frame == 200) sideCraftLTable[1].active = 0;  // the slot dies: the counter waits
    if (frame == 230) sideCraftLTable[1].active = 1;
    int before[15];
    for (int j = 0; j < 15; ++j) before[j] = lockMissilesSideCraftL[1][j].active;
    LockMissileSideCraftLLaunch();
    for (int j = 0; j < 15; ++j)
      if (!before[j] && lockMissilesSideCraftL[1][j].active) spawnFrames.push_back(frame * 100 + j);
    LockMissileSideCraftLMove();
  }
  // Missile j leaves on the j-th counted frame; frames 200..229 are not
  // counted, so the third burst starts 30 frames late.
  std::vector<int> expected;
  for (int j = 1; j <= 14; ++j) expected.push_back(j * 100 + j);
  for (int j = 1; j <= 14; ++j) expected.push_back((140 + j) * 100 + j);
  for (int j = 1; j <= 14 && 280 + 30 + j <= 300; ++j) expected.push_back((280 + 30 + j) * 100 + j);
  EXPECT_EQ(spawnFrames, expected);
  EXPECT_EQ(lockMissilesSideCraftL[1][0].active, 0) << "missile 0 never leaves";
  for (int i : {0, 2}) EXPECT_EQ(lockMissileCounters[2][i], 0) << "idle slots do not count";
}

TEST_F(LockOn, CurveIsMirroredBetweenLeftAndRightFamiliesAndHoldsBetweenWindows) {
  playerX = 290;
  playerY = 400;
  struct Row {
    void (*spawn)(int, int);
    void (*move)();
    LockShot (&pool)[3][15];
    float side;
  };
  const Row rows[] = {
      {LockMissileSpinnerLSpawn, LockMissileSpinnerLMove, lockMissilesSpinnerL, -1},
      {LockMissileSpinnerRSpawn, LockMissileSpinnerRMove, lockMissilesSpinnerR, +1},
      {LockMissileSideCraftLSpawn, LockMissileSideCraftLMove, lockMissilesSideCraftL, -1},
      {LockMissileSideCraftRSpawn, LockMissileSideCraftRMove, lockMissilesSideCraftR, +1},
  };
  for (const Row& r : rows) {
    r.spawn(2, 3);
    const LockShot& m = r.pool[2][3];
    EXPECT_EQ(m.x, 310.0f);
    EXPECT_EQ(m.y, 410.0f);
    // phaseTimer 1.875, 3.75 (first window), 5.625 (between windows),
    // 7.5, 9.375 (second window).
    for (int f = 0; f < 5; ++f) r.move();
    EXPECT_EQ(m.x, 310.0f + r.side * 24.0f);
    EXPECT_EQ(m.y, 418.0f);
  }
}

TEST_F(LockOn, OnlyTheSpinnerLSpawnTurnsTheHeadingByHalfATurn) {
  LockMissileSpinnerLSpawn(0, 1);
  EXPECT_NEAR(lockMissilesSpinnerL[0][1].angle, kResetAngle + kPi, 1e-5);
  EXPECT_EQ(lockMissilesSpinnerL[0][1].speed, 300.0f);
  lockMissilesSpinnerL[0][1].active = 0;
  LockMissileSpinnerLSpawn(0, 1);
  EXPECT_NEAR(lockMissilesSpinnerL[0][1].angle, kResetAngle + 2 * kPi, 1e-5);
  LockMissileSpinnerRSpawn(0, 1);
  EXPECT_EQ(lockMissilesSpinnerR[0][1].angle, kResetAngle);
  EXPECT_EQ(lockMissilesSpinnerR[0][1].speed, 0.0f);
}

TEST_F(LockOn, LastMissileOfABurstDestroysItsSlotAtAnUnlockedMarker) {
  // The family's parking point for a marker, which no sweep locked.
  sideCraftRMarkers[1] = {290, 0, 0, 0};
  for (int j : {13, 14}) {
    LockShot& r = lockMissilesSideCraftR[1][j];
    r.x = 300;  // idle records are tested too
    r.y = 10;
  }
  LockMissileSideCraftRMove();
  EXPECT_TRUE(Parked(lockMissilesSideCraftR[1][13]));
  EXPECT_TRUE(Parked(lockMissilesSideCraftR[1][14]));
  EXPECT_EQ(sideCraftRTable[1].destroyed, 1);
  EXPECT_EQ(sideCraftRTable[0].destroyed + sideCraftRTable[2].destroyed, 0);
  EXPECT_EQ(score, 300);
}

TEST_F(LockOn, TheBombParksEveryMissileAndHomingShot) {
  LockMissileSpinnerRSpawn(0, 4);
  diverLMarkers[2] = {200, 100, 1, 0};
  LockShotDiverLLaunch();
  ASSERT_EQ(lockShotsDiverL[2].active, 1);
  bombActive = 1;
  LockMissileSpinnerRMove();
  LockShotDiverLMove();
  EXPECT_TRUE(Parked(lockMissilesSpinnerR[0][4]));
  EXPECT_TRUE(Parked(lockShotsDiverL[2]));
  EXPECT_EQ(diverLMarkers[2].locked, 1) << "a shot parked at a bound leaves its marker";
}

// ---- Homing shots against the divers ----

TEST_F(LockOn, DiverShotsSwerveApartThenHomeAndDestroyTheirSlot) {
  frameDelta = 1.0f / 64;  // 600 px/s: 9.375 px a frame
  playerX = 290;
  playerY = 400;
  // The aim point (310, 120) lies straight above the launch point (310, 410).
  diverLMarkers[0] = {290, 100, 1, 0};
  diverRMarkers[0] = {290, 100, 1, 0};
  LockShotDiverLLaunch();
  LockShotDiverRLaunch();
  const LockShot &l = lockShotsDiverL[0], &r = lockShotsDiverR[0];
  ASSERT_EQ(l.active, 1);
  EXPECT_EQ(l.speed, 600.0f);
  EXPECT_EQ(l.tempX, 0.0f);
  EXPECT_EQ(l.tempY, -290.0f);
  LockShotDiverLMove();
  LockShotDiverRMove();
  // A frame of swerve takes each 4.6875 px out to its side, then 9.375 px
  // on toward the aim point, nearly straight up.
  EXPECT_LT(l.x, 306.0f);
  EXPECT_NEAR(l.x - 310.0f, 310.0f - r.x, 1e-3);
  EXPECT_FLOAT_EQ(l.y, r.y);
  EXPECT_LT(l.y, 410.0f);
  // phaseTimer gains 4.0625 a frame: seven frames of swerve, then 300.
  int swerveFrames = 1;
  while (l.phaseTimer <= 30.0f && swerveFrames < 20) {
    LockShotDiverLMove();
    LockShotDiverRMove();
    ++swerveFrames;
  }
  EXPECT_EQ(swerveFrames, 8);
  EXPECT_EQ(l.phaseTimer, 300.0f);
  for (int f = 0; f < 100 && (l.active || r.active); ++f) {
    LockShotDiverLMove();
    LockShotDiverRMove();
  }
  EXPECT_TRUE(Parked(l));
  EXPECT_TRUE(Parked(r));
  EXPECT_TRUE(Freed(diverLMarkers[0]));
  EXPECT_TRUE(Freed(diverRMarkers[0]));
  EXPECT_EQ(diverLTable[0].destroyed, 1);
  EXPECT_EQ(diverRTable[0].destroyed, 1);
  EXPECT_EQ(score, 600);
}

TEST_F(LockOn, NoDiverShotLeavesForAMarkerOutsideTheWindowOrUnlocked) {
  struct Case {
    LockMarker marker;
    int launches;
  };
  const Case cases[] = {
      {{200, 100, 1, 0}, 1}, {{200, 100, 0, 0}, 0}, {{540, 100, 1, 0}, 0},
      {{0, 100, 1, 0}, 0},   {{200, 480, 1, 0}, 0}, {{539, 479, 1, 0}, 1},
  };
  for (const Case& c : cases) {
    lockShotsDiverR[1].active = 0;
    diverRMarkers[1] = c.marker;
    LockShotDiverRLaunch();
    EXPECT_EQ(lockShotsDiverR[1].active, c.launches)
        << c.marker.x << "," << c.marker.y << " locked " << c.marker.locked;
  }
}

// ---- Enemy sweep ----

TEST_F(LockOn, EnemySweepLocksTheSlotsInTheBandAboveTheShip) {
  playerX = 400;
  playerY = 400;
  playerAlive = 1;
  LockSightPlace();
  EXPECT_EQ(lockSightX, 110);
  EXPECT_EQ(lockSightY, -100);
  // In reach when px - 350 <= ex <= px + 350 - m and py - 560 <= ey <= py - n.
  spinnerLTable[0].x = 50;   // ex = px - 350: in
  spinnerLTable[0].y = 380;  // ey = py - n (n 20): in
  spinnerLTable[1].x = 49;   // one px too far left
  spinnerLTable[1].y = 100;
  sideCraftRTable[2].x = 730;  // px + 350 - m (m 20): in
  sideCraftRTable[2].y = -30;  // the highest slot tested
  sideCraftRTable[0].x = 300;
  sideCraftRTable[0].y = -31;  // above the sweep
  diverLTable[1].x = 300;
  diverLTable[1].y = 200;
  diverLTable[1].hitGuard = 1;  // guarded
  diverRTable[1].x = 300;
  diverRTable[1].y = 371;  // below py - n (n 30)
  EnemyLockSweep();
  EXPECT_EQ(spinnerLMarkers[0].locked, 1);
  EXPECT_EQ(spinnerLMarkers[1].locked, 0);
  EXPECT_EQ(sideCraftRMarkers[2].locked, 1);
  EXPECT_EQ(sideCraftRMarkers[0].locked, 0);
  EXPECT_EQ(diverLMarkers[1].locked, 0);
  EXPECT_EQ(diverRMarkers[1].locked, 0);
  // A dead ship leaves the sight where it is.
  playerAlive = 0;
  playerX = 100;
  LockSightPlace();
  EXPECT_EQ(lockSightX, 110);
}

// ---- Bosses ----

struct BossCase {
  const char* name;
  BossRecord& boss;
  LockMarker* a;
  LockMarker* b;
  int n;
  int offsetX, offsetY;  // marker 0
  float sweepMinY;
};
// clang-format off
const BossCase kBosses[] = {
  {"boss1",  boss1,  boss1LockTargetsA,  boss1LockTargetsB,  3, 190, 150, -10},
  {"bossA2", bossA2, bossA2LockTargetsA, bossA2LockTargetsB, 3, 190, 160, -10},
  {"boss5",  boss5,  boss5LockTargetsA,  boss5LockTargetsB,  5, 200, 160, -10},
  {"boss3",  boss3,  boss3LockTargetsA,  boss3LockTargetsB,  3, 190, 180, -10},
  {"boss4",  boss4,  boss4LockTargetsA,  boss4LockTargetsB,  5, 160, 100, -10},
  {"bossA4", bossA4, bossA4LockTargetsA, bossA4LockTargetsB, 9, 200, 170, 0},
  {"boss2",  boss2,  boss2LockTargetsA,  boss2LockTargetsB,  5, 220, 120, 0},
  {"bossA5", bossA5, bossA5LockTargetsA, bossA5LockTargetsB, 5, 220, 100, 0},
};
// clang-format on

int Locked(const LockMarker* set, int n) {
  int k = 0;
  for (int i = 0; i < n; ++i) k += set[i].locked;
  return k;
}

TEST_F(LockOn, BossSweepLocksBothSetsOfTheBossUnderThePointOnly) {
  for (const BossCase& c : kBosses) {
    for (float y : {50.0f, -5.0f}) {
      StageReset();
      StageResetBosses();
      c.boss.x = 100;
      c.boss.y = y;
      // The point (sight + (150, 120)) at the box's near corner.
      lockSightX = 100 + 40 - 150;
      lockSightY = static_cast<int>(y) + 40 - 120;
      BossLockSweep();
      const int expect = (y >= c.sweepMinY) ? c.n : 0;
      EXPECT_EQ(Locked(c.a, c.n), expect) << c.name << " at y " << y;
      EXPECT_EQ(Locked(c.b, c.n), expect) << c.name << " at y " << y;
      if (expect) {
        EXPECT_EQ(c.a[0].x, 100 + c.offsetX) << c.name;
        EXPECT_EQ(c.b[0].y, static_cast<int>(y) + c.offsetY) << c.name;
      }
      int others = 0;
      for (const BossCase& o : kBosses)
        if (&o.boss != &c.boss) others += Locked(o.a, o.n) + Locked(o.b, o.n);
      EXPECT_EQ(others, 0) << c.name;
    }
  }
  // One px outside the box locks nothing.
  StageReset();
  StageResetBosses();
  boss3.x = 100;
  boss3.y = 50;
  lockSightX = 100 + 340 + 1 - 150;
  lockSightY = 50 + 100 - 120;
  BossLockSweep();
  EXPECT_EQ(Locked(boss3LockTargetsA, 3), 0);
}

TEST_F(LockOn, StageOneBossPlacesOnlyTheMarkerItLocksOthersPlaceTheWholeSet) {
  boss1.x = bossA2.x = 100.7f;
  boss1.y = bossA2.y = 20.2f;
  Boss1MarkLockA(1);
  EXPECT_EQ(boss1LockTargetsA[1].x, 290);
  EXPECT_EQ(boss1LockTargetsA[1].y, 170);
  EXPECT_TRUE(Freed(boss1LockTargetsA[0]));
  EXPECT_TRUE(Freed(boss1LockTargetsA[2]));
  BossA2MarkLockB(1);
  EXPECT_EQ(bossA2LockTargetsB[1].locked, 1);
  EXPECT_EQ(bossA2LockTargetsB[0].locked + bossA2LockTargetsB[2].locked, 0);
  EXPECT_EQ(bossA2LockTargetsB[0].x, 290);
  EXPECT_EQ(bossA2LockTargetsB[0].y, 180);
  EXPECT_EQ(bossA2LockTargetsB[2].x, 360);
  EXPECT_EQ(bossA2LockTargetsB[2].y, 140);
  // A locked marker is not moved again when its boss moves.
  bossA2.x = 0;
  BossA2MarkLockB(1);
  EXPECT_EQ(bossA2LockTargetsB[0].x, 290);
}

TEST_F(LockOn, BossShotsLeaveApartSwerveHomeAndDamageTheBoss) {
  frameDelta = 1.0f / 64;  // 600 px/s: 9.375 px a frame
  playerX = 290;
  playerY = 400;
  boss3.x = 100;
  boss3.y = 50;
  lockSightX = 100 + 100 - 150;
  lockSightY = 50 + 100 - 120;
  BossLockSweep();
  Boss3LockShotALaunch();
  Boss3LockShotBLaunch();
  EXPECT_EQ(boss3LockShotsA[0].x, 270.0f);  // 40 left of the usual point
  EXPECT_EQ(boss3LockShotsB[0].x, 350.0f);  // 40 right
  EXPECT_EQ(boss3LockShotsA[0].tempY, 250.0f - 410.0f) << "the A pool keeps the beam's vector";
  EXPECT_EQ(boss3LockShotsB[0].tempY, 0.0f);
  const float hp = boss3.hp;
  Boss3LockShotAMove();
  Boss3LockShotBMove();
  // Shot 0's aim point (310, 250) lies midway between the two: the dash
  // takes A further left and B further right.
  EXPECT_LT(boss3LockShotsA[0].x, 270.0f);
  EXPECT_GT(boss3LockShotsB[0].x, 350.0f);
  for (int f = 0; f < 200; ++f) {
    Boss3LockShotAMove();
    Boss3LockShotBMove();
  }
  for (int i = 0; i < 3; ++i) {
    EXPECT_TRUE(Parked(boss3LockShotsA[i])) << i;
    EXPECT_TRUE(Parked(boss3LockShotsB[i])) << i;
    EXPECT_TRUE(Freed(boss3LockTargetsA[i])) << i;
    EXPECT_TRUE(Freed(boss3LockTargetsB[i])) << i;
  }
  EXPECT_EQ(score, 6 * 300);
  EXPECT_FLOAT_EQ(boss3.hp, hp - 6 * 150.0f * frameDelta);
  EXPECT_EQ(boss3.hitFlag, 1);
  // Launched again at the next launch frame: nothing is locked any more.
  Boss3LockShotALaunch();
  EXPECT_EQ(boss3LockShotsA[0].active, 0);
}

TEST_F(LockOn, ShotFliesStraightOnOnceItsMarkerLeavesTheWindow) {
  playerX = 290;
  playerY = 400;
  boss5LockTargetsA[2] = {300, 100, 1, 0};
  Boss5LockShotALaunch();
  Boss5LockShotAMove();
  const LockShot& s = boss5LockShotsA[2];
  const float angle = s.angle;
  boss5LockTargetsA[2].x = 540;  // outside: no more steering
  const float x = s.x, y = s.y;
  Boss5LockShotAMove();
  EXPECT_EQ(s.angle, angle);
  const float step = 600.0f * frameDelta;
  EXPECT_NEAR(s.x - x, std::cos(angle) * step, 1e-3);
  EXPECT_NEAR(s.y - y, std::sin(angle) * step, 1e-3);
}

// ---- The stage-1 scene ----

TEST_F(LockOn, StageOneRunsTheFlightsEveryFrameAndTheSweepAndLaunchesInAReplay) {
  boss1.x = 100;
  boss1.y = 50;
  lockSightX = 100 + 100 - 150;
  lockSightY = 50 + 100 - 120;
  sceneEntered = 0;
  Stage1Scene();
  EXPECT_EQ(Locked(boss1LockTargetsA, 3), 0) << "no sweep outside a replay";
  EXPECT_EQ(boss1LockShotsA[0].active, 0);

  replayPlayback = 1;
  Stage1Scene();
  EXPECT_EQ(Locked(boss1LockTargetsA, 3), 3);
  EXPECT_EQ(boss1LockShotsA[0].active, 1) << "the sweep runs before the launches";
  EXPECT_EQ(bossA4LockShotsA[0].active, 0);
  const float x = boss1LockShotsB[0].x;
  replayPlayback = 0;
  Stage1Scene();
  EXPECT_NE(boss1LockShotsB[0].x, x) << "the flights run on every frame";
}

}  // namespace
