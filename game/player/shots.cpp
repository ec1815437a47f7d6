// The narrow and wide shots, their burst sequencers, the barrage and the
// draw of every player shot with its muzzle flashes. Moving the shots and
// their hits belong to the hit pass (hit_pass.cpp).
#include "engine/draw_effects.h"
#include "engine/sound.h"
#include "engine/trunc.h"
#include "game/player/player.h"
#include "game/player/pools.h"
#include "game/shell/assets.h"
#include "game/shell/state.h"

namespace {

// A shot pool is three groups of 26: centre shots, left side shots, right
// side shots. Volley k (1..25) takes slot k of each group.
constexpr int kGroupSize = 26;
constexpr int kVolleys = 25;
constexpr int kBurstPeriod = 4;  // a volley every 4th call
constexpr int kBurstWrap = 100;  // kVolleys × kBurstPeriod
constexpr int kShotRise = 10;    // px per frame
constexpr int kShotAbove = 38;   // a shot starts this far above the ship's top

// The barrage: four quarter groups of 50, a volley every 3rd frame.
constexpr int kBarrageQuarter = 50;
constexpr int kBarrageVolleys = 49;
constexpr int kBarragePeriod = 3;
constexpr int kBarrageLength = 147;  // kBarrageVolleys × kBarragePeriod

// What tells the two shot kinds apart.
struct ShotKind {
  PlayerShot* pool;
  int* flash;
  int* burstCounter;
  int sideOffset;  // side shots start this far left and right of the ship
  int drift;       // px per frame sideways
  void (*spawn)(int, int, int);
};
const ShotKind kNarrow{narrowShots, &narrowShotFlash, &narrowBurstCounter, 15, 2, NarrowShotSpawn};
const ShotKind kWide{wideShots, &wideShotFlash, &wideBurstCounter, 30, 3, WideShotSpawn};

void SpawnVolley(const ShotKind& kind, int centre, int left, int right) {
  const int px = TruncToInt(playerX), py = TruncToInt(playerY);
  PlayerShot& c = kind.pool[centre];
  if (!c.active) {
    *kind.flash = 1;
    c.active = 1;
    c.x = px;
    c.y = py - kShotAbove;
    c.speed = kShotRise;
    zuSound::Play(sndSHOT, -1);
  }
  if (shotPower != 1) return;
  // Side shots make no sound and no flash; a busy slot is skipped alone.
  const int sides[2][2] = {{left, -kind.sideOffset}, {right, kind.sideOffset}};
  for (const auto& side : sides) {
    PlayerShot& s = kind.pool[side[0]];
    if (s.active) continue;
    s.active = 1;
    s.x = px + side[1];
    s.y = py - kShotAbove;
    s.speed = kShotRise;
    s.drift = kind.drift;
  }
}

void Burst(const ShotKind& kind) {
  int& counter = *kind.burstCounter;
  ++counter;
  const int k = counter / kBurstPeriod;
  if (counter % kBurstPeriod == 0 && k >= 1 && k <= kVolleys) kind.spawn(k, k + kGroupSize, k + 2 * kGroupSize);
  if (counter == kBurstWrap) counter = 0;
}

// ---- Drawing ----

// Level 1 or 2 draws the first picture of a pair, level 3 the second; any
// other level draws neither.
int Look(int levelOne, int levelThree) {
  if (level == 1 || level == 2) return levelOne;
  if (level == 3) return levelThree;
  return -1;
}

void Glow(int picture, int x, int y, int w, int h) {
  if (picture >= 0) zuDraw::DrawObjectAdditive(x, y, picture, 0, 0, w, h);
}

struct ShotLook {
  const int* levelOne;
  const int* levelThree;
  int w, h;
  int offsetX, offsetY;  // from the record's x, y
};

// Barrage slots first..last, all in one look.
void DrawBarrage(int first, int last, const ShotLook& look) {
  const int picture = Look(*look.levelOne, *look.levelThree);
  for (int i = first; i <= last; ++i) {
    const BarrageShot& s = barrageShots[i];
    if (s.active) Glow(picture, s.x + look.offsetX, s.y + look.offsetY, look.w, look.h);
  }
}

// A narrow or wide shot in the look of its group.
void DrawShot(const PlayerShot& s, const ShotLook (&looks)[3], int slot) {
  if (!s.active) return;
  const ShotLook& look = looks[slot / kGroupSize];
  Glow(Look(*look.levelOne, *look.levelThree), s.x + look.offsetX, s.y + look.offsetY, look.w, look.h);
}

// Quarters 0 and 1 (slots 0–99) and quarters 2 and 3 (100–199).
const ShotLook kBarrageOuterLook{&imgMOK1, &imgMOK11, 30, 30, -5, -5};
const ShotLook kBarrageInnerLook{&imgMOK2, &imgMOK22, 20, 20, 0, 0};
// Centre, left and right groups.
const ShotLook kNarrowLooks[3] = {
    {&imgSFLH1, &imgSFLH11, 60, 60, 0, 0},
    {&imgSFLH2, &imgSFLH22, 60, 60, 0, 0},
    {&imgSFLH3, &imgSFLH33, 60, 60, 0, 0},
};
const ShotLook kWideLooks[3] = {
    {&imgFLW1_3, &imgFLW11, 120, 60, -30, 0},
    {&imgFLW2_1, &imgFLW22, 60, 60, 0, 0},
    {&imgFLW3_2, &imgFLW33, 60, 60, 0, 0},
};

}  // namespace

