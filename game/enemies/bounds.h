// Playfield constants of the enemy squadrons in both layouts. The 800×600
// build moves every playfield x constant right by the layout's offset and
// puts the screen-edge bounds on the larger screen; a few constants stay as
// they are. A Bound says which of the three a constant is.
#pragma once

#include <cstdint>

#include "game/shell/layout.h"

enum class Edge : uint8_t {
  None,     // no bound on this side
  Fixed,    // the same value in both layouts
  Field,    // a playfield x constant: moved by the layout's offset
  ScreenX,  // the right screen edge (640 or 800)
  ScreenY,  // the bottom screen edge (480 or 600)
};

struct Bound {
  Edge edge;
  float value;  // the 640×480 value (unused for the screen edges)
};

constexpr Bound kNoBound{Edge::None, 0.0f};
constexpr Bound Fixed(float v) { return {Edge::Fixed, v}; }
constexpr Bound Field(float v) { return {Edge::Field, v}; }
constexpr Bound kScreenRight{Edge::ScreenX, 640.0f};
constexpr Bound kScreenBottom{Edge::ScreenY, 480.0f};

inline float BoundValue(Bound b) {
  switch (b.edge) {
    case Edge::Field:
      return b.value + static_cast<float>(layout->offsetX);
    case Edge::ScreenX:
      return static_cast<float>(layout->screenWidth);
    case Edge::ScreenY:
      return static_cast<float>(layout->screenHeight);
    default:
      return b.value;
  }
}

// A slot or bullet is beyond its bounds when x < left, x > right, y < top
// or y > bottom (all strict); a side with Edge::None is not tested.
struct ExitBounds {
  Bound left = kNoBound, right = kNoBound, top = kNoBound, bottom = kNoBound;
};

inline bool BeyondLeft(const ExitBounds& b, float x) { return b.left.edge != Edge::None && x < BoundValue(b.left); }
inline bool BeyondRight(const ExitBounds& b, float x) { return b.right.edge != Edge::None && x > BoundValue(b.right); }
inline bool BeyondTop(const ExitBounds& b, float y) { return b.top.edge != Edge::None && y < BoundValue(b.top); }
inline bool BeyondBottom(const ExitBounds& b, float y) {
  return b.bottom.edge != Edge::None && y > BoundValue(b.bottom);
}
inline bool Beyond(const ExitBounds& b, float x, float y) {
  return BeyondLeft(b, x) || BeyondRight(b, x) || BeyondTop(b, y) || BeyondBottom(b, y);
}
