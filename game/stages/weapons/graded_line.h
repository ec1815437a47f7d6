// Graded lines: a boss fires a line of shots from one muzzle, all on one
// heading aimed at the ship (turned, for some families, by a fixed angle),
// each shot with a speed of its own, so the line stretches as it flies. The
// line retires as a whole when its first (slowest) shot leaves the screen;
// the next Fire then sends a new one.
//
// An instance is a column of its pool line:
//
//   X(GradedLine, Boss1GradedLine3, boss1GradedLine3Pool, LineShot, [5], ResetLineShot, Boss1,
//     (boss1.x, boss1.y, 85, 100, 15, 18, Arrow, imgVALL301, 260, 280, 300, 320, 340))
//
// reading (ownerX, ownerY, mx, my, a, turn, look, picture, speeds...): the
// muzzle (ownerX + mx, ownerY + my), the aim point (playerX + a, playerY + a),
// the turn in degrees (positive turns clockwise on the screen), the look,
// the handle word of its picture, and one speed per record in px/s.
#pragma once

#include <cstdint>

#include "game/enemies/records.h"

enum class GradedLook : int32_t {
  Animated,  // a strip of seven 20×20 cells, additive; margin 20
  Arrow,     // one 30×30 picture turned to the heading; margin 30
};

constexpr int kGradedLineMaxShots = 8;

struct GradedLineDesc {
  const float* ownerX;
  const float* ownerY;
  float muzzleX, muzzleY;
  float aim;
  float turnDegrees;
  GradedLook look;
  const int* picture;
  float speeds[kGradedLineMaxShots];
};

void GradedLineFire(LineShot* pool, int count, const GradedLineDesc& d);
void GradedLineMove(LineShot* pool, int count, const GradedLineDesc& d);
void GradedLineDraw(LineShot* pool, int count, const GradedLineDesc& d);

#define MOKSELA_GRADED_LINE_DESC(ownerX, ownerY, mx, my, a, turn, look, picture, ...)    \
  GradedLineDesc {                                                                       \
    &(ownerX), &(ownerY), mx, my, a, turn, GradedLook::look, &(picture), { __VA_ARGS__ } \
  }

#define MOKSELA_GRADED_LINE_DECLARE_OPS(Name) \
  void Name##Fire();                          \
  void Name##Move();                          \
  void Name##Draw();

#define MOKSELA_GRADED_LINE_OPS(Name, pool, params)                                 \
  static constexpr GradedLineDesc k##Name##Desc = MOKSELA_GRADED_LINE_DESC params;  \
  static_assert(RecordCount(pool) <= kGradedLineMaxShots, #pool " is one line");    \
  void Name##Fire() { GradedLineFire(&pool[0], RecordCount(pool), k##Name##Desc); } \
  void Name##Move() { GradedLineMove(&pool[0], RecordCount(pool), k##Name##Desc); } \
  void Name##Draw() { GradedLineDraw(&pool[0], RecordCount(pool), k##Name##Desc); }
