// Stage 1, scene 2: one call runs one whole frame of the stage. The stage
// clock scrollPos runs at 20 units a second; the enemy waves, the power
// items, the boss zone and the time-out are windows on it, and the boss's
// attacks are windows on its own attack counter. The order of the calls is
// part of the behaviour: it decides which sprites lie over which, and which
// pools have moved before the player's shots test them.
#include <array>
#include <cstddef>
#include <cstdint>
#include <iterator>

#include "engine/draw.h"
#include "engine/sound.h"
#include "engine/system.h"
#include "game/enemies/families.h"
#include "game/player/lock_on.h"
#include "game/player/player.h"
#include "game/shell/background.h"
#include "game/shell/hud.h"
#include "game/shell/scenes.h"
#include "game/shell/state.h"
#include "game/stages/stage1/boss1.h"
#include "platform/platform.h"

namespace {

// ---- One call of a timetable row ----

// A routine with no argument, or one of the swarm's with its slot.
struct Call {
  void (*plain)() = nullptr;
  void (*withSlot)(int) = nullptr;
  int slot = 0;
  void operator()() const {
    if (plain != nullptr)
      plain();
    else if (withSlot != nullptr)
      withSlot(slot);
  }
};
constexpr Call C(void (*f)()) { return {f, nullptr, 0}; }
constexpr Call C(void (*f)(int), int slot) { return {nullptr, f, slot}; }

constexpr int kMaxCalls = 6;
using Calls = std::array<Call, kMaxCalls>;

void RunCalls(const Calls& calls) {
  for (const Call& c : calls) c();
}

// ---- The swarm's slots ----

struct SwarmSlot {
  int pattern;     // SwarmUpdate's movement pattern
  int body;        // SwarmDraw's body
  int aimedLook;   // SwarmAimedShotDraw's look
  int gradedLook;  // SwarmGradedLineDraw's look; -1: the slot's line is not run
};
// clang-format off
constexpr SwarmSlot kSwarmSlots[] = {
    {.pattern = 1, .body = 1, .aimedLook = 0, .gradedLook = -1},
    {.pattern = 2, .body = 1, .aimedLook = 1, .gradedLook =  0},
    {.pattern = 2, .body = 1, .aimedLook = 1, .gradedLook =  0},
    {.pattern = 3, .body = 2, .aimedLook = 0, .gradedLook =  1},
    {.pattern = 4, .body = 2, .aimedLook = 0, .gradedLook =  1},
    {.pattern = 5, .body = 0, .aimedLook = 0, .gradedLook = -1},
    {.pattern = 6, .body = 0, .aimedLook = 0, .gradedLook = -1},
    {.pattern = 7, .body = 0, .aimedLook = 1, .gradedLook =  0},
    {.pattern = 8, .body = 0, .aimedLook = 1, .gradedLook =  0},
};
// clang-format on
constexpr int kSwarmSlotCount = static_cast<int>(std::size(kSwarmSlots));

// ---- Wave timetable: windows on scrollPos, open at both ends ----

struct WaveRow {
  float lo, hi;
  Calls calls;
};

// clang-format off
const WaveRow kWaves[] = {
    {.lo = 120, .hi = 500,   .calls = {C(SwarmSpawn, 0), C(SwarmAimedShotFire, 0)}},
    {.lo = 300, .hi = 600,   .calls = {C(SwarmSpawn, 1), C(SwarmAimedShotFire, 1), C(SwarmGradedLineFire, 1)}},
    {.lo = 350, .hi = 600,   .calls = {C(SwarmSpawn, 2), C(SwarmAimedShotFire, 2), C(SwarmGradedLineFire, 2)}},
    {.lo = 600, .hi = 900,   .calls = {C(SwarmSpawn, 3), C(SwarmAimedShotFire, 3), C(SwarmGradedLineFire, 3)}},
    {.lo = 700, .hi = 900,   .calls = {C(SwarmSpawn, 4), C(SwarmAimedShotFire, 4), C(SwarmGradedLineFire, 4)}},
    {.lo = 800, .hi = 1200,  .calls = {C(SwarmSpawn, 5), C(SwarmAimedShotFire, 5)}},
    {.lo = 900, .hi = 1250,  .calls = {C(SwarmSpawn, 6), C(SwarmAimedShotFire, 6)}},
    {.lo = 1050, .hi = 1200, .calls = {C(SwarmSpawn, 7), C(SwarmAimedShotFire, 7), C(SwarmGradedLineFire, 7)}},
    {.lo = 1050, .hi = 1200, .calls = {C(SwarmSpawn, 8), C(SwarmAimedShotFire, 8), C(SwarmGradedLineFire, 8)}},
    {.lo = 160, .hi = 200,   .calls = {C(FlankWingLSpawn)}},
    {.lo = 200, .hi = 250,   .calls = {C(FlankWingRSpawn)}},
    {.lo = 400, .hi = 450,   .calls = {C(RiseWingLSpawn)}},
    {.lo = 500, .hi = 550,   .calls = {C(RiseWingRSpawn)}},
    {.lo = 550, .hi = 600,   .calls = {C(FlankDiverLSpawn), C(FlankDiverLSlantStreamFire)}},
    {.lo = 550, .hi = 600,   .calls = {C(FlankDiverRSpawn), C(FlankDiverRSlantStreamFire)}},
    {.lo = 900, .hi = 960,   .calls = {C(FlankWingLSpawn)}},
    {.lo = 900, .hi = 960,   .calls = {C(FlankWingRSpawn)}},
    {.lo = 950, .hi = 1000,  .calls = {C(RiseWingLSpawn)}},
    {.lo = 950, .hi = 1000,  .calls = {C(RiseWingRSpawn)}},
    {.lo = 950, .hi = 1050,  .calls = {C(FlankDiverLSpawn), C(FlankDiverLSlantStreamFire)}},
    {.lo = 950, .hi = 1050,  .calls = {C(FlankDiverRSpawn), C(FlankDiverRSlantStreamFire)}},
    {.lo = 1050, .hi = 1150, .calls = {C(DiverTrainLSpawn), C(DiverTrainLDropShot1Fire), C(DiverTrainLDropShot2Fire),
                  C(DiverTrainLDropShot3Fire), C(DiverTrainLDropShot4Fire)}},
    {.lo = 1050, .hi = 1150, .calls = {C(DiverTrainRSpawn), C(DiverTrainRDropShot1Fire), C(DiverTrainRDropShot2Fire),
                  C(DiverTrainRDropShot3Fire), C(DiverTrainRDropShot4Fire)}},
    {.lo = 1150, .hi = 1200, .calls = {C(RiseWingLSpawn)}},
    {.lo = 1150, .hi = 1200, .calls = {C(RiseWingRSpawn)}},
};
// clang-format on

// ---- Power items: windows on scrollPos, closed at both ends ----

struct ItemWindow {
  float lo, hi;
};
constexpr ItemWindow kItemWindows[] = {
    {.lo = 100, .hi = 150}, {.lo = 300, .hi = 350},  {.lo = 500, .hi = 550},
    {.lo = 800, .hi = 850}, {.lo = 950, .hi = 1000},
};

// ---- Attack timetable: windows on the boss's attack counter ----

enum class Gate {
  Always,
  Level2Or3,   // level is 2 or 3
  ModeOrHard,  // gameMode is 2 or hardMode is 1
};

struct AttackRow {
  int32_t lo, hi;  // closed at both ends, tested after the frame's increment
  Gate gate;
  Calls calls;
};

#define GL3_8                                                                                         \
  C(Boss1GradedLine3Fire), C(Boss1GradedLine4Fire), C(Boss1GradedLine5Fire), C(Boss1GradedLine6Fire), \
      C(Boss1GradedLine7Fire), C(Boss1GradedLine8Fire)

// clang-format off
const AttackRow kAttacks[] = {
    {.lo = 0, .hi = 200,     .gate = Gate::Always,     .calls = {C(Boss1FanVolley1Schedule)}},
    {.lo = 600, .hi = 900,   .gate = Gate::Always,     .calls = {C(Boss1FanVolley1Schedule)}},
    {.lo = 1400, .hi = 1900, .gate = Gate::Always,     .calls = {C(Boss1FanVolley1Schedule)}},
    {.lo = 2300, .hi = 2800, .gate = Gate::Always,     .calls = {C(Boss1GradedLine9Fire), C(Boss1GradedLine10Fire)}},
    {.lo = 3300, .hi = 3600, .gate = Gate::Always,     .calls = {C(Boss1GradedLine9Fire), C(Boss1GradedLine10Fire)}},
    {.lo = 3600, .hi = 4250, .gate = Gate::Always,     .calls = {GL3_8}},
    {.lo = 0, .hi = 3000,    .gate = Gate::Always,     .calls = {C(Boss1Spiral3Schedule), C(Boss1Spiral5Schedule)}},
    {.lo = 1400, .hi = 4300, .gate = Gate::Always,     .calls = {C(Boss1Spiral1Schedule), C(Boss1Spiral2Schedule)}},
    {.lo = 2000, .hi = 4300, .gate = Gate::Always,     .calls = {C(Boss1Spiral4Schedule), C(Boss1Spiral6Schedule)}},
    {.lo = 20, .hi = 280,    .gate = Gate::Level2Or3,  .calls = {C(Boss1HeavyDrop1Schedule), C(Boss1HeavyDrop2Schedule)}},
    {.lo = 100, .hi = 170,   .gate = Gate::Always,     .calls = {C(Boss1GradedLine9Fire), C(Boss1GradedLine10Fire)}},
    {.lo = 170, .hi = 200,   .gate = Gate::Always,     .calls = {GL3_8}},
    {.lo = 100, .hi = 200,   .gate = Gate::ModeOrHard, .calls = {C(Boss1GradedLine1Fire), C(Boss1GradedLine2Fire)}},
    {.lo = 200, .hi = 300,   .gate = Gate::Always,     .calls = {C(Boss1FanVolley2Schedule)}},
    {.lo = 250, .hi = 460,   .gate = Gate::Always,     .calls = {C(Boss1FanVolley3Schedule)}},
    {.lo = 400, .hi = 580,   .gate = Gate::Always,     .calls = {C(Boss1FanVolley4Schedule)}},
    {.lo = 400, .hi = 500,   .gate = Gate::ModeOrHard, .calls = {C(Boss1GradedLine1Fire), C(Boss1GradedLine2Fire)}},
    {.lo = 500, .hi = 600,   .gate = Gate::Always,     .calls = {C(Boss1DroppedPair1Schedule), C(Boss1DroppedPair2Schedule)}},
    {.lo = 600, .hi = 800,   .gate = Gate::Always,     .calls = {C(Boss1DroppedPair3Schedule), C(Boss1DroppedPair4Schedule)}},
    {.lo = 600, .hi = 720,   .gate = Gate::Always,     .calls = {C(Boss1GradedLine9Fire), C(Boss1GradedLine10Fire)}},
    {.lo = 720, .hi = 760,   .gate = Gate::Always,     .calls = {GL3_8}},
    {.lo = 800, .hi = 900,   .gate = Gate::Always,     .calls = {C(Boss1FallingSpread1Schedule), C(Boss1FallingSpread2Schedule),
                                    C(Boss1DroppedPair1Schedule), C(Boss1DroppedPair2Schedule)}},
    {.lo = 900, .hi = 1100,  .gate = Gate::Always,     .calls = {C(Boss1FallingSpread3Schedule)}},
    {.lo = 1100, .hi = 1400, .gate = Gate::Always,     .calls = {GL3_8}},
};
// clang-format on
#undef GL3_8

constexpr int32_t kAttackCycle = 4300;

bool GateOpen(Gate g) {
  switch (g) {
    case Gate::Always:
      return true;
    case Gate::Level2Or3:
      return level == 2 || level == 3;
    case Gate::ModeOrHard:
      return gameMode == 2 || hardMode == 1;
  }
  return false;
}

// ---- The fixed passes ----

using Op = void (*)();

// Every family the stage keeps on screen, updated then drawn, after the swarm.
constexpr Op kFamilyPass[] = {
    GunshipUpdate,       GunshipDraw,       FlankDiverLUpdate,   FlankDiverLDraw,   FlankDiverRUpdate, FlankDiverRDraw,
    LightFighterLUpdate, LightFighterLDraw, LightFighterRUpdate, LightFighterRDraw, FlankWingLUpdate,  FlankWingLDraw,
    FlankWingRUpdate,    FlankWingRDraw,    RiseWingLUpdate,     RiseWingLDraw,     RiseWingRUpdate,   RiseWingRDraw,
    DiverTrainLUpdate,   DiverTrainLDraw,   DiverTrainRUpdate,   DiverTrainRDraw,
};

// The boss's weapon pools, each moved then drawn, every frame in and out of
// the boss zone (outside it they are empty).
// clang-format off
constexpr Op kBossWeaponPass[] = {
    Boss1HeavyDrop1Move, Boss1HeavyDrop1Draw, Boss1HeavyDrop2Move, Boss1HeavyDrop2Draw,
    Boss1GradedLine3Move, Boss1GradedLine3Draw, Boss1GradedLine4Move, Boss1GradedLine4Draw,
    Boss1GradedLine5Move, Boss1GradedLine5Draw, Boss1GradedLine6Move, Boss1GradedLine6Draw,
    Boss1GradedLine7Move, Boss1GradedLine7Draw, Boss1GradedLine8Move, Boss1GradedLine8Draw,
    Boss1QuadShot1Move, Boss1QuadShot1Draw,
    Boss1GradedLine9Move, Boss1GradedLine9Draw, Boss1GradedLine10Move, Boss1GradedLine10Draw,
    Boss1GradedLine1Move, Boss1GradedLine1Draw, Boss1GradedLine2Move, Boss1GradedLine2Draw,
    Boss1FanVolley2Move, Boss1FanVolley2Draw, Boss1FanVolley1Move, Boss1FanVolley1Draw,
    Boss1FanVolley3Move, Boss1FanVolley3Draw,
    Boss1DroppedPair3Move, Boss1DroppedPair3Draw, Boss1DroppedPair4Move, Boss1DroppedPair4Draw,
    Boss1DroppedPair1Move, Boss1DroppedPair1Draw, Boss1DroppedPair2Move, Boss1DroppedPair2Draw,
    Boss1FallingSpread1Move, Boss1FallingSpread1Draw, Boss1FallingSpread2Move, Boss1FallingSpread2Draw,
    Boss1FallingSpread3Move, Boss1FallingSpread3Draw,
    Boss1Pellet1Move, Boss1Pellet1Draw, Boss1Pellet2Move, Boss1Pellet2Draw, Boss1Pellet3Move, Boss1Pellet3Draw,
    Boss1FanVolley4Move, Boss1FanVolley4Draw,
    Boss1Spiral1Move, Boss1Spiral1Draw, Boss1Spiral2Move, Boss1Spiral2Draw, Boss1Spiral3Move, Boss1Spiral3Draw,
    Boss1Spiral5Move, Boss1Spiral5Draw, Boss1Spiral4Move, Boss1Spiral4Draw, Boss1Spiral6Move, Boss1Spiral6Draw,
    Boss1TripleSpiral1Move, Boss1TripleSpiral1Draw, Boss1TripleSpiral2Move, Boss1TripleSpiral2Draw,
    Boss1TripleSpiral3Move, Boss1TripleSpiral3Draw, Boss1TripleSpiral4Move, Boss1TripleSpiral4Draw,
    Boss1TripleSpiral5Move, Boss1TripleSpiral5Draw, Boss1TripleSpiral6Move, Boss1TripleSpiral6Draw,
};

// The enemies' bullet pools after the swarm's, each moved then drawn.
constexpr Op kBulletPass[] = {
    LightFighterLAimedShotMove, LightFighterLAimedShotDraw, LightFighterRAimedShotMove, LightFighterRAimedShotDraw,
    FlankWingLAimedShotMove, FlankWingLAimedShotDraw, FlankWingRAimedShotMove, FlankWingRAimedShotDraw,
    RiseWingLAimedShotMove, RiseWingLAimedShotDraw, RiseWingRAimedShotMove, RiseWingRAimedShotDraw,
    DiverTrainLDropShot1Move, DiverTrainLDropShot1Draw, DiverTrainLDropShot2Move, DiverTrainLDropShot2Draw,
    DiverTrainLDropShot3Move, DiverTrainLDropShot3Draw, DiverTrainLDropShot4Move, DiverTrainLDropShot4Draw,
    DiverTrainRDropShot1Move, DiverTrainRDropShot1Draw, DiverTrainRDropShot2Move, DiverTrainRDropShot2Draw,
    DiverTrainRDropShot3Move, DiverTrainRDropShot3Draw, DiverTrainRDropShot4Move, DiverTrainRDropShot4Draw,
    GunshipStreamMove, GunshipStreamDraw, GunshipSwingingChain1Move, GunshipSwingingChain1Draw,
    GunshipSwingingChain2Move, GunshipSwingingChain2Draw,
    FlankDiverLSlantStreamMove, FlankDiverLSlantStreamDraw, FlankDiverRSlantStreamMove, FlankDiverRSlantStreamDraw,
};

// The lock-on flights, after the hit pass: the enemy missiles and homing
// shots, then this stage's boss, A before B.
constexpr Op kLockOnFlights[] = {
    LockMissileSpinnerLMove, LockMissileSpinnerRMove, LockMissileSideCraftLMove, LockMissileSideCraftRMove,
    LockShotDiverLMove,      LockShotDiverRMove,      Boss1LockShotAMove,        Boss1LockShotBMove,
};

// A replay's launches, after its shot bursts: the divers' homing shots, the
// boss sweep, then A and B of every boss, whatever boss this stage has.
constexpr Op kReplayLaunches[] = {
    LockShotDiverLLaunch,  LockShotDiverRLaunch,  BossLockSweep,
    Boss1LockShotALaunch,  Boss1LockShotBLaunch,  BossA2LockShotALaunch, BossA2LockShotBLaunch,
    Boss5LockShotALaunch,  Boss5LockShotBLaunch,  Boss3LockShotALaunch,  Boss3LockShotBLaunch,
    Boss4LockShotALaunch,  Boss4LockShotBLaunch,  BossA4LockShotALaunch, BossA4LockShotBLaunch,
    Boss2LockShotALaunch,  Boss2LockShotBLaunch,  BossA5LockShotALaunch, BossA5LockShotBLaunch,
};
// clang-format on

template <std::size_t N>
void RunOps(const Op (&ops)[N]) {
  for (Op op : ops) op();
}

// ---- Phases ----

constexpr float kScrollSpeed = 20.0f;
constexpr float kBossZoneLo = 1100.0f, kBossZoneHi = 10100.0f;
constexpr float kTimeOutLo = 10000.0f, kTimeOutHi = 10100.0f;
constexpr float kAttackGate = 1010.0f;
constexpr int kStageFrameLimit = 100999998;
constexpr uint32_t kKeyY = plat::VK_Y, kKeyN = plat::VK_N;

// The frozen frame: only the answer to the continue prompt is read. Y does
// not clear lastKey, and both answers are tested, Y first.
void ContinueKeys() {
  if (continuePrompt != 1 || paused != 1) return;
  if (lastKey == kKeyY) {
    paused = 0;
    continuePrompt = 0;
    bombStock = 5;
    lives = 111;
    score = 0;
    playerInvulnerable = 1;
    playerAlive = 1;
  }
  if (lastKey == kKeyN) {
    paused = 0;
    continueDeclined = 1;
  }
}

// The boss zone: the boss, its attack timetable and the time-out. The gate
// and the time-out read the words as they are after the boss's draw: a
// defeat that has just reset the stage leaves the boss at full strength and
// the clock at 0, so neither runs again in that frame.
void BossZone() {
  Boss1Move();
  Boss1Draw();
  if (boss1.hp > 0.0f && boss1.hp < kAttackGate) {
    const int32_t counter = ++boss1.attackCounter;
    for (const AttackRow& row : kAttacks)
      if (counter >= row.lo && counter <= row.hi && GateOpen(row.gate)) RunCalls(row.calls);
    if (boss1.attackCounter >= kAttackCycle) boss1.attackCounter = 0;
  }
  if (scrollPos >= kTimeOutLo && scrollPos <= kTimeOutHi) {
    boss1.hp = 0.0f;
    Boss1Defeat();
  }
}

void SquadronPass() {
  for (int i = 0; i < kSwarmSlotCount; ++i) {
    SwarmUpdate(i, kSwarmSlots[i].pattern);
    SwarmDraw(i, kSwarmSlots[i].body);
  }
  RunOps(kFamilyPass);
  for (const WaveRow& row : kWaves)
    if (scrollPos > row.lo && scrollPos < row.hi) RunCalls(row.calls);
}

void BulletPass() {
  for (int i = 0; i < kSwarmSlotCount; ++i) {
    SwarmAimedShotMove(i);
    SwarmAimedShotDraw(i, kSwarmSlots[i].aimedLook);
  }
  for (int i = 0; i < kSwarmSlotCount; ++i) {
    if (kSwarmSlots[i].gradedLook < 0) continue;
    SwarmGradedLineMove(i);
    SwarmGradedLineDraw(i, kSwarmSlots[i].gradedLook);
  }
  RunOps(kBulletPass);
  if (gameMode != 1) {
    LightFighterLAimedShotMove();
    LightFighterRAimedShotMove();
  }
}

void PlayerPass() {
  PlayerMove();
  liveBarrageCount = liveWideCount = liveNarrowCount = 0;
  bombShardCount = 0;
  if (bombActive == 1 && narrowShotReady == 0) BombLaunch();
  BombUpdate();
  if (barrageActive == 1) BarrageUpdate();
  PlayerWeaponsUpdate();
  RunOps(kLockOnFlights);
}

// A replay fires for the ship it replays, and launches the homing shots.
void ReplayFire() {
  if (shipKind == 1) NarrowShotBurst();
  if (shipKind == 2) WideShotBurst();
  RunOps(kReplayLaunches);
}

}  // namespace

