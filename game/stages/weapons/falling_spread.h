// Falling spreads: a boss releases groups of shots one after another on its
// counter. A group starts as a short column under the muzzle (each member
// at its own height) and falls at one speed while its members move sideways
// at different speeds, so it opens into a slanted line or an arrow.
//
// A pool holds G groups of k members (record r is member r mod k of group
// r div k). An instance is a column of its pool line:
//
//   X(FallingSpread, Boss1FallingSpread3, boss1FallingSpread3Pool, FallingShot, [35], ResetBossFallingShot, Boss1,
//     (1, boss1.x, boss1.y, 7, 140, (25, 50, 75, 100, 125), 200, (154, 183, 194, 200, 194, 183, 154),
//      (0), (-210, -140, -70, 0, 70, 140, 210), 200, 1, -10, 30, 0, 30, MemberCell, Additive, imgVAL404, 40, 40, 0))
//
// reading (spawnOp, ownerX, ownerY, k, wrap, (keys by group), mx, (member y
// offsets), (member x offsets), (member sideways speeds), fall, testsBomb,
// box left, right, top, bottom, style, blit, picture, cell width, cell
// height, frames):
//  - spawnOp: 1 when the family has a Spawn of its own, 0 when its Schedule
//    releases in place (the effect is the same);
//  - member x offsets: (0) for a group that starts as a column at mx; a list
//    of k offsets makes every release put the whole group back into that
//    shape, live members included;
//  - style: FixedCell (cell (0,0)), MemberCell (member m's cell m of the
//    strip) or Animated (the record's frame picks the cell, `frames` cells);
//  - blit: Keyed or Additive.
#pragma once

#include <cstdint>

#include "game/enemies/destroy.h"  // MOKSELA_WHEN
#include "game/enemies/records.h"
#include "game/stages/weapons/bullet.h"

enum class SpreadStyle : int32_t { FixedCell, MemberCell, Animated };
enum class SpreadBlit : int32_t { Keyed, Additive };

constexpr int kSpreadMaxMembers = 7;
constexpr int kSpreadMaxGroups = 10;

struct FallingSpreadDesc {
  const float* ownerX;
  const float* ownerY;
  int members;
  int32_t wrap;
  int32_t keys[kSpreadMaxGroups];
  float muzzleX;
  float memberY[kSpreadMaxMembers];
  float memberX[kSpreadMaxMembers];
  float sideways[kSpreadMaxMembers];
  float fall;
  bool testsBomb;
  ShipBox box;
  SpreadStyle style;
  SpreadBlit blit;
  const int* picture;
  int cellWidth, cellHeight;
  int frames;
  bool groupShape;  // every release puts the whole group at its member x offsets
};

void FallingSpreadSchedule(FallingShot* pool, int count, const FallingSpreadDesc& d);
void FallingSpreadSpawn(FallingShot* pool, const FallingSpreadDesc& d, int record, int groupFirst);
void FallingSpreadMove(FallingShot* pool, int count, const FallingSpreadDesc& d);
void FallingSpreadDraw(FallingShot* pool, int count, const FallingSpreadDesc& d);

// A family has a group shape when any member x offset is not 0.
constexpr bool SpreadHasShape(const float (&memberX)[kSpreadMaxMembers]) {
  for (float x : memberX)
    if (x != 0.0f) return true;
  return false;
}

#define MOKSELA_SPREAD_LIST(...) \
  { __VA_ARGS__ }
#define MOKSELA_FALLING_SPREAD_DESC(spawnOp, ownerX, ownerY, k, wrap, keys, mx, memberY, memberX, sideways, fall, \
                                    bomb, bl, br, bt, bb, style, blit, picture, cw, ch, frames)                   \
  FallingSpreadDesc {                                                                                             \
    &(ownerX), &(ownerY), k, wrap, MOKSELA_SPREAD_LIST keys, mx, MOKSELA_SPREAD_LIST memberY,                     \
        MOKSELA_SPREAD_LIST memberX, MOKSELA_SPREAD_LIST sideways, fall, bomb != 0, {bl, br, bt, bb},             \
        SpreadStyle::style, SpreadBlit::blit, &(picture), cw, ch, frames, false                                   \
  }

// Whether the family has a Spawn of its own: the first column.
#define MOKSELA_SPREAD_SPAWN_OP(spawnOp, ...) spawnOp

#define MOKSELA_FALLING_SPREAD_DECLARE_OPS(Name, params)                                      \
  void Name##Schedule();                                                                      \
  MOKSELA_WHEN(MOKSELA_SPREAD_SPAWN_OP params, void Name##Spawn(int record, int groupFirst);) \
  void Name##Move();                                                                          \
  void Name##Draw();

#define MOKSELA_FALLING_SPREAD_OPS(Name, pool, params)                                                                 \
  static constexpr FallingSpreadDesc k##Name##Base = MOKSELA_FALLING_SPREAD_DESC params;                               \
  static constexpr FallingSpreadDesc k##Name##Desc = WithGroupShape(k##Name##Base);                                    \
  static_assert(                                                                                                       \
      RecordCount(pool) % k##Name##Desc.members == 0 && RecordCount(pool) / k##Name##Desc.members <= kSpreadMaxGroups, \
      #pool " holds whole groups");                                                                                    \
  void Name##Schedule() { FallingSpreadSchedule(&pool[0], RecordCount(pool), k##Name##Desc); }                         \
  MOKSELA_WHEN(                                                                                                        \
      MOKSELA_SPREAD_SPAWN_OP params, void Name##Spawn(int record, int groupFirst) {                                   \
        FallingSpreadSpawn(&pool[0], k##Name##Desc, record, groupFirst);                                               \
      })                                                                                                               \
  void Name##Move() { FallingSpreadMove(&pool[0], RecordCount(pool), k##Name##Desc); }                                 \
  void Name##Draw() { FallingSpreadDraw(&pool[0], RecordCount(pool), k##Name##Desc); }

constexpr FallingSpreadDesc WithGroupShape(FallingSpreadDesc d) {
  d.groupShape = SpreadHasShape(d.memberX);
  return d;
}
