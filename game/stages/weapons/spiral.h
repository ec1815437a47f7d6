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
// speed in px/s per band. By default every record k fires on the key
// 10 (k mod 36 + 1) of a counter that runs 10 .. 359, retires 20 px past
// the top and left edges, and shows the glowing 20 × 20 ball; a family that
// keys, retires or looks otherwise names its key table, margin, box and
// look.
#pragma once

#include <cstdint>

#include "game/enemies/records.h"
#include "game/stages/weapons/bullet.h"

enum class SpiralForm : int32_t { R, L };

constexpr int kSpiralBand = 36;
constexpr int kSpiralMaxBands = 3;
constexpr int kSpiralMaxRecords = kSpiralBand * kSpiralMaxBands;

// When each record fires and on which heading: a call advances the counter,
// sets it to `restart` once it reaches `wrap`, then fires every record k
// whose key equals the counter, on the heading of its slot (slot × 10
// degrees). A key of -1 never comes.
struct SpiralKeys {
  int32_t wrap, restart;
  int32_t key[kSpiralMaxRecords];
  int32_t slot[kSpiralMaxRecords];
};

// One shot every 10 counts, record k on 10 (k mod 36 + 1) with slot k: a
// triple spiral's three bands share their keys. Key 360 (record 35 of each
// band) is never reached.
constexpr SpiralKeys SpiralEveryStepKeys() {
  SpiralKeys t{.wrap = 360, .restart = 10, .key = {}, .slot = {}};
  for (int k = 0; k < kSpiralMaxRecords; ++k) {
    t.key[k] = 10 * (k % kSpiralBand + 1);
    t.slot[k] = k;
  }
  return t;
}
inline constexpr SpiralKeys kSpiralEveryStepKeys = SpiralEveryStepKeys();

// As above, but records 0 and 35 never fire: each turn leaves out the
// headings of slots 0 and 35.
constexpr SpiralKeys SpiralInnerStepKeys() {
  SpiralKeys t = SpiralEveryStepKeys();
  for (int k = 0; k < kSpiralMaxRecords; ++k)
    if (k < 1 || k > 34) t.key[k] = -1;
  return t;
}
inline constexpr SpiralKeys kSpiralInnerStepKeys = SpiralInnerStepKeys();

// One shot a count: the counter runs 0 .. 107 and record k fires on k + 1
// with slot k mod 36, three turns a cycle. Records 0, 36, 72 and 107 never
// fire (a turn starts without slot 0, the third also ends without slot 35).
constexpr SpiralKeys TripleSpiralEveryCountKeys() {
  SpiralKeys t{.wrap = 108, .restart = 0, .key = {}, .slot = {}};
  for (int k = 0; k < kSpiralMaxRecords; ++k) {
    t.key[k] = k % kSpiralBand == 0 || k == 107 ? -1 : k + 1;
    t.slot[k] = k % kSpiralBand;
  }
  return t;
}
inline constexpr SpiralKeys kTripleSpiralEveryCountKeys = TripleSpiralEveryCountKeys();

// How a family shows its shots: the animated glow ball, or a picture turned
// to the shot's heading.
enum class SpiralLook : int32_t { Glow, Turned };

struct SpiralDesc {
  const float* ownerX;
  const float* ownerY;
  int32_t* counter;
  float muzzleX, muzzleY;
  SpiralForm form;
  float speeds[kSpiralMaxBands];
  const SpiralKeys* keys = &kSpiralEveryStepKeys;
  float margin = 20.0f;  // retired this far past the top or left edge
  ShipBox box = {10.0f, 30.0f, 20.0f, 30.0f};
  SpiralLook look = SpiralLook::Glow;
  const int* picture = nullptr;  // the Turned look: a size × size picture
  int size = 0;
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
