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

#define CHAINS_12 C(BossA4LightningChain1Fire), C(BossA4LightningChain2Fire)
#define CHAINS_34 C(BossA4LightningChain3Fire), C(BossA4LightningChain4Fire)
#define CHAINS_56 C(BossA4LightningChain5Fire), C(BossA4LightningChain6Fire)
#define PAIRS C(BossA4DroppedPair1Schedule), C(BossA4DroppedPair2Schedule)
#define SPREAD(n) C(BossA4FallingSpread##n##Schedule)

// The cycle opens with the dropped pairs, the chains at 12 degrees either
// side of the ship's bearing and falling spread 1; the chain fan widens to
// 24 and 36 degrees; the aimed ring and spreads 6 and 7 join, then the
// pairs and spreads 4, 5, 1, 2 and 3; a long barrage of all six chains over
// spreads 4, 5, 2 and 3; and the pairs and the ring close it. No routine
// stands in two windows that hold at once, so none counts twice in a frame.
// Count 0 is never seen: the window from 0 runs from 1.
constexpr AttackRow kAttacks[] = {
    {.lo = 30,   .hi = 100,  .calls = {CHAINS_12}},
    {.lo = 100,  .hi = 150,  .calls = {SPREAD(1)}},
    {.lo = 0,    .hi = 170,  .calls = {PAIRS}},
    {.lo = 200,  .hi = 300,  .calls = {CHAINS_12}},
    {.lo = 220,  .hi = 320,  .calls = {CHAINS_34}},
    {.lo = 240,  .hi = 340,  .calls = {CHAINS_56}},
    {.lo = 360,  .hi = 500,  .calls = {CHAINS_12}},
    {.lo = 370,  .hi = 510,  .calls = {CHAINS_34}},
    {.lo = 380,  .hi = 520,  .calls = {CHAINS_56}},
    {.lo = 450,  .hi = 600,  .calls = {C(BossA4AimedRing1Schedule)}},
    {.lo = 400,  .hi = 600,  .calls = {SPREAD(6)}},
    {.lo = 400,  .hi = 600,  .calls = {SPREAD(7)}},
    {.lo = 600,  .hi = 950,  .calls = {PAIRS}},
    {.lo = 650,  .hi = 900,  .calls = {SPREAD(4)}},
    {.lo = 650,  .hi = 900,  .calls = {SPREAD(5)}},
    {.lo = 700,  .hi = 900,  .calls = {SPREAD(1)}},
    {.lo = 800,  .hi = 950,  .calls = {SPREAD(2)}},
    {.lo = 800,  .hi = 950,  .calls = {SPREAD(3)}},
    {.lo = 900,  .hi = 1300, .calls = {CHAINS_12}},
    {.lo = 910,  .hi = 1310, .calls = {CHAINS_34}},
    {.lo = 920,  .hi = 1320, .calls = {CHAINS_56}},
    {.lo = 950,  .hi = 1500, .calls = {SPREAD(4)}},
    {.lo = 950,  .hi = 1500, .calls = {SPREAD(5)}},
    {.lo = 1100, .hi = 1500, .calls = {SPREAD(2)}},
    {.lo = 1100, .hi = 1500, .calls = {SPREAD(3)}},
    {.lo = 1450, .hi = 1550, .calls = {PAIRS}},
    {.lo = 1150, .hi = 1600, .calls = {C(BossA4AimedRing1Schedule)}},
};
#undef SPREAD
#undef PAIRS
#undef CHAINS_56
#undef CHAINS_34
#undef CHAINS_12

// The boss's weapon pools, every frame in and out of the boss zone, so that
// shots in flight finish their course. The pellets are never fired: their
// parked records are moved and drawn all the same.
constexpr StageRow kBossWeapons[] = {
    {.calls = {MD(BossA4FallingSpread4), MD(BossA4FallingSpread5), MD(BossA4FallingSpread2), MD(BossA4FallingSpread3),
               MD(BossA4FallingSpread6), MD(BossA4FallingSpread7), MD(BossA4FallingSpread1), MD(BossA4LightningChain1),
               MD(BossA4LightningChain2), MD(BossA4LightningChain3), MD(BossA4LightningChain4),
               MD(BossA4LightningChain5)}},
    {.calls = {MD(BossA4LightningChain6), MD(BossA4AimedRing1), MD(BossA4Pellet1), MD(BossA4Pellet2), MD(BossA4Pellet3),
               MD(BossA4Pellet4), MD(BossA4Pellet5), MD(BossA4Pellet6), MD(BossA4Pellet7), MD(BossA4Pellet8),
               MD(BossA4Pellet9), MD(BossA4DroppedPair1)}},
    {.calls = {MD(BossA4DroppedPair2)}},
};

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
    .attacks = TableOf(kAttacks),
    .squadrons = TableOf(kSquadrons),
    .items = TableOf(kItems),
    .bossWeapons = TableOf(kBossWeapons),
    .bullets = TableOf(kBullets),
    .continueBombs = 5,
    .lockFlights = TableOf(kLockFlights),
    .replayFire = true,
};

}  // namespace

void StageA4Scene() { StageFrame(kStageA4); }
