// Every pool of the enemy squadrons, in one list.
//
// Each line is one pool:  X(Kind, Name, pool, Record, dims, reset)
//   Kind    the template that works on it (PoolKind, game/enemies/pool.h)
//   Name    the instance's own name, the prefix of its operations
//           (SwarmAimedShot -> SwarmAimedShotFire, SwarmAimedShotMove ...)
//   pool    the global array; dims its extents
//   reset   what the stage reset does to each record (game/enemies/records.h)
//
// The list is in the stage reset's order: family by family, each family's
// slot table first, then its markers and its bullet pools. The reset draws
// random numbers in this order, so a line never moves once it is in place.
//
// To add an instance: write its line here, after its family's table. The
// array, its reset and its runner names follow from the line. To give a
// template its operations: append the template's constants as further
// columns of its lines (every expansion ignores columns it does not know)
// and expand the list with MOKSELA_OPS, which writes them for the lines of
// that Kind (game/enemies/pool_ops.h).
//
// The enemy templates take one column: `ops` marks a line whose operations
// are written from its description k<Name> (game/enemies/instances.cpp) and
// declared in game/enemies/families.h; an unmarked line has none, or has
// them written by hand (the swarm).
#pragma once

#include "game/enemies/records.h"

// clang-format off
#define MOKSELA_ENEMY_POOLS(X) \
  X(Family,           Swarm,                    swarmTable,                  SwarmRecord,    [15],    ResetSwarmSlot) \
  X(AimedShot,        SwarmAimedShot,           swarmAimedShotPool,          LineShot,       [15],    ResetLineShot) \
  X(SlotGradedLine,   SwarmGradedLine,          swarmGradedLinePool,         LineShot,       [15][5], ResetLineShot) \
  X(Family,           Gunship,                  gunshipTable,                FlyerRecord,    [3],     ResetFlyerSlot, ops) \
  X(Stream,           GunshipStream,            gunshipStreamPool,           FallingShot,    [3][5],  ResetEnemyFallingShot, ops) \
  X(SwingingChain,    GunshipSwingingChain1,    gunshipChain1Pool,           ChainSegment,   [3][7],  ResetChainSegment, ops) \
  X(SwingingChain,    GunshipSwingingChain2,    gunshipChain2Pool,           ChainSegment,   [3][7],  ResetChainSegment, ops) \
  X(SpareTable,       SpareTableA,              spareTableA,                 FlyerRecord,    [3],     ResetFlyerSlot) \
  X(LockMarkers,      SpareTableAMarkers,       spareTableAMarkers,          LockMarker,     [3],     ResetLockMarker) \
  X(SpareTable,       SpareTableB,              spareTableB,                 FlyerRecord,    [3],     ResetFlyerSlot) \
  X(LockMarkers,      SpareTableBMarkers,       spareTableBMarkers,          LockMarker,     [3],     ResetLockMarker) \
  X(Family,           LightFighterL,            lightFighterLTable,          FlyerRecord,    [4],     ResetFlyerSlotKeepFrame2, ops) \
  X(AimedShot,        LightFighterLAimedShot,   lightFighterLAimedShotPool,  LineShot,       [4],     ResetLineShot, ops) \
  X(Family,           LightFighterR,            lightFighterRTable,          FlyerRecord,    [4],     ResetFlyerSlotKeepFrame2, ops) \
  X(AimedShot,        LightFighterRAimedShot,   lightFighterRAimedShotPool,  LineShot,       [4],     ResetLightFighterRShot, ops) \
  X(Family,           SpinnerL,                 spinnerLTable,               SpinnerRecord,  [3],     ResetSpinnerSlot, ops) \
  X(LockMarkers,      SpinnerLMarkers,          spinnerLMarkers,             LockMarker,     [3],     ResetLockMarker) \
  X(SlotGradedLine,   SpinnerLGradedLine1,      spinnerLGradedLine1Pool,     LineShot,       [3][5],  ResetLineShot, ops) \
  X(EnemyGradedLine,  SpinnerLGradedLine2,      spinnerLGradedLine2Pool,     LineShot,       [4],     ResetLineShot, ops) \
  X(EnemyGradedLine,  SpinnerLGradedLine3,      spinnerLGradedLine3Pool,     LineShot,       [5],     ResetLineShot, ops) \
  X(DropShot,         SpinnerLDropShot1,        spinnerLDropShot1Pool,       FallingShot,    [3],     ResetEnemyFallingShot, ops) \
  X(DropShot,         SpinnerLDropShot2,        spinnerLDropShot2Pool,       FallingShot,    [3],     ResetEnemyFallingShot, ops) \
  X(DropShot,         SpinnerLDropShot3,        spinnerLDropShot3Pool,       FallingShot,    [3],     ResetEnemyFallingShot, ops) \
  X(SpinnerFanVolley, SpinnerLFanVolley,        spinnerLFanVolleyPool,       SpinnerFanShot, [25],    ResetSpinnerFanShot, ops) \
  X(Family,           SpinnerR,                 spinnerRTable,               SpinnerRecord,  [3],     ResetSpinnerSlot, ops) \
  X(LockMarkers,      SpinnerRMarkers,          spinnerRMarkers,             LockMarker,     [3],     ResetLockMarker) \
  X(SlotGradedLine,   SpinnerRGradedLine1,      spinnerRGradedLine1Pool,     LineShot,       [3][5],  ResetLineShot, ops) \
  X(EnemyGradedLine,  SpinnerRGradedLine2,      spinnerRGradedLine2Pool,     LineShot,       [4],     ResetLineShot, ops) \
  X(EnemyGradedLine,  SpinnerRGradedLine3,      spinnerRGradedLine3Pool,     LineShot,       [5],     ResetLineShot, ops) \
  X(DropShot,         SpinnerRDropShot1,        spinnerRDropShot1Pool,       FallingShot,    [3],     ResetEnemyFallingShot, ops) \
  X(DropShot,         SpinnerRDropShot2,        spinnerRDropShot2Pool,       FallingShot,    [3],     ResetEnemyFallingShot, ops) \
  X(DropShot,         SpinnerRDropShot3,        spinnerRDropShot3Pool,       FallingShot,    [3],     ResetEnemyFallingShot, ops) \
  X(SpinnerFanVolley, SpinnerRFanVolley,        spinnerRFanVolleyPool,       SpinnerFanShot, [25],    ResetSpinnerFanShot, ops) \
  X(Family,           Bomber,                   bomberTable,                 FlyerRecord,    [3],     ResetBomberSlot, ops) \
  X(DropShot,         BomberDropShot1,          bomberDropShot1Pool,         FallingShot,    [3],     ResetEnemyFallingShot, ops) \
  X(DropShot,         BomberDropShot2,          bomberDropShot2Pool,         FallingShot,    [3],     ResetEnemyFallingShot, ops) \
  X(DropShot,         BomberDropShot3,          bomberDropShot3Pool,         FallingShot,    [3],     ResetEnemyFallingShot, ops) \
  X(DropShot,         BomberDropShot4,          bomberDropShot4Pool,         FallingShot,    [3],     ResetEnemyFallingShot, ops) \
  X(DropShot,         BomberDropShot5,          bomberDropShot5Pool,         FallingShot,    [3],     ResetEnemyFallingShot, ops) \
  X(Stream,           BomberStream1,            bomberStream1Pool,           FallingShot,    [3][5],  ResetEnemyFallingShot, ops) \
  X(Stream,           BomberStream2,            bomberStream2Pool,           FallingShot,    [3][5],  ResetEnemyFallingShot, ops) \
  X(Stream,           BomberStream3,            bomberStream3Pool,           FallingShot,    [3][5],  ResetEnemyFallingShot, ops) \
  X(Stream,           BomberStream4,            bomberStream4Pool,           FallingShot,    [3][5],  ResetEnemyFallingShot, ops) \
  X(Stream,           BomberStream5,            bomberStream5Pool,           FallingShot,    [3][5],  ResetEnemyFallingShot, ops) \
  X(Family,           SideCraftL,               sideCraftLTable,             FlyerRecord,    [3],     ResetFlyerSlot, ops) \
  X(LockMarkers,      SideCraftLMarkers,        sideCraftLMarkers,           LockMarker,     [3],     ResetLockMarker) \
  X(AimedShot,        SideCraftLAimedShot,      sideCraftLAimedShotPool,     LineShot,       [3],     ResetLineShot, ops) \
  X(EnemyGradedLine,  SideCraftLGradedLine1,    sideCraftLGradedLine1Pool,   LineShot,       [4],     ResetLineShot, ops) \
  X(EnemyGradedLine,  SideCraftLGradedLine2,    sideCraftLGradedLine2Pool,   LineShot,       [5],     ResetLineShot, ops) \
  X(DropShot,         SideCraftLDropShot1,      sideCraftLDropShot1Pool,     FallingShot,    [3],     ResetEnemyFallingShot, ops) \
  X(DropShot,         SideCraftLDropShot2,      sideCraftLDropShot2Pool,     FallingShot,    [3],     ResetEnemyFallingShot, ops) \
  X(DropShot,         SideCraftLDropShot3,      sideCraftLDropShot3Pool,     FallingShot,    [3],     ResetEnemyFallingShot, ops) \
  X(Family,           SideCraftR,               sideCraftRTable,             FlyerRecord,    [3],     ResetFlyerSlot, ops) \
  X(LockMarkers,      SideCraftRMarkers,        sideCraftRMarkers,           LockMarker,     [3],     ResetLockMarker) \
  X(AimedShot,        SideCraftRAimedShot,      sideCraftRAimedShotPool,     LineShot,       [3],     ResetLineShot, ops) \
  X(EnemyGradedLine,  SideCraftRGradedLine1,    sideCraftRGradedLine1Pool,   LineShot,       [4],     ResetLineShot, ops) \
  X(EnemyGradedLine,  SideCraftRGradedLine2,    sideCraftRGradedLine2Pool,   LineShot,       [5],     ResetLineShot, ops) \
  X(DropShot,         SideCraftRDropShot1,      sideCraftRDropShot1Pool,     FallingShot,    [3],     ResetEnemyFallingShot, ops) \
  X(DropShot,         SideCraftRDropShot2,      sideCraftRDropShot2Pool,     FallingShot,    [3],     ResetEnemyFallingShot, ops) \
  X(DropShot,         SideCraftRDropShot3,      sideCraftRDropShot3Pool,     FallingShot,    [3],     ResetEnemyFallingShot, ops) \
  X(Family,           CruiserL,                 cruiserLTable,               FlyerRecord,    [1],     ResetFlyerSlot, ops) \
  X(FanVolley,        CruiserLFanVolley1,       cruiserLFanVolley1Pool,      FanShot,        [25],    ResetFanShot, ops) \
  X(FanVolley,        CruiserLFanVolley2,       cruiserLFanVolley2Pool,      FanShot,        [15],    ResetFanShot, ops) \
  X(FanVolley,        CruiserLFanVolley3,       cruiserLFanVolley3Pool,      FanShot,        [15],    ResetFanShot, ops) \
  X(DropShot,         CruiserLDropShot1,        cruiserLDropShot1Pool,       FallingShot,    [1],     ResetEnemyFallingShot, ops) \
  X(DropShot,         CruiserLDropShot2,        cruiserLDropShot2Pool,       FallingShot,    [1],     ResetEnemyFallingShot, ops) \
  X(DropShot,         CruiserLDropShot3,        cruiserLDropShot3Pool,       FallingShot,    [1],     ResetEnemyFallingShot, ops) \
  X(DropShot,         CruiserLDropShot4,        cruiserLDropShot4Pool,       FallingShot,    [1],     ResetEnemyFallingShot, ops) \
  X(DropShot,         CruiserLDropShot5,        cruiserLDropShot5Pool,       FallingShot,    [1],     ResetEnemyFallingShot, ops) \
  X(Family,           CruiserR,                 cruiserRTable,               FlyerRecord,    [1],     ResetFlyerSlot, ops) \
  X(FanVolley,        CruiserRFanVolley1,       cruiserRFanVolley1Pool,      FanShot,        [25],    ResetFanShot, ops) \
  X(FanVolley,        CruiserRFanVolley2,       cruiserRFanVolley2Pool,      FanShot,        [15],    ResetFanShot, ops) \
  X(FanVolley,        CruiserRFanVolley3,       cruiserRFanVolley3Pool,      FanShot,        [15],    ResetFanShot, ops) \
  X(DropShot,         CruiserRDropShot1,        cruiserRDropShot1Pool,       FallingShot,    [1],     ResetEnemyFallingShot, ops) \
  X(DropShot,         CruiserRDropShot2,        cruiserRDropShot2Pool,       FallingShot,    [1],     ResetEnemyFallingShot, ops) \
  X(DropShot,         CruiserRDropShot3,        cruiserRDropShot3Pool,       FallingShot,    [1],     ResetEnemyFallingShot, ops) \
  X(DropShot,         CruiserRDropShot4,        cruiserRDropShot4Pool,       FallingShot,    [1],     ResetEnemyFallingShot, ops) \
  X(DropShot,         CruiserRDropShot5,        cruiserRDropShot5Pool,       FallingShot,    [1],     ResetEnemyFallingShot, ops) \
  X(Family,           DiverL,                   diverLTable,                 FlyerRecord,    [3],     ResetFlyerSlot, ops) \
  X(LockMarkers,      DiverLMarkers,            diverLMarkers,               LockMarker,     [3],     ResetLockMarker) \
  X(SlantStream,      DiverLSlantStream,        diverLSlantStreamPool,       FallingShot,    [15],    ResetEnemyFallingShot, ops) \
  X(DropShot,         DiverLDropShot1,          diverLDropShot1Pool,         FallingShot,    [3],     ResetEnemyFallingShot, ops) \
  X(DropShot,         DiverLDropShot2,          diverLDropShot2Pool,         FallingShot,    [3],     ResetEnemyFallingShot, ops) \
  X(DropShot,         DiverLDropShot3,          diverLDropShot3Pool,         FallingShot,    [3],     ResetEnemyFallingShot, ops) \
  X(DropShot,         DiverLDropShot4,          diverLDropShot4Pool,         FallingShot,    [3],     ResetEnemyFallingShot, ops) \
  X(DropShot,         DiverLDropShot5,          diverLDropShot5Pool,         FallingShot,    [3],     ResetEnemyFallingShot, ops) \
  X(Family,           FlankDiverL,              flankDiverLTable,            FlyerRecord,    [2],     ResetFlyerSlot, ops) \
  X(SlantStream,      FlankDiverLSlantStream,   flankDiverLSlantStreamPool,  FallingShot,    [10],    ResetEnemyFallingShot, ops) \
  X(DropShot,         FlankDiverLDropShot1,     flankDiverLDropShot1Pool,    FallingShot,    [2],     ResetEnemyFallingShot, ops) \
  X(DropShot,         FlankDiverLDropShot2,     flankDiverLDropShot2Pool,    FallingShot,    [2],     ResetEnemyFallingShot, ops) \
  X(DropShot,         FlankDiverLDropShot3,     flankDiverLDropShot3Pool,    FallingShot,    [2],     ResetEnemyFallingShot, ops) \
  X(DropShot,         FlankDiverLDropShot4,     flankDiverLDropShot4Pool,    FallingShot,    [2],     ResetEnemyFallingShot, ops) \
  X(DropShot,         FlankDiverLDropShot5,     flankDiverLDropShot5Pool,    FallingShot,    [2],     ResetEnemyFallingShot, ops) \
  X(Family,           DiverTrainL,              diverTrainLTable,            FormationRecord,[5],     ResetTrainSlot, ops) \
  X(DropShot,         DiverTrainLDropShot1,     diverTrainLDropShot1Pool,    FallingShot,    [5],     ResetEnemyFallingShot, ops) \
  X(DropShot,         DiverTrainLDropShot2,     diverTrainLDropShot2Pool,    FallingShot,    [5],     ResetEnemyFallingShot, ops) \
  X(DropShot,         DiverTrainLDropShot3,     diverTrainLDropShot3Pool,    FallingShot,    [5],     ResetEnemyFallingShot, ops) \
  X(DropShot,         DiverTrainLDropShot4,     diverTrainLDropShot4Pool,    FallingShot,    [5],     ResetEnemyFallingShot, ops) \
  X(DropShot,         DiverTrainLDropShot5,     diverTrainLDropShot5Pool,    FallingShot,    [5],     ResetEnemyFallingShot, ops) \
  X(Family,           DiverR,                   diverRTable,                 FlyerRecord,    [3],     ResetFlyerSlot, ops) \
  X(LockMarkers,      DiverRMarkers,            diverRMarkers,               LockMarker,     [3],     ResetLockMarker) \
  X(SlantStream,      DiverRSlantStream,        diverRSlantStreamPool,       FallingShot,    [15],    ResetEnemyFallingShot, ops) \
  X(DropShot,         DiverRDropShot1,          diverRDropShot1Pool,         FallingShot,    [3],     ResetEnemyFallingShot, ops) \
  X(DropShot,         DiverRDropShot2,          diverRDropShot2Pool,         FallingShot,    [3],     ResetEnemyFallingShot, ops) \
  X(DropShot,         DiverRDropShot3,          diverRDropShot3Pool,         FallingShot,    [3],     ResetEnemyFallingShot, ops) \
  X(DropShot,         DiverRDropShot4,          diverRDropShot4Pool,         FallingShot,    [3],     ResetEnemyFallingShot, ops) \
  X(DropShot,         DiverRDropShot5,          diverRDropShot5Pool,         FallingShot,    [3],     ResetEnemyFallingShot, ops) \
  X(Family,           FlankDiverR,              flankDiverRTable,            FlyerRecord,    [2],     ResetFlyerSlot, ops) \
  X(SlantStream,      FlankDiverRSlantStream,   flankDiverRSlantStreamPool,  FallingShot,    [10],    ResetEnemyFallingShot, ops) \
  X(DropShot,         FlankDiverRDropShot1,     flankDiverRDropShot1Pool,    FallingShot,    [2],     ResetEnemyFallingShot, ops) \
  X(DropShot,         FlankDiverRDropShot2,     flankDiverRDropShot2Pool,    FallingShot,    [2],     ResetEnemyFallingShot, ops) \
  X(DropShot,         FlankDiverRDropShot3,     flankDiverRDropShot3Pool,    FallingShot,    [2],     ResetEnemyFallingShot, ops) \
  X(DropShot,         FlankDiverRDropShot4,     flankDiverRDropShot4Pool,    FallingShot,    [2],     ResetEnemyFallingShot, ops) \
  X(DropShot,         FlankDiverRDropShot5,     flankDiverRDropShot5Pool,    FallingShot,    [2],     ResetEnemyFallingShot, ops) \
  X(Family,           DiverTrainR,              diverTrainRTable,            FormationRecord,[5],     ResetTrainSlot, ops) \
  X(DropShot,         DiverTrainRDropShot1,     diverTrainRDropShot1Pool,    FallingShot,    [5],     ResetEnemyFallingShot, ops) \
  X(DropShot,         DiverTrainRDropShot2,     diverTrainRDropShot2Pool,    FallingShot,    [5],     ResetEnemyFallingShot, ops) \
  X(DropShot,         DiverTrainRDropShot3,     diverTrainRDropShot3Pool,    FallingShot,    [5],     ResetEnemyFallingShot, ops) \
  X(DropShot,         DiverTrainRDropShot4,     diverTrainRDropShot4Pool,    FallingShot,    [5],     ResetEnemyFallingShot, ops) \
  X(DropShot,         DiverTrainRDropShot5,     diverTrainRDropShot5Pool,    FallingShot,    [5],     ResetEnemyFallingShot, ops) \
  X(Family,           TopWingL,                 topWingLTable,               FormationRecord,[5],     ResetWingSlot, ops) \
  X(EnemyGradedLine,  TopWingLGradedLine1,      topWingLGradedLine1Pool,     LineShot,       [4],     ResetLineShot, ops) \
  X(EnemyGradedLine,  TopWingLGradedLine2,      topWingLGradedLine2Pool,     LineShot,       [5],     ResetLineShot, ops) \
  X(Family,           TopWingR,                 topWingRTable,               FormationRecord,[5],     ResetWingSlot, ops) \
  X(EnemyGradedLine,  TopWingRGradedLine1,      topWingRGradedLine1Pool,     LineShot,       [4],     ResetLineShot, ops) \
  X(EnemyGradedLine,  TopWingRGradedLine2,      topWingRGradedLine2Pool,     LineShot,       [5],     ResetLineShot, ops) \
  X(Family,           BottomWingL,              bottomWingLTable,            FormationRecord,[5],     ResetWingSlot, ops) \
  X(EnemyGradedLine,  BottomWingLGradedLine1,   bottomWingLGradedLine1Pool,  LineShot,       [4],     ResetLineShot, ops) \
  X(EnemyGradedLine,  BottomWingLGradedLine2,   bottomWingLGradedLine2Pool,  LineShot,       [5],     ResetLineShot, ops) \
  X(Family,           BottomWingR,              bottomWingRTable,            FormationRecord,[5],     ResetWingSlot, ops) \
  X(EnemyGradedLine,  BottomWingRGradedLine1,   bottomWingRGradedLine1Pool,  LineShot,       [4],     ResetLineShot, ops) \
  X(EnemyGradedLine,  BottomWingRGradedLine2,   bottomWingRGradedLine2Pool,  LineShot,       [5],     ResetLineShot, ops) \
  X(Family,           FlankWingL,               flankWingLTable,             FormationRecord,[5],     ResetWingSlot, ops) \
  X(AimedShot,        FlankWingLAimedShot,      flankWingLAimedShotPool,     LineShot,       [5],     ResetLineShot, ops) \
  X(Family,           FlankWingR,               flankWingRTable,             FormationRecord,[5],     ResetWingSlot, ops) \
  X(AimedShot,        FlankWingRAimedShot,      flankWingRAimedShotPool,     LineShot,       [5],     ResetLineShot, ops) \
  X(Family,           RiseWingL,                riseWingLTable,              FormationRecord,[5],     ResetWingSlot, ops) \
  X(AimedShot,        RiseWingLAimedShot,       riseWingLAimedShotPool,      LineShot,       [5],     ResetLineShot, ops) \
  X(Family,           RiseWingR,                riseWingRTable,              FormationRecord,[5],     ResetWingSlot, ops) \
  X(AimedShot,        RiseWingRAimedShot,       riseWingRAimedShotPool,      LineShot,       [5],     ResetLineShot, ops)
// clang-format on

MOKSELA_ENEMY_POOLS(MOKSELA_POOL_DECLARE)

// The list as a table, in reset order.
PoolTable EnemyPoolTable();
