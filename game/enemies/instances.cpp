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

// A twin's description: another one with a few fields changed.
template <class Desc, class Change>
constexpr Desc With(Desc d, Change change) {
  change(d);
  return d;
}

constexpr ExitBounds kFallsOut = {.bottom = kScreenBottom};

// The gunship falls straight down with its flame drawn after the body.
constexpr FlyerDesc kGunship = {
    .entryX = Field(0),
    .entryY = Fixed(-80),
    .draws = {Draw(SpawnWord::X, 310, 130), Draw(SpawnWord::Vy, 60, 70)},
    .drawCount = 2,
    .exit = kFallsOut,
    .body = &imgSZAK10,
    .bodyW = 70,
    .bodyH = 80,
    .flame = &imgZFIRE1,
    .flameCount = 1,
    .flameDx = {25},
    .flameDy = {-55},
    .flamesAfterBody = true,
    .flameFrame = &FlyerRecord::frame2,
    .explosion = {.blended = &kPuffCluster, .plain = &kPuffClusterPlain, .lastFrame = 9},
    .explosionFrame = &FlyerRecord::frame1,
    .endClearsHitGuard = true,
};

// Both light fighters drift right.
constexpr FlyerDesc kLightFighterL = {
    .entryX = Field(140),
    .entryY = Fixed(-60),
    .draws = {Draw(SpawnWord::Vx, 10, 0), Draw(SpawnWord::Vy, 180, 60)},
    .drawCount = 2,
    .sideMotion = SideMotion::Vx,
    .side = 1,
    .exit = kFallsOut,
    .body = &imgSZAK1,
    .bodyW = 60,
    .bodyH = 60,
    .explosion = {.blended = &kPuffSingle, .plain = &kPuffSinglePlain},
    .explosionFrame = &FlyerRecord::frame1,
    .endClearsHitGuard = true,
};
constexpr FlyerDesc kLightFighterR = With(kLightFighterL, [](FlyerDesc& d) { d.entryX = Field(440); });

// The divers and flank divers: diagonal dives, a lock-on marker per slot
// shared between the two families of a side.
constexpr ExitBounds kDiverExit = {Field(10), Field(540), Fixed(-90), kScreenBottom};
constexpr FlyerDesc kDiverL = {
    .entryX = Field(10),
    .entryY = Fixed(-90),
    .draws = {Draw(SpawnWord::Vx, 70, 60), Draw(SpawnWord::Vy, 70, 70)},
    .drawCount = 2,
    .markers = diverLMarkers,
    .spawnClearsMarker = true,
    .markerOffset = 15,
    .markerOnExit = MarkerOnExit::AnyExit,
    .markerKeep = {Field(70), Field(540), Fixed(-70), kScreenBottom},
    .markerNeutralX = Field(290),
    .sideMotion = SideMotion::Vx,
    .side = 1,
    .exit = kDiverExit,
    .parkX = Field(275),
    .body = &imgSZAK21,
    .bodyW = 90,
    .bodyH = 90,
    .bodyNeedsActive = true,
    .explosion = {.blended = &kPuffSingle, .plain = &kPuffSinglePlain, .wreck = WreckMotion::Drifts},
    .explosionNeedsActive = true,
};
constexpr FlyerDesc kDiverR = With(kDiverL, [](FlyerDesc& d) {
  d.entryX = Field(540);
  d.markers = diverRMarkers;
  d.side = -1;
  d.body = &imgSZAK22;
});
constexpr FlyerDesc kFlankDiverL = With(kDiverL, [](FlyerDesc& d) {
  d.entryY = Fixed(60);
  d.draws[0] = Draw(SpawnWord::Vx, 80, 70);
  d.draws[1] = Draw(SpawnWord::Vy, 80, 80);
  d.explosion.blended = &kPuffDebris;
});
constexpr FlyerDesc kFlankDiverR = With(kFlankDiverL, [](FlyerDesc& d) {
  d.entryX = Field(540);
  d.markers = diverRMarkers;
  d.side = -1;
  d.body = &imgSZAK22;
  d.explosion.wreck = WreckMotion::Stops;
});

