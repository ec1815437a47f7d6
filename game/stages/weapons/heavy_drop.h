// Heavy drops: a boss lets large sprites fall from one muzzle, one every 10
// counts of the family's counter, straight down or at 45 degrees, until
// they have passed the bottom of the screen.
//
// An instance is a column of its pool line:
//
//   X(HeavyDrop, Boss1HeavyDrop1, boss1HeavyDrop1Pool, FallingShot, [20], ResetBossFallingShot, Boss1,
//     ({.ownerX = &boss1.x, .ownerY = &boss1.y, .muzzleX = 0, .muzzleY = 100, .motion = DropMotion::Straight,
//       .speed = 150, .box = {-120, 30, -140, 30}, .picture = &imgVALARM11, .width = 150, .height = 180}))
//
// a HeavyDropDesc: the muzzle (ownerX + muzzleX, ownerY + muzzleY); the
// motion (Straight, or Left / Right: falling at the speed and moving
// sideways at it) and the speed in px/s; the ship box; the picture, drawn
// whole.
#pragma once

#include <cstdint>

#include "game/enemies/records.h"
#include "game/stages/weapons/bullet.h"

enum class DropMotion : int32_t { Straight, Left, Right };

constexpr int kHeavyDropShots = 20;

struct HeavyDropDesc {
  const float* ownerX;
  const float* ownerY;
  float muzzleX, muzzleY;
  DropMotion motion;
  float speed;
  ShipBox box;
  const int* picture;
  int width, height;
};

void HeavyDropSchedule(FallingShot* pool, const HeavyDropDesc& d);
void HeavyDropSpawn(FallingShot* pool, const HeavyDropDesc& d, int record);
void HeavyDropMove(FallingShot* pool, const HeavyDropDesc& d);
void HeavyDropDraw(FallingShot* pool, const HeavyDropDesc& d);

#define MOKSELA_HEAVY_DROP_DECLARE_OPS(Name) \
  void Name##Schedule();                     \
  void Name##Spawn(int record);              \
  void Name##Move();                         \
  void Name##Draw();

#define MOKSELA_HEAVY_DROP_OPS(Name, pool, params)                                        \
  static constexpr HeavyDropDesc k##Name##Desc = HeavyDropDesc MOKSELA_DESIGNATED params; \
  static_assert(RecordCount(pool) == kHeavyDropShots, #pool " holds 20 drops");           \
  void Name##Schedule() { HeavyDropSchedule(&pool[0], k##Name##Desc); }                   \
  void Name##Spawn(int record) { HeavyDropSpawn(&pool[0], k##Name##Desc, record); }       \
  void Name##Move() { HeavyDropMove(&pool[0], k##Name##Desc); }                           \
  void Name##Draw() { HeavyDropDraw(&pool[0], k##Name##Desc); }
