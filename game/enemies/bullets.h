// The enemy bullet kinds: aimed shots, graded lines (one line per enemy slot,
// or a fixed line fired from one slot), falling groups (drop shots, streams
// and slant streams) and swinging chains. Each kind is written once over a
// description; each bullet group is one description (game/enemies/
// instances.cpp) and a line of the pool list that names its operations.
//
// Every bullet tests the ship itself: its top-left corner against a small box
// in the ship's coordinates. A hit clears playerAlive and the bullet flies on.
#pragma once

#include <cstdint>

#include "game/enemies/aim.h"
#include "game/enemies/bounds.h"
#include "game/enemies/records.h"
#include "game/player/player.h"
#include "platform/random.h"

// ---- Looks and the ship box ----

enum class BulletBlit : uint8_t {
  Cells,    // a cell of a strip, drawn additively at (x + left, y + top)
  Rotated,  // a 30×30 arrow turned to the heading into (x+left, y+top)–(x+right, y+bottom)
};

struct BulletLook {
  BulletBlit blit = BulletBlit::Cells;
  const int* picture = nullptr;  // the handle word of the sprite
  int cellW = 0, cellH = 0;
  int cellLeft = 0;  // source left edge of cell 0 (a twin's second cell)
  int frames = 0;    // cells of the animation; 0 for a still picture
  // Cells: drawn at (x + left, y + top); Rotated: into (x + left, y + top)–(x + right, y + bottom).
  int left = 0, top = 0, right = 0, bottom = 0;
};

// Inclusive ranges of x − playerX and y − playerY in which the bullet hits.
struct BulletBox {
  float loX = 0, hiX = 0, loY = 0, hiY = 0;
};

inline void TestShip(const BulletBox& box, float x, float y) {
  if (playerAlive == 0) return;
  const float ex = x - playerX, ey = y - playerY;
  if (box.loX <= ex && ex <= box.hiX && box.loY <= ey && ey <= box.hiY) playerAlive = 0;
}

inline void ParkBullet(float& x, float& y) {
  x = kParkX;
  y = kParkY;
}

// Draws one bullet; `heading` is the angle an arrow is turned to. A look
// with frames advances the record's frame after drawing.
void DrawBullet(const BulletLook& look, float x, float y, float heading, int32_t& frame);

// Moves an aimed record one frame along its heading (y first, then x).
void StepLineShot(LineShot& s);

// Beyond the bounds of a line shot w × h: x + w < 0, x > right, y + h < 0 or
// y > the bottom of the screen.
inline bool LineShotOut(const LineShot& s, float size, Bound right) {
  return s.x + size < 0.0f || s.x > BoundValue(right) || s.y + size < 0.0f || s.y > BoundValue(kScreenBottom);
}

// Starts an aimed record at (x, y): spawn point, speed and the heading
// towards (playerX + aim, playerY + aim).
inline void AimLineShot(LineShot& s, float aim) {
  s.x0 = s.x;
  s.y0 = s.y;
  s.dx = playerX + aim - s.x0;
  s.dy = playerY + aim - s.y0;
  s.angle = AimAngle(s.dx, s.dy);
}

// ---- Aimed shots: one LineShot per enemy slot ----

struct AimedShotDesc {
  float muzzleX = 0, muzzleY = 0;
  float aim = 0;
  int speedRange = 1, speedBase = 0;  // speed = rand() % range + base
  int throwaways = 0;                 // numbers drawn before the speed and kept in the spare floats
  int throwRange[2] = {1, 1}, throwBase[2] = {};
  float size = 0;  // w = h of the bounds test
  Bound right = kScreenRight;
  BulletBox box = {};
  BulletLook look = {};
};

