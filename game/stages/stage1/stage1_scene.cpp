// Stage 1, scene 2: the stage frame (game/stages/common/stage_frame.h) with
// stage 1's tables. The stage clock runs at 20 units a second; the waves
// fly from 120 to 1250, the boss zone opens past 1100 and the boss attacks
// once it has lost 10 hit points. A replay fires here.
#include "engine/draw.h"
#include "game/enemies/families.h"
#include "game/player/lock_on.h"
#include "game/shell/background.h"
#include "game/shell/scenes.h"
#include "game/stages/common/stage_calls.h"
#include "game/stages/common/stage_frame.h"
#include "game/stages/stage1/boss1.h"

namespace {

// clang-format off
constexpr SwarmSlot kSwarm[] = {
    {.pattern = 1, .body = 1, .aimedLook = 0, .gradedLook = -1},
    {.pattern = 2, .body = 1, .aimedLook = 1, .gradedLook = 0},
    {.pattern = 2, .body = 1, .aimedLook = 1, .gradedLook = 0},
    {.pattern = 3, .body = 2, .aimedLook = 0, .gradedLook = 1},
    {.pattern = 4, .body = 2, .aimedLook = 0, .gradedLook = 1},
    {.pattern = 5, .body = 0, .aimedLook = 0, .gradedLook = -1},
    {.pattern = 6, .body = 0, .aimedLook = 0, .gradedLook = -1},
    {.pattern = 7, .body = 0, .aimedLook = 1, .gradedLook = 0},
    {.pattern = 8, .body = 0, .aimedLook = 1, .gradedLook = 0},
};

// Every family the stage keeps on screen, then the wave windows on the
// stage clock. No gunship or light fighter is spawned, but they fly.
constexpr StageRow kSquadrons[] = {
    {.calls = {C(SwarmSlotsFly)}},
    {.calls = {UD(Gunship), UD(FlankDiverL), UD(FlankDiverR), UD(LightFighterL), UD(LightFighterR), UD(FlankWingL),
               UD(FlankWingR), UD(RiseWingL), UD(RiseWingR), UD(DiverTrainL), UD(DiverTrainR)}},
    {.window = {120, 500},   .calls = {SWARM_SLOT(0)}},
    {.window = {300, 600},   .calls = {SWARM_SLOT_LINE(1)}},
    {.window = {350, 600},   .calls = {SWARM_SLOT_LINE(2)}},
    {.window = {600, 900},   .calls = {SWARM_SLOT_LINE(3)}},
    {.window = {700, 900},   .calls = {SWARM_SLOT_LINE(4)}},
    {.window = {800, 1200},  .calls = {SWARM_SLOT(5)}},
    {.window = {900, 1250},  .calls = {SWARM_SLOT(6)}},
    {.window = {1050, 1200}, .calls = {SWARM_SLOT_LINE(7)}},
    {.window = {1050, 1200}, .calls = {SWARM_SLOT_LINE(8)}},
    {.window = {160, 200},   .calls = {C(FlankWingLSpawn)}},
    {.window = {200, 250},   .calls = {C(FlankWingRSpawn)}},
    {.window = {400, 450},   .calls = {C(RiseWingLSpawn)}},
    {.window = {500, 550},   .calls = {C(RiseWingRSpawn)}},
    {.window = {550, 600},   .calls = {C(FlankDiverLSpawn), C(FlankDiverLSlantStreamFire)}},
    {.window = {550, 600},   .calls = {C(FlankDiverRSpawn), C(FlankDiverRSlantStreamFire)}},
    {.window = {900, 960},   .calls = {C(FlankWingLSpawn)}},
    {.window = {900, 960},   .calls = {C(FlankWingRSpawn)}},
    {.window = {950, 1000},  .calls = {C(RiseWingLSpawn)}},
    {.window = {950, 1000},  .calls = {C(RiseWingRSpawn)}},
    {.window = {950, 1050},  .calls = {C(FlankDiverLSpawn), C(FlankDiverLSlantStreamFire)}},
    {.window = {950, 1050},  .calls = {C(FlankDiverRSpawn), C(FlankDiverRSlantStreamFire)}},
    {.window = {1050, 1150}, .calls = {C(DiverTrainLSpawn), C(DiverTrainLDropShot1Fire), C(DiverTrainLDropShot2Fire),
                                       C(DiverTrainLDropShot3Fire), C(DiverTrainLDropShot4Fire)}},
    {.window = {1050, 1150}, .calls = {C(DiverTrainRSpawn), C(DiverTrainRDropShot1Fire), C(DiverTrainRDropShot2Fire),
                                       C(DiverTrainRDropShot3Fire), C(DiverTrainRDropShot4Fire)}},
    {.window = {1150, 1200}, .calls = {C(RiseWingLSpawn)}},
    {.window = {1150, 1200}, .calls = {C(RiseWingRSpawn)}},
};

// The item windows, as lo and hi pairs on the stage clock: five of them, each 50 units long, which
// is 2.5 s at 20 units a second, with gaps of 100 to 250 units between them. The last one ends at
// 1000, so every item window closes before the boss zone opens at 1100 (kStage1's boss.zone), and
// a window set past 1100 would fall inside the boss zone.
constexpr ItemWindow kItems[] = {{100, 150}, {300, 350}, {500, 550}, {800, 850}, {950, 1000}};

#define GL3_8                                                                                         \
  C(Boss1GradedLine3Fire), C(Boss1GradedLine4Fire), C(Boss1GradedLine5Fire), C(Boss1GradedLine6Fire), \
      C(Boss1GradedLine7Fire), C(Boss1GradedLine8Fire)

constexpr AttackRow kAttacks[] = {
    {.lo = 0,    .hi = 200,  .calls = {C(Boss1FanVolley1Schedule)}},
    {.lo = 600,  .hi = 900,  .calls = {C(Boss1FanVolley1Schedule)}},
    {.lo = 1400, .hi = 1900, .calls = {C(Boss1FanVolley1Schedule)}},
    {.lo = 2300, .hi = 2800, .calls = {C(Boss1GradedLine9Fire), C(Boss1GradedLine10Fire)}},
    {.lo = 3300, .hi = 3600, .calls = {C(Boss1GradedLine9Fire), C(Boss1GradedLine10Fire)}},
    {.lo = 3600, .hi = 4250, .calls = {GL3_8}},
    {.lo = 0,    .hi = 3000, .calls = {C(Boss1Spiral3Schedule), C(Boss1Spiral5Schedule)}},
    {.lo = 1400, .hi = 4300, .calls = {C(Boss1Spiral1Schedule), C(Boss1Spiral2Schedule)}},
    {.lo = 2000, .hi = 4300, .calls = {C(Boss1Spiral4Schedule), C(Boss1Spiral6Schedule)}},
    {.lo = 20,   .hi = 280,  .gate = StageGate::Level2Or3,  .calls = {C(Boss1HeavyDrop1Schedule), C(Boss1HeavyDrop2Schedule)}},
    {.lo = 100,  .hi = 170,  .calls = {C(Boss1GradedLine9Fire), C(Boss1GradedLine10Fire)}},
    {.lo = 170,  .hi = 200,  .calls = {GL3_8}},
    {.lo = 100,  .hi = 200,  .gate = StageGate::ModeOrHard, .calls = {C(Boss1GradedLine1Fire), C(Boss1GradedLine2Fire)}},
    {.lo = 200,  .hi = 300,  .calls = {C(Boss1FanVolley2Schedule)}},
    {.lo = 250,  .hi = 460,  .calls = {C(Boss1FanVolley3Schedule)}},
    {.lo = 400,  .hi = 580,  .calls = {C(Boss1FanVolley4Schedule)}},
    {.lo = 400,  .hi = 500,  .gate = StageGate::ModeOrHard, .calls = {C(Boss1GradedLine1Fire), C(Boss1GradedLine2Fire)}},
    {.lo = 500,  .hi = 600,  .calls = {C(Boss1DroppedPair1Schedule), C(Boss1DroppedPair2Schedule)}},
    {.lo = 600,  .hi = 800,  .calls = {C(Boss1DroppedPair3Schedule), C(Boss1DroppedPair4Schedule)}},
    {.lo = 600,  .hi = 720,  .calls = {C(Boss1GradedLine9Fire), C(Boss1GradedLine10Fire)}},
    {.lo = 720,  .hi = 760,  .calls = {GL3_8}},
    {.lo = 800,  .hi = 900,  .calls = {C(Boss1FallingSpread1Schedule), C(Boss1FallingSpread2Schedule),
                                       C(Boss1DroppedPair1Schedule), C(Boss1DroppedPair2Schedule)}},
    {.lo = 900,  .hi = 1100, .calls = {C(Boss1FallingSpread3Schedule)}},
    {.lo = 1100, .hi = 1400, .calls = {GL3_8}},
};
#undef GL3_8

// The boss's weapon pools, every frame in and out of the boss zone (outside
// it they are empty).
constexpr StageRow kBossWeapons[] = {
    {.calls = {MD(Boss1HeavyDrop1), MD(Boss1HeavyDrop2), MD(Boss1GradedLine3), MD(Boss1GradedLine4),
               MD(Boss1GradedLine5), MD(Boss1GradedLine6), MD(Boss1GradedLine7), MD(Boss1GradedLine8),
               MD(Boss1QuadShot1), MD(Boss1GradedLine9), MD(Boss1GradedLine10), MD(Boss1GradedLine1)}},
    {.calls = {MD(Boss1GradedLine2), MD(Boss1FanVolley2), MD(Boss1FanVolley1), MD(Boss1FanVolley3),
               MD(Boss1DroppedPair3), MD(Boss1DroppedPair4), MD(Boss1DroppedPair1), MD(Boss1DroppedPair2),
               MD(Boss1FallingSpread1), MD(Boss1FallingSpread2), MD(Boss1FallingSpread3), MD(Boss1Pellet1)}},
    {.calls = {MD(Boss1Pellet2), MD(Boss1Pellet3), MD(Boss1FanVolley4), MD(Boss1Spiral1), MD(Boss1Spiral2),
               MD(Boss1Spiral3), MD(Boss1Spiral5), MD(Boss1Spiral4), MD(Boss1Spiral6)}},
    {.calls = {MD(Boss1TripleSpiral1), MD(Boss1TripleSpiral2), MD(Boss1TripleSpiral3), MD(Boss1TripleSpiral4),
               MD(Boss1TripleSpiral5), MD(Boss1TripleSpiral6)}},
    {.gate = StageGate::Hard, .calls = {C(Boss1FallingSpread1Move), C(Boss1FallingSpread2Move)}},
};

// The swarm's shots, then the other families' bullets.
constexpr StageRow kBullets[] = {
    {.calls = {C(SwarmSlotsShots)}},
    {.calls = {MD(LightFighterLAimedShot), MD(LightFighterRAimedShot), MD(FlankWingLAimedShot),
               MD(FlankWingRAimedShot), MD(RiseWingLAimedShot), MD(RiseWingRAimedShot), MD(DiverTrainLDropShot1),
               MD(DiverTrainLDropShot2), MD(DiverTrainLDropShot3), MD(DiverTrainLDropShot4)}},
    {.calls = {MD(DiverTrainRDropShot1), MD(DiverTrainRDropShot2), MD(DiverTrainRDropShot3),
               MD(DiverTrainRDropShot4), MD(GunshipStream), MD(GunshipSwingingChain1), MD(GunshipSwingingChain2),
               MD(FlankDiverLSlantStream), MD(FlankDiverRSlantStream)}},
    {.gate = StageGate::NotMode1, .calls = {C(LightFighterLAimedShotMove), C(LightFighterRAimedShotMove)}},
};

// The lock-on flights, after the hit pass: the enemy missiles and homing
// shots, then this stage's boss, A before B.
constexpr StageRow kLockFlights[] = {
    {.calls = {ENEMY_LOCK_FLIGHTS, BOSS_LOCK_FLIGHTS(Boss1)}},
};
// clang-format on

constexpr StageDesc kStage1 = {
    .entryClearsPause = true,
    .music = "MIDI/LUVA1.MID",
    .scrollSpeed = 20,
    .scenery =
        {.under = BackStrip8Update, .spread = 80, .base = 80, .over = BackStrip1Update, .offSpread = 80, .offBase = 80},
    .swarm = TableOf(kSwarm),
    .boss = {.record = &boss1,
             .move = Boss1Move,
             .draw = Boss1Draw,
             .defeat = Boss1Defeat,
             .zone = {1100, 10100},
             .attackGate = 1010,
             .cycle = {.level1 = 4300, .level2 = 4300, .level3 = 4300},
             .timeOut = {10000, 10100}},
    .attacks = TableOf(kAttacks),
    .squadrons = TableOf(kSquadrons),
    .items = TableOf(kItems),
    .bossWeapons = TableOf(kBossWeapons),
    .bullets = TableOf(kBullets),
    .continueBombs = 5,
    .bombWaitsForNarrowShot = true,
    .levelThreeMissiles = false,
    .lockFlights = TableOf(kLockFlights),
    .replayFire = true,
};

}  // namespace

// Stage 1 keeps no state or logic of its own: the scene passes kStage1 to StageFrame, so any
// change to the stage is an edit to the tables above. The indices given to SWARM_SLOT and
// SWARM_SLOT_LINE in kSquadrons run from 0 to 8, matching the nine entries of kSwarm, so a new
// slot index needs a matching entry there. The boss zone runs from 1100 to 10100, and the time-out
// window, 10000 to 10100, covers its last 100 units. Entering the stage clears the pause, the
// continue gives 5 bombs, and the boss's attack gate is set at 1010.
void Stage1Scene() { StageFrame(kStage1); }
