/*
 * Moves, tests and draws the enemy bullet kinds. LineShots travel along their angle at speed ×
 * frameDelta, FallingShots by vy (and optionally sideways by vx), ChainSegments along a heading
 * that swings for a while after launch. Each Move function clears what leaves its bounds or is
 * swept by an active bomb, and calls TestShip for each record at its current position; the chain
 * alone skips inactive segments unless testsRetired is set. DrawBullet is the shared painter, and
 * the caller's frame counter holds its animation state.
 */
#include "game/enemies/bullets.h"

#include <cmath>

#include "engine/draw.h"
#include "engine/draw_effects.h"
#include "engine/system.h"

// Additive looks with frames > 0 pick a cell from a strip and advance frame, wrapping at
// look.frames: with cellLeft 0, cellW 16 and frame 2 the cell is 32 to 48, and with 4 frames the
// sequence is 0, 1, 2, 3, 0. Rotated looks draw the cell at 0,0, turned by ArrowDrawAngle, and
// leave frame alone.
void DrawBullet(const BulletLook& look, float x, float y, float heading, int32_t& frame) {
  const int X = TruncToInt(x), Y = TruncToInt(y);
  if (look.blit == BulletBlit::Rotated) {
    zuDraw::DrawObjectRotated(X + look.left, Y + look.top, X + look.right, Y + look.bottom, ArrowDrawAngle(heading),
                              *look.picture, 0, 0, look.cellW, look.cellH);
    return;
  }
  const int left = look.cellLeft + (look.frames > 0 ? look.cellW * frame : 0);
  zuDraw::DrawObjectAdditive(X + look.left, Y + look.top, *look.picture, left, 0, left + look.cellW, look.cellH);
  if (look.frames > 0) {
    frame += 1;
    if (frame >= look.frames) frame = 0;
  }
}

void StepLineShot(LineShot& s) {
  // Angles are screen radians: pi/2 moves straight down, 0 to the right.
  s.y += std::sin(s.angle) * s.speed * frameDelta;
  s.x += std::cos(s.angle) * s.speed * frameDelta;
}

// ---- Aimed shots ----

void AimedShotMove(LineShot* shots, int first, int count, const AimedShotDesc& d) {
  for (int i = first; i < first + count; ++i) {
    LineShot& s = shots[i];
    if (s.active != 0) StepLineShot(s);
    // A record cleared here is parked, yet the ship test below still runs at its position.
    if (LineShotOut(s, d.size, d.right) || bombActive == 1) {
      s.active = 0;
      ParkBullet(s.x, s.y);
    }
    TestShip(d.box, s.x, s.y);
  }
}

void AimedShotDraw(LineShot* shots, int first, int count, const BulletLook& look) {
  for (int i = first; i < first + count; ++i)
    if (shots[i].active != 0) DrawBullet(look, shots[i].x, shots[i].y, shots[i].angle, shots[i].frame);
}

// ---- Graded lines ----

// The whole line leaves with its record 0 and its records stay where they
// are; the inactive records are still tested against the ship.
void SlotGradedLineMove(LineShot (*rows)[5], int first, int count, const SlotGradedLineDesc& d) {
  for (int i = first; i < first + count; ++i) {
    LineShot* row = rows[i];
    for (int b = 0; b < 5; ++b) {
      LineShot& s = row[b];
      if (s.active != 0) StepLineShot(s);
      // Record 0 is stepped first in each row, so the test for records 1 to 4 sees its position
      // after this call's move.
      if (LineShotOut(row[0], d.size, d.right) || bombActive == 1) s.active = 0;
      TestShip(d.box, s.x, s.y);
    }
  }
}

void SlotGradedLineDraw(LineShot (*rows)[5], int first, int count, const BulletLook& look, const float* heading) {
  for (int i = first; i < first + count; ++i)
    for (LineShot& s : rows[i])
      if (s.active != 0) DrawBullet(look, s.x, s.y, heading ? heading[0] : s.angle, s.frame);
}

void FixedGradedLineMove(LineShot* line, int count, const FixedGradedLineDesc& d) {
  for (int b = 0; b < count; ++b) {
    LineShot& s = line[b];
    if (s.active != 0) StepLineShot(s);
    if (LineShotOut(s, d.size, d.right) || bombActive == 1) {
      s.active = 0;
      ParkBullet(s.x, s.y);
    }
    TestShip(d.box, s.x, s.y);
  }
}

