/*
 * Runs the shared spawn, movement and drawing of two enemy kinds, each steered by a per-family
 * description. Flyers (FlyerRecord and SpinnerRecord slots) enter at bounds plus random draws,
 * move until they cross exit bounds and are parked, and keep an optional lock marker per slot;
 * formations launch slots in a staggered order from per-slot counters and take velocity and fire
 * calls from timed windows. For both, Draw plays a destroyed slot's explosion instead of its body
 * and parks the slot once ExplosionFrame returns true.
 */
#include "game/enemies/family.h"

#include "engine/draw.h"
#include "engine/draw_effects.h"
#include "engine/system.h"
#include "engine/trunc.h"
#include "game/shell/assets.h"
#include "game/shell/state.h"
#include "platform/random.h"

void NeutralMarker(LockMarker& m, int x) {
  m.x = x;
  m.y = 0;
  m.locked = 0;
}

// ---- Flyers ----

namespace {

// The words a spawn clears and the explosion counts in, by record.
void ClearFrameWords(FlyerRecord& r) {
  r.frame1 = 0;
  r.frame2 = 0;
}
void ClearFrameWords(SpinnerRecord& r) {
  r.explosionFrame = 0;
  r.animFrame = 0;
}
// A flyer counts its explosion in whichever word the description's member pointer names; a spinner
// always in explosionFrame.
int32_t& ExplosionFrameOf(FlyerRecord& r, const FlyerDesc& d) { return r.*d.explosionFrame; }
int32_t& ExplosionFrameOf(SpinnerRecord& r, const FlyerDesc&) { return r.explosionFrame; }

// All flames of a slot share one counter, named by the description, that steps 0..19 and wraps;
// frame f reads the 20×70 cell at source x 20·f, e.g. f = 3 reads x 60..80.
void DrawFlames(const FlyerDesc& d, FlyerRecord& r, int X, int Y) {
  int32_t& f = r.*d.flameFrame;
  for (int k = 0; k < d.flameCount; ++k)
    zuDraw::DrawObject(X + d.flameDx[k], Y + d.flameDy[k], *d.flame, 20 * f, 0, 20 * f + 20, 70);
  f += 1;
  if (f > 19) f = 0;
}

// Flames drawn before the body lie under it, after it on top; a null flame picture draws none.
void DrawBody(const FlyerDesc& d, FlyerRecord& r, int X, int Y) {
  if (d.flame && !d.flamesAfterBody) DrawFlames(d, r, X, Y);
  zuDraw::DrawObject(X, Y, *d.body, 0, 0, d.bodyW, d.bodyH);
  if (d.flame && d.flamesAfterBody) DrawFlames(d, r, X, Y);
}

// A spinner's body turns on at every draw, wherever the slot is; its angle
// runs 0, 7, ... 357 and back to 0.
void DrawBody(const FlyerDesc& d, SpinnerRecord& r, int X, int Y) {
  zuDraw::DrawObjectRotated(X, Y, X + d.bodyW, Y + d.bodyH, r.angle, *d.body, 0, 0, d.bodyW, d.bodyH);
  r.angle += d.bodyTurn;
  if (r.angle >= 360) r.angle = 0;
}

}  // namespace

// Fills every inactive slot in one call. Each draw takes n = rand() % range and sets one word: x =
// n + the bound named by base, or another word = base + n, or base − n with downFromBase (base
// 100, range 50 gives 51..100). A later draw of a word overrides an earlier one; velocity words
// with no draw keep what the slot last held.
template <class Slot>
void FlyerSpawn(Slot* slots, int count, const FlyerDesc& d) {
  for (int i = 0; i < count; ++i) {
    Slot& r = slots[i];
    if (r.active != 0) continue;
    r.x = BoundValue(d.entryX);
    r.y = BoundValue(d.entryY);
    for (int k = 0; k < d.drawCount; ++k) {
      const SpawnDraw& draw = d.draws[k];
      const int n = plat::Rand() % draw.range;
      switch (draw.word) {
        case SpawnWord::X:
          r.x = static_cast<float>(n) + BoundValue(Field(draw.base));
          break;
        case SpawnWord::Y:
          r.y = draw.downFromBase ? draw.base - static_cast<float>(n) : static_cast<float>(n) + draw.base;
          break;
        case SpawnWord::Vx:
          r.vx = draw.downFromBase ? draw.base - static_cast<float>(n) : static_cast<float>(n) + draw.base;
          break;
        case SpawnWord::Vy:
          r.vy = draw.downFromBase ? draw.base - static_cast<float>(n) : static_cast<float>(n) + draw.base;
          break;
      }
    }
    r.active = 1;
    r.destroyed = 0;
    ClearFrameWords(r);
    if (d.markers && d.spawnClearsMarker) NeutralMarker(d.markers[i]);
  }
}

