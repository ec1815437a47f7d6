#include "game/shell/background.h"

#include <cmath>
#include <limits>

#include "engine/draw.h"
#include "engine/system.h"
#include "engine/trunc.h"
#include "game/shell/assets.h"
#include "game/shell/layout.h"
#include "game/shell/state.h"
#include "platform/random.h"

int imgBackStripA4 = 0, imgBackStripX1 = 0, imgBackStripX2 = 0;
int imgSidePanel = 0;
int imgBackOverlay1 = 0, imgBackOverlay2 = 0, imgBackOverlay3 = 0;

// ---- Speed tables ----

namespace {
constexpr float kOpenEnd = std::numeric_limits<float>::infinity();

// clang-format off
const SpeedRow kRowsA[] = {{0, 500, 140}, {500, 530, 150}, {530, 560, 250}, {560, 590, 350}, {590, 620, 450},
                           {620, 650, 550}, {650, 1000, 650}, {1000, 1150, 300}, {1150, kOpenEnd, 150}};
const SpeedRow kRowsB[] = {{0, 600, 140}, {600, 650, 200}, {650, 700, 250}, {700, 750, 300}, {750, 800, 370},
                           {800, 850, 430}, {850, 900, 530}, {900, 1150, 320}, {1150, kOpenEnd, 140}};
const SpeedRow kRowsC[] = {{0, 500, 150}, {500, 530, 200}, {530, 560, 300}, {560, 590, 400}, {590, 620, 300},
                           {620, 650, 400}, {650, 1000, 250}, {1000, 1150, 200}, {1150, kOpenEnd, 150}};
const SpeedRow kRowsD[] = {{0, 400, 140}, {400, 450, 200}, {450, 500, 250}, {500, 550, 320}, {550, 600, 390},
                           {600, 650, 450}, {650, 1000, 400}, {1000, 1150, 360}, {1150, kOpenEnd, 140}};
const SpeedRow kRowsE[] = {{0, 500, 150}, {500, 530, 150}, {530, 560, 250}, {560, 590, 350}, {590, 620, 450},
                           {620, 650, 2550}, {650, 1000, 400}, {1000, 1150, 300}, {1150, kOpenEnd, 250}};
// No row between 700 and 750: the strip stands still there.
const SpeedRow kRowsF[] = {{0, 500, 150}, {500, 530, 200}, {530, 560, 300}, {560, 590, 400}, {590, 620, 2550},
                           {620, 650, 600}, {650, 700, 640}, {750, 800, 360}, {800, 830, 200}, {830, 960, 300},
                           {960, 990, 400}, {990, 1020, 2550}, {1020, 1050, 600}, {1050, 1100, 400},
                           {1100, kOpenEnd, 260}};
// clang-format on

template <std::size_t N>
constexpr SpeedTable Table(const SpeedRow (&rows)[N]) {
  return SpeedTable{rows, static_cast<int>(N)};
}

// The speeds × frameDelta that a table adds at one stage clock, in table
// order. Working them out once per strip update and adding them tile by
// tile gives every tile the same sums as adding row by row.
struct TableSteps {
  float step[16] = {};
  int count = 0;
};
TableSteps StepsAt(const SpeedTable& table, float pos, float fd) {
  TableSteps s;
  for (int r = 0; r < table.count && s.count < 16; ++r)
    if (table.rows[r].from <= pos && pos <= table.rows[r].to) s.step[s.count++] = table.rows[r].speed * fd;
  return s;
}
}  // namespace

const SpeedTable kSpeedTableA = Table(kRowsA);
const SpeedTable kSpeedTableB = Table(kRowsB);
const SpeedTable kSpeedTableC = Table(kRowsC);
const SpeedTable kSpeedTableD = Table(kRowsD);
const SpeedTable kSpeedTableE = Table(kRowsE);
const SpeedTable kSpeedTableF = Table(kRowsF);

float SpeedTableMove(const SpeedTable& table, float y, float pos, float fd) {
  const TableSteps s = StepsAt(table, pos, fd);
  for (int k = 0; k < s.count; ++k) y += s.step[k];
  return y;
}

// ---- Strips ----

namespace {
enum XRule { SetX, KeepX };
// A drifting strip never strays further than this from the left edge.
constexpr float kDriftLimit = 100.0f;

struct StripDesc {
  BackTile* tiles;
  const int* picture;
  int srcRight;
  XRule xRule;
  int x;
  float speed;
  const SpeedTable* table;
  bool drift;
  int startX;
};
}  // namespace