void FixedGradedLineDraw(LineShot* line, int count, const FixedGradedLineDesc& d) {
  // Unlike the other draw functions, this one does not check active: each of the count records is
  // drawn.
  for (int b = 0; b < count; ++b) DrawBullet(d.look, line[b].x, line[b].y, line[b].angle, line[b].frame);
}

// ---- Falling groups ----

void FallingGroupMove(FallingShot* shots, int count, const FallingGroupDesc& d) {
  // 480 or 600, following the layout.
  const float bottom = BoundValue(kScreenBottom);
  for (int i = 0; i < count; ++i) {
    FallingShot& s = shots[i];
    if (s.active != 0) {
      s.y += s.vy * frameDelta;
      // A sideways factor of 0 leaves x fixed; otherwise it scales each shot's vx.
      if (d.sideways != 0.0f) s.x += d.sideways * s.vx * frameDelta;
    }
    // A shot goes only once it lies wholly above the top (height 16 at y -17) or starts below the
    // bottom; the bomb clears it only when testsBomb is set.
    if (s.y + d.height < 0.0f || s.y > bottom || (d.testsBomb && bombActive == 1)) {
      s.active = 0;
      ParkBullet(s.x, s.y);
    }
    TestShip(d.box, s.x, s.y);
  }
}

void FallingGroupDraw(FallingShot* shots, int count, const FallingGroupDesc& d) {
  for (int i = 0; i < count; ++i)
    if (shots[i].active != 0) DrawBullet(d.look, shots[i].x, shots[i].y, 0.0f, shots[i].frame);
}

// ---- Swinging chains ----

void SwingingChainMove(ChainSegment (*rows)[7], int slotCount, const SwingingChainDesc& d) {
  const float dt = frameDelta;
  const float right = BoundValue(kScreenRight), bottom = BoundValue(kScreenBottom);
  for (int i = 0; i < slotCount; ++i) {
    ChainSegment* row = rows[i];
    for (int s = 0; s < 7; ++s) {
      ChainSegment& c = row[s];
      if (c.active != 0) {
        c.y += d.side * (std::sin(c.angle) * c.speed * dt);
        c.x += d.side * (std::cos(c.angle) * c.speed * dt);
        // The swing turns by a fixed step per call, not per second.
        c.swingTimer += 20.0f * dt;
        if (c.swingTimer >= 0.0f && c.swingTimer <= 17.0f) c.angle += d.side * d.swingStep;
        if (c.swingTimer >= 17.0f) c.swingTimer = 18.0f;
        // Segment 0 drifts by 16, segment 1 by 9, segment 2 by 2, and segment 6 by -26. Each call
        // applies the drift stored by the previous call, so the first active call after a reset
        // drifts by 0.
        const float drift = static_cast<float>(16 - 7 * s);
        c.y -= c.driftY * dt;
        c.driftY = drift;
        c.x += d.side * (c.driftX * dt);
        c.driftX = drift;
      }
      const ChainSegment& lead = row[0];
      // Only the lead segment (30 px square) is tested, and its leaving resets every segment of
      // the row to its starting angle with its timer and drifts at zero.
      if (lead.x + 30.0f < 0.0f || lead.x > right || lead.y + 30.0f < 0.0f || lead.y > bottom) {
        c.active = 0;
        c.swingTimer = 0.0f;
        c.angle = d.startAngle;
        c.driftX = c.driftY = 0.0f;
      }
      if (d.testsRetired || c.active != 0) TestShip(d.box, c.x, c.y);
    }
  }
}

int ChainDrawAngle(const SwingingChainDesc& d, float angle) {
  // drawBase 270 and angle 0 give 270; a result of -30 wraps to 330.
  return WrapDegrees(TruncToInt(d.drawBase - static_cast<double>(angle) * 180.0 / kPi));
}

void SwingingChainDraw(ChainSegment (*rows)[7], int slotCount, const SwingingChainDesc& d) {
  for (int i = 0; i < slotCount; ++i)
    for (int s = 0; s < 7; ++s) {
      const ChainSegment& c = rows[i][s];
      if (c.active == 0) continue;
      const int X = TruncToInt(c.x), Y = TruncToInt(c.y);
      // The last segment of the row uses the head picture when one is set.
      const int* picture = s == 6 && d.headPicture != nullptr ? d.headPicture : d.picture;
      zuDraw::DrawObjectRotated(X, Y, X + 30, Y + 30, ChainDrawAngle(d, c.angle), *picture, 0, 0, 30, 30);
    }
}
