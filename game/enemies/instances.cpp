// Every built family and bullet group of the enemy squadrons as one
// description each, and their operations written from the pool list: a
// line of game/enemies/pools.h marked `ops` gets the operations of its kind
// over the description named k<Name> here.
#include <initializer_list>
#include <type_traits>

#include "game/enemies/bullets.h"
#include "game/enemies/families.h"
#include "game/enemies/family.h"
#include "game/enemies/fan_volley.h"
#include "game/enemies/pools.h"
#include "game/shell/assets.h"

namespace {

// ---- Families ----

constexpr SpawnDraw Draw(SpawnWord w, int range, float base) { return {w, range, base, false}; }
// base − rand() % range.
constexpr SpawnDraw DrawDown(SpawnWord w, int range, float base) { return {w, range, base, true}; }

// A twin's description: another one with a few fields changed.
template <class Desc, class Change>
constexpr Desc With(Desc d, Change change) {
  // The lambda edits the by-value copy in place, so the description passed in stays as it was and
  // every field the lambda leaves alone is carried over unchanged; all callers here initialise
  // constexpr objects, so the lambda runs during constant evaluation.
  change(d);
  return d;
}

// Only the bottom bound is set; the other three keep the ExitBounds defaults, so these families
// leave only by falling past the screen bottom.
constexpr ExitBounds kFallsOut = {.bottom = kScreenBottom};

// The gunship falls straight down with its flame drawn after the body.
constexpr FlyerDesc kGunship = {
    .entryX = Field(0),
    .entryY = Fixed(-80),
    .draws = {Draw(SpawnWord::X, 310, 130), Draw(SpawnWord::Vy, 60, 70)},
    .drawCount = 2,
    .exit = kFallsOut,
    .body = &imgSZAK10,
    .bodyW = 70,
    .bodyH = 80,
    .flame = &imgZFIRE1,
    .flameCount = 1,
    .flameDx = {25},
    .flameDy = {-55},
    .flamesAfterBody = true,
    .flameFrame = &FlyerRecord::frame2,
    .explosion = {.blended = &kPuffCluster, .plain = &kPuffClusterPlain, .lastFrame = 9},
    .explosionFrame = &FlyerRecord::frame1,
    .endClearsHitGuard = true,
};

// Both light fighters drift right.
constexpr FlyerDesc kLightFighterL = {
    .entryX = Field(140),
    .entryY = Fixed(-60),
    .draws = {Draw(SpawnWord::Vx, 10, 0), Draw(SpawnWord::Vy, 180, 60)},
    .drawCount = 2,
    .sideMotion = SideMotion::Vx,
    .side = 1,
    .exit = kFallsOut,
    .body = &imgSZAK1,
    .bodyW = 60,
    .bodyH = 60,
    .explosion = {.blended = &kPuffSingle, .plain = &kPuffSinglePlain},
    .explosionFrame = &FlyerRecord::frame1,
    .endClearsHitGuard = true,
};
// Only entryX changes. side stays 1 and the vx draw is rand() % 10 + 0, so vx is 0..9 and both
// light fighters drift right.
constexpr FlyerDesc kLightFighterR = With(kLightFighterL, [](FlyerDesc& d) { d.entryX = Field(440); });

// The divers and flank divers: diagonal dives, a lock-on marker per slot
// shared between the two families of a side.
constexpr ExitBounds kDiverExit = {Field(10), Field(540), Fixed(-90), kScreenBottom};
// Spawn draws vx = rand() % 70 + 60 (60..129) and then vy = rand() % 70 + 70 (70..139). With
// SideMotion::Vx and side 1, each update adds vx to x, so the dive runs down and to the right.
constexpr FlyerDesc kDiverL = {
    .entryX = Field(10),
    .entryY = Fixed(-90),
    .draws = {Draw(SpawnWord::Vx, 70, 60), Draw(SpawnWord::Vy, 70, 70)},
    .drawCount = 2,
    .markers = diverLMarkers,
    .spawnClearsMarker = true,
    .markerOffset = 15,
    .markerOnExit = MarkerOnExit::AnyExit,
    .markerKeep = {Field(70), Field(540), Fixed(-70), kScreenBottom},
    .markerNeutralX = Field(290),
    .sideMotion = SideMotion::Vx,
    .side = 1,
    .exit = kDiverExit,
    .parkX = Field(275),
    .body = &imgSZAK21,
    .bodyW = 90,
    .bodyH = 90,
    .bodyNeedsActive = true,
    .explosion = {.blended = &kPuffSingle, .plain = &kPuffSinglePlain, .wreck = WreckMotion::Drifts},
    .explosionNeedsActive = true,
};
// Mirrors the left diver through side −1, so x += −vx and the dive runs left. It keeps the left
// diver's exit, markerKeep and markerNeutralX as they are.
constexpr FlyerDesc kDiverR = With(kDiverL, [](FlyerDesc& d) {
  // Only the entry column moves; entryY stays at −90.
  d.entryX = Field(540);
  // The right divers use the right-hand marker array, which the right flank divers also take.
  d.markers = diverRMarkers;
  d.side = -1;
  d.body = &imgSZAK22;
});
// Built from kDiverL, so it shares diverLMarkers with the left divers. It enters 150 pixels lower
// (y 60 instead of −90) and draws faster: vx 70..149 and vy 80..159.
constexpr FlyerDesc kFlankDiverL = With(kDiverL, [](FlyerDesc& d) {
  d.entryY = Fixed(60);
  d.draws[0] = Draw(SpawnWord::Vx, 80, 70);
  d.draws[1] = Draw(SpawnWord::Vy, 80, 80);
  // Only the blended explosion changes; the plain one and the drifting wreck are kept from
  // kDiverL.
  d.explosion.blended = &kPuffDebris;
});
// Built from the left flank diver, so the y 60 entry and its wider draws carry over. Only the
// side, the marker array and the body are mirrored.
constexpr FlyerDesc kFlankDiverR = With(kFlankDiverL, [](FlyerDesc& d) {
  d.entryX = Field(540);
  d.markers = diverRMarkers;
  d.side = -1;
  d.body = &imgSZAK22;
  // The left flank diver's wreck drifts (inherited from kDiverL); this one stops.
  d.explosion.wreck = WreckMotion::Stops;
});

// Diver trains: launched 100 calls apart onto one diagonal.
constexpr FormationDesc kDiverTrainL = {
    .launchLimit = 500,
    .launchStep = 100,
    .entryX = Field(10),
    .entryY = Fixed(20),
    .launchVx = 200,
    .launchVy = 200,
    .timerWrap = 101,
    .exit = kDiverExit,
    .body = &imgSZAK21,
    .cellW = 90,
    .cellH = 90,
    .bodyNeedsActive = true,
    .explosion = {.blended = &kPuffDebris, .plain = &kPuffSinglePlain, .wreck = WreckMotion::Drifts},
    .explosionNeedsActive = true,
};
// Like the left train, slot i launches when its counter reaches 100·(i+1), for example slot 2 at
// 300. Each counter wraps past 500 back to 0. windowCount stays 0, so there is no schedule and
// launchVx and launchVy are the whole motion.
constexpr FormationDesc kDiverTrainR = With(kDiverTrainL, [](FormationDesc& d) {
  d.entryX = Field(540);
  // Negated so the right train runs down and to the left on the same 45° diagonal, with |vx| = vy
  // = 200.
  d.launchVx = -200;
  d.body = &imgSZAK22;
  d.explosion.wreck = WreckMotion::Stops;
});

// Flank wings run sideways and turn down, rise wings turn up; both fire in
// the second window and bank through five cells, from cell 4 to cell 0.
// clang-format off
constexpr ScheduleWindow kFlankWingWindows[] = {
  // lo  hi   vx   vy    fire
    {0,  10,  220, 0,    -1},
    {11, 20,  220, 110,  0},
    {21, 30,  220, 210,  -1},
    {31, 40,  220, 310,  -1},
    {41, 100, 0,   410,  -1},
};
// The flank wing table with every vy negated: the same five timer windows, but the craft climbs
// instead of sinking. It fires fire[0] in the 11..20 window.
constexpr ScheduleWindow kRiseWingWindows[] = {
  // lo  hi   vx   vy    fire
    {0,  10,  220, 0,    -1},
    {11, 20,  220, -110, 0},
    {21, 30,  220, -210, -1},
    {31, 40,  220, -310, -1},
    {41, 100, 0,   -410, -1},
};
// Body cells by patternTimer, with lo and hi both inclusive. For example, a timer of 25 shows cell
// 2, and from 40 on the bank settles on cell 0.
constexpr CellWindow kWingCellsDown[] = {
  // lo  hi   cell
    {0,  10,  4},
    {10, 20,  3},
    {20, 30,  2},
    {30, 40,  1},
    {40, 100, 0},
};
// clang-format on

constexpr FormationDesc kFlankWingL = {
    .launchLimit = 150,
    .launchStep = 30,
    .entryX = Field(0),
    .entryY = Fixed(100),
    .launchResetsTimer = true,
    .timerRate = 30,
    .windows = kFlankWingWindows,
    .windowCount = 5,
    .timerWrap = 101,
    .side = 1,
    .fire = {FlankWingLAimedShotFire},
    .exit = {.right = Field(540), .bottom = kScreenBottom},
    .body = &imgSZAK30,
    .cellW = 100,
    .cellH = 100,
    .cells = kWingCellsDown,
    .cellCount = 5,
    .explosion = {.blended = &kPuffSixB, .plain = &kPuffSinglePlain, .wreck = WreckMotion::StopsWhenBlended},
};
// Besides the mirror, the right flank wing's timer advances at 25 against the left's 30, so it
// runs through the same windows more slowly.
constexpr FormationDesc kFlankWingR = With(kFlankWingL, [](FormationDesc& d) {
  d.entryX = Field(540);
  d.timerRate = 25;
  d.side = -1;
  // Each side's schedule calls its own aimed-shot group, the Fire operation written from the pool
  // list for FlankWingRAimedShot.
  d.fire[0] = FlankWingRAimedShotFire;
  // The whole ExitBounds is replaced, so the right bound of the left twin does not carry over.
  // Only the left edge and the bottom remain.
  d.exit = {.left = Field(0), .bottom = kScreenBottom};
  d.body = &imgSZAK31;
});
// Built from the left flank wing, so the launcher, timerRate 30, kWingCellsDown and the
// StopsWhenBlended wreck all carry over.
constexpr FormationDesc kRiseWingL = With(kFlankWingL, [](FormationDesc& d) {
  d.entryY = Fixed(240);
  d.windows = kRiseWingWindows;
  // Rise wings fire only when the gate allows, in game mode 2 or on hard; flank wings keep
  // FireGate::Always.
  d.gate = FireGate::GameMode2OrHard;
  d.fire[0] = RiseWingLAimedShotFire;
  // No bottom bound: a rise wing climbs, so it leaves through the right side or above y −100.
  d.exit = {.right = Field(540), .top = Fixed(-100)};
  d.body = &imgSZAK32;
  d.explosion.blended = &kPuffSixA;
});
// Built from the left rise wing, not from kFlankWingR. It keeps timerRate 30, the GameMode2OrHard
// gate and the kPuffSixA explosion.
constexpr FormationDesc kRiseWingR = With(kRiseWingL, [](FormationDesc& d) {
  d.entryX = Field(540);
  d.side = -1;
  d.fire[0] = RiseWingRAimedShotFire;
  d.exit = {.left = Field(0), .top = Fixed(-100)};
  d.body = &imgSZAK33;
});

// The bomber sinks straight down under its two flames; the vx it draws is
// never applied. After a reset it waits at (-500, -500), which its first
// update parks through the x < 20 bound.
constexpr FlyerDesc kBomber = {
    .entryY = Fixed(-100),
    .draws = {Draw(SpawnWord::X, 400, 80), Draw(SpawnWord::Vx, 50, 50), Draw(SpawnWord::Vy, 68, 52)},
    .drawCount = 3,
    .exit = {.left = Field(20), .bottom = kScreenBottom},
    .body = &imgSZAK12,
    .bodyW = 80,
    .bodyH = 100,
    .flame = &imgZFIRE2,
    .flameCount = 2,
    .flameDx = {1, 59},
    .flameDy = {-46, -46},
    .flameFrame = &FlyerRecord::frame1,
    .explosion = {.blended = &kPuffSixA, .plain = &kPuffSixAPlain},
    .explosionFrame = &FlyerRecord::frame2,
    .endClearsHitGuard = true,
};

// Spinners and side craft cross the playfield from one edge to the other;
// a craft that flies out waits at (280, 2550). Its lock-on marker is
// cleared only when it leaves through a side and the marker stands outside
// x 30..540.
constexpr ExitBounds kCrossingExit = {Field(10), Field(540), kNoBound, kScreenBottom};
// No entryY: the first draw replaces y with rand() % 100 (0..99). DrawDown gives vx = 100 − rand()
// % 50 (51..100) and vy = 90 − rand() % 50 (41..90). With kCrossingExit's missing top bound, only
// the sides and the bottom park a slot.
constexpr FlyerDesc kSpinnerL = {
    .entryX = Field(10),
    .draws = {Draw(SpawnWord::Y, 100, 0), DrawDown(SpawnWord::Vx, 50, 100), DrawDown(SpawnWord::Vy, 50, 90)},
    .drawCount = 3,
    .markers = spinnerLMarkers,
    .markerOffset = 10,
    .markerOnExit = MarkerOnExit::SideExits,
    .markerKeep = {.left = Field(30), .right = Field(540)},
    .markerNeutralX = Field(290),
    .markerEndX = Field(290),
    .sideMotion = SideMotion::Vx,
    .side = 1,
    .exit = kCrossingExit,
    .parkX = Field(280),
    .body = &imgSZAK6,
    .bodyW = 79,
    .bodyH = 79,
    .bodyTurn = 7,
    .explosion = {.blended = &kPuffSpinDebris, .plain = &kPuffSinglePlain},
    .explosionNeedsActive = true,
    .endClearsHitGuard = true,
};
// side −1 turns x += vx into x −= vx. The marker bounds, neutral x and bodyTurn are inherited
// unchanged.
constexpr FlyerDesc kSpinnerR = With(kSpinnerL, [](FlyerDesc& d) {
  d.entryX = Field(540);
  d.markers = spinnerRMarkers;
  d.side = -1;
});

// Side craft fly level, drawn only while in play.
constexpr FlyerDesc kSideCraftL = With(kSpinnerL, [](FlyerDesc& d) {
  // Side craft spawn on a taller band than spinners: y is 0..199 against 0..99.
  d.draws[0] = Draw(SpawnWord::Y, 200, 0);
  // An upward draw, vx 50..99, where the spinners' was 51..100 counted down from 100.
  d.draws[1] = Draw(SpawnWord::Vx, 50, 50);
  // Spawn stops after two draws, so the spinners' DrawDown vy still held in draws[2] is not drawn;
  // with fallsY false, y never moves anyway.
  d.drawCount = 2;
  d.markers = sideCraftLMarkers;
  d.fallsY = false;
  d.body = &imgSZAK13;
  d.bodyW = 80;
  d.bodyH = 60;
  d.bodyNeedsActive = true;
  // Reset, because With copied the spinner's 7-degree turn; side craft are drawn unturned.
  d.bodyTurn = 0;
  // Only the blended explosion differs; the plain explosion, explosionNeedsActive and
  // endClearsHitGuard come from kSpinnerL.
  d.explosion.blended = &kPuffClusterAdd;
});
// Built from kSideCraftL, so the level flight, body and draws carry over. Only the entry column,
// the marker array and the side change.
constexpr FlyerDesc kSideCraftR = With(kSideCraftL, [](FlyerDesc& d) {
  d.entryX = Field(540);
  d.markers = sideCraftRMarkers;
  d.side = -1;
});

// Cruisers dive at 45°, vy on both axes. Their explosion is eight fixed
// puffs, always plain, and the wreck dives on.
constexpr FlyerDesc kCruiserL = {
    .entryX = Field(-100),
    .entryY = Fixed(-160),
    .draws = {Draw(SpawnWord::Vy, 80, 80)},
    .drawCount = 1,
    .sideMotion = SideMotion::Vy,
    .side = 1,
    .exit = kFallsOut,
    .body = &imgSZAK52,
    .bodyW = 200,
    .bodyH = 160,
    .explosion = {.blended = &kPuffCruiserL, .plain = &kPuffCruiserL, .wreck = WreckMotion::Drifts, .plainOnly = true},
};
// Mirrors the entry and side, so x += −vy and the right cruiser dives down-left at 45°.
constexpr FlyerDesc kCruiserR = With(kCruiserL, [](FlyerDesc& d) {
  d.entryX = Field(540);
  d.side = -1;
  // Assigns both fields in one chained expression; plainOnly and the drifting wreck are kept from
  // the left twin.
  d.explosion.blended = d.explosion.plain = &kPuffCruiserR;
});

// Top wings dive from above, bottom wings climb from the bottom edge; both
// swerve outwards and run flat out to the side, banking from cell 0 to 4.
// A launch sets the slot's launch counter back to 0.
// clang-format off
constexpr ScheduleWindow kTopWingWindows[] = {
  // lo  hi   vx   vy    fire
    {0,  10,  0,   220,  -1},
    {11, 20,  110, 220,  0},
    {21, 30,  210, 220,  1},
    {31, 40,  310, 220,  -1},
    {41, 100, 410, 0,    -1},
};
// The top wing table with vy negated for climbing. The vx column is unchanged, and
// FormationDesc::side mirrors it for the right twins.
constexpr ScheduleWindow kBottomWingWindows[] = {
  // lo  hi   vx   vy    fire
    {0,  10,  0,   -220, -1},
    {11, 20,  110, -220, 0},
    {21, 30,  210, -220, 1},
    {31, 40,  310, -220, -1},
    {41, 100, 410, 0,    -1},
};
// The reverse of kWingCellsDown: a timer of 25 shows cell 2, and from 40 on the body holds cell 4.
constexpr CellWindow kWingCellsUp[] = {
  // lo  hi   cell
    {0,  10,  0},
    {10, 20,  1},
    {20, 30,  2},
    {30, 40,  3},
    {40, 100, 4},
};
// clang-format on

constexpr FormationDesc kTopWingL = {
    .launchLimit = 150,
    .launchStep = 30,
    .launchResetsCounter = true,
    .entryX = Field(105),
    .entryY = Fixed(-100),
    .launchResetsTimer = true,
    .timerRate = 25,
    .windows = kTopWingWindows,
    .windowCount = 5,
    .timerWrap = 101,
    .side = 1,
    .fire = {TopWingLGradedLine1Fire, TopWingLGradedLine2Fire},
    .exit = {.right = Field(540), .bottom = kScreenBottom},
    .body = &imgSZAK30,
    .cellW = 100,
    .cellH = 100,
    .cells = kWingCellsUp,
    .cellCount = 5,
    .explosion = {.blended = &kPuffWingDebris, .plain = &kPuffSinglePlain},
};
// Enters at x 435, a mirror position to the left wing's 105. The launcher, launchResetsCounter and
// the Always gate are inherited.
constexpr FormationDesc kTopWingR = With(kTopWingL, [](FormationDesc& d) {
  d.entryX = Field(435);
  d.side = -1;
  d.fire[0] = TopWingRGradedLine1Fire;
  // A mirrored wing calls its own two graded-line groups, which are owned by topWingRTable.
  d.fire[1] = TopWingRGradedLine2Fire;
  d.exit = {.left = Field(0), .bottom = kScreenBottom};
  d.body = &imgSZAK31;
});
// Built from the top wing, so the launcher resetting its counter, timerRate 25 and kWingCellsUp
// carry over. The top wing's right and bottom exit is kept as well.
constexpr FormationDesc kBottomWingL = With(kTopWingL, [](FormationDesc& d) {
  d.entryY = kScreenBottom;
  d.windows = kBottomWingWindows;
  // The bottom wing's fire operations run only on hard.
  d.gate = FireGate::HardOnly;
  d.fire[0] = BottomWingLGradedLine1Fire;
  d.fire[1] = BottomWingLGradedLine2Fire;
  d.body = &imgSZAK32;
});
// Built from kBottomWingL, so the HardOnly gate and the climbing windows stay. Only the entry
// column, side, fire operations, exit and body are mirrored.
constexpr FormationDesc kBottomWingR = With(kBottomWingL, [](FormationDesc& d) {
  d.entryX = Field(435);
  d.side = -1;
  d.fire[0] = BottomWingRGradedLine1Fire;
  d.fire[1] = BottomWingRGradedLine2Fire;
  d.exit = {.left = Field(0), .bottom = kScreenBottom};
  d.body = &imgSZAK33;
});

// ---- Bullet groups ----

constexpr BulletLook kArrow302 = {
    .blit = BulletBlit::Rotated, .picture = &imgVALL302, .cellW = 30, .cellH = 30, .right = 30, .bottom = 30};
// The same rotated 30×30 look with its 30×30 box ends; only the sprite handle differs.
constexpr BulletLook kArrow301 = With(kArrow302, [](BulletLook& l) { l.picture = &imgVALL301; });
// 24 cells of 16×16. The default blit, not BulletBlit::Rotated, is used for every ball and drop
// look below.
constexpr BulletLook kBall16 = {.picture = &imgVAL16241, .cellW = 16, .cellH = 16, .frames = 24};
constexpr BulletLook kBall20 = {.picture = &imgVAL20241, .cellW = 20, .cellH = 20, .frames = 24};
// Seven cells, against the 24 of kBall20 with the same 20×20 size.
constexpr BulletLook kBall201 = {.picture = &imgVAL201, .cellW = 20, .cellH = 20, .frames = 7};
constexpr BulletLook kDrop2 = {.picture = &imgVAL2, .cellW = 16, .cellH = 16, .frames = 16};
// kDrop11, kDrop12 and kDrop13 set no frame count, so they keep the BulletLook default for frames.
constexpr BulletLook kDrop11 = {.picture = &imgVAL11, .cellW = 16, .cellH = 16};
constexpr BulletLook kDrop12 = {.picture = &imgVAL12, .cellW = 16, .cellH = 16};
constexpr BulletLook kDrop13 = {.picture = &imgVAL13, .cellW = 16, .cellH = 16};
constexpr BulletLook kStream15 = {.picture = &imgVAL15L, .cellW = 15, .cellH = 30};

// Both light-fighter families fire this one shot through OwnedBy, so a change here applies to both
// sides.
constexpr AimedShotDesc kLightFighterShot = {
    .muzzleX = 15,
    .muzzleY = 50,
    .aim = 15,
    .speedRange = 100,
    .speedBase = 100,
    .throwaways = 2,
    .throwRange = {40, 80},
    .throwBase = {30, 80},
    .size = 30,
    .right = kScreenRight,
    .box = {0, 30, 10, 30},
    .look = kArrow302,
};
// One shot shared by all four flank and rise wing families through OwnedBy below. Its box {14, 30,
// 24, 30} fits the 16-pixel ball.
constexpr AimedShotDesc kWingShot = {
    .muzzleX = 42,
    .muzzleY = 50,
    .aim = 22,
    .speedRange = 100,
    .speedBase = 210,
    .size = 16,
    .right = Field(540),
    .box = {14, 30, 24, 30},
    .look = kBall16,
};

// OwnedBy pairs an owner table with a description. The ops macros below read the result's owner,
// ownerSlots and desc, under the name k<Name> that the pool list's Name column forms.
constexpr auto kLightFighterLAimedShot = OwnedBy(lightFighterLTable, kLightFighterShot);
constexpr auto kLightFighterRAimedShot = OwnedBy(lightFighterRTable, kLightFighterShot);
constexpr auto kFlankWingLAimedShot = OwnedBy(flankWingLTable, kWingShot);
constexpr auto kFlankWingRAimedShot = OwnedBy(flankWingRTable, kWingShot);
constexpr auto kRiseWingLAimedShot = OwnedBy(riseWingLTable, kWingShot);
constexpr auto kRiseWingRAimedShot = OwnedBy(riseWingRTable, kWingShot);

// Five records per gunship slot, one for each vy from 140 to 220 (RowSpeeds::AllVy). kBomberStream
// below copies this description through its desc member.
constexpr auto kGunshipStream = OwnedBy(gunshipTable, FallingGroupDesc{
                                                          .perSlot = 5,
                                                          .muzzleX = 27,
                                                          .muzzleY = 66,
                                                          .vy = {140, 160, 180, 200, 220},
                                                          .row = RowSpeeds::AllVy,
                                                          .height = 16,
                                                          .testsBomb = true,
                                                          .box = {14, 30, 10, 30},
                                                          .look = kStream15,
                                                      });

// Slant streams fly at 45°: the left twin down and right, the right twin
// down and left, each from its own cell of one picture.
constexpr FallingGroupDesc kSlantStreamL = {
    .perSlot = 5,
    .muzzleX = 50,
    .muzzleY = 50,
    .vy = {140, 160, 180, 200, 220},
    .vx = {140, 160, 180, 200, 220},
    .row = RowSpeeds::AllVyAndVx,
    .sideways = 1,
    .height = 30,
    .testsBomb = true,
    .box = {0, 30, 10, 30},
    .look = {.picture = &imgVAL151L, .cellW = 30, .cellH = 30},
};
// The left stream's twin: five 45° records whose vx are negated (−140..−220), while sideways stays
// 1, so the sign of vx alone turns the stream left.
constexpr FallingGroupDesc kSlantStreamR = With(kSlantStreamL, [](FallingGroupDesc& d) {
  d.muzzleX = 10;
  for (float& vx : d.vx) vx = -vx;
  // Selects the second 30-pixel cell of the same picture; the left twin keeps the default
  // cellLeft.
  d.look.cellLeft = 30;
});
// The diver and flank diver of a side share one description but own separate tables, so each
// family's slots fire their own stream.
constexpr auto kDiverLSlantStream = OwnedBy(diverLTable, kSlantStreamL);
constexpr auto kDiverRSlantStream = OwnedBy(diverRTable, kSlantStreamR);
constexpr auto kFlankDiverLSlantStream = OwnedBy(flankDiverLTable, kSlantStreamL);
constexpr auto kFlankDiverRSlantStream = OwnedBy(flankDiverRTable, kSlantStreamR);

// The divers' five drop shots, the same for every diver family and not
// mirrored for the right-hand ones.
constexpr FallingGroupDesc DiverDrop(float muzzleX, float muzzleY, float vx, float sideways, float boxTop) {
  // Only the first element of vy and of vx is given; the other elements value-initialise to 0.
  // testsBomb keeps its default, as in CruiserDrop.
  return {.muzzleX = muzzleX,
          .muzzleY = muzzleY,
          .vy = {130},
          .vx = {vx},
          .sideways = sideways,
          .height = 16,
          .box = {14, 30, boxTop, 30},
          .look = kDrop13};
}
// clang-format off
constexpr FallingGroupDesc kDiverDrops[5] = {
  //        muzzle   vx  sideways box top
  DiverDrop(37, 40,  0,  0,       24),
  DiverDrop(37, 44,  20, -1,      24),
  DiverDrop(37, 44,  20, 1,       24),
  DiverDrop(37, 30,  40, -1,      24),
  DiverDrop(42, 30,  40, 1,       20),
};
// clang-format on
#define MOKSELA_DIVER_DROPS(Family, table)                              \
  constexpr auto k##Family##DropShot1 = OwnedBy(table, kDiverDrops[0]); \
  constexpr auto k##Family##DropShot2 = OwnedBy(table, kDiverDrops[1]); \
  constexpr auto k##Family##DropShot3 = OwnedBy(table, kDiverDrops[2]); \
  constexpr auto k##Family##DropShot4 = OwnedBy(table, kDiverDrops[3]); \
  constexpr auto k##Family##DropShot5 = OwnedBy(table, kDiverDrops[4]);
// Writes k<Family>DropShot1..5, the names the pool list's DropShot lines look up. Six families
// take the same kDiverDrops, so the right-hand families' drift signs are not mirrored.
MOKSELA_DIVER_DROPS(DiverL, diverLTable)
MOKSELA_DIVER_DROPS(DiverR, diverRTable)
MOKSELA_DIVER_DROPS(FlankDiverL, flankDiverLTable)
MOKSELA_DIVER_DROPS(FlankDiverR, flankDiverRTable)
MOKSELA_DIVER_DROPS(DiverTrainL, diverTrainLTable)
MOKSELA_DIVER_DROPS(DiverTrainR, diverTrainRTable)
#undef MOKSELA_DIVER_DROPS

// The gunship's chains leave the craft to the lower left and lower right.
constexpr SwingingChainDesc kGunshipChain1 = {
    .side = -1,
    .startAngle = static_cast<float>(-1 * kPi / 5),
    .originX = 20,
    .originY = 20,
    .speeds = {223, 231, 238, 244, 248, 251, 253},
    .drawBase = 0,
    .picture = &imgVALL3015,
    .box = {0, 30, 10, 30},
};
// The mirror of chain 1: side +1 and start angle +π/5 instead of −π/5. drawBase 360 against 0, and
// the second picture.
constexpr SwingingChainDesc kGunshipChain2 = With(kGunshipChain1, [](SwingingChainDesc& d) {
  d.side = 1;
  d.startAngle = static_cast<float>(1 * kPi / 5);
  d.drawBase = 360;
  d.picture = &imgVALL3016;
});
// Both chains hang from gunshipTable. Each chain's seven speeds match the Count(pool) / 7 division
// in MOKSELA_CHAIN_OPS.
constexpr auto kGunshipSwingingChain1 = OwnedBy(gunshipTable, kGunshipChain1);
constexpr auto kGunshipSwingingChain2 = OwnedBy(gunshipTable, kGunshipChain2);

// A falling group's twin that drifts sideways: vx applied as x −= vx·dt
// (kLeft) or x += vx·dt (kRight).
constexpr float kLeft = -1, kRight = 1;
// Sets only vx[0] and the sign. For example, Drifting(kBomberDrop, 30, kLeft) moves a drop by x −=
// 30·dt while it falls.
constexpr FallingGroupDesc Drifting(FallingGroupDesc d, float vx, float sideways) {
  d.vx[0] = vx;
  d.sideways = sideways;
  return d;
}
// A stream's twin that slants: every record of the row gets the signed vx.
constexpr FallingGroupDesc Slanting(FallingGroupDesc d, float muzzleY, float vx) {
  // Every record of the row gets the same signed vx and sideways is 1, so −8 drifts left and 8
  // drifts right. Here the sign is in vx, where Drifting puts it in sideways.
  d.muzzleY = muzzleY;
  for (float& v : d.vx) v = vx;
  d.sideways = 1;
  return d;
}

// The bomber's five drop shots and five streams.
constexpr FallingGroupDesc kBomberDrop = {
    .muzzleX = 32,
    .muzzleY = 70,
    .vyRange = 50,
    .vy = {100},
    .height = 16,
    .testsBomb = true,
    .box = {14, 30, 24, 30},
    .look = kDrop2,
};
// Copies the gunship stream's description, keeping its five speeds, bomb test and look, and moves
// only the muzzle to the bomber's (32, 70).
constexpr FallingGroupDesc kBomberStream = With(kGunshipStream.desc, [](FallingGroupDesc& d) {
  d.muzzleX = 32;
  d.muzzleY = 70;
});
// Shot 1 falls straight, shots 2 and 3 drift 30 to each side, and shots 4 and 5 drift 46. The
// vyRange 50 and vy {100} of kBomberDrop are shared by all five.
constexpr auto kBomberDropShot1 = OwnedBy(bomberTable, kBomberDrop);
constexpr auto kBomberDropShot2 = OwnedBy(bomberTable, Drifting(kBomberDrop, 30, kLeft));
constexpr auto kBomberDropShot3 = OwnedBy(bomberTable, Drifting(kBomberDrop, 30, kRight));
constexpr auto kBomberDropShot4 = OwnedBy(bomberTable, Drifting(kBomberDrop, 46, kLeft));
constexpr auto kBomberDropShot5 = OwnedBy(bomberTable, Drifting(kBomberDrop, 46, kRight));
// The straight stream from muzzle y 70; the four slanting ones sit a few pixels higher.
constexpr auto kBomberStream1 = OwnedBy(bomberTable, kBomberStream);
//                                                             muzzle y  vx
constexpr auto kBomberStream2 = OwnedBy(bomberTable, Slanting(kBomberStream, 67, -8));
// Pairs mirror by the sign of vx: streams 2 and 3 use ∓8 from y 67, and streams 4 and 5 use ∓17
// from y 63.
constexpr auto kBomberStream3 = OwnedBy(bomberTable, Slanting(kBomberStream, 67, 8));
constexpr auto kBomberStream4 = OwnedBy(bomberTable, Slanting(kBomberStream, 63, -17));
constexpr auto kBomberStream5 = OwnedBy(bomberTable, Slanting(kBomberStream, 63, 17));

// The spinners' and side craft's fixed lines: GradedLine2 and 3 of the
// spinners, GradedLine1 and 2 of the side craft, from slots 0 and 1.
constexpr FixedGradedLineDesc kCraftLine4 = {
    .slot = 0,
    .muzzleX = 30,
    .muzzleY = 50,
    .aim = 22,
    .speeds = {120, 160, 200, 240},
    .size = 20,
    .right = Field(540),
    .box = {10, 30, 20, 30},
    .look = kBall201,
};
constexpr FixedGradedLineDesc kCraftLine5 = With(kCraftLine4, [](FixedGradedLineDesc& d) {
  d.slot = 1;
  d.speeds[4] = 280;
});
// The side craft use this to raise both fixed lines' muzzle from y 50 to y 40; the spinners keep
// 50.
constexpr FixedGradedLineDesc AtMuzzleY(FixedGradedLineDesc d, float muzzleY) {
  d.muzzleY = muzzleY;
  return d;
}

// Spinners: a line of 5 per slot, the two fixed lines, three drop shots and
// the fan volley from slot 0.
constexpr SlotGradedLineDesc kSpinnerLine = {
    .muzzleX = 25,
    .muzzleY = 25,
    .aim = 15,
    .speeds = {260, 280, 300, 320, 340},
    .size = 30,
    .right = kScreenRight,
    .box = {0, 30, 10, 30},
    .look = kArrow301,
};
// The bomber drop with its vyRange 50, vy {100} and bomb test, moved to muzzle y 50 and drawn with
// kDrop12.
constexpr FallingGroupDesc kSpinnerDrop = With(kBomberDrop, [](FallingGroupDesc& d) {
  d.muzzleY = 50;
  d.look = kDrop12;
});
// The array reference fixes the spinner table at three records. The volley always leaves from slot
// 0's x and y, read through pointers. With five shots, (5 − 1) / 2 = 2, so the offsets are −24,
// −12, 0, 12 and 24 degrees. The counter cycle is 250 calls, since the default BeforeKeys wrap
// turns 250 into 0 before the keys 40..200 are compared.
constexpr FanVolleyDesc SpinnerFan(const SpinnerRecord (&table)[3]) {
  return {.shots = 5,
          .keys = {40, 80, 120, 160, 200},
          .wrap = 250,
          .ownerX = &table[0].x,
          .ownerY = &table[0].y,
          .muzzleX = 32,
          .muzzleY = 40,
          .aim = 20,
          .speed = 180,
          .look = FanLook::SpinnerBall,
          .picture = &imgVAL1};
}
#define MOKSELA_SPINNER_GROUPS(Family, table)                                               \
  constexpr auto k##Family##GradedLine1 = OwnedBy(table, kSpinnerLine);                     \
  constexpr auto k##Family##GradedLine2 = OwnedBy(table, kCraftLine4);                      \
  constexpr auto k##Family##GradedLine3 = OwnedBy(table, kCraftLine5);                      \
  constexpr auto k##Family##DropShot1 = OwnedBy(table, kSpinnerDrop);                       \
  constexpr auto k##Family##DropShot2 = OwnedBy(table, Drifting(kSpinnerDrop, 30, kLeft));  \
  constexpr auto k##Family##DropShot3 = OwnedBy(table, Drifting(kSpinnerDrop, 30, kRight)); \
  constexpr FanVolleyDesc k##Family##FanVolley = SpinnerFan(table);
// spinnerLTable and spinnerRTable must each hold exactly three SpinnerRecords, or SpinnerFan's
// reference parameter does not bind.
MOKSELA_SPINNER_GROUPS(SpinnerL, spinnerLTable)
MOKSELA_SPINNER_GROUPS(SpinnerR, spinnerRTable)
#undef MOKSELA_SPINNER_GROUPS

// Side craft: one aimed shot per slot, the two fixed lines and three drop
// shots.
constexpr AimedShotDesc kSideCraftShot = {
    .muzzleX = 25,
    .muzzleY = 30,
    .aim = 15,
    .speedRange = 50,
    .speedBase = 150,
    .size = 30,
    .right = kScreenRight,
    .box = {0, 30, 10, 30},
    .look = kArrow302,
};
// The spinner drop narrowed to vyRange 30 and redrawn with kDrop13; muzzle y 50 and the bomb test
// carry over.
constexpr FallingGroupDesc kSideCraftDrop = With(kSpinnerDrop, [](FallingGroupDesc& d) {
  d.vyRange = 30;
  d.look = kDrop13;
});
// The same fixed lines as the spinners, with muzzle y set to 40. Here they are named GradedLine1
// and 2, because the side craft have no per-slot line.
#define MOKSELA_SIDE_CRAFT_GROUPS(Family, table)                                             \
  constexpr auto k##Family##AimedShot = OwnedBy(table, kSideCraftShot);                      \
  constexpr auto k##Family##GradedLine1 = OwnedBy(table, AtMuzzleY(kCraftLine4, 40));        \
  constexpr auto k##Family##GradedLine2 = OwnedBy(table, AtMuzzleY(kCraftLine5, 40));        \
  constexpr auto k##Family##DropShot1 = OwnedBy(table, kSideCraftDrop);                      \
  constexpr auto k##Family##DropShot2 = OwnedBy(table, Drifting(kSideCraftDrop, 30, kLeft)); \
  constexpr auto k##Family##DropShot3 = OwnedBy(table, Drifting(kSideCraftDrop, 30, kRight));
// Unlike the spinner macro, this defines no fan volley, so the side craft pool lines need none.
MOKSELA_SIDE_CRAFT_GROUPS(SideCraftL, sideCraftLTable)
MOKSELA_SIDE_CRAFT_GROUPS(SideCraftR, sideCraftRTable)
#undef MOKSELA_SIDE_CRAFT_GROUPS

// Cruisers: three fans with the cruiser arrow look and five drop shots of
// one record, which the bomb leaves alone.
constexpr FanVolleyDesc CruiserFan(const FlyerRecord (&table)[1], int shots, int k0, int wrap, float muzzleX,
                                   const int* picture) {
  // The keys are k0 to 5·k0. For example, k0 = 40 gives 40, 80, 120, 160 and 200 against W = 260,
  // and k0 = 20 gives 20, 40, 60, 80 and 100 against W = 100. The one-record table reference makes
  // every cruiser fan fire from table[0].
  return {.shots = shots,
          .keys = {k0, 2 * k0, 3 * k0, 4 * k0, 5 * k0},
          .wrap = wrap,
          .ownerX = &table[0].x,
          .ownerY = &table[0].y,
          .muzzleX = muzzleX,
          .muzzleY = 120,
          .aim = 15,
          .speed = 220,
          .look = FanLook::CruiserArrow,
          .picture = picture};
}
// Muzzle (112, 50) on the cruiser body. No testsBomb is set, matching the note above that the bomb
// leaves these drops alone.
constexpr FallingGroupDesc CruiserDrop(float vy, float vx, float sideways) {
  return {.muzzleX = 112,
          .muzzleY = 50,
          .vy = {vy},
          .vx = {vx},
          .sideways = sideways,
          .height = 16,
          .box = {14, 30, 24, 30},
          .look = kDrop11};
}
// Columns: CruiserFan(owner, N, first key (the keys step by it), W, muzzle x, picture) and
// CruiserDrop(vy, vx, drift).
// clang-format off
#define MOKSELA_CRUISER_GROUPS(Family, table)                                                       \
  constexpr FanVolleyDesc k##Family##FanVolley1 = CruiserFan(table, 5, 40, 260, 85,  &imgVALL302);  \
  constexpr FanVolleyDesc k##Family##FanVolley2 = CruiserFan(table, 3, 20, 100, 5,   &imgVALL301);  \
  constexpr FanVolleyDesc k##Family##FanVolley3 = CruiserFan(table, 3, 20, 100, 165, &imgVALL301);  \
  constexpr auto k##Family##DropShot1 = OwnedBy(table, CruiserDrop(110, 0,  0));                     \
  constexpr auto k##Family##DropShot2 = OwnedBy(table, CruiserDrop(105, 10, kLeft));                 \
  constexpr auto k##Family##DropShot3 = OwnedBy(table, CruiserDrop(105, 10, kRight));                \
  constexpr auto k##Family##DropShot4 = OwnedBy(table, CruiserDrop(96,  20, kLeft));                 \
  constexpr auto k##Family##DropShot5 = OwnedBy(table, CruiserDrop(96,  20, kRight));
// clang-format on
MOKSELA_CRUISER_GROUPS(CruiserL, cruiserLTable)
MOKSELA_CRUISER_GROUPS(CruiserR, cruiserRTable)
#undef MOKSELA_CRUISER_GROUPS

// Top and bottom wings: a line of 4 from slot 0 and one of 5 from slot 1.
constexpr FixedGradedLineDesc WingLine(int slot, std::initializer_list<float> speeds) {
  // Speeds are not set here: the list below fills them, and any array element it does not reach
  // stays 0.
  FixedGradedLineDesc d = {.slot = slot,
                           .muzzleX = 40,
                           .muzzleY = 50,
                           .aim = 22,
                           .size = 20,
                           .right = Field(540),
                           .box = {10, 30, 20, 30},
                           .look = kBall20};
  // Copies the braced speeds in order from element 0. A list of four, as slot 0 uses, leaves the
  // fifth element at 0.
  int i = 0;
  for (float v : speeds) d.speeds[i++] = v;
  return d;
}
// clang-format off
//                                                                   slot speeds
constexpr auto kTopWingLGradedLine1 = OwnedBy(topWingLTable, WingLine(0, {230, 270, 310, 350}));
// Slot 1's line is one record longer than slot 0's and starts slower, at 200 against 230.
constexpr auto kTopWingLGradedLine2 = OwnedBy(topWingLTable, WingLine(1, {200, 230, 260, 290, 340}));
constexpr auto kTopWingRGradedLine1 = OwnedBy(topWingRTable, WingLine(0, {230, 270, 310, 350}));
constexpr auto kTopWingRGradedLine2 = OwnedBy(topWingRTable, WingLine(1, {200, 230, 260, 290, 340}));
// The bottom wings' lines are much slower, 80..160, than the top wings' 200..350. The slots and
// muzzles are the same.
constexpr auto kBottomWingLGradedLine1 = OwnedBy(bottomWingLTable, WingLine(0, {80, 100, 120, 140}));
constexpr auto kBottomWingLGradedLine2 = OwnedBy(bottomWingLTable, WingLine(1, {80, 100, 120, 140, 160}));
constexpr auto kBottomWingRGradedLine1 = OwnedBy(bottomWingRTable, WingLine(0, {80, 100, 120, 140}));
constexpr auto kBottomWingRGradedLine2 = OwnedBy(bottomWingRTable, WingLine(1, {80, 100, 120, 140, 160}));
// clang-format on

// ---- Pools seen as flat runs of records ----

template <class T>
auto* FirstRecord(T& pool) {
  // For a two-dimensional pool, the address of [0][0] lets the falling group walk every row as one
  // contiguous run of records. A one-dimensional pool just yields its first element.
  if constexpr (std::rank_v<T> == 2)
    return &pool[0][0];
  else
    return &pool[0];
}
// Narrows RecordCount to the int that the family and bullet templates take as their count.
template <class T>
constexpr int Count(const T& pool) {
  return static_cast<int>(RecordCount(pool));
}

}  // namespace

