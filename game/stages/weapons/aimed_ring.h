// Aimed rings: a boss fires whole rings of N shots from one muzzle, 360/N
// degrees apart, the first of each ring heading for the ship. A pool of G
// rings of N records (ring g holds records gN .. gN + N - 1) releases ring g
// when its counter reaches the ring's key. The shots fly out at one speed as
// small animated sprites.
//
// An instance is a column of its pool line:
//
//   X(AimedRing, Boss2AimedRing1, boss2AimedRing1Pool, RingShot, [72], ResetRingShot, Boss2,
//     ({.ownerX = &boss2.x, .ownerY = &boss2.y, .muzzleX = 140, .muzzleY = 130, .ringSize = 12,
//       .keys = {30, 50, 90, 110, 130, 150}, .wrap = 200, .speed = 140}))
//
// Every ring family aims 20 px right of and below the ship's corner, draws
// the 24 cells of VAL20241 additively, retires 20 px past the top and left
// edges or past the right and bottom ones, and has the same ship box.
#pragma once

#include <cstdint>

#include "game/stages/weapons/ring_shot.h"

constexpr int kRingMaxRings = 10;

// When the counter is set back: before the keys are compared (a key equal to
// the wrap never comes) or after them (the wrap value itself is a key's
// turn). Each family keeps its own order.
enum class RingWrap : int32_t { BeforeKeys, AfterKeys };

struct AimedRingDesc {
  const float* ownerX;
  const float* ownerY;
  float muzzleX, muzzleY;
  int ringSize;                 // N: shots a ring, 360/N degrees apart
  int32_t keys[kRingMaxRings];  // ring g leaves when its counter is keys[g]
  int32_t wrap;                 // at or above it the counter goes back to 0
  RingWrap wrapOrder = RingWrap::BeforeKeys;
  float speed;  // px/s
};

void AimedRingSchedule(RingShot* pool, int count, const AimedRingDesc& d);
void AimedRingSpawn(RingShot* pool, const AimedRingDesc& d, int record);
void AimedRingMove(RingShot* pool, int count, const AimedRingDesc& d);
void AimedRingDraw(RingShot* pool, int count, const AimedRingDesc& d);

#define MOKSELA_AIMED_RING_DECLARE_OPS(Name) \
  void Name##Schedule();                     \
  void Name##Spawn(int record);              \
  void Name##Move();                         \
  void Name##Draw();

#define MOKSELA_AIMED_RING_OPS(Name, pool, params)                                                                    \
  static constexpr AimedRingDesc k##Name##Desc = AimedRingDesc MOKSELA_DESIGNATED params;                             \
  static_assert(                                                                                                      \
      RecordCount(pool) % k##Name##Desc.ringSize == 0 && RecordCount(pool) / k##Name##Desc.ringSize <= kRingMaxRings, \
      #pool " holds whole rings");                                                                                    \
  void Name##Schedule() { AimedRingSchedule(&pool[0], RecordCount(pool), k##Name##Desc); }                            \
  void Name##Spawn(int record) { AimedRingSpawn(&pool[0], k##Name##Desc, record); }                                   \
  void Name##Move() { AimedRingMove(&pool[0], RecordCount(pool), k##Name##Desc); }                                    \
  void Name##Draw() { AimedRingDraw(&pool[0], RecordCount(pool), k##Name##Desc); }
