// The power item: one item at a time falls down the playfield; the hit pass
// notices the ship over it, and its next draw switches shot power on and
// adds bombs.
#include "engine/draw_effects.h"
#include "engine/sound.h"
#include "engine/system.h"
#include "engine/trunc.h"
#include "game/enemies/pool.h"
#include "game/player/player.h"
#include "game/shell/assets.h"
#include "game/shell/layout.h"
#include "game/shell/state.h"
#include "platform/random.h"

namespace {

void Park() {
  powerItemActive = 0;
  powerItemX = kParkX;
  powerItemY = kParkY;
}

}  // namespace

void PowerItemSpawn() {
  if (powerItemActive != 0) return;
  // Two draws per item, x first.
  powerItemX = static_cast<float>(plat::Rand() % 320 + 130 + layout->offsetX);
  powerItemY = -60.0f;
  powerItemSpeed = static_cast<float>(plat::Rand() % 130 + 100);
  powerItemActive = 1;
  powerItemCollected = 0;
  ++powerItemCount;
}

void PowerItemMove() {
  if (powerItemActive != 0) powerItemY += powerItemSpeed * frameDelta;
  if (powerItemY > static_cast<float>(layout->screenHeight)) Park();
}

void PowerItemDraw() {
  if (powerItemCollected <= 0) {
    zuDraw::DrawObjectAdditive(TruncToInt(powerItemX), TruncToInt(powerItemY), imgSPOWER1, 0, 0, 60, 60);
    return;
  }
  // Each test sees what the one before left, so the bonus falls through:
  // 2 bombs at count 0 (an item that was falling when the ship died), 1 at
  // counts 1 and 2, 2 from count 3 on.
  if (powerItemCount == 0) {
    shotPower = 1;
    powerItemCount = 1;
    ++bombStock;
  }
  if (powerItemCount == 1) {
    shotPower = 1;
    ++bombStock;
  }
  if (powerItemCount >= 2) {
    shotPower = 1;
    ++bombStock;
  }
  if (powerItemCount >= 3) {
    shotPower = 1;
    ++bombStock;
  }
  Park();
  powerItemCollected = 0;
}

void PowerItemCollect() {
  powerItemCollected = 1;
  zuSound::Play(sndBOM, -1);
}

void ExplosionSoundPlay() { zuSound::Play(sndBOM, -1); }
