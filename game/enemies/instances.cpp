// Every built family and bullet group of the enemy squadrons as one
// description each, and their operations written from the pool list: a
// line of game/enemies/pools.h marked `ops` gets the operations of its kind
// over the description named k<Name> here.
#include <type_traits>

#include "game/enemies/bullets.h"
#include "game/enemies/families.h"
#include "game/enemies/family.h"
#include "game/enemies/pools.h"
#include "game/shell/assets.h"

namespace {

// ---- Families ----

constexpr SpawnDraw Draw(SpawnWord w, int range, float base) { return {w, range, base, false}; }

constexpr ExitBounds kFallsOut = {kNoBound, kNoBound, kNoBound, kScreenBottom};

// The gunship falls straight down with its flame drawn after the body.
constexpr FlyerDesc kGunship = {Field(0),
                                Fixed(-80),
                                {Draw(SpawnWord::X, 310, 130), Draw(SpawnWord::Vy, 60, 70)},
                                2,
                                nullptr,
                                false,
                                0,
                                MarkerOnExit::Never,
                                {},
                                Fixed(0),
                                true,
                                SideMotion::None,
                                0,
                                kFallsOut,
                                Fixed(kParkX),
                                &imgSZAK10,
                                70,
                                80,
                                false,
                                &imgZFIRE1,
                                1,
                                {25, 0},
                                {-55, 0},
                                true,
                                &FlyerRecord::frame2,
                                {&kPuffCluster, &kPuffClusterPlain, 9, WreckMotion::Stops},
                                &FlyerRecord::frame1,
                                false,
                                true};

// Both light fighters drift right.
constexpr FlyerDesc LightFighter(float entryX) {
  return {Field(entryX),
          Fixed(-60),
          {Draw(SpawnWord::Vx, 10, 0), Draw(SpawnWord::Vy, 180, 60)},
          2,
          nullptr,
          false,
          0,
          MarkerOnExit::Never,
          {},
          Fixed(0),
          true,
          SideMotion::Vx,
          1,
          kFallsOut,
          Fixed(kParkX),
          &imgSZAK1,
          60,
          60,
          false,
          nullptr,
          0,
          {0, 0},
          {0, 0},
          false,
          &FlyerRecord::frame2,
          {&kPuffSingle, &kPuffSinglePlain, 7, WreckMotion::Stops},
          &FlyerRecord::frame1,
          false,
          true};
}
constexpr FlyerDesc kLightFighterL = LightFighter(140);
constexpr FlyerDesc kLightFighterR = LightFighter(440);

// The divers and flank divers: diagonal dives, a lock-on marker per slot
// shared between the two families of a side.
constexpr ExitBounds kDiverExit = {Field(10), Field(540), Fixed(-90), kScreenBottom};
constexpr ExitBounds kDiverMarkerKeep = {Field(70), Field(540), Fixed(-70), kScreenBottom};
constexpr FlyerDesc Diver(float entryX, float entryY, int vxRange, float vxBase, int vyRange, float vyBase, float side,
                          LockMarker* markers, const int* body, const PuffSet* puffs, WreckMotion wreck) {
  return {Field(entryX),
          Fixed(entryY),
          {Draw(SpawnWord::Vx, vxRange, vxBase), Draw(SpawnWord::Vy, vyRange, vyBase)},
          2,
          markers,
          true,
          15,
          MarkerOnExit::AnyExit,
          kDiverMarkerKeep,
          Field(290),
          true,
          SideMotion::Vx,
          side,
          kDiverExit,
          Field(275),
          body,
          90,
          90,
          true,
          nullptr,
          0,
          {0, 0},
          {0, 0},
          false,
          &FlyerRecord::frame1,
          {puffs, &kPuffSinglePlain, 7, wreck},
          &FlyerRecord::frame2,
          true,
          false};
}
//                                   entry      vx       vy      side markers        body        puffs         wreck
constexpr FlyerDesc kDiverL =
    Diver(10, -90, 70, 60, 70, 70, 1, diverLMarkers, &imgSZAK21, &kPuffSingle, WreckMotion::Drifts);
constexpr FlyerDesc kDiverR =
    Diver(540, -90, 70, 60, 70, 70, -1, diverRMarkers, &imgSZAK22, &kPuffSingle, WreckMotion::Drifts);
constexpr FlyerDesc kFlankDiverL =
    Diver(10, 60, 80, 70, 80, 80, 1, diverLMarkers, &imgSZAK21, &kPuffDebris, WreckMotion::Drifts);
constexpr FlyerDesc kFlankDiverR =
    Diver(540, 60, 80, 70, 80, 80, -1, diverRMarkers, &imgSZAK22, &kPuffDebris, WreckMotion::Stops);

// Diver trains: launched 100 calls apart onto one diagonal.
constexpr FormationDesc DiverTrain(float entryX, float vx, const int* body, WreckMotion wreck) {
  return {500,
          100,
          false,
          Field(entryX),
          Fixed(20),
          vx,
          200,
          false,
          0,
          nullptr,
          0,
          101,
          1,
          FireGate::Always,
          {nullptr, nullptr},
          kDiverExit,
          body,
          90,
          90,
          nullptr,
          0,
          true,
          {&kPuffDebris, &kPuffSinglePlain, 7, wreck},
          true};
}
constexpr FormationDesc kDiverTrainL = DiverTrain(10, 200, &imgSZAK21, WreckMotion::Drifts);
constexpr FormationDesc kDiverTrainR = DiverTrain(540, -200, &imgSZAK22, WreckMotion::Stops);

// Flank wings run sideways and turn down, rise wings turn up; both fire in
// the second window and bank through five cells, from cell 4 to cell 0.
constexpr ScheduleWindow kFlankWingWindows[] = {
    {0, 10, 220, 0, -1}, {11, 20, 220, 110, 0}, {21, 30, 220, 210, -1}, {31, 40, 220, 310, -1}, {41, 100, 0, 410, -1}};
constexpr ScheduleWindow kRiseWingWindows[] = {{0, 10, 220, 0, -1},
                                               {11, 20, 220, -110, 0},
                                               {21, 30, 220, -210, -1},
                                               {31, 40, 220, -310, -1},
                                               {41, 100, 0, -410, -1}};
constexpr CellWindow kWingCellsDown[] = {{0, 10, 4}, {10, 20, 3}, {20, 30, 2}, {30, 40, 1}, {40, 100, 0}};

constexpr FormationDesc Wing(float entryX, float entryY, float rate, const ScheduleWindow* windows, float side,
                             FireGate gate, void (*fire)(), ExitBounds exit, const int* body, const PuffSet* puffs) {
  return {150,
          30,
          false,
          Field(entryX),
          Fixed(entryY),
          0,
          0,
          true,
          rate,
          windows,
          5,
          101,
          side,
          gate,
          {fire, nullptr},
          exit,
          body,
          100,
          100,
          kWingCellsDown,
          5,
          false,
          {puffs, &kPuffSinglePlain, 7, WreckMotion::StopsWhenBlended},
          false};
}
constexpr ExitBounds kFlankWingLExit = {kNoBound, Field(540), kNoBound, kScreenBottom};
constexpr ExitBounds kFlankWingRExit = {Field(0), kNoBound, kNoBound, kScreenBottom};
constexpr ExitBounds kRiseWingLExit = {kNoBound, Field(540), Fixed(-100), kNoBound};
constexpr ExitBounds kRiseWingRExit = {Field(0), kNoBound, Fixed(-100), kNoBound};
//                                       entry    rate windows          side gate                      fire exit body
//                                       explosion
constexpr FormationDesc kFlankWingL = Wing(0, 100, 30, kFlankWingWindows, 1, FireGate::Always, FlankWingLAimedShotFire,
                                           kFlankWingLExit, &imgSZAK30, &kPuffSixB);
constexpr FormationDesc kFlankWingR = Wing(540, 100, 25, kFlankWingWindows, -1, FireGate::Always,
                                           FlankWingRAimedShotFire, kFlankWingRExit, &imgSZAK31, &kPuffSixB);
constexpr FormationDesc kRiseWingL = Wing(0, 240, 30, kRiseWingWindows, 1, FireGate::GameMode2OrHard,
                                          RiseWingLAimedShotFire, kRiseWingLExit, &imgSZAK32, &kPuffSixA);
constexpr FormationDesc kRiseWingR = Wing(540, 240, 30, kRiseWingWindows, -1, FireGate::GameMode2OrHard,
                                          RiseWingRAimedShotFire, kRiseWingRExit, &imgSZAK33, &kPuffSixA);

// ---- Bullet groups ----

constexpr BulletLook kArrow302 = {BulletBlit::Rotated, &imgVALL302, 30, 30, 0, 0, 0, 0, 30, 30};
constexpr BulletLook kBall16 = {BulletBlit::Cells, &imgVAL16241, 16, 16, 0, 24, 0, 0, 0, 0};
constexpr BulletLook kDrop13 = {BulletBlit::Cells, &imgVAL13, 16, 16, 0, 0, 0, 0, 0, 0};

constexpr AimedShotDesc kLightFighterShot = {
    15, 50, 15, 100, 100, 2, {40, 80}, {30, 80}, 30, kScreenRight, {0, 30, 10, 30}, kArrow302};
constexpr AimedShotDesc kWingShot = {42,     50, 22, 100, 210, 0, {1, 1}, {0, 0}, 16, Field(540), {14, 30, 24, 30},
                                     kBall16};

constexpr auto kLightFighterLAimedShot = OwnedBy(lightFighterLTable, kLightFighterShot);
constexpr auto kLightFighterRAimedShot = OwnedBy(lightFighterRTable, kLightFighterShot);
constexpr auto kFlankWingLAimedShot = OwnedBy(flankWingLTable, kWingShot);
constexpr auto kFlankWingRAimedShot = OwnedBy(flankWingRTable, kWingShot);
constexpr auto kRiseWingLAimedShot = OwnedBy(riseWingLTable, kWingShot);
constexpr auto kRiseWingRAimedShot = OwnedBy(riseWingRTable, kWingShot);

constexpr auto kGunshipStream =
    OwnedBy(gunshipTable, FallingGroupDesc{5,
                                           27,
                                           66,
                                           0,
                                           {140, 160, 180, 200, 220},
                                           {0, 0, 0, 0, 0},
                                           RowSpeeds::AllVy,
                                           0,
                                           16,
                                           true,
                                           {14, 30, 10, 30},
                                           {BulletBlit::Cells, &imgVAL15L, 15, 30, 0, 0, 0, 0, 0, 0}});

// Slant streams fly at 45°: the left twin down and right, the right twin
// down and left, each from its own cell of one picture.
constexpr FallingGroupDesc SlantStream(float muzzleX, float side, int cellLeft) {
  return {5,
          muzzleX,
          50,
          0,
          {140, 160, 180, 200, 220},
          {side * 140, side * 160, side * 180, side * 200, side * 220},
          RowSpeeds::AllVyAndVx,
          1,
          30,
          true,
          {0, 30, 10, 30},
          {BulletBlit::Cells, &imgVAL151L, 30, 30, cellLeft, 0, 0, 0, 0, 0}};
}
constexpr auto kDiverLSlantStream = OwnedBy(diverLTable, SlantStream(50, 1, 0));
constexpr auto kDiverRSlantStream = OwnedBy(diverRTable, SlantStream(10, -1, 30));
constexpr auto kFlankDiverLSlantStream = OwnedBy(flankDiverLTable, SlantStream(50, 1, 0));
constexpr auto kFlankDiverRSlantStream = OwnedBy(flankDiverRTable, SlantStream(10, -1, 30));

// The divers' five drop shots, the same for every diver family and not
// mirrored for the right-hand ones.
constexpr FallingGroupDesc DiverDrop(float muzzleX, float muzzleY, float vx, float sideways, float boxTop) {
  return {1, muzzleX, muzzleY, 0, {130}, {vx}, RowSpeeds::Own, sideways, 16, false, {14, 30, boxTop, 30}, kDrop13};
}
constexpr FallingGroupDesc kDiverDrops[5] = {DiverDrop(37, 40, 0, 0, 24), DiverDrop(37, 44, 20, -1, 24),
                                             DiverDrop(37, 44, 20, 1, 24), DiverDrop(37, 30, 40, -1, 24),
                                             DiverDrop(42, 30, 40, 1, 20)};
#define MOKSELA_DIVER_DROPS(Family, table)                              \
  constexpr auto k##Family##DropShot1 = OwnedBy(table, kDiverDrops[0]); \
  constexpr auto k##Family##DropShot2 = OwnedBy(table, kDiverDrops[1]); \
  constexpr auto k##Family##DropShot3 = OwnedBy(table, kDiverDrops[2]); \
  constexpr auto k##Family##DropShot4 = OwnedBy(table, kDiverDrops[3]); \
  constexpr auto k##Family##DropShot5 = OwnedBy(table, kDiverDrops[4]);
MOKSELA_DIVER_DROPS(DiverL, diverLTable)
MOKSELA_DIVER_DROPS(DiverR, diverRTable)
MOKSELA_DIVER_DROPS(FlankDiverL, flankDiverLTable)
MOKSELA_DIVER_DROPS(FlankDiverR, flankDiverRTable)
MOKSELA_DIVER_DROPS(DiverTrainL, diverTrainLTable)
MOKSELA_DIVER_DROPS(DiverTrainR, diverTrainRTable)
#undef MOKSELA_DIVER_DROPS

// The gunship's chains leave the craft to the lower left and lower right.
constexpr SwingingChainDesc GunshipChain(float side, float drawBase, const int* picture) {
  return {side,
          static_cast<float>(side * kPi / 5),
          20,
          20,
          {223, 231, 238, 244, 248, 251, 253},
          drawBase,
          picture,
          {0, 30, 10, 30}};
}
constexpr auto kGunshipSwingingChain1 = OwnedBy(gunshipTable, GunshipChain(-1, 0, &imgVALL3015));
constexpr auto kGunshipSwingingChain2 = OwnedBy(gunshipTable, GunshipChain(1, 360, &imgVALL3016));

// ---- Pools seen as flat runs of records ----

template <class T>
auto* FirstRecord(T& pool) {
  if constexpr (std::rank_v<T> == 2)
    return &pool[0][0];
  else
    return &pool[0];
}
template <class T>
constexpr int Count(const T& pool) {
  return static_cast<int>(RecordCount(pool));
}

}  // namespace