// Every slot is exit-tested, moving or parked. With SideMotion::Vy the one vy drives both axes, so
// the slot slides diagonally, mirrored by side.
template <class Slot>
void FlyerUpdate(Slot* slots, int count, const FlyerDesc& d) {
  const float dt = frameDelta;
  for (int i = 0; i < count; ++i) {
    Slot& r = slots[i];
    if (r.active != 0) {
      if (d.fallsY) r.y += r.vy * dt;
      if (d.sideMotion == SideMotion::Vx) r.x += d.side * (r.vx * dt);
      if (d.sideMotion == SideMotion::Vy) r.x += d.side * (r.vy * dt);
    }
    // The top and bottom are tested first: a slot parked through them lies
    // inside the side bounds, so it has not left through a side.
    const bool endwise = BeyondTop(d.exit, r.y) || BeyondBottom(d.exit, r.y);
    const bool side = !endwise && (BeyondLeft(d.exit, r.x) || BeyondRight(d.exit, r.x));
    if (!endwise && !side) continue;
    r.active = 0;
    r.x = BoundValue(d.parkX);
    r.y = kParkY;
    if (!d.markers) continue;
    // The marker is reset only on the exits the description selects and only while it lies beyond
    // markerKeep.
    if (d.markerOnExit == MarkerOnExit::AnyExit || (d.markerOnExit == MarkerOnExit::SideExits && side)) {
      LockMarker& m = d.markers[i];
      if (Beyond(d.markerKeep, static_cast<float>(m.x), static_cast<float>(m.y)))
        NeutralMarker(m, TruncToInt(BoundValue(d.markerNeutralX)));
    }
  }
}

template <class Slot>
void FlyerDraw(Slot* slots, int count, const FlyerDesc& d) {
  for (int i = 0; i < count; ++i) {
    Slot& r = slots[i];
    // A destroyed slot draws its explosion instead of its body; with explosionNeedsActive it does
    // so only while the slot is still active.
    if (r.destroyed > 0 && (!d.explosionNeedsActive || r.active != 0)) {
      int32_t& frame = ExplosionFrameOf(r, d);
      if (ExplosionFrame(d.explosion, frame, r.explosionPass, r.x, r.y, r.vx, r.vy)) {
        r.active = 0;
        r.destroyed = 0;
        frame = 0;
        r.explosionPass = 0;
        if (d.endClearsHitGuard) r.hitGuard = 0;
        r.x = kParkX;
        r.y = kParkY;
        if (d.markers) NeutralMarker(d.markers[i], TruncToInt(BoundValue(d.markerEndX)));
      }
      continue;
    }
    if (d.bodyNeedsActive && r.active == 0) continue;
    const int X = TruncToInt(r.x), Y = TruncToInt(r.y);
    DrawBody(d, r, X, Y);
    // The marker's place is rewritten at each draw, so it follows the body, and it is shown only
    // while locked and active.
    if (d.markers && d.markers[i].locked != 0 && r.active != 0) {
      LockMarker& m = d.markers[i];
      m.x = X + d.markerOffset;
      m.y = Y + d.markerOffset;
      zuDraw::DrawObject(m.x, m.y, imgROCK1, 0, 0, 60, 60);
    }
  }
}

// The templates are defined only in this file, so these two record types are the only ones other
// files can use them with.
template void FlyerSpawn(FlyerRecord*, int, const FlyerDesc&);
template void FlyerUpdate(FlyerRecord*, int, const FlyerDesc&);
template void FlyerDraw(FlyerRecord*, int, const FlyerDesc&);
template void FlyerSpawn(SpinnerRecord*, int, const FlyerDesc&);
template void FlyerUpdate(SpinnerRecord*, int, const FlyerDesc&);
template void FlyerDraw(SpinnerRecord*, int, const FlyerDesc&);

