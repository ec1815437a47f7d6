// The resets that run when a game or a stage starts: NewGameReset puts the
// words that carry from stage to stage back to a new game's values;
// StageReset re-seeds the random generator, clears the stage's words and
// parks every pool of the shell, the player and the enemy squadrons;
// StageResetBosses puts every boss back to full strength and parks every
// boss weapon. They never draw, play sound or change the scene.
#pragma once

#include "game/enemies/pool.h"

void NewGameReset();
void StageReset();
void StageResetBosses();

// Every pool table: the enemy squadrons', the player's, and the bosses' in
// the boss-side reset's block order (1, A2, 5, 3, 4, A4, 2, A5).
PoolTable EnemyPoolTable();
PoolTable PlayerPoolTable();
constexpr int kBossCount = 8;
extern PoolTable (*const kBossPoolTables[kBossCount])();
extern const BossBlock kBossBlockOrder[kBossCount];

// The runner's names for every pool field and for the words the resets set.
void RegisterResetWords();