// ---- The operations, from the pool list ----

#define MOKSELA_FAMILY_OPS_FlyerRecord(Name, pool)                 \
  void Name##Spawn() { FlyerSpawn(pool, Count(pool), k##Name); }   \
  void Name##Update() { FlyerUpdate(pool, Count(pool), k##Name); } \
  void Name##Draw() { FlyerDraw(pool, Count(pool), k##Name); }
// Formations get a SpawnOne(i) besides the three operations the flyers share, so one slot can be
// started on its own.
#define MOKSELA_FAMILY_OPS_FormationRecord(Name, pool)                 \
  void Name##Spawn() { FormationSpawn(pool, Count(pool), k##Name); }   \
  void Name##SpawnOne(int i) { FormationSpawnOne(pool, i, k##Name); }  \
  void Name##Update() { FormationUpdate(pool, Count(pool), k##Name); } \
  void Name##Draw() { FormationDraw(pool, Count(pool), k##Name); }
// The spinners fly the flyers' template on their own record.
#define MOKSELA_FAMILY_OPS_SpinnerRecord MOKSELA_FAMILY_OPS_FlyerRecord
// The Record column picks the family template by token pasting. The trailing columns are pasted
// onto MOKSELA_IF_OPS_, so only a line marked ops, as noted at the top, emits operations.
#define MOKSELA_OPS_Family(Name, pool, Record, dims, reset, ...) \
  MOKSELA_IF_OPS_##__VA_ARGS__(MOKSELA_FAMILY_OPS_##Record(Name, pool))

