// Alternative stage 4, scene 7: the stage frame (game/stages/common/
// stage_frame.h) with this stage's tables. Nothing in the game enters it;
// it runs whenever sceneState holds 7, and its boss's defeat leads to
// stage 5. Its music starts on the entered frame and stageFrame is not
// counted. The slowest stage clock of the game (13 units a second): the
// waves fly from 160 to 1200, the only spinners of the game among them; the
// boss zone opens past 1250, and the boss attacks once it has lost 20 hit
// points, in a cycle of 1610 counts. A replay fires here; no lock-on
// missile is launched.
#include "game/enemies/families.h"
#include "game/player/lock_on.h"
#include "game/shell/background.h"
#include "game/shell/scenes.h"
#include "game/stages/alternative/bossA4.h"
#include "game/stages/common/stage_calls.h"
#include "game/stages/common/stage_frame.h"

namespace {

// clang-format off

// A spinner pair of one window: the left spinner's hard-mode drop shots
// after its spawn (and its graded line), the right spinner's first and
// third around its second.
#define SPINNERS(lo, hi, ...)                                                                                     \
  {.window = {lo, hi}, .calls = {C(SpinnerLSpawn) __VA_OPT__(, C(SpinnerLGradedLine1Fire))}},                      \
  {.window = {lo, hi}, .gate = StageGate::Hard, .calls = {C(SpinnerLDropShot1Fire), C(SpinnerLDropShot2Fire)}},    \
  {.window = {lo, hi}, .calls = {C(SpinnerLDropShot3Fire), C(SpinnerRSpawn)                                        \
                                 __VA_OPT__(, C(SpinnerRGradedLine1Fire))}},                                       \
  {.window = {lo, hi}, .gate = StageGate::Hard, .calls = {C(SpinnerRDropShot1Fire)}},                              \
  {.window = {lo, hi}, .calls = {C(SpinnerRDropShot2Fire)}},                                                       \
  {.window = {lo, hi}, .gate = StageGate::Hard, .calls = {C(SpinnerRDropShot3Fire)}}
#define WITH_LINES true

// Every family the stage keeps on screen, then their wave windows on the
// stage clock. The gunships are updated twice a frame, so they fall at
// twice their own speed; in (200, 250) the right flank wing is spawned
// twice a frame, so its launch counts step twice. The light fighters fly
// but are never spawned. The side craft's aimed shots are fired but never
// moved or drawn here: they wait unseen where they start until the next
// reset.
constexpr StageRow kSquadrons[] = {
    {.calls = {C(GunshipUpdate), C(GunshipUpdate), C(GunshipDraw), UD(FlankDiverL), UD(FlankDiverR),
               UD(LightFighterL), UD(LightFighterR), UD(FlankWingL), UD(FlankWingR), UD(DiverTrainL),
               UD(DiverTrainR)}},
    {.window = {160, 200},   .calls = {C(FlankWingLSpawn)}},
    {.window = {200, 250},   .calls = {C(FlankWingRSpawn)}},
    {.window = {250, 300},   .calls = {C(GunshipSpawn)}},
    {.window = {200, 250},   .calls = {C(FlankWingLSpawn), C(FlankWingRSpawn)}},
    {.window = {300, 350},   .calls = {C(FlankDiverLSpawn), C(FlankDiverRSpawn)}},
    {.window = {850, 950},   .calls = {C(FlankWingLSpawn), C(FlankWingRSpawn)}},
    {.window = {950, 1050},  .calls = {C(FlankDiverLSpawn), C(FlankDiverRSpawn)}},
    {.window = {1050, 1200}, .calls = {C(DiverTrainLSpawn), C(DiverTrainLDropShot1Fire), C(DiverTrainLDropShot2Fire),
                                       C(DiverTrainLDropShot3Fire), C(DiverTrainLDropShot4Fire), C(DiverTrainRSpawn),
                                       C(DiverTrainRDropShot1Fire), C(DiverTrainRDropShot2Fire),
                                       C(DiverTrainRDropShot3Fire), C(DiverTrainRDropShot4Fire)}},
    {.calls = {UD(SpinnerL), UD(SpinnerR)}},
    SPINNERS(600, 680),
    SPINNERS(800, 900, WITH_LINES),
    SPINNERS(1000, 1100, WITH_LINES),
    {.calls = {UD(SideCraftL), UD(SideCraftR)}},
    SIDE_CRAFT(560, 600),
    SIDE_CRAFT(800, 900),
    SIDE_CRAFT(1000, 1200),
};
#undef WITH_LINES
#undef SPINNERS

constexpr ItemWindow kItems[] = {{100, 150}, {300, 350}, {500, 550}, {800, 850}, {1000, 1050}};

// The bullets of the families above; the light fighters' shots move once
// more outside game mode 1. The wings' graded lines come last: this stage
// spawns no wing, so those pools stay empty.
constexpr StageRow kBullets[] = {
    {.calls = {MD(LightFighterLAimedShot), MD(LightFighterRAimedShot), MD(SpinnerLDropShot1), MD(SpinnerLDropShot2),
               MD(SpinnerLDropShot3), MD(SpinnerLGradedLine1), MD(SpinnerRDropShot1), MD(SpinnerRDropShot2),
               MD(SpinnerRDropShot3), MD(SpinnerRGradedLine1)}},
    {.calls = {MD(SideCraftLDropShot1), MD(SideCraftLDropShot2), MD(SideCraftLDropShot3), MD(SideCraftRDropShot1),
               MD(SideCraftRDropShot2), MD(SideCraftRDropShot3), MD(FlankWingLAimedShot), MD(FlankWingRAimedShot)}},
    {.calls = {MD(DiverTrainLDropShot1), MD(DiverTrainLDropShot2), MD(DiverTrainLDropShot3), MD(DiverTrainLDropShot4),
               MD(DiverTrainRDropShot1), MD(DiverTrainRDropShot2), MD(DiverTrainRDropShot3),
               MD(DiverTrainRDropShot4)}},
    {.gate = StageGate::NotMode1, .calls = {C(LightFighterLAimedShotMove), C(LightFighterRAimedShotMove)}},
    {.calls = {MD(TopWingLGradedLine1), MD(TopWingLGradedLine2), MD(TopWingRGradedLine1), MD(TopWingRGradedLine2),
               MD(BottomWingLGradedLine1), MD(BottomWingLGradedLine2), MD(BottomWingRGradedLine1),
               MD(BottomWingRGradedLine2)}},
};

// The lock-on flights, after the hit pass.
constexpr StageRow kLockFlights[] = {
    {.calls = {ENEMY_LOCK_FLIGHTS, BOSS_LOCK_FLIGHTS(BossA4)}},
};
// clang-format on

// With the background on, its own strip alone (a picture the start-up
// table never loads) and no streaks; with it off, the streaks alone.
constexpr StageDesc kStageA4 = {
    .music = "MIDI/MKS.MID",
    .musicOnEntry = true,
    .scrollSpeed = 13,
    .scenery = {.under = BackStripA4Update, .spread = 0, .base = 0, .over = nullptr, .offSpread = 180, .offBase = 180},
    .swarm = {},
    .boss = {.record = &bossA4,
             .move = BossA4Move,
             .draw = BossA4Draw,
             .defeat = BossA4Defeat,
             .zone = {1250, 11100},
             .attackGate = 1380,
             .cycle = {.level1 = 1610, .level2 = 1610, .level3 = 1610},
             .timeOut = {11000, 11100}},
    .attacks = {},
    .squadrons = TableOf(kSquadrons),
    .items = TableOf(kItems),
    .bossWeapons = {},
    .bullets = TableOf(kBullets),
    .continueBombs = 5,
    .lockFlights = TableOf(kLockFlights),
    .replayFire = true,
};

}  // namespace

void StageA4Scene() { StageFrame(kStageA4); }