void Stage1Scene() {
  if (sceneEntered != 0) {
    paused = 0;
    continuePrompt = 0;
    continueDeclined = 0;
  }
  if (paused != 0) {
    ContinueKeys();
    return;
  }

  if (++stageFrame == 1) zuSound::PlayMidi("MIDI/LUVA1.MID", 1);
  if (stageFrame > kStageFrameLimit) stageFrame = 0;

  zuDraw::ClearScreen();
  scrollPos += kScrollSpeed * frameDelta;
  if (backgroundOff == 0) {
    BackStrip8Update();
    StreaksUpdate(80, 80);
    BackStrip1Update();
  } else {
    StreaksUpdate(80, 80);
  }
  BombDraw();

  if (scrollPos > kBossZoneLo && scrollPos < kBossZoneHi) BossZone();

  PlayerShotDraw();
  SquadronPass();

  PowerItemDraw();
  PowerItemMove();
  for (const auto& w : kItemWindows)
    if (scrollPos >= w.lo && scrollPos <= w.hi) PowerItemSpawn();

  PlayerDraw();

  RunOps(kBossWeaponPass);
  if (hardMode == 1) {
    Boss1FallingSpread1Move();
    Boss1FallingSpread2Move();
  }

  BulletPass();

  HudDraw();
  GameOverCaptionDraw();
  ContinuePromptRaise();

  zuDraw::SetVSync(1);
  zuDraw::Present();

  PlayerPass();
  if (replayPlayback == 1) ReplayFire();

  GameOverUpdate();
}
