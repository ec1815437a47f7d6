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
  Bound entryX, entryY;
  SpawnDraw draws[3];  // in the order they are drawn
  int drawCount;
  // Lock-on markers beside the slots (slot i uses entry i), or null.
  LockMarker* markers;
  bool spawnClearsMarker;
  int markerOffset;  // the marker sits at (int x + offset, int y + offset)
  MarkerOnExit markerOnExit;
  ExitBounds markerKeep;  // a marker beyond these is cleared by the exit
  Bound markerNeutralX;   // where the exit puts a cleared marker
  // Motion and exit.
  bool fallsY;
  SideMotion sideMotion;
  float side;
  ExitBounds exit;
  Bound parkX;  // where a slot that flew out waits (y 2550)
  // Body and flames.
  const int* body;
  int bodyW, bodyH;
  bool bodyNeedsActive;
  const int* flame;  // null: no flames
  int flameCount;
  int flameDx[2], flameDy[2];
  bool flamesAfterBody;
  int32_t FlyerRecord::*flameFrame;
  // Explosion.
  ExplosionDesc explosion;
  int32_t FlyerRecord::*explosionFrame;
  bool explosionNeedsActive;
  bool endClearsHitGuard;
};

void FlyerSpawn(FlyerRecord* slots, int count, const FlyerDesc& d);
void FlyerUpdate(FlyerRecord* slots, int count, const FlyerDesc& d);
void FlyerDraw(FlyerRecord* slots, int count, const FlyerDesc& d);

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
  int launchLimit, launchStep;
  bool launchResetsCounter;
  Bound entryX, entryY;
  float launchVx, launchVy;
  bool launchResetsTimer;
  // The schedule (none for a family with windowCount 0).
  float timerRate;
  const ScheduleWindow* windows;
  int windowCount;
  float timerWrap;  // at or past it the timer goes back to 0, after the windows
  float side;       // the windows' vx is multiplied by it
  FireGate gate;
  void (*fire[2])();
  ExitBounds exit;
  // Body: one cell, or the cells the timer picks.
  const int* body;
  int cellW, cellH;
  const CellWindow* cells;
  int cellCount;
  bool bodyNeedsActive;
  ExplosionDesc explosion;
  bool explosionNeedsActive;
};

void FormationSpawn(FormationRecord* slots, int count, const FormationDesc& d);
void FormationSpawnOne(FormationRecord* slots, int i, const FormationDesc& d);
void FormationUpdate(FormationRecord* slots, int count, const FormationDesc& d);
void FormationDraw(FormationRecord* slots, int count, const FormationDesc& d);
