// The swarm: fifteen small craft driven one slot at a time. The caller picks
// per slot the movement pattern, the body and the looks of its two bullet
// groups; everything else is the family template's.
#include <cmath>

#include "engine/draw.h"
#include "engine/system.h"
#include "engine/trunc.h"
#include "game/enemies/bullets.h"
#include "game/enemies/explosion.h"
#include "game/enemies/families.h"
#include "game/enemies/pools.h"
#include "game/enemies/swarm.h"
#include "game/shell/assets.h"
#include "platform/random.h"

namespace {

// clang-format off
// Stepped drift (patterns 3 and 4): vx only, under a fixed fall.
const SwarmWindow kDriftWindows[] = {
  // lo   hi   vx   vy
    {0,   20,  10,  0},
    {21,  40,  15,  0},
    {41,  60,  20,  0},
    {61,  80,  30,  0},
    {81,  100, 40,  0},
    {101, 120, 70,  0},
    {121, 140, 120, 0},
    {141, 160, 160, 0},
    {161, 380, 180, 0},
};
// Swerve (patterns 5 and 6).
const SwarmWindow kSwerveWindows[] = {
  // lo  hi   vx   vy
    {0,  10,  0,   220},
    {11, 20,  40,  220},
    {21, 30,  110, 220},
    {31, 40,  160, 220},
    {41, 50,  210, 220},
    {51, 60,  255, 220},
    {61, 70,  310, 220},
    {71, 80,  240, 220},
    {81, 90,  180, 220},
    {91, 200, 90,  0},
};
// Loop (patterns 7 and 8).
const SwarmWindow kLoopWindows[] = {
  // lo   hi   vx    vy
    {0,   10,  0,    320},
    {11,  20,  40,   280},
    {21,  30,  110,  260},
    {31,  40,  160,  240},
    {41,  50,  180,  220},
    {51,  60,  200,  220},
    {61,  70,  220,  220},
    {71,  80,  200,  220},
    {81,  90,  180,  120},
    {91,  100, 90,   0},
    {101, 110, 0,    -90},
    {111, 120, -30,  -130},
    {121, 130, -60,  -160},
    {131, 140, -90,  -190},
    {141, 150, -180, -220},
    {151, 260, -240, -220},
};
// clang-format on

template <int N>
constexpr SwarmPattern Windowed(float side, float fall, bool setsVy, float rate, float wrap,
                                const SwarmWindow (&w)[N]) {
  // Takes the window count from the array's own length, so windowCount always matches its table;
  // kLoopWindows, for example, yields 16.
  return {.motion = SwarmMotion::Windows,
          .side = side,
          .fall = fall,
          .setsVy = setsVy,
          .rate = rate,
          .wrap = wrap,
          .windows = w,
          .windowCount = N};
}

// One way a swarm craft looks: a body picture plus up to flameCount flame pictures, each placed by
// its offset from the slot's truncated x, y.
struct SwarmBody {
  const int* flame = nullptr;
  int flameCount = 0;
  int flameDx[2] = {}, flameDy[2] = {};
  const int* body = nullptr;
  int w = 0, h = 0, dx = 0, dy = 0;  // the body's size and where it is drawn against x, y
};

// Indexed by SwarmDraw's bodyType, 0 to 4. Body 0 has no flame, so the flame loop draws nothing
// for it. Bodies 1 to 4 set no dx, dy and are drawn at x, y itself.
const SwarmBody kBodies[5] = {
    {.body = &imgSZAK1, .w = 60, .h = 60, .dx = 5, .dy = 10},
    {.flame = &imgZFIRE1, .flameCount = 1, .flameDx = {25}, .flameDy = {-40}, .body = &imgSZAK10, .w = 70, .h = 80},
    {.flame = &imgZFIRE2,
     .flameCount = 2,
     .flameDx = {5, 55},
     .flameDy = {-54, -54},
     .body = &imgSZAK9,
     .w = 80,
     .h = 80},
    {.flame = &imgZFIRE2,
     .flameCount = 2,
     .flameDx = {12, 48},
     .flameDy = {-54, -54},
     .body = &imgSZAK6,
     .w = 80,
     .h = 80},
    {.flame = &imgZFIRE2,
     .flameCount = 2,
     .flameDx = {12, 48},
     .flameDy = {-54, -54},
     .body = &imgSZAK8,
     .w = 80,
     .h = 80},
};

// Picked by the slot's explosionStyle. SwarmSpawn sets 0 to 3, and SwarmDraw maps any value
// outside 0 to 4 to entry 0.
const PuffSet* const kStyles[5] = {&kPuffCluster, &kPuffCluster, &kPuffSwarmStyle2, &kPuffSixA, &kPuffSwarmStyle4};

const ExitBounds kSwarmExit = {Fixed(-80), kScreenRight, Fixed(-80), kScreenBottom};

// A 16-by-16 ball with 24 frames; the inset form differs only by a left and top of 2.
constexpr BulletLook kBall16 = {.picture = &imgVAL16241, .cellW = 16, .cellH = 16, .frames = 24};
constexpr BulletLook kBall16Inset = {
    .picture = &imgVAL16241, .cellW = 16, .cellH = 16, .frames = 24, .left = 2, .top = 2};
// The arrows are turned into (x − 5, y − 5)–(x + 30, y + 30).
constexpr BulletLook Arrow(const int* picture) {
  return {.blit = BulletBlit::Rotated,
          .picture = picture,
          .cellW = 30,
          .cellH = 30,
          .left = -5,
          .top = -5,
          .right = 30,
          .bottom = 30};
}

}  // namespace

