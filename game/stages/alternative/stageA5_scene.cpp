// Alternative stage 5, scene 9: the stage frame (game/stages/common/
// stage_frame.h) with its own tables. Nothing in the game changes into it;
// it runs while sceneState holds 9, and its boss's defeat leads to the
// ending. The stage starts no music and never counts stageFrame. The clock
// runs at 20 units a second; bombers, cruisers and divers fly from 400 to
// 1650, the boss zone opens past 1800 and the boss attacks once it has lost
// 20 hit points, in a cycle of 1220 counts. Its weapon pools are moved and
// drawn straight after the player's shots, under the waves and the ship.
#include "game/enemies/families.h"
#include "game/player/lock_on.h"
#include "game/shell/background.h"
#include "game/shell/scenes.h"
#include "game/stages/alternative/bossA5.h"
#include "game/stages/common/stage_calls.h"
#include "game/stages/stage5/boss5.h"

namespace {

#define BOMBER_DROPS \
  C(BomberDropShot1Fire), C(BomberDropShot2Fire), C(BomberDropShot3Fire), C(BomberDropShot4Fire), C(BomberDropShot5Fire)
#define DIVER(S) C(Diver##S##Spawn), C(Diver##S##DropShot1Fire)

// clang-format off
// Every family the stage keeps on screen, each followed by its wave windows
// on the stage clock. The bombers fall at twice their own speed.
constexpr StageRow kSquadrons[] = {
    {.calls = {C(BomberUpdate), C(BomberUpdate), C(BomberDraw)}},
    {.window = {400, 550},   .calls = {C(BomberSpawn), BOMBER_DROPS}},
    {.calls = {UD(CruiserL)}},
    {.window = {800, 900},   .calls = {CRUISER_DROPS(L)}},
    {.window = {1120, 1170}, .calls = {CRUISER_DROPS(L)}},
    {.window = {1480, 1550}, .calls = {CRUISER_DROPS(L)}},
    {.calls = {UD(CruiserR)}},
    {.window = {800, 900},   .calls = {CRUISER_DROPS(R)}},
    {.window = {1120, 1170}, .calls = {CRUISER_DROPS(R)}},
    {.window = {1480, 1550}, .calls = {CRUISER_DROPS(R)}},
    {.calls = {UD(DiverL)}},
    {.window = {700, 800},   .calls = {DIVER(L)}},
    {.window = {1550, 1650}, .calls = {DIVER(L)}},
    {.calls = {UD(DiverR)}},
    {.window = {700, 800},   .calls = {DIVER(R)}},
    {.window = {1550, 1650}, .calls = {DIVER(R)}},
};
#undef DIVER

constexpr ItemWindow kItems[] = {{100, 150}, {300, 350}, {500, 550}, {800, 850}, {1000, 1050}};

#define SPREAD(n) C(BossA5FallingSpread##n##Schedule)
#define PELLETS                                                                                                 \
  C(BossA5Pellet1Fire), C(BossA5Pellet2Fire), C(BossA5Pellet3Fire), C(BossA5Pellet4Fire), C(BossA5Pellet5Fire), \
      C(BossA5Pellet6Fire), C(BossA5Pellet7Fire), C(BossA5Pellet8Fire), C(BossA5Pellet9Fire)
#define RING C(Boss5AimedRing5Schedule)

// Falling spreads nearly all the time, the pellets in two bursts and the
// final boss's ring family, which is scheduled here against that boss's
// parked position: its rings start far off the screen and are retired by
// their first move. At 800 both of the last long windows hold, so spreads
// 4 and 5 run twice in that frame; where other windows meet, each routine
// runs once.
constexpr AttackRow kAttacks[] = {
    {.lo = 20,   .hi = 80,   .calls = {SPREAD(4), SPREAD(5)}},
    {.lo = 80,   .hi = 160,  .calls = {SPREAD(2), SPREAD(3)}},
    {.lo = 160,  .hi = 260,  .calls = {SPREAD(1)}},
    {.lo = 260,  .hi = 360,  .calls = {RING}},
    {.lo = 360,  .hi = 460,  .calls = {SPREAD(1)}},
    {.lo = 390,  .hi = 460,  .calls = {PELLETS}},
    {.lo = 460,  .hi = 800,  .calls = {RING, SPREAD(4), SPREAD(5)}},
    {.lo = 800,  .hi = 1220, .calls = {SPREAD(4), SPREAD(5), SPREAD(2), SPREAD(3)}},
    {.lo = 1000, .hi = 1050, .calls = {RING}},
    {.lo = 1140, .hi = 1200, .calls = {PELLETS}},
};
#undef RING
#undef PELLETS
#undef SPREAD

// The boss's weapon pools and the final boss's ring family, every frame in
// and out of the boss zone; no second pass in hard mode.
constexpr StageRow kBossWeapons[] = {
    {.calls = {MD(BossA5FallingSpread4), MD(BossA5FallingSpread5), MD(BossA5FallingSpread2),
               MD(BossA5FallingSpread3), MD(BossA5FallingSpread1), MD(Boss5AimedRing5)}},
    {.calls = {MD(BossA5Pellet1), MD(BossA5Pellet2), MD(BossA5Pellet3), MD(BossA5Pellet4), MD(BossA5Pellet5),
               MD(BossA5Pellet6), MD(BossA5Pellet7), MD(BossA5Pellet8), MD(BossA5Pellet9)}},
};

// The bombers' drops, moved twice in hard mode, then the cruisers' and the
// divers'.
constexpr StageRow kBullets[] = {
    {.calls = {MD(BomberDropShot1), MD(BomberDropShot2), MD(BomberDropShot3), MD(BomberDropShot4),
               MD(BomberDropShot5)}},
    {.gate = StageGate::Hard,
     .calls = {C(BomberDropShot1Move), C(BomberDropShot2Move), C(BomberDropShot3Move), C(BomberDropShot4Move),
               C(BomberDropShot5Move)}},
    {.calls = {MD(CruiserLDropShot1), MD(CruiserLDropShot2), MD(CruiserLDropShot3), MD(CruiserLDropShot4),
               MD(CruiserLDropShot5), MD(CruiserRDropShot1), MD(CruiserRDropShot2), MD(CruiserRDropShot3),
               MD(CruiserRDropShot4), MD(CruiserRDropShot5)}},
    {.calls = {MD(DiverLDropShot1), MD(DiverLDropShot2), MD(DiverLDropShot3), MD(DiverLDropShot4),
               MD(DiverLDropShot5), MD(DiverRDropShot1), MD(DiverRDropShot2), MD(DiverRDropShot3),
               MD(DiverRDropShot4), MD(DiverRDropShot5)}},
};

// The lock-on flights, after the hit pass: the enemy missiles and homing
// shots, then this boss's, A before B.
constexpr StageRow kLockFlights[] = {
    {.calls = {ENEMY_LOCK_FLIGHTS, BOSS_LOCK_FLIGHTS(BossA5)}},
};
// clang-format on
#undef BOMBER_DROPS

// No music: the description names no piece.
constexpr StageDesc kStageA5 = {
    .scrollSpeed = 20,
    .scenery = {.under = BackStrip8Update, .spread = 0, .base = 0, .over = nullptr, .offSpread = 300, .offBase = 300},
    .swarm = {},
    .boss = {.record = &bossA5,
             .move = BossA5Move,
             .draw = BossA5Draw,
             .defeat = BossA5Defeat,
             .zone = {1800, 11100},
             .attackGate = 1200,
             .cycle = {.level1 = 1220, .level2 = 1220, .level3 = 1220},
             .timeOut = {11000, 11100}},
    .attacks = TableOf(kAttacks),
    .squadrons = TableOf(kSquadrons),
    .items = TableOf(kItems),
    .bossWeapons = TableOf(kBossWeapons),
    .bossWeaponsAfterShots = true,
    .bullets = TableOf(kBullets),
    .continueBombs = 5,
    .lockFlights = TableOf(kLockFlights),
    .replayFire = true,
};

}  // namespace

void StageA5Scene() { StageFrame(kStageA5); }
