// Graded lines: a boss fires a line of shots from one muzzle, all on one
// heading aimed at the ship (turned, for some families, by a fixed angle),
// each shot with a speed of its own, so the line stretches as it flies. The
// line retires as a whole when its first (slowest) shot leaves the screen;
// the next Fire then sends a new one.
//
// An instance is a column of its pool line:
//
//   X(GradedLine, Boss1GradedLine3, boss1GradedLine3Pool, LineShot, [5], ResetLineShot, Boss1,
//     ({.ownerX = &boss1.x, .ownerY = &boss1.y, .muzzleX = 85, .muzzleY = 100, .aim = 15,
//       .turnDegrees = 18, .look = GradedLook::Arrow, .picture = &imgVALL301,
//       .speeds = {260, 280, 300, 320, 340}}))
//
// a GradedLineDesc: the muzzle (ownerX + muzzleX, ownerY + muzzleY), the aim
// point (playerX + aim, playerY + aim), the turn in degrees (positive turns
// clockwise on the screen), the look, the handle word of its picture, and
// one speed per record in px/s. The lightning chains are graded lines too,
// with a look of their own (game/stages/weapons/lightning_chain.h).
#pragma once

#include <cstdint>

#include "game/enemies/records.h"

enum class GradedLook : int32_t {
  Animated,   // a strip of seven 20×20 cells, additive; margin 20
  Arrow,      // one 30×30 picture turned to the heading; margin 30
  Lightning,  // no picture: thick lines from point to point (lightning_chain.h); margin 20
};

constexpr int kGradedLineMaxShots = 8;

// A bending line drifts sideways and down for the first stretch of its
// flight (its bend clock runs 260 a second up to 300), each shot by its own
// speed, so the line swings while it stays straight; then it flies on.
enum class LineBend : int32_t { None, Left, Right };

struct GradedLineDesc {
  const float* ownerX;
  const float* ownerY;
  float muzzleX, muzzleY;
  float aim;
  float turnDegrees;
  GradedLook look;
  const int* picture = nullptr;  // none for the lightning look
  float speeds[kGradedLineMaxShots];
  LineBend bend = LineBend::None;
};

void GradedLineFire(LineShot* pool, int count, const GradedLineDesc& d);
void GradedLineMove(LineShot* pool, int count, const GradedLineDesc& d);
void GradedLineDraw(LineShot* pool, int count, const GradedLineDesc& d);

#define MOKSELA_GRADED_LINE_DECLARE_OPS(Name) \
  void Name##Fire();                          \
  void Name##Move();                          \
  void Name##Draw();

#define MOKSELA_GRADED_LINE_OPS(Name, pool, params)                                         \
  static constexpr GradedLineDesc k##Name##Desc = GradedLineDesc MOKSELA_DESIGNATED params; \
  static_assert(RecordCount(pool) <= kGradedLineMaxShots, #pool " is one line");            \
  void Name##Fire() { GradedLineFire(&pool[0], RecordCount(pool), k##Name##Desc); }         \
  void Name##Move() { GradedLineMove(&pool[0], RecordCount(pool), k##Name##Desc); }         \
  void Name##Draw() { GradedLineDraw(&pool[0], RecordCount(pool), k##Name##Desc); }
