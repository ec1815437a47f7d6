// Fan volleys: bursts of N shots (3 to 15) that leave one muzzle
// together, 12 degrees apart and centred on the bearing to the ship. A
// family owns 5 volleys in one pool of 5N FanShot records (records gN ..
// gN+N-1 are volley g) and fires volley g when its counter reaches key g.
//
// One implementation serves every owner (the cruisers, every boss): an
// instance is a FanVolleyDesc and four one-line operations written by
// MOKSELA_FAN_VOLLEY_OPS. The owner is read through pointers to its x and y
// words (a slot of an enemy table or a boss record), so a parked or
// exploding owner still fires from where it lies.
//
// An instance as a column of its pool line, in its list (see
// game/enemies/pool_ops.h for how a list is expanded):
//
//   X(FanVolley, Boss1FanVolley1, boss1FanVolley1Pool, FanShot, [25], ResetFanShot, Boss1,
//     ({.shots = 5, .keys = {40, 80, 120, 160, 200}, .wrap = 260, .ownerX = &boss1.x, .ownerY = &boss1.y,
//       .muzzleX = 200, .muzzleY = 130, .aim = 10, .speed = 220, .look = FanLook::BossArrow,
//       .picture = &imgVAL40L}))
//
//   #define MOKSELA_OPS_FanVolley(Name, pool, Record, dims, reset, block, params)
//     MOKSELA_FAN_VOLLEY_OPS(Name, pool, params)      (on one logical line)
//   #include "game/enemies/pool_ops.h"
//   MOKSELA_BOSS1_POOLS(MOKSELA_OPS)
//
// The parenthesised column is a FanVolleyDesc. The operations are declared
// with MOKSELA_FAN_VOLLEY_DECLARE_OPS(Name).
#pragma once

#include <cstdint>

#include "game/enemies/records.h"

enum class FanLook : int32_t {
  CruiserArrow,  // 30×30, turned to the heading; active records only
  BossArrow,     // 39×39, turned to the heading; every record, stores drawAngle
  AnimatedBall,  // 24 cells of 20×20, additive; every record, steps frame
  StaticBall,    // one 20×20 picture, additive; every record
  SpinnerBall,   // 16 cells of 16×16, additive; every record, steps frame
};

// Whether a Schedule wraps its counters before it compares them with the
// keys (a key equal to the wrap then never fires) or after (the wrap value
// is seen, and a key may equal it).
enum class FanWrap : int32_t { BeforeKeys, AfterKeys };

struct FanVolleyDesc {
  int32_t shots = 0;     // N: an odd number, 3 to 15
  int32_t keys[5] = {};  // the counter value at which volley g fires
  int32_t wrap = 0;      // W: at or above it the counter goes back to 0
  const float* ownerX = nullptr;
  const float* ownerY = nullptr;
  float muzzleX = 0, muzzleY = 0;  // spawn point against the owner's x and y
  float aim = 0;                   // the aim point is (playerX + aim, playerY + aim)
  float speed = 0;                 // pixels per second
  FanLook look = FanLook::CruiserArrow;
  const int* picture = nullptr;  // handle word of the look's sprite (object number)
  FanWrap wrapOrder = FanWrap::BeforeKeys;
};

// What each look fixes beyond its sprite: the bounds margin of Move and the
// ship box (ex = x - playerX, ey = y - playerY, ends inclusive).
struct FanLookInfo {
  int size;    // the rotated looks' square size, the balls' cell size
  int frames;  // cells of an animated ball, 0 for the others
  bool drawsEveryRecord;
  float margin;
  float boxLeft, boxRight, boxTop, boxBottom;
};
const FanLookInfo& FanLookOf(FanLook look);

// The template. pool has 5 × desc.shots records: FanShot, the spinners'
// SpinnerFanShot, which keeps the same words in another order, or the
// RingShot of the boss fans drawn as balls.
template <class Shot>
void FanVolleySchedule(Shot* pool, const FanVolleyDesc& desc);
template <class Shot>
void FanVolleySpawn(Shot* pool, const FanVolleyDesc& desc, int record, int first);
template <class Shot>
void FanVolleyMove(Shot* pool, const FanVolleyDesc& desc);
template <class Shot>
void FanVolleyDraw(Shot* pool, const FanVolleyDesc& desc);

// The heading of shot j of a volley: the aim rule with the spread offset
// (j - h) × 12 degrees added before the half turn.
float FanVolleyHeading(float dx, float dy, int shotInVolley, int shots);

#define MOKSELA_FAN_VOLLEY_DECLARE_OPS(Name) \
  void Name##Schedule();                     \
  void Name##Spawn(int record, int first);   \
  void Name##Move();                         \
  void Name##Draw();

// The four operations of one instance, with its description beside them.
#define MOKSELA_FAN_VOLLEY_OPS(Name, pool, params)                                                    \
  static constexpr FanVolleyDesc k##Name##Desc = FanVolleyDesc MOKSELA_DESIGNATED params;             \
  static_assert(RecordCount(pool) == 5u * k##Name##Desc.shots, #pool " holds 5 volleys of N shots");  \
  void Name##Schedule() { FanVolleySchedule(&pool[0], k##Name##Desc); }                               \
  void Name##Spawn(int record, int first) { FanVolleySpawn(&pool[0], k##Name##Desc, record, first); } \
  void Name##Move() { FanVolleyMove(&pool[0], k##Name##Desc); }                                       \
  void Name##Draw() { FanVolleyDraw(&pool[0], k##Name##Desc); }
