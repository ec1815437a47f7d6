// Swinging chains thrown by a boss: the gunship's chain template
// (game/enemies/bullets.h) launched from the boss record. Every boss chain
// shares the segment speeds, the start heading (36 degrees below the
// horizontal, to its side), the ship box and the rule that a retired segment
// no longer hits; an instance gives its boss, its side, its launch point,
// its turn per frame and its two pictures:
//
//   X(SwingingChain, Boss3SwingingChain1, boss3SwingingChain1Segments, ChainSegment, [7], ResetChainSegment, Boss3,
//     ({.owner = &boss3, .chain = {.side = -1, .originX = 205, .originY = 30, .picture = &imgVAL3017A,
//       .swingStep = TurnStep(280), .headPicture = &imgVALL3017}}))
#pragma once

#include "game/enemies/bullets.h"
#include "game/stages/common/boss_records.h"

// A turn of 2π/n radians.
constexpr float TurnStep(int n) { return static_cast<float>(2.0 * kPi / n); }

struct BossChainDesc {
  const BossRecord* owner;
  SwingingChainDesc chain;
};

constexpr BossChainDesc WithBossChainConstants(BossChainDesc b) {
  SwingingChainDesc& d = b.chain;
  d.startAngle = static_cast<float>(d.side * kPi / 5);
  const float speeds[7] = {163, 171, 178, 184, 188, 191, 193};
  for (int i = 0; i < 7; ++i) d.speeds[i] = speeds[i];
  d.drawBase = d.side < 0 ? 0.0f : 360.0f;
  d.box = {0, 30, 10, 30};
  d.testsRetired = false;
  return b;
}

#define MOKSELA_SWINGING_CHAIN_DECLARE_OPS(Name) \
  void Name##Fire();                             \
  void Name##Move();                             \
  void Name##Draw();

#define MOKSELA_SWINGING_CHAIN_OPS(Name, pool, params)                                                            \
  static constexpr BossChainDesc k##Name##Desc = WithBossChainConstants(BossChainDesc MOKSELA_DESIGNATED params); \
  static_assert(RecordCount(pool) == 7, #pool " is one chain");                                                   \
  void Name##Fire() { SwingingChainFire(&pool, k##Name##Desc.owner, 1, k##Name##Desc.chain); }                    \
  void Name##Move() { SwingingChainMove(&pool, 1, k##Name##Desc.chain); }                                         \
  void Name##Draw() { SwingingChainDraw(&pool, 1, k##Name##Desc.chain); }
