// The alternative stage 2, scene 4: the stage frame
// (game/stages/common/stage_frame.h) with its own tables. No transition
// leads here; the scene runs when sceneState is set to 4, and its boss's
// defeat leads on to stage 3. The music starts on the entered frame and the
// stage counts no frames of its own; the clock runs at 20 units a second,
// the waves fly from 50 to 1100, the boss zone opens past 1050 and the boss
// attacks once it has lost 10 hit points. The item is moved before it is
// drawn, the side panels cover the strips beside the playfield after the
// HUD, a replay fires nothing and no lock-on missile is launched.
//
// The timetable also schedules two falling spreads and two dropped pairs of
// the stage-2 boss, which stands parked below the screen here: their shots
// start there and are parked again by their first Move. The light fighters'
// aimed shots and the divers' drop shots are fired but never moved or drawn
// here, so they stay where they start, unseen and harmless, until a reset
// parks them.
#include "game/enemies/families.h"
#include "game/player/lock_on.h"
#include "game/shell/background.h"
#include "game/shell/scenes.h"
#include "game/stages/alternative/bossA2.h"
#include "game/stages/common/stage_calls.h"
#include "game/stages/stage2/boss2.h"

namespace {

// clang-format off
#define DIVER(S)                                                                                                  \
  C(Diver##S##Spawn), C(Diver##S##DropShot1Fire), C(Diver##S##DropShot2Fire), C(Diver##S##DropShot3Fire),         \
      C(Diver##S##DropShot4Fire), C(Diver##S##DropShot5Fire)

// Each family's update and draw, with its own windows right after them.
// The gunships are updated three times a frame, so they fall three times
// as fast as their own update takes them.
constexpr StageRow kSquadrons[] = {
    {.calls = {C(GunshipUpdate), C(GunshipUpdate), UD(Gunship)}},
    {.window = {50, 100},    .calls = {C(GunshipSpawn)}},
    {.calls = {UD(LightFighterL), UD(LightFighterR)}},
    {.window = {150, 200},   .calls = {LIGHT_FIGHTERS}},
    {.window = {750, 840},   .calls = {LIGHT_FIGHTERS}},
    {.calls = {UD(BottomWingL)}},
    {.window = {300, 350},   .calls = {C(BottomWingLSpawn)}},
    {.window = {500, 550},   .calls = {C(BottomWingLSpawn)}},
    {.calls = {UD(BottomWingR)}},
    {.window = {300, 350},   .calls = {C(BottomWingRSpawn)}},
    {.window = {500, 550},   .calls = {C(BottomWingRSpawn)}},
    {.calls = {UD(FlankWingL)}},
    {.window = {550, 600},   .calls = {C(FlankWingLSpawn)}},
    {.window = {800, 860},   .calls = {C(FlankWingLSpawn)}},
    {.window = {1000, 1100}, .calls = {C(FlankWingLSpawn)}},
    {.calls = {UD(FlankWingR)}},
    {.window = {550, 600},   .calls = {C(FlankWingRSpawn)}},
    {.window = {800, 860},   .calls = {C(FlankWingRSpawn)}},
    {.window = {1000, 1100}, .calls = {C(FlankWingRSpawn)}},
    {.calls = {UD(RiseWingL)}},
    {.window = {600, 650},   .calls = {C(RiseWingLSpawn)}},
    {.window = {750, 800},   .calls = {C(RiseWingLSpawn)}},
    {.calls = {UD(RiseWingR)}},
    {.window = {600, 650},   .calls = {C(RiseWingRSpawn)}},
    {.window = {750, 800},   .calls = {C(RiseWingRSpawn)}},
    {.calls = {UD(DiverTrainL)}},
    {.window = {100, 200},   .calls = {DIVER_TRAIN(L)}},
    {.window = {400, 500},   .calls = {DIVER_TRAIN(L)}},
    {.calls = {UD(DiverTrainR)}},
    {.window = {100, 200},   .calls = {DIVER_TRAIN(R)}},
    {.window = {400, 500},   .calls = {DIVER_TRAIN(R)}},
    {.calls = {UD(DiverL)}},
    {.window = {700, 750},   .calls = {DIVER(L)}},
    {.window = {850, 1000},  .calls = {DIVER(L)}},
    {.calls = {UD(DiverR)}},
    {.window = {700, 750},   .calls = {DIVER(R)}},
    {.window = {850, 1000},  .calls = {DIVER(R)}},
};
#undef DIVER

constexpr ItemWindow kItems[] = {{100, 150}, {300, 350}, {500, 550}, {800, 850}, {1000, 1050}};

// The stage-2 boss's spreads and pairs (scheduled against its parked
// position), this boss's spreads, and its pellets, which fire only outside
// the normal game mode.
#define B2_SPREADS C(Boss2FallingSpread1Schedule), C(Boss2FallingSpread2Schedule)
#define B2_PAIRS C(Boss2DroppedPair1Schedule), C(Boss2DroppedPair2Schedule)
#define FS(n) C(BossA2FallingSpread##n##Schedule)
#define PF(n) C(BossA2Pellet##n##Fire)

constexpr AttackRow kAttacks[] = {
    {.lo = 0,   .hi = 100,  .calls = {B2_SPREADS}},
    {.lo = 100, .hi = 200,  .calls = {B2_PAIRS}},
    {.lo = 200, .hi = 300,  .calls = {FS(2), FS(3)}},
    {.lo = 300, .hi = 370,  .calls = {FS(1)}},
    {.lo = 380, .hi = 600,  .calls = {B2_SPREADS}},
    {.lo = 600, .hi = 800,  .calls = {FS(4), FS(5)}},
    {.lo = 700, .hi = 900,  .calls = {B2_PAIRS}},
    {.lo = 900, .hi = 1100, .calls = {B2_SPREADS}},
    {.lo = 980, .hi = 1180, .calls = {FS(1)}},
    {.lo = 50,  .hi = 100,  .gate = StageGate::NotMode1, .calls = {PF(1), PF(5)}},
    {.lo = 250, .hi = 300,  .gate = StageGate::NotMode1, .calls = {PF(1), PF(2), PF(3), PF(4), PF(5)}},
    {.lo = 500, .hi = 600,  .gate = StageGate::NotMode1, .calls = {PF(1), PF(2), PF(5)}},
};
#undef B2_SPREADS
#undef B2_PAIRS
#undef FS
#undef PF

// Every pool of this boss, then the stage-2 boss's pools it schedules;
// in hard mode the spreads move twice.
constexpr StageRow kBossWeapons[] = {
    {.calls = {MD(BossA2FallingSpread4), MD(BossA2FallingSpread5), MD(BossA2FallingSpread2), MD(BossA2FallingSpread3),
               MD(BossA2FallingSpread1), MD(BossA2AimedRing1), MD(BossA2AimedRing2), MD(BossA2Pellet1),
               MD(BossA2Pellet2), MD(BossA2Pellet3), MD(BossA2Pellet4), MD(BossA2Pellet5)}},
    {.calls = {MD(Boss2FallingSpread1), MD(Boss2FallingSpread2), MD(Boss2DroppedPair1), MD(Boss2DroppedPair2)}},
    {.gate = StageGate::Hard, .calls = {C(BossA2FallingSpread4Move), C(BossA2FallingSpread5Move),
                                        C(BossA2FallingSpread2Move), C(BossA2FallingSpread3Move),
                                        C(BossA2FallingSpread1Move)}},
};

// The wings' shots and the diver trains' drops.
constexpr StageRow kBullets[] = {
    {.calls = {MD(BottomWingLGradedLine1), MD(BottomWingLGradedLine2), MD(BottomWingRGradedLine1),
               MD(BottomWingRGradedLine2), MD(FlankWingLAimedShot), MD(FlankWingRAimedShot), MD(RiseWingLAimedShot),
               MD(RiseWingRAimedShot)}},
    {.calls = {MD(DiverTrainLDropShot1), MD(DiverTrainLDropShot2), MD(DiverTrainLDropShot3), MD(DiverTrainLDropShot4),
               MD(DiverTrainRDropShot1), MD(DiverTrainRDropShot2), MD(DiverTrainRDropShot3), MD(DiverTrainRDropShot4)}},
};

// The lock-on flights after the hit pass: the enemy missiles and homing
// shots, then this boss's, A before B.
constexpr StageRow kLockFlights[] = {
    {.calls = {C(LockMissileSpinnerLMove), C(LockMissileSpinnerRMove), C(LockMissileSideCraftLMove),
               C(LockMissileSideCraftRMove), C(LockShotDiverLMove), C(LockShotDiverRMove), C(BossA2LockShotAMove),
               C(BossA2LockShotBMove)}},
};
// clang-format on

constexpr StageDesc kStageA2 = {
    .music = "MIDI/PIMO3.MID",
    .musicOnEntry = true,
    .scrollSpeed = 20,
    .scenery =
        {.under = BackStrip8Update, .spread = 100, .base = 100, .over = nullptr, .offSpread = 120, .offBase = 120},
    .swarm = {},
    .boss = {.record = &bossA2,
             .move = BossA2Move,
             .draw = BossA2Draw,
             .defeat = BossA2Defeat,
             .zone = {1050, 11100},
             .attackGate = 590,
             .cycle = {.level1 = 1100, .level2 = 1100, .level3 = 1100},
             .timeOut = {11000, 11100}},
    .attacks = TableOf(kAttacks),
    .squadrons = TableOf(kSquadrons),
    .items = TableOf(kItems),
    .itemMovesFirst = true,
    .bossWeapons = TableOf(kBossWeapons),
    .bullets = TableOf(kBullets),
    .continueBombs = 5,
    .sidePanels = true,
    .levelThreeMissiles = false,
    .lockFlights = TableOf(kLockFlights),
    .replayFire = false,
};

}  // namespace

void StageA2Scene() { StageFrame(kStageA2); }