// ---- The operations, from the pool list ----

#define MOKSELA_FAMILY_OPS_FlyerRecord(Name, pool)                 \
  void Name##Spawn() { FlyerSpawn(pool, Count(pool), k##Name); }   \
  void Name##Update() { FlyerUpdate(pool, Count(pool), k##Name); } \
  void Name##Draw() { FlyerDraw(pool, Count(pool), k##Name); }
#define MOKSELA_FAMILY_OPS_FormationRecord(Name, pool)                 \
  void Name##Spawn() { FormationSpawn(pool, Count(pool), k##Name); }   \
  void Name##SpawnOne(int i) { FormationSpawnOne(pool, i, k##Name); }  \
  void Name##Update() { FormationUpdate(pool, Count(pool), k##Name); } \
  void Name##Draw() { FormationDraw(pool, Count(pool), k##Name); }
#define MOKSELA_OPS_Family(Name, pool, Record, dims, reset, ...) \
  MOKSELA_IF_OPS_##__VA_ARGS__(MOKSELA_FAMILY_OPS_##Record(Name, pool))

#define MOKSELA_AIMED_SHOT_OPS(Name, pool)                                                       \
  void Name##Fire() { AimedShotFire(pool, k##Name.owner, 0, k##Name.ownerSlots, k##Name.desc); } \
  void Name##Move() { AimedShotMove(pool, 0, Count(pool), k##Name.desc); }                       \
  void Name##Draw() { AimedShotDraw(pool, 0, Count(pool), k##Name.desc.look); }
