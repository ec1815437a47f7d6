// The scenery under every stage frame: the background strips (columns of
// 5000 tiles of one picture sliding down the screen, some at speeds that
// follow the stage clock), the two side panels, the 100 falling streaks and
// three overlay pictures. Also the records of the boss picture parade.
#pragma once

#include "engine/system.h"
#include "game/enemies/pool.h"

// One tile of a strip.
#define MOKSELA_BACK_TILE_FIELDS(F) \
  F(float, x)                       \
  F(float, y)                       \
  F(int32_t, spare1)                \
  F(float, driftVx)                 \
  F(int32_t, spare2)
MOKSELA_RECORD(BackTile, MOKSELA_BACK_TILE_FIELDS)

// One falling streak.
#define MOKSELA_STREAK_PARTICLE_FIELDS(F) \
  F(int32_t, kind)                        \
  F(float, x)                             \
  F(float, y)                             \
  F(float, vx)                            \
  F(float, vy)
MOKSELA_RECORD(StreakParticle, MOKSELA_STREAK_PARTICLE_FIELDS)

// One overlay picture.
#define MOKSELA_BACK_OVERLAY_FIELDS(F) \
  F(float, x)                          \
  F(float, y)                          \
  F(float, speed)                      \
  F(int32_t, spare)                    \
  F(int32_t, active)
MOKSELA_RECORD(BackOverlay, MOKSELA_BACK_OVERLAY_FIELDS)

// One picture of the boss picture parade.
#define MOKSELA_PARADE_PICTURE_FIELDS(F) \
  F(int32_t, counter)                    \
  F(int32_t, spare1)                     \
  F(float, x)                            \
  F(float, y)                            \
  F(float, spare2)                       \
  F(float, speed)                        \
  F(int32_t, spare3)                     \
  F(int32_t, active)
MOKSELA_RECORD(ParadePicture, MOKSELA_PARADE_PICTURE_FIELDS)

constexpr int kStripTiles = 5000;
constexpr int kStreakCount = 100;
constexpr int kTileHeight = 480;
// A new game leaves strip 8 off the screen; its first update puts it back.
constexpr int kStartOffScreen = -500;

// ---- The strips, one line each ----
//
//   X(Name, tiles, picture, srcRight, xRule, x, speed, table, drift, startX)
//
// Name      the strip's update is Name##Update
// tiles     its array of kStripTiles tiles
// picture   the handle word of its picture (0 while the asset table loads none)
// srcRight  the width of the source rectangle (0,0)-(srcRight,480)
// xRule     SetX: every update puts each tile back at x; KeepX: x is left alone
// x         the x of SetX in the 640×480 layout (moves with the layout)
// speed     a fixed speed in px/s, used when table is null
// table     a speed table on scrollPos (rows that hold scrollPos add up)
// drift     whether the keyboard's driftVx pushes the strip sideways
// startX    where a new game puts every tile (moves with the layout, except
//           kStartOffScreen)
//
// To add a strip: one line here, its tile array in background.cpp's list.
// clang-format off
#define MOKSELA_BACK_STRIPS(X) \
  X(BackStrip1,  backStrip1,  imgBBACK1S,      440, SetX,  100, 130.0f, nullptr,      false, 100) \
  X(BackStrip2,  backStrip2,  imgBBACK2S,      440, SetX,  100, 100.0f, nullptr,      false, 100) \
  X(BackStrip3,  backStrip3,  imgBBACK3S,      440, SetX,  100, 0.0f,   &kSpeedTableA, false, 100) \
  X(BackStrip6,  backStrip6,  imgBBACK6S,      640, SetX,  0,   0.0f,   &kSpeedTableB, false, 0) \
  X(BackStrip8,  backStrip8,  imgBBACK8S,      440, SetX,  100, 0.0f,   &kSpeedTableC, false, kStartOffScreen) \
  X(BackStripA4, backStripA4, imgBackStripA4,  640, SetX,  0,   0.0f,   &kSpeedTableD, true,  0) \
  X(BackStripX1, backStripX1, imgBackStripX1,  640, KeepX, 0,   0.0f,   &kSpeedTableE, true,  0) \
  X(BackStripX2, backStripX2, imgBackStripX2,  640, SetX,  0,   0.0f,   &kSpeedTableF, true,  0)
