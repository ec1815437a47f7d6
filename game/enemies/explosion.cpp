/*
 * Holds the puff tables the enemy families share and plays an explosion one frame per call. Each
 * table is an array of Puff built through the Big2, Big3 and Bit6 shorthands and wrapped by Set
 * into a PuffSet. ExplosionFrame picks the blended or plain set for the current blendEffects,
 * passes it to DrawPuffs with the frame number, then advances the frame and pass words the caller
 * keeps in its record; the caller calls it once per drawn frame until it returns true.
 */
#include "game/enemies/explosion.h"

#include "engine/draw.h"
#include "engine/draw_effects.h"
#include "engine/sound.h"
#include "engine/trunc.h"
#include "game/shell/assets.h"
#include "game/shell/state.h"

namespace {

// One-letter blit names keep the tables on few lines; K is the plain DrawObject blit.
constexpr PuffBlit A = PuffBlit::Additive, H = PuffBlit::Translucent, K = PuffBlit::Keyed;

// Shorthands for one puff of each strip. Every puff below reads
//   Strip(blit, ax, bx, ay, by): cell k at (x + ax + bx·k, y + ay + by·k)
constexpr Puff Big2(PuffBlit b, int ax, int bx, int ay, int by) { return {&imgZBAK2B, 80, b, ax, bx, ay, by}; }
// Big2 and Big3 read 80-pixel cells and Bit6 40-pixel ones; the cell size is also how far
// DrawPuffs steps the source rectangle per frame.
constexpr Puff Big3(PuffBlit b, int ax, int bx, int ay, int by) { return {&imgZBAK3B, 80, b, ax, bx, ay, by}; }
constexpr Puff Bit6(PuffBlit b, int ax, int bx, int ay, int by) { return {&imgZBAK6B, 40, b, ax, bx, ay, by}; }

// The count comes from the array's type, so a set always has its table's length.
template <int N>
constexpr PuffSet Set(const Puff (&p)[N]) {
  return {p, N};
}

// A puff with bx = by = 0 stays on the wreck; the others start 20 pixels in and drift by (bx, by)
// per frame, e.g. Big3(H, 20, -6, 20, -6) at frame 3 is drawn at (x + 2, y + 2). The three cluster
// tables share these places and differ only in blit.
const Puff cluster[] = {Big3(A, 0, 0, 0, 0), Big3(H, 20, -6, 20, -6), Big3(A, 20, 6, 20, 2), Big3(A, 20, -6, 20, 6),
                        Big3(A, 20, 1, 20, -6)};
const Puff clusterPlain[] = {Big3(K, 0, 0, 0, 0), Big3(K, 20, -6, 20, -6), Big3(K, 20, 6, 20, 2),
                             Big3(K, 20, -6, 20, 6), Big3(K, 20, 1, 20, -6)};
const Puff clusterAdd[] = {Big3(A, 0, 0, 0, 0), Big3(A, 20, -6, 20, -6), Big3(A, 20, 6, 20, 2), Big3(A, 20, -6, 20, 6),
                           Big3(A, 20, 1, 20, -6)};
const Puff single[] = {Big2(A, 0, 0, 0, 0)};
const Puff singlePlain[] = {Big2(K, 0, 0, 0, 0)};
const Puff debris[] = {Big2(A, 0, 0, 0, 0),    Bit6(A, 20, -4, 20, -6), Bit6(A, 20, 1, 20, 7), Bit6(A, 20, 7, 20, -1),
                       Bit6(A, 20, -6, 20, 3), Bit6(A, 20, 7, 20, 6),   Bit6(A, 20, 5, 20, -8)};
const Puff spinDebris[] = {Big2(A, 0, 0, 0, 0),     Bit6(A, 20, -4, 20, -6), Bit6(A, 20, -1, 20, 7),
                           Bit6(A, 20, -7, 20, -1), Bit6(A, 20, -6, 20, 3),  Bit6(A, 20, 7, 20, 6),
                           Bit6(A, 20, 5, 20, -8)};
const Puff wingDebris[] = {Big2(A, 0, 0, 0, 0),    Bit6(A, 20, -4, 20, -6), Bit6(A, 20, 1, 20, 7),
                           Bit6(A, 20, 7, 20, -1), Bit6(A, 20, -6, 20, 3),  Bit6(H, 20, -7, 20, -6),
                           Bit6(H, 20, 5, 20, -8)};
const Puff sixA[] = {Big2(A, 20, 6, 20, -1), Big2(H, 20, 6, 20, 6), Big2(A, 20, -6, 20, 4),
                     Big2(H, 20, 2, 20, -6), Big2(A, 0, 0, 0, 0),   Big2(A, 20, -6, 20, -6)};
const Puff sixAPlain[] = {Big2(K, 20, 6, 20, -1), Big2(K, 20, 6, 20, 6), Big2(K, 20, -6, 20, 4),
                          Big2(K, 20, 2, 20, -6), Big2(K, 0, 0, 0, 0),   Big2(K, 20, -6, 20, -6)};
// Each drift of sixA with both signs turned, so this debris spreads the mirrored way.
const Puff sixB[] = {Big2(A, 20, -6, 20, 1), Big2(H, 20, -6, 20, -6), Big2(A, 20, 6, 20, -4),
                     Big2(H, 20, -2, 20, 6), Big2(A, 0, 0, 0, 0),     Big2(A, 20, 6, 20, 6)};
// The cruiser's eight puffs stand still while their cells play.
const Puff cruiserL[] = {Big2(K, -25, 0, 35, 0), Big3(K, 135, 0, 35, 0), Big2(K, 55, 0, -45, 0),
                         Big2(K, 55, 0, 115, 0), Big2(K, -2, 0, -22, 0), Big2(K, 112, 0, -22, 0),
                         Big3(K, -2, 0, 92, 0),  Big3(K, 112, 0, 92, 0)};
// Same as cruiserL except the seventh puff, which reads the other 80-pixel strip.
const Puff cruiserR[] = {Big2(K, -25, 0, 35, 0), Big3(K, 135, 0, 35, 0), Big2(K, 55, 0, -45, 0),
                         Big2(K, 55, 0, 115, 0), Big2(K, -2, 0, -22, 0), Big2(K, 112, 0, -22, 0),
                         Big2(K, -2, 0, 92, 0),  Big3(K, 112, 0, 92, 0)};
const Puff swarmStyle2[] = {Big2(H, 0, 0, 0, 0),    Bit6(A, 20, -4, 20, -6), Bit6(A, 20, 1, 20, 7),
                            Bit6(A, 20, 7, 20, -1), Bit6(A, 20, -6, 20, 3),  Bit6(A, 20, -7, 20, -6),
                            Bit6(A, 20, 5, 20, -8)};
const Puff swarmStyle4[] = {Big2(A, 0, 0, 0, 0),    Bit6(A, 20, -4, 20, -6), Bit6(A, 20, 6, 20, 5),
                            Bit6(A, 20, -6, 20, 3), Bit6(A, 20, 6, 20, -6),  Bit6(A, 20, 5, 20, -5)};

}  // namespace

