// The boss core: the movement script, the draw (body, damage fire, lock-on
// markers) and the defeat (explosions, music stop, resets, next scene) that
// every boss runs. One implementation over a description per boss; each
// boss's Move, Draw and Defeat are one line each, written by
// MOKSELA_BOSS_CORE_OPS from a column of the Boss line of its pool list:
//
//   X(Boss, Boss1, boss1, BossRecord, , BossReset(...), Boss1, (kBoss1Core))
//
//   #define MOKSELA_OPS_Boss(Name, pool, Record, dims, reset, block, params)
//       MOKSELA_BOSS_CORE_OPS(Name, params)           (on one line)
//   #include "game/enemies/pool_ops.h"
//   MOKSELA_BOSS1_POOLS(MOKSELA_OPS)
//
// (MarkHit, the fourth operation, lives with the player's hit passes:
// game/stages/mark_hit.h.)
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "game/enemies/records.h"
#include "game/stages/common/boss_records.h"

// One damage fire: drawn while 0 < hp <= hpLimit at (x + dx, y + dy + step ×
// fireFrame), an 80×80 cell of its strip.
struct BossFire {
  float hpLimit;
  const int* picture;
  int dx, dy, step;
};

// What one window of the movement script does.
enum class BossStep {
  // Draws the picture shown before the boss enters where it waits, then puts
  // it at (a, screen bottom) with a rising speed of b px/s.
  IntroShow,
  // Draws the picture, keeps its x at a and lifts it by its speed; once it
  // is above y -480 it stops and is parked.
  IntroRise,
  // Puts the boss at (a, b).
  Place,
  // Moves the boss by b px/s down and a px/s right.
  Glide,
};

// A window of the movement script on the move timer t: lo <= t <= hi, or
// lo < t <= hi when loOpen. Every x the script sets (Place, the intro's x)
// is a 640×480 playfield x and moves with the layout.
struct BossWindow {
  float lo, hi;
  bool loOpen = false;
  BossStep step;
  float a = 0.0f, b = 0.0f;
};

// The sway and diamond that several bosses fly after their rest, from t 162
// to 240: right, left and right again, then a diamond.
// clang-format off
inline constexpr BossWindow kSwayAndDiamond[] = {
    {.lo = 162, .hi = 171, .step = BossStep::Glide, .a = 80},
    {.lo = 172, .hi = 190, .step = BossStep::Glide, .a = -80},
    {.lo = 191, .hi = 200, .step = BossStep::Glide, .a = 80},
    {.lo = 201, .hi = 210, .step = BossStep::Glide, .a = 100,  .b = 50},
    {.lo = 211, .hi = 220, .step = BossStep::Glide, .a = -100, .b = -50},
    {.lo = 221, .hi = 230, .step = BossStep::Glide, .a = -100, .b = 50},
    {.lo = 231, .hi = 240, .step = BossStep::Glide, .a = 100,  .b = -50},
};
// clang-format on

// A movement script of a boss's own windows followed by shared ones.
template <std::size_t N, std::size_t M>
constexpr std::array<BossWindow, N + M> BossScript(const BossWindow (&own)[N], const BossWindow (&then)[M]) {
  std::array<BossWindow, N + M> script{};
  for (std::size_t i = 0; i < N; ++i) script[i] = own[i];
  for (std::size_t i = 0; i < M; ++i) script[N + i] = then[i];
  return script;
}

struct BossDesc {
  BossRecord* boss;
  BossExplosion* big;    // 8 big defeat explosions
  BossExplosion* small;  // 6 small ones
  // Body.
  const int* body;
  int bodyWidth, bodyHeight;
  // Damage fires, drawn in this order.
  const BossFire* fires;
  int fireCount;
  bool countsFireCycle;  // whether a wrap of fireFrame advances fireCycle
  // Lock-on markers drawn when locked: record i of A, then record i of B.
  // Either array may be null (not drawn).
  const LockMarker* markersA;
  const LockMarker* markersB;
  int markerCount;
  // The picture shown before the boss enters (null when the script shows
  // none) and the part of it that is drawn.
  IntroPicture* intro = nullptr;
  const int* introPicture = nullptr;
  int introWidth = 0, introHeight = 0;
  // Movement script: every window holding the new timer runs, in order;
  // then a timer at or above loopAt is set back to loopTo.
  const BossWindow* script;
  int scriptCount;
  float loopAt, loopTo;
  // Defeat: explosions within bigW × bigH from 100 px left of the body's
  // left edge, and smallW × smallH from 40 px left of it.
  int bigW, bigH, smallW, smallH;
  // The scene the defeat leads to, with its transition.
  int transitionType, transitionFrames, nextScene;
};

constexpr int kBossBigExplosions = 8;
constexpr int kBossSmallExplosions = 6;

// One step of the movement script.
void BossMove(const BossDesc& d);
// Body, damage fire, locked markers; then one frame of the defeat.
void BossDraw(const BossDesc& d);
// One frame of the defeat sequence; nothing while the boss has hit points.
void BossDefeat(const BossDesc& d);

#define MOKSELA_BOSS_CORE_DECLARE_OPS(Name) \
  void Name##Move();                        \
  void Name##Draw();                        \
  void Name##Defeat();

#define MOKSELA_BOSS_CORE_DESC(desc) desc
#define MOKSELA_BOSS_CORE_OPS(Name, params)                      \
  void Name##Move() { BossMove(MOKSELA_BOSS_CORE_DESC params); } \
  void Name##Draw() { BossDraw(MOKSELA_BOSS_CORE_DESC params); } \
  void Name##Defeat() { BossDefeat(MOKSELA_BOSS_CORE_DESC params); }