#define MOKSELA_DEFINE_STRIP(Name, tiles, picture, srcRight, xRule, x, speed, table, drift, startX) \
  BackTile tiles[kStripTiles];                                                                      \
  namespace {                                                                                       \
  const StripDesc k##Name{tiles, &picture, srcRight, xRule, x, speed, table, drift, startX};        \
  }                                                                                                 \
  void Name##Update() { StripUpdate(k##Name); }

namespace {
// A tile wholly above or below the clip would draw nothing; most of a
// strip's 5000 tiles are, so they skip the draw call altogether.
bool RowsInClip(int y, int height) {
  return y<zuDraw::clip.bottom&& static_cast<int64_t>(y) + height> zuDraw::clip.top;
}

// The walk over a strip's tiles, one copy per x rule, drift setting and
// number of speed rows that hold (0, 1, 2 or more), so that the loops over
// 5000 tiles carry no test that is the same for all.
template <bool kSetX, bool kDrift, int kSteps>
void StripWalk(const StripDesc& s, const TableSteps& steps) {
  BackTile* const tiles = s.tiles;
  const int object = *s.picture;
  const float fixedX = static_cast<float>(s.x + layout->offsetX);
  const float fd = frameDelta;
  // A tile at or below the clip's bottom, or a whole tile height or more
  // above its top, cannot reach it whatever TruncToInt makes of its y; only
  // the others (NaN among them) take the exact test. Compared in double, so
  // the bounds are exact.
  const double atOrBelow = zuDraw::clip.bottom;
  const double wellAbove = static_cast<double>(zuDraw::clip.top) - kTileHeight;
  auto draw = [&](const BackTile& tile) {
    const double y = tile.y;
    if (y >= atOrBelow || y <= wellAbove) return;
    const int ty = TruncToInt(tile.y);
    if (RowsInClip(ty, kTileHeight)) zuDraw::DrawObject(TruncToInt(tile.x), ty, object, 0, 0, s.srcRight, kTileHeight);
  };
  // The same two bounds as floats: the least float at or below the clip's
  // bottom and the greatest a tile height above its top, so that a float y
  // passes either exactly when it passes the test in double. Four tiles at
  // a time are tested in one vector, and only a group with a tile near the
  // clip (or a NaN) goes on to the test of each.
  float atOrBelowF = static_cast<float>(atOrBelow), wellAboveF = static_cast<float>(wellAbove);
  if (static_cast<double>(atOrBelowF) < atOrBelow) atOrBelowF = std::nextafter(atOrBelowF, kOpenEnd);
  if (static_cast<double>(wellAboveF) > wellAbove) wellAboveF = std::nextafter(wellAboveF, -kOpenEnd);
  typedef float Floats4 __attribute__((vector_size(16)));
  typedef int32_t Ints4 __attribute__((vector_size(16)));
  const Floats4 below = {atOrBelowF, atOrBelowF, atOrBelowF, atOrBelowF};
  const Floats4 above = {wellAboveF, wellAboveF, wellAboveF, wellAboveF};
  // Every tile is drawn where it stands before the walk: a draw reads no
  // other tile and a move reads nothing a draw writes, so drawing all the
  // tiles first and moving them all after draws and moves them exactly as
  // one walk that draws and moves each in turn.
  static_assert(kStripTiles % 4 == 0);
  for (int i = 0; i < kStripTiles; i += 4) {
    const Floats4 y = {tiles[i].y, tiles[i + 1].y, tiles[i + 2].y, tiles[i + 3].y};
    const Ints4 far = (y >= below) | (y <= above);
    if ((far[0] & far[1] & far[2] & far[3]) != 0) continue;
    for (int k = i; k < i + 4; ++k) draw(tiles[k]);
  }
  // The speeds are added one after the other, in table order.
  const float s0 = steps.step[0], s1 = steps.step[1];
  auto move = [&](BackTile& tile) {
    if constexpr (kSetX) tile.x = fixedX;
    float y = tile.y;
    if constexpr (kSteps == 1) {
      y += s0;
    } else if constexpr (kSteps == 2) {
      y += s0;
      y += s1;
    } else if constexpr (kSteps > 2) {
      for (int k = 0; k < steps.count; ++k) y += steps.step[k];
    }
    tile.y = y;
    if constexpr (kDrift) {
      tile.x += tile.driftVx * fd;
      tile.driftVx = 0.0f;
      if (tile.x < -kDriftLimit) tile.x = -kDriftLimit;
      if (tile.x > kDriftLimit) tile.x = kDriftLimit;
    }
  };
  // Once the last tile has come down to the top of the screen, every tile
  // goes back to its first place. Only the last tile's own move changes the
  // last tile, so the others all see it as it stood before the walk.
  constexpr int kLast = kStripTiles - 1;
  if (tiles[kLast].y >= 0.0f) {
    for (int i = 0; i < kLast; ++i) {
      move(tiles[i]);
      tiles[i].y = static_cast<float>(-kTileHeight * i);
    }
  } else {
    for (int i = 0; i < kLast; ++i) move(tiles[i]);
  }
  BackTile& last = tiles[kLast];
  move(last);
  if (last.y >= 0.0f) last.y = static_cast<float>(-kTileHeight * kLast);
}

template <bool kSetX, bool kDrift>
void StripWalkSteps(const StripDesc& s, const TableSteps& steps) {
  switch (steps.count) {
    case 0:
      return StripWalk<kSetX, kDrift, 0>(s, steps);
    case 1:
      return StripWalk<kSetX, kDrift, 1>(s, steps);
    case 2:
      return StripWalk<kSetX, kDrift, 2>(s, steps);
    default:
      return StripWalk<kSetX, kDrift, 3>(s, steps);
  }
}

void StripUpdate(const StripDesc& s) {
  TableSteps steps;
  if (s.table) {
    steps = StepsAt(*s.table, scrollPos, frameDelta);
  } else {
    steps.step[0] = s.speed * frameDelta;
    steps.count = 1;
  }
  const bool setX = s.xRule == SetX;
  if (setX && s.drift)
    StripWalkSteps<true, true>(s, steps);
  else if (setX)
    StripWalkSteps<true, false>(s, steps);
  else if (s.drift)
    StripWalkSteps<false, true>(s, steps);
  else
    StripWalkSteps<false, false>(s, steps);
}
}  // namespace