#define MOKSELA_OPS_AimedShot(Name, pool, Record, dims, reset, ...) \
  MOKSELA_IF_OPS_##__VA_ARGS__(MOKSELA_AIMED_SHOT_OPS(Name, pool))

#define MOKSELA_FIXED_LINE_OPS(Name, pool)                                                   \
  void Name##Fire() { FixedGradedLineFire(pool, Count(pool), k##Name.owner, k##Name.desc); } \
  void Name##Move() { FixedGradedLineMove(pool, Count(pool), k##Name.desc); }                \
  void Name##Draw() { FixedGradedLineDraw(pool, Count(pool), k##Name.desc); }
#define MOKSELA_OPS_EnemyGradedLine(Name, pool, Record, dims, reset, ...) \
  MOKSELA_IF_OPS_##__VA_ARGS__(MOKSELA_FIXED_LINE_OPS(Name, pool))

#define MOKSELA_SLOT_LINE_OPS(Name, pool)                                                             \
  void Name##Fire() { SlotGradedLineFire(pool, k##Name.owner, 0, k##Name.ownerSlots, k##Name.desc); } \
  void Name##Move() { SlotGradedLineMove(pool, 0, Count(pool) / 5, k##Name.desc); }                   \
  void Name##Draw() { SlotGradedLineDraw(pool, 0, Count(pool) / 5, k##Name.desc.look); }