// clang-format on

#define MOKSELA_DECLARE_STRIP(Name, tiles, ...) \
  extern BackTile tiles[kStripTiles];           \
  void Name##Update();
MOKSELA_BACK_STRIPS(MOKSELA_DECLARE_STRIP)
#undef MOKSELA_DECLARE_STRIP

// The side panels: 5000 tiles each that never move.
extern BackTile sidePanelL[kStripTiles];
extern BackTile sidePanelR[kStripTiles];
void SidePanelLUpdate();
void SidePanelRUpdate();
// Both panels with the opaque blit, at (0, 0) and (540, 0).
void SidePanelsDraw();

// The 100 streaks: draws and advances them; a streak that leaves the bottom
// comes back at the top with a falling speed of base + rand() % spread
// (spread at least 1).
extern StreakParticle streaks[kStreakCount];
void StreaksUpdate(int spread, int base);

// ---- The overlays, one line each: X(Name, record, picture, speed) ----
// clang-format off
#define MOKSELA_BACK_OVERLAYS(X) \
  X(BackOverlay1, backOverlay1, imgBackOverlay1, 180.0f) \
  X(BackOverlay2, backOverlay2, imgBackOverlay2, 220.0f) \
  X(BackOverlay3, backOverlay3, imgBackOverlay3, 220.0f)
// clang-format on

#define MOKSELA_DECLARE_OVERLAY(Name, record, ...) \
  extern BackOverlay record;                       \
  void Name##Spawn();                              \
  void Name##Draw();                               \
  void Name##Move();
MOKSELA_BACK_OVERLAYS(MOKSELA_DECLARE_OVERLAY)
#undef MOKSELA_DECLARE_OVERLAY

// One move of a picture that falls until it passes `bottom` (the overlays
// and the boss parade): the step uses the speed the record holds (0 after a
// reset), which then becomes `speed`; past the bottom the record is parked,
// active or not.
template <class Record>
void FallThenPark(Record& r, float speed, float bottom) {
  if (r.active != 0) {
    r.y += r.speed * frameDelta;
    r.speed = speed;
  }
  if (r.y > bottom) {
    r.active = 0;
    r.x = kParkX;
    r.y = kParkY;
  }
}

// The boss picture parade: the eight boss pictures put up one after another
// on a clock of spawn calls, falling from above the screen to below it.
constexpr int kParadePictures = 8;
extern ParadePicture bossParade[kParadePictures];
void BossParadeSpawn();
void BossParadeMove();
void BossParadeDraw();

// ---- For the resets ----

// A new game: every strip's tiles back to their first places.
void BackStripsRestart();
// The tiles of a strip that does not drift may lag behind their moves while
// they are far above the screen (the updates bring them up before they
// could be drawn). Code other than the updates reads or writes the tile
// arrays only after this call, which brings every tile up to date.
void BackStripsSettle();
// A new stage: every streak dealt anew (four random draws each).
void StreaksDeal();
// The stage reset's parking of the parade.
void BossParadePark();

// The runner's names for the scenery words.
void RegisterBackgroundWords();

// ---- Speed tables ----

// A window on scrollPos, closed at both ends, and the speed it adds.
struct SpeedRow {
  float from, to, speed;
};
struct SpeedTable {
  const SpeedRow* rows;
  int count;
};
extern const SpeedTable kSpeedTableA, kSpeedTableB, kSpeedTableC, kSpeedTableD, kSpeedTableE, kSpeedTableF;
// A tile's y after one frame: every row that holds pos adds its
// speed × frameDelta, row by row in table order.
float SpeedTableMove(const SpeedTable& table, float y, float pos, float frameDelta);