MOKSELA_BACK_STRIPS(MOKSELA_DEFINE_STRIP)
#undef MOKSELA_DEFINE_STRIP

namespace {
#define MOKSELA_STRIP_DESC(Name, ...) &k##Name,
const StripDesc* const kStrips[] = {MOKSELA_BACK_STRIPS(MOKSELA_STRIP_DESC)};
#undef MOKSELA_STRIP_DESC
}  // namespace

void BackStripsRestart() {
  // Tile 0 covers the screen (rows 120-599 in the 800×600 layout), each
  // further tile lies right above the one before.
  const float top = static_cast<float>(layout->screenHeight - kTileHeight);
  for (const StripDesc* s : kStrips) {
    const int startX = s->startX == kStartOffScreen ? kStartOffScreen : s->startX + layout->offsetX;
    for (int i = 0; i < kStripTiles; ++i) {
      s->tiles[i].x = static_cast<float>(startX);
      s->tiles[i].y = top - static_cast<float>(kTileHeight * i);
      s->tiles[i].driftVx = 0.0f;
    }
  }
}

// ---- Side panels ----

BackTile sidePanelL[kStripTiles];
BackTile sidePanelR[kStripTiles];

namespace {
constexpr int kPanelWidth = 100;
constexpr int kRightPanelX = 540;

// The panels never move; they start with every tile at (0, 0), so the first
// update puts the panel in its stack right after drawing tile 0.
void SidePanelUpdate(BackTile* tiles, int x) {
  for (int i = 0; i < kStripTiles; ++i) {
    BackTile& tile = tiles[i];
    zuDraw::DrawObject(TruncToInt(tile.x), TruncToInt(tile.y), imgSidePanel, 0, 0, kPanelWidth, kTileHeight);
    tile.x = static_cast<float>(x);
    tile.y += 0.0f * frameDelta;
    if (tiles[kStripTiles - 1].y >= 0.0f) {
      for (int k = 0; k < kStripTiles; ++k) {
        tiles[k].x = static_cast<float>(x);
        tiles[k].y = static_cast<float>(-kTileHeight * k);
      }
      return;
    }
  }
}
}  // namespace