// Fire is given the owner table and its slot range from 0 to ownerSlots. Move and Draw walk every
// record of the pool from record 0.
#define MOKSELA_AIMED_SHOT_OPS(Name, pool)                                                       \
  void Name##Fire() { AimedShotFire(pool, k##Name.owner, 0, k##Name.ownerSlots, k##Name.desc); } \
  void Name##Move() { AimedShotMove(pool, 0, Count(pool), k##Name.desc); }                       \
  void Name##Draw() { AimedShotDraw(pool, 0, Count(pool), k##Name.desc.look); }
#define MOKSELA_OPS_AimedShot(Name, pool, Record, dims, reset, ...) \
  MOKSELA_IF_OPS_##__VA_ARGS__(MOKSELA_AIMED_SHOT_OPS(Name, pool))

#define MOKSELA_FIXED_LINE_OPS(Name, pool)                                                   \
  void Name##Fire() { FixedGradedLineFire(pool, Count(pool), k##Name.owner, k##Name.desc); } \
  void Name##Move() { FixedGradedLineMove(pool, Count(pool), k##Name.desc); }                \
  void Name##Draw() { FixedGradedLineDraw(pool, Count(pool), k##Name.desc); }
#define MOKSELA_OPS_EnemyGradedLine(Name, pool, Record, dims, reset, ...) \
  MOKSELA_IF_OPS_##__VA_ARGS__(MOKSELA_FIXED_LINE_OPS(Name, pool))

