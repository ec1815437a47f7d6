// Stage 3, scene 5: the stage frame (game/stages/common/stage_frame.h) with
// stage 3's tables. The stage clock runs at 16 units a second; the waves
// fly from 50 to 1450, the boss zone opens past 1470 and the boss attacks
// once it has lost 20 hit points, in a cycle of 4900 counts. A replay fires
// here, and at level 3 the lock-on missiles are launched.
#include "engine/draw.h"
#include "game/enemies/families.h"
#include "game/player/lock_on.h"
#include "game/shell/background.h"
#include "game/shell/scenes.h"
#include "game/stages/common/stage_calls.h"
#include "game/stages/common/stage_frame.h"
#include "game/stages/stage3/boss3.h"

namespace {

// clang-format off
constexpr SwarmSlot kSwarm[] = {
    {.pattern = 1, .body = 1, .aimedLook = 0, .gradedLook = -1},
    {.pattern = 2, .body = 1, .aimedLook = 1, .gradedLook = 0},
    {.pattern = 2, .body = 1, .aimedLook = 1, .gradedLook = 0},
    {.pattern = 3, .body = 2, .aimedLook = 0, .gradedLook = 1},
    {.pattern = 4, .body = 2, .aimedLook = 0, .gradedLook = 1},
    {.pattern = 5, .body = 3, .aimedLook = 0, .gradedLook = -1},
    {.pattern = 6, .body = 3, .aimedLook = 0, .gradedLook = -1},
    {.pattern = 7, .body = 0, .aimedLook = 1, .gradedLook = 0},
    {.pattern = 8, .body = 0, .aimedLook = 1, .gradedLook = 0},
};


// The side craft of one window: each side spawns and fires its aimed shot,
// its graded lines (only out of this build's mode, and only in the part of
// the window that also lies in the lines' own window), its first drop shot
// in mode 1, then its other two.
#define SIDE_CRAFT_OPEN(S, lo, hi) \
  {.window = {lo, hi}, .calls = {C(SideCraft##S##Spawn), C(SideCraft##S##AimedShotFire)}}
// Expands to one braced row, so each use adds a single entry to kSquadrons. It is passed a
// narrower window than the open row beside it: at 970 the craft fly until 1130, but the lines are
// called only from 970 to 1000. The 1200-1450 group has no lines row at all. Both lines share the
// row's gate, so either both are called in a frame or neither is.
#define SIDE_CRAFT_LINES(S, lo, hi)                        \
  {.window = {lo, hi},                                     \
   .gate = StageGate::ModeOrHard,                          \
   .calls = {C(SideCraft##S##GradedLine1Fire), C(SideCraft##S##GradedLine2Fire)}}
// Expands to two comma-separated rows, so each use adds two entries to kSquadrons, both with the
// same window. The first row calls only DropShot1 and is gated Mode1. The second is ungated and
// calls DropShot2 and DropShot3. kBullets moves and draws DropShot1 only under StageGate::Hard,
// but DropShot2 and DropShot3 every frame. So the second row's shots show in every mode, while the
// first row's depend on both gates.
#define SIDE_CRAFT_DROPS(S, lo, hi)                                                          \
  {.window = {lo, hi}, .gate = StageGate::Mode1, .calls = {C(SideCraft##S##DropShot1Fire)}}, \
  {.window = {lo, hi}, .calls = {C(SideCraft##S##DropShot2Fire), C(SideCraft##S##DropShot3Fire)}}

// Every family the stage keeps on screen, each followed by its wave
// windows on the stage clock. Swarm slots 0-2 fly but are never spawned,
// and no spinner is; the wings fire their graded lines from their updates.
constexpr StageRow kSquadrons[] = {
    {.calls = {C(SwarmSlotsFly)}},
    {.calls = {UD(LightFighterL), UD(LightFighterR)}},
    {.window = {130, 200},   .calls = {LIGHT_FIGHTERS}},
    {.window = {1000, 1100}, .calls = {LIGHT_FIGHTERS}},
    {.calls = {UD(TopWingL)}},
    {.window = {50, 100},    .calls = {C(TopWingLSpawn)}},
    {.window = {500, 550},   .calls = {C(TopWingLSpawn)}},
    {.window = {1300, 1350}, .calls = {C(TopWingLSpawn)}},
    {.calls = {UD(TopWingR)}},
    {.window = {150, 200},   .calls = {C(TopWingRSpawn)}},
    {.window = {500, 550},   .calls = {C(TopWingRSpawn)}},
    {.window = {1300, 1350}, .calls = {C(TopWingRSpawn)}},
    {.calls = {UD(BottomWingL)}},
    {.window = {150, 200},   .calls = {C(BottomWingLSpawn)}},
    {.window = {1300, 1350}, .calls = {C(BottomWingLSpawn)}},
    {.calls = {UD(BottomWingR)}},
    {.window = {50, 100},    .calls = {C(BottomWingRSpawn)}},
    {.window = {1300, 1350}, .calls = {C(BottomWingRSpawn)}},
    {.calls = {UD(SpinnerL), UD(SpinnerR)}},
    {.gate = StageGate::Hard, .calls = {C(SpinnerLUpdate), C(SpinnerRUpdate)}},
    {.calls = {UD(SideCraftL), UD(SideCraftR)}},
    {.gate = StageGate::Hard, .calls = {C(SideCraftLUpdate), C(SideCraftRUpdate)}},
    SIDE_CRAFT_OPEN(L, 360, 400),  SIDE_CRAFT_LINES(L, 360, 400),  SIDE_CRAFT_DROPS(L, 360, 400),
    SIDE_CRAFT_OPEN(R, 360, 400),  SIDE_CRAFT_LINES(R, 360, 400),  SIDE_CRAFT_DROPS(R, 360, 400),
    SIDE_CRAFT_OPEN(L, 970, 1130), SIDE_CRAFT_LINES(L, 970, 1000), SIDE_CRAFT_DROPS(L, 970, 1130),
    SIDE_CRAFT_OPEN(R, 970, 1130), SIDE_CRAFT_LINES(R, 970, 1000), SIDE_CRAFT_DROPS(R, 970, 1130),
    // The lines' window (950, 1000) misses this one.
    SIDE_CRAFT_OPEN(L, 1200, 1450), SIDE_CRAFT_DROPS(L, 1200, 1450),
    SIDE_CRAFT_OPEN(R, 1200, 1450), SIDE_CRAFT_DROPS(R, 1200, 1450),
    {.window = {300, 500},   .calls = {SWARM_SLOT_LINE(3), SWARM_SLOT_LINE(4)}},
    {.window = {400, 600},   .calls = {SWARM_SLOT(5), SWARM_SLOT(6)}},
    {.window = {450, 650},   .calls = {SWARM_SLOT_LINE(7), SWARM_SLOT_LINE(8)}},
    {.calls = {UD(Bomber)}},
    {.window = {550, 800},   .calls = {C(BomberSpawn), C(BomberDropShot1Fire), C(BomberDropShot2Fire),
                                       C(BomberDropShot3Fire)}},
    {.window = {550, 800},   .gate = StageGate::ModeOrHard,
                             .calls = {C(BomberDropShot4Fire), C(BomberDropShot5Fire), C(BomberStream1Fire)}},
    {.window = {550, 800},   .gate = StageGate::Hard, .calls = {C(BomberStream2Fire), C(BomberStream3Fire)}},
    {.calls = {UD(CruiserL)}},
    {.window = {550, 590},   .calls = {CRUISER(L)}},
    {.window = {1100, 1200}, .calls = {CRUISER(L)}},
    {.calls = {UD(CruiserR)}},
    {.window = {550, 590},   .calls = {CRUISER(R)}},
    {.window = {1100, 1200}, .calls = {CRUISER(R)}},
    {.window = {550, 650},   .calls = {SWARM_SLOT_LINE(3), SWARM_SLOT_LINE(4)}},
    {.window = {590, 700},   .calls = {SWARM_SLOT_LINE(7), SWARM_SLOT_LINE(8)}},
    {.calls = {UD(DiverL)}},
    {.window = {700, 750},   .calls = {C(DiverLSpawn)}},
    {.calls = {UD(DiverR)}},
    {.window = {700, 750},   .calls = {C(DiverRSpawn)}},
    {.calls = {UD(FlankDiverL), UD(FlankDiverR)}},
    {.window = {900, 1000},  .calls = {C(FlankDiverLSpawn)}},
    {.window = {900, 1000},  .calls = {C(FlankDiverRSpawn)}},
    {.calls = {MD(TopWingLGradedLine1), MD(TopWingLGradedLine2), MD(TopWingRGradedLine1), MD(TopWingRGradedLine2),
               MD(BottomWingLGradedLine1), MD(BottomWingLGradedLine2), MD(BottomWingRGradedLine1),
               MD(BottomWingRGradedLine2), MD(LightFighterLAimedShot), MD(LightFighterRAimedShot)}},
};
#undef SIDE_CRAFT_DROPS
#undef SIDE_CRAFT_LINES
#undef SIDE_CRAFT_OPEN

// Five item windows on the stage clock, each 50 counts wide, which is about three seconds at 16
// counts a second. The gaps between them run 150, 150, 250 and 150 counts. All of them close by
// 1050, well before the boss zone opens past 1470, so no window falls inside the boss fight.
constexpr ItemWindow kItems[] = {{100, 150}, {300, 350}, {500, 550}, {800, 850}, {1000, 1050}};

// Pastes the number into the call name: GL(29) becomes C(Boss3GradedLine29Fire), and GL(3) becomes
// C(Boss3GradedLine3Fire). The argument must be a bare literal so the token paste forms an
// existing name.
#define GL(n) C(Boss3GradedLine##n##Fire)
// The three dropped-pair schedules always go together. They are called at 60-80 and again at
// 450-500 of the cycle, and their pools are moved and drawn from kBossWeapons (pairs 1 and 2 in
// one row, pair 3 in the next).
#define PAIRS C(Boss3DroppedPair1Schedule), C(Boss3DroppedPair2Schedule), C(Boss3DroppedPair3Schedule)
#define EDGE_FANS C(Boss3FanVolley22Schedule), C(Boss3FanVolley23Schedule)
#define SIX_LINES_EACH GL(3), GL(4), GL(5), GL(6), GL(7), GL(8), GL(15), GL(16), GL(17), GL(18), GL(19), GL(20)

// Nine pellet fire calls in one row entry. The macro is used only in the three AttackOn::Hp rows
// at the end of kAttacks, whose bounds are 740-770, 460-490 and 60-90. Each range is 30 wide, and
// all three are gated NotMode1. The nine pellets' pools are moved and drawn in the same
// kBossWeapons row as dropped pair 3.
#define PELLETS                                                                                             \
  C(Boss3Pellet1Fire), C(Boss3Pellet2Fire), C(Boss3Pellet3Fire), C(Boss3Pellet4Fire), C(Boss3Pellet5Fire), \
      C(Boss3Pellet6Fire), C(Boss3Pellet7Fire), C(Boss3Pellet8Fire), C(Boss3Pellet9Fire)

// The cycle opens with the edge fans, the pairs, the graded lines, the
// falling spreads and the chains (1-1500), pours the six streams
// (1510-1900), fires one centre fan per 200 counts from 3-way to 15-way
// (1920-3300), then the side fans in pairs (3320-4900).
constexpr AttackRow kAttacks[] = {
    {.lo = 30,   .hi = 60,   .calls = {EDGE_FANS}},
    {.lo = 60,   .hi = 80,   .calls = {PAIRS}},
    {.lo = 100,  .hi = 200,  .calls = {GL(29), GL(30)}},
    {.lo = 160,  .hi = 200,  .calls = {GL(25), GL(26)}},
    {.lo = 200,  .hi = 300,  .calls = {C(Boss3FallingSpread6Schedule), C(Boss3FallingSpread7Schedule)}},
    {.lo = 250,  .hi = 280,  .calls = {SIX_LINES_EACH}},
    {.lo = 300,  .hi = 500,  .calls = {GL(27), GL(28)}},
    {.lo = 380,  .hi = 500,  .calls = {GL(25), GL(26)}},
    {.lo = 300,  .hi = 400,  .gate = StageGate::Hard, .calls = {EDGE_FANS}},
    {.lo = 450,  .hi = 500,  .calls = {PAIRS}},
    {.lo = 510,  .hi = 540,  .calls = {SIX_LINES_EACH}},
    {.lo = 400,  .hi = 500,  .calls = {C(Boss3FallingSpread4Schedule), C(Boss3FallingSpread5Schedule)}},
    {.lo = 500,  .hi = 550,  .calls = {EDGE_FANS}},
    {.lo = 550,  .hi = 800,  .calls = {C(Boss3FallingSpread4Schedule), C(Boss3FallingSpread5Schedule)}},
    {.lo = 600,  .hi = 750,  .calls = {C(Boss3SwingingChain1Fire), C(Boss3SwingingChain2Fire)}},
    {.lo = 800,  .hi = 950,  .calls = {C(Boss3FallingSpread1Schedule)}},
    {.lo = 950,  .hi = 1200, .calls = {GL(29), GL(30)}},
    {.lo = 1000, .hi = 1200, .calls = {GL(27), GL(28)}},
    {.lo = 1050, .hi = 1200, .calls = {GL(25), GL(26)}},
    {.lo = 1200, .hi = 1250, .calls = {GL(3), GL(4), GL(5), GL(6), GL(7), GL(8), GL(9)}},
    {.lo = 1200, .hi = 1250, .calls = {GL(15), GL(16), GL(17), GL(18), GL(19), GL(20), GL(21)}},
    {.lo = 1250, .hi = 1500, .calls = {C(Boss3SwingingChain1Fire), C(Boss3SwingingChain2Fire),
                                       C(Boss3SwingingChain3Fire), C(Boss3SwingingChain4Fire)}},
    {.lo = 1510, .hi = 1900, .calls = {C(Boss3CurvingStream1Schedule), C(Boss3CurvingStream2Schedule),
                                       C(Boss3CurvingStream3Schedule), C(Boss3CurvingStream4Schedule),
                                       C(Boss3CurvingStream5Schedule), C(Boss3CurvingStream6Schedule)}},
    {.lo = 1920, .hi = 2100, .calls = {C(Boss3FanVolley1Schedule)}},
    {.lo = 2120, .hi = 2300, .calls = {C(Boss3FanVolley4Schedule)}},
    {.lo = 2320, .hi = 2500, .calls = {C(Boss3FanVolley7Schedule)}},
    {.lo = 2520, .hi = 2700, .calls = {C(Boss3FanVolley10Schedule)}},
    {.lo = 2720, .hi = 2900, .calls = {C(Boss3FanVolley13Schedule)}},
    {.lo = 2920, .hi = 3100, .calls = {C(Boss3FanVolley16Schedule)}},
    {.lo = 3120, .hi = 3300, .calls = {C(Boss3FanVolley19Schedule)}},
    {.lo = 3320, .hi = 3500, .calls = {C(Boss3FanVolley2Schedule), C(Boss3FanVolley3Schedule)}},
    {.lo = 3520, .hi = 3700, .calls = {C(Boss3FanVolley5Schedule), C(Boss3FanVolley6Schedule)}},
    {.lo = 3720, .hi = 3900, .calls = {C(Boss3FanVolley8Schedule), C(Boss3FanVolley9Schedule)}},
    {.lo = 3920, .hi = 4100, .calls = {C(Boss3FanVolley11Schedule), C(Boss3FanVolley12Schedule)}},
    {.lo = 4120, .hi = 4300, .calls = {C(Boss3FanVolley14Schedule), C(Boss3FanVolley15Schedule)}},
    {.lo = 4320, .hi = 4500, .calls = {C(Boss3FanVolley17Schedule), C(Boss3FanVolley18Schedule)}},
    {.lo = 4520, .hi = 4700, .calls = {C(Boss3FanVolley20Schedule), C(Boss3FanVolley21Schedule)}},
    {.lo = 4720, .hi = 4900, .calls = {C(Boss3FanVolley5Schedule), C(Boss3FanVolley6Schedule)}},
    // The pellets, out of this build's mode, by the boss's hit points.
    {.lo = 740, .hi = 770, .gate = StageGate::NotMode1, .calls = {PELLETS}, .on = AttackOn::Hp},
    {.lo = 460, .hi = 490, .gate = StageGate::NotMode1, .calls = {PELLETS}, .on = AttackOn::Hp},
    {.lo = 60,  .hi = 90,  .gate = StageGate::NotMode1, .calls = {PELLETS}, .on = AttackOn::Hp},
};
#undef PELLETS
#undef SIX_LINES_EACH
#undef EDGE_FANS
#undef PAIRS
#undef GL

// The seven falling-spread pools, listed in the order 6, 7, 4, 5, 2, 3, 1. The hard-gated Move row
// further down kBossWeapons calls them in this same order, so the two lists stay easy to compare
// when one is changed. In kAttacks, spreads 6 and 7 are scheduled at 200-300, spreads 4 and 5 at
// 400-500 and 550-800, and spread 1 at 800-950.
#define SPREADS \
  MD(Boss3FallingSpread6), MD(Boss3FallingSpread7), MD(Boss3FallingSpread4), MD(Boss3FallingSpread5), \
      MD(Boss3FallingSpread2), MD(Boss3FallingSpread3), MD(Boss3FallingSpread1)

// The boss's weapon pools, every frame in and out of the boss zone (outside
// it they are empty).
constexpr StageRow kBossWeapons[] = {
    {.calls = {MD(Boss3FanVolley1), MD(Boss3FanVolley2), MD(Boss3FanVolley3), MD(Boss3FanVolley4),
               MD(Boss3FanVolley5), MD(Boss3FanVolley6), MD(Boss3FanVolley7), MD(Boss3FanVolley8),
               MD(Boss3FanVolley9), MD(Boss3FanVolley10), MD(Boss3FanVolley11), MD(Boss3FanVolley12)}},
    {.calls = {MD(Boss3FanVolley13), MD(Boss3FanVolley14), MD(Boss3FanVolley15), MD(Boss3FanVolley16),
               MD(Boss3FanVolley17), MD(Boss3FanVolley18), MD(Boss3FanVolley19), MD(Boss3FanVolley20),
               MD(Boss3FanVolley21)}},
    {.calls = {MD(Boss3GradedLine1), MD(Boss3GradedLine2), MD(Boss3GradedLine3), MD(Boss3GradedLine4),
               MD(Boss3GradedLine5), MD(Boss3GradedLine6), MD(Boss3GradedLine7), MD(Boss3GradedLine8),
               MD(Boss3GradedLine9), MD(Boss3GradedLine10), MD(Boss3GradedLine11), MD(Boss3GradedLine12)}},
    {.calls = {MD(Boss3GradedLine13), MD(Boss3GradedLine14), MD(Boss3GradedLine15), MD(Boss3GradedLine16),
               MD(Boss3GradedLine17), MD(Boss3GradedLine18), MD(Boss3GradedLine19), MD(Boss3GradedLine20),
               MD(Boss3GradedLine21), MD(Boss3GradedLine22), MD(Boss3GradedLine23), MD(Boss3GradedLine24)}},
    {.calls = {SPREADS}},
    {.calls = {MD(Boss3GradedLine29), MD(Boss3GradedLine30), MD(Boss3GradedLine25), MD(Boss3GradedLine26),
               MD(Boss3GradedLine27), MD(Boss3GradedLine28), MD(Boss3FanVolley22), MD(Boss3FanVolley23),
               MD(Boss3AimedRing1), MD(Boss3AimedRing2), MD(Boss3DroppedPair1), MD(Boss3DroppedPair2)}},
    {.calls = {MD(Boss3DroppedPair3), MD(Boss3Pellet1), MD(Boss3Pellet2), MD(Boss3Pellet3), MD(Boss3Pellet4),
               MD(Boss3Pellet5), MD(Boss3Pellet6), MD(Boss3Pellet7), MD(Boss3Pellet8), MD(Boss3Pellet9)}},
    {.calls = {MD(Boss3CurvingStream1), MD(Boss3CurvingStream2), MD(Boss3CurvingStream3),
               MD(Boss3CurvingStream4), MD(Boss3CurvingStream5), MD(Boss3CurvingStream6)}},
    {.gate = StageGate::Hard,
     .calls = {C(Boss3FallingSpread6Move), C(Boss3FallingSpread7Move), C(Boss3FallingSpread4Move),
               C(Boss3FallingSpread5Move), C(Boss3FallingSpread2Move), C(Boss3FallingSpread3Move),
               C(Boss3FallingSpread1Move)}},
    {.calls = {MD(Boss3SwingingChain1), MD(Boss3SwingingChain2), MD(Boss3SwingingChain3),
               MD(Boss3SwingingChain4)}},
};
#undef SPREADS

// The swarm's shots, then the other families' bullets. The spinners' and
// side craft's first drop shots are moved and drawn only in hard mode, so
// the side craft's, fired in mode 1, wait unseen where they start.
constexpr StageRow kBullets[] = {
    {.calls = {C(SwarmSlotsShots)}},
    {.gate = StageGate::Hard, .calls = {MD(SpinnerLDropShot1)}},
    {.calls = {MD(SpinnerLDropShot2), MD(SpinnerLDropShot3)}},
    {.gate = StageGate::Hard, .calls = {MD(SpinnerRDropShot1)}},
    {.calls = {MD(SpinnerRDropShot2), MD(SpinnerRDropShot3)}},
    {.gate = StageGate::Hard, .calls = {MD(SideCraftLDropShot1)}},
    {.calls = {MD(SideCraftLDropShot2), MD(SideCraftLDropShot3)}},
    {.gate = StageGate::Hard, .calls = {MD(SideCraftRDropShot1)}},
    {.calls = {MD(SideCraftRDropShot2), MD(SideCraftRDropShot3)}},
    {.gate = StageGate::Hard,
     .calls = {C(SpinnerLDropShot1Move), C(SpinnerLDropShot2Move), C(SpinnerLDropShot3Move),
               C(SpinnerRDropShot1Move), C(SpinnerRDropShot2Move), C(SpinnerRDropShot3Move),
               C(SideCraftLDropShot1Move), C(SideCraftLDropShot2Move), C(SideCraftLDropShot3Move),
               C(SideCraftRDropShot1Move), C(SideCraftRDropShot2Move), C(SideCraftRDropShot3Move)}},
    {.calls = {MD(SpinnerLGradedLine2), MD(SpinnerLGradedLine3), MD(SpinnerLGradedLine1), MD(SpinnerRGradedLine2),
               MD(SpinnerRGradedLine3), MD(SpinnerRGradedLine1), MD(SideCraftLAimedShot), MD(SideCraftLGradedLine1),
               MD(SideCraftLGradedLine2), MD(SideCraftRAimedShot), MD(SideCraftRGradedLine1),
               MD(SideCraftRGradedLine2)}},
    {.calls = {MD(BomberDropShot1), MD(BomberDropShot2), MD(BomberDropShot3), MD(BomberDropShot4),
               MD(BomberDropShot5), MD(BomberStream1), MD(BomberStream2), MD(BomberStream3), MD(BomberStream4),
               MD(BomberStream5)}},
    {.gate = StageGate::Hard,
     .calls = {C(BomberDropShot1Move), C(BomberDropShot2Move), C(BomberDropShot3Move), C(BomberDropShot4Move),
               C(BomberDropShot5Move)}},
    {.calls = {CRUISER_SHOTS(L)}},
    {.calls = {CRUISER_SHOTS(R)}},
};

// The lock-on flights, after the hit pass: the enemy missiles and homing
// shots, then this stage's boss, A before B.
constexpr StageRow kLockFlights[] = {
    {.calls = {ENEMY_LOCK_FLIGHTS, BOSS_LOCK_FLIGHTS(Boss3)}},
};
// clang-format on

constexpr StageDesc kStage3 = {
    .music = "MIDI/LUVA3.MID",
    .scrollSpeed = 16,
    .scenery = {.under = BackStrip8Update,
                .spread = 200,
                .base = 150,
                .over = BackStrip3Update,
                .offSpread = 200,
                .offBase = 150},
    .swarm = TableOf(kSwarm),
    .boss = {.record = &boss3,
             .move = Boss3Move,
             .draw = Boss3Draw,
             .defeat = Boss3Defeat,
             .zone = {1470, 11100},
             .attackGate = 780,
             .cycle = {.level1 = 4900, .level2 = 4900, .level3 = 4900},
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

// The only name here with external linkage. kStage3 and every table it points to sit in the
// anonymous namespace, so stage 3's behaviour is set entirely by the data handed to StageFrame.
// That data includes the boss zone of 1470-11100, the attack gate of 780, a 4900-count cycle at
// all three levels, the 11000-11100 time-out window, five continue bombs and the lock-on missiles
// at level 3. Changing stage 3 means editing those tables, not this call.
void Stage3Scene() { StageFrame(kStage3); }
