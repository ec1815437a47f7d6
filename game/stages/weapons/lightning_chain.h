// Lightning chains: a graded line of six points that is never drawn as
// sprites. Its points fly exactly as a graded line's (one muzzle, one aimed
// heading turned by the family's angle, each point faster than the one
// before, the slowest point retiring the chain), and each frame the chain is
// drawn as five thick lines joining point k to point k + 1, widening from
// the boss outwards, in one random colour that changes every frame.
//
// An instance is a column of its pool line, a GradedLineDesc with the
// lightning look:
//
//   X(LightningChain, BossA4LightningChain1, bossA4LightningChain1Shots, LineShot, [6], ResetLineShot, BossA4,
//     ({.ownerX = &bossA4.x, .ownerY = &bossA4.y, .muzzleX = 205, .muzzleY = 150, .aim = 25,
//       .turnDegrees = -12, .look = GradedLook::Lightning, .speeds = {260, 280, 300, 320, 340, 360}}))
//
// Its Fire, Move and Draw are the graded line's (game/stages/weapons/
// graded_line.h), whose Draw hands the lightning look to LightningChainDraw.
#pragma once

#include "game/enemies/records.h"
#include "game/stages/weapons/graded_line.h"

constexpr int kLightningChainPoints = 6;

// Takes two random numbers from the project's generator, the red and the
// green shift of this frame's colour, whether or not the chain flies; then,
// while the chain's first point flies, draws its five lines on the back
// buffer (not bound by the playfield clip).
void LightningChainDraw(const LineShot* pool);

#define MOKSELA_LIGHTNING_CHAIN_DECLARE_OPS(Name) MOKSELA_GRADED_LINE_DECLARE_OPS(Name)

#define MOKSELA_LIGHTNING_CHAIN_OPS(Name, pool, params)                                       \
  MOKSELA_GRADED_LINE_OPS(Name, pool, params)                                                 \
  static_assert(k##Name##Desc.look == GradedLook::Lightning, #Name " is drawn as lightning"); \
  static_assert(RecordCount(pool) == kLightningChainPoints, #pool " is one chain of six points");