// The pool holds five records per owner slot, so Move and Draw receive the number of five-record
// groups: a 15-record pool gives 3.
#define MOKSELA_SLOT_LINE_OPS(Name, pool)                                                             \
  void Name##Fire() { SlotGradedLineFire(pool, k##Name.owner, 0, k##Name.ownerSlots, k##Name.desc); } \
  void Name##Move() { SlotGradedLineMove(pool, 0, Count(pool) / 5, k##Name.desc); }                   \
  void Name##Draw() { SlotGradedLineDraw(pool, 0, Count(pool) / 5, k##Name.desc.look); }
#define MOKSELA_OPS_SlotGradedLine(Name, pool, Record, dims, reset, ...) \
  MOKSELA_IF_OPS_##__VA_ARGS__(MOKSELA_SLOT_LINE_OPS(Name, pool))

// The pool may be a one- or two-dimensional array, so all three operations start from FirstRecord
// and count every record.
#define MOKSELA_FALLING_OPS(Name, pool)                                                                       \
  void Name##Fire() { FallingGroupFire(FirstRecord(pool), k##Name.owner, k##Name.ownerSlots, k##Name.desc); } \
  void Name##Move() { FallingGroupMove(FirstRecord(pool), Count(pool), k##Name.desc); }                       \
  void Name##Draw() { FallingGroupDraw(FirstRecord(pool), Count(pool), k##Name.desc); }
