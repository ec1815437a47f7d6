// The boss picture parade: the eight boss pictures put up one after another
// on a clock of calls, each falling from above the screen to below it.
#include "engine/draw.h"
#include "engine/system.h"
#include "engine/trunc.h"
#include "game/enemies/pool.h"
#include "game/shell/assets.h"
#include "game/shell/background.h"

int imgBossBodyA2 = 0, imgBossBodyA4 = 0, imgBossBodyA5 = 0;

namespace {

// One picture of the parade: when the clock puts it up, where it starts and
// what of its object is drawn.
struct ParadeRow {
  int clock;
  float x, y;
  const int* picture;
  int srcRight, srcBottom;
};

// clang-format off
const ParadeRow kParade[kParadePictures] = {
    {.clock =   10, .x = 100, .y = -360, .picture = &imgBOSS11,     .srcRight = 440, .srcBottom = 360},
    {.clock =  400, .x = 100, .y = -380, .picture = &imgBossBodyA2, .srcRight = 440, .srcBottom = 380},
    {.clock =  800, .x =  90, .y = -380, .picture = &imgBOSS31,     .srcRight = 460, .srcBottom = 380},
    {.clock = 1200, .x = 100, .y = -380, .picture = &imgBOSS41,     .srcRight = 440, .srcBottom = 380},
    {.clock = 1600, .x = 130, .y = -460, .picture = &imgBOSS51,     .srcRight = 380, .srcBottom = 460},
    {.clock = 2000, .x = 100, .y = -460, .picture = &imgBossBodyA4, .srcRight = 440, .srcBottom = 400},
    {.clock = 2400, .x =  70, .y = -400, .picture = &imgBOSS71,     .srcRight = 500, .srcBottom = 400},
    {.clock = 2800, .x =  80, .y = -380, .picture = &imgBossBodyA5, .srcRight = 480, .srcBottom = 380},
};
// clang-format on

constexpr int kParadeCycle = 3200;
constexpr float kParadeSpeed = 178.0f;
constexpr float kParadeBottom = 480.0f;

}  // namespace

void BossParadeSpawn() {
  for (ParadePicture& p : bossParade) {
    p.counter += 1;
    for (int k = 0; k < kParadePictures; ++k) {
      ParadePicture& up = bossParade[k];
      if (p.counter != kParade[k].clock || up.active != 0) continue;
      up.x = kParade[k].x;
      up.y = kParade[k].y;
      up.active = 1;
    }
    if (p.counter == kParadeCycle) p.counter = 0;
  }
}

void BossParadeMove() {
  // A picture's first move after a reset leaves it where it is.
  for (ParadePicture& p : bossParade) FallThenPark(p, kParadeSpeed, kParadeBottom);
}

void BossParadeDraw() {
  // Every active record draws the whole parade, each picture at its own
  // record's place (a parked one off the screen).
  for (const ParadePicture& active : bossParade) {
    if (active.active != 1) continue;
    for (int k = 0; k < kParadePictures; ++k)
      zuDraw::DrawObject(TruncToInt(bossParade[k].x), TruncToInt(bossParade[k].y), *kParade[k].picture, 0, 0,
                         kParade[k].srcRight, kParade[k].srcBottom);
  }
}
