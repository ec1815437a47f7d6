#include "game/enemies/fan_volley.h"

#include <cmath>

#include "engine/draw.h"
#include "engine/draw_effects.h"
#include "engine/system.h"
#include "engine/trunc.h"
#include "game/enemies/aim.h"
#include "game/player/player.h"
#include "game/shell/layout.h"
#include "game/stages/weapons/bullet.h"
#include "game/stages/weapons/ring_shot.h"

namespace {

constexpr double kSpread = 2.0 * kPi / 30.0;  // 12 degrees

// clang-format off
const FanLookInfo kLooks[] = {
  // size frames every  margin box x      box y
    {30,  0,     false, 30,    0,   30,   10, 30},  // cruiser arrow
    {39,  0,     true,  40,    -10, 30,   0,  30},  // boss arrow
    {20,  24,    true,  20,    10,  30,   20, 30},  // animated ball
    {20,  0,     true,  20,    10,  30,   20, 30},  // static ball
    {16,  16,    true,  16,    14,  30,   24, 30},  // spinner ball
};
// clang-format on

double Degrees(float angle) { return static_cast<double>(angle) * 180.0 / kPi; }

}  // namespace

const FanLookInfo& FanLookOf(FanLook look) { return kLooks[static_cast<int>(look)]; }

float FanVolleyHeading(float dx, float dy, int shotInVolley, int shots) {
  const int h = (shots - 1) / 2;
  const double offset = shotInVolley * kSpread - h * kSpread;
  return AimAngle(dx, dy, static_cast<float>(offset));
}

// Every counter moves together. Wrapped before the keys are compared, a
// counter never holds the wrap value when tested, so a key equal to the
// wrap never fires; wrapped after, the wrap value is the cycle's last count.
template <class Shot>
void FanVolleySchedule(Shot* pool, const FanVolleyDesc& d) {
  const int n = d.shots, records = 5 * d.shots;
  const bool wrapFirst = d.wrapOrder == FanWrap::BeforeKeys;
  for (int r = 0; r < records; ++r) {
    pool[r].volleyCounter += 1;
    if (wrapFirst && pool[r].volleyCounter >= d.wrap) pool[r].volleyCounter = 0;
  }
  for (int g = 0; g < 5; ++g)
    for (int r = g * n; r < (g + 1) * n; ++r)
      if (pool[r].volleyCounter == d.keys[g]) FanVolleySpawn(pool, d, r, g * n);
  if (!wrapFirst)
    for (int r = 0; r < records; ++r)
      if (pool[r].volleyCounter >= d.wrap) pool[r].volleyCounter = 0;
}

template <class Shot>
void FanVolleySpawn(Shot* pool, const FanVolleyDesc& d, int record, int first) {
  Shot& s = pool[record];
  if (s.active != 0) return;
  s.active = 1;
  s.x = *d.ownerX + d.muzzleX;
  s.y = *d.ownerY + d.muzzleY;
  s.x0 = s.x;
  s.y0 = s.y;
  s.speed = d.speed;
  s.dx = playerX + d.aim - s.x;
  s.dy = playerY + d.aim - s.y;
  s.angle = FanVolleyHeading(s.dx, s.dy, record - first, d.shots);
}

template <class Shot>
void FanVolleyMove(Shot* pool, const FanVolleyDesc& d) {
  const FanLookInfo& look = FanLookOf(d.look);
  const float right = static_cast<float>(layout->screenWidth), bottom = static_cast<float>(layout->screenHeight);
  for (int r = 0; r < 5 * d.shots; ++r) {
    Shot& s = pool[r];
    if (s.active == 0) continue;
    s.y += std::sin(s.angle) * s.speed * frameDelta;
    s.x += std::cos(s.angle) * s.speed * frameDelta;
    if (s.x > right || s.x < -look.margin || s.y > bottom || s.y < -look.margin || bombActive == 1) {
      s.active = 0;
      s.x = kParkX;
      s.y = kParkY;
    }
    if (playerAlive != 0) {
      const float ex = s.x - playerX, ey = s.y - playerY;
      if (look.boxLeft <= ex && ex <= look.boxRight && look.boxTop <= ey && ey <= look.boxBottom) playerAlive = 0;
    }
  }
}

template <class Shot>
void FanVolleyDraw(Shot* pool, const FanVolleyDesc& d) {
  const FanLookInfo& look = FanLookOf(d.look);
  for (int r = 0; r < 5 * d.shots; ++r) {
    Shot& s = pool[r];
    if (!look.drawsEveryRecord && s.active == 0) continue;
    const int X = TruncToInt(s.x), Y = TruncToInt(s.y);
    // Every look draws a size × size square. Most records wait parked far
    // off the screen, where a draw would leave every pixel as it is; their
    // headings and cells still move on.
    const bool seen = ReachesPlayfield(X, Y, look.size, look.size);
    switch (d.look) {
      case FanLook::CruiserArrow:
        // The whole difference is truncated here, not the heading alone.
        if (seen)
          zuDraw::DrawObjectRotated(X, Y, X + 30, Y + 30, WrapDegrees(TruncToInt(270.0 - Degrees(s.angle))), *d.picture,
                                    0, 0, 30, 30);
        break;
      case FanLook::BossArrow:
        // Only FanShot keeps the heading it is drawn at.
        if constexpr (requires { s.drawAngle; }) {
          s.drawAngle = TruncToInt(Degrees(s.angle));
          if (seen)
            zuDraw::DrawObjectRotated(X, Y, X + 39, Y + 39, WrapDegrees(270 - s.drawAngle), *d.picture, 0, 0, 39, 39);
        }
        break;
      case FanLook::AnimatedBall:
      case FanLook::SpinnerBall:
        if (seen)
          zuDraw::DrawObjectAdditive(X, Y, *d.picture, look.size * s.frame, 0, look.size * s.frame + look.size,
                                     look.size);
        s.frame += 1;
        if (s.frame >= look.frames) s.frame = 0;
        break;
      case FanLook::StaticBall:
        if (seen) zuDraw::DrawObjectAdditive(X, Y, *d.picture, 0, 0, 20, 20);
        break;
    }
  }
}

template void FanVolleySchedule(FanShot*, const FanVolleyDesc&);
template void FanVolleySpawn(FanShot*, const FanVolleyDesc&, int, int);
template void FanVolleyMove(FanShot*, const FanVolleyDesc&);
template void FanVolleyDraw(FanShot*, const FanVolleyDesc&);
template void FanVolleySchedule(SpinnerFanShot*, const FanVolleyDesc&);
template void FanVolleySpawn(SpinnerFanShot*, const FanVolleyDesc&, int, int);
template void FanVolleyMove(SpinnerFanShot*, const FanVolleyDesc&);
template void FanVolleyDraw(SpinnerFanShot*, const FanVolleyDesc&);
template void FanVolleySchedule(RingShot*, const FanVolleyDesc&);
template void FanVolleySpawn(RingShot*, const FanVolleyDesc&, int, int);
template void FanVolleyMove(RingShot*, const FanVolleyDesc&);
template void FanVolleyDraw(RingShot*, const FanVolleyDesc&);
