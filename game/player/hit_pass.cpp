// The hit pass of the player's weapons: once a frame it picks up the power
// item, moves the wide, narrow and barrage shots and settles every hit they
// make on the enemy families and the bosses. The bomb's shards are settled
// against the same tables (BombShardHits).
//
// Every box bound is inclusive, and every float position is truncated to a
// whole pixel before it enters a box. The pass reads neither a slot's
// active nor its destroyed word: a wreck still exploding where it was hit
// is hit, destroyed and scored again on every frame a shot meets it, and a
// parked slot is out of reach only by where it is parked.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>

#include "engine/system.h"
#include "engine/trunc.h"
#include "game/enemies/destroy.h"
#include "game/player/player.h"
#include "game/player/pools.h"
#include "game/shell/hud.h"
#include "game/stages/mark_hit.h"

namespace {

enum ShotKindIndex { kWideShot, kNarrowShot, kBarrageShot, kBombShard, kShotKinds };

// ---- Enemy families ----

// One shot kind's test against one family: slots with y below yBound are
// not tested; the box is ex + xlo .. ex + xhi by ey - 60 .. ey + 50. The
// bomb does not test the swarm: its bound is one no slot reaches.
struct EnemyBox {
  float yBound;
  int xlo, xhi;
  int points;
};

// lo <= v <= hi with the bounds worked out wide, so no position can overflow.
bool Within(int64_t v, int64_t lo, int64_t hi) { return lo <= v && v <= hi; }

// A shot at (sx, sy) meets every slot of the 25 families in table and slot
// order, a slot that passes its family's guard and height bound for the
// shot kind being hit when the shot lies in its box. The slots' positions
// and guards cannot change while the hits are settled: a destroy only marks
// its slot, and scoring and boss hits touch no enemy record. So the slots
// that pass are gathered once, with their boxes in whole pixels, for a
// whole pass of shots (or for one bomb shard), and every shot of the kind
// meets just those, in that order: the same destroys and scores in the same
// sequence as reading every slot for every shot.
struct ReachableSlot {
  int64_t xlo, xhi, ylo, yhi;  // the box, bounds included
  int points;
  void (*destroy)(int);
  int slot;
};

// The places a pass tests its shots at, bounds included. A slot whose box
// misses this rectangle is met by none of them, and leaving it out of the
// gathered slots changes no answer: most slots wait parked, far from every
// shot.
struct ShotSpan {
  int64_t xlo = std::numeric_limits<int64_t>::max(), xhi = std::numeric_limits<int64_t>::min();
  int64_t ylo = std::numeric_limits<int64_t>::max(), yhi = std::numeric_limits<int64_t>::min();
  void Add(int x, int y) {
    xlo = std::min<int64_t>(xlo, x);
    xhi = std::max<int64_t>(xhi, x);
    ylo = std::min<int64_t>(ylo, y);
    yhi = std::max<int64_t>(yhi, y);
  }
  bool Empty() const { return xlo > xhi; }
  bool Meets(int64_t bxlo, int64_t bxhi, int64_t bylo, int64_t byhi) const {
    return bxlo <= xhi && xlo <= bxhi && bylo <= yhi && ylo <= byhi;
  }
};

template <auto& table, void (*destroy)(int)>
void GatherFamily(const EnemyBox& box, const ShotSpan& span, ReachableSlot*& out) {
  for (int j = 0; j < static_cast<int>(RecordCount(table)); ++j) {
    const auto& r = table[j];
    if (r.hitGuard != 0 || r.y < box.yBound) continue;
    const int64_t ex = TruncToInt(r.x), ey = TruncToInt(r.y);
    const ReachableSlot slot{ex + box.xlo, ex + box.xhi, ey - 60, ey + 50, box.points, destroy, j};
    if (span.Meets(slot.xlo, slot.xhi, slot.ylo, slot.yhi)) *out++ = slot;
  }
}

struct EnemyTarget {
  void (*gather)(const EnemyBox& box, const ShotSpan& span, ReachableSlot*& out);
  std::size_t slots;
  EnemyBox box[kShotKinds];  // wide, narrow, barrage, bomb shard
};

constexpr float kNeverY = 1e30f;

#define MOKSELA_TARGET(table, destroy) GatherFamily<table, destroy>, RecordCount(table)

// clang-format off
constexpr EnemyTarget kEnemyTargets[] = {
  //                                                 wide                  narrow                barrage               bomb shard
  {MOKSELA_TARGET(swarmTable, SwarmDestroy),                 {{-10, -40, 50, 100}, {-10, -40, 50, 100}, {-10, -40, 50, 100}, {kNeverY, 0, 0, 0}}},
  {MOKSELA_TARGET(gunshipTable, GunshipDestroy),             {{-15, -40, 50, 100}, {-10, -60, 70, 50},  {-45, -20, 70, 50}, {-45, -60, 70, 50}}},
  {MOKSELA_TARGET(lightFighterLTable, LightFighterLDestroy), {{-10, -40, 40, 100}, {-10, -60, 60, 50},  {-50, -20, 60, 50}, {-50, -60, 60, 50}}},
  {MOKSELA_TARGET(lightFighterRTable, LightFighterRDestroy), {{-10, -40, 40, 100}, {-10, -60, 60, 50},  {-50, -20, 60, 50}, {-50, -60, 60, 50}}},
  {MOKSELA_TARGET(spinnerLTable, SpinnerLDestroy),           {{-10, -40, 60, 150}, {-10, -60, 80, 50},  {-60, -20, 80, 50}, {-60, -60, 80, 50}}},
  {MOKSELA_TARGET(spinnerRTable, SpinnerRDestroy),           {{-10, -40, 60, 150}, {-10, -60, 80, 50},  {-60, -20, 80, 50}, {-60, -60, 80, 50}}},
  {MOKSELA_TARGET(bomberTable, BomberDestroy),               {{-10, -40, 60, 100}, {-10, -60, 80, 50},  {-30, -20, 80, 50}, {-30, -60, 80, 50}}},
  {MOKSELA_TARGET(sideCraftLTable, SideCraftLDestroy),       {{-10, -40, 60, 200}, {-10, -60, 80, 50},  {-30, -20, 80, 50}, {-30, -60, 80, 50}}},
  {MOKSELA_TARGET(sideCraftRTable, SideCraftRDestroy),       {{-10, -40, 60, 200}, {-10, -60, 80, 50},  {-30, -20, 80, 50}, {-30, -60, 80, 50}}},
  {MOKSELA_TARGET(cruiserLTable, CruiserLDestroy),           {{-10, 0, 140, 100},  {-10, 0, 140, 50},   {5, 0, 180, 50}, {-30, 0, 140, 50}}},
  {MOKSELA_TARGET(cruiserRTable, CruiserRDestroy),           {{-10, 0, 140, 100},  {-10, 0, 140, 50},   {5, 0, 180, 50}, {-30, 0, 140, 50}}},
  {MOKSELA_TARGET(diverLTable, DiverLDestroy),               {{-10, 0, 30, 20},    {-10, 0, 30, 50},    {-30, 0, 70, 50}, {-30, 0, 30, 50}}},
  {MOKSELA_TARGET(flankDiverLTable, FlankDiverLDestroy),     {{-10, 0, 30, 20},    {-10, 0, 30, 50},    {-30, 0, 70, 50}, {-30, 0, 30, 50}}},
  {MOKSELA_TARGET(diverTrainLTable, DiverTrainLDestroy),     {{-10, 0, 30, 20},    {-10, 0, 30, 50},    {-30, 0, 70, 50}, {-30, 0, 30, 50}}},
  {MOKSELA_TARGET(diverRTable, DiverRDestroy),               {{-10, 0, 30, 20},    {-10, 0, 30, 50},    {-30, 0, 70, 50}, {-30, 0, 30, 50}}},
  {MOKSELA_TARGET(flankDiverRTable, FlankDiverRDestroy),     {{-10, 0, 30, 20},    {-10, 0, 30, 50},    {-30, 0, 70, 50}, {-30, 0, 30, 50}}},
  {MOKSELA_TARGET(diverTrainRTable, DiverTrainRDestroy),     {{-10, 0, 30, 20},    {-10, 0, 30, 50},    {-30, 0, 70, 50}, {-30, 0, 30, 50}}},
  {MOKSELA_TARGET(topWingLTable, TopWingLDestroy),           {{-10, 0, 40, 100},   {-10, 0, 40, 50},    {-30, 0, 80, 50}, {-30, 0, 40, 50}}},
  {MOKSELA_TARGET(topWingRTable, TopWingRDestroy),           {{-10, 0, 40, 100},   {-10, 0, 40, 50},    {-30, 0, 80, 50}, {-30, 0, 40, 50}}},
  {MOKSELA_TARGET(bottomWingLTable, BottomWingLDestroy),     {{-10, 0, 40, 100},   {-10, 0, 40, 50},    {-30, 0, 80, 50}, {-30, 0, 40, 50}}},
  {MOKSELA_TARGET(bottomWingRTable, BottomWingRDestroy),     {{-10, 0, 40, 100},   {-10, 0, 40, 50},    {-30, 0, 80, 50}, {-30, 0, 40, 50}}},
  {MOKSELA_TARGET(flankWingLTable, FlankWingLDestroy),       {{-10, 0, 40, 100},   {-10, 0, 40, 50},    {-30, 0, 80, 50}, {-30, 0, 40, 50}}},
  {MOKSELA_TARGET(flankWingRTable, FlankWingRDestroy),       {{-10, 0, 40, 100},   {-10, 0, 40, 50},    {-30, 0, 80, 50}, {-30, 0, 40, 50}}},
  {MOKSELA_TARGET(riseWingLTable, RiseWingLDestroy),         {{-10, 0, 40, 100},   {-10, 0, 40, 50},    {-32, 0, 80, 50}, {-32, 0, 40, 50}}},
  {MOKSELA_TARGET(riseWingRTable, RiseWingRDestroy),         {{-10, 0, 40, 100},   {-10, 0, 40, 50},    {-30, 0, 80, 50}, {-30, 0, 40, 50}}},
};
// clang-format on
#undef MOKSELA_TARGET

// ---- Bosses ----

// The box is bx + xlo .. bx + xhi by by + 10 .. by + 200; the barrage's
// reaches further right than the main shots', the bomb's is the main one.
struct BossTarget {
  BossRecord* boss;
  void (*markHit)();
  int xlo, xhiMain, xhiBarrage;
  int points[kShotKinds];  // wide, narrow, barrage, bomb shard
  float bombDamage;        // hp per second a shard takes off
};

// clang-format off
const BossTarget kBossTargets[] = {
  {&boss1,  Boss1MarkHit,  80, 300, 340, {100, 50, 50, 50}, 40},
  {&bossA2, BossA2MarkHit, 80, 300, 340, {100, 50, 50, 50}, 40},
  {&boss5,  Boss5MarkHit,  80, 320, 360, {100, 50, 50, 50}, 40},
  {&boss3,  Boss3MarkHit,  80, 300, 340, {100, 50, 50, 50}, 40},
  {&boss4,  Boss4MarkHit,  50, 270, 310, {100, 50, 50, 50}, 40},
  {&bossA4, BossA4MarkHit, 50, 330, 370, {250, 50, 50, 50}, 35},
  {&boss2,  Boss2MarkHit,  50, 390, 430, {250, 60, 60, 60}, 35},
  {&bossA5, BossA5MarkHit, 50, 370, 410, {100, 50, 50, 50}, 40},
};
// clang-format on

constexpr float kMainShotDamage = 100.0f;  // hp per second of contact
constexpr float kBarrageShotDamage = 3.0f;

constexpr std::size_t kEnemySlots = [] {
  std::size_t n = 0;
  for (const EnemyTarget& t : kEnemyTargets) n += t.slots;
  return n;
}();

// The reachable slots of each shot kind, with their boxes also laid out column by column in 32 bits, four slots to
// a vector, for the test of every shot. A shot's position is an int, so a
// bound past the int range cuts to its end (or leaves a box no shot is in)
// without changing any answer. The lanes past the last slot hold such empty
// boxes.
typedef int32_t Ints4 __attribute__((vector_size(16)));
constexpr std::size_t kSlotVectors = (kEnemySlots + 3) / 4;
constexpr int32_t kIntMin = std::numeric_limits<int32_t>::min(), kIntMax = std::numeric_limits<int32_t>::max();

struct Reachable {
  ReachableSlot slots[kEnemySlots];
  int count = 0;
  Ints4 xlo[kSlotVectors], xhi[kSlotVectors], ylo[kSlotVectors], yhi[kSlotVectors];
};
Reachable reachable[kShotKinds];

// lo <= v <= hi for every int v, as 32-bit bounds; empty as (max, min).
void Bounds32(int64_t lo, int64_t hi, int32_t& lo32, int32_t& hi32) {
  if (lo > kIntMax || hi < kIntMin || lo > hi) {
    lo32 = kIntMax;
    hi32 = kIntMin;
    return;
  }
  lo32 = static_cast<int32_t>(std::max<int64_t>(lo, kIntMin));
  hi32 = static_cast<int32_t>(std::min<int64_t>(hi, kIntMax));
}

// The slots one kind's shots can meet in a pass that tests them within
// span, in table and slot order.
void Gather(ShotKindIndex kind, const ShotSpan& span) {
  Reachable& r = reachable[kind];
  ReachableSlot* out = r.slots;
  if (!span.Empty())
    for (const EnemyTarget& t : kEnemyTargets) t.gather(t.box[kind], span, out);
  r.count = static_cast<int>(out - r.slots);
  for (int i = 0; i < (r.count + 3) / 4 * 4; ++i) {
    int32_t xlo = kIntMax, xhi = kIntMin, ylo = kIntMax, yhi = kIntMin;
    if (i < r.count) {
      Bounds32(r.slots[i].xlo, r.slots[i].xhi, xlo, xhi);
      Bounds32(r.slots[i].ylo, r.slots[i].yhi, ylo, yhi);
    }
    r.xlo[i / 4][i % 4] = xlo;
    r.xhi[i / 4][i % 4] = xhi;
    r.ylo[i / 4][i % 4] = ylo;
    r.yhi[i / 4][i % 4] = yhi;
  }
}

void ReachableTest(ShotKindIndex kind, int sx, int sy) {
  const Reachable& r = reachable[kind];
  const Ints4 x = {sx, sx, sx, sx}, y = {sy, sy, sy, sy};
  for (int v = 0; v < (r.count + 3) / 4; ++v) {
    const Ints4 in = (r.xlo[v] <= x) & (x <= r.xhi[v]) & (r.ylo[v] <= y) & (y <= r.yhi[v]);
    if ((in[0] | in[1] | in[2] | in[3]) == 0) continue;
    for (int k = 0; k < 4; ++k) {
      if (in[k] == 0) continue;
      const ReachableSlot& s = r.slots[4 * v + k];
      s.destroy(s.slot);
      ScoreAdd(s.points);
    }
  }
}

// A main shot is used up by its first boss but still meets the bosses after
// it in the table this frame; `active` is null for a barrage shot or a bomb
// shard, which fly on.
void BossTest(ShotKindIndex kind, int sx, int sy, int32_t* active) {
  for (const BossTarget& t : kBossTargets) {
    BossRecord& b = *t.boss;
    if (b.dead != 0 || b.y < 0.0f) continue;
    const int64_t bx = TruncToInt(b.x), by = TruncToInt(b.y);
    const int xhi = kind == kBarrageShot ? t.xhiBarrage : t.xhiMain;
    if (!Within(sx, bx + t.xlo, bx + xhi) || !Within(sy, by + 10, by + 200)) continue;
    t.markHit();
    ScoreAdd(t.points[kind]);
    if (active) {
      *active = 0;
      b.hp -= kMainShotDamage * frameDelta;
    } else {
      b.hp -= (kind == kBombShard ? t.bombDamage : kBarrageShotDamage) * frameDelta;
    }
  }
}

// ---- The shots ----

constexpr int kShotGroup = 26;
constexpr int kShotTop = -60;  // a shot above this retires

// Every shot of a pass moves before the first is tested. A move reads and
// writes its own shot only; a test writes its own shot's active word and
// what no move reads (the score, the bosses, the enemies' destroyed words).
// So the hits come out as if each shot were tested as it moved, and the
// moves give the span the slots are gathered for. MovedShots keeps the shots
// a pass moved, in order, and that span.
template <std::size_t N>
struct MovedShots {
  int index[N];
  int count = 0;
  ShotSpan span;
  void Add(int i, int x, int y) {
    index[count++] = i;
    span.Add(x, y);
  }
};

// The hits of the moved shots: the slots their span meets are gathered, then
// each shot is tested where it stands. A main shot that hits a boss retires;
// the barrage's fly on.
template <class Shot, std::size_t N>
void TestMoved(ShotKindIndex kind, Shot (&pool)[N], const MovedShots<N>& moved, bool retiresOnBossHit) {
  Gather(kind, moved.span);
  for (int k = 0; k < moved.count; ++k) {
    Shot& s = pool[moved.index[k]];
    ReachableTest(kind, s.x, s.y);
    BossTest(kind, s.x, s.y, retiresOnBossHit ? &s.active : nullptr);
  }
}

template <std::size_t N>
void MainShotsPass(PlayerShot (&pool)[N], int& liveCount, ShotKindIndex kind) {
  MovedShots<N> moved;
  for (int i = 0; i < static_cast<int>(N); ++i) {
    PlayerShot& s = pool[i];
    if (!s.active) continue;
    s.y -= s.speed;
    if (i >= kShotGroup && i < 2 * kShotGroup) s.x -= s.drift;
    if (i >= 2 * kShotGroup) s.x += s.drift;
    // A retiring shot is still counted and still hits this frame; it stays
    // where it is.
    if (s.y < kShotTop) s.active = 0;
    ++liveCount;
    moved.Add(i, s.x, s.y);
  }
  TestMoved(kind, pool, moved, true);
}

// The barrage paths: windows on pathTimer, closed at both ends, each with a
// step per frame. Between two windows the shot holds still.
struct PathStep {
  float from, to;
  int dx, dy;
};
// Quarter groups 0 and 2 swing out left and curve back right; groups 1 and 3
// mirror them.
constexpr PathStep kPathOuter[] = {
    {0, 3, -6, 0},   {4, 6, -6, -3},  {7, 9, -6, -6},  {10, 12, -3, -6}, {13, 15, 0, -6},
    {16, 18, 1, -6}, {19, 21, 2, -6}, {22, 24, 3, -6}, {25, 27, 4, -6},  {28, 200, 5, -6},
};
constexpr PathStep kPathInner[] = {
    {0, 3, -6, 0},   {4, 6, -6, -3},  {7, 9, -6, -6},  {10, 12, -3, -6},
    {13, 15, 0, -6}, {16, 18, 1, -6}, {19, 21, 2, -6}, {22, 250, 3, -6},
};
struct Path {
  const PathStep* steps;
  int count;
  int mirror;  // +1 as written, -1 mirrored in x
};
constexpr int kBarrageQuarter = 50;
const Path kQuarterPaths[4] = {
    {kPathOuter, 10, 1},
    {kPathOuter, 10, -1},
    {kPathInner, 8, 1},
    {kPathInner, 8, -1},
};

// Moves first and tests after, as the main shots do.
void BarragePass() {
  static_assert(RecordCount(barrageShots) == 4 * kBarrageQuarter, "four quarter groups");
  MovedShots<4 * kBarrageQuarter> moved;
  for (int i = 0; i < 4 * kBarrageQuarter; ++i) {
    BarrageShot& s = barrageShots[i];
    if (!s.active) continue;
    s.pathTimer += 20.0f * frameDelta;
    const Path& path = kQuarterPaths[i / kBarrageQuarter];
    for (int w = 0; w < path.count; ++w) {
      const PathStep& step = path.steps[w];
      if (step.from <= s.pathTimer && s.pathTimer <= step.to) {
        s.x += path.mirror * step.dx;
        s.y += step.dy;
        break;
      }
    }
    if (s.y < kShotTop) {
      s.active = 0;
      s.pathTimer = 0.0f;
    }
    moved.Add(i, s.x, s.y);
  }
  TestMoved(kBarrageShot, barrageShots, moved, false);
}

void PowerItemPickup() {
  if (powerItemActive == 0 || !(powerItemY > 50.0f)) return;
  const int64_t px = TruncToInt(playerX), py = TruncToInt(playerY);
  const int64_t ix = TruncToInt(powerItemX), iy = TruncToInt(powerItemY);
  if (Within(px, ix - 60, ix + 60) && Within(py, iy - 60, iy + 60)) {
    PowerItemCollect();
    ScoreAdd(500);
  }
}

}  // namespace

void PlayerWeaponsUpdate() {
  PowerItemPickup();
  MainShotsPass(wideShots, liveWideCount, kWideShot);
  MainShotsPass(narrowShots, liveNarrowCount, kNarrowShot);
  BarragePass();
}

void BombShardHits(int sx, int sy) {
  ShotSpan span;
  span.Add(sx, sy);
  Gather(kBombShard, span);
  ReachableTest(kBombShard, sx, sy);
  BossTest(kBombShard, sx, sy, nullptr);
}