// Diver trains: launched 100 calls apart onto one diagonal.
constexpr FormationDesc kDiverTrainL = {
    .launchLimit = 500,
    .launchStep = 100,
    .entryX = Field(10),
    .entryY = Fixed(20),
    .launchVx = 200,
    .launchVy = 200,
    .timerWrap = 101,
    .exit = kDiverExit,
    .body = &imgSZAK21,
    .cellW = 90,
    .cellH = 90,
    .bodyNeedsActive = true,
    .explosion = {.blended = &kPuffDebris, .plain = &kPuffSinglePlain, .wreck = WreckMotion::Drifts},
    .explosionNeedsActive = true,
};
constexpr FormationDesc kDiverTrainR = With(kDiverTrainL, [](FormationDesc& d) {
  d.entryX = Field(540);
  d.launchVx = -200;
  d.body = &imgSZAK22;
  d.explosion.wreck = WreckMotion::Stops;
});

// Flank wings run sideways and turn down, rise wings turn up; both fire in
// the second window and bank through five cells, from cell 4 to cell 0.
// clang-format off
constexpr ScheduleWindow kFlankWingWindows[] = {
  // lo  hi   vx   vy    fire
    {0,  10,  220, 0,    -1},
    {11, 20,  220, 110,  0},
    {21, 30,  220, 210,  -1},
    {31, 40,  220, 310,  -1},
    {41, 100, 0,   410,  -1},
};
constexpr ScheduleWindow kRiseWingWindows[] = {
  // lo  hi   vx   vy    fire
    {0,  10,  220, 0,    -1},
    {11, 20,  220, -110, 0},
    {21, 30,  220, -210, -1},
    {31, 40,  220, -310, -1},
    {41, 100, 0,   -410, -1},
};
constexpr CellWindow kWingCellsDown[] = {
  // lo  hi   cell
    {0,  10,  4},
    {10, 20,  3},
    {20, 30,  2},
    {30, 40,  1},
    {40, 100, 0},
};
// clang-format on

constexpr FormationDesc kFlankWingL = {
    .launchLimit = 150,
    .launchStep = 30,
    .entryX = Field(0),
    .entryY = Fixed(100),
    .launchResetsTimer = true,
    .timerRate = 30,
    .windows = kFlankWingWindows,
    .windowCount = 5,
    .timerWrap = 101,
    .side = 1,
    .fire = {FlankWingLAimedShotFire},
    .exit = {.right = Field(540), .bottom = kScreenBottom},
    .body = &imgSZAK30,
    .cellW = 100,
    .cellH = 100,
    .cells = kWingCellsDown,
    .cellCount = 5,
    .explosion = {.blended = &kPuffSixB, .plain = &kPuffSinglePlain, .wreck = WreckMotion::StopsWhenBlended},
};
constexpr FormationDesc kFlankWingR = With(kFlankWingL, [](FormationDesc& d) {
  d.entryX = Field(540);
  d.timerRate = 25;
  d.side = -1;
  d.fire[0] = FlankWingRAimedShotFire;
  d.exit = {.left = Field(0), .bottom = kScreenBottom};
  d.body = &imgSZAK31;
});
constexpr FormationDesc kRiseWingL = With(kFlankWingL, [](FormationDesc& d) {
  d.entryY = Fixed(240);
  d.windows = kRiseWingWindows;
  d.gate = FireGate::GameMode2OrHard;
  d.fire[0] = RiseWingLAimedShotFire;
  d.exit = {.right = Field(540), .top = Fixed(-100)};
  d.body = &imgSZAK32;
  d.explosion.blended = &kPuffSixA;
});
constexpr FormationDesc kRiseWingR = With(kRiseWingL, [](FormationDesc& d) {
  d.entryX = Field(540);
  d.side = -1;
  d.fire[0] = RiseWingRAimedShotFire;
  d.exit = {.left = Field(0), .top = Fixed(-100)};
  d.body = &imgSZAK33;
});

// ---- Bullet groups ----

constexpr BulletLook kArrow302 = {
    .blit = BulletBlit::Rotated, .picture = &imgVALL302, .cellW = 30, .cellH = 30, .right = 30, .bottom = 30};
constexpr BulletLook kBall16 = {.picture = &imgVAL16241, .cellW = 16, .cellH = 16, .frames = 24};
constexpr BulletLook kDrop13 = {.picture = &imgVAL13, .cellW = 16, .cellH = 16};

constexpr AimedShotDesc kLightFighterShot = {
    .muzzleX = 15,
    .muzzleY = 50,
    .aim = 15,
    .speedRange = 100,
    .speedBase = 100,
    .throwaways = 2,
    .throwRange = {40, 80},
    .throwBase = {30, 80},
    .size = 30,
    .right = kScreenRight,
    .box = {0, 30, 10, 30},
    .look = kArrow302,
};
constexpr AimedShotDesc kWingShot = {
    .muzzleX = 42,
    .muzzleY = 50,
    .aim = 22,
    .speedRange = 100,
    .speedBase = 210,
    .size = 16,
    .right = Field(540),
    .box = {14, 30, 24, 30},
    .look = kBall16,
};

