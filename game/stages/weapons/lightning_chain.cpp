#include "game/stages/weapons/lightning_chain.h"

#include "engine/draw.h"
#include "engine/draw_text.h"
#include "engine/trunc.h"
#include "platform/random.h"

namespace {

constexpr int kLines = kLightningChainPoints - 1;

// Line k's pen is 5 + k pixels wide. Its colour: red 250 less the frame's
// first random number (the same for every line), green kGreens[k] less the
// second, blue 5; the two outer lines share their green.
constexpr int kFirstPen = 5;
constexpr int kRed = 250;
constexpr int kGreens[kLines] = {230, 220, 210, 200, 230};
constexpr int kBlue = 5;
constexpr int kShiftRange = 100;

}  // namespace

void LightningChainDraw(const LineShot* pool) {
  const int redShift = plat::Rand() % kShiftRange;
  const int greenShift = plat::Rand() % kShiftRange;
  if (pool[0].active == 0) return;
  for (int k = 0; k < kLines; ++k) {
    const LineShot& from = pool[k];
    const LineShot& to = pool[k + 1];
    zuDraw::Line(TruncToInt(from.x), TruncToInt(from.y), TruncToInt(to.x), TruncToInt(to.y),
                 plat::Rgb(kRed - redShift, kGreens[k] - greenShift, kBlue), kFirstPen + k);
  }
}