void NarrowShotSpawn(int centre, int left, int right) { SpawnVolley(kNarrow, centre, left, right); }
void WideShotSpawn(int centre, int left, int right) { SpawnVolley(kWide, centre, left, right); }
void NarrowShotBurst() { Burst(kNarrow); }
void WideShotBurst() { Burst(kWide); }

void BarrageSpawn(int a, int b, int c, int d) {
  const int px = TruncToInt(playerX), py = TruncToInt(playerY);
  const int slots[4] = {a, b, c, d};
  for (int q = 0; q < 4; ++q) {
    BarrageShot& s = barrageShots[slots[q]];
    if (s.active) continue;
    s.active = 1;
    s.y = py + 10;
    s.x = px + (q % 2 == 0 ? 12 : 28);
  }
}

void BarrageUpdate() {
  ++barrageCounter;
  const int k = barrageCounter / kBarragePeriod;
  if (barrageCounter % kBarragePeriod == 0 && k >= 1 && k <= kBarrageVolleys)
    BarrageSpawn(k, k + kBarrageQuarter, k + 2 * kBarrageQuarter, k + 3 * kBarrageQuarter);
  if (barrageCounter == kBarrageLength) {
    barrageCounter = 0;
    barrageActive = 0;
    bombActive = 0;
    narrowShotReady = 1;
    wideShotReady = 1;
  }
}

void PlayerShotDraw() {
  if (shipKind != 1) return;
  const int px = TruncToInt(playerX), py = TruncToInt(playerY);

  DrawBarrage(2 * kBarrageQuarter, 4 * kBarrageQuarter - 1, kBarrageInnerLook);
  DrawBarrage(0, 2 * kBarrageQuarter - 1, kBarrageOuterLook);

  if (narrowShotFlash) {
    Glow(Look(imgFLHST, imgFLHST3), px - 5, py - 15, 70, 36);
    narrowShotFlash = 0;
  }
  for (int i = 0; i < 3 * kGroupSize; ++i) DrawShot(narrowShots[i], kNarrowLooks, i);

  for (int i = 0; i < 3 * kGroupSize; ++i) {
    DrawShot(wideShots[i], kWideLooks, i);
    if (i == 0 && wideShotFlash) {
      Glow(Look(imgFLHST2, imgFLHST3), px - 5, py - 15, 70, 36);
      if (shotPower == 1) Glow(Look(imgFLHST22, imgFLHST33), px - 32, py - 40, 124, 70);
      wideShotFlash = 0;
    }
  }
}
