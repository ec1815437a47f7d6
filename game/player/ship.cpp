// The ship: live flight from the joystick, the keyboard and the mouse
// buttons, the recorded path and its playback, the ship's draw and what a
// hit does to it.
#include "engine/draw.h"
#include "engine/input.h"
#include "engine/sound.h"
#include "engine/system.h"
#include "engine/trunc.h"
#include "game/player/player.h"
#include "game/player/pools.h"
#include "game/shell/assets.h"
#include "game/shell/background.h"
#include "game/shell/layout.h"
#include "game/shell/state.h"
#include "platform/platform.h"

namespace {

// The flight keys, in the order their edge states are advanced.
enum FlightKey { kLeft, kRight, kUp, kDown, kZ, kX, kC, kShift, kCtrl };
constexpr int kFlightKeyCodes[kFlightKeyCount] = {plat::VK_LEFT, plat::VK_RIGHT, plat::VK_UP,
                                                  plat::VK_DOWN, plat::VK_Z,     plat::VK_X,
                                                  plat::VK_C,    plat::VK_SHIFT, plat::VK_CONTROL};

// The cells of the ship picture: level flight in the middle, banking left
// to the right of it, banking right to the left.
constexpr int kBankLevel = 3;
constexpr int kBankMax = 6;
constexpr int kShipWidth = 60, kShipHeight = 70;

// Invulnerability after a revive or a continue, in frames.
constexpr int kInvulnerableFrames = 249;

// How far the strips that follow the ship drift while it flies sideways,
// in px/s; flying left pushes them right.
constexpr float kDriftA4 = 50.0f, kDriftX1 = 55.0f, kDriftX2 = 65.0f;

int ShipSpeed() { return shipKind == 2 ? 200 : 160; }

bool Held(FlightKey k) { return keyStates[k] == kKeyHeld; }

// The box the ship stays in: x 140..440 and y 100..420 on the 640×480
// screen, moved with the playfield and the screen's bottom on larger ones.
float BoxLeft() { return 140.0f + static_cast<float>(layout->offsetX); }
float BoxRight() { return 440.0f + static_cast<float>(layout->offsetX); }
float BoxTop() { return 100.0f + static_cast<float>(layout->screenHeight - 480); }
float BoxBottom() { return 420.0f + static_cast<float>(layout->screenHeight - 480); }

float Clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }

void SetStripDrift(float a4, float x1, float x2) {
  for (BackTile& t : backStripA4) t.driftVx = a4;
  for (BackTile& t : backStripX1) t.driftVx = x1;
  for (BackTile& t : backStripX2) t.driftVx = x2;
}

// The barrage has no cost: it starts whenever none runs, and holds both
// bursts off until it ends.
void BarrageStart() {
  bombActive = 0;
  narrowShotReady = 0;
  wideShotReady = 0;
  bombCounter = 0;
  barrageActive = 1;
  barrageCounter = 0;
}

// A path index outside the recording reads and writes nothing.
bool InRecording(int index) { return index >= 0 && index < kReplayFrameCount; }

void PlaybackMove() {
  if (!InRecording(replayIndex)) return;
  const ReplayFrame& f = replayFrames[replayIndex++];
  playerBankFrame = f.bankFrame;
  playerX = f.x;
  playerY = f.y;
}

void LiveMove() {
  playerBankFrame += playerBankStep;
  if (playerBankFrame < 0) playerBankFrame = 0;
  if (playerBankFrame > kBankMax) playerBankFrame = kBankMax;
  if (playerBankFrame == kBankLevel) playerBankStep = 0;

  playerVX = playerVY = 0.0f;
  PlayerJoystickInput();
  PlayerKeyboardInput();

  playerX = Clamp(playerX + playerVX * frameDelta, BoxLeft(), BoxRight());
  playerY = Clamp(playerY + playerVY * frameDelta, BoxTop(), BoxBottom());

  // Standing still, a fully banked ship turns back toward level flight.
  if (playerVX == 0.0f && playerVY == 0.0f && (playerBankFrame == 0 || playerBankFrame == kBankMax))
    playerBankStep = -playerBankStep;

  if (InRecording(replayIndex)) {
    ReplayFrame& f = replayFrames[replayIndex++];
    f.bankFrame = playerBankFrame;
    f.x = playerX;
    f.y = playerY;
  }
}

}  // namespace

