// The lock-on weapons against the enemy families and the bosses (see
// lock_on.h for who calls what). One table row per family and per boss
// carries everything that differs between them; the operations with their
// public names only pick a row.
//
// Missiles and homing shots aim at a marker's point (x + 20, y + 20). Float
// positions are truncated to whole pixels wherever they meet an int.
#include "game/player/lock_on.h"

#include <cmath>
#include <cstdint>

#include "engine/draw.h"
#include "engine/draw_effects.h"
#include "engine/system.h"
#include "engine/trunc.h"
#include "game/enemies/aim.h"
#include "game/enemies/destroy.h"
#include "game/player/player.h"
#include "game/player/pools.h"
#include "game/shell/assets.h"
#include "game/shell/hud.h"
#include "game/shell/layout.h"
#include "game/shell/state.h"
#include "game/stages/mark_hit.h"
#include "platform/random.h"

namespace {

constexpr int kArrivalPoints = 300;
constexpr float kHomingSpeed = 600.0f;       // every boss shot; diver shots of ship kind 1
constexpr float kHomingSpeedKind2 = 700.0f;  // diver shots of ship kind 2
constexpr float kSwerveClock = 260.0f;       // phaseTimer units per second
constexpr float kSwerveOver = 300.0f;        // where phaseTimer is left once the swerve ends
constexpr int kShotW = 20, kShotH = 60;      // the homing shot's sprite cell
constexpr int kMissileSize = 20;             // the missile's sprite cell

bool Within(int64_t v, int64_t lo, int64_t hi) { return lo <= v && v <= hi; }
bool WithinF(float v, float lo, float hi) { return lo <= v && v <= hi; }

// ---- Shared flight pieces ----

// Where a shot parks when it leaves the field: x + 20 < left, x > right,
// y + 20 < 0, y > bottom, or whenever the bomb runs.
struct Bounds {
  float left, right, bottom;
};
constexpr Bounds kHomingBounds{100.0f, 540.0f, 480.0f};
// The missiles' bounds move with the playfield in the wide layout; the
// homing shots keep theirs.
Bounds MissileBounds() {
  const float dx = static_cast<float>(layout->offsetX);
  return {kHomingBounds.left + dx, kHomingBounds.right + dx, static_cast<float>(layout->screenHeight)};
}

bool OutOfField(const LockShot& s, const Bounds& b) {
  return s.x + 20.0f < b.left || s.x > b.right || s.y + 20.0f < 0.0f || s.y > b.bottom || bombActive == 1;
}

void ParkShot(LockShot& s) {
  s.active = 0;
  s.x = kParkX;
  s.y = kParkY;
}

// A shot that crossed a bound.
void RetireShot(LockShot& s) {
  ParkShot(s);
  s.first = 0;
}

// A marker is steered at and launched at only while it lies inside this
// window (every bound exclusive).
bool InLaunchWindow(const LockMarker& m) { return 0 < m.y && m.y < 480 && 0 < m.x && m.x < 540; }

void AimAt(LockShot& s, const LockMarker& m) {
  s.dx = static_cast<float>(m.x + 20) - s.x;
  s.dy = static_cast<float>(m.y + 20) - s.y;
  s.angle = AimAngle(s.dx, s.dy);
}

// One frame along the heading at ySpeed and xSpeed px per frame.
void Advance(LockShot& s, float ySpeed, float xSpeed) {
  s.y = static_cast<float>(s.y + std::sin(static_cast<double>(s.angle)) * ySpeed);
  s.x = static_cast<float>(s.x + std::cos(static_cast<double>(s.angle)) * xSpeed);
}

// The beam of ship kind 2 (and of the bosses' A pools): seven joined lines,
// thinning from the ship to the marker, bent by the launch vector.
void Beam(const LockShot& s, const LockMarker& m) {
  const int r1 = plat::Rand() % 5;
  const int r2 = plat::Rand() % 5;
  const int64_t sx = static_cast<int64_t>(TruncToInt(playerX)) + 27 + r1 - r2;
  const int64_t sy = static_cast<int64_t>(TruncToInt(playerY)) + 40;
  const int64_t a = TruncToInt(s.tempX), b = TruncToInt(s.tempY);
  const int c1 = plat::Rand() % 100;
  const int c2 = plat::Rand() % 100;
  struct P {
    int64_t x, y;
  };
  P p[8];
  p[0] = {sx, sy};
  p[1] = {sx + (2 * a) / 9 + (3 * a) / 9, sy};
  p[2] = {p[1].x + (3 * a) / 9, sy + b / 9};
  p[3] = {p[2].x + a / 9, p[2].y + b / 9};
  p[4] = {p[3].x, p[3].y + (2 * b) / 9};
  p[5] = {p[2].x, p[4].y + (2 * b) / 9};
  p[6] = {p[2].x, p[5].y + (2 * b) / 9};
  p[7] = {static_cast<int64_t>(m.x) + 29, static_cast<int64_t>(m.y) + 29};
  constexpr int kPens[7] = {7, 6, 5, 4, 3, 2, 2};
  for (int k = 0; k < 7; ++k) {
    const plat::ColorRef colour = plat::Rgb(0, 155 - c1, k == 0 ? 255 : 255 - c2);
    zuDraw::Line(static_cast<int>(p[k].x), static_cast<int>(p[k].y), static_cast<int>(p[k + 1].x),
                 static_cast<int>(p[k + 1].y), colour, kPens[k]);
  }
}

void ShotSprite(const LockShot& s) {
  zuDraw::DrawObject(TruncToInt(s.x), TruncToInt(s.y), imgFLZ01_l, 0, 0, kShotW, kShotH);
}

// Which ship kinds see a draw.
enum class Show { Never, Kind1, Kind2, Always };
bool Shown(Show s) {
  return s == Show::Always || (s == Show::Kind1 && shipKind == 1) || (s == Show::Kind2 && shipKind == 2);
}

// ---- Homing shots (divers and bosses) ----

// How a launch starts a shot: x is playerX + 20 + dx; a negative speed
// leaves the record's speed as it is.
struct LaunchRule {
  float dx;
  float speed;
  bool setsTimer;  // phaseTimer = 0
  bool setsBeam;   // tempX, tempY = the launch point's vector to the aim point
};

// Shot i starts toward marker i when the marker is locked, inside the
// window, and its shot idle.
void HomingLaunch(LockShot* shots, const LockMarker* markers, int n, const LaunchRule& rule) {
  for (int i = 0; i < n; ++i) {
    LockShot& s = shots[i];
    const LockMarker& m = markers[i];
    if (!InLaunchWindow(m) || s.active != 0 || m.locked == 0) continue;
    s.active = 1;
    s.x = playerX + 20.0f + rule.dx;
    s.y = playerY + 10.0f;
    if (rule.speed >= 0.0f) s.speed = rule.speed;
    if (rule.setsTimer) s.phaseTimer = 0.0f;
    if (rule.setsBeam) {
      s.tempX = static_cast<float>(m.x + 20) - s.x;
      s.tempY = static_cast<float>(m.y + 20) - s.y;
    }
  }
}

// The sideways dash at the start of a flight: while phaseTimer (advanced by
// kSwerveClock a second) stays at or below `end`, the shot steps sideways
// by speed × fd / xDiv and down by yMul × speed × fd / yDiv. The divers'
// shots take their bearing after the dash, the bosses' before it.
struct Swerve {
  float end;
  float xDiv;
  float yMul, yDiv;
  bool aimFirst;
};
constexpr Swerve kDiverSwerve{30.0f, 2.0f, 1.0f, 10.0f, false};
constexpr Swerve kBossSwerve{60.0f, 1.0f, 0.8f, 1.0f, true};

// The flight of shot i toward marker i; side is -1 for a dash to the left,
// +1 to the right; swerve is null for a shot that flies straight at its
// marker. `arrive(i)` settles the hit; the shot and marker are freed first.
template <class Arrive>
void HomingFlight(LockShot* shots, LockMarker* markers, int n, const Swerve* swerve, float side, Arrive arrive) {
  for (int i = 0; i < n; ++i) {
    LockShot& s = shots[i];
    LockMarker& m = markers[i];
    if (s.active != 0) {
      if (InLaunchWindow(m)) {
        if (swerve == nullptr || swerve->aimFirst) AimAt(s, m);
        if (swerve != nullptr) {
          s.phaseTimer += kSwerveClock * frameDelta;
          if (s.phaseTimer <= swerve->end) {
            s.x += side * (s.speed * frameDelta / swerve->xDiv);
            s.y += swerve->yMul * s.speed * frameDelta / swerve->yDiv;
          }
          if (s.phaseTimer > swerve->end) s.phaseTimer = kSwerveOver;
          if (!swerve->aimFirst) AimAt(s, m);
        }
      }
      const float step = s.speed * frameDelta;
      Advance(s, step, step);
    }
    if (OutOfField(s, kHomingBounds)) RetireShot(s);
    if (s.active != 0 && WithinF(s.x - static_cast<float>(m.x), 10.0f, 30.0f) &&
        WithinF(s.y - static_cast<float>(m.y), 20.0f, 30.0f)) {
      ParkShot(s);
      m.locked = 0;
      m.x = kParkIntX;
      m.y = kParkIntY;
      arrive(i);
      ScoreAdd(kArrivalPoints);
    }
  }
}

// ---- Enemy families ----

struct SlotView {
  float x, y;
  int32_t hitGuard, active;
};
template <auto& table>
SlotView ReadSlot(int j) {
  const auto& r = table[j];
  return {r.x, r.y, r.hitGuard, r.active};
}

constexpr int kSlots = 3;
constexpr int kMissilesPerSlot = 15;
constexpr int kBurst = 14;         // missiles 1..14 leave on counts 1..14
constexpr int kBurstPeriod = 140;  // frames from one burst to the next

struct MissileFamily {
  LockShot (*pool)[kMissilesPerSlot];
  LockMarker* markers;
  SlotView (*slot)(int j);
  void (*destroy)(int j);
  int counterRow;     // row of lockMissileCounters
  float side;         // -1 curves left, +1 right
  bool turnsOnSpawn;  // every spawn turns the heading by half a turn and sets speed 300
};

#define MOKSELA_MISSILE_ROW(F) kMissile##F,
enum MissileRow { MOKSELA_LOCK_MISSILE_FAMILIES(MOKSELA_MISSILE_ROW) kMissileRows };
#undef MOKSELA_MISSILE_ROW

// clang-format off
const MissileFamily kMissileFamilies[] = {
  {lockMissilesSpinnerL,   spinnerLMarkers,   ReadSlot<spinnerLTable>,   SpinnerLDestroy,   kMissileSpinnerL,   -1.0f, true},
  {lockMissilesSpinnerR,   spinnerRMarkers,   ReadSlot<spinnerRTable>,   SpinnerRDestroy,   kMissileSpinnerR,   +1.0f, false},
  {lockMissilesSideCraftL, sideCraftLMarkers, ReadSlot<sideCraftLTable>, SideCraftLDestroy, kMissileSideCraftL, -1.0f, false},
  {lockMissilesSideCraftR, sideCraftRMarkers, ReadSlot<sideCraftRTable>, SideCraftRDestroy, kMissileSideCraftR, +1.0f, false},
};
// clang-format on
static_assert(sizeof(kMissileFamilies) / sizeof(kMissileFamilies[0]) == kMissileRows, "one row per family");
static_assert(RecordCount(lockMissilesSpinnerL) == kSlots * kMissilesPerSlot, "15 missiles per slot");
static_assert(RecordCount(lockMissileCounters) == kMissileRows * kSlots, "a counter per family and slot");

// The curve every missile flies first: windows on phaseTimer (closed at both
// ends), each with a step per frame; between two windows it holds still.
// dx is the leftward step, mirrored for the families that curve right.
struct CurveStep {
  float from, to;
  int dx, dy;
};
constexpr CurveStep kCurve[] = {
    {0, 5, 6, 3},    {6, 10, 6, 1},   {11, 15, 7, 0},  {16, 20, 7, -2},
    {21, 25, 7, -7}, {26, 30, 3, -7}, {31, 40, 1, -7}, {41, 45, 0, -7},
};
constexpr float kCurveClock = 30.0f;  // phaseTimer units per second
constexpr float kStraightFrom = 45.0f;

void MissileSpawn(const MissileFamily& f, int i, int j) {
  LockShot& r = f.pool[i][j];
  if (r.active != 0) return;
  r.active = 1;
  // The launch point passes through record 0's scratch words.
  LockShot& scratch = f.pool[0][0];
  scratch.tempX = playerX + 20.0f;
  scratch.tempY = playerY + 20.0f - 10.0f;
  r.x = scratch.tempX;
  r.y = scratch.tempY;
  r.phaseTimer = 0.0f;
  if (f.turnsOnSpawn) {
    r.angle = static_cast<float>(r.angle + kPi);
    r.speed = 300.0f;
  }
}

void MissileLaunch(const MissileFamily& f) {
  for (int i = 0; i < kSlots; ++i) {
    if (f.slot(i).active == 0) continue;
    int32_t& counter = lockMissileCounters[f.counterRow][i];
    counter += 1;
    if (counter >= 1 && counter <= kBurst) MissileSpawn(f, i, counter);
    if (counter >= kBurstPeriod) counter = 0;
  }
}

void MissileMove(const MissileFamily& f) {
  const Bounds bounds = MissileBounds();
  for (int i = 0; i < kSlots; ++i) {
    const LockMarker& m = f.markers[i];
    for (int j = 0; j < kMissilesPerSlot; ++j) {
      LockShot& r = f.pool[i][j];
      if (r.active != 0) {
        r.phaseTimer += kCurveClock * frameDelta;
        for (const CurveStep& c : kCurve) {
          if (WithinF(r.phaseTimer, c.from, c.to)) {
            r.x += f.side * static_cast<float>(c.dx);
            r.y += static_cast<float>(c.dy);
            break;
          }
        }
        if (r.phaseTimer >= kStraightFrom) {
          if (m.locked != 0) {
            Advance(r, 10.0f, 10.0f);
            AimAt(r, m);
          } else {
            Advance(r, 16.0f, 10.0f);
          }
        }
      }
      if (OutOfField(r, bounds)) {
        RetireShot(r);
        r.phaseTimer = 0.0f;
      }
      // The box is tested for every record and whether or not the marker is
      // locked: the last missile of a burst that crosses an idle marker
      // still destroys the slot.
      if (WithinF(r.x - static_cast<float>(m.x), 0.0f, 40.0f) && WithinF(r.y - static_cast<float>(m.y), 0.0f, 40.0f)) {
        ParkShot(r);
        if (j == kBurst) {
          f.destroy(i);
          ScoreAdd(kArrivalPoints);
        }
      }
    }
  }
}

void MissileDraw(const MissileFamily& f) {
  if (shipKind != 1) return;
  for (int i = 0; i < kSlots; ++i)
    for (const LockShot& r : f.pool[i])
      if (r.active != 0)
        zuDraw::DrawObjectAdditive(TruncToInt(r.x), TruncToInt(r.y), imgMOK10, 0, 0, kMissileSize, kMissileSize);
}

// The divers' homing shots: one per marker, shared by the diver and the
// flank-diver family of each side, destroying the diver slot.
struct DiverFamily {
  LockShot* shots;
  LockMarker* markers;
  void (*destroy)(int j);
  float side;
};
#define MOKSELA_DIVER_ROW(F) kDiver##F,
enum DiverRow { MOKSELA_LOCK_DIVER_FAMILIES(MOKSELA_DIVER_ROW) kDiverRows };
#undef MOKSELA_DIVER_ROW
const DiverFamily kDiverFamilies[] = {
    {lockShotsDiverL, diverLMarkers, DiverLDestroy, -1.0f},
    {lockShotsDiverR, diverRMarkers, DiverRDestroy, +1.0f},
};
static_assert(sizeof(kDiverFamilies) / sizeof(kDiverFamilies[0]) == kDiverRows, "one row per family");
static_assert(RecordCount(lockShotsDiverL) == kSlots && RecordCount(diverLMarkers) == kSlots, "a shot per marker");

void DiverLaunch(const DiverFamily& f) {
  // Speed and the swerve clock are set for the two ship kinds only.
  LaunchRule rule{0.0f, -1.0f, false, true};
  if (shipKind == 1 || shipKind == 2) {
    rule.speed = shipKind == 1 ? kHomingSpeed : kHomingSpeedKind2;
    rule.setsTimer = true;
  }
  HomingLaunch(f.shots, f.markers, kSlots, rule);
}

void DiverMove(const DiverFamily& f) {
  HomingFlight(f.shots, f.markers, kSlots, &kDiverSwerve, f.side, [&f](int i) { f.destroy(i); });
}

void DiverDraw(const DiverFamily& f) {
  for (int i = 0; i < kSlots; ++i) {
    const LockShot& s = f.shots[i];
    if (s.active == 0) continue;
    if (shipKind == 1) ShotSprite(s);
    if (shipKind == 2) Beam(s, f.markers[i]);
  }
}

// ---- The sight and the enemy sweep ----

// Markers that nothing reads, locked by two setters that nothing calls.
LockMarker spareMarkersC[kSlots], spareMarkersD[kSlots];

template <auto& markers>
void LockMarkerAt(int i) {
  markers[i].locked = 1;
}

struct SweepTarget {
  SlotView (*slot)(int j);
  int slots;
  int m, n;  // how far the reach is cut on the left and at the top
  void (*lock)(int i);
};
#define MOKSELA_SWEEP(table, m, n, markers) \
  { ReadSlot<table>, static_cast<int>(RecordCount(table)), m, n, LockMarkerAt<markers> }
// clang-format off
const SweepTarget kSweepTargets[] = {
  MOKSELA_SWEEP(spareTableA,     20, 40, spareTableAMarkers),
  MOKSELA_SWEEP(spareTableB,     40, 60, spareTableBMarkers),
  MOKSELA_SWEEP(spinnerLTable,   20, 20, spinnerLMarkers),
  MOKSELA_SWEEP(spinnerRTable,   20, 20, spinnerRMarkers),
  MOKSELA_SWEEP(sideCraftLTable, 20, 0,  sideCraftLMarkers),
  MOKSELA_SWEEP(sideCraftRTable, 20, 0,  sideCraftRMarkers),
  MOKSELA_SWEEP(diverLTable,     30, 30, diverLMarkers),
  MOKSELA_SWEEP(diverRTable,     30, 30, diverRMarkers),
};
// clang-format on
#undef MOKSELA_SWEEP

// ---- Bosses ----

struct Offset {
  int x, y;
};
constexpr int kMaxBossMarkers = 9;

struct BossLock {
  BossRecord* boss;
  void (*markHit)();
  LockMarker* markers[2];  // sets A and B
  LockShot* shots[2];      // pools A and B
  int n;
  float sweepMinY;          // the boss is locked only at this y or lower on screen
  int boxRight, boxBottom;  // the sweep box is (bx + 40, by + 40)..(bx + right, by + bottom)
  bool placesWholeSet;      // a lock places every marker of the set, not only the one locked
  Offset offsets[kMaxBossMarkers];
  int launchD;  // pool A leaves d px left of the usual point, pool B d px right
  bool swerves;
  float side[2];      // dash direction of pools A and B
  float hpPerSecond;  // taken off per arrival, × frameDelta
  Show spriteA, beamA, spriteB;
};

#define MOKSELA_BOSS_LOCK(boss, Boss)                                                                   \
  &boss, Boss##MarkHit, {boss##LockTargetsA, boss##LockTargetsB}, {boss##LockShotsA, boss##LockShotsB}, \
      static_cast<int>(RecordCount(boss##LockTargetsA))
#define MOKSELA_BOSS_LOCK_SIZES(boss, Boss)                                             \
  static_assert(RecordCount(boss##LockTargetsA) == RecordCount(boss##LockTargetsB) &&   \
                    RecordCount(boss##LockShotsA) == RecordCount(boss##LockTargetsA) && \
                    RecordCount(boss##LockShotsB) == RecordCount(boss##LockTargetsA) && \
                    RecordCount(boss##LockTargetsA) <= kMaxBossMarkers,                 \
                "a shot per marker");
MOKSELA_BOSS_LOCK_SIZES(boss1, Boss1)
MOKSELA_BOSS_LOCK_SIZES(bossA2, BossA2)
MOKSELA_BOSS_LOCK_SIZES(boss5, Boss5)
MOKSELA_BOSS_LOCK_SIZES(boss3, Boss3)
MOKSELA_BOSS_LOCK_SIZES(boss4, Boss4)
MOKSELA_BOSS_LOCK_SIZES(bossA4, BossA4)
MOKSELA_BOSS_LOCK_SIZES(boss2, Boss2)
MOKSELA_BOSS_LOCK_SIZES(bossA5, BossA5)
#undef MOKSELA_BOSS_LOCK_SIZES

constexpr float kL = -1.0f, kR = +1.0f, kNoSide = 0.0f;
using S = Show;

#define MOKSELA_BOSS_ROW(B) kBossLock##B,
enum BossRow { MOKSELA_LOCK_BOSSES(MOKSELA_BOSS_ROW) kBossRows };
#undef MOKSELA_BOSS_ROW

// clang-format off
const BossLock kBossLocks[] = {
  {MOKSELA_BOSS_LOCK(boss1, Boss1),   -10, 400, 320, false, {{190, 150}, {190, 150}, {190, 150}},
   5,  true,  {kL, kR},             100, S::Kind1, S::Kind1, S::Kind1},
  {MOKSELA_BOSS_LOCK(bossA2, BossA2), -10, 400, 340, true,  {{190, 160}, {120, 120}, {260, 120}},
   40, true,  {kL, kL},             150, S::Kind1, S::Kind1, S::Kind1},
  {MOKSELA_BOSS_LOCK(boss5, Boss5),   -10, 420, 340, true,  {{200, 160}, {130, 90}, {270, 90}, {80, 110}, {320, 110}},
   40, false, {kNoSide, kNoSide}, 150, S::Kind1, S::Kind2, S::Kind1},
  {MOKSELA_BOSS_LOCK(boss3, Boss3),   -10, 340, 340, true,  {{190, 180}, {20, 140}, {360, 140}},
   40, true,  {kL, kR},             150, S::Kind2, S::Kind1, S::Kind2},
  {MOKSELA_BOSS_LOCK(boss4, Boss4),   -10, 340, 340, true,  {{160, 100}, {110, 40}, {210, 40}, {40, 110}, {280, 110}},
   40, false, {kNoSide, kNoSide}, 150, S::Kind1, S::Kind2, S::Kind1},
  {MOKSELA_BOSS_LOCK(bossA4, BossA4), 0,   400, 340, true,  {{200, 170}, {110, 170}, {290, 170}, {30, 110}, {370, 110},
                                                             {120, 120}, {280, 120}, {80, 70}, {320, 70}},
   40, false, {kNoSide, kNoSide}, 150, S::Kind1, S::Kind2, S::Kind1},
  {MOKSELA_BOSS_LOCK(boss2, Boss2),   0,   460, 340, true,  {{220, 120}, {150, 230}, {290, 230}, {80, 90}, {360, 90}},
   40, true,  {kL, kR},             150, S::Never, S::Kind1, S::Never},
  {MOKSELA_BOSS_LOCK(bossA5, BossA5), 0,   440, 340, true,  {{220, 100}, {150, 150}, {290, 150}, {80, 70}, {360, 70}},
   40, false, {kNoSide, kNoSide}, 150, S::Never, S::Always, S::Never},
};
// clang-format on
#undef MOKSELA_BOSS_LOCK
static_assert(sizeof(kBossLocks) / sizeof(kBossLocks[0]) == kBossRows, "one row per boss");

enum Letter { kA = 0, kB = 1 };

void BossMarkLock(const BossLock& b, int set, int i) {
  LockMarker* markers = b.markers[set];
  if (markers[i].locked != 0) return;
  markers[i].locked = 1;
  const int bx = TruncToInt(b.boss->x), by = TruncToInt(b.boss->y);
  // Markers stay where the lock put them; they do not follow the boss.
  for (int k = 0; k < b.n; ++k) {
    if (!b.placesWholeSet && k != i) continue;
    markers[k].x = bx + b.offsets[k].x;
    markers[k].y = by + b.offsets[k].y;
  }
}

void BossLaunch(const BossLock& b, int set) {
  const float d = static_cast<float>(b.launchD);
  const LaunchRule rule{set == kA ? -d : d, kHomingSpeed, b.swerves, b.swerves && set == kA};
  HomingLaunch(b.shots[set], b.markers[set], b.n, rule);
}

void BossMove(const BossLock& b, int set) {
  HomingFlight(b.shots[set], b.markers[set], b.n, b.swerves ? &kBossSwerve : nullptr, b.side[set], [&b](int) {
    b.markHit();
    b.boss->hp -= b.hpPerSecond * frameDelta;
  });
}

void BossDraw(const BossLock& b, int set) {
  for (int i = 0; i < b.n; ++i) {
    const LockShot& s = b.shots[set][i];
    if (s.active == 0) continue;
    if (Shown(set == kA ? b.spriteA : b.spriteB)) ShotSprite(s);
    if (set == kA && Shown(b.beamA)) Beam(s, b.markers[set][i]);
  }
}

// The sweep's point: the middle of the 300×240 sight.
constexpr int kSightHalfW = 150, kSightHalfH = 120;
constexpr int kBossBoxNear = 40;

}  // namespace

// ---- Public operations ----

#define MOKSELA_LOCK_MISSILE_OPS(F)                                                               \
  void LockMissile##F##Launch() { MissileLaunch(kMissileFamilies[kMissile##F]); }                 \
  void LockMissile##F##Spawn(int i, int j) { MissileSpawn(kMissileFamilies[kMissile##F], i, j); } \
  void LockMissile##F##Move() { MissileMove(kMissileFamilies[kMissile##F]); }                     \
  void LockMissile##F##Draw() { MissileDraw(kMissileFamilies[kMissile##F]); }
MOKSELA_LOCK_MISSILE_FAMILIES(MOKSELA_LOCK_MISSILE_OPS)
#undef MOKSELA_LOCK_MISSILE_OPS

#define MOKSELA_LOCK_DIVER_OPS(F)                                        \
  void LockShot##F##Launch() { DiverLaunch(kDiverFamilies[kDiver##F]); } \
  void LockShot##F##Move() { DiverMove(kDiverFamilies[kDiver##F]); }     \
  void LockShot##F##Draw() { DiverDraw(kDiverFamilies[kDiver##F]); }
MOKSELA_LOCK_DIVER_FAMILIES(MOKSELA_LOCK_DIVER_OPS)
#undef MOKSELA_LOCK_DIVER_OPS

#define MOKSELA_LOCK_BOSS_OPS(B)                                              \
  void B##MarkLockA(int i) { BossMarkLock(kBossLocks[kBossLock##B], kA, i); } \
  void B##MarkLockB(int i) { BossMarkLock(kBossLocks[kBossLock##B], kB, i); } \
  void B##LockShotALaunch() { BossLaunch(kBossLocks[kBossLock##B], kA); }     \
  void B##LockShotBLaunch() { BossLaunch(kBossLocks[kBossLock##B], kB); }     \
  void B##LockShotAMove() { BossMove(kBossLocks[kBossLock##B], kA); }         \
  void B##LockShotBMove() { BossMove(kBossLocks[kBossLock##B], kB); }         \
  void B##LockShotADraw() { BossDraw(kBossLocks[kBossLock##B], kA); }         \
  void B##LockShotBDraw() { BossDraw(kBossLocks[kBossLock##B], kB); }
MOKSELA_LOCK_BOSSES(MOKSELA_LOCK_BOSS_OPS)
#undef MOKSELA_LOCK_BOSS_OPS

void SpareTableAMarkLock(int i) { LockMarkerAt<spareTableAMarkers>(i); }
void SpareTableBMarkLock(int i) { LockMarkerAt<spareTableBMarkers>(i); }
void SpinnerLMarkLock(int i) { LockMarkerAt<spinnerLMarkers>(i); }
void SpinnerRMarkLock(int i) { LockMarkerAt<spinnerRMarkers>(i); }
void SideCraftLMarkLock(int i) { LockMarkerAt<sideCraftLMarkers>(i); }
void SideCraftRMarkLock(int i) { LockMarkerAt<sideCraftRMarkers>(i); }
void DiverLMarkLock(int i) { LockMarkerAt<diverLMarkers>(i); }
void DiverRMarkLock(int i) { LockMarkerAt<diverRMarkers>(i); }
void SpareMarkLockC(int i) { LockMarkerAt<spareMarkersC>(i); }
void SpareMarkLockD(int i) { LockMarkerAt<spareMarkersD>(i); }

void LockSightPlace() {
  if (playerAlive == 0) return;
  const int px = TruncToInt(playerX), py = TruncToInt(playerY);
  if (shipKind == 1) {
    lockSightX = px - 290;
    lockSightY = py - 500;
  } else if (shipKind == 2) {
    lockSightX = px - 120;
    lockSightY = py - 270;
  }
}

void EnemyLockSweep() {
  // The reach of the sight: wide for ship kind 1, narrow for kind 2; the
  // other kinds have none.
  int w, h;
  if (shipKind == 1) {
    w = 640;
    h = 500;
  } else if (shipKind == 2) {
    w = 300;
    h = 240;
  } else {
    return;
  }
  const int64_t sx = lockSightX, sy = lockSightY;
  for (const SweepTarget& t : kSweepTargets) {
    for (int j = 0; j < t.slots; ++j) {
      const SlotView s = t.slot(j);
      if (s.hitGuard != 0 || s.y < -30.0f) continue;
      const int64_t ex = TruncToInt(s.x), ey = TruncToInt(s.y);
      if (Within(sx, ex - w + t.m, ex + 60) && Within(sy, ey - h + t.n, ey + 60)) t.lock(j);
    }
  }
}

void BossLockSweep() {
  const int64_t px = static_cast<int64_t>(lockSightX) + kSightHalfW;
  const int64_t py = static_cast<int64_t>(lockSightY) + kSightHalfH;
  for (const BossLock& b : kBossLocks) {
    if (b.boss->dead != 0 || b.boss->y < b.sweepMinY) continue;
    for (int i = 0; i < b.n; ++i) {
      const int64_t bx = TruncToInt(b.boss->x), by = TruncToInt(b.boss->y);
      if (Within(px, bx + kBossBoxNear, bx + b.boxRight) && Within(py, by + kBossBoxNear, by + b.boxBottom)) {
        BossMarkLock(b, kA, i);
        BossMarkLock(b, kB, i);
      }
    }
  }
}
