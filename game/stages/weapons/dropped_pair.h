// Dropped pairs: a boss drops shots in pairs from two muzzles at one height,
// left and right of its centre line. A family owns 10 pairs (records 2k and
// 2k + 1, the left and the right shot) and drops pair k when its cycle
// reaches the pair's key. The shots fall straight down; in a split family
// the left shots also drift left and the right shots right.
//
// An instance is a column of its pool line:
//
//   X(DroppedPair, Boss1DroppedPair2, boss1DroppedPair2Pool, FallingShot, [20], ResetBossFallingShot, Boss1,
//     ({.ownerX = &boss1.x, .ownerY = &boss1.y, .leftX = 120, .rightX = 280, .muzzleY = 130,
//       .schedule = PairSchedule::A, .fall = 250, .drift = 120, .box = {0, 20, 0, 20},
//       .picture = &imgVAL405, .cell = 40, .leftCell = 2, .rightCell = 4}))
//
// a DroppedPairDesc: the muzzles (ownerX + leftX, ownerY + muzzleY) and
// (ownerX + rightX, ownerY + muzzleY), the schedule (A or B), the fall speed
// and the sideways drift in px/s (0 for a plain family), the ship box, and
// the look: the picture, its cell size, and the cell of the left and of the
// right shots.
#pragma once

#include <cstdint>

#include "game/enemies/records.h"
#include "game/stages/weapons/bullet.h"

// The two cycles. The counter wraps before the keys are tested, so a key at
// or past the wrap (pairs 8 and 9 of schedule A) never comes.
enum class PairSchedule : int32_t { A, B };

struct DroppedPairDesc {
  const float* ownerX;
  const float* ownerY;
  float leftX, rightX, muzzleY;
  PairSchedule schedule;
  float fall;
  float drift;
  ShipBox box;
  const int* picture;
  int cell;
  int leftCell, rightCell;
  // The drift is applied in this many equal steps a frame.
  int driftSteps = 1;
};

constexpr int kDroppedPairShots = 20;

void DroppedPairSchedule(FallingShot* pool, const DroppedPairDesc& d);
void DroppedPairSpawn(FallingShot* pool, const DroppedPairDesc& d, int record, int pairFirst);
void DroppedPairMove(FallingShot* pool, const DroppedPairDesc& d);
void DroppedPairDraw(FallingShot* pool, const DroppedPairDesc& d);

#define MOKSELA_DROPPED_PAIR_DECLARE_OPS(Name) \
  void Name##Schedule();                       \
  void Name##Spawn(int record, int pairFirst); \
  void Name##Move();                           \
  void Name##Draw();

#define MOKSELA_DROPPED_PAIR_OPS(Name, pool, params)                                                            \
  static constexpr DroppedPairDesc k##Name##Desc = DroppedPairDesc MOKSELA_DESIGNATED params;                   \
  static_assert(RecordCount(pool) == kDroppedPairShots, #pool " holds 10 pairs");                               \
  void Name##Schedule() { DroppedPairSchedule(&pool[0], k##Name##Desc); }                                       \
  void Name##Spawn(int record, int pairFirst) { DroppedPairSpawn(&pool[0], k##Name##Desc, record, pairFirst); } \
  void Name##Move() { DroppedPairMove(&pool[0], k##Name##Desc); }                                               \
  void Name##Draw() { DroppedPairDraw(&pool[0], k##Name##Desc); }