void SidePanelLUpdate() { SidePanelUpdate(sidePanelL, 0); }
void SidePanelRUpdate() { SidePanelUpdate(sidePanelR, kRightPanelX); }

void SidePanelsDraw() {
  zuDraw::DrawObjectOpaque(0, 0, imgSidePanel, 0, 0, kPanelWidth, kTileHeight);
  zuDraw::DrawObjectOpaque(kRightPanelX, 0, imgSidePanel, 0, 0, kPanelWidth, kTileHeight);
}

// ---- Streaks ----

StreakParticle streaks[kStreakCount];

namespace {
// The streak dashes: kind k is the 3×10 cut at (139 + 3k, 70) of the sheet.
constexpr int kStreakCutLeft = 139, kStreakCutTop = 70, kStreakWidth = 3, kStreakHeight = 10;
constexpr int kStreakKinds = 7;
}  // namespace

void StreaksUpdate(int spread, int base) {
  if (spread < 1) spread = 1;  // a range of 0 would divide by zero; no caller passes it
  const float fd = frameDelta;
  const float bottom = static_cast<float>(layout->screenHeight);
  for (StreakParticle& s : streaks) {
    const int left = kStreakCutLeft + kStreakWidth * s.kind;
    zuDraw::DrawObject(TruncToInt(s.x), TruncToInt(s.y), imgMYMY, left, kStreakCutTop, left + kStreakWidth,
                       kStreakCutTop + kStreakHeight);
    s.y += s.vy * fd;
    s.x += s.vx * fd;
    s.vx = 0.0f;
    if (s.y > bottom) {
      s.kind = plat::Rand() % kStreakKinds;
      s.x = static_cast<float>(plat::Rand() % 640);
      s.y = static_cast<float>(-(plat::Rand() % 50));
      s.vy = static_cast<float>(base + plat::Rand() % spread);
    }
  }
}

void StreaksDeal() {
  for (StreakParticle& s : streaks) {
    s.kind = plat::Rand() % kStreakKinds;
    s.x = static_cast<float>(plat::Rand() % 1240) - 400.0f;
    s.y = static_cast<float>(plat::Rand() % 480);
    s.vx = 0.0f;
    s.vy = static_cast<float>(plat::Rand() % 100 + 100);
  }
}

// ---- Overlays ----

namespace {
constexpr float kOverlayX = 100.0f, kOverlayStartY = -300.0f;
constexpr int kOverlayWidth = 440, kOverlayHeight = 300;
constexpr float kOverlayOffBottom = 480.0f;

void OverlaySpawn(BackOverlay& o) {
  if (o.active != 0) return;
  o.x = kOverlayX;
  o.y = kOverlayStartY;
  o.active = 1;
}
void OverlayDraw(const BackOverlay& o, int picture) {
  if (o.active == 1) zuDraw::DrawObject(TruncToInt(o.x), TruncToInt(o.y), picture, 0, 0, kOverlayWidth, kOverlayHeight);
}
// The first move uses the speed the record holds (0 at the start of the
// program), every later one the overlay's own speed.
void OverlayMove(BackOverlay& o, float speed) { FallThenPark(o, speed, kOverlayOffBottom); }
}  // namespace

#define MOKSELA_DEFINE_OVERLAY(Name, record, picture, speed) \
  BackOverlay record;                                        \
  void Name##Spawn() { OverlaySpawn(record); }               \
  void Name##Draw() { OverlayDraw(record, picture); }        \
  void Name##Move() { OverlayMove(record, speed); }
MOKSELA_BACK_OVERLAYS(MOKSELA_DEFINE_OVERLAY)
#undef MOKSELA_DEFINE_OVERLAY

// ---- Boss picture parade ----

ParadePicture bossParade[kParadePictures];

void BossParadePark() {
  for (ParadePicture& p : bossParade) {
    p.counter = 0;
    p.x = kParkX;
    p.y = kParkY;
    p.spare2 = 0.0f;
    p.speed = 0.0f;
    p.active = 0;
  }
}

// ---- Runner names ----

void RegisterBackgroundWords() {
  RegisterPoolWords("streaks", streaks);
  RegisterPoolWords("bossParade", bossParade);
#define MOKSELA_REGISTER_OVERLAY(Name, record, ...) RegisterPoolWords(#record, record);
  MOKSELA_BACK_OVERLAYS(MOKSELA_REGISTER_OVERLAY)
#undef MOKSELA_REGISTER_OVERLAY
}
