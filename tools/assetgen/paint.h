// The painters of every picture of the set, by family. Each returns a picture of
// exactly the size its table row gives.
#pragma once

#include <cstdint>
#include <functional>

#include "raster.h"

namespace assetgen {

// ---- shared helpers -------------------------------------------------------------

// Lays cells out on a grid: cell (col, row) painted by cell(col, row) at (col·cw, row·ch).
Image8 gridOf(int cols, int rows, int cw, int ch, const std::function<Image8(int col, int row)>& cell);
// A small black picture for files the game loads but never draws.
Image8 paintPlaceholder();
// Colour along a list of stops at equal spacing, t in [0, 1].
Rgb ramp(const Rgb* stops, int count, float t);
Poly ellipsePoly(float cx, float cy, float rx, float ry, int segments = 28);

// ---- explosions, fire, debris, flames (paint_effects.cpp) ---------------------------

enum class BlastKind {
  Fireball,  // orange fireball, flash to smoke
  Plasma,    // hotter, whiter fireball with a shock ring
  Flame,     // burning damage fire, tongues licking upward
  Debris,    // a few hot fragments and a small puff
};
Image8 paintBlastStrip(int cells, int size, BlastKind kind, Finish finish, uint32_t seed);
Image8 paintShipDebris();               // 8 × 2 cells of 60×60, glowing fragments
Image8 paintEngineFlames(int variant);  // 20 cells of 20×70, nozzle at the bottom
Image8 paintBombShard();

// ---- player weapons, items, markers (paint_shots.cpp) ------------------------------

// Player weapon colour sets: 0 = levels 1 and 2, 1 = level 3.
Image8 paintNarrowShot(int level, int side);  // side −1 left, 0 centre, +1 right; 60×60
Image8 paintWideShot(int level, int side);    // centre 120×60, sides 60×60
Image8 paintMuzzleFlash(int level, int w, int h, bool wide);
Image8 paintBarrageShot(int level, int size);
Image8 paintStreamParticle(int size, Rgb colour, uint32_t seed);
Image8 paintLockMissile();
Image8 paintPowerItem();
Image8 paintHomingShot();
Image8 paintLockMarker();

// ---- enemy bullets (paint_bullets.cpp) --------------------------------------------

Image8 paintOrb(int size, Rgb colour, float radius);
Image8 paintCyclingPellets();  // 16 cells 16×16, hue cycle
Image8 paintSpinningRing(int cells, int size, Rgb colour);
Image8 paintSparkle(int cells, int size, Rgb colour);
Image8 paintPulsingBall(int cells, int size, Rgb colour);
Image8 paintLineShot();  // 10 cells 20×20
Image8 paintDriftArrows(int cells, int size, float maxDrift, Rgb colour, bool widening);
Image8 paintOrbSpread();  // VAL405: 7 cells 40×40
// A dart for rotated draws, pointing the given way inside a square of size.
Image8 paintDart(int size, int headingDegrees, Rgb colour, int style);
Image8 paintDrop(int w, int h, float dirX, float dirY, Rgb colour, float headRadius);
Image8 paintSlantDrops();  // VAL151L
Image8 paintHeavyDrop(int w, int h, float dirX, float dirY, Rgb colour, uint32_t seed);
Image8 paintArmBeam();  // VALARM51

// ---- craft (paint_craft.cpp) ------------------------------------------------------

enum class Craft { Fighter, Spinner, TwinFighter, WideFighter, Gunship, Bomber, SideCraft, Cruiser };
Image8 paintCraft(Craft kind);
Image8 paintDiver(bool right);         // 90×90 craft diving at 45°
Image8 paintWingFighter(int variant);  // 5 cells 100×100
Image8 paintPlayerShip(int kind);      // 7 banking cells 60×70
// The player's ship of a kind (1, 2) centred on (cx, cy), scaled and banked.
void drawPlayerShip(Canvas& c, float cx, float cy, float scale, float roll, int kind);

// ---- bosses (paint_bosses.cpp) ----------------------------------------------------

Image8 paintBoss(int stage);     // 1–5
Image8 paintWarning(int stage);  // 480×480 picture rising before a boss

// ---- background strips (paint_ground.cpp) -------------------------------------------

Image8 paintStrip(int which);  // 1, 2, 3, 6, 8
// Stars and faint nebula, repeating every 480 rows; also behind the front-end pictures.
Canvas spaceBackdrop(int w, int h, uint32_t seed, float brightness);

// ---- screens, lettering, HUD (paint_screens.cpp) ------------------------------------

Image8 paintTitle();
Image8 paintShipChoice();
Image8 paintLevelScreen();
Image8 paintContinue();
Image8 paintRankingHeader();
Image8 paintEndingLogo();
Image8 paintBigDigits();
Image8 paintHudSheet();

}  // namespace assetgen
