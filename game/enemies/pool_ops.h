// Operations from the pool lists, one template at a time.
//
// A file that writes the operations of one or more templates defines, for
// each of them, MOKSELA_OPS_<Kind>(Name, pool, Record, dims, reset, ...) and
// then includes this header, which makes every other kind expand to
// nothing. Expanding a list with MOKSELA_OPS then writes the operations of
// every line of those kinds and ignores the rest:
//
//   #define MOKSELA_OPS_Pellet(Name, pool, Record, dims, reset, block, ...)
//     void Name##Fire() { PelletFire(pool, ...); } ...  (on one logical line)
//   #include "game/enemies/pool_ops.h"
//   MOKSELA_BOSS1_POOLS(MOKSELA_OPS)
//   MOKSELA_BOSS2_POOLS(MOKSELA_OPS)
//
// Include it once per file, after the kinds' own definitions.

#define MOKSELA_OPS(Kind, ...) MOKSELA_OPS_##Kind(__VA_ARGS__)

#ifndef MOKSELA_OPS_Family
#define MOKSELA_OPS_Family(...)
#endif
#ifndef MOKSELA_OPS_SpareTable
#define MOKSELA_OPS_SpareTable(...)
#endif
#ifndef MOKSELA_OPS_LockMarkers
#define MOKSELA_OPS_LockMarkers(...)
#endif
#ifndef MOKSELA_OPS_AimedShot
#define MOKSELA_OPS_AimedShot(...)
#endif
#ifndef MOKSELA_OPS_SlotGradedLine
#define MOKSELA_OPS_SlotGradedLine(...)
#endif
#ifndef MOKSELA_OPS_EnemyGradedLine
#define MOKSELA_OPS_EnemyGradedLine(...)
#endif
#ifndef MOKSELA_OPS_DropShot
#define MOKSELA_OPS_DropShot(...)
#endif
#ifndef MOKSELA_OPS_Stream
#define MOKSELA_OPS_Stream(...)
#endif
#ifndef MOKSELA_OPS_SlantStream
#define MOKSELA_OPS_SlantStream(...)
#endif
#ifndef MOKSELA_OPS_SwingingChain
#define MOKSELA_OPS_SwingingChain(...)
#endif
#ifndef MOKSELA_OPS_FanVolley
#define MOKSELA_OPS_FanVolley(...)
#endif
#ifndef MOKSELA_OPS_SpinnerFanVolley
#define MOKSELA_OPS_SpinnerFanVolley(...)
#endif
#ifndef MOKSELA_OPS_Boss
#define MOKSELA_OPS_Boss(...)
#endif
#ifndef MOKSELA_OPS_EmitterCounters
#define MOKSELA_OPS_EmitterCounters(...)
#endif
#ifndef MOKSELA_OPS_LockTargets
#define MOKSELA_OPS_LockTargets(...)
#endif
#ifndef MOKSELA_OPS_IntroPicture
#define MOKSELA_OPS_IntroPicture(...)
#endif
#ifndef MOKSELA_OPS_ArmStrike
#define MOKSELA_OPS_ArmStrike(...)
#endif
#ifndef MOKSELA_OPS_GradedLine
#define MOKSELA_OPS_GradedLine(...)
#endif
#ifndef MOKSELA_OPS_DroppedPair
#define MOKSELA_OPS_DroppedPair(...)
#endif
#ifndef MOKSELA_OPS_QuadShot
#define MOKSELA_OPS_QuadShot(...)
#endif
#ifndef MOKSELA_OPS_Spiral
#define MOKSELA_OPS_Spiral(...)
#endif
#ifndef MOKSELA_OPS_TripleSpiral
#define MOKSELA_OPS_TripleSpiral(...)
#endif
#ifndef MOKSELA_OPS_FallingSpread
#define MOKSELA_OPS_FallingSpread(...)
#endif
#ifndef MOKSELA_OPS_HeavyDrop
#define MOKSELA_OPS_HeavyDrop(...)
#endif
#ifndef MOKSELA_OPS_Pellet
#define MOKSELA_OPS_Pellet(...)
#endif
#ifndef MOKSELA_OPS_AimedRing
#define MOKSELA_OPS_AimedRing(...)
#endif
#ifndef MOKSELA_OPS_CurvingStream
#define MOKSELA_OPS_CurvingStream(...)
#endif
#ifndef MOKSELA_OPS_LightningChain
#define MOKSELA_OPS_LightningChain(...)
#endif
#ifndef MOKSELA_OPS_SmallExplosions
#define MOKSELA_OPS_SmallExplosions(...)
#endif
#ifndef MOKSELA_OPS_BigExplosions
#define MOKSELA_OPS_BigExplosions(...)
#endif
#ifndef MOKSELA_OPS_LockMissiles
#define MOKSELA_OPS_LockMissiles(...)
#endif
#ifndef MOKSELA_OPS_LockShots
#define MOKSELA_OPS_LockShots(...)
#endif
#ifndef MOKSELA_OPS_PlayerDebris
#define MOKSELA_OPS_PlayerDebris(...)
#endif
#ifndef MOKSELA_OPS_BombShards
#define MOKSELA_OPS_BombShards(...)
#endif
#ifndef MOKSELA_OPS_PlayerShots
#define MOKSELA_OPS_PlayerShots(...)
#endif
#ifndef MOKSELA_OPS_BarrageShots
#define MOKSELA_OPS_BarrageShots(...)
#endif
#ifndef MOKSELA_OPS_ReplayFrames
#define MOKSELA_OPS_ReplayFrames(...)
#endif
#ifndef MOKSELA_OPS_EntryPictures
#define MOKSELA_OPS_EntryPictures(...)
#endif
