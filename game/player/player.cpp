/*
 * Holds the player's global state: position, motion, key states, shot and bomb counters, the power
 * item, the replay index and the lock-on counters and sight. RegisterPlayerWords adds the words
 * the resets don't already register.
 */
#include "game/player/player.h"

#include <string>

#include "game/shell/registry.h"

float playerX = 0.0f, playerY = 0.0f;
int playerAlive = 1;

float playerVX = 0.0f, playerVY = 0.0f;
int playerBankFrame = 3;
int playerBankStep = 0;
int playerInvulnerable = 0;
int playerInvulnerableTimer = 0;
zuKeyState keyStates[kFlightKeyCount] = {};

int narrowBurstCounter = 0, wideBurstCounter = 0;
int barrageCounter = 0;
int barrageActive = 0;
int narrowShotReady = 1, wideShotReady = 1;
int narrowShotFlash = 0, wideShotFlash = 0;
int shotPower = 0;
int shotPowerHigh = 0;
int liveBarrageCount = 0, liveWideCount = 0, liveNarrowCount = 0;
int bombActive = 0;
int bombCounter = 0;
int bombShardCount = 0;

float powerItemX = -500.0f, powerItemY = 2550.0f;
float powerItemSpeed = 0.0f;
int powerItemActive = 0;
int powerItemCollected = 0;
int powerItemCount = 0;

int replayIndex = 0;

// Rows follow MOKSELA_LOCK_MISSILE_FAMILIES and columns the three enemy slots. MissileLaunch
// counts each active slot up and wraps it to 0 at 140.
int32_t lockMissileCounters[4][3] = {};
int32_t lockSightX = -500, lockSightY = 500;

// The player's words that the resets do not register already.
void RegisterPlayerWords() {
  RegisterWord("wideShotFlash", &wideShotFlash);
  // Each key is registered under its own indexed name, such as "keyStates[0]".
  for (int k = 0; k < kFlightKeyCount; ++k) RegisterWord("keyStates[" + std::to_string(k) + "]", &keyStates[k]);
}
