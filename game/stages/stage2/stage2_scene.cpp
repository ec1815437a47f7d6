// Stage 2, scene 3: the stage frame (game/stages/common/stage_frame.h) with
// stage 2's tables. The stage clock runs at 18 units a second; the waves
// fly from 140 to 1180, the boss zone opens past 1140 and the boss attacks
// once it has lost 20 hit points, on a longer cycle at level 3. The spinners
// are never spawned here, but their slots fire from where they are parked;
// the bombers are updated twice a frame; the stage-5 boss's pools that are
// moved and drawn here stay empty. A replay does not fire in this stage.
#include "game/enemies/families.h"
#include "game/player/lock_on.h"
#include "game/shell/background.h"
#include "game/shell/scenes.h"
#include "game/stages/common/stage_calls.h"
#include "game/stages/common/stage_frame.h"
#include "game/stages/stage2/boss2.h"
#include "game/stages/stage5/boss5.h"

namespace {

// clang-format off
constexpr SwarmSlot kSwarm[] = {
    {.pattern = 1, .body = 4, .aimedLook = 0, .gradedLook = -1},
    {.pattern = 2, .body = 4, .aimedLook = 1, .gradedLook = 0},
    {.pattern = 2, .body = 4, .aimedLook = 1, .gradedLook = 0},
    {.pattern = 3, .body = 2, .aimedLook = 0, .gradedLook = 1},
    {.pattern = 4, .body = 2, .aimedLook = 0, .gradedLook = 1},
    {.pattern = 5, .body = 0, .aimedLook = 0, .gradedLook = -1},
    {.pattern = 6, .body = 0, .aimedLook = 0, .gradedLook = -1},
    {.pattern = 7, .body = 0, .aimedLook = 1, .gradedLook = 0},
    {.pattern = 8, .body = 0, .aimedLook = 1, .gradedLook = 0},
};

// A swarm slot's spawn and its fire; a cruiser's spawn, drops and fans.

// Each family's update and draw, with its own windows right after them.
constexpr StageRow kSquadrons[] = {
    {.calls = {C(SwarmSlotsFly)}},
    {.window = {140, 300},   .calls = {SWARM_SLOT_LINE(1), SWARM_SLOT_LINE(2)}},
    {.window = {250, 350},   .calls = {SWARM_SLOT_LINE(3), SWARM_SLOT_LINE(4)}},
    {.calls = {UD(SpinnerL), UD(SpinnerR)}},
    {.gate = StageGate::Hard, .calls = {C(SpinnerLUpdate), C(SpinnerRUpdate)}},
    {.window = {280, 420},   .gate = StageGate::Mode1, .calls = {C(SpinnerLDropShot2Fire), C(SpinnerLDropShot3Fire)}},
    {.window = {360, 400},   .gate = StageGate::Mode2, .calls = {C(SpinnerLFanVolleySchedule)}},
    {.window = {280, 420},   .gate = StageGate::Mode1, .calls = {C(SpinnerRDropShot2Fire), C(SpinnerRDropShot3Fire)}},
    {.window = {360, 400},   .gate = StageGate::Mode2, .calls = {C(SpinnerRFanVolleySchedule)}},
    {.window = {400, 500},   .calls = {SWARM_SLOT(5)}},
    {.window = {450, 650},   .calls = {SWARM_SLOT(6)}},
    {.window = {650, 800},   .calls = {SWARM_SLOT_LINE(7)}},
    {.window = {650, 770},   .calls = {SWARM_SLOT_LINE(8)}},
    {.window = {740, 800},   .calls = {SWARM_SLOT_LINE(3)}},
    {.window = {750, 820},   .calls = {SWARM_SLOT_LINE(4)}},
    {.window = {750, 890},   .calls = {C(SpinnerLDropShot1Fire), C(SpinnerLGradedLine1Fire)}},
    {.window = {750, 790},   .gate = StageGate::Hard,  .calls = {C(SpinnerLGradedLine2Fire), C(SpinnerLGradedLine3Fire)}},
    {.window = {840, 890},   .gate = StageGate::Hard,  .calls = {C(SpinnerLGradedLine2Fire), C(SpinnerLGradedLine3Fire)}},
    {.window = {750, 890},   .gate = StageGate::Mode1, .calls = {C(SpinnerLDropShot2Fire), C(SpinnerLDropShot3Fire)}},
    {.window = {810, 850},   .gate = StageGate::Mode2, .calls = {C(SpinnerLFanVolleySchedule)}},
    {.window = {750, 890},   .calls = {C(SpinnerRDropShot1Fire), C(SpinnerRGradedLine1Fire)}},
    {.window = {750, 790},   .gate = StageGate::Hard,  .calls = {C(SpinnerRGradedLine2Fire), C(SpinnerRGradedLine3Fire)}},
    {.window = {840, 890},   .gate = StageGate::Hard,  .calls = {C(SpinnerRGradedLine2Fire), C(SpinnerRGradedLine3Fire)}},
    {.window = {750, 890},   .gate = StageGate::Mode1, .calls = {C(SpinnerRDropShot2Fire), C(SpinnerRDropShot3Fire)}},
    {.window = {810, 850},   .gate = StageGate::Mode2, .calls = {C(SpinnerRFanVolleySchedule)}},
    {.calls = {C(BomberUpdate), UD(Bomber)}},
    {.window = {890, 1100},  .calls = {C(BomberSpawn), C(BomberDropShot1Fire), C(BomberDropShot2Fire), C(BomberDropShot3Fire),
                                       C(BomberDropShot4Fire), C(BomberDropShot5Fire), C(BomberStream1Fire),
                                       C(BomberStream2Fire), C(BomberStream3Fire), C(BomberStream4Fire),
                                       C(BomberStream5Fire)}},
    {.window = {1100, 1180}, .calls = {SWARM_SLOT_LINE(3), SWARM_SLOT_LINE(4)}},
    {.calls = {UD(CruiserL)}},
    {.window = {200, 230},   .calls = {CRUISER(L)}},
    {.window = {670, 700},   .calls = {CRUISER(L)}},
    {.calls = {UD(CruiserR)}},
    {.window = {200, 230},   .calls = {CRUISER(R)}},
    {.window = {670, 700},   .calls = {CRUISER(R)}},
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
};


// Four item windows on the stage clock, ascending and not overlapping, each 50 units wide, so at
// 18 units a second each stays open for about 2.8 s. The last one closes at 1050, before the boss
// zone opens at 1140, so no item window reaches the boss. The window from 300 to 350 lies inside
// the spinners' Mode1 drop-shot rows (280 to 420), and the one from 800 to 850 lies inside their
// firing rows (750 to 890). The window from 500 to 550 falls within swarm slot 6's row (450 to
// 650).
constexpr ItemWindow kItems[] = {{300, 350}, {500, 550}, {800, 850}, {1000, 1050}};

// Expands to the twelve Boss2GradedLine Fire calls, 1 through 12 in order, as one comma-separated
// list that sits inside a row's braces. kAttacks uses it in two ungated rows, counter 350 to 380
// and 800 to 900, so editing this list changes both volleys at once. The second kBossWeapons row
// moves and draws the same twelve pools with no gate. This macro and the three helpers below are
// undefined right after kAttacks, so their names cannot reach the later tables.
#define GL1_12                                                                                                  \
  C(Boss2GradedLine1Fire), C(Boss2GradedLine2Fire), C(Boss2GradedLine3Fire), C(Boss2GradedLine4Fire),           \
      C(Boss2GradedLine5Fire), C(Boss2GradedLine6Fire), C(Boss2GradedLine7Fire), C(Boss2GradedLine8Fire),       \
      C(Boss2GradedLine9Fire), C(Boss2GradedLine10Fire), C(Boss2GradedLine11Fire), C(Boss2GradedLine12Fire)
// Pastes the number into the schedule name, so FS(6) becomes C(Boss2FallingSpread6Schedule). The
// argument must be a single literal token, because ## joins it before any expansion, and FS(1+1)
// would not form a name. Spreads 4 and 5 are scheduled from 200 to 400 and again from 500 to 1000,
// with that second span split into rows at 700. Spreads 6 and 7 run alongside them through 400 and
// again from 750 to 1100. FS(1) and FS(2) run from 30 to 150, right after the pellet row's 0 to
// 30. FS(3) is the only spread that stands alone, from 450 to 500.
#define FS(n) C(Boss2FallingSpread##n##Schedule)
// Pastes the number into the heavy-drop schedule name, so HD(4) becomes
// C(Boss2HeavyDrop4Schedule). Every row that uses it carries the Level3 gate, while the first
// kBossWeapons row moves and draws all nine heavy-drop pools with no gate. Each drop is scheduled
// in two spans. Drop 1 runs from 1320 to 1600 and from 2300 to 2700. Drops 2 and 3 run from 1380
// to 1650 and from 1960 to 2700. Drops 4 and 7 run from 1660 to 1900 and from 2300 to 2700. Drops
// 5, 6, 8 and 9 run from 1690 to 1950 and from 1990 to 2700.
#define HD(n) C(Boss2HeavyDrop##n##Schedule)
// Pastes the number into the fan-volley schedule name, so FV(3) becomes
// C(Boss2FanVolley3Schedule). The ungated sequence (1 and 2, then 3 and 4, then 5, then 6 and 7)
// runs from 1320 to 2300, and its last row ends on the level-1 and level-2 cycle length. The
// Level3 rows repeat that sequence exactly 1400 units later: 1320 + 1400 = 2720 and 2300 + 1400 =
// 3700, which leaves 10 units before the 3710 cycle. The ungated rows still run at level 3, so
// from 1320 to 2300 the volleys overlap the heavy drops there.
#define FV(n) C(Boss2FanVolley##n##Schedule)

// Rows 19 to 29 form the level-3 block: the counter runs on to 3710 there.
constexpr AttackRow kAttacks[] = {
    {.lo = 30,   .hi = 150,  .calls = {FS(1), FS(2)}},
    {.lo = 110,  .hi = 200,  .calls = {C(Boss2DroppedPair1Schedule), C(Boss2DroppedPair2Schedule)}},
    {.lo = 200,  .hi = 250,  .calls = {FS(6), FS(7), FS(4), FS(5)}},
    {.lo = 250,  .hi = 400,  .calls = {FS(6), FS(7), FS(4), FS(5)}},
    {.lo = 350,  .hi = 380,  .calls = {GL1_12}},
    {.lo = 400,  .hi = 500,  .calls = {C(Boss2AimedRing1Schedule), C(Boss2AimedRing2Schedule)}},
    {.lo = 450,  .hi = 500,  .calls = {FS(3)}},
    {.lo = 500,  .hi = 700,  .calls = {FS(4), FS(5)}},
    {.lo = 480,  .hi = 580,  .calls = {C(Boss2DroppedPair3Schedule), C(Boss2DroppedPair4Schedule)}},
    {.lo = 580,  .hi = 700,  .calls = {FS(8), FS(9)}},
    {.lo = 800,  .hi = 900,  .calls = {GL1_12}},
    {.lo = 700,  .hi = 1000, .calls = {FS(4), FS(5)}},
    {.lo = 750,  .hi = 1100, .calls = {FS(6), FS(7)}},
    {.lo = 1050, .hi = 1300, .calls = {FS(8), FS(9)}},
    {.lo = 1320, .hi = 1500, .calls = {FV(1), FV(2)}},
    {.lo = 1520, .hi = 1800, .calls = {FV(3), FV(4)}},
    {.lo = 1820, .hi = 2000, .calls = {FV(5)}},
    {.lo = 2020, .hi = 2300, .calls = {FV(6), FV(7)}},
    {.lo = 1320, .hi = 1600, .gate = StageGate::Level3, .calls = {HD(1)}},
    {.lo = 1380, .hi = 1650, .gate = StageGate::Level3, .calls = {HD(2), HD(3)}},
    {.lo = 1660, .hi = 1900, .gate = StageGate::Level3, .calls = {HD(4), HD(7)}},
    {.lo = 1690, .hi = 1950, .gate = StageGate::Level3, .calls = {HD(5), HD(6), HD(8), HD(9)}},
    {.lo = 1960, .hi = 2700, .gate = StageGate::Level3, .calls = {HD(2), HD(3)}},
    {.lo = 1990, .hi = 2700, .gate = StageGate::Level3, .calls = {HD(5), HD(6), HD(8), HD(9)}},
    {.lo = 2300, .hi = 2700, .gate = StageGate::Level3, .calls = {HD(4), HD(7), HD(1)}},
    {.lo = 2720, .hi = 2900, .gate = StageGate::Level3, .calls = {FV(1), FV(2)}},
    {.lo = 2920, .hi = 3200, .gate = StageGate::Level3, .calls = {FV(3), FV(4)}},
    {.lo = 3220, .hi = 3400, .gate = StageGate::Level3, .calls = {FV(5)}},
    {.lo = 3420, .hi = 3700, .gate = StageGate::Level3, .calls = {FV(6), FV(7)}},
    {.lo = 0,    .hi = 30,   .calls = {C(Boss2Pellet1Fire), C(Boss2Pellet2Fire), C(Boss2Pellet3Fire), C(Boss2Pellet4Fire),
                                       C(Boss2Pellet5Fire), C(Boss2Pellet6Fire), C(Boss2Pellet7Fire), C(Boss2Pellet8Fire),
                                       C(Boss2Pellet9Fire)}},
};
#undef GL1_12
#undef FS
#undef HD
#undef FV

// Every boss-weapon pool, moved then drawn, in and out of the boss zone;
// then the stage-5 boss's pools that stage 2 keeps running (empty here).
constexpr StageRow kBossWeapons[] = {
    {.calls = {MD(Boss2HeavyDrop2), MD(Boss2HeavyDrop3), MD(Boss2HeavyDrop1), MD(Boss2HeavyDrop5), MD(Boss2HeavyDrop6),
               MD(Boss2HeavyDrop4), MD(Boss2HeavyDrop8), MD(Boss2HeavyDrop9), MD(Boss2HeavyDrop7)}},
    {.calls = {MD(Boss2GradedLine1), MD(Boss2GradedLine2), MD(Boss2GradedLine3), MD(Boss2GradedLine4),
               MD(Boss2GradedLine5), MD(Boss2GradedLine6), MD(Boss2GradedLine7), MD(Boss2GradedLine8),
               MD(Boss2GradedLine9), MD(Boss2GradedLine10), MD(Boss2GradedLine11), MD(Boss2GradedLine12)}},
    {.calls = {MD(Boss2AimedRing1), MD(Boss2AimedRing2), MD(Boss2FallingSpread6), MD(Boss2FallingSpread7),
               MD(Boss2FallingSpread8), MD(Boss2FallingSpread9), MD(Boss2FallingSpread4), MD(Boss2FallingSpread5),
               MD(Boss2FallingSpread3), MD(Boss2DroppedPair3), MD(Boss2DroppedPair4)}},
    {.calls = {MD(Boss2Pellet1), MD(Boss2Pellet2), MD(Boss2Pellet3), MD(Boss2Pellet4), MD(Boss2Pellet5),
               MD(Boss2Pellet6), MD(Boss2Pellet7), MD(Boss2Pellet8), MD(Boss2Pellet9)}},
    {.calls = {MD(Boss2FallingSpread1), MD(Boss2FallingSpread2), MD(Boss2DroppedPair1), MD(Boss2DroppedPair2)}},
    {.calls = {MD(Boss5FallingSpread4), MD(Boss5FallingSpread5), MD(Boss5FallingSpread2), MD(Boss5FallingSpread3),
               MD(Boss5FallingSpread1), MD(Boss5AimedRing1), MD(Boss5DroppedPair1), MD(Boss5DroppedPair2)}},
    {.calls = {MD(Boss5Pellet1), MD(Boss5Pellet2), MD(Boss5Pellet3), MD(Boss5Pellet4), MD(Boss5Pellet5),
               MD(Boss5Pellet6), MD(Boss5Pellet7)}},
    {.calls = {MD(Boss2FanVolley1), MD(Boss2FanVolley2), MD(Boss2FanVolley3), MD(Boss2FanVolley4),
               MD(Boss2FanVolley5), MD(Boss2FanVolley6), MD(Boss2FanVolley7)}},
    {.gate = StageGate::Hard, .calls = {C(Boss5FallingSpread4Move), C(Boss5FallingSpread5Move), C(Boss5FallingSpread2Move),
                                        C(Boss5FallingSpread3Move), C(Boss5FallingSpread1Move)}},
};

// The swarm's shots, the spinners' (fired from their parked slots), the
// wings', the bombers' and the cruisers'.
constexpr StageRow kBullets[] = {
    {.calls = {C(SwarmSlotsShots)}},
    {.calls = {SPINNER_SHOTS(L)}},
    {.calls = {SPINNER_SHOTS(R)}},
    {.calls = {MD(FlankWingLAimedShot), MD(FlankWingRAimedShot), MD(RiseWingLAimedShot), MD(RiseWingRAimedShot)}},
    {.calls = {MD(BomberDropShot1), MD(BomberDropShot2), MD(BomberDropShot3), MD(BomberDropShot4), MD(BomberDropShot5),
               MD(BomberStream1), MD(BomberStream2), MD(BomberStream3), MD(BomberStream4), MD(BomberStream5)}},
    {.gate = StageGate::NotMode1, .calls = {C(BomberDropShot1Move), C(BomberDropShot2Move), C(BomberDropShot3Move),
                                            C(BomberDropShot4Move), C(BomberDropShot5Move)}},
    {.calls = {CRUISER_SHOTS(L)}},
    {.calls = {CRUISER_SHOTS(R)}},
};

// The lock-on flights after the hit pass: the enemy missiles and homing
// shots, then the stage-5 boss's and this stage's boss's, A before B.
constexpr StageRow kLockFlights[] = {
    {.calls = {ENEMY_LOCK_FLIGHTS, BOSS_LOCK_FLIGHTS(Boss5), BOSS_LOCK_FLIGHTS(Boss2)}},
};
// clang-format on

constexpr StageDesc kStage2 = {
    .music = "MIDI/LUVA2.MID",
    .scrollSpeed = 18,
    .scenery = {.under = BackStrip8Update,
                .spread = 130,
                .base = 130,
                .over = BackStrip2Update,
                .offSpread = 150,
                .offBase = 150},
    .swarm = TableOf(kSwarm),
    .boss = {.record = &boss2,
             .move = Boss2Move,
             .draw = Boss2Draw,
             .defeat = Boss2Defeat,
             .zone = {1140, 11100},
             .attackGate = 980,
             .cycle = {.level1 = 2300, .level2 = 2300, .level3 = 3710},
             .timeOut = {11000, 11100}},
    .attacks = TableOf(kAttacks),
    .squadrons = TableOf(kSquadrons),
    .items = TableOf(kItems),
    .bossWeapons = TableOf(kBossWeapons),
    .bullets = TableOf(kBullets),
    .continueBombs = 5,
    .levelThreeMissiles = true,
    .lockFlights = TableOf(kLockFlights),
};

}  // namespace

// Hands the whole description to the shared stage frame. Everything stage-specific lives in the
// tables above, which are namespace-scope constants with static storage and so outlive the call.
// The boss zone opens at 1140, but the last swarm row runs from 1100 to 1180, so swarm slots 3 and
// 4 are still served for 40 units after the zone opens. At 18 units a second, the zone from 1140
// to 11100 spans 9960 units, about 553 s. The timeOut pair, 11000 to 11100, ends on the zone's own
// end.
void Stage2Scene() { StageFrame(kStage2); }