const PuffSet kPuffCluster = Set(cluster), kPuffClusterPlain = Set(clusterPlain);
const PuffSet kPuffClusterAdd = Set(clusterAdd);
const PuffSet kPuffSingle = Set(single), kPuffSinglePlain = Set(singlePlain);
const PuffSet kPuffDebris = Set(debris);
const PuffSet kPuffSpinDebris = Set(spinDebris);
const PuffSet kPuffWingDebris = Set(wingDebris);
const PuffSet kPuffSixA = Set(sixA), kPuffSixAPlain = Set(sixAPlain);
const PuffSet kPuffSixB = Set(sixB);
const PuffSet kPuffCruiserL = Set(cruiserL), kPuffCruiserR = Set(cruiserR);
const PuffSet kPuffSwarmStyle2 = Set(swarmStyle2), kPuffSwarmStyle4 = Set(swarmStyle4);
const PuffSet kPuffNone = {nullptr, 0};

// The source is cell k of the strip: a 40-pixel Bit6 puff at k = 2 reads x 80..120, y 0..40, so
// the last frame reads up to (k + 1)·cell.
void DrawPuffs(const PuffSet& set, int x, int y, int k) {
  for (int i = 0; i < set.count; ++i) {
    const Puff& p = set.puffs[i];
    const int px = x + p.ax + p.bx * k, py = y + p.ay + p.by * k;
    const int left = p.cell * k;
    switch (p.blit) {
      case PuffBlit::Additive:
        zuDraw::DrawObjectAdditive(px, py, *p.picture, left, 0, left + p.cell, p.cell);
        break;
      case PuffBlit::Translucent:
        zuDraw::DrawObjectTranslucent(px, py, *p.picture, left, 0, left + p.cell, p.cell);
        break;
      case PuffBlit::Keyed:
        zuDraw::DrawObject(px, py, *p.picture, left, 0, left + p.cell, p.cell);
        break;
    }
  }
}

// k is the frame before the increment, so frame 0 of each pass both draws and plays sndBOM. A
// blendEffects of neither 0 nor 1 draws nothing unless plainOnly is set. With lastFrame 7, calls
// 1–8 are pass 0 and calls 9–16 pass 1; the 16th sets pass to 2 and returns true, leaving frame at
// 0.
bool ExplosionFrame(const ExplosionDesc& desc, int32_t& frame, int32_t& pass, float x, float y, float& vx, float& vy) {
  const int k = frame;
  const int X = TruncToInt(x), Y = TruncToInt(y);
  if (desc.plainOnly) {
    DrawPuffs(*desc.plain, X, Y, k);
  } else if (blendEffects == 1) {
    DrawPuffs(*desc.blended, X, Y, k);
    if (desc.wreck == WreckMotion::StopsWhenBlended) vx = vy = 0.0f;
  } else if (blendEffects == 0) {
    DrawPuffs(*desc.plain, X, Y, k);
  }
  // Stops applies whichever set was drawn; Drifts leaves vx and vy as they are.
  if (desc.wreck == WreckMotion::Stops) vx = vy = 0.0f;
  if (k == 0) zuSound::Play(sndBOM, -1);
  frame += 1;
  if (frame > desc.lastFrame) {
    frame = 0;
    pass += 1;
  }
  return pass > 1;
}
