// The ship's death: 50 frames in which five rings of 16 glowing fragments
// burst from it and the lives run down, then the revive; the fragments'
// draw and flight; and the ship's entry animation, which no scene calls.
#include <cmath>

#include "engine/draw.h"
#include "engine/draw_effects.h"
#include "engine/system.h"
#include "engine/trunc.h"
#include "game/player/player.h"
#include "game/player/pools.h"
#include "game/shell/assets.h"
#include "game/shell/layout.h"
#include "game/shell/state.h"

namespace {

constexpr int kRingSize = 16;
constexpr int kRings = 5;
// The death count on which each ring leaves the ship.
constexpr int kRingKeys[kRings] = {1, 10, 20, 30, 40};
// The last ring is the one that costs the lives, one per fragment.
constexpr int kCostlyRing = 4;
constexpr int kReviveCount = 50;
constexpr float kFragmentSpeed = 280.0f;  // px/s
constexpr double kFragmentSpacing = 22.5 * kPi / 180.0;
constexpr int kCell = 60;

void Release(PlayerDebris& r, int index) {
  r.active = 1;
  r.x = playerX;
  r.y = playerY;
  r.speed = kFragmentSpeed;
  r.dx = 20.0f - r.x;
  r.dy = 20.0f - r.y;
  // The bearing from the ship toward the screen point (20, 20) turns the
  // whole ring; the fragments sit 22.5° apart by their index.
  const double bearing = r.dx == 0.0f ? kPi / 2.0 : std::atan(static_cast<double>(r.dy / r.dx));
  r.angle = static_cast<float>(bearing + index * kFragmentSpacing);
  if ((r.dx <= 0.0f && r.dy <= 0.0f) || (r.dx < 0.0f && r.dy > 0.0f)) r.angle = static_cast<float>(r.angle + kPi);
  if (index / kRingSize == kCostlyRing) --lives;
}

}  // namespace

void PlayerDeathUpdate() {
  static_assert(RecordCount(playerDebris) == kRings * kRingSize, "five rings of sixteen");
  for (int i = 0; i < kRings * kRingSize; ++i) {
    PlayerDebris& r = playerDebris[i];
    if (++r.deathCounter == kReviveCount) {
      playerAlive = 1;
      playerInvulnerable = 1;
    }
    if (r.deathCounter == kRingKeys[i / kRingSize] && r.active == 0) Release(r, i);
  }
}

void PlayerDebrisDraw() {
  for (PlayerDebris& r : playerDebris) {
    const int left = r.frameColumn * kCell, top = r.frameRow * kCell;
    zuDraw::DrawObjectAdditive(TruncToInt(r.x), TruncToInt(r.y), imgGFBAK1, left, top, left + kCell, top + kCell);
    // Row 0 columns 0..7, then row 1 columns 1..7: a 15-frame cycle that
    // every fragment steps together.
    ++r.animCounter;
    if (r.animCounter <= 7) {
      ++r.frameColumn;
      r.frameRow = 0;
    }
    if (r.animCounter == 8) r.frameColumn = 0;
    if (r.animCounter >= 8 && r.animCounter <= 14) {
      ++r.frameColumn;
      r.frameRow = 1;
    }
    if (r.animCounter >= 15) {
      r.frameColumn = 0;
      r.frameRow = 0;
      r.animCounter = 0;
    }
  }
}

void PlayerDebrisMove() {
  const float right = static_cast<float>(layout->screenWidth);
  const float bottom = static_cast<float>(layout->screenHeight);
  for (PlayerDebris& r : playerDebris) {
    if (!r.active) continue;
    r.y = static_cast<float>(r.y + std::sin(static_cast<double>(r.angle)) * r.speed * frameDelta);
    r.x = static_cast<float>(r.x + std::cos(static_cast<double>(r.angle)) * r.speed * frameDelta);
    if (r.x > right || r.x < -60.0f || r.y > bottom || r.y < -60.0f) {
      r.active = 0;
      r.x = kParkX;
      r.y = kParkY;
    }
  }
}

void PlayerEntryDraw() {
  if (shipKind != 1 && shipKind != 2) return;
  EntryPicture& p = playerEntryPictures[shipKind - 1];
  if (p.done) return;
  // Neither picture is ever loaded: the draw takes object 0.
  const int width = shipKind == 1 ? 440 : 480, height = shipKind == 1 ? 380 : 390;
  zuDraw::DrawObject(TruncToInt(p.x), TruncToInt(p.y), 0, 0, 0, width, height);
  ++p.counter;
  if (p.counter <= 10) {
    p.x = shipKind == 1 ? 100.0f : 80.0f;
    p.y = 480.0f;
  } else {
    p.y -= 160.0f * frameDelta;
    if (p.counter >= 180) p.y -= 400.0f * frameDelta;
  }
  if (p.y < 50.0f) {
    playerX = 290.0f;
    playerY = 210.0f;
  }
  if (p.y < -380.0f) {
    p.x = -500.0f;
    p.y = -500.0f;
    p.counter = 0;
    p.done = 1;
  }
}