// Fires every free record of slots first .. first+count−1 from its slot,
// whatever the slot's state.
template <class Slot>
void AimedShotFire(LineShot* shots, const Slot* slots, int first, int count, const AimedShotDesc& d) {
  for (int i = first; i < first + count; ++i) {
    LineShot& s = shots[i];
    if (s.active != 0) continue;
    s.active = 1;
    s.x = slots[i].x + d.muzzleX;
    s.y = slots[i].y + d.muzzleY;
    for (int t = 0; t < d.throwaways; ++t) {
      const float v = static_cast<float>(plat::Rand() % d.throwRange[t] + d.throwBase[t]);
      (d.throwaways == 1 || t == 1 ? s.spare2 : s.spare1) = v;
    }
    s.speed = static_cast<float>(plat::Rand() % d.speedRange + d.speedBase);
    AimLineShot(s, d.aim);
  }
}
void AimedShotMove(LineShot* shots, int first, int count, const AimedShotDesc& d);
void AimedShotDraw(LineShot* shots, int first, int count, const BulletLook& look);

// ---- Graded lines ----

// One line of 5 per enemy slot, fired all at once and retired together when
// its slowest record (record 0) leaves.
struct SlotGradedLineDesc {
  float muzzleX = 0, muzzleY = 0;
  float aim = 0;
  float speeds[5] = {};
  float size = 0;
  Bound right = kScreenRight;
  BulletBox box = {};
  BulletLook look = {};  // the look of a family that has only one
};

template <class Slot>
void SlotGradedLineFire(LineShot (*rows)[5], const Slot* slots, int first, int count, const SlotGradedLineDesc& d) {
  for (int i = first; i < first + count; ++i) {
    for (int b = 0; b < 5; ++b) {
      LineShot& s = rows[i][b];
      if (s.active != 0) continue;
      s.active = 1;
      s.x = slots[i].x + d.muzzleX;
      s.y = slots[i].y + d.muzzleY;
      for (int r = 0; r < 5; ++r) rows[i][r].speed = d.speeds[r];
      AimLineShot(s, d.aim);
    }
  }
}
void SlotGradedLineMove(LineShot (*rows)[5], int first, int count, const SlotGradedLineDesc& d);
// heading: the angle every arrow of slot i is turned to, or null for each
// record's own.
void SlotGradedLineDraw(LineShot (*rows)[5], int first, int count, const BulletLook& look,
                        const float* heading = nullptr);

// A fixed line of 4 or 5 records fired from one slot of the family; each
// record retires alone and every record is drawn.
struct FixedGradedLineDesc {
  int slot = 0;  // the firing slot
  float muzzleX = 0, muzzleY = 0;
  float aim = 0;
  float speeds[5] = {};
  float size = 0;
  Bound right = kScreenRight;
  BulletBox box = {};
  BulletLook look = {};
};

template <class Slot>
void FixedGradedLineFire(LineShot* line, int count, const Slot* slots, const FixedGradedLineDesc& d) {
  for (int b = 0; b < count; ++b) {
    LineShot& s = line[b];
    if (s.active != 0) continue;
    s.active = 1;
    s.x = slots[d.slot].x + d.muzzleX;
    s.y = slots[d.slot].y + d.muzzleY;
    for (int r = 0; r < count; ++r) line[r].speed = d.speeds[r];
    AimLineShot(s, d.aim);
  }
}
void FixedGradedLineMove(LineShot* line, int count, const FixedGradedLineDesc& d);
void FixedGradedLineDraw(LineShot* line, int count, const FixedGradedLineDesc& d);

// ---- Falling groups: drop shots, streams and slant streams ----

// What firing one record of a slot's row writes into the row's speeds.
enum class RowSpeeds : uint8_t {
  Own,        // only the record fired gets its vy and vx (drop shots)
  AllVy,      // every record of the row gets its vy; the record fired its vx (streams)
  AllVyAndVx  // every record of the row gets both (slant streams)
};