#define MOKSELA_OPS_SlotGradedLine(Name, pool, Record, dims, reset, ...) \
  MOKSELA_IF_OPS_##__VA_ARGS__(MOKSELA_SLOT_LINE_OPS(Name, pool))

#define MOKSELA_FALLING_OPS(Name, pool)                                                                       \
  void Name##Fire() { FallingGroupFire(FirstRecord(pool), k##Name.owner, k##Name.ownerSlots, k##Name.desc); } \
  void Name##Move() { FallingGroupMove(FirstRecord(pool), Count(pool), k##Name.desc); }                       \
  void Name##Draw() { FallingGroupDraw(FirstRecord(pool), Count(pool), k##Name.desc); }
#define MOKSELA_OPS_DropShot(Name, pool, Record, dims, reset, ...) \
  MOKSELA_IF_OPS_##__VA_ARGS__(MOKSELA_FALLING_OPS(Name, pool))
#define MOKSELA_OPS_Stream MOKSELA_OPS_DropShot
#define MOKSELA_OPS_SlantStream MOKSELA_OPS_DropShot

#define MOKSELA_CHAIN_OPS(Name, pool)                                                             \
  void Name##Fire() { SwingingChainFire(pool, k##Name.owner, k##Name.ownerSlots, k##Name.desc); } \
  void Name##Move() { SwingingChainMove(pool, Count(pool) / 7, k##Name.desc); }                   \
  void Name##Draw() { SwingingChainDraw(pool, Count(pool) / 7, k##Name.desc); }
#define MOKSELA_OPS_SwingingChain(Name, pool, Record, dims, reset, ...) \
  MOKSELA_IF_OPS_##__VA_ARGS__(MOKSELA_CHAIN_OPS(Name, pool))

#include "game/enemies/pool_ops.h"

MOKSELA_ENEMY_POOLS(MOKSELA_OPS)
