// The enemy family template: a fixed pool of slots with Spawn, Update and
// Draw (Destroy belongs to the hit passes, game/enemies/destroy.h). Two
// shapes cover every family but the swarm: flyers, which start every free
// slot on each Spawn, and formations, which launch their slots one after
// another on a counter and may fly a timed velocity schedule. Each family is
// one description (game/enemies/instances.cpp).
#pragma once

#include <cstdint>

#include "game/enemies/bounds.h"
#include "game/enemies/explosion.h"
#include "game/enemies/records.h"

// ---- Flyers ----

enum class SpawnWord : uint8_t { X, Y, Vx, Vy };

// One random draw of a Spawn: word = rand() % range + base, or, with
// downFromBase, base − rand() % range. A draw into x moves with the layout.
struct SpawnDraw {
  SpawnWord word;
  int range;
  float base;
  bool downFromBase;
};

// Which velocity moves a flyer sideways.
enum class SideMotion : uint8_t {
  None,  // straight down
  Vx,    // x += side·vx
  Vy,    // a 45° dive: x += side·vy
};

// When an Update that parks a slot looks at its lock-on marker.
enum class MarkerOnExit : uint8_t {
  Never,
  SideExits,  // only when it leaves through the side bounds
  AnyExit,
};

struct FlyerDesc {
  // Entry: x and y, then the random draws of Spawn in the order they are
  // drawn (a draw into x or y replaces the entry value).
  Bound entryX = kNoBound, entryY = kNoBound;
  SpawnDraw draws[3] = {};
  int drawCount = 0;
  // Lock-on markers beside the slots (slot i uses entry i), or null.
  LockMarker* markers = nullptr;
  bool spawnClearsMarker = false;
  int markerOffset = 0;  // the marker sits at (int x + offset, int y + offset)
  MarkerOnExit markerOnExit = MarkerOnExit::Never;
  ExitBounds markerKeep = {};       // a marker beyond these is cleared by the exit
  Bound markerNeutralX = kNoBound;  // where the exit puts a cleared marker
  Bound markerEndX = Fixed(290);    // where the end of an explosion puts it
  // Motion and exit.
  bool fallsY = true;
  SideMotion sideMotion = SideMotion::None;
  float side = 0;
  ExitBounds exit = {};
  Bound parkX = Fixed(kParkX);  // where a slot that flew out waits (y 2550)
  // Body and flames.
  const int* body = nullptr;
  int bodyW = 0, bodyH = 0;
  bool bodyNeedsActive = false;
  int bodyTurn = 0;            // a spinner's body is drawn turned, this many degrees further each draw
  const int* flame = nullptr;  // null: no flames
  int flameCount = 0;
  int flameDx[2] = {}, flameDy[2] = {};
  bool flamesAfterBody = false;
  int32_t FlyerRecord::*flameFrame = nullptr;
  // Explosion.
  ExplosionDesc explosion = {};
  int32_t FlyerRecord::*explosionFrame = &FlyerRecord::frame2;
  bool explosionNeedsActive = false;
  bool endClearsHitGuard = false;
};

// Slot is FlyerRecord or SpinnerRecord (the spinners keep their explosion
// frame in a word of its own and turn their bodies).
template <class Slot>
void FlyerSpawn(Slot* slots, int count, const FlyerDesc& d);
template <class Slot>
void FlyerUpdate(Slot* slots, int count, const FlyerDesc& d);
template <class Slot>
void FlyerDraw(Slot* slots, int count, const FlyerDesc& d);

// A marker that no lock holds: (290, 0), unlocked.
void NeutralMarker(LockMarker& m, int x = 290);

// ---- Formations ----

// A window of the velocity schedule on patternTimer, both ends included.
struct ScheduleWindow {
  float lo, hi;
  float vx, vy;
  int fire;  // which of the family's fire operations it calls, or -1
};

// A body cell shown while lo <= patternTimer <= hi.
struct CellWindow {
  float lo, hi;
  int cell;
};

// When the fire operations of the schedule may run.
enum class FireGate : uint8_t { Always, GameMode2OrHard, HardOnly };

struct FormationDesc {
  // The launcher: every call counts each slot's counter up, wrapping past
  // `launchLimit` to 0, then launches slot i when its counter equals
  // launchStep·(i+1).
  int launchLimit = 0, launchStep = 0;
  bool launchResetsCounter = false;
  Bound entryX = kNoBound, entryY = kNoBound;
  float launchVx = 0, launchVy = 0;
  bool launchResetsTimer = false;
  // The schedule (none for a family with windowCount 0).
  float timerRate = 0;
  const ScheduleWindow* windows = nullptr;
  int windowCount = 0;
  float timerWrap = 0;  // at or past it the timer goes back to 0, after the windows
  float side = 1;       // the windows' vx is multiplied by it
  FireGate gate = FireGate::Always;
  void (*fire[2])() = {};
  ExitBounds exit = {};
  // Body: one cell, or the cells the timer picks.
  const int* body = nullptr;
  int cellW = 0, cellH = 0;
  const CellWindow* cells = nullptr;
  int cellCount = 0;
  bool bodyNeedsActive = false;
  ExplosionDesc explosion = {};
  bool explosionNeedsActive = false;
};

void FormationSpawn(FormationRecord* slots, int count, const FormationDesc& d);
void FormationSpawnOne(FormationRecord* slots, int i, const FormationDesc& d);
void FormationUpdate(FormationRecord* slots, int count, const FormationDesc& d);
void FormationDraw(FormationRecord* slots, int count, const FormationDesc& d);
