// Heavy drops: a boss lets large sprites fall from one muzzle, one every 10
// counts of the family's counter, straight down or at 45 degrees, until
// they have passed the bottom of the screen.
//
// An instance is a column of its pool line:
//
//   X(HeavyDrop, Boss1HeavyDrop1, boss1HeavyDrop1Pool, FallingShot, [20], ResetBossFallingShot, Boss1,
//     (boss1.x, boss1.y, 0, 100, Straight, 150, -120, 30, -140, 30, imgVALARM11, 150, 180))
//
// reading (ownerX, ownerY, mx, my, motion, V, box left, right, top, bottom,
// picture, width, height): the muzzle (ownerX + mx, ownerY + my); the
// motion (Straight, or Left / Right: falling at V and moving sideways at V)
// and the speed V in px/s; the ship box; the picture, drawn whole.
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

#define MOKSELA_HEAVY_DROP_DESC(ownerX, ownerY, mx, my, motion, v, bl, br, bt, bb, picture, w, h) \
  HeavyDropDesc { &(ownerX), &(ownerY), mx, my, DropMotion::motion, v, {bl, br, bt, bb}, &(picture), w, h }

#define MOKSELA_HEAVY_DROP_DECLARE_OPS(Name) \
  void Name##Schedule();                     \
  void Name##Spawn(int record);              \
  void Name##Move();                         \
  void Name##Draw();

#define MOKSELA_HEAVY_DROP_OPS(Name, pool, params)                                  \
  static constexpr HeavyDropDesc k##Name##Desc = MOKSELA_HEAVY_DROP_DESC params;    \
  static_assert(RecordCount(pool) == kHeavyDropShots, #pool " holds 20 drops");     \
  void Name##Schedule() { HeavyDropSchedule(&pool[0], k##Name##Desc); }             \
  void Name##Spawn(int record) { HeavyDropSpawn(&pool[0], k##Name##Desc, record); } \
  void Name##Move() { HeavyDropMove(&pool[0], k##Name##Desc); }                     \
  void Name##Draw() { HeavyDropDraw(&pool[0], k##Name##Desc); }
