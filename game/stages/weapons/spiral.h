// Spirals and triple spirals: a boss fires from one muzzle and turns the
// heading by 10 degrees with every step, so the shots wind out into a
// spiral. A Spiral has one band of 36 records (record k is step k); a
// TripleSpiral has three bands of 36 that share their keys, so each step
// fires three shots on one heading at three speeds. The family's counter is
// an entry of its boss's emitter counters.
//
// An instance is a column of its pool line:
//
//   X(Spiral, Boss1Spiral1, boss1Spiral1Pool, FanShot, [36], ResetFanShotKeepDrawAngle, Boss1,
//     ({.ownerX = &boss1.x, .ownerY = &boss1.y, .counter = &boss1EmitterCounters[0], .muzzleX = 210,
//       .muzzleY = 130, .form = SpiralForm::L, .speeds = {110}}))
//
// a SpiralDesc: the counter among the boss's emitter counters, the muzzle
// (ownerX + muzzleX, ownerY + muzzleY), the form (R turns clockwise on the
// screen from a first shot flying right, L is its mirror image), and one
// speed in px/s per band.
#pragma once

#include <cstdint>

#include "game/enemies/records.h"

enum class SpiralForm : int32_t { R, L };

constexpr int kSpiralBand = 36;
constexpr int kSpiralMaxBands = 3;

struct SpiralDesc {
  const float* ownerX;
  const float* ownerY;
  int32_t* counter;
  float muzzleX, muzzleY;
  SpiralForm form;
  float speeds[kSpiralMaxBands];
};

void SpiralSchedule(FanShot* pool, int count, const SpiralDesc& d);
void SpiralSpawn(FanShot* pool, const SpiralDesc& d, int record, int step);
void SpiralMove(FanShot* pool, int count, const SpiralDesc& d);
void SpiralDraw(FanShot* pool, int count, const SpiralDesc& d);

#define MOKSELA_SPIRAL_DECLARE_OPS(Name)  \
  void Name##Schedule();                  \
  void Name##Spawn(int record, int step); \
  void Name##Move();                      \
  void Name##Draw();

#define MOKSELA_SPIRAL_OPS(Name, pool, params)                                                              \
  static constexpr SpiralDesc k##Name##Desc = SpiralDesc MOKSELA_DESIGNATED params;                         \
  static_assert(RecordCount(pool) % kSpiralBand == 0 && RecordCount(pool) <= kSpiralBand * kSpiralMaxBands, \
                #pool " holds whole bands");                                                                \
  void Name##Schedule() { SpiralSchedule(&pool[0], RecordCount(pool), k##Name##Desc); }                     \
  void Name##Spawn(int record, int step) { SpiralSpawn(&pool[0], k##Name##Desc, record, step); }            \
  void Name##Move() { SpiralMove(&pool[0], RecordCount(pool), k##Name##Desc); }                             \
  void Name##Draw() { SpiralDraw(&pool[0], RecordCount(pool), k##Name##Desc); }
