// Falling spreads: a boss releases groups of shots one after another on its
// counter. A group starts as a short column under the muzzle (each member
// at its own height) and falls at one speed while its members move sideways
// at different speeds, so it opens into a slanted line or an arrow.
//
// A pool holds G groups of k members (record r is member r mod k of group
// r div k). An instance is two columns of its pool line:
//
//   X(FallingSpread, Boss1FallingSpread3, boss1FallingSpread3Pool, FallingShot, [35], ResetBossFallingShot, Boss1,
//     Spawn, ({.ownerX = &boss1.x, .ownerY = &boss1.y, .members = 7, .wrap = 140, .keys = {25, 50, 75, 100, 125},
//              .muzzleX = 200, .memberY = {154, 183, 194, 200, 194, 183, 154},
//              .sideways = {-210, -140, -70, 0, 70, 140, 210}, .fall = 200, .testsBomb = true,
//              .box = {-10, 30, 0, 30}, .style = SpreadStyle::MemberCell, .blit = SpreadBlit::Additive,
//              .picture = &imgVAL404, .cellWidth = 40, .cellHeight = 40, .memberCells = {0, 1, 2, 3, 4, 5, 6}}))
//
//  - Spawn when the family has a Spawn operation of its own, NoSpawn when
//    its Schedule releases in place (the effect is the same);
//  - then a FallingSpreadDesc: k members a group, the wrap and the key of
//    each group, the muzzle x and each member's y against the owner, each
//    member's sideways speed and the fall in px/s (and sideSpeed, a
//    sideways speed of every flying record, 0 when left out), whether a live bomb
//    retires the shots, the ship box and the look;
//  - memberX, left out for a group that starts as a column at the muzzle:
//    k offsets across make every release put the whole group back into that
//    shape, live members included;
//  - style: FixedCell (cell (0,0)), MemberCell (member m shows cell
//    memberCells[m] of the strip) or Animated (the record's frame picks the
//    cell, `frames` cells, and steps with every draw, parked records too);
//  - blit: Keyed or Additive; drawsLastMemberFirst turns the draw order
//    within each group round.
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
  float memberX[kSpreadMaxMembers] = {};
  float sideways[kSpreadMaxMembers];
  float fall;
  float sideSpeed = 0;  // every flying record's own sideways speed, px/s
  bool testsBomb;
  ShipBox box;
  SpreadStyle style;
  SpreadBlit blit;
  const int* picture;
  int cellWidth, cellHeight;
  int frames = 1;                               // Animated: cells in the strip
  int32_t memberCells[kSpreadMaxMembers] = {};  // MemberCell: member m's cell
  // The members of each group are drawn from the last to the first, so the
  // upper ones lie over the lower ones.
  bool drawsLastMemberFirst = false;
  bool groupShape = false;  // set from memberX: every release puts the group at its offsets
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

// Whether the family has a Spawn of its own: the column before its constants.
#define MOKSELA_SPREAD_SPAWN_Spawn 1
#define MOKSELA_SPREAD_SPAWN_NoSpawn 0

#define MOKSELA_FALLING_SPREAD_DECLARE_OPS(Name, spawn, params)                             \
  void Name##Schedule();                                                                    \
  MOKSELA_WHEN(MOKSELA_SPREAD_SPAWN_##spawn, void Name##Spawn(int record, int groupFirst);) \
  void Name##Move();                                                                        \
  void Name##Draw();

#define MOKSELA_FALLING_SPREAD_OPS(Name, pool, spawn, params)                                                          \
  static constexpr FallingSpreadDesc k##Name##Base = FallingSpreadDesc MOKSELA_DESIGNATED params;                      \
  static constexpr FallingSpreadDesc k##Name##Desc = WithGroupShape(k##Name##Base);                                    \
  static_assert(                                                                                                       \
      RecordCount(pool) % k##Name##Desc.members == 0 && RecordCount(pool) / k##Name##Desc.members <= kSpreadMaxGroups, \
      #pool " holds whole groups");                                                                                    \
  void Name##Schedule() { FallingSpreadSchedule(&pool[0], RecordCount(pool), k##Name##Desc); }                         \
  MOKSELA_WHEN(                                                                                                        \
      MOKSELA_SPREAD_SPAWN_##spawn, void Name##Spawn(int record, int groupFirst) {                                     \
        FallingSpreadSpawn(&pool[0], k##Name##Desc, record, groupFirst);                                               \
      })                                                                                                               \
  void Name##Move() { FallingSpreadMove(&pool[0], RecordCount(pool), k##Name##Desc); }                                 \
  void Name##Draw() { FallingSpreadDraw(&pool[0], RecordCount(pool), k##Name##Desc); }

constexpr FallingSpreadDesc WithGroupShape(FallingSpreadDesc d) {
  d.groupShape = SpreadHasShape(d.memberX);
  return d;
}
