#include "game/stages/common/stage_frame.h"

#include "engine/draw.h"
#include "engine/sound.h"
#include "engine/system.h"
#include "game/enemies/families.h"
#include "game/player/lock_on.h"
#include "game/player/player.h"
#include "game/shell/background.h"
#include "game/shell/hud.h"
#include "game/shell/state.h"
#include "platform/platform.h"

namespace {

constexpr int kStageFrameLimit = 100999998;
constexpr uint32_t kKeyY = plat::VK_Y, kKeyN = plat::VK_N;

// A replay's launches, after its shot bursts: the divers' homing shots, the
// boss sweep, then A and B of every boss, whatever boss the stage has.
// clang-format off
constexpr StageOp kReplayLaunches[] = {
    LockShotDiverLLaunch,  LockShotDiverRLaunch,  BossLockSweep,
    Boss1LockShotALaunch,  Boss1LockShotBLaunch,  BossA2LockShotALaunch, BossA2LockShotBLaunch,
    Boss5LockShotALaunch,  Boss5LockShotBLaunch,  Boss3LockShotALaunch,  Boss3LockShotBLaunch,
    Boss4LockShotALaunch,  Boss4LockShotBLaunch,  BossA4LockShotALaunch, BossA4LockShotBLaunch,
    Boss2LockShotALaunch,  Boss2LockShotBLaunch,  BossA5LockShotALaunch, BossA5LockShotBLaunch,
};
// clang-format on

bool GateOpen(StageGate g) {
  switch (g) {
    case StageGate::Always:
      return true;
    case StageGate::Level1:
      return level == 1;
    case StageGate::Level2Or3:
      return level == 2 || level == 3;
    case StageGate::Level3:
      return level == 3;
    case StageGate::Mode1:
      return gameMode == 1;
    case StageGate::Mode2:
      return gameMode == 2;
    case StageGate::NotMode1:
      return gameMode != 1;
    case StageGate::Hard:
      return hardMode == 1;
    case StageGate::ModeOrHard:
      return gameMode == 2 || hardMode == 1;
  }
  return false;
}

void Run(const StageDesc& stage, const StageCalls& calls) {
  for (const StageCall& c : calls) {
    if (c.first != nullptr) c.first();
    if (c.second != nullptr) c.second();
    if (c.withSlot != nullptr) c.withSlot(c.slot);
    if (c.withStage != nullptr) c.withStage(stage);
  }
}

// Rows whose window holds on the stage clock as it stands now.
void RunRows(const StageDesc& stage, StageTable<StageRow> rows) {
  for (const StageRow& row : rows)
    if (scrollPos > row.window.lo && scrollPos < row.window.hi && GateOpen(row.gate)) Run(stage, row.calls);
}

// The frozen frame: only the answer to the continue prompt is read. Y does
// not clear lastKey, and both answers are tested, Y first.
void ContinueKeys(const StageDesc& stage) {
  if (continuePrompt != 1 || paused != 1) return;
  if (lastKey == kKeyY) {
    paused = 0;
    continuePrompt = 0;
    bombStock = stage.continueBombs;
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

void Scenery(const StageScenery& s) {
  if (backgroundOff == 0) {
    if (s.under != nullptr) s.under();
    if (s.spread != 0) StreaksUpdate(s.spread, s.base);
    if (s.over != nullptr) s.over();
  } else {
    StreaksUpdate(s.offSpread, s.offBase);
  }
}

int32_t Cycle(const AttackCycle& c) {
  if (level == 3) return c.level3;
  if (level == 2) return c.level2;
  return c.level1;
}

// The boss zone: the boss, its attack timetable and the time-out. The gate
// and the time-out read the words as they are after the boss's draw: a
// defeat that has just reset the stage leaves the boss at full strength and
// the clock at 0, so neither runs again in that frame.
void BossZone(const StageDesc& stage) {
  const StageBoss& boss = stage.boss;
  boss.move();
  boss.draw();
  BossRecord& b = *boss.record;
  if (b.hp > 0.0f && b.hp < boss.attackGate) {
    const int32_t counter = ++b.attackCounter;
    for (const AttackRow& row : stage.attacks) {
      const bool holds =
          row.on == AttackOn::Hp ? b.hp >= row.lo && b.hp <= row.hi : counter >= row.lo && counter <= row.hi;
      if (holds && GateOpen(row.gate)) Run(stage, row.calls);
    }
    if (b.attackCounter >= Cycle(boss.cycle)) b.attackCounter = 0;
  }
  if (scrollPos >= boss.timeOut.lo && scrollPos <= boss.timeOut.hi) {
    b.hp = 0.0f;
    boss.defeat();
  }
}

void PlayerPass(const StageDesc& stage) {
  PlayerMove();
  liveBarrageCount = liveWideCount = liveNarrowCount = 0;
  bombShardCount = 0;
  if (bombActive == 1 && !(stage.bombWaitsForNarrowShot && narrowShotReady != 0)) BombLaunch();
  BombUpdate();
  if (barrageActive == 1) BarrageUpdate();
  PlayerWeaponsUpdate();
  if (stage.levelThreeMissiles && level == 3) {
    LockMissileSpinnerLLaunch();
    LockMissileSpinnerRLaunch();
    LockMissileSideCraftLLaunch();
    LockMissileSideCraftRLaunch();
  }
  RunRows(stage, stage.lockFlights);
}

// A replay fires for the ship it replays, and launches the homing shots.
void ReplayFire() {
  if (shipKind == 1) NarrowShotBurst();
  if (shipKind == 2) WideShotBurst();
  for (StageOp op : kReplayLaunches) op();
}

}  // namespace

void SwarmSlotsFly(const StageDesc& stage) {
  int i = 0;
  for (const SwarmSlot& s : stage.swarm) {
    SwarmUpdate(i, s.pattern);
    SwarmDraw(i, s.body);
    ++i;
  }
}

void SwarmSlotsShots(const StageDesc& stage) {
  int i = 0;
  for (const SwarmSlot& s : stage.swarm) {
    if (s.aimedLook >= 0) {
      SwarmAimedShotMove(i);
      SwarmAimedShotDraw(i, s.aimedLook);
    }
    ++i;
  }
  i = 0;
  for (const SwarmSlot& s : stage.swarm) {
    if (s.gradedLook >= 0) {
      SwarmGradedLineMove(i);
      SwarmGradedLineDraw(i, s.gradedLook);
    }
    ++i;
  }
}

void StageFrame(const StageDesc& stage) {
  if (stage.entryClearsPause && sceneEntered != 0) {
    paused = 0;
    continuePrompt = 0;
    continueDeclined = 0;
  }
  if (stage.musicOnEntry && sceneEntered != 0) zuSound::PlayMidi(stage.music, 1);
  if (paused != 0) {
    ContinueKeys(stage);
    return;
  }

  if (stage.music != nullptr && !stage.musicOnEntry) {
    if (++stageFrame == 1) zuSound::PlayMidi(stage.music, 1);
    if (stageFrame > kStageFrameLimit) stageFrame = 0;
  }

  zuDraw::ClearScreen();
  scrollPos += stage.scrollSpeed * frameDelta;
  Scenery(stage.scenery);
  BombDraw();

  if (scrollPos > stage.boss.zone.lo && scrollPos < stage.boss.zone.hi) BossZone(stage);

  PlayerShotDraw();
  if (stage.bossWeaponsAfterShots) RunRows(stage, stage.bossWeapons);
  RunRows(stage, stage.squadrons);

  if (stage.itemMovesFirst) {
    PowerItemMove();
    PowerItemDraw();
  } else {
    PowerItemDraw();
    PowerItemMove();
  }
  for (const ItemWindow& w : stage.items)
    if (scrollPos >= w.lo && scrollPos <= w.hi) PowerItemSpawn();

  PlayerDraw();
  if (!stage.bossWeaponsAfterShots) RunRows(stage, stage.bossWeapons);
  RunRows(stage, stage.bullets);

  HudDraw();
  GameOverCaptionDraw();
  ContinuePromptRaise();
  if (stage.sidePanels) SidePanelsDraw();

  zuDraw::SetVSync(1);
  zuDraw::Present();

  PlayerPass(stage);
  if (stage.replayFire && replayPlayback == 1) ReplayFire();

  GameOverUpdate();
}
