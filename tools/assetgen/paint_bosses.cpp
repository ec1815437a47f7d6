// Boss bodies: big symmetric hulls facing down, engines along their top edge,
// a glowing core, all hull above y 270 or so so the ship has room below. Each
// stage has its own colours. Also the warning pictures that rise before two of them.
#include <cmath>

#include "hull.h"
#include "lettering.h"
#include "noise.h"

namespace assetgen {

namespace {

// The five colours a boss is painted with; each boss helper takes its hull, dark, accent, glow and
// light colours from here rather than from fixed values.
struct BossPalette {
  Rgb hull, dark, accent, glow, lights;
};

// Stages 1 to 4 have their own sets; every other stage, including 5 and anything outside 1–5, gets
// the crimson set of the default case.
BossPalette bossPalette(int stage) {
  switch (stage) {
    case 1:
      return {rgb8(132, 152, 172), rgb8(66, 80, 98), rgb8(40, 160, 186), rgb8(90, 230, 255), rgb8(255, 170, 70)};
    case 2:
      return {rgb8(128, 140, 98), rgb8(70, 80, 56), rgb8(196, 158, 58), rgb8(150, 255, 110), rgb8(255, 220, 90)};
    case 3:
      return {rgb8(140, 122, 172), rgb8(66, 54, 94), rgb8(196, 104, 228), rgb8(236, 130, 255), rgb8(140, 220, 255)};
    case 4:
      return {rgb8(172, 142, 102), rgb8(94, 76, 56), rgb8(226, 156, 56), rgb8(255, 196, 80), rgb8(255, 120, 60)};
    default:
      return {rgb8(150, 62, 72), rgb8(56, 40, 50), rgb8(220, 52, 52), rgb8(255, 70, 60), rgb8(255, 200, 90)};
  }
}

// Builds a whole outline from its right half by mirroring it about the vertical line x = axis.
// Every sym call in the stage functions passes only the points from the axis outward.
Poly sym(const Poly& rightHalf, float axis) { return mirrored(rightHalf, axis); }

// The same outline reflected to the other side of the axis.
Poly flip(const Poly& p, float axis) {
  // Reflects every point with x → 2·axis − x. With axis 250, x 380 becomes 120, so a shape built
  // for the right side lands on the left.
  Poly out = p;
  for (Vec2& v : out) v.x = 2 * axis - v.x;
  return out;
}

// Small raised plates scattered symmetrically over a region, for surface detail.
void greeble(Kit& k, const Mask& region, float axis, Rgb base, int count, uint32_t seed) {
  Rng rng(seed);
  const Mask& r = region;
  int placed = 0;
  // Draws random plates until count are placed, giving up after count × 20 tries. For count 14
  // that is at most 280 draws, so a small or narrow region may end up with fewer plates.
  for (int tries = 0; tries < count * 20 && placed < count; ++tries) {
    float w = rng.range(6, 22), h = rng.range(4, 12);
    // x starts at axis + 4 and runs up to axis + half the region width. With axis 220 and a
    // 440-wide region, x falls in [224, 440).
    float x = axis + rng.range(4, r.w * 0.5f), y = rng.range(0, static_cast<float>(r.h));
    // The plate is kept only when all four of its corners fall on the region mask. This keeps most
    // plates on the hull, though it does not check the edges between the corners.
    if (r.get(static_cast<int>(x), static_cast<int>(y)) < 1 ||
        r.get(static_cast<int>(x + w), static_cast<int>(y + h)) < 1 ||
        r.get(static_cast<int>(x + w), static_cast<int>(y)) < 1 ||
        r.get(static_cast<int>(x), static_cast<int>(y + h)) < 1)
      continue;
    // One shade is drawn per plate and used for both mirrored copies, so the two sides match
    // exactly.
    float shade = rng.range(0.8f, 1.15f);
    for (float s : {1.0f, -1.0f}) {
      // The mirrored copy starts at 2·axis − x − w, so it spans the reflected interval. With axis
      // 220, x 250 and w 10, the copy covers 180–190, mirroring 250–260.
      float x0 = s > 0 ? x : 2 * axis - x - w;
      Mask m = k.mask({{x0, y}, {x0 + w, y}, {x0 + w, y + h}, {x0, y + h}});
      // Clipping to the region trims any part of the plate that sticks past the hull outline
      // between the corners.
      intersectMask(m, region);
      k.plate(m, metal(base * shade, 1.3f));
    }
    ++placed;
  }
}

// Draws one horizontal seam at each listed y, spanning axis ± halfW and clipped to the mask.
void seams(Kit& k, const Mask& clip, float axis, float halfW, std::initializer_list<float> ys) {
  for (float y : ys) k.seam(clip, axis - halfW, y, axis + halfW, y);
}

// The barrel capsule runs from the turret centre down to y + 2.2r, so it points toward larger y,
// the way the bosses face. It is drawn first, then the ring, the inner dome and the small light on
// top.
void turret(Kit& k, float x, float y, float r, const BossPalette& p) {
  k.plate(k.capsule(x, y, x, y + r * 2.2f, r * 0.3f), metal(p.dark, 1.5f, Profile::Dome));
  k.plate(k.ellipse(x, y, r, r), metal(p.hull, r * 0.5f, Profile::Dome));
  k.plate(k.ellipse(x, y, r * 0.45f, r * 0.45f), metal(p.dark, r * 0.3f, Profile::Dome));
  k.light(x, y, r * 0.2f, p.lights, 0.8f);
}

// The core is built in rings around (x, y): a dark collar of radius 1.5r, a glass orb of radius r
// tinted from the glow colour, and a glow reaching 1.3r. A small white glint sits up and to the
// left of the centre.
void core(Kit& k, float x, float y, float r, const BossPalette& p) {
  k.plate(k.ellipse(x, y, r * 1.5f, r * 1.5f), metal(p.dark, r * 0.4f, Profile::Dome));
  Mask orb = k.ellipse(x, y, r, r);
  Material glass{p.glow * 0.8f, 1.0f, 30, r * 0.9f, Profile::Dome, 0.0f, 0.6f};
  k.plate(orb, glass);
  k.canvas().glow(x, y, r * 1.3f, p.glow, 0.9f, 2.0f);
  k.canvas().glow(x - r * 0.25f, y - r * 0.3f, r * 0.35f, rgb8(255, 255, 255), 0.8f, 1.3f);
}

// Each offset gives a pair of nozzles at axis ± offset. With axis 220 and {36, 70}, the four
// nozzles sit at x 150, 184, 256 and 290. Their colour is halfway between the palette glow and
// orange.
void engineBank(Kit& k, float axis, float y, std::initializer_list<float> offsets, float r, const BossPalette& p) {
  for (float o : offsets)
    for (float s : {-1.0f, 1.0f}) k.nozzle(axis + s * o, y, r, mix(p.glow, rgb8(255, 160, 60), 0.5f));
}

void lightsAlong(Kit& k, float ax, float ay, float bx, float by, int n, const BossPalette& p, float axis) {
  for (int i = 0; i < n; ++i) {
    // The n lights are spread at equal steps from a to b. For n = 4, t is 0, 1/3, 2/3 and 1. A
    // single light goes at the midpoint.
    float t = n > 1 ? i / static_cast<float>(n - 1) : 0.5f;
    float x = ax + (bx - ax) * t, y = ay + (by - ay) * t;
    k.light(x, y, 1.4f, p.lights, 0.9f);
    // Each light is repeated at the mirror position about the axis.
    k.light(2 * axis - x, y, 1.4f, p.lights, 0.9f);
  }
}

// Stage 1: a steel-blue battleship with side gun pods.
void boss1(Kit& k, const BossPalette& p) {
  // a is both the mirror axis and the horizontal centre used throughout. The parts are drawn back
  // to front: the engine deck, the wing, the pods, then the main hull, with the core, turrets and
  // canopy last.
  const float a = 220;
  k.plate(sym({{a, 0}, {a + 92, 0}, {a + 100, 26}, {a, 34}}, a), metal(p.dark, 5));
  engineBank(k, a, 12, {36, 70}, 10, p);
  Mask wing =
      k.plate(sym({{a, 30}, {a + 118, 38}, {a + 164, 88}, {a + 162, 150}, {a + 112, 176}, {a + 60, 190}, {a, 200}}, a),
              metal(p.dark, 6));
  greeble(k, wing, a, p.dark * 1.2f, 14, 101);
  k.plate(sym({{a + 122, 58}, {a + 162, 94}, {a + 160, 144}, {a + 132, 124}}, a), metal(p.accent, 4));
  for (float s : {-1.0f, 1.0f}) {
    // The gun pods are centred 128 px either side of the axis. The short barrel below each pod and
    // the nozzle at its top share the same x.
    float x = a + s * 128;
    Mask pod = k.capsule(x, 44, x, 176, 17);
    k.plate(pod, metal(p.hull, 12, Profile::Dome));
    seams(k, pod, x, 16, {80, 112, 144});
    k.plate(k.capsule(x, 176, x, 206, 4), metal(p.dark, 3, Profile::Dome));
    k.nozzle(x, 48, 8, p.glow);
  }
  Mask hull =
      k.plate(sym({{a, 8}, {a + 50, 16}, {a + 66, 60}, {a + 62, 170}, {a + 40, 230}, {a + 18, 256}, {a, 262}}, a),
              metal(p.hull, 22, Profile::Dome));
  // These are horizontal seams across the hull. The two calls that follow add vertical seams at a
  // ± 32 between the same y range, 58 to 200.
  seams(k, hull, a, 64, {58, 88, 160, 200});
  k.seam(hull, a - 32, 58, a - 32, 200);
  k.seam(hull, a + 32, 58, a + 32, 200);
  greeble(k, hull, a, p.hull * 0.85f, 8, 102);
  k.plate(sym({{a + 6, 200}, {a + 22, 206}, {a + 14, 244}, {a + 6, 250}}, a), metal(p.accent, 3));
  core(k, a, 124, 18, p);
  for (float s : {-1.0f, 1.0f}) {
    turret(k, a + s * 84, 104, 13, p);
    turret(k, a + s * 44, 188, 10, p);
  }
  k.canopy(a, 222, 7, 12, rgb8(255, 170, 60));
  lightsAlong(k, a + 120, 170, a + 70, 186, 4, p, a);
}

// Stage 2: an olive fortress with two great claws.
void boss2(Kit& k, const BossPalette& p) {
  const float a = 250;
  k.plate(sym({{a, 0}, {a + 132, 0}, {a + 144, 34}, {a, 44}}, a), metal(p.dark, 5));
  engineBank(k, a, 13, {30, 70, 110}, 10, p);
  for (float s : {-1.0f, 1.0f}) {
    // The claw is given for the right side and reflected about the axis for s < 0. The points
    // after it are placed with the sign s instead, so they mirror without flip.
    Poly claw = {{a + 130, 56},  {a + 198, 78},  {a + 222, 140}, {a + 208, 238},
                 {a + 186, 272}, {a + 172, 232}, {a + 178, 156}, {a + 136, 144}};
    if (s < 0) claw = flip(claw, a);
    Mask m = k.plate(claw, metal(p.hull, 10, Profile::Dome));
    // x = a ± 196 is the claw's line for its seams, tip plate and turret: 446 on the right and 54
    // on the left.
    float x = a + s * 196;
    seams(k, m, x, 30, {110, 150, 190});
    k.plate({{x - s * 8, 230}, {x + s * 4, 232}, {x - s * 6, 268}}, metal(p.accent, 3));
    turret(k, x, 178, 12, p);
  }
  Mask body =
      k.plate(sym({{a, 22}, {a + 110, 32}, {a + 150, 72}, {a + 150, 150}, {a + 112, 200}, {a + 60, 222}, {a, 232}}, a),
              metal(p.dark, 10));
  greeble(k, body, a, p.dark * 1.25f, 18, 201);
  for (float s : {-1.0f, 1.0f})
    k.plate({{a + s * 80, 66}, {a + s * 130, 82}, {a + s * 134, 112}, {a + s * 84, 104}}, metal(p.accent, 4));
  Mask dome = k.plate(sym({{a, 50}, {a + 44, 62}, {a + 64, 110}, {a + 52, 176}, {a, 196}}, a),
                      metal(p.hull, 26, Profile::Dome));
  seams(k, dome, a, 60, {88, 150});
  core(k, a, 124, 17, p);
  for (float s : {-1.0f, 1.0f}) {
    turret(k, a + s * 96, 140, 12, p);
    k.plate(k.capsule(a + s * 30, 200, a + s * 30, 252, 5), metal(p.hull, 4, Profile::Dome));
    k.light(a + s * 30, 252, 2, p.glow);
  }
  k.canopy(a, 184, 8, 9, rgb8(255, 210, 80));
  lightsAlong(k, a + 150, 90, a + 150, 140, 4, p, a);
}

// Stage 3: a violet crystal ship of facets and spikes.
void boss3(Kit& k, const BossPalette& p) {
  const float a = 220;
  k.plate(sym({{a, 0}, {a + 72, 0}, {a + 78, 24}, {a, 30}}, a), metal(p.dark, 4));
  engineBank(k, a, 11, {24, 56}, 9, p);
  for (float s : {-1.0f, 1.0f}) {
    for (int i = 0; i < 3; ++i) {
      // Each further spike is set 34 px farther out, starts 14 px higher and is 22 px shorter. The
      // inner spike starts at y 150 and is 130 long; the outer one starts at 122 and is 86 long.
      float x = a + s * (96 + i * 34), top = 150 - i * 14, len = 130 - i * 22.0f;
      Poly spike = {{x - 11, top}, {x + 11, top}, {x, top + len}};
      k.plate(spike, Material{p.accent, 0.8f, 30, 5, Profile::Bevel, 0.02f});
    }
  }
  Mask wing =
      k.plate(sym({{a, 20}, {a + 80, 30}, {a + 190, 110}, {a + 200, 160}, {a + 152, 214}, {a + 92, 192}, {a, 232}}, a),
              Material{p.dark, 0.6f, 26, 8, Profile::Bevel, 0.04f});
  // Facets: lines from the wing root out to its corners.
  for (float s : {-1.0f, 1.0f}) {
    k.seam(wing, a + s * 60, 60, a + s * 190, 120, 0.5f);
    k.seam(wing, a + s * 60, 60, a + s * 150, 210, 0.5f);
    k.seam(wing, a + s * 60, 60, a + s * 60, 200, 0.5f);
  }
  for (float s : {-1.0f, 1.0f})
    k.plate({{a + s * 120, 84}, {a + s * 186, 116}, {a + s * 192, 154}, {a + s * 130, 120}}, metal(p.accent, 4));
  Mask body = k.plate(sym({{a, 0}, {a + 52, 40}, {a + 62, 130}, {a + 40, 220}, {a, 264}}, a),
                      Material{p.hull, 0.7f, 28, 24, Profile::Dome, 0.03f});
  seams(k, body, a, 60, {60, 190});
  // The crystal core: facets around a bright centre.
  Poly gem = {{a, 96}, {a + 26, 130}, {a, 172}, {a - 26, 130}};
  // This is the point every facet of the gem shares.
  Vec2 ctr{a, 132};
  // Each facet is a triangle from the centre to one edge of the four-point gem, taken as
  // top→right, right→bottom, bottom→left and left→top.
  for (size_t i = 0; i < gem.size(); ++i) {
    Mask f = k.mask({ctr, gem[i], gem[(i + 1) % gem.size()]});
    // Facets 0 and 3 are the two touching the top corner. They are brightened to 1.2, while the
    // lower two are darkened to 0.7.
    float lit = (i == 3 || i == 0) ? 1.2f : 0.7f;
    k.canvas().fill(f, mix(p.glow, rgb8(255, 255, 255), 0.2f) * lit);
  }
  k.canvas().glow(a, 132, 34, p.glow, 0.8f, 2.0f);
  k.canvas().glow(a, 132, 10, rgb8(255, 255, 255), 0.9f, 1.3f);
  for (float s : {-1.0f, 1.0f}) turret(k, a + s * 44, 200, 10, p);
  k.canopy(a, 234, 6, 12, rgb8(140, 220, 255));
  lightsAlong(k, a + 196, 140, a + 150, 206, 4, p, a);
}

// Stage 4: a bronze walker with two arms that drop beams from their ends.
void boss4(Kit& k, const BossPalette& p) {
  // With the axis at 190, the emitters at x 81 and 299 sit 109 px either side of it.
  const float a = 190;
  k.plate(sym({{a, 0}, {a + 86, 0}, {a + 92, 26}, {a, 32}}, a), metal(p.dark, 5));
  engineBank(k, a, 12, {30, 64}, 10, p);
  for (float s : {-1.0f, 1.0f}) {
    // Arm from the shoulder down to the emitter centred over the beam (x 81 / 299).
    float ex = s < 0 ? 81 : 299;
    // Each arm is a capsule from its shoulder, 100 px out at y 80, down to its emitter at y 176.
    Mask arm = k.capsule(a + s * 100, 80, ex, 176, 14);
    k.plate(arm, metal(p.hull, 10, Profile::Dome));
    k.seam(arm, a + s * 130, 96, a + s * 124, 118);
    // The emitter box spans ex ± 42 at its widest and ends at y 206. The glowing slit fills its
    // bottom 5 rows across ex ± 30.
    Mask box = k.plate({{ex - 36, 170}, {ex + 36, 170}, {ex + 42, 192}, {ex + 36, 206}, {ex - 36, 206}, {ex - 42, 192}},
                       metal(p.dark, 6));
    seams(k, box, ex, 36, {188});
    Mask slit = k.mask({{ex - 30, 201}, {ex + 30, 201}, {ex + 30, 206}, {ex - 30, 206}});
    k.canvas().fill(slit, mix(p.glow, rgb8(255, 255, 255), 0.4f));
    k.canvas().glowEllipse(ex, 204, 36, 6, p.glow, 0.7f, 2.0f);
  }
  Mask shoulders =
      k.plate(sym({{a + 50, 18}, {a + 132, 26}, {a + 146, 80}, {a + 104, 104}, {a + 56, 86}}, a), metal(p.dark, 8));
  greeble(k, shoulders, a, p.dark * 1.3f, 10, 401);
  k.plate(sym({{a + 112, 34}, {a + 136, 40}, {a + 144, 76}, {a + 118, 66}}, a), metal(p.accent, 3));
  Mask hull = k.plate(sym({{a, 0}, {a + 62, 8}, {a + 86, 46}, {a + 80, 150}, {a + 46, 196}, {a, 210}}, a),
                      metal(p.hull, 22, Profile::Dome));
  seams(k, hull, a, 84, {44, 84, 176});
  k.seam(hull, a - 40, 84, a - 40, 176);
  k.seam(hull, a + 40, 84, a + 40, 176);
  greeble(k, hull, a, p.hull * 0.85f, 10, 402);
  core(k, a, 126, 18, p);
  for (float s : {-1.0f, 1.0f}) turret(k, a + s * 56, 64, 11, p);
  k.canopy(a, 186, 8, 10, rgb8(255, 120, 60));
  lightsAlong(k, a + 60, 100, a + 60, 160, 3, p, a);
}

// Stage 5: the crimson flagship with a great red eye.
void boss5(Kit& k, const BossPalette& p) {
  const float a = 230;
  k.plate(sym({{a, 0}, {a + 160, 0}, {a + 170, 28}, {a, 36}}, a), metal(p.dark, 5));
  engineBank(k, a, 13, {40, 90, 140}, 10, p);
  for (float s : {-1.0f, 1.0f}) {
    for (int i = 0; i < 2; ++i) {
      // The inner blade sits 100 px out, starts at y 170 and is 92 long. The outer one sits 180 px
      // out, starts at 150 and is 72 long.
      float x = a + s * (100 + i * 80), top = 170 - i * 20, len = 92 - i * 20.0f;
      k.plate({{x - 13, top}, {x + 13, top}, {x, top + len}}, metal(p.accent * 0.9f, 4));
    }
  }
  Mask wing = k.plate(sym({{a, 10},
                           {a + 100, 12},
                           {a + 200, 60},
                           {a + 216, 140},
                           {a + 170, 200},
                           {a + 100, 190},
                           {a + 60, 240},
                           {a, 250}},
                          a),
                      metal(p.dark, 8));
  greeble(k, wing, a, p.dark * 1.4f, 24, 501);
  for (float s : {-1.0f, 1.0f}) {
    // Each rib is mirrored about its own centre line a ± 150, not about the boss axis, so each
    // side gets a symmetric rib of its own. That puts them at x 80 and 380.
    k.plate(
        sym({{a + s * 150, 50}, {a + s * 150 + 20, 56}, {a + s * 150 + 24, 150}, {a + s * 150 + 8, 176}}, a + s * 150),
        metal(p.hull, 5));
  }
  Mask hull =
      k.plate(sym({{a, 0}, {a + 60, 20}, {a + 72, 140}, {a + 52, 222}, {a, 272}}, a), metal(p.hull, 26, Profile::Dome));
  seams(k, hull, a, 70, {50, 90, 212});
  k.seam(hull, a - 36, 50, a - 36, 212);
  k.seam(hull, a + 36, 50, a + 36, 212);
  // The eye.
  k.plate(k.ellipse(a, 150, 40, 30), metal(p.dark * 0.8f, 8, Profile::Dome));
  // The eye is layered: a dark socket of 40 × 30, a red lens of 30 × 20, a glow the size of the
  // socket, a tall dark slit pupil, and a white glint up and to the left.
  Mask eye = k.ellipse(a, 150, 30, 20);
  k.plate(eye, Material{rgb8(230, 40, 40), 1.0f, 30, 12, Profile::Dome, 0.0f, 0.6f});
  k.canvas().glowEllipse(a, 150, 40, 30, p.glow, 0.8f, 2.0f);
  k.canvas().fill(k.ellipse(a, 150, 5, 15), rgb8(40, 8, 10));
  k.canvas().glow(a - 9, 143, 6, rgb8(255, 255, 255), 0.8f, 1.3f);
  for (float s : {-1.0f, 1.0f}) {
    turret(k, a + s * 120, 100, 14, p);
    turret(k, a + s * 50, 226, 10, p);
  }
  lightsAlong(k, a + 200, 64, a + 214, 136, 4, p, a);
}

}  // namespace

Image8 paintBoss(int stage) {
  // Stages 1 and any number not listed below use 440 × 360. Stage 3 only grows taller, to 440 ×
  // 380.
  int w = 440, h = 360;
  switch (stage) {
    case 2:
      w = 500, h = 400;
      break;
    case 3:
      h = 380;
      break;
    case 4:
      w = 380, h = 460;
      break;
    case 5:
      w = 460, h = 380;
      break;
    default:
      break;
  }
  Canvas c(w, h);
  Frame f;
  // The frame's anchor is set at the canvas centre.
  f.ax = w * 0.5f, f.ay = h * 0.5f;
  // The kit seed depends only on the stage, for example 7200 for stage 2, so each stage paints the
  // same way every run.
  Kit k(c, f, 7000u + static_cast<uint32_t>(stage) * 100);
  BossPalette p = bossPalette(stage);
  // Any stage other than 1–4 falls to boss5. With the default palette and size, such a stage gets
  // a crimson flagship on a 440 × 360 canvas.
  switch (stage) {
    case 1:
      boss1(k, p);
      break;
    case 2:
      boss2(k, p);
      break;
    case 3:
      boss3(k, p);
      break;
    case 4:
      boss4(k, p);
      break;
    default:
      boss5(k, p);
      break;
  }
  return finish(c, Finish::Keyed);
}

Image8 paintWarning(int stage) {
  Canvas c(480, 480);
  // Stage 1 gets a red warning; every other stage gets amber. The dim colour is the hot colour at
  // 45 %.
  const Rgb hot = stage == 1 ? rgb8(255, 70, 40) : rgb8(255, 170, 40);
  const Rgb dim = hot * 0.45f;
  // Hazard bands above and below the word; only columns 60–419 show.
  for (float top : {170.0f, 296.0f}) {
    Mask band(480, 480);
    // Each band is 14 rows tall across x 60 to 420, so only that span shows any stripes.
    fillRect(band, 60, top, 420, top + 14);
    Mask stripes(480, 480);
    // The stripes are parallelograms 9 px wide, every 18 px, leaning 14 px right over the band
    // height. Starting at i = −2 covers the band's left edge. Anything past x 420 is cut off by
    // the band.
    for (int i = -2; i < 40; ++i) {
      float x = 60 + i * 18.0f;
      fillPolygon(stripes, {{x, top}, {x + 9, top}, {x + 23, top + 14}, {x + 14, top + 14}});
    }
    intersectMask(stripes, band);
    c.fill(band, dim);
    c.fill(stripes, hot);
  }
  Mask word(480, 480);
  drawTextCentred(word, "WARNING", 240, 240, 64, FontStyle::Bold, 4);
  // The halo is the lettering grown by 2 px and then blurred by 3. It is filled at 55 % of the hot
  // colour before the letters, so it shows as a soft rim around them.
  Mask halo = blurMask(dilateMask(word, 2), 3);
  c.fill(halo, hot * 0.55f);
  // The letters are shaded from a pale cream to the hot colour. The values 210 and 270 sit either
  // side of row 240, where the word is centred.
  c.fillGradient(word, rgb8(255, 245, 220), hot, 210, 270);
  return finish(c, Finish::Keyed);
}

}  // namespace assetgen