// ---- Formations ----

void FormationSpawn(FormationRecord* slots, int count, const FormationDesc& d) {
  for (int i = 0; i < count; ++i) {
    slots[i].launchCounter += 1;
    if (slots[i].launchCounter > d.launchLimit) slots[i].launchCounter = 0;
  }
  for (int i = 0; i < count; ++i)
    if (slots[i].launchCounter == d.launchStep * (i + 1)) FormationSpawnOne(slots, i, d);
}

void FormationSpawnOne(FormationRecord* slots, int i, const FormationDesc& d) {
  FormationRecord& r = slots[i];
  if (r.active != 0) return;
  if (d.launchResetsTimer) r.patternTimer = 0.0f;
  // Restarting the counter puts this slot's next launch launchStep·(i + 1) calls later, out of
  // step with the others, unless the wrap comes first.
  if (d.launchResetsCounter) r.launchCounter = 0;
  r.x = BoundValue(d.entryX);
  r.y = BoundValue(d.entryY);
  r.vx = d.launchVx;
  r.vy = d.launchVy;
  r.active = 1;
  r.destroyed = 0;
  r.explosionFrame = 0;
  r.spare1 = 0;
}

namespace {

bool FireAllowed(FireGate gate) {
  switch (gate) {
    case FireGate::GameMode2OrHard:
      return gameMode == 2 || hardMode == 1;
    case FireGate::HardOnly:
      return hardMode == 1;
    default:
      return true;
  }
}

}  // namespace

void FormationUpdate(FormationRecord* slots, int count, const FormationDesc& d) {
  const float dt = frameDelta;
  for (int i = 0; i < count; ++i) {
    FormationRecord& r = slots[i];
    if (r.active != 0) {
      // Position moves by last frame's velocity; the windows read below set the velocity for the
      // next frame.
      r.y += r.vy * dt;
      r.x += r.vx * dt;
      if (d.windowCount > 0) {
        r.patternTimer += d.timerRate * dt;
        const float t = r.patternTimer;
        // lo and hi are inclusive; where windows overlap each fires and the last listed sets the
        // velocity. A fire call repeats on every frame the timer stays inside its window.
        for (int w = 0; w < d.windowCount; ++w) {
          const ScheduleWindow& win = d.windows[w];
          if (t < win.lo || t > win.hi) continue;
          r.vx = d.side * win.vx;
          r.vy = win.vy;
          if (win.fire >= 0 && FireAllowed(d.gate)) d.fire[win.fire]();
        }
        // The wrap comes after the windows are read.
        if (r.patternTimer >= d.timerWrap) r.patternTimer = 0.0f;
      }
    }
    if (Beyond(d.exit, r.x, r.y)) {
      r.active = 0;
      r.x = kParkX;
      r.y = kParkY;
    }
  }
}

void FormationDraw(FormationRecord* slots, int count, const FormationDesc& d) {
  for (int i = 0; i < count; ++i) {
    FormationRecord& r = slots[i];
    if (r.destroyed != 0 && (!d.explosionNeedsActive || r.active != 0)) {
      if (ExplosionFrame(d.explosion, r.explosionFrame, r.explosionPass, r.x, r.y, r.vx, r.vy)) {
        r.active = 0;
        r.destroyed = 0;
        r.explosionFrame = 0;
        r.explosionPass = 0;
        r.x = kParkX;
        r.y = kParkY;
      }
      continue;
    }
    if (d.bodyNeedsActive && r.active == 0) continue;
    const int X = TruncToInt(r.x), Y = TruncToInt(r.y);
    // Without cell windows the body is cell 0; with them, each window holding patternTimer draws
    // its cell, so overlaps stack cells and a gap draws nothing, e.g. cell 2 with cellW 40 reads x
    // 80..120.
    if (!d.cells) {
      zuDraw::DrawObject(X, Y, *d.body, 0, 0, d.cellW, d.cellH);
      continue;
    }
    for (int c = 0; c < d.cellCount; ++c) {
      const CellWindow& w = d.cells[c];
      if (r.patternTimer < w.lo || r.patternTimer > w.hi) continue;
      zuDraw::DrawObject(X, Y, *d.body, d.cellW * w.cell, 0, d.cellW * w.cell + d.cellW, d.cellH);
    }
  }
}
