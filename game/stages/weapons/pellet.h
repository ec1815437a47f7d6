// Pellets: 2, 3 or 4 small shots that a boss fires together from one muzzle.
// They fall at one speed while each moves sideways at its own, so they
// separate into a small fan. No schedule: the stage script calls Fire on
// every frame of a window, and a pellet flies again once it has landed.
//
// An instance is a column of its pool line:
//
//   X(Pellet, Boss1Pellet2, boss1Pellet2Pool, FallingShot, [3], ResetBossFallingShot, Boss1,
//     (boss1.x, boss1.y, 212, 200, (-69, 0, 69), 220, Fixed, imgVAL12))
//
// reading (ownerX, ownerY, mx, my, (sideways speeds by pellet), fall, style,
// picture): the style Fixed (the 16×16 cell at (0, 0)) or Animated (16
// cells of 16×16, stepped by every Draw). Both are colour-keyed.
#pragma once

#include <cstdint>

#include "game/enemies/records.h"

enum class PelletStyle : int32_t { Fixed, Animated };

constexpr int kPelletMax = 4;

struct PelletDesc {
  const float* ownerX;
  const float* ownerY;
  float muzzleX, muzzleY;
  float sideways[kPelletMax];
  float fall;
  PelletStyle style;
  const int* picture;
};

void PelletFire(FallingShot* pool, int count, const PelletDesc& d);
void PelletMove(FallingShot* pool, int count, const PelletDesc& d);
void PelletDraw(FallingShot* pool, int count, const PelletDesc& d);

#define MOKSELA_PELLET_LIST(...) \
  { __VA_ARGS__ }
#define MOKSELA_PELLET_DESC(ownerX, ownerY, mx, my, sideways, fall, style, picture) \
  PelletDesc { &(ownerX), &(ownerY), mx, my, MOKSELA_PELLET_LIST sideways, fall, PelletStyle::style, &(picture) }

#define MOKSELA_PELLET_DECLARE_OPS(Name) \
  void Name##Fire();                     \
  void Name##Move();                     \
  void Name##Draw();

#define MOKSELA_PELLET_OPS(Name, pool, params)                                      \
  static constexpr PelletDesc k##Name##Desc = MOKSELA_PELLET_DESC params;           \
  static_assert(RecordCount(pool) <= kPelletMax, #pool " holds at most 4 pellets"); \
  void Name##Fire() { PelletFire(&pool[0], RecordCount(pool), k##Name##Desc); }     \
  void Name##Move() { PelletMove(&pool[0], RecordCount(pool), k##Name##Desc); }     \
  void Name##Draw() { PelletDraw(&pool[0], RecordCount(pool), k##Name##Desc); }
