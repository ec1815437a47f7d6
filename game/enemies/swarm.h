// The swarm's movement patterns and bullet descriptions, for the code that
// drives and checks them.
#pragma once

#include <cstdint>

#include "game/enemies/bullets.h"

enum class SwarmMotion : uint8_t {
  Dive,    // 0: straight down
  Track,   // 1: follows the ship sideways
  Zigzag,  // 2: right for 20 timer units, back for 20
  Windows  // 3-8: velocity windows on the pattern timer
};

// A velocity window [lo, hi] on the pattern timer, both ends included.
struct SwarmWindow {
  float lo, hi, vx, vy;
};

struct SwarmPattern {
  SwarmMotion motion = SwarmMotion::Dive;
  float side = 1;       // +1 to the right, -1 mirrored
  float fall = 0;       // a fixed fall speed in place of vy, or 0
  bool setsVy = false;  // the windows set vy as well as vx
  float rate = 0;       // timer units per second
  float wrap = 0;       // at or past it the timer goes back to 0
  const SwarmWindow* windows = nullptr;
  int windowCount = 0;
};

extern const SwarmPattern kSwarmPatterns[9];
extern const AimedShotDesc kSwarmAimedShot;
extern const BulletLook kSwarmAimedShotLooks[2];
extern const SlotGradedLineDesc kSwarmGradedLine;
extern const BulletLook kSwarmGradedLineLooks[3];
