// The player's ship and weapons: the words every other part of the game
// reads, and the operations the stage scenes and the ending call.
//
// A stage frame draws with PlayerShotDraw (before the enemies), the power
// item's PowerItemDraw, PowerItemMove and, inside the stage's item windows,
// PowerItemSpawn, then PlayerDraw; after the present its player pass runs
// PlayerMove, BarrageUpdate (while barrageActive), and, with both live
// counts set to 0 first, PlayerWeaponsUpdate.
#pragma once

#include <cstdint>

#include "engine/input.h"

extern float playerX, playerY;  // top-left of the 60×70 ship
extern int playerAlive;         // 1 while the ship can be hit

// Flight.
extern float playerVX, playerVY;     // px/s of the current frame
extern int playerBankFrame;          // 0..6; 3 is level flight
extern int playerBankStep;           // -1, 0 or +1 per live move
extern int playerInvulnerable;       // a hit is undone while set
extern int playerInvulnerableTimer;  // frames of invulnerability so far

// Edge states of the flight keys, advanced once per live move, in this
// order: Left, Right, Up, Down, Z, X, C, Shift, Ctrl.
constexpr int kFlightKeyCount = 9;
extern zuKeyState keyStates[kFlightKeyCount];

// Shots, barrage and bomb.
extern int narrowBurstCounter, wideBurstCounter;
extern int barrageCounter;
extern int barrageActive;
extern int narrowShotReady, wideShotReady;
extern int narrowShotFlash, wideShotFlash;  // a centre shot left since the last draw
extern int shotPower;                       // volleys add their side shots
extern int shotPowerHigh;                   // cleared with shotPower by a new game
extern int liveBarrageCount, liveWideCount, liveNarrowCount;
extern int bombActive;
extern int bombCounter;
extern int bombShardCount;

// The power item.
extern float powerItemX, powerItemY;
extern float powerItemSpeed;
extern int powerItemActive;
extern int powerItemCollected;
extern int powerItemCount;

// The recorded path: the next record to write or read.
extern int replayIndex;
constexpr int kReplayFrameCount = 60000;

// Lock-on: a launch counter per missile family (spinner L/R, side craft L/R)
// and target slot, and the lock sight's point.
extern int32_t lockMissileCounters[4][3];
extern int32_t lockSightX, lockSightY;

// ---- Ship control, movement and the recorded path ----
void PlayerMove();
void PlayerJoystickInput();
void PlayerKeyboardInput();
void PlayerDraw();

// ---- Shots and barrage ----
void NarrowShotSpawn(int centre, int left, int right);
void WideShotSpawn(int centre, int left, int right);
void NarrowShotBurst();
void WideShotBurst();
void BarrageSpawn(int a, int b, int c, int d);
void BarrageUpdate();
void PlayerShotDraw();

// ---- Hit pass ----
void PlayerWeaponsUpdate();
// The bomb: eight rings of ten shards. Nothing in the game starts it (see
// bomb.cpp), but every stage draws and updates its shards.
void BombDraw();
void BombShardSpawn(int k);
void BombLaunch();
void BombUpdate();
// A bomb shard at (sx, sy) against every enemy family and boss.
void BombShardHits(int sx, int sy);

// ---- Death debris and respawn ----
void PlayerDeathUpdate();
void PlayerDebrisDraw();
void PlayerDebrisMove();
void PlayerEntryDraw();

// ---- Power item ----
void PowerItemSpawn();
void PowerItemMove();
void PowerItemDraw();
void PowerItemCollect();
void ExplosionSoundPlay();

// The runner's names for the player's words the resets leave out.
void RegisterPlayerWords();