#define MOKSELA_OPS_DropShot(Name, pool, Record, dims, reset, ...) \
  MOKSELA_IF_OPS_##__VA_ARGS__(MOKSELA_FALLING_OPS(Name, pool))
// Streams and slant streams are falling groups too, so their pool lines expand through the drop
// shot operations.
#define MOKSELA_OPS_Stream MOKSELA_OPS_DropShot
#define MOKSELA_OPS_SlantStream MOKSELA_OPS_DropShot

// Each chain takes seven records, matching the seven speeds of SwingingChainDesc, so Move and Draw
// receive the number of chains.
#define MOKSELA_CHAIN_OPS(Name, pool)                                                             \
  void Name##Fire() { SwingingChainFire(pool, k##Name.owner, k##Name.ownerSlots, k##Name.desc); } \
  void Name##Move() { SwingingChainMove(pool, Count(pool) / 7, k##Name.desc); }                   \
  void Name##Draw() { SwingingChainDraw(pool, Count(pool) / 7, k##Name.desc); }
#define MOKSELA_OPS_SwingingChain(Name, pool, Record, dims, reset, ...) \
  MOKSELA_IF_OPS_##__VA_ARGS__(MOKSELA_CHAIN_OPS(Name, pool))

// Like MOKSELA_FAN_VOLLEY_OPS of fan_volley.h, but the description is the k<Name> constant defined
// above, not a column of the pool line. The static_assert rejects a pool that is not 5·N records,
// for example 25 for a five-shot fan and 15 for a three-shot one.
#define MOKSELA_FAN_VOLLEY_OPS_OF(Name, pool)                                                   \
  static_assert(RecordCount(pool) == 5u * k##Name.shots, #pool " holds 5 volleys of N shots");  \
  void Name##Schedule() { FanVolleySchedule(&pool[0], k##Name); }                               \
  void Name##Spawn(int record, int first) { FanVolleySpawn(&pool[0], k##Name, record, first); } \
  void Name##Move() { FanVolleyMove(&pool[0], k##Name); }                                       \
  void Name##Draw() { FanVolleyDraw(&pool[0], k##Name); }
// Applies to the cruiser fans, whose descriptions are the plain FanVolleyDesc constants
// k<Family>FanVolley1..3.
#define MOKSELA_OPS_FanVolley(Name, pool, Record, dims, reset, ...) \
  MOKSELA_IF_OPS_##__VA_ARGS__(MOKSELA_FAN_VOLLEY_OPS_OF(Name, pool))

// The spinners' fans: Schedule starts the records itself.
#define MOKSELA_SPINNER_FAN_OPS(Name, pool)                                                    \
  static_assert(RecordCount(pool) == 5u * k##Name.shots, #pool " holds 5 volleys of N shots"); \
  void Name##Schedule() { FanVolleySchedule(&pool[0], k##Name); }                              \
  void Name##Move() { FanVolleyMove(&pool[0], k##Name); }                                      \
  void Name##Draw() { FanVolleyDraw(&pool[0], k##Name); }
// No Spawn operation is written: the spinners' Schedule calls the FanVolleySpawn template directly
// for each record whose counter meets its key.
#define MOKSELA_OPS_SpinnerFanVolley(Name, pool, Record, dims, reset, ...) \
  MOKSELA_IF_OPS_##__VA_ARGS__(MOKSELA_SPINNER_FAN_OPS(Name, pool))

#include "game/enemies/pool_ops.h"

// Expands every line of the enemy pool list, dispatching on each line's kind to the MOKSELA_OPS_
// macros above. It must follow all of them and every k<Name> constant. The operations land outside
// the unnamed namespace, so other files can call them.
MOKSELA_ENEMY_POOLS(MOKSELA_OPS)
