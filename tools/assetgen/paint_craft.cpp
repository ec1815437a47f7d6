// Enemy craft (facing down the screen, engines at their top edge) and the
// player's ship (facing up, banking across seven cells).
#include <cmath>

#include "hull.h"

namespace assetgen {

namespace {

constexpr float kDeg = 0.0174532925f;
// One palette object shared by every enemy craft, so their colours match.
const Fleet kFleet;

// Each outline passed in lists only the right side: it starts and ends on x = axis, and the other
// side comes from the mirror.
Poly sym(const Poly& rightHalf, float axis) { return mirrored(rightHalf, axis); }

// Small fighter, 60×60.
void fighter(Kit& k) {
  const float a = 30;
  // plate returns the part's mask, which is kept so seams can later be drawn against that part.
  Mask wing = k.plate(sym({{a, 16}, {a + 8, 14}, {a + 26, 6}, {a + 27, 12}, {a + 9, 40}, {a, 44}}, a),
                      metal(kFleet.dark, 2.5f));
  // A wingtip accent reuses the two outer wing vertices.
  k.plate(sym({{a + 20, 8}, {a + 26, 6}, {a + 27, 12}, {a + 22, 20}}, a), metal(kFleet.accent, 1.5f));
  Mask body =
      k.plate(sym({{a, 2}, {a + 5, 6}, {a + 6, 28}, {a + 4, 48}, {a, 58}}, a), metal(kFleet.hull, 5, Profile::Dome));
  k.seam(body, a - 6, 26, a + 6, 26);
  k.seam(wing, a + 9, 17, a + 18, 28);
  k.seam(wing, a - 9, 17, a - 18, 28);
  k.canopy(a, 40, 3.2f, 6.5f, kFleet.glass);
  k.nozzle(a - 3.5f, 5, 3.0f, kFleet.glow);
  k.nozzle(a + 3.5f, 5, 3.0f, kFleet.glow);
  k.light(a - 25, 10, 1.2f, rgb8(255, 90, 60));
  k.light(a + 25, 10, 1.2f, rgb8(255, 90, 60));
}

// Round spinning craft, 80×80, kept inside a 38-pixel radius for rotation.
void spinner(Kit& k) {
  // Radius 36 keeps the disc inside the 38 px limit that rotation needs.
  Mask disc = k.ellipse(40, 40, 36, 36);
  k.plate(disc, metal(kFleet.dark, 7, Profile::Dome));
  // Six curved blades.
  for (int i = 0; i < 6; ++i) {
    // Each blade has a leading edge of 7 points from r 14 to 35, swept by 0.7 rad. The trailing
    // edge is walked back inward, 0.32 rad ahead at the root and 0.20 at the tip, which closes a
    // 14-point polygon.
    float a0 = i * 60 * kDeg;
    Poly blade;
    for (int s = 0; s <= 6; ++s) {
      float t = s / 6.0f, r = 14 + 21 * t, a = a0 + t * 0.7f;
      blade.push_back({40 + r * std::cos(a), 40 + r * std::sin(a)});
    }
    for (int s = 6; s >= 0; --s) {
      float t = s / 6.0f, r = 14 + 21 * t, a = a0 + t * 0.7f + 0.32f - 0.12f * t;
      blade.push_back({40 + r * std::cos(a), 40 + r * std::sin(a)});
    }
    // Blades alternate between hull and accent colour.
    k.plate(blade, metal(i % 2 ? kFleet.hull : kFleet.accent, 2));
  }
  Mask ring = k.ellipse(40, 40, 16, 16);
  k.plate(ring, metal(kFleet.hull, 4, Profile::Dome));
  k.canopy(40, 40, 8, 8, rgb8(255, 110, 40));
  for (int i = 0; i < 6; ++i) {
    // Six lights at radius 30, set 30° off the blade roots.
    float a = (i * 60 + 30) * kDeg;
    k.light(40 + 30 * std::cos(a), 40 + 30 * std::sin(a), 1.3f, rgb8(255, 170, 70));
  }
}

// Twin-engine fighter, 80×80; engines at x 22 and 58.
void twinFighter(Kit& k) {
  const float a = 40;
  // The wing is laid first; the engine pods and body that follow are placed over it.
  Mask wing = k.plate(sym({{a, 18}, {a + 16, 18}, {a + 28, 30}, {a + 30, 44}, {a + 12, 52}, {a, 60}}, a),
                      metal(kFleet.dark, 3));
  for (float s : {-1.0f, 1.0f}) {
    Mask pod = k.capsule(a + s * 18, 6, a + s * 18, 42, 7);
    k.plate(pod, metal(kFleet.hull, 5, Profile::Dome));
    k.seam(pod, a + s * 18 - 6, 30, a + s * 18 + 6, 30);
    // The tail fin is mirrored about its pod's own centre line (a+s·18), not the craft's axis.
    k.plate(sym({{a + s * 18, 44}, {a + s * 18 + 3, 48}, {a + s * 18 + 2, 60}, {a + s * 18, 62}}, a + s * 18),
            metal(kFleet.accent, 1.5f));
    k.nozzle(a + s * 18, 7, 5, kFleet.glow);
  }
  Mask body =
      k.plate(sym({{a, 12}, {a + 7, 18}, {a + 8, 50}, {a + 5, 68}, {a, 78}}, a), metal(kFleet.hull, 6, Profile::Dome));
  k.seam(body, a - 7, 34, a + 7, 34);
  k.seam(wing, a + 10, 26, a + 26, 40);
  k.seam(wing, a - 10, 26, a - 26, 40);
  k.canopy(a, 56, 4, 8, kFleet.glass);
  k.light(a + 30, 42, 1.3f, rgb8(255, 90, 60));
  k.light(a - 30, 42, 1.3f, rgb8(255, 90, 60));
}

// Wide fighter with engines at its wingtips, 80×80; engines at x 15 and 65.
void wideFighter(Kit& k) {
  const float a = 40;
  // The trim panel lies along the wing's trailing part, and each side gets a pod, an accent
  // capsule and a nozzle at y 7.
  Mask wing = k.plate(sym({{a, 20}, {a + 22, 14}, {a + 30, 22}, {a + 28, 40}, {a + 14, 46}, {a + 6, 58}, {a, 62}}, a),
                      metal(kFleet.dark, 3));
  k.plate(sym({{a + 14, 40}, {a + 26, 36}, {a + 24, 44}, {a + 12, 48}}, a), metal(kFleet.trim, 1.5f));
  for (float s : {-1.0f, 1.0f}) {
    Mask pod = k.capsule(a + s * 25, 6, a + s * 25, 38, 6);
    k.plate(pod, metal(kFleet.hull, 4, Profile::Dome));
    k.plate(k.capsule(a + s * 25, 30, a + s * 25, 46, 2.5f), metal(kFleet.accent, 1.5f, Profile::Dome));
    k.nozzle(a + s * 25, 7, 4.5f, kFleet.glow);
  }
  Mask body =
      k.plate(sym({{a, 10}, {a + 6, 14}, {a + 9, 36}, {a + 6, 60}, {a, 76}}, a), metal(kFleet.hull, 6, Profile::Dome));
  k.seam(body, a - 6, 28, a + 6, 28);
  k.seam(wing, a + 10, 22, a + 20, 36);
  k.seam(wing, a - 10, 22, a - 20, 36);
  k.canopy(a, 50, 3.5f, 8, kFleet.glass);
  // A third, smaller engine sits on the centre line.
  k.nozzle(a, 11, 3.5f, kFleet.glow);
}

// Gunship, 70×80: one big engine at the top centre, twin cannons pointing down.
void gunship(Kit& k) {
  const float a = 35;
  for (float s : {-1.0f, 1.0f}) {
    Mask barrel = k.capsule(a + s * 11, 50, a + s * 11, 77, 2.6f);
    k.plate(barrel, metal(kFleet.dark, 2, Profile::Dome));
    // Side armour is mirrored about its own line at a+s·22. For s=−1 the points run leftward and
    // still mirror correctly.
    k.plate(sym({{a + s * 22, 26}, {a + s * 30, 32}, {a + s * 31, 56}, {a + s * 24, 64}, {a + s * 18, 58}}, a + s * 22),
            metal(kFleet.accent, 3));
  }
  Mask body =
      k.plate(sym({{a, 8}, {a + 14, 12}, {a + 22, 26}, {a + 22, 52}, {a + 14, 66}, {a, 70}}, a), metal(kFleet.hull, 7));
  // Two cross seams at y 30 and 48 plus a centre seam between them cut the body into four panels.
  k.seam(body, a - 20, 30, a + 20, 30);
  k.seam(body, a - 20, 48, a + 20, 48);
  k.seam(body, a, 30, a, 48);
  k.plate(sym({{a, 2}, {a + 10, 4}, {a + 12, 18}, {a, 22}}, a), metal(kFleet.dark, 3, Profile::Dome));
  k.nozzle(a, 10, 7, kFleet.glow);
  k.canopy(a, 58, 6, 5, kFleet.glass);
  k.light(a - 20, 40, 1.2f, rgb8(255, 190, 80));
  k.light(a + 20, 40, 1.2f, rgb8(255, 190, 80));
}

// Bomber, 80×100: broad and slow, engines on outer pods at x 11 and 69.
void bomber(Kit& k) {
  const float a = 40;
  Mask wing = k.plate(sym({{a, 16}, {a + 26, 12}, {a + 34, 26}, {a + 34, 50}, {a + 22, 62}, {a, 70}}, a),
                      metal(kFleet.dark, 4));
  for (float s : {-1.0f, 1.0f}) {
    // Pods centred at a±29 give engines at x 11 and 69. The accent capsule caps each pod at its
    // lower end.
    Mask pod = k.capsule(a + s * 29, 10, a + s * 29, 56, 8);
    k.plate(pod, metal(kFleet.hull, 5, Profile::Dome));
    k.seam(pod, a + s * 29 - 7, 34, a + s * 29 + 7, 34);
    k.plate(k.capsule(a + s * 29, 50, a + s * 29, 60, 4), metal(kFleet.accent, 2, Profile::Dome));
    k.nozzle(a + s * 29, 13, 6.5f, kFleet.glow);
    k.light(a + s * 33, 62, 1.3f, rgb8(255, 90, 60));
  }
  Mask body = k.plate(sym({{a, 6}, {a + 10, 10}, {a + 15, 30}, {a + 14, 74}, {a + 8, 92}, {a, 98}}, a),
                      metal(kFleet.hull, 8, Profile::Dome));
  // Three cross seams panel the long fuselage.
  for (float y : {28.0f, 44.0f, 60.0f}) k.seam(body, a - 13, y, a + 13, y);
  k.plate(sym({{a, 30}, {a + 5, 32}, {a + 5, 62}, {a, 64}}, a), metal(kFleet.accent, 2));
  k.seam(wing, a + 17, 20, a + 20, 58);
  k.seam(wing, a - 17, 20, a - 20, 58);
  k.canopy(a, 82, 5, 8, kFleet.glass);
  k.nozzle(a, 12, 4.5f, kFleet.glow);
}

// Side craft, 80×60: the same picture flies left or right, so it is symmetric both ways.
void sideCraft(Kit& k) {
  const float a = 40;
  for (float s : {-1.0f, 1.0f}) {
    // Each side has a strut from the body to a pod, and the nozzles at a±36 sit on the pods' outer
    // sides at mid-height.
    k.plate({{a + s * 18, 24}, {a + s * 26, 24}, {a + s * 26, 36}, {a + s * 18, 36}}, metal(kFleet.dark, 2));
    Mask pod = k.capsule(a + s * 30, 14, a + s * 30, 46, 7);
    k.plate(pod, metal(kFleet.hull, 4, Profile::Dome));
    k.plate(k.capsule(a + s * 30, 22, a + s * 30, 38, 3), metal(kFleet.accent, 1.5f, Profile::Dome));
    k.nozzle(a + s * 36, 30, 3.2f, kFleet.glow);
  }
  // The dark outer hexagon and the lighter domed inner one are both symmetric about y 30.
  Mask body = k.plate({{a - 22, 30}, {a - 12, 10}, {a + 12, 10}, {a + 22, 30}, {a + 12, 50}, {a - 12, 50}},
                      metal(kFleet.dark, 5));
  k.plate({{a - 14, 30}, {a - 8, 18}, {a + 8, 18}, {a + 14, 30}, {a + 8, 42}, {a - 8, 42}},
          metal(kFleet.hull, 4, Profile::Dome));
  k.seam(body, a - 20, 30, a - 14, 30);
  k.seam(body, a + 14, 30, a + 20, 30);
  k.plate(k.capsule(a, 40, a, 56, 2.5f), metal(kFleet.dark, 2, Profile::Dome));
  k.canopy(a, 30, 6, 6, kFleet.glass);
  k.light(a, 12, 1.2f, rgb8(255, 190, 80));
}

// Cruiser, 200×160: the large craft, facing down, a bank of engines along its top.
void cruiser(Kit& k) {
  const float a = 100;
  Mask wing =
      k.plate(sym({{a, 30}, {a + 60, 26}, {a + 92, 48}, {a + 94, 80}, {a + 70, 100}, {a + 30, 108}, {a, 120}}, a),
              metal(kFleet.dark, 5));
  k.plate(sym({{a + 72, 44}, {a + 92, 48}, {a + 94, 80}, {a + 84, 88}, {a + 80, 56}}, a), metal(kFleet.accent, 3));
  for (float s : {-1.0f, 1.0f}) {
    // Each hangar is mirrored about its own line at a+s·56, carries two cross seams, and holds a
    // turret whose barrel runs from y 66 to 86.
    Mask hangar =
        k.plate(sym({{a + s * 56, 40}, {a + s * 56 + 12, 46}, {a + s * 56 + 12, 90}, {a + s * 56, 96}}, a + s * 56),
                metal(kFleet.hull, 5));
    k.seam(hangar, a + s * 56 - 10, 60, a + s * 56 + 10, 60);
    k.seam(hangar, a + s * 56 - 10, 76, a + s * 56 + 10, 76);
    // Turrets with barrels pointing down.
    Mask barrel = k.capsule(a + s * 56, 66, a + s * 56, 86, 2.2f);
    k.plate(barrel, metal(kFleet.dark, 2, Profile::Dome));
    k.plate(k.ellipse(a + s * 56, 66, 7, 7), metal(kFleet.hull, 4, Profile::Dome));
    k.seam(wing, a + s * 30, 34, a + s * 84, 62);
    k.seam(wing, a + s * 24, 102, a + s * 70, 96);
    // Three lights per side step outward and upward: x offsets 74, 80, 86 at y 92, 88, 84.
    for (int i = 0; i < 3; ++i) k.light(a + s * (74 + i * 6), 92 - i * 4, 1.2f, rgb8(255, 170, 70));
  }
  Mask hull = k.plate(sym({{a, 4}, {a + 22, 8}, {a + 30, 30}, {a + 30, 110}, {a + 18, 140}, {a + 8, 154}, {a, 158}}, a),
                      metal(kFleet.hull, 10, Profile::Dome));
  for (float y : {34.0f, 58.0f, 82.0f, 106.0f}) k.seam(hull, a - 28, y, a + 28, y);
  k.seam(hull, a - 12, 34, a - 12, 106);
  k.seam(hull, a + 12, 34, a + 12, 106);
  k.plate(sym({{a, 60}, {a + 10, 66}, {a + 10, 90}, {a, 96}}, a), metal(kFleet.dark, 4, Profile::Dome));
  k.plate(sym({{a, 112}, {a + 6, 116}, {a + 5, 142}, {a, 148}}, a), metal(kFleet.accent, 2));
  k.canopy(a, 128, 5, 10, kFleet.glass);
  k.canopy(a, 78, 5, 6, rgb8(255, 150, 60));
  // x² > 900 means |x| > 30, so the outer pair uses radius 7 and the inner pair 8.5.
  for (float x : {-45.0f, -18.0f, 18.0f, 45.0f}) k.nozzle(a + x, 12, x * x > 900 ? 7.0f : 8.5f, kFleet.glow);
  k.plate(sym({{a + 36, 8}, {a + 54, 8}, {a + 54, 20}, {a + 36, 20}}, a), metal(kFleet.dark, 2));
  // The outer nozzles are drawn again after the plate spanning x a±36..54, y 8..20 that surrounds
  // them.
  k.nozzle(a + 45, 12, 7, kFleet.glow);
  k.nozzle(a - 45, 12, 7, kFleet.glow);
}

// Diver: a slim dart, drawn facing down and turned to its 45° dive.
void diver(Kit& k) {
  // A 90×90 canvas centred on x 45, leaving room for the 45° turn.
  const float a = 45;
  Mask wing = k.plate(sym({{a, 26}, {a + 10, 22}, {a + 26, 44}, {a + 28, 52}, {a + 10, 50}, {a, 60}}, a),
                      metal(kFleet.dark, 3));
  k.plate(sym({{a + 20, 42}, {a + 26, 44}, {a + 28, 52}, {a + 22, 52}}, a), metal(kFleet.accent, 1.5f));
  for (float s : {-1.0f, 1.0f}) {
    k.plate(k.capsule(a + s * 8, 12, a + s * 8, 40, 4.5f), metal(kFleet.hull, 3, Profile::Dome));
    k.nozzle(a + s * 8, 13, 4, kFleet.glow);
  }
  Mask body =
      k.plate(sym({{a, 14}, {a + 5, 20}, {a + 6, 52}, {a + 3, 70}, {a, 82}}, a), metal(kFleet.hull, 5, Profile::Dome));
  k.seam(body, a - 5, 40, a + 5, 40);
  k.seam(wing, a + 10, 30, a + 22, 46);
  k.seam(wing, a - 10, 30, a - 22, 46);
  k.canopy(a, 60, 3, 7, kFleet.glass);
}

// Wing fighter: broad wings, drawn facing down, turned to its heading and banked.
void wingFighter(Kit& k) {
  const float a = 50;
  Mask wing = k.plate(sym({{a, 30}, {a + 14, 28}, {a + 42, 40}, {a + 44, 50}, {a + 36, 56}, {a + 12, 58}, {a, 66}}, a),
                      metal(kFleet.dark, 3));
  k.plate(sym({{a + 30, 40}, {a + 42, 40}, {a + 44, 50}, {a + 36, 56}, {a + 32, 50}}, a), metal(kFleet.accent, 2));
  for (float s : {-1.0f, 1.0f}) {
    // The trailing integer arguments on capsule, nozzle, plate, seam and canopy are passed through
    // to Kit as they stand.
    Mask pod = k.capsule(a + s * 11, 16, a + s * 11, 50, 5.5f, 3);
    k.plate(pod, metal(kFleet.hull, 4, Profile::Dome));
    k.nozzle(a + s * 11, 17, 4.5f, kFleet.glow, 3);
    k.light(a + s * 42, 47, 1.3f, rgb8(255, 90, 60));
  }
  Mask body = k.plate(sym({{a, 20}, {a + 6, 24}, {a + 7, 60}, {a + 4, 76}, {a, 86}}, a),
                      metal(kFleet.hull, 5, Profile::Dome), 6);
  k.seam(body, a - 6, 44, a + 6, 44, 0.45f, 6);
  k.seam(wing, a + 16, 34, a + 36, 52);
  k.seam(wing, a - 16, 34, a - 36, 52);
  k.canopy(a, 66, 3.5f, 8, kFleet.glass, 7);
}

// ---- the player's ship ---------------------------------------------------------------------

struct ShipPalette {
  // hull colours wings and body, panel colours stripes, pods and tips, accent colours the nose or
  // a light, glass the canopy, and engine the flames and nozzles.
  Rgb hull, panel, accent, glass, engine;
};

// Kind 1: white and blue interceptor; kind 2: a heavier red and grey fighter.
void playerShip(Kit& k, int kind) {
  // Flames are drawn straight onto the canvas in pixels, so their sizes are multiplied by the
  // frame scale. Kit parts go through the frame and scale on their own, while plate metal widths
  // also take S.
  const float S = k.frame().scale;
  // Kind 1 picks the interceptor; any other value gets the second palette and the else branch.
  const ShipPalette pal = kind == 1 ? ShipPalette{rgb8(220, 226, 236), rgb8(60, 110, 210), rgb8(255, 150, 40),
                                                  rgb8(80, 200, 255), rgb8(90, 180, 255)}
                                    : ShipPalette{rgb8(170, 172, 180), rgb8(200, 50, 50), rgb8(255, 210, 60),
                                                  rgb8(120, 255, 180), rgb8(255, 140, 60)};
  const float a = 30;
  // Engine flames below the ship.
  for (float s : {-1.0f, 1.0f}) {
    // A design point at the nozzles' row (y 60) is mapped to canvas space; the flames are laid
    // before any plate.
    Vec2 p = k.frame().map(a + s * 6, 60, 2);
    k.canvas().glowEllipse(p.x, p.y + 2 * S, 3.2f * S, 8 * S, pal.engine, 0.9f, 1.4f);
    k.canvas().glowEllipse(p.x, p.y, 1.6f * S, 4.5f * S, rgb8(255, 255, 255), 0.9f, 1.2f);
  }
  if (kind == 1) {
    Mask wing = k.mask3({{a, 26, 2},
                         {a + 8, 28, 2},
                         {a + 27, 48, 0},
                         {a + 28, 56, 0},
                         {a + 12, 54, 1},
                         {a, 56, 2},
                         {a - 12, 54, 1},
                         {a - 28, 56, 0},
                         {a - 27, 48, 0},
                         {a - 8, 28, 2}});
    k.plate(wing, metal(pal.hull, S * 3));
    Mask stripe = k.mask3({{a + 14, 40, 1}, {a + 26, 50, 0}, {a + 27, 55, 0}, {a + 14, 48, 1}});
    // The mirrored stripe is merged into one mask so both sides are plated in a single call.
    addMask(stripe, k.mask3({{a - 14, 40, 1}, {a - 26, 50, 0}, {a - 27, 55, 0}, {a - 14, 48, 1}}));
    k.plate(stripe, metal(pal.panel, S * 1.5f));
    for (float s : {-1.0f, 1.0f}) {
      Mask pod = k.capsule(a + s * 6, 34, a + s * 6, 60, 4, 2);
      k.plate(pod, metal(pal.panel, S * 3, Profile::Dome));
      k.nozzle(a + s * 6, 59, 3, pal.engine, 2);
      // Wingtip lights are red on the left (s<0) and green on the right.
      k.light(a + s * 27.5f, 52, 1.1f, s < 0 ? rgb8(255, 60, 60) : rgb8(80, 255, 120), 1.0f, 0);
    }
    Mask body = k.mask3({{a, 2, 5},
                         {a + 4, 10, 5},
                         {a + 6, 30, 5},
                         {a + 5, 52, 4},
                         {a, 56, 4},
                         {a - 5, 52, 4},
                         {a - 6, 30, 5},
                         {a - 4, 10, 5}});
    k.plate(body, metal(pal.hull, S * 4.5f, Profile::Dome));
    k.seam(body, a - 5, 38, a + 5, 38, 0.45f, 5);
    // The nose cap is a pentagon in accent colour over the body's front.
    Mask nose = k.mask3({{a, 2, 5}, {a + 3, 8, 5}, {a + 3.5f, 12, 5}, {a - 3.5f, 12, 5}, {a - 3, 8, 5}});
    k.plate(nose, metal(pal.accent, S * 2, Profile::Dome));
    k.canopy(a, 22, 3.2f, 7, pal.glass, 6);
  } else {
    Mask wing = k.mask3({{a, 22, 2},
                         {a + 12, 26, 2},
                         {a + 26, 40, 0},
                         {a + 28, 54, 0},
                         {a + 16, 56, 1},
                         {a, 58, 2},
                         {a - 16, 56, 1},
                         {a - 28, 54, 0},
                         {a - 26, 40, 0},
                         {a - 12, 26, 2}});
    k.plate(wing, metal(pal.hull, S * 3));
    // Both wingtip capsules are merged and plated together.
    Mask tips = k.capsule(a + 26, 36, a + 26, 56, 2.5f, 0);
    addMask(tips, k.capsule(a - 26, 36, a - 26, 56, 2.5f, 0));
    k.plate(tips, metal(pal.panel, S * 2, Profile::Dome));
    for (float s : {-1.0f, 1.0f}) {
      Mask pod = k.capsule(a + s * 7, 30, a + s * 7, 60, 4.5f, 2);
      k.plate(pod, metal(pal.panel, S * 3, Profile::Dome));
      k.nozzle(a + s * 7, 59, 3.3f, pal.engine, 2);
    }
    Mask body = k.mask3({{a, 4, 5},
                         {a + 5, 12, 5},
                         {a + 7, 30, 5},
                         {a + 5, 54, 4},
                         {a, 58, 4},
                         {a - 5, 54, 4},
                         {a - 7, 30, 5},
                         {a - 5, 12, 5}});
    k.plate(body, metal(pal.hull, S * 5, Profile::Dome));
    k.seam(body, a - 6, 36, a + 6, 36, 0.45f, 5);
    k.canopy(a, 22, 3.5f, 7, pal.glass, 6);
    k.light(a, 46, 1.2f, pal.accent, 1.0f, 5);
  }
}

}  // namespace

Image8 paintCraft(Craft kind) {
  // The first switch only picks the canvas size; Fighter keeps the 60×60 default.
  int w = 60, h = 60;
  switch (kind) {
    case Craft::Fighter:
      break;
    case Craft::Spinner:
    case Craft::TwinFighter:
    case Craft::WideFighter:
      w = h = 80;
      break;
    case Craft::Gunship:
      w = 70, h = 80;
      break;
    case Craft::Bomber:
      w = 80, h = 100;
      break;
    case Craft::SideCraft:
      w = 80, h = 60;
      break;
    case Craft::Cruiser:
      w = 200, h = 160;
      break;
  }
  Canvas c(w, h);
  Frame f;
  f.ax = w * 0.5f, f.ay = h * 0.5f;
  // The seed 1000+kind gives each craft its own fixed seed, so output repeats run to run. The
  // frame is anchored at the canvas centre.
  Kit k(c, f, 1000u + static_cast<uint32_t>(kind));
  switch (kind) {
    case Craft::Fighter:
      fighter(k);
      break;
    case Craft::Spinner:
      spinner(k);
      break;
    case Craft::TwinFighter:
      twinFighter(k);
      break;
    case Craft::WideFighter:
      wideFighter(k);
      break;
    case Craft::Gunship:
      gunship(k);
      break;
    case Craft::Bomber:
      bomber(k);
      break;
    case Craft::SideCraft:
      sideCraft(k);
      break;
    case Craft::Cruiser:
      cruiser(k);
      break;
  }
  return finish(c, Finish::Keyed);
}

Image8 paintDiver(bool right) {
  Canvas c(90, 90);
  Frame f;
  f.ax = 45, f.ay = 45;
  // Turning the downward design by −45° points it down-right, +45° down-left.
  f.angle = (right ? -45 : 45) * kDeg;
  Kit k(c, f, right ? 2101u : 2201u);
  diver(k);
  return finish(c, Finish::Keyed);
}

Image8 paintWingFighter(int variant) {
  // Cell 0 flies down (variants 0, 1) or up (2, 3); cell 4 flies right (0, 2) or left (1, 3).
  const float start = variant < 2 ? 90.0f : 270.0f;
  const float end = (variant % 2 == 0) ? (variant < 2 ? 0.0f : 360.0f) : 180.0f;
  return gridOf(5, 1, 100, 100, [&](int cell, int) {
    Canvas c(100, 100);
    float heading = start + (end - start) * cell / 4.0f;
    Frame f;
    f.ax = 50, f.ay = 50;
    f.angle = (heading - 90.0f) * kDeg;
    // Bank into the turn, most in the middle of it.
    // Turning toward the design's +x side lowers that wing.
    float turn = end > start ? -1.0f : 1.0f;
    // Roll is 0 at cells 0 and 4 and peaks at 40° at cell 2; for variant 0, end < start, so turn
    // is +1.
    f.roll = turn * std::sin(3.14159265f * cell / 4.0f) * 40.0f * kDeg;
    // variant·10+cell gives each cell of each variant its own seed, since cells stay below 10.
    Kit k(c, f, 3000u + static_cast<uint32_t>(variant * 10 + cell));
    wingFighter(k);
    return finish(c, Finish::Keyed);
  });
}

void drawPlayerShip(Canvas& c, float cx, float cy, float scale, float roll, int kind) {
  // The design space is 60×70 with its anchor at (30, 35). dx and dy move that anchor onto (cx,
  // cy), and scale and roll apply about it. This draws without finish, so it can add to an
  // existing canvas.
  Frame f;
  f.ax = 30, f.ay = 35;
  f.dx = cx - 30, f.dy = cy - 35;
  f.scale = scale;
  f.roll = roll;
  Kit k(c, f, 5000u + static_cast<uint32_t>(kind));
  playerShip(k, kind);
}

Image8 paintPlayerShip(int kind) {
  // Cell 3 flies level; 4–6 bank ever more while flying left, 2–0 while flying right.
  return gridOf(7, 1, 60, 70, [&](int cell, int) {
    Canvas c(60, 70);
    // Roll is (3−cell)·14°: 42° at cell 0, 0 at cell 3 and −42° at cell 6.
    drawPlayerShip(c, 30, 35, 1.0f, (3 - cell) * 14.0f * kDeg, kind);
    return finish(c, Finish::Keyed);
  });
}

}  // namespace assetgen
