// The enemy explosion: puffs of smoke and fire drawn around a wreck, one
// cell per frame, played twice with the explosion sound at the start of
// each pass. Which puffs, and whether the wreck stops, are the family's.
#pragma once

#include <cstdint>

enum class PuffBlit : uint8_t { Additive, Translucent, Keyed };

// One puff: cell k of a strip of square cells (80 or 40 pixels), drawn at
// the wreck's truncated position plus (ax + bx·k, ay + by·k).
struct Puff {
  const int* picture;
  int cell;
  PuffBlit blit;
  int ax, bx, ay, by;
};

struct PuffSet {
  const Puff* puffs;
  int count;
};

// The puff sets the families share. Each has the variant drawn while blended
// effects are on and the plain one drawn with the colour-keyed blit.
extern const PuffSet kPuffCluster, kPuffClusterPlain;     // gunship, swarm styles 0 and 1
extern const PuffSet kPuffClusterAdd;                     // side craft (plain: kPuffSinglePlain)
extern const PuffSet kPuffSingle, kPuffSinglePlain;       // light fighters, divers; the usual plain puff
extern const PuffSet kPuffDebris;                         // flank divers, diver trains
extern const PuffSet kPuffSpinDebris;                     // spinners
extern const PuffSet kPuffWingDebris;                     // top and bottom wings
extern const PuffSet kPuffSixA, kPuffSixAPlain;           // bomber, rise wings, swarm style 3
extern const PuffSet kPuffSixB;                           // flank wings
extern const PuffSet kPuffCruiserL, kPuffCruiserR;        // cruisers: plain only, fixed places
extern const PuffSet kPuffSwarmStyle2, kPuffSwarmStyle4;  // the swarm's own styles
extern const PuffSet kPuffNone;

// What a wreck does while it explodes.
enum class WreckMotion : uint8_t {
  Stops,             // its velocity is zeroed on every frame
  Drifts,            // it keeps its velocity
  StopsWhenBlended,  // zeroed only while blended effects are on
};

struct ExplosionDesc {
  const PuffSet* blended = nullptr;  // drawn while blendEffects is 1
  const PuffSet* plain = nullptr;    // drawn while it is 0
  int lastFrame = 7;                 // 9 for the swarm and the gunship, 7 for the others
  WreckMotion wreck = WreckMotion::Stops;
  bool plainOnly = false;  // the plain set is drawn whatever blendEffects says
};

// Draws the puffs of one frame and advances it: the sound at frame 0 of a
// pass, frame back to 0 and pass + 1 after the last frame. True once the
// second pass is over; the caller then frees and parks the slot.
bool ExplosionFrame(const ExplosionDesc& desc, int32_t& frame, int32_t& pass, float x, float y, float& vx, float& vy);

void DrawPuffs(const PuffSet& set, int x, int y, int k);
