// The lock-on weapons: a sweep of the lock sight locks markers on enemy
// slots and bosses; homing shots fly from the ship to the locked markers,
// and lock-on missiles fly a fixed curve at the spinner and side-craft
// slots. The records and pools are in game/player/pools.h, the markers
// belong to the enemy families and the bosses.
//
// A stage's player pass runs, after the hit pass, the four missile flights,
// the two diver homing flights and its bosses' flights (A before B); the
// scenes of stages 2 to 4 run the four missile launchers before them at
// level 3. A replay's fire runs the two diver launches, BossLockSweep and
// then all sixteen boss launches, in the order of MOKSELA_LOCK_BOSSES.
//
// The lock sight stays where the stage reset parks it and nothing calls
// LockSightPlace or EnemyLockSweep, so in the game no marker is ever locked
// and no homing shot leaves; the missiles fly the curve and straight on.
// Nothing calls the draws either.
#pragma once

// The missile families (spinner L/R, side craft L/R), in the order of the
// rows of lockMissileCounters.
#define MOKSELA_LOCK_MISSILE_FAMILIES(X) X(SpinnerL) X(SpinnerR) X(SideCraftL) X(SideCraftR)
// The diver families, one homing shot per marker.
#define MOKSELA_LOCK_DIVER_FAMILIES(X) X(DiverL) X(DiverR)
// Every boss, in the order of the sweep and of the launches.
#define MOKSELA_LOCK_BOSSES(X) X(Boss1) X(BossA2) X(Boss5) X(Boss3) X(Boss4) X(BossA4) X(Boss2) X(BossA5)

// ---- Enemies ----

// Launch: a burst of 14 missiles, one a frame, every 140 frames per active
// slot. Spawn(i, j): missile j at slot i. Move: the flights. Draw: ship kind 1.
#define MOKSELA_LOCK_MISSILE_DECLARE(F)     \
  void LockMissile##F##Launch();            \
  void LockMissile##F##Spawn(int i, int j); \
  void LockMissile##F##Move();              \
  void LockMissile##F##Draw();
MOKSELA_LOCK_MISSILE_FAMILIES(MOKSELA_LOCK_MISSILE_DECLARE)
#undef MOKSELA_LOCK_MISSILE_DECLARE

#define MOKSELA_LOCK_DIVER_DECLARE(F) \
  void LockShot##F##Launch();         \
  void LockShot##F##Move();           \
  void LockShot##F##Draw();
MOKSELA_LOCK_DIVER_FAMILIES(MOKSELA_LOCK_DIVER_DECLARE)
#undef MOKSELA_LOCK_DIVER_DECLARE

// Puts the sight above the living ship.
void LockSightPlace();
// Locks the marker of every enemy slot in the sight's reach.
void EnemyLockSweep();

// The mark-lock setters: marker i of the family's markers becomes locked.
void SpareTableAMarkLock(int i);
void SpareTableBMarkLock(int i);
void SpinnerLMarkLock(int i);
void SpinnerRMarkLock(int i);
void SideCraftLMarkLock(int i);
void SideCraftRMarkLock(int i);
void DiverLMarkLock(int i);
void DiverRMarkLock(int i);
void SpareMarkLockC(int i);
void SpareMarkLockD(int i);

// ---- Bosses ----

// Locks both marker sets of a boss under the sight's point.
void BossLockSweep();

#define MOKSELA_LOCK_BOSS_DECLARE(B) \
  void B##MarkLockA(int i);          \
  void B##MarkLockB(int i);          \
  void B##LockShotALaunch();         \
  void B##LockShotBLaunch();         \
  void B##LockShotAMove();           \
  void B##LockShotBMove();           \
  void B##LockShotADraw();           \
  void B##LockShotBDraw();
MOKSELA_LOCK_BOSSES(MOKSELA_LOCK_BOSS_DECLARE)
#undef MOKSELA_LOCK_BOSS_DECLARE
