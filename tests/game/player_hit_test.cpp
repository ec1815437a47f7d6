// The hit pass: boxes of the enemy families and the bosses for each shot
// kind (hit on the edge, miss one pixel outside), points, the pass's
// oddities, the barrage paths and the power item pickup; and the destroy
// and mark-hit operations it calls.
#include <gtest/gtest.h>

#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "game/enemies/destroy.h"
#include "game/shell/hud.h"
#include "game/stages/mark_hit.h"
#include "tests/game/player_fixture.h"

namespace {

using namespace playertest;

enum Shot { kWide, kNarrow, kBarrage, kShard };
const char* const kShotNames[] = {"wide", "narrow", "barrage", "bomb shard"};

// One shot of a kind standing at (x, y) for the next pass: no rise, no
// drift, and a barrage timer that lands between two path windows.
void ShotAt(Shot kind, int x, int y) {
  switch (kind) {
    case kWide:
      wideShots[1] = {x, y, 0, 0, 1};
      break;
    case kNarrow:
      narrowShots[1] = {x, y, 0, 0, 1};
      break;
    case kBarrage:
      barrageShots[1] = {x, y, 3.5f - 20.0f * kFrame, 1, 0, 0};
      break;
    case kShard:
      break;  // a shard is settled on its own (HitAt)
  }
}

// The hits of one shot of a kind at (x, y): a pass of the player's weapons,
// or a bomb shard's hits.
void HitAt(Shot kind, int x, int y) {
  if (kind == kShard) {
    BombShardHits(x, y);
    return;
  }
  ShotAt(kind, x, y);
  PlayerWeaponsUpdate();
}

void ClearShots() {
  for (PlayerShot& s : wideShots) s.active = 0;
  for (PlayerShot& s : narrowShots) s.active = 0;
  for (BarrageShot& s : barrageShots) s.active = 0;
}

// Puts a family's slot at (x, y) and returns its destroyed word.
using PlaceSlot = int32_t* (*)(float x, float y);
template <auto& table, int slot>
int32_t* Place(float x, float y) {
  table[slot].x = x;
  table[slot].y = y;
  table[slot].destroyed = 0;
  return &table[slot].destroyed;
}

struct EnemyCase {
  const char* family;
  PlaceSlot place;
  Shot kind;
  int xlo, xhi, points;
};

// A few families across the four record kinds and the four shot kinds.
const EnemyCase kEnemyCases[] = {
    {"swarm", Place<swarmTable, 14>, kWide, -40, 50, 100},
    {"gunship", Place<gunshipTable, 2>, kNarrow, -60, 70, 50},
    {"gunship", Place<gunshipTable, 0>, kBarrage, -20, 70, 50},
    {"spinnerR", Place<spinnerRTable, 1>, kWide, -40, 60, 150},
    {"sideCraftL", Place<sideCraftLTable, 2>, kWide, -40, 60, 200},
    {"cruiserL", Place<cruiserLTable, 0>, kBarrage, 0, 180, 50},
    {"diverTrainR", Place<diverTrainRTable, 4>, kWide, 0, 30, 20},
    {"flankDiverL", Place<flankDiverLTable, 1>, kNarrow, 0, 30, 50},
    {"riseWingR", Place<riseWingRTable, 3>, kBarrage, 0, 80, 50},
    {"gunship", Place<gunshipTable, 1>, kShard, -60, 70, 50},
    {"cruiserR", Place<cruiserRTable, 0>, kShard, 0, 140, 50},
};

TEST_F(PlayerTest, EnemyBoxesHitOnTheEdgeAndMissOnePixelOutside) {
  for (const EnemyCase& c : kEnemyCases) {
    // The slot's float position is truncated: it stands at (200, 150).
    const int ex = 200, ey = 150;
    struct Probe {
      int x, y;
      bool hit;
    };
    const Probe probes[] = {
        {ex + c.xlo, ey, true},      {ex + c.xlo - 1, ey, false},  {ex + c.xhi, ey, true},
        {ex + c.xhi + 1, ey, false}, {ex + c.xlo, ey - 60, true},  {ex + c.xlo, ey - 61, false},
        {ex + c.xhi, ey + 50, true}, {ex + c.xhi, ey + 51, false},
    };
    for (const Probe& p : probes) {
      int32_t* destroyed = c.place(200.9f, 150.7f);
      ClearShots();
      score = 0;
      HitAt(c.kind, p.x, p.y);
      const std::string what = std::string(c.family) + " " + kShotNames[c.kind] + " shot at " +
                               std::to_string(p.x - ex) + "," + std::to_string(p.y - ey);
      EXPECT_EQ(*destroyed, p.hit ? 1 : 0) << what;
      EXPECT_EQ(score, p.hit ? c.points : 0) << what;
      c.place(-500.0f, 2550.0f);
    }
  }
}

// Boxes that reach past the int range still hold every shot position inside
// it that they cover, and none they do not.
TEST_F(PlayerTest, EnemyBoxesAtTheEndsOfTheIntRange) {
  constexpr int kMax = std::numeric_limits<int>::max(), kMin = std::numeric_limits<int>::min();
  constexpr float kTop = 2147483520.0f, kBottom = -2147483648.0f;  // the last floats inside the range
  struct Case {
    PlaceSlot place;
    Shot kind;
    float x;
    int sx;
    bool hit;
  };
  const Case cases[] = {
      // The cruiser's barrage box: x .. x + 180, past the top.
      {Place<cruiserLTable, 0>, kBarrage, kTop, kMax, true},
      {Place<cruiserLTable, 0>, kBarrage, kTop, 2147483520 - 1, false},
      // The gunship's wide box: x - 40 .. x + 50, past the bottom.
      {Place<gunshipTable, 1>, kWide, kBottom, kMin, true},
      {Place<gunshipTable, 1>, kWide, kBottom, kMin + 50, true},
      {Place<gunshipTable, 1>, kWide, kBottom, kMin + 51, false},
  };
  for (const Case& c : cases) {
    int32_t* destroyed = c.place(c.x, 100.0f);
    ClearShots();
    ShotAt(c.kind, c.sx, 100);
    PlayerWeaponsUpdate();
    EXPECT_EQ(*destroyed, c.hit ? 1 : 0) << kShotNames[c.kind] << " shot at " << c.sx;
    c.place(-500.0f, 2550.0f);
  }
}

// A slot is tested while its float y is at or below the family's bound for
// the shot kind; its hit guard keeps every shot off.
TEST_F(PlayerTest, EnemyYBoundsAndHitGuard) {
  struct Case {
    float y;
    Shot kind;
    int hitGuard;
    bool hit;
  };
  const Case cases[] = {
      {-12.0f, kWide, 0, true},     {-12.0f, kNarrow, 0, false},  {-12.0f, kBarrage, 0, true},
      {-10.0f, kNarrow, 0, true},   {-10.25f, kNarrow, 0, false}, {-45.0f, kBarrage, 0, true},
      {-45.5f, kBarrage, 0, false}, {100.0f, kNarrow, 1, false},
  };
  for (const Case& c : cases) {
    int32_t* destroyed = Place<gunshipTable, 1>(300.0f, c.y);
    gunshipTable[1].hitGuard = c.hitGuard;
    ClearShots();
    ShotAt(c.kind, 300, static_cast<int>(c.y));
    PlayerWeaponsUpdate();
    EXPECT_EQ(*destroyed, c.hit ? 1 : 0) << "y " << c.y << " " << kShotNames[c.kind];
    gunshipTable[1].hitGuard = 0;
  }
  // A slot at x -0.9 stands at pixel 0, not -1: the narrow box reaches +70.
  Place<gunshipTable, 1>(-0.9f, 100.0f);
  ClearShots();
  ShotAt(kNarrow, 70, 100);
  PlayerWeaponsUpdate();
  EXPECT_EQ(gunshipTable[1].destroyed, 1);
  Place<gunshipTable, 1>(-500.0f, 2550.0f);
}

// Neither active nor destroyed is read: a wreck is hit and scored again on
// every frame, once per shot, and a hit never stops the shot.
TEST_F(PlayerTest, WrecksAreHitAgainAndShotsFlyOn) {
  Place<gunshipTable, 0>(200.0f, 200.0f);
  gunshipTable[0].destroyed = 1;
  gunshipTable[0].active = 0;
  narrowShots[3] = {200, 260, 0, 10, 1};  // enters the box at its bottom edge
  narrowShots[4] = {200, 260, 0, 10, 1};
  for (int frame = 0; frame < 3; ++frame) {
    liveNarrowCount = 0;
    PlayerWeaponsUpdate();
    EXPECT_EQ(liveNarrowCount, 2);
  }
  EXPECT_EQ(score, 3 * 2 * 50);
  EXPECT_EQ(narrowShots[3].active + narrowShots[4].active, 2);
  Place<gunshipTable, 0>(-500.0f, 2550.0f);

  // One wide shot through two slots: both destroyed, both scored.
  score = 0;
  Place<swarmTable, 0>(300.0f, 100.0f);
  Place<swarmTable, 1>(310.0f, 120.0f);
  ClearShots();
  ShotAt(kWide, 300, 100);
  PlayerWeaponsUpdate();
  EXPECT_EQ(swarmTable[0].destroyed + swarmTable[1].destroyed, 2);
  EXPECT_EQ(score, 200);
  EXPECT_EQ(wideShots[1].active, 1);
  Place<swarmTable, 0>(-500.0f, 2550.0f);
  Place<swarmTable, 1>(-500.0f, 2550.0f);
}

// A shot that rises past -60 retires where it is, yet is counted and still
// hits in that frame; from the next frame on it is left alone.
TEST_F(PlayerTest, ARetiringShotStillHits) {
  Place<swarmTable, 2>(200.0f, -8.0f);
  wideShots[5] = {200, -55, 0, 10, 1};
  liveWideCount = 0;
  PlayerWeaponsUpdate();
  EXPECT_EQ(wideShots[5].active, 0);
  EXPECT_EQ(wideShots[5].y, -65);
  EXPECT_EQ(liveWideCount, 1);
  EXPECT_EQ(swarmTable[2].destroyed, 1);
  EXPECT_EQ(score, 100);
  liveWideCount = 0;
  PlayerWeaponsUpdate();
  EXPECT_EQ(liveWideCount, 0);
  EXPECT_EQ(wideShots[5].y, -65);
  EXPECT_EQ(score, 100);
  Place<swarmTable, 2>(-500.0f, 2550.0f);
}

// Side shots drift 2 or 3 px a frame as they rise 10.
TEST_F(PlayerTest, ShotsRiseAndDrift) {
  narrowShots[30] = {100, 300, 2, 10, 1};
  narrowShots[60] = {100, 300, 2, 10, 1};
  wideShots[10] = {100, 300, 3, 10, 1};
  PlayerWeaponsUpdate();
  EXPECT_EQ(narrowShots[30].x, 98);
  EXPECT_EQ(narrowShots[60].x, 102);
  EXPECT_EQ(wideShots[10].x, 100);  // centre shots keep their x
  EXPECT_EQ(narrowShots[30].y, 290);
}

struct BossCase {
  const char* name;
  BossRecord* boss;
  int xlo, xhiMain, xhiBarrage;
  int points[3];
};
const BossCase kBossCases[] = {
    {"boss1", &boss1, 80, 300, 340, {100, 50, 50}}, {"bossA2", &bossA2, 80, 300, 340, {100, 50, 50}},
    {"boss5", &boss5, 80, 320, 360, {100, 50, 50}}, {"boss3", &boss3, 80, 300, 340, {100, 50, 50}},
    {"boss4", &boss4, 50, 270, 310, {100, 50, 50}}, {"bossA4", &bossA4, 50, 330, 370, {250, 50, 50}},
    {"boss2", &boss2, 50, 390, 430, {250, 60, 60}}, {"bossA5", &bossA5, 50, 370, 410, {100, 50, 50}},
};

// Each boss: its box edges per shot kind, its points, its own mark-hit;
// a main shot is used up and takes 100 hp a second, a barrage shot flies
// on and takes 3.
TEST_F(PlayerTest, BossBoxesPointsAndDamage) {
  for (const BossCase& c : kBossCases) {
    const int bx = 100, by = 50;
    struct Probe {
      Shot kind;
      int x, y;
      bool hit;
    };
    const Probe probes[] = {
        {kWide, bx + c.xlo, by + 10, true},           {kWide, bx + c.xlo - 1, by + 10, false},
        {kNarrow, bx + c.xhiMain, by + 200, true},    {kNarrow, bx + c.xhiMain + 1, by + 200, false},
        {kWide, bx + c.xhiMain, by + 9, false},       {kNarrow, bx + c.xlo, by + 201, false},
        {kBarrage, bx + c.xhiBarrage, by + 10, true}, {kBarrage, bx + c.xhiBarrage + 1, by + 10, false},
    };
    for (const Probe& p : probes) {
      StageResetBosses();
      c.boss->x = 100.7f;
      c.boss->y = 50.2f;
      c.boss->hitFlag = 0;
      const float hp = c.boss->hp;
      ClearShots();
      ShotAt(p.kind, p.x, p.y);
      score = 0;
      PlayerWeaponsUpdate();
      const std::string what = std::string(c.name) + " " + kShotNames[p.kind] + " at " + std::to_string(p.x - bx) +
                               "," + std::to_string(p.y - by);
      EXPECT_EQ(score, p.hit ? c.points[p.kind] : 0) << what;
      EXPECT_EQ(c.boss->hitFlag, p.hit ? 1 : 0) << what;
      const float damage = p.kind == kBarrage ? 3.0f * kFrame : 100.0f * kFrame;
      EXPECT_EQ(c.boss->hp, p.hit ? hp - damage : hp) << what;
      const int stillFlying = p.kind == kWide     ? wideShots[1].active
                              : p.kind == kNarrow ? narrowShots[1].active
                                                  : barrageShots[1].active;
      EXPECT_EQ(stillFlying, p.hit && p.kind != kBarrage ? 0 : 1) << what;
    }
  }
  StageResetBosses();
}

// A used-up shot still meets the bosses after its first one; a boss above
// the screen's top or marked dead is skipped; a defeated boss still scores.
TEST_F(PlayerTest, BossTestOddities) {
  boss1.x = bossA2.x = 100.0f;
  boss1.y = bossA2.y = 50.0f;
  boss1.hitFlag = bossA2.hitFlag = 0;
  ClearShots();
  ShotAt(kNarrow, 200, 100);
  PlayerWeaponsUpdate();
  EXPECT_EQ(boss1.hitFlag + bossA2.hitFlag, 2);
  EXPECT_EQ(score, 100);
  EXPECT_EQ(narrowShots[1].active, 0);
  StageResetBosses();

  struct Case {
    float y, hp;
    int dead;
    bool hit;
  };
  const Case cases[] = {{-0.5f, 500, 0, false}, {0.0f, 500, 0, true}, {100.0f, 500, 1, false}, {100.0f, -20, 0, true}};
  for (const Case& c : cases) {
    boss3.x = 100.0f;
    boss3.y = c.y;
    boss3.hp = c.hp;
    boss3.dead = c.dead;
    ClearShots();
    ShotAt(kWide, 200, static_cast<int>(c.y) + 100);
    score = 0;
    PlayerWeaponsUpdate();
    EXPECT_EQ(score, c.hit ? 100 : 0) << "y " << c.y << " hp " << c.hp << " dead " << c.dead;
  }
  StageResetBosses();
}

// The score stops at 999,999,999 and the high score follows it; outside a
// game nothing scores.
TEST_F(PlayerTest, ScoreIsCappedAndLiftsTheHighScore) {
  Place<swarmTable, 0>(200.0f, 100.0f);
  struct Case {
    int mode, before, after;
  };
  const Case cases[] = {{1, 999999950, 999999999}, {2, 1000, 1100}, {0, 1000, 1000}};
  for (const Case& c : cases) {
    gameMode = c.mode;
    score = c.before;
    hiScore = 0;
    ClearShots();
    ShotAt(kWide, 200, 100);
    PlayerWeaponsUpdate();
    EXPECT_EQ(score, c.after);
    EXPECT_EQ(hiScore, c.after);
  }
  Place<swarmTable, 0>(-500.0f, 2550.0f);
}

// Barrage shots step by the window of their path that holds the timer
// (closed at both ends) and hold still between windows.
TEST_F(PlayerTest, BarragePathWindows) {
  frameDelta = 1.0f / 64.0f;  // the timer gains exactly 0.3125 a frame
  struct Case {
    int slot;
    float timerAfter;
    int dx, dy;
  };
  const Case cases[] = {
      {1, 3.0f, -6, 0},     {51, 3.0f, 6, 0},     {1, 3.5f, 0, 0},      {1, 4.0f, -6, -3},
      {101, 12.0f, -3, -6}, {1, 28.0f, 5, -6},    {101, 28.0f, 3, -6},  {151, 28.0f, -3, -6},
      {1, 200.0f, 5, -6},   {1, 200.3125f, 0, 0}, {101, 250.0f, 3, -6}, {101, 250.3125f, 0, 0},
  };
  for (const Case& c : cases) {
    ClearShots();
    barrageShots[c.slot] = {300, 300, c.timerAfter - 0.3125f, 1, 0, 0};
    PlayerWeaponsUpdate();
    EXPECT_EQ(barrageShots[c.slot].x - 300, c.dx) << "slot " << c.slot << " timer " << c.timerAfter;
    EXPECT_EQ(barrageShots[c.slot].y - 300, c.dy) << "slot " << c.slot << " timer " << c.timerAfter;
  }
  // At the top the shot retires and its timer starts over.
  barrageShots[1] = {300, -57, 50.0f, 1, 0, 0};
  PlayerWeaponsUpdate();
  EXPECT_EQ(barrageShots[1].active, 0);
  EXPECT_EQ(barrageShots[1].pathTimer, 0.0f);
  EXPECT_EQ(barrageShots[1].y, -63);
}

// The pickup box is ±60 around the item, tested only once the item is below
// y 50; the ship's state does not matter.
TEST_F(PlayerTest, PowerItemPickupBox) {
  struct Case {
    float itemY;
    int dx, dy;
    int alive;
    bool picked;
  };
  const Case cases[] = {
      {50.5f, 60, 60, 1, true},   {50.0f, 60, 60, 1, false},  {50.5f, 61, 60, 1, false},
      {50.5f, -60, -60, 0, true}, {200.0f, 0, -61, 1, false},
  };
  for (const Case& c : cases) {
    powerItemActive = 1;
    powerItemCollected = 0;
    powerItemX = 250.0f;
    powerItemY = c.itemY;
    playerX = static_cast<float>(250 + c.dx);
    playerY = static_cast<float>(static_cast<int>(c.itemY) + c.dy);
    playerAlive = c.alive;
    score = 0;
    PlayerWeaponsUpdate();
    EXPECT_EQ(powerItemCollected, c.picked ? 1 : 0) << c.itemY << " " << c.dx << "," << c.dy;
    EXPECT_EQ(score, c.picked ? 500 : 0);
  }
}

// ---- The operations the pass calls ----

template <class Record, std::size_t N>
void ExpectOnlyDestroyedSet(const char* name, Record (&table)[N], void (*destroy)(int)) {
  const int slot = static_cast<int>(N) - 1;
  table[slot].destroyed = 0;
  Record before[N];
  std::memcpy(before, table, sizeof table);
  destroy(slot);
  before[slot].destroyed = 1;
  EXPECT_EQ(std::memcmp(before, table, sizeof table), 0) << name;
  destroy(slot);  // again on the wreck: nothing changes
  EXPECT_EQ(std::memcmp(before, table, sizeof table), 0) << name;
  table[slot].destroyed = 0;
}

TEST(EnemyDestroy, EachMarksItsOwnSlotAndNothingElse) {
  int families = 0;
#define CHECK_DESTROY(Kind, Name, pool, ...)                                                                   \
  MOKSELA_WHEN(MOKSELA_KIND_IS(MOKSELA_KIND_PROBE_##Kind), ExpectOnlyDestroyedSet(#Name, pool, Name##Destroy); \
               ++families;)
  MOKSELA_ENEMY_POOLS(CHECK_DESTROY)
#undef CHECK_DESTROY
  EXPECT_EQ(families, 25);
}

void ExpectOnlyHitFlagSet(const char* name, BossRecord& boss, void (*markHit)()) {
  boss.hitFlag = 0;
  BossRecord before = boss;
  markHit();
  before.hitFlag = 1;
  EXPECT_EQ(std::memcmp(&before, &boss, sizeof boss), 0) << name;
  boss.hitFlag = 0;
}

TEST(BossMarkHit, EachSetsItsOwnBossFlagAndNothingElse) {
  int bosses = 0;
#define CHECK_MARK_HIT(Kind, Name, pool, ...) \
  MOKSELA_WHEN(MOKSELA_KIND_IS(MOKSELA_KIND_PROBE_##Kind), ExpectOnlyHitFlagSet(#Name, pool, Name##MarkHit); ++bosses;)
  MOKSELA_BOSS1_POOLS(CHECK_MARK_HIT)
  MOKSELA_BOSS2_POOLS(CHECK_MARK_HIT)
  MOKSELA_BOSS3_POOLS(CHECK_MARK_HIT)
  MOKSELA_BOSS4_POOLS(CHECK_MARK_HIT)
  MOKSELA_BOSS5_POOLS(CHECK_MARK_HIT)
  MOKSELA_BOSS_A2_POOLS(CHECK_MARK_HIT)
  MOKSELA_BOSS_A4_POOLS(CHECK_MARK_HIT)
  MOKSELA_BOSS_A5_POOLS(CHECK_MARK_HIT)
#undef CHECK_MARK_HIT
  EXPECT_EQ(bosses, 8);
}

}  // namespace