struct FallingGroupDesc {
  int perSlot = 1;  // records per enemy slot: 1 or 5
  float muzzleX = 0, muzzleY = 0;
  int vyRange = 0;  // > 0: vy = rand() % vyRange + vy[0]
  float vy[5] = {}, vx[5] = {};
  RowSpeeds row = RowSpeeds::Own;
  float sideways = 0;  // Move: x += sideways·vx·dt; 0 leaves x alone
  float height = 0;    // y + height < 0 retires
  bool testsBomb = false;
  BulletBox box = {};
  BulletLook look = {};
};

template <class Slot>
void FallingGroupFire(FallingShot* shots, const Slot* slots, int slotCount, const FallingGroupDesc& d) {
  for (int i = 0; i < slotCount; ++i) {
    FallingShot* row = shots + i * d.perSlot;
    for (int b = 0; b < d.perSlot; ++b) {
      FallingShot& s = row[b];
      if (s.active != 0) continue;
      s.active = 1;
      s.x = slots[i].x + d.muzzleX;
      s.y = slots[i].y + d.muzzleY;
      if (d.vyRange > 0) {
        s.vy = static_cast<float>(plat::Rand() % d.vyRange) + d.vy[0];
      } else if (d.row == RowSpeeds::Own) {
        s.vy = d.vy[b];
      } else {
        for (int r = 0; r < d.perSlot; ++r) row[r].vy = d.vy[r];
      }
      if (d.row == RowSpeeds::AllVyAndVx)
        for (int r = 0; r < d.perSlot; ++r) row[r].vx = d.vx[r];
      else
        s.vx = d.vx[b];
    }
  }
}
void FallingGroupMove(FallingShot* shots, int count, const FallingGroupDesc& d);
void FallingGroupDraw(FallingShot* shots, int count, const FallingGroupDesc& d);

// ---- Swinging chains: 7 segments per enemy slot ----

struct SwingingChainDesc {
  float side = 0;        // -1 swings out to the lower left, +1 to the lower right
  float startAngle = 0;  // the heading a fire and a retirement set
  float originX = 0, originY = 0;
  float speeds[7] = {};
  float drawBase = 0;  // drawn at int(drawBase − heading in degrees)
  const int* picture = nullptr;
  BulletBox box = {};
  // The turn of the heading in each frame of the swing, whatever frameDelta.
  float swingStep = static_cast<float>(kPi / 160.0);
  // The picture of the head (the last, fastest segment); null: `picture`.
  const int* headPicture = nullptr;
  // Whether a retired segment is still tested against the ship where it
  // lies (the gunship's are; a boss's are not).
  bool testsRetired = true;
  // Added to the launch x after originX, for a chain whose launch point is
  // written as an offset from another chain's.
  float originShiftX = 0.0f;
};

template <class Slot>
void SwingingChainFire(ChainSegment (*rows)[7], const Slot* slots, int slotCount, const SwingingChainDesc& d) {
  for (int i = 0; i < slotCount; ++i) {
    for (int s = 0; s < 7; ++s) {
      ChainSegment& c = rows[i][s];
      if (c.active != 0) continue;
      c.active = 1;
      c.swingTimer = 0.0f;
      c.angle = d.startAngle;
      c.driftX = c.driftY = 0.0f;
      c.x = slots[i].x + d.originX + d.originShiftX;
      c.y = slots[i].y + d.originY;
      for (int r = 0; r < 7; ++r) rows[i][r].speed = d.speeds[r];
    }
  }
}
void SwingingChainMove(ChainSegment (*rows)[7], int slotCount, const SwingingChainDesc& d);
void SwingingChainDraw(ChainSegment (*rows)[7], int slotCount, const SwingingChainDesc& d);
int ChainDrawAngle(const SwingingChainDesc& d, float angle);

// ---- A bullet group: its owner's slot table and its description ----

template <class Slot, class Desc>
struct BulletGroup {
  const Slot* owner;
  int ownerSlots;
  Desc desc;
};

template <class Slot, std::size_t N, class Desc>
constexpr BulletGroup<Slot, Desc> OwnedBy(Slot (&table)[N], const Desc& desc) {
  return {table, static_cast<int>(N), desc};
}
