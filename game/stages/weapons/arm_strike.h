// The arm strike's state record and its reset.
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
