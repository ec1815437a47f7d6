// The quad shot: volleys of 4 shots, one from each of 4 muzzles spread
// across the boss, each aimed at the ship with a random speed of its own. A
// pool of 20 records holds 5 volleys (records 4v .. 4v + 3, record 4v + m
// from muzzle m) released at 5 keys of the counter's cycle. The only boss
// bullet that is used up when it meets the ship.
//
// An instance is a column of its pool line:
//
//   X(QuadShot, Boss1QuadShot1, boss1QuadShot1Pool, QuadShotRecord, [20], ResetQuadShot, Boss1,
//     ({.ownerX = &boss1.x, .ownerY = &boss1.y, .muzzles = {{150, 100}, {270, 100}, {90, 150}, {330, 150}},
//       .keys = {100, 200, 300, 440, 500}, .wrap = 630, .picture = &imgVALL20}))
//
// a QuadShotDesc: the four muzzles as (x, y) against the owner, the keys of
// the five volleys, the wrap and the picture.
#pragma once

#include "game/stages/common/boss_records.h"

constexpr int kQuadMuzzles = 4;
constexpr int kQuadVolleys = 5;

struct QuadShotDesc {
  const float* ownerX;
  const float* ownerY;
  float muzzles[kQuadMuzzles][2];
  int keys[kQuadVolleys];
  int wrap;
  const int* picture;
};

void QuadShotSchedule(QuadShotRecord* pool, const QuadShotDesc& d);
void QuadShotMove(QuadShotRecord* pool, const QuadShotDesc& d);
void QuadShotDraw(QuadShotRecord* pool, const QuadShotDesc& d);

#define MOKSELA_QUAD_SHOT_DECLARE_OPS(Name) \
  void Name##Schedule();                    \
  void Name##Move();                        \
  void Name##Draw();

#define MOKSELA_QUAD_SHOT_OPS(Name, pool, params)                                                 \
  static constexpr QuadShotDesc k##Name##Desc = QuadShotDesc MOKSELA_DESIGNATED params;           \
  static_assert(RecordCount(pool) == kQuadMuzzles * kQuadVolleys, #pool " holds 5 volleys of 4"); \
  void Name##Schedule() { QuadShotSchedule(&pool[0], k##Name##Desc); }                            \
  void Name##Move() { QuadShotMove(&pool[0], k##Name##Desc); }                                    \
  void Name##Draw() { QuadShotDraw(&pool[0], k##Name##Desc); }
