// Arm strikes: a tall beam that flashes down from under one of a boss's arms
// for four frames. There is no shot: the ship is tested once, when the
// strike starts, against a fixed box below the arm, and the strike is then
// only its four additive frames. Fire starts a strike only when none is
// running, so a window that calls Fire every frame strikes every four
// frames, each time from where the boss is then.
//
// The frame counter is not set by Fire: a strike counts on from where the
// last one left it (0), and the first one after a reset from the reset's
// random value, so it may show only its last frames, or none, though its
// test of the ship still holds.
//
// An instance is a column of its pool line:
//
//   X(ArmStrike, Boss4ArmStrike1, boss4ArmStrike1State, ArmStrikeState, , ResetArmStrike, Boss4,
//     ({.ownerX = &boss4.x, .ownerY = &boss4.y, .offsetX = 36, .offsetY = 205, .picture = &imgVALARM51}))
//
// and its operations are written by MOKSELA_ARM_STRIKE_OPS(Name, state,
// params) and declared by MOKSELA_ARM_STRIKE_DECLARE_OPS(Name).
#pragma once

#include "game/enemies/pool.h"
#include "platform/random.h"

#define MOKSELA_ARM_STRIKE_STATE_FIELDS(F) \
  F(int32_t, frame)                        \
  F(float, x)                              \
  F(float, y)                              \
  F(int32_t, running)
MOKSELA_RECORD(ArmStrikeState, MOKSELA_ARM_STRIKE_STATE_FIELDS)

// The first strike after a reset counts on from a random frame.
inline void ResetArmStrike(ArmStrikeState& r) {
  r.frame = plat::Rand() % 10;
  r.running = 0;
  r.x = kParkX;
  r.y = kParkY;
}

struct ArmStrikeDesc {
  const float* ownerX;
  const float* ownerY;
  float offsetX, offsetY;  // the beam's top-left against the owner's position
  const int* picture;      // four 90 × 400 frames side by side
};

// The beam, its frames and the ship's box: the ship's top-left may lie from
// 30 px left of the beam's left edge to 60 px right of it, and from 30 px
// above its top to 220 px below it (ends inclusive).
constexpr int kArmStrikeWidth = 90;
constexpr int kArmStrikeHeight = 400;
constexpr int kArmStrikeFrames = 4;

void ArmStrikeFire(ArmStrikeState& s, const ArmStrikeDesc& d);
void ArmStrikeDraw(ArmStrikeState& s, const ArmStrikeDesc& d);

#define MOKSELA_ARM_STRIKE_DECLARE_OPS(Name) \
  void Name##Fire();                         \
  void Name##Draw();

#define MOKSELA_ARM_STRIKE_OPS(Name, state, params)                                       \
  static constexpr ArmStrikeDesc k##Name##Desc = ArmStrikeDesc MOKSELA_DESIGNATED params; \
  void Name##Fire() { ArmStrikeFire(state, k##Name##Desc); }                              \
  void Name##Draw() { ArmStrikeDraw(state, k##Name##Desc); }
