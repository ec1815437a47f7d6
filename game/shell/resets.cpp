#include "game/shell/resets.h"

#include <string>
#include <vector>

#include "engine/system.h"
#include "game/enemies/pools.h"
#include "game/player/player.h"
#include "game/player/pools.h"
#include "game/shell/background.h"
#include "game/shell/hud.h"
#include "game/shell/layout.h"
#include "game/shell/registry.h"
#include "game/shell/state.h"
#include "game/stages/alternative/pools.h"
#include "game/stages/stage1/pools.h"
#include "game/stages/stage2/pools.h"
#include "game/stages/stage3/pools.h"
#include "game/stages/stage4/pools.h"
#include "game/stages/stage5/pools.h"
#include "platform/platform.h"
#include "platform/random.h"

PoolTable (*const kBossPoolTables[kBossCount])() = {Boss1PoolTable, BossA2PoolTable, Boss5PoolTable, Boss3PoolTable,
                                                    Boss4PoolTable, BossA4PoolTable, Boss2PoolTable, BossA5PoolTable};
const BossBlock kBossBlockOrder[kBossCount] = {BossBlock::Boss1, BossBlock::BossA2, BossBlock::Boss5,
                                               BossBlock::Boss3, BossBlock::Boss4,  BossBlock::BossA4,
                                               BossBlock::Boss2, BossBlock::BossA5};

namespace {

template <class Pred>
void ResetWhere(PoolTable table, Pred wanted) {
  for (const PoolEntry& e : table)
    if (wanted(e)) e.reset();
}

// The steps of one boss's block of the boss-side reset.
enum class BossStep { Record, ArmStrikes, Weapons, SmallExplosions, BigExplosions, NotInBlock };

BossStep StepOf(PoolKind kind) {
  switch (kind) {
    case PoolKind::Boss:
    case PoolKind::EmitterCounters:
      return BossStep::Record;
    case PoolKind::ArmStrike:
      return BossStep::ArmStrikes;
    case PoolKind::SmallExplosions:
      return BossStep::SmallExplosions;
    case PoolKind::BigExplosions:
      return BossStep::BigExplosions;
    case PoolKind::LockTargets:   // the stage reset's
    case PoolKind::IntroPicture:  // before the first block
      return BossStep::NotInBlock;
    default:
      return BossStep::Weapons;
  }
}

}  // namespace

void NewGameReset() {
  BackStripsRestart();
  replayPlayback = 0;
  level = 0;
  replayIndex = 0;
  score = 0;
  bombStock = 5;
  lives = 999;
  // The ship's start moves with the layout: (290, 400), or (370, 520).
  playerX = 290.0f + static_cast<float>(layout->offsetX);
  playerY = 400.0f + static_cast<float>(layout->screenHeight - 480);
  powerItemX = kParkX;
  powerItemY = kParkY;
  powerItemSpeed = 0.0f;
  powerItemActive = 0;
  powerItemCollected = 0;
  shotPower = 0;
  shotPowerHigh = 0;
  powerItemCount = 0;
  ResetWhere(PlayerPoolTable(), [](const PoolEntry& e) { return e.kind == PoolKind::EntryPictures; });
}