// clang-format off
const SwarmPattern kSwarmPatterns[9] = {
    {.motion = SwarmMotion::Dive, .side = 1},
    {.motion = SwarmMotion::Track, .side = 1},
    {.motion = SwarmMotion::Zigzag, .side = 1, .rate = 10, .wrap = 41},
  //         side fall setsVy rate wrap windows
    Windowed(1,   120, false, 10,  381, kDriftWindows),
    Windowed(-1,  120, false, 10,  381, kDriftWindows),
    Windowed(1,   0,   true,  40,  201, kSwerveWindows),
    Windowed(-1,  0,   true,  40,  201, kSwerveWindows),
    Windowed(1,   0,   true,  80,  261, kLoopWindows),
    Windowed(-1,  0,   true,  80,  261, kLoopWindows),
};
// clang-format on

const AimedShotDesc kSwarmAimedShot = {
    .muzzleX = 25,
    .muzzleY = 50,
    .aim = 15,
    .speedRange = 50,
    .speedBase = 130,
    .throwaways = 1,
    .throwRange = {80, 0},
    .throwBase = {100, 0},
    .size = 30,
    .right = kScreenRight,
    .box = {10, 30, 20, 30},
    .look = kBall16,
};
// Index is SwarmAimedShotDraw's look: 0 the ball, 1 an arrow. Any other look draws nothing.
const BulletLook kSwarmAimedShotLooks[2] = {kBall16, Arrow(&imgVALL302)};
const SlotGradedLineDesc kSwarmGradedLine = {
    .muzzleX = 25,
    .muzzleY = 25,
    .aim = 15,
    .speeds = {260, 280, 300, 320, 340},
    .size = 30,
    .right = kScreenRight,
    .box = {10, 30, 10, 30},
    .look = kBall16Inset,
};
// Index is SwarmGradedLineDraw's look: 0 the inset ball, 1 and 2 arrows cut from two different
// pictures.
const BulletLook kSwarmGradedLineLooks[3] = {kBall16Inset, Arrow(&imgVALL301), Arrow(&imgVALL302)};

// A live slot returns at once, so a repeated call never resets a craft in flight. Random ranges
// are vy 70 to 139 and vx 20 to 39; a draw of 75 gives vy = 75 % 70 + 70 = 75. explosionPass and
// hitGuard are left alone here, because the end of an explosion in SwarmDraw clears them.
void SwarmSpawn(int i) {
  SwarmRecord& r = swarmTable[i];
  if (r.active != 0) return;
  r.x = static_cast<float>(plat::Rand() % 320) + BoundValue(Field(120));
  r.y = -80.0f;
  r.explosionStyle = plat::Rand() % 4;
  r.vy = static_cast<float>(plat::Rand() % 70 + 70);
  r.vx = static_cast<float>(plat::Rand() % 20 + 20);
  r.active = 1;
  r.destroyed = 0;
  r.explosionFrame = 0;
  r.flameFrame = 0;
  // Restarts the pattern timer so windowed patterns begin from their first window.
  r.patternTimer = 0.0f;
}

