// Pellets: 2, 3 or 4 small shots that a boss fires together from one muzzle.
// They fall at one speed while each moves sideways at its own, so they
// separate into a small fan. No schedule: the stage script calls Fire on
// every frame of a window, and a pellet flies again once it has landed.
//
// An instance is a column of its pool line:
//
//   X(Pellet, Boss1Pellet2, boss1Pellet2Pool, FallingShot, [3], ResetBossFallingShot, Boss1,
//     ({.ownerX = &boss1.x, .ownerY = &boss1.y, .muzzleX = 212, .muzzleY = 200, .sideways = {-69, 0, 69},
//       .fall = 220, .style = PelletStyle::Fixed, .picture = &imgVAL12}))
//
// a PelletDesc: the muzzle, the sideways speed of each pellet and the fall
// in px/s, the style Fixed (the 16×16 cell at (0, 0)) or Animated (16 cells
// of 16×16, stepped by every Draw), and the picture. Both styles are
// colour-keyed.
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

#define MOKSELA_PELLET_DECLARE_OPS(Name) \
  void Name##Fire();                     \
  void Name##Move();                     \
  void Name##Draw();

#define MOKSELA_PELLET_OPS(Name, pool, params)                                      \
  static constexpr PelletDesc k##Name##Desc = PelletDesc MOKSELA_DESIGNATED params; \
  static_assert(RecordCount(pool) <= kPelletMax, #pool " holds at most 4 pellets"); \
  void Name##Fire() { PelletFire(&pool[0], RecordCount(pool), k##Name##Desc); }     \
  void Name##Move() { PelletMove(&pool[0], RecordCount(pool), k##Name##Desc); }     \
  void Name##Draw() { PelletDraw(&pool[0], RecordCount(pool), k##Name##Desc); }
