// Stage 4, scene 6: the stage frame (game/stages/common/stage_frame.h) with
// stage 4's tables. The stage clock runs at 14 units a second; the waves
// fly from 30 to 1300, the boss zone opens past 1300 behind the boss's
// rising picture, and the boss attacks once it has lost 20 hit points, in a
// cycle of 1770 counts. At level 3 the arm strikes take the place of the
// pellets and of the extra falling spreads of level 1. A replay fires here,
// and at level 3 the lock-on missiles are launched.
#include "engine/draw.h"
#include "game/enemies/families.h"
#include "game/player/lock_on.h"
#include "game/shell/background.h"
#include "game/shell/scenes.h"
#include "game/stages/common/stage_calls.h"
#include "game/stages/common/stage_frame.h"
#include "game/stages/stage4/boss4.h"

namespace {

// Slots 13 and 14 fire aimed shots that the bullet pass never moves or
// draws: they wait unseen where they start until the next reset.
// clang-format off
constexpr SwarmSlot kSwarm[] = {
    {.pattern = 1, .body = 1, .aimedLook = 0,  .gradedLook = -1},
    {.pattern = 2, .body = 1, .aimedLook = 1,  .gradedLook = 1},
    {.pattern = 2, .body = 1, .aimedLook = 1,  .gradedLook = 1},
    {.pattern = 3, .body = 4, .aimedLook = 0,  .gradedLook = 1},
    {.pattern = 4, .body = 4, .aimedLook = 0,  .gradedLook = 1},
    {.pattern = 5, .body = 0, .aimedLook = 0,  .gradedLook = -1},
    {.pattern = 6, .body = 0, .aimedLook = 0,  .gradedLook = -1},
    {.pattern = 7, .body = 0, .aimedLook = 1,  .gradedLook = 0},
    {.pattern = 8, .body = 0, .aimedLook = 1,  .gradedLook = 0},
    {.pattern = 3, .body = 3, .aimedLook = 0,  .gradedLook = 1},
    {.pattern = 4, .body = 3, .aimedLook = 0,  .gradedLook = 1},
    {.pattern = 5, .body = 0, .aimedLook = 0,  .gradedLook = 0},
    {.pattern = 6, .body = 0, .aimedLook = 0,  .gradedLook = 0},
    {.pattern = 7, .body = 4, .aimedLook = -1, .gradedLook = 0},
    {.pattern = 8, .body = 4, .aimedLook = -1, .gradedLook = 0},
};

// Every family the stage keeps on screen, each followed by its wave
// windows on the stage clock. No spinner is spawned, but they fly.
constexpr StageRow kSquadrons[] = {
    {.calls = {C(SwarmSlotsFly)}},
    {.window = {120, 200},   .calls = {SWARM_SLOT_LINE(3)}},
    {.window = {150, 250},   .calls = {SWARM_SLOT_LINE(4)}},
    {.window = {250, 400},   .calls = {SWARM_SLOT(5), SWARM_SLOT(6)}},
    {.window = {350, 450},   .calls = {SWARM_SLOT_LINE(7), SWARM_SLOT_LINE(8)}},
    {.window = {400, 700},   .calls = {SWARM_SLOT_LINE(3), SWARM_SLOT_LINE(4)}},
    {.window = {500, 750},   .calls = {SWARM_SLOT_LINE(9), SWARM_SLOT_LINE(10)}},
    {.window = {750, 1000},  .calls = {SWARM_SLOT(5), SWARM_SLOT(6)}},
    {.window = {800, 1050},  .calls = {SWARM_SLOT_LINE(7), SWARM_SLOT_LINE(8)}},
    {.window = {850, 1100},  .calls = {SWARM_SLOT(11), SWARM_SLOT(12)}},
    {.window = {900, 1150},  .calls = {SWARM_SLOT_LINE(13), SWARM_SLOT_LINE(14)}},
    {.window = {1100, 1300}, .calls = {SWARM_SLOT_LINE(3), SWARM_SLOT_LINE(4)}},
    {.calls = {UD(SpinnerL), UD(SpinnerR)}},
    {.calls = {UD(SideCraftL), UD(SideCraftR)}},
    SIDE_CRAFT(560, 600),
    SIDE_CRAFT(700, 800),
    SIDE_CRAFT(1100, 1200),
    {.calls = {UD(Bomber)}},
    {.window = {500, 600},   .calls = {C(BomberSpawn)}},
    {.window = {500, 600},   .gate = StageGate::Mode2, .calls = {C(BomberDropShot1Fire)}},
    {.window = {500, 600},   .gate = StageGate::Hard,
                             .calls = {C(BomberDropShot2Fire), C(BomberDropShot3Fire), C(BomberDropShot4Fire),
                                       C(BomberDropShot5Fire)}},
    {.window = {500, 600},   .calls = {C(BomberStream1Fire)}},
    {.calls = {UD(Gunship)}},
    {.window = {30, 200},    .calls = {C(GunshipSpawn)}},
    {.calls = {UD(DiverL)}},
    {.window = {100, 200},   .calls = {C(DiverLSpawn)}},
    {.window = {400, 500},   .calls = {C(DiverLSpawn)}},
    {.window = {1180, 1260}, .calls = {C(DiverLSpawn)}},
    {.calls = {UD(DiverR)}},
    {.window = {100, 200},   .calls = {C(DiverRSpawn)}},
    {.window = {400, 500},   .calls = {C(DiverRSpawn)}},
    {.window = {1180, 1260}, .calls = {C(DiverRSpawn)}},
};

constexpr ItemWindow kItems[] = {{100, 150}, {300, 350}, {500, 550}, {800, 850}, {1000, 1050}};

#define STREAMS                                                                                 \
  C(Boss4CurvingStream1Schedule), C(Boss4CurvingStream2Schedule), C(Boss4CurvingStream3Schedule), \
      C(Boss4CurvingStream4Schedule), C(Boss4CurvingStream5Schedule), C(Boss4CurvingStream6Schedule)
#define CHAINS C(Boss4SwingingChain1Fire), C(Boss4SwingingChain2Fire)
#define ARMS C(Boss4ArmStrike1Fire), C(Boss4ArmStrike2Fire)
#define PELLETS                                                                                             \
  C(Boss4Pellet1Fire), C(Boss4Pellet2Fire), C(Boss4Pellet3Fire), C(Boss4Pellet4Fire), C(Boss4Pellet5Fire), \
      C(Boss4Pellet6Fire), C(Boss4Pellet7Fire), C(Boss4Pellet8Fire), C(Boss4Pellet9Fire)

// Streams open and close the cycle; between them chains, falling spreads and
// fans, with the arm strikes at level 3 and the pellets and two more spread
// windows at level 1. At level 1 and count 1200 two windows of the
// spreads 2 and 3 hold, so they count twice in that frame.
constexpr AttackRow kAttacks[] = {
    {.lo = 5,    .hi = 200,  .calls = {STREAMS}},
    {.lo = 50,   .hi = 120,  .calls = {CHAINS}},
    {.lo = 0,    .hi = 100,  .calls = {C(Boss4FallingSpread2Schedule), C(Boss4FallingSpread3Schedule)}},
    {.lo = 200,  .hi = 300,  .calls = {C(Boss4FallingSpread1Schedule)}},
    {.lo = 240,  .hi = 280,  .calls = {C(Boss4FanVolley1Schedule), C(Boss4FanVolley2Schedule)}},
    {.lo = 300,  .hi = 600,  .gate = StageGate::Level2Or3, .calls = {ARMS}},
    {.lo = 600,  .hi = 700,  .calls = {CHAINS}},
    {.lo = 500,  .hi = 700,  .calls = {C(Boss4FanVolley3Schedule), C(Boss4FanVolley4Schedule)}},
    {.lo = 770,  .hi = 900,  .calls = {C(Boss4FallingSpread6Schedule), C(Boss4FallingSpread7Schedule)}},
    {.lo = 800,  .hi = 980,  .calls = {C(Boss4FallingSpread4Schedule), C(Boss4FallingSpread5Schedule)}},
    {.lo = 1000, .hi = 1300, .gate = StageGate::Level2Or3, .calls = {ARMS}},
    {.lo = 1200, .hi = 1300, .calls = {C(Boss4FallingSpread2Schedule), C(Boss4FallingSpread3Schedule)}},
    {.lo = 300,  .hi = 500,  .gate = StageGate::Level1, .calls = {PELLETS}},
    {.lo = 1020, .hi = 1200, .gate = StageGate::Level1, .calls = {PELLETS}},
    {.lo = 1120, .hi = 1200, .gate = StageGate::Level1,
                             .calls = {C(Boss4FallingSpread2Schedule), C(Boss4FallingSpread3Schedule)}},
    {.lo = 1100, .hi = 1200, .gate = StageGate::Level1, .calls = {C(Boss4FallingSpread1Schedule)}},
    {.lo = 1300, .hi = 1450, .calls = {C(Boss4FanVolley3Schedule), C(Boss4FanVolley4Schedule)}},
    {.lo = 1450, .hi = 1500, .calls = {C(Boss4FanVolley1Schedule), C(Boss4FanVolley2Schedule)}},
    {.lo = 1500, .hi = 1750, .calls = {STREAMS}},
};
#undef PELLETS
#undef ARMS
#undef CHAINS
#undef STREAMS

// The boss's weapon pools, every frame in and out of the boss zone (outside
// it they are empty): the arm strikes first, which have no Move.
constexpr StageRow kBossWeapons[] = {
    {.calls = {C(Boss4ArmStrike1Draw), C(Boss4ArmStrike2Draw), MD(Boss4FallingSpread1), MD(Boss4FallingSpread2),
               MD(Boss4FallingSpread3), MD(Boss4FallingSpread6), MD(Boss4FallingSpread7), MD(Boss4FallingSpread4),
               MD(Boss4FallingSpread5), MD(Boss4FanVolley1), MD(Boss4FanVolley2), MD(Boss4FanVolley3)}},
    {.calls = {MD(Boss4FanVolley4), MD(Boss4Pellet1), MD(Boss4Pellet2), MD(Boss4Pellet3), MD(Boss4Pellet4),
               MD(Boss4Pellet5), MD(Boss4Pellet6), MD(Boss4Pellet7), MD(Boss4Pellet8), MD(Boss4Pellet9)}},
    {.gate = StageGate::Hard,
     .calls = {C(Boss4FallingSpread1Move), C(Boss4FallingSpread6Move), C(Boss4FallingSpread7Move),
               C(Boss4FallingSpread4Move), C(Boss4FallingSpread5Move), C(Boss4FanVolley3Move),
               C(Boss4FanVolley4Move), C(Boss4Pellet1Move), C(Boss4Pellet2Move), C(Boss4Pellet3Move),
               C(Boss4Pellet4Move), C(Boss4Pellet5Move)}},
    {.gate = StageGate::Hard,
     .calls = {C(Boss4Pellet6Move), C(Boss4Pellet7Move), C(Boss4Pellet8Move), C(Boss4Pellet9Move)}},
    {.calls = {MD(Boss4SwingingChain1), MD(Boss4SwingingChain2), MD(Boss4CurvingStream1), MD(Boss4CurvingStream2),
               MD(Boss4CurvingStream3), MD(Boss4CurvingStream4), MD(Boss4CurvingStream5),
               MD(Boss4CurvingStream6)}},
};

// The swarm's shots (aimed shots of slots 0-12 only), then the other
// families' bullets.
constexpr StageRow kBullets[] = {
    {.calls = {C(SwarmSlotsShots)}},
    {.calls = {MD(SpinnerLDropShot1), MD(SpinnerLDropShot2), MD(SpinnerLDropShot3), MD(SpinnerLGradedLine1),
               MD(SpinnerRDropShot1), MD(SpinnerRDropShot2), MD(SpinnerRDropShot3), MD(SpinnerRGradedLine1)}},
    {.calls = {MD(SideCraftLAimedShot), MD(SideCraftLDropShot1), MD(SideCraftLDropShot2), MD(SideCraftLDropShot3),
               MD(SideCraftRAimedShot), MD(SideCraftRDropShot1), MD(SideCraftRDropShot2), MD(SideCraftRDropShot3)}},
    {.calls = {MD(BomberDropShot1), MD(BomberDropShot2), MD(BomberDropShot3), MD(BomberDropShot4),
               MD(BomberDropShot5), MD(BomberStream1), MD(BomberStream2), MD(BomberStream3), MD(BomberStream4),
               MD(BomberStream5)}},
};

// The lock-on flights, after the hit pass: the enemy missiles and homing
// shots, then this stage's boss, A before B.
constexpr StageRow kLockFlights[] = {
    {.calls = {ENEMY_LOCK_FLIGHTS, BOSS_LOCK_FLIGHTS(Boss4)}},
};
// clang-format on

// With the background on, two strips and no streaks; with it off, the
// streaks alone.
constexpr StageDesc kStage4 = {
    .music = "MIDI/LUVA4.MID",
    .scrollSpeed = 14,
    .scenery =
        {.under = BackStrip3Update, .spread = 0, .base = 0, .over = BackStrip1Update, .offSpread = 220, .offBase = 200},
    .swarm = TableOf(kSwarm),
    .boss = {.record = &boss4,
             .move = Boss4Move,
             .draw = Boss4Draw,
             .defeat = Boss4Defeat,
             .zone = {1300, 11100},
             .attackGate = 980,
             .cycle = {.level1 = 1770, .level2 = 1770, .level3 = 1770},
             .timeOut = {11000, 11100}},
    .attacks = TableOf(kAttacks),
    .squadrons = TableOf(kSquadrons),
    .items = TableOf(kItems),
    .bossWeapons = TableOf(kBossWeapons),
    .bullets = TableOf(kBullets),
    .continueBombs = 5,
    .levelThreeMissiles = true,
    .lockFlights = TableOf(kLockFlights),
    .replayFire = true,
};

}  // namespace

void Stage4Scene() { StageFrame(kStage4); }