// Position moves with the current velocity before any pattern rule changes it, so a new vx or vy
// takes effect on the next frame.
static void SwarmMove(SwarmRecord& r, const SwarmPattern& p) {
  const float dt = frameDelta;
  switch (p.motion) {
    case SwarmMotion::Dive:
      r.y += r.vy * dt;
      break;
    case SwarmMotion::Track:
      r.y += r.vy * dt;
      r.x += r.vx * dt;
      // When x equals playerX, neither test passes and vx keeps its value, at first the spawn's 20
      // to 39.
      if (r.x > playerX) r.vx = -50.0f;
      if (r.x < playerX) r.vx = 50.0f;
      break;
    case SwarmMotion::Zigzag:
      r.y += r.vy * dt;
      // At rate 10, the first 2 s move right at vx and the next 2 s move back. At exactly 20 both
      // ranges apply and cancel; from 40 until the wrap at 41 there is no sideways move.
      r.patternTimer += p.rate * dt;
      if (r.patternTimer >= 0.0f && r.patternTimer <= 20.0f) r.x += r.vx * dt;
      if (r.patternTimer >= 20.0f && r.patternTimer <= 40.0f) r.x -= r.vx * dt;
      if (r.patternTimer >= p.wrap) r.patternTimer = 0.0f;
      break;
    case SwarmMotion::Windows: {
      // Drift patterns fall at a fixed 120 px/s. The others fall at vy, which their windows set.
      // side mirrors only x.
      r.y += (p.fall != 0.0f ? p.fall : r.vy) * dt;
      r.x += p.side * (r.vx * dt);
      r.patternTimer += p.rate * dt;
      const float t = r.patternTimer;
      // Both ends are inclusive. A t between two integer windows, such as 20.5 in the drift table,
      // matches none and keeps the last vx. Example: pattern 3 after 2.5 s has t = 25, giving vx
      // 15. The loop at t = 120 sets vx -30 and vy -130, so the craft climbs and turns left.
      for (int w = 0; w < p.windowCount; ++w) {
        const SwarmWindow& win = p.windows[w];
        if (t < win.lo || t > win.hi) continue;
        r.vx = win.vx;
        if (p.setsVy) r.vy = win.vy;
      }
      // The wrap comes after the windows are read.
      if (r.patternTimer >= p.wrap) r.patternTimer = 0.0f;
      break;
    }
  }
}

// A pattern outside 0 to 8 skips the move. The exit test runs even for an inactive slot.
void SwarmUpdate(int i, int pattern) {
  SwarmRecord& r = swarmTable[i];
  if (r.active != 0 && pattern >= 0 && pattern <= 8) SwarmMove(r, kSwarmPatterns[pattern]);
  if (Beyond(kSwarmExit, r.x, r.y)) {
    r.active = 0;
    r.x = kParkX;
    r.y = kParkY;
  }
}

// A destroyed slot shows only its explosion; when ExplosionFrame reports the end, the slot is
// cleared and parked. Otherwise the flames come from a strip of 20-by-70 frames: with flameFrame 3
// the source is x 60 to 80. flameFrame cycles 0 to 19 even for a flameless body, and the body is
// drawn after the flames.
void SwarmDraw(int i, int bodyType) {
  SwarmRecord& r = swarmTable[i];
  if (r.destroyed > 0) {
    const int style = r.explosionStyle >= 0 && r.explosionStyle <= 4 ? r.explosionStyle : 0;
    const ExplosionDesc e = {kStyles[style], &kPuffClusterPlain, 9, WreckMotion::Stops};
    if (ExplosionFrame(e, r.explosionFrame, r.explosionPass, r.x, r.y, r.vx, r.vy)) {
      r.active = 0;
      r.destroyed = 0;
      r.hitGuard = 0;
      r.explosionFrame = 0;
      r.explosionPass = 0;
      r.x = kParkX;
      r.y = kParkY;
    }
    return;
  }
  // An unknown body draws nothing and leaves flameFrame unchanged.
  if (bodyType < 0 || bodyType > 4) return;
  const SwarmBody& b = kBodies[bodyType];
  const int X = TruncToInt(r.x), Y = TruncToInt(r.y);
  const int f = r.flameFrame;
  for (int k = 0; k < b.flameCount; ++k)
    zuDraw::DrawObject(X + b.flameDx[k], Y + b.flameDy[k], *b.flame, 20 * f, 0, 20 * f + 20, 70);
  r.flameFrame += 1;
  if (r.flameFrame > 19) r.flameFrame = 0;
  zuDraw::DrawObject(X + b.dx, Y + b.dy, *b.body, 0, 0, b.w, b.h);
}

// Each wrapper binds the swarm's pool, table and descriptor to slot i.
void SwarmAimedShotFire(int i) { AimedShotFire(swarmAimedShotPool, swarmTable, i, 1, kSwarmAimedShot); }
void SwarmAimedShotMove(int i) { AimedShotMove(swarmAimedShotPool, i, 1, kSwarmAimedShot); }
void SwarmAimedShotDraw(int i, int look) {
  if (look >= 0 && look <= 1) AimedShotDraw(swarmAimedShotPool, i, 1, kSwarmAimedShotLooks[look]);
}

void SwarmGradedLineFire(int i) { SlotGradedLineFire(swarmGradedLinePool, swarmTable, i, 1, kSwarmGradedLine); }
void SwarmGradedLineMove(int i) { SlotGradedLineMove(swarmGradedLinePool, i, 1, kSwarmGradedLine); }
// With look 2, the same index i is used in the aimed-shot pool, so slot i's line follows slot i's
// aimed shot.
void SwarmGradedLineDraw(int i, int look) {
  if (look < 0 || look > 2) return;
  // Look 2 turns every arrow of the line to the slot's aimed shot.
  SlotGradedLineDraw(swarmGradedLinePool, i, 1, kSwarmGradedLineLooks[look],
                     look == 2 ? &swarmAimedShotPool[i].angle : nullptr);
}
