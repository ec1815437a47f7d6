#include "game/stages/weapons/falling_spread.h"

#include "engine/draw.h"
#include "engine/draw_effects.h"

void FallingSpreadSchedule(FallingShot* pool, int count, const FallingSpreadDesc& d) {
  for (int r = 0; r < count; ++r)
    if (++pool[r].volleyCounter >= d.wrap) pool[r].volleyCounter = 0;
  for (int g = 0; g < count / d.members; ++g) {
    const int first = g * d.members;
    for (int r = first; r < first + d.members; ++r)
      if (pool[r].volleyCounter == d.keys[g]) FallingSpreadSpawn(pool, d, r, first);
  }
}

void FallingSpreadSpawn(FallingShot* pool, const FallingSpreadDesc& d, int record, int groupFirst) {
  FallingShot& r = pool[record];
  if (r.active != 0) return;
  r.active = 1;
  r.x = *d.ownerX + d.muzzleX;
  // The release puts every member of the group back at its height (and, for
  // a shaped group, at its place across), live members included.
  for (int m = 0; m < d.members; ++m) {
    pool[groupFirst + m].y = *d.ownerY + d.memberY[m];
    if (d.groupShape) pool[groupFirst + m].x = *d.ownerX + d.muzzleX + d.memberX[m];
  }
}

void FallingSpreadMove(FallingShot* pool, int count, const FallingSpreadDesc& d) {
  // Parked records drift too, far below the screen; a release puts them back.
  // (m is r % d.members, counted along rather than divided out per record.)
  for (int r = 0, m = 0; r < count; ++r, m = m + 1 == d.members ? 0 : m + 1) pool[r].x += d.sideways[m] * frameDelta;
  const float bottom = ScreenBottom();
  for (int r = 0; r < count; ++r) {
    FallingShot& s = pool[r];
    if (s.active == 0) continue;
    s.vy = d.fall;
    s.vx = d.sideSpeed;
    s.y += s.vy * frameDelta;
    s.x += s.vx * frameDelta;
    if (s.y > bottom || (d.testsBomb && bombActive == 1)) ParkShot(s);
    HitsShip(d.box, s.x, s.y);
  }
}

void FallingSpreadDraw(FallingShot* pool, int count, const FallingSpreadDesc& d) {
  const int picture = *d.picture;
  // m is i % d.members, counted along rather than divided out per record.
  for (int i = 0, m = 0; i < count; ++i, m = m + 1 == d.members ? 0 : m + 1) {
    const int r = d.drawsLastMemberFirst ? i - m + (d.members - 1 - m) : i;
    FallingShot& s = pool[r];
    int cell = 0;
    if (d.style == SpreadStyle::MemberCell) cell = d.memberCells[r - (i - m)];
    if (d.style == SpreadStyle::Animated) cell = s.frame;
    const int left = d.cellWidth * cell;
    const int x = TruncToInt(s.x);
    const int y = TruncToInt(s.y);
    if (ReachesPlayfield(x, y, d.cellWidth, d.cellHeight)) {
      if (d.blit == SpreadBlit::Keyed)
        zuDraw::DrawObject(x, y, picture, left, 0, left + d.cellWidth, d.cellHeight);
      else
        zuDraw::DrawObjectAdditive(x, y, picture, left, 0, left + d.cellWidth, d.cellHeight);
    }
    if (d.style == SpreadStyle::Animated && ++s.frame >= d.frames) s.frame = 0;
  }
}
