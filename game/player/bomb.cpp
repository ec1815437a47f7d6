// The bomb: 8 groups of 10 large shards burst from the ship in rings, fly
// outward a fixed step per frame and destroy or damage whatever they cross.
//
// It runs only while bombActive is 1, and no control of the game sets it:
// the shards stay parked, BombDraw draws them off screen and BombUpdate
// finds nothing to move. The whole bomb is here all the same, so that a
// trigger is all it would take.
#include <cmath>

#include "engine/draw.h"
#include "engine/trunc.h"
#include "game/enemies/pool.h"
#include "game/player/player.h"
#include "game/player/pools.h"
#include "game/shell/assets.h"
#include "game/shell/layout.h"
#include "game/shell/state.h"

namespace {
constexpr int kShardGroups = 8;
constexpr int kShardsPerGroup = 10;
constexpr int kShardSpeed = 40;  // px per frame
constexpr int kShardSize = 80;
constexpr int kBombFrames = 48;
static_assert(RecordCount(bombShards) == kShardGroups * kShardsPerGroup, "eight rings of ten");
}  // namespace

void BombDraw() {
  for (const BombShard& s : bombShards) zuDraw::DrawObject(s.x, s.y, imgFBOM1, 0, 0, kShardSize, kShardSize);
}

void BombShardSpawn(int k) {
  BombShard& s = bombShards[k];
  if (s.active) return;
  s = BombShard{};
  s.active = 1;
  s.x = TruncToInt(playerX) - 10;
  s.y = TruncToInt(playerY) - 10;
  s.speed = kShardSpeed;
  // Each ring covers ten directions 36 degrees apart, the same ten for every
  // ring.
  s.angle = static_cast<float>((112.5 + k * 36.0) * kPi / 180.0);
}

void BombLaunch() {
  ++bombCounter;
  // Group g leaves when the counter reaches 3g or 24 + 3g; group 0's first
  // turn (0) can never come after the increment.
  for (int g = 0; g < kShardGroups; ++g) {
    if (bombCounter == 3 * g || bombCounter == 24 + 3 * g)
      for (int i = 0; i < kShardsPerGroup; ++i) BombShardSpawn(g * kShardsPerGroup + i);
  }
  if (bombCounter == kBombFrames) {
    bombCounter = 0;
    bombActive = 0;
    narrowShotReady = 1;
    wideShotReady = 1;
    bombStock -= 1;
  }
  if (bombStock <= 0) {
    bombActive = 0;
    narrowShotReady = 1;
    wideShotReady = 1;
  }
}

void BombUpdate() {
  const int right = layout->screenWidth, bottom = layout->screenHeight;
  for (BombShard& s : bombShards) {
    if (!s.active) continue;
    s.y += TruncToInt(std::sin(static_cast<double>(s.angle)) * s.speed);
    s.x += TruncToInt(std::cos(static_cast<double>(s.angle)) * s.speed);
    if (s.x > right || s.x < -kShardSize || s.y > bottom || s.y < -kShardSize) {
      s.active = 0;
      s.x = kParkIntX;
      s.y = kParkIntY;
      continue;
    }
    BombShardHits(s.x, s.y);
  }
}
