// The operations of the enemy families and their bullet groups, by the
// names the stage scripts call. Every line of the pool list
// (game/enemies/pools.h) marked `ops` gets its kind's operations here; the
// swarm's take the slot index. Destroy is declared with the hit passes
// (game/enemies/destroy.h).
#pragma once

#include "game/enemies/pools.h"

// The swarm works one slot at a time; the caller picks the movement pattern
// (0..8), the body (0..4) and the bullet looks per slot.
void SwarmSpawn(int i);
void SwarmUpdate(int i, int pattern);
void SwarmDraw(int i, int bodyType);
void SwarmAimedShotFire(int i);
void SwarmAimedShotMove(int i);
void SwarmAimedShotDraw(int i, int look);
void SwarmGradedLineFire(int i);
void SwarmGradedLineMove(int i);
void SwarmGradedLineDraw(int i, int look);

// A line marked `ops` passes its declaration on; an unmarked line's
// operations are written elsewhere (or not yet).
#define MOKSELA_IF_OPS_(...)
#define MOKSELA_IF_OPS_ops(...) __VA_ARGS__

#define MOKSELA_DECLARE_OPS_FlyerRecord(Name) \
  void Name##Spawn();                         \
  void Name##Update();                        \
  void Name##Draw();
#define MOKSELA_DECLARE_OPS_FormationRecord(Name) \
  void Name##Spawn();                             \
  void Name##SpawnOne(int i);                     \
  void Name##Update();                            \
  void Name##Draw();
#define MOKSELA_DECLARE_OPS_SpinnerRecord MOKSELA_DECLARE_OPS_FlyerRecord
#define MOKSELA_DECLARE_OPS_Family(Name, Record) MOKSELA_DECLARE_OPS_##Record(Name)
#define MOKSELA_DECLARE_BULLET_OPS(Name, Record) \
  void Name##Fire();                             \
  void Name##Move();                             \
  void Name##Draw();
#define MOKSELA_DECLARE_OPS_AimedShot MOKSELA_DECLARE_BULLET_OPS
#define MOKSELA_DECLARE_OPS_SlotGradedLine MOKSELA_DECLARE_BULLET_OPS
#define MOKSELA_DECLARE_OPS_EnemyGradedLine MOKSELA_DECLARE_BULLET_OPS
#define MOKSELA_DECLARE_OPS_DropShot MOKSELA_DECLARE_BULLET_OPS
#define MOKSELA_DECLARE_OPS_Stream MOKSELA_DECLARE_BULLET_OPS
#define MOKSELA_DECLARE_OPS_SlantStream MOKSELA_DECLARE_BULLET_OPS
#define MOKSELA_DECLARE_OPS_SwingingChain MOKSELA_DECLARE_BULLET_OPS
// The cruisers' fans start their records through Spawn, as the bosses' do;
// the spinners' fans have no Spawn of their own.
#define MOKSELA_DECLARE_OPS_FanVolley(Name, Record) \
  void Name##Schedule();                            \
  void Name##Spawn(int record, int first);          \
  void Name##Move();                                \
  void Name##Draw();
#define MOKSELA_DECLARE_OPS_SpinnerFanVolley(Name, Record) \
  void Name##Schedule();                                   \
  void Name##Move();                                       \
  void Name##Draw();

#define MOKSELA_DECLARE_OPS(Kind, Name, pool, Record, dims, reset, ...) \
  MOKSELA_IF_OPS_##__VA_ARGS__(MOKSELA_DECLARE_OPS_##Kind(Name, Record))

MOKSELA_ENEMY_POOLS(MOKSELA_DECLARE_OPS)