void StageReset() {
  // Every stage draws a fresh sequence; two resets in the same second draw
  // the same one.
  plat::Srand(static_cast<uint32_t>(plat::backend().CalendarSeconds()));
  // A game-over wait left running would otherwise end in the next stage.
  zuSystem::InitWait(1);

  powerItemX = kParkX;
  powerItemY = kParkY;
  powerItemSpeed = 0.0f;
  powerItemActive = 0;
  powerItemCollected = 0;
  for (auto& family : lockMissileCounters)
    for (int32_t& counter : family) counter = 0;
  stageFrame = 0;
  playerVX = playerVY = 0.0f;
  narrowBurstCounter = 0;
  barrageCounter = 0;
  wideBurstCounter = 0;
  playerInvulnerable = 0;
  playerInvulnerableTimer = 0;
  playerBankFrame = 3;
  playerBankStep = 0;
  liveBarrageCount = liveWideCount = liveNarrowCount = 0;
  narrowShotReady = wideShotReady = 1;
  bombActive = 0;
  bombCounter = 0;
  barrageActive = 0;
  bombShardCount = 0;
  gameOverCountdown = 800;
  scrollPos = 0.0f;
  playerAlive = 1;
  narrowShotFlash = 0;
  gameOver = 0;
  paused = 0;
  continuePrompt = 0;
  continueDeclined = 0;
  lockSightX = kParkIntX;
  lockSightY = kParkIntY;

  // Lock-on markers: the enemies' (spare tables first), then each boss's.
  auto isMarkers = [](const PoolEntry& e) { return e.kind == PoolKind::LockMarkers; };
  ResetWhere(EnemyPoolTable(), isMarkers);
  for (auto table : kBossPoolTables)
    ResetWhere(table(), [](const PoolEntry& e) { return e.kind == PoolKind::LockTargets; });

  // Missiles and homing shots, debris, bomb shards, the player's shots.
  ResetWhere(PlayerPoolTable(),
             [](const PoolEntry& e) { return e.kind != PoolKind::ReplayFrames && e.kind != PoolKind::EntryPictures; });

  BossParadePark();

  // The enemy squadrons, family by family.
  ResetWhere(EnemyPoolTable(), [&](const PoolEntry& e) { return !isMarkers(e); });

  StreaksDeal();
}

void StageResetBosses() {
  // The order is fixed, and finding it walks every table for every block
  // and step (some 14,000 entry tests), so it is found once. It runs at the
  // end of a boss's defeat, in the busiest frame of the fight.
  static const std::vector<void (*)()> order = [] {
    std::vector<void (*)()> resets;
    const auto add = [&](PoolTable table, auto wanted) {
      for (const PoolEntry& e : table)
        if (wanted(e)) resets.push_back(e.reset);
    };
    for (auto table : kBossPoolTables)
      add(table(), [](const PoolEntry& e) { return e.kind == PoolKind::IntroPicture; });
    for (BossBlock block : kBossBlockOrder)
      for (BossStep step : {BossStep::Record, BossStep::ArmStrikes, BossStep::Weapons, BossStep::SmallExplosions,
                            BossStep::BigExplosions})
        for (auto table : kBossPoolTables)
          add(table(), [&](const PoolEntry& e) { return e.block == block && StepOf(e.kind) == step; });
    return resets;
  }();
  for (void (*reset)() : order) reset();
}

// ---- Runner names ----

void RegisterResetWords() {
  for (PoolTable table : {EnemyPoolTable(), PlayerPoolTable()})
    for (const PoolEntry& e : table)
      if (e.kind != PoolKind::ReplayFrames) e.registerWords();
  for (auto table : kBossPoolTables)
    for (const PoolEntry& e : table()) e.registerWords();
  RegisterBackgroundWords();

#define WORD(w) RegisterWord(#w, &w)
  WORD(playerVX);
  WORD(playerVY);
  WORD(playerBankFrame);
  WORD(playerBankStep);
  WORD(playerInvulnerable);
  WORD(playerInvulnerableTimer);
  WORD(narrowBurstCounter);
  WORD(wideBurstCounter);
  WORD(barrageCounter);
  WORD(barrageActive);
  WORD(narrowShotReady);
  WORD(wideShotReady);
  WORD(narrowShotFlash);
  WORD(shotPower);
  WORD(shotPowerHigh);
  WORD(liveBarrageCount);
  WORD(liveWideCount);
  WORD(liveNarrowCount);
  WORD(bombActive);
  WORD(bombCounter);
  WORD(bombShardCount);
  WORD(powerItemX);
  WORD(powerItemY);
  WORD(powerItemSpeed);
  WORD(powerItemActive);
  WORD(powerItemCollected);
  WORD(powerItemCount);
  WORD(replayIndex);
  WORD(lockSightX);
  WORD(lockSightY);
  WORD(continueDeclined);
  WORD(gameOverCountdown);
#undef WORD
  RegisterPoolWords("lockMissileCounters", lockMissileCounters);
}