constexpr auto kLightFighterLAimedShot = OwnedBy(lightFighterLTable, kLightFighterShot);
constexpr auto kLightFighterRAimedShot = OwnedBy(lightFighterRTable, kLightFighterShot);
constexpr auto kFlankWingLAimedShot = OwnedBy(flankWingLTable, kWingShot);
constexpr auto kFlankWingRAimedShot = OwnedBy(flankWingRTable, kWingShot);
constexpr auto kRiseWingLAimedShot = OwnedBy(riseWingLTable, kWingShot);
constexpr auto kRiseWingRAimedShot = OwnedBy(riseWingRTable, kWingShot);

constexpr auto kGunshipStream = OwnedBy(gunshipTable, FallingGroupDesc{
                                                          .perSlot = 5,
                                                          .muzzleX = 27,
                                                          .muzzleY = 66,
                                                          .vy = {140, 160, 180, 200, 220},
                                                          .row = RowSpeeds::AllVy,
                                                          .height = 16,
                                                          .testsBomb = true,
                                                          .box = {14, 30, 10, 30},
                                                          .look = {.picture = &imgVAL15L, .cellW = 15, .cellH = 30},
                                                      });

// Slant streams fly at 45°: the left twin down and right, the right twin
// down and left, each from its own cell of one picture.
constexpr FallingGroupDesc kSlantStreamL = {
    .perSlot = 5,
    .muzzleX = 50,
    .muzzleY = 50,
    .vy = {140, 160, 180, 200, 220},
    .vx = {140, 160, 180, 200, 220},
    .row = RowSpeeds::AllVyAndVx,
    .sideways = 1,
    .height = 30,
    .testsBomb = true,
    .box = {0, 30, 10, 30},
    .look = {.picture = &imgVAL151L, .cellW = 30, .cellH = 30},
};
constexpr FallingGroupDesc kSlantStreamR = With(kSlantStreamL, [](FallingGroupDesc& d) {
  d.muzzleX = 10;
  for (float& vx : d.vx) vx = -vx;
  d.look.cellLeft = 30;
});
constexpr auto kDiverLSlantStream = OwnedBy(diverLTable, kSlantStreamL);
constexpr auto kDiverRSlantStream = OwnedBy(diverRTable, kSlantStreamR);
constexpr auto kFlankDiverLSlantStream = OwnedBy(flankDiverLTable, kSlantStreamL);
constexpr auto kFlankDiverRSlantStream = OwnedBy(flankDiverRTable, kSlantStreamR);

// The divers' five drop shots, the same for every diver family and not
// mirrored for the right-hand ones.
constexpr FallingGroupDesc DiverDrop(float muzzleX, float muzzleY, float vx, float sideways, float boxTop) {
  return {.muzzleX = muzzleX,
          .muzzleY = muzzleY,
          .vy = {130},
          .vx = {vx},
          .sideways = sideways,
          .height = 16,
          .box = {14, 30, boxTop, 30},
          .look = kDrop13};
}
// clang-format off
constexpr FallingGroupDesc kDiverDrops[5] = {
  //        muzzle   vx  sideways box top
  DiverDrop(37, 40,  0,  0,       24),
  DiverDrop(37, 44,  20, -1,      24),
  DiverDrop(37, 44,  20, 1,       24),
  DiverDrop(37, 30,  40, -1,      24),
  DiverDrop(42, 30,  40, 1,       20),
};
// clang-format on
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
constexpr SwingingChainDesc kGunshipChain1 = {
    .side = -1,
    .startAngle = static_cast<float>(-1 * kPi / 5),
    .originX = 20,
    .originY = 20,
    .speeds = {223, 231, 238, 244, 248, 251, 253},
    .drawBase = 0,
    .picture = &imgVALL3015,
    .box = {0, 30, 10, 30},
};
constexpr SwingingChainDesc kGunshipChain2 = With(kGunshipChain1, [](SwingingChainDesc& d) {
  d.side = 1;
  d.startAngle = static_cast<float>(1 * kPi / 5);
  d.drawBase = 360;
  d.picture = &imgVALL3016;
});
constexpr auto kGunshipSwingingChain1 = OwnedBy(gunshipTable, kGunshipChain1);
constexpr auto kGunshipSwingingChain2 = OwnedBy(gunshipTable, kGunshipChain2);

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