void PlayerMove() {
  if (replayPlayback == 1)
    PlaybackMove();
  else
    LiveMove();
}

void PlayerJoystickInput() {
  const float s = static_cast<float>(ShipSpeed());
  int ax = 0, ay = 0;
  zuSystem::JoyAxes(0, &ax, &ay);
  if (ax == -1) {
    playerBankStep = 1;
    playerVX = -s;
  } else if (ax == 1) {
    playerBankStep = -1;
    playerVX = s;
  }
  if (ay == -1)
    playerVY = -s;
  else if (ay == 1)
    playerVY = s;

  // Buttons have no edge states: they act on every frame they are down.
  const int button1 = zuSystem::JoyButton(0, 1);
  const int button2 = zuSystem::JoyButton(0, 2);
  if (barrageActive == 0 && button1 && button2) BarrageStart();
  if (narrowShotReady == 1 && button1 && shipKind == 1) NarrowShotBurst();
  if (wideShotReady == 1 && button2 && shipKind == 1) WideShotBurst();
}

void PlayerKeyboardInput() {
  for (int k = 0; k < kFlightKeyCount; ++k) zuSystem::KeyState(kFlightKeyCodes[k], &keyStates[k]);
  // Once the game is over the ship no longer answers the arrows and the fire
  // keys; Ctrl, the mouse and the joystick still act.
  if (gameOver != 0)
    for (FlightKey k : {kUp, kDown, kLeft, kRight, kZ, kShift, kX, kC}) keyStates[k] = kKeyUp;

  const float s = static_cast<float>(ShipSpeed());
  if (Held(kLeft)) {
    playerBankStep = 1;
    playerVX = -s;
    SetStripDrift(kDriftA4, kDriftX1, kDriftX2);
  }
  if (Held(kRight)) {
    playerBankStep = -1;
    playerVX = s;
    SetStripDrift(-kDriftA4, -kDriftX1, -kDriftX2);
  }
  if (Held(kUp)) playerVY = -s;
  if (Held(kDown)) playerVY = s;

  const bool barrageWasIdle = barrageActive == 0;
  if (barrageWasIdle && ((Held(kX) && Held(kZ)) || mouseDoubleClick != 0)) BarrageStart();
  if (barrageWasIdle && Held(kCtrl) && Held(kShift)) BarrageStart();

  // Shift and Z (Ctrl and X) are separate calls: held together they step
  // their burst twice a frame.
  if (narrowShotReady == 1 && (Held(kShift) || mouseLeft != 0) && shipKind == 1) NarrowShotBurst();
  if (wideShotReady == 1 && (Held(kCtrl) || mouseRight != 0) && shipKind == 1) WideShotBurst();
  if (narrowShotReady == 1 && Held(kZ) && shipKind == 1) NarrowShotBurst();
  if (wideShotReady == 1 && Held(kX) && shipKind == 1) WideShotBurst();
}

void PlayerDraw() {
  const int cell = playerBankFrame * kShipWidth;
  if (keyControl == 1)
    zuDraw::DrawObject(TruncToInt(playerX), TruncToInt(playerY), shipObject, cell, 0, cell + kShipWidth, kShipHeight);
  if (mouseControl == 1) {
    zuDraw::DrawObject(TruncToInt(playerX), TruncToInt(playerY), shipObject, cell, 0, cell + kShipWidth, kShipHeight);
    // Under the cursor, unclamped until the next move: the rest of this
    // frame tests the ship there.
    playerX = static_cast<float>(static_cast<int>(mouseX) - 30);
    playerY = static_cast<float>(static_cast<int>(mouseY) - 30);
  }

  if (playerAlive != 0 && playerInvulnerable != 0) {
    if (++playerInvulnerableTimer >= kInvulnerableFrames) {
      playerInvulnerableTimer = 0;
      playerAlive = 1;
      playerInvulnerable = 0;
      ForEachRecord(playerDebris, ResetPlayerDebris);
    }
  }

  if (playerAlive == 0) {
    if (playerInvulnerable != 0) {
      playerAlive = 1;  // the hit is undone
    } else if (noDeathOption == 1) {
      // The first hit sticks: with playerAlive 0 nothing tests the ship again.
    } else {
      PlayerDeathUpdate();
      PlayerDebrisDraw();
      PlayerDebrisMove();
      zuSound::Play(sndBOM, -1);
      shotPower = 0;
      powerItemCount = 0;
    }
  }
}
