// Stage 5, scene 8: the stage frame (game/stages/common/stage_frame.h) with
// stage 5's tables. The stage clock runs at 20 units a second; the waves
// fly from 50 to 1310, the boss zone opens past 1260 and the boss attacks
// once it has lost 20 hit points, in a cycle of 3000 counts at level 1 and
// 4390 at levels 2 and 3. Its defeat leads to the ending. The stage also
// moves and draws the stage-2 boss's weapon pools, which stay parked here.
#include "engine/draw.h"
#include "game/enemies/families.h"
#include "game/player/lock_on.h"
#include "game/shell/background.h"
#include "game/shell/scenes.h"
#include "game/stages/common/stage_calls.h"
#include "game/stages/common/stage_frame.h"
#include "game/stages/stage2/boss2.h"
#include "game/stages/stage5/boss5.h"

namespace {

// Slots 13 and 14 fire aimed shots that no pass moves or draws.
// clang-format off
constexpr SwarmSlot kSwarm[] = {
    {.pattern = 1, .body = 1, .aimedLook = 0,  .gradedLook = -1},
    {.pattern = 2, .body = 1, .aimedLook = 1,  .gradedLook = 1},
    {.pattern = 2, .body = 1, .aimedLook = 1,  .gradedLook = 1},
    {.pattern = 3, .body = 2, .aimedLook = 0,  .gradedLook = 1},
    {.pattern = 4, .body = 2, .aimedLook = 0,  .gradedLook = 1},
    {.pattern = 5, .body = 4, .aimedLook = 0,  .gradedLook = -1},
    {.pattern = 6, .body = 4, .aimedLook = 0,  .gradedLook = -1},
    {.pattern = 7, .body = 4, .aimedLook = 1,  .gradedLook = 0},
    {.pattern = 8, .body = 4, .aimedLook = 1,  .gradedLook = 0},
    {.pattern = 3, .body = 3, .aimedLook = 0,  .gradedLook = 1},
    {.pattern = 4, .body = 3, .aimedLook = 0,  .gradedLook = 1},
    {.pattern = 5, .body = 3, .aimedLook = 0,  .gradedLook = 0},
    {.pattern = 6, .body = 3, .aimedLook = 0,  .gradedLook = 0},
    {.pattern = 7, .body = 3, .aimedLook = -1, .gradedLook = 0},
    {.pattern = 8, .body = 3, .aimedLook = -1, .gradedLook = 0},
};

// The cruisers fire only their 3-way fans.
#define CRUISER5(S) CRUISER_DROPS(S), C(Cruiser##S##FanVolley2Schedule), C(Cruiser##S##FanVolley3Schedule)

// Every family the stage keeps on screen, each followed by its wave
// windows on the stage clock. The gunships fly at three times their own
// speed and refire each stream bullet as soon as it is free.
constexpr StageRow kSquadrons[] = {
    {.calls = {C(GunshipUpdate), C(GunshipUpdate), C(GunshipUpdate), C(GunshipDraw), C(GunshipStreamFire)}},
    {.window = {130, 200},   .calls = {C(GunshipSpawn)}},
    {.calls = {C(SwarmSlotsFly)}},
    {.window = {250, 400},   .calls = {SWARM_SLOT(5), SWARM_SLOT(6)}},
    {.window = {350, 450},   .calls = {SWARM_SLOT_LINE(7), SWARM_SLOT_LINE(8)}},
    {.window = {400, 700},   .calls = {SWARM_SLOT_LINE(3), SWARM_SLOT_LINE(4)}},
    {.window = {500, 750},   .calls = {SWARM_SLOT_LINE(9), SWARM_SLOT_LINE(10)}},
    {.window = {750, 1000},  .calls = {SWARM_SLOT(5), SWARM_SLOT(6)}},
    {.window = {800, 1050},  .calls = {SWARM_SLOT_LINE(7), SWARM_SLOT_LINE(8)}},
    {.window = {850, 1100},  .calls = {SWARM_SLOT(11), SWARM_SLOT(12)}},
    {.window = {900, 1150},  .calls = {SWARM_SLOT_LINE(13), SWARM_SLOT_LINE(14)}},
    {.window = {900, 1200},  .calls = {SWARM_SLOT_LINE(3), SWARM_SLOT_LINE(4)}},
    {.calls = {UD(CruiserL)}},
    {.window = {500, 650},   .calls = {CRUISER5(L)}},
    {.window = {920, 1000},  .calls = {CRUISER5(L)}},
    {.calls = {UD(CruiserR)}},
    {.window = {500, 650},   .calls = {CRUISER5(R)}},
    {.window = {920, 1000},  .calls = {CRUISER5(R)}},
    {.calls = {UD(FlankWingL)}},
    {.window = {50, 100},    .calls = {C(FlankWingLSpawn)}},
    {.window = {430, 500},   .calls = {C(FlankWingLSpawn)}},
    {.window = {830, 900},   .calls = {C(FlankWingLSpawn)}},
    {.window = {920, 1000},  .calls = {C(FlankWingLSpawn)}},
    {.calls = {UD(FlankWingR)}},
    {.window = {50, 100},    .calls = {C(FlankWingRSpawn)}},
    {.window = {400, 500},   .calls = {C(FlankWingRSpawn)}},
    {.window = {850, 900},   .calls = {C(FlankWingRSpawn)}},
    {.window = {920, 1000},  .calls = {C(FlankWingRSpawn)}},
    {.calls = {UD(DiverL)}},
    {.window = {820, 900},   .calls = {C(DiverLSpawn), C(DiverLSlantStreamFire)}},
    {.window = {1100, 1230}, .calls = {C(DiverLSpawn), C(DiverLSlantStreamFire)}},
    {.calls = {UD(DiverR)}},
    {.window = {820, 900},   .calls = {C(DiverRSpawn), C(DiverRSlantStreamFire)}},
    {.window = {1100, 1230}, .calls = {C(DiverRSpawn), C(DiverRSlantStreamFire)}},
    {.calls = {UD(DiverTrainL), UD(DiverTrainR)}},
    {.window = {1220, 1310}, .calls = {DIVER_TRAIN(L)}},
    {.window = {1220, 1310}, .calls = {DIVER_TRAIN(R)}},
};
#undef CRUISER5

constexpr ItemWindow kItems[] = {{100, 150}, {300, 350}, {500, 550}, {800, 850}, {1000, 1050}};

#define PAIR(Kind, a, b) C(Boss5##Kind##a##Schedule), C(Boss5##Kind##b##Schedule)
#define STREAMS                                                                                        \
  C(Boss5CurvingStream1Schedule), C(Boss5CurvingStream2Schedule), C(Boss5CurvingStream3Schedule),      \
      C(Boss5CurvingStream4Schedule), C(Boss5CurvingStream5Schedule), C(Boss5CurvingStream6Schedule), \
      C(Boss5CurvingStream7Schedule), C(Boss5CurvingStream8Schedule)
constexpr StageGate L1 = StageGate::Level1;
constexpr StageGate L23 = StageGate::Level2Or3;

// The cycle opens with the streams and two spirals, falling spreads, rings
// and dropped pairs (1-1500), then turns to the spirals, the streams and
// the triple spirals: at level 1 from 1500 to the end of its 3000-count
// cycle, at levels 2 and 3 from 1900 to the end of the 4390-count one, with
// the heavy drops between 680 and 1960. At 700 both spread windows hold,
// so spreads 2 and 3 run twice in that frame.
constexpr AttackRow kAttacks[] = {
    {.lo = 5,    .hi = 500,                .calls = {PAIR(Spiral, 5, 6)}},
    {.lo = 1500, .hi = 2500, .gate = L1,   .calls = {PAIR(Spiral, 1, 2)}},
    {.lo = 1500, .hi = 2500, .gate = L1,   .calls = {PAIR(Spiral, 3, 4)}},
    {.lo = 2000, .hi = 2500, .gate = L1,   .calls = {PAIR(Spiral, 5, 6)}},
    {.lo = 2000, .hi = 2500, .gate = L1,   .calls = {PAIR(Spiral, 7, 8)}},
    {.lo = 2350, .hi = 2800, .gate = L1,   .calls = {STREAMS}},
    {.lo = 2510, .hi = 3000, .gate = L1,   .calls = {PAIR(TripleSpiral, 1, 2)}},
    {.lo = 1900, .hi = 3300, .gate = L23,  .calls = {PAIR(Spiral, 1, 2)}},
    {.lo = 1900, .hi = 3300, .gate = L23,  .calls = {PAIR(Spiral, 3, 4)}},
    {.lo = 2400, .hi = 3300, .gate = L23,  .calls = {PAIR(Spiral, 5, 6)}},
    {.lo = 2400, .hi = 3300, .gate = L23,  .calls = {PAIR(Spiral, 7, 8)}},
    {.lo = 3310, .hi = 4000, .gate = L23,  .calls = {PAIR(TripleSpiral, 1, 2)}},
    {.lo = 3800, .hi = 4390, .gate = L23,  .calls = {STREAMS}},
    {.lo = 0,    .hi = 400,                .calls = {STREAMS}},
    {.lo = 50,   .hi = 100,                .calls = {PAIR(FallingSpread, 2, 3)}},
    {.lo = 100,  .hi = 400,                .calls = {PAIR(FallingSpread, 4, 5)}},
    {.lo = 150,  .hi = 400,                .calls = {PAIR(FallingSpread, 2, 3)}},
    {.lo = 400,  .hi = 600,                .calls = {C(Boss5AimedRing3Schedule)}},
    {.lo = 450,  .hi = 500,                .calls = {C(Boss5FallingSpread1Schedule)}},
    {.lo = 500,  .hi = 700,                .calls = {PAIR(FallingSpread, 2, 3)}},
    {.lo = 480,  .hi = 580,                .calls = {PAIR(DroppedPair, 1, 2)}},
    {.lo = 700,  .hi = 1000,               .calls = {PAIR(FallingSpread, 2, 3)}},
    {.lo = 880,  .hi = 1080,               .calls = {C(Boss5AimedRing5Schedule)}},
    {.lo = 680,  .hi = 980,  .gate = L23,  .calls = {PAIR(HeavyDrop, 1, 2)}},
    {.lo = 750,  .hi = 1100,               .calls = {PAIR(FallingSpread, 4, 5)}},
    {.lo = 1100, .hi = 1500, .gate = L23,  .calls = {PAIR(HeavyDrop, 1, 2)}},
    {.lo = 1270, .hi = 1400,               .calls = {PAIR(FallingSpread, 4, 5)}},
    {.lo = 1300, .hi = 1400,               .calls = {PAIR(FallingSpread, 2, 3)}},
    {.lo = 1340, .hi = 1500,               .calls = {C(Boss5AimedRing1Schedule)}},
    {.lo = 1800, .hi = 2100,               .calls = {C(Boss5AimedRing3Schedule)}},
    {.lo = 2100, .hi = 2400,               .calls = {C(Boss5AimedRing4Schedule)}},
    {.lo = 1500, .hi = 1960, .gate = L23,  .calls = {PAIR(HeavyDrop, 3, 4)}},
    {.lo = 1750, .hi = 1900, .gate = L23,  .calls = {PAIR(HeavyDrop, 1, 2)}},
};
#undef STREAMS
#undef PAIR

// The boss's weapon pools, every frame in and out of the boss zone (outside
// it they are empty), after the stage-2 boss's, which stay parked here. The
// pellets are never fired; the second aimed ring is not run at all.
constexpr StageRow kBossWeapons[] = {
    {.calls = {MD(Boss2AimedRing1), MD(Boss2AimedRing2), MD(Boss2FallingSpread6), MD(Boss2FallingSpread7),
               MD(Boss2FallingSpread8), MD(Boss2FallingSpread9), MD(Boss2FallingSpread4), MD(Boss2FallingSpread5),
               MD(Boss2FallingSpread3), MD(Boss2DroppedPair3), MD(Boss2DroppedPair4)}},
    {.calls = {MD(Boss2Pellet1), MD(Boss2Pellet2), MD(Boss2Pellet3), MD(Boss2Pellet4), MD(Boss2Pellet5),
               MD(Boss2Pellet6), MD(Boss2Pellet7), MD(Boss2Pellet8), MD(Boss2Pellet9)}},
    {.calls = {MD(Boss5HeavyDrop1), MD(Boss5HeavyDrop2), MD(Boss5HeavyDrop3), MD(Boss5HeavyDrop4),
               MD(Boss5FallingSpread4), MD(Boss5FallingSpread5), MD(Boss5FallingSpread2), MD(Boss5FallingSpread3),
               MD(Boss5FallingSpread1)}},
    {.calls = {MD(Boss5AimedRing3), MD(Boss5AimedRing4), MD(Boss5AimedRing1), MD(Boss5DroppedPair1),
               MD(Boss5DroppedPair2)}},
    {.calls = {MD(Boss5Pellet1), MD(Boss5Pellet2), MD(Boss5Pellet3), MD(Boss5Pellet4), MD(Boss5Pellet5),
               MD(Boss5Pellet6), MD(Boss5Pellet7), MD(Boss5AimedRing5)}},
    {.calls = {MD(Boss5Spiral1), MD(Boss5Spiral2), MD(Boss5Spiral3), MD(Boss5Spiral4), MD(Boss5Spiral5),
               MD(Boss5Spiral6), MD(Boss5Spiral7), MD(Boss5Spiral8), MD(Boss5TripleSpiral1),
               MD(Boss5TripleSpiral2)}},
    {.calls = {MD(Boss5CurvingStream1), MD(Boss5CurvingStream2), MD(Boss5CurvingStream3),
               MD(Boss5CurvingStream4), MD(Boss5CurvingStream5), MD(Boss5CurvingStream6),
               MD(Boss5CurvingStream7), MD(Boss5CurvingStream8)}},
    {.gate = StageGate::Hard,
     .calls = {C(Boss5FallingSpread4Move), C(Boss5FallingSpread5Move), C(Boss5FallingSpread2Move),
               C(Boss5FallingSpread3Move), C(Boss5FallingSpread1Move)}},
};

// The swarm's shots, then the other families' bullets.
constexpr StageRow kBullets[] = {
    {.calls = {C(SwarmSlotsShots)}},
    {.calls = {MD(CruiserLDropShot1), MD(CruiserLDropShot2), MD(CruiserLDropShot3), MD(CruiserLDropShot4),
               MD(CruiserLDropShot5), MD(CruiserLFanVolley1), MD(CruiserLFanVolley2), MD(CruiserLFanVolley3)}},
    {.calls = {MD(CruiserRDropShot1), MD(CruiserRDropShot2), MD(CruiserRDropShot3), MD(CruiserRDropShot4),
               MD(CruiserRDropShot5), MD(CruiserRFanVolley1), MD(CruiserRFanVolley2), MD(CruiserRFanVolley3)}},
    {.calls = {MD(DiverLDropShot1), MD(DiverLDropShot2), MD(DiverLDropShot3), MD(DiverLDropShot4),
               MD(DiverLDropShot5), MD(DiverRDropShot1), MD(DiverRDropShot2), MD(DiverRDropShot3),
               MD(DiverRDropShot4), MD(DiverRDropShot5)}},
    {.calls = {MD(DiverTrainLDropShot1), MD(DiverTrainLDropShot2), MD(DiverTrainLDropShot3),
               MD(DiverTrainLDropShot4), MD(DiverTrainRDropShot1), MD(DiverTrainRDropShot2),
               MD(DiverTrainRDropShot3), MD(DiverTrainRDropShot4)}},
    {.calls = {MD(FlankWingLAimedShot), MD(FlankWingRAimedShot), MD(GunshipStream), MD(DiverLSlantStream),
               MD(DiverRSlantStream)}},
};

// The lock-on flights, after the hit pass: the enemy missiles and homing
// shots, then the stage-2 boss's and this stage's boss's, A before B.
constexpr StageRow kLockFlights[] = {
    {.calls = {ENEMY_LOCK_FLIGHTS, BOSS_LOCK_FLIGHTS(Boss2), BOSS_LOCK_FLIGHTS(Boss5)}},
};
// clang-format on

constexpr StageDesc kStage5 = {
    .music = "MIDI/LUVA5.MID",
    .scrollSpeed = 20,
    .scenery = {.under = BackStrip8Update,
                .spread = 160,
                .base = 160,
                .over = BackStrip6Update,
                .offSpread = 200,
                .offBase = 200},
    .swarm = TableOf(kSwarm),
    .boss = {.record = &boss5,
             .move = Boss5Move,
             .draw = Boss5Draw,
             .defeat = Boss5Defeat,
             .zone = {1260, 11100},
             .attackGate = 1480,
             .cycle = {.level1 = 3000, .level2 = 4390, .level3 = 4390},
             .timeOut = {11000, 11100}},
    .attacks = TableOf(kAttacks),
    .squadrons = TableOf(kSquadrons),
    .items = TableOf(kItems),
    .bossWeapons = TableOf(kBossWeapons),
    .bullets = TableOf(kBullets),
    .continueBombs = 3,
    .lockFlights = TableOf(kLockFlights),
    .replayFire = true,
};

}  // namespace

void Stage5Scene() { StageFrame(kStage5); }
