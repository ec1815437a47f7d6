// Every enemy family in a whole run of the game on the headless platform,
// with a sound device: a test scene in place of stage 1 spawns one family,
// lets it fly out, has each of its bullet groups fire, puts the ship in a
// bullet's way and destroys a craft with a player's shot, listening for the
// explosion sound.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/draw.h"
#include "engine/sound.h"
#include "engine/system.h"
#include "engine/trunc.h"
#include "game/enemies/destroy.h"
#include "game/enemies/families.h"
#include "game/player/lock_on.h"
#include "game/player/player.h"
#include "game/player/pools.h"
#include "game/shell/assets.h"
#include "game/shell/program.h"
#include "game/shell/resets.h"
#include "game/shell/scenes.h"
#include "game/shell/state.h"
#include "platform/headless/headless.h"
#include "tools/headless/harness.h"

namespace {

// A bullet on the screen and where it is heading, px per second.
struct Shot {
  // Position in screen px, with y growing downward (playerY 700 is below the screen). The velocity
  // is what the finder derives from its pool record, so the test can predict where the bullet will
  // be one frameDelta later.
  float x, y, vx, vy;
};
using ShotFinder = std::function<bool(Shot&)>;

// Aimed records: line shots, fan shots and the spinners' fan shots.
template <class Rec>
ShotFinder Lines(Rec* pool, int n) {
  // The returned finder captures the pool pointer and count by value. For a two-dimensional pool
  // the caller passes &pool[0][0] and the total count, so the loop walks the rows one after
  // another in memory order.
  return [pool, n](Shot& s) {
    for (int i = 0; i < n; ++i) {
      const Rec& r = pool[i];
      // Only the first active record inside the window x in (0, 620), y in (40, 400) is taken. A
      // bullet still in the top band or near an edge is skipped, which leaves room to place the
      // ship around it.
      if (r.active && r.x > 0 && r.x < 620 && r.y > 40 && r.y < 400) {
        // The velocity comes from the polar angle and speed. For example, angle π/2 with speed 200
        // gives (0, 200): straight down at 200 px per second.
        s = {r.x, r.y, std::cos(r.angle) * r.speed, std::sin(r.angle) * r.speed};
        return true;
      }
    }
    // False while no bullet of the group is in the window, so the caller keeps passing frames.
    return false;
  };
}
// Falling records carry vx and vy directly. The sideways factor scales only vx: 0 drops the
// sideways drift, -1 mirrors it and 1 keeps it. For example, vx 30 with sideways -1 is reported as
// -30.
ShotFinder Falling(FallingShot* pool, int n, float sideways) {
  return [pool, n, sideways](Shot& s) {
    for (int i = 0; i < n; ++i) {
      const FallingShot& r = pool[i];
      if (r.active && r.x > 0 && r.x < 620 && r.y > 40 && r.y < 400) {
        // vy passes through unscaled, so a falling bullet's downward speed is taken exactly as the
        // record holds it.
        s = {r.x, r.y, sideways * r.vx, r.vy};
        return true;
      }
    }
    return false;
  };
}
// A chain swings out to one side.
ShotFinder Chains(ChainSegment* pool, int n, float side) {
  // Unlike Falling, side multiplies both components of the polar velocity. For example, angle 0 at
  // speed 100 with side -1 becomes (-100, 0).
  return [pool, n, side](Shot& s) {
    for (int i = 0; i < n; ++i) {
      const ChainSegment& r = pool[i];
      if (r.active && r.x > 0 && r.x < 620 && r.y > 40 && r.y < 400) {
        // The same window as the other finders, so all three pick bullets from the same part of
        // the screen.
        s = {r.x, r.y, side * std::cos(r.angle) * r.speed, side * std::sin(r.angle) * r.speed};
        return true;
      }
    }
    return false;
  };
}

// One bullet group: its operations (fire is null where the family's update
// fires it), a finder of its bullets and the middle of its ship box.
struct Group {
  // The label SCOPED_TRACE shows when one of the group's expectations fails.
  const char* name;
  // move and draw are called for every group on every frame. fire is called only where it is
  // non-null, before any group moves.
  std::function<void()> fire, move, draw;
  // Filled by the macros below with one of Lines, Falling or Chains over the group's pool.
  ShotFinder shot;
  // Offset from the ship's position to the middle of its hit box for this bullet kind. The test
  // subtracts it so that the box middle lands where the bullet will be.
  float boxX, boxY;
};
// G is pasted onto Fire, Move and Draw and turned into a string for the name. box expands to two
// numbers, so it fills both boxX and boxY.
#define MOKSELA_GROUP(G, finder, box) \
  Group { #G, G##Fire, G##Move, G##Draw, finder, box }
// Same as MOKSELA_GROUP, but fire is left null.
#define MOKSELA_OWN_GROUP(G, finder, box) \
  Group { #G, nullptr, G##Move, G##Draw, finder, box }
// The middles of the ship boxes of the kinds.
#define kDropBox 22, 27      // 14..30, 24..30
// Each middle is the midpoint of the ranges in its comment. For example, 14..30 gives 22 and
// 20..30 gives 25; 0..30 gives 15 for the arrow box.
#define kDrop5Box 22, 25     // 14..30, 20..30
#define kStreamBox 22, 20    // 14..30, 10..30
#define kArrowBox 15, 20     // 0..30, 10..30
#define kBallBox 20, 25      // 10..30, 20..30
#define kWingShotBox 22, 27  // 14..30, 24..30

// Slot 0 of a family's table is followed through raw pointers into its record, and the family's
// functions are driven directly by the test body.
struct Family {
  // The label SCOPED_TRACE shows for this family.
  const char* name;
  // update and draw run every frame. spawn runs only while the global spawning flag is set.
  std::function<void()> update, draw, spawn;
  // Takes a slot index. The swarm's version ignores it.
  std::function<void(int)> destroy;
  // Called just before the player's shot is placed, so only slot 0 is on the field to be hit.
  std::function<void()> parkOthers;
  // Read after each pass to check the entry point, the parking place and whether the craft is low
  // enough to be hit.
  float* x;
  float* y;
  // Waited on through the entry, flight and kill phases.
  int* active;
  // Set by the hit pass; cleared when the explosion ends.
  int* destroyed;
  float entryX, entryY;  // NAN: drawn at random
  // Passes from the kill until destroyed clears, compared exactly by the first test.
  int explosionFrames;
  std::vector<Group> groups;
};

// Run once per frame by FamilyScene. Tests set it before passing frames and reset it before they
// end, so a stale lambda over a finished loop variable is not called again.
std::function<void()> frameBody;
// Read inside the frame body, so a test can stop new spawns without rebuilding the body.
bool spawning = false;

// Stands in for scene slot 2. Each pass clears the screen, runs the current body, and presents
// with vsync on.
void FamilyScene() {
  zuDraw::ClearScreen();
  if (frameBody) frameBody();
  zuDraw::SetVSync(1);
  zuDraw::Present();
}

class FamilyRun : public ::testing::Test {
 protected:
  // The backend is built over the test binary's folder.
  FamilyRun() : backend_(headless::BinaryDir(), 1000000000) {}

  // The order matters. The backend is installed before zuSystem::StartUp; audio and the reporter
  // are on before ProgramStart, so every sound play is recorded; and the scene is swapped only
  // after the program has started.
  void SetUp() override {
    ASSERT_TRUE(dir_.Ok());
    plat::SetBackend(&backend_);
    backend_.EnableAudio(true);
    backend_.SetReporter([this](const std::string& what) { reports_.push_back(what); });
    zuSystem::StartUp();
    ASSERT_TRUE(ProgramStart(""));
    // The original scene is kept so that TearDown can put it back.
    saved_ = sceneTable[2];
    sceneTable[2] = FamilyScene;
    SceneSetDirect(2);
  }
  // Undone in reverse: scene slot and body first, then sound and draw are released while the
  // backend is still installed, and only then is the backend detached.
  void TearDown() override {
    sceneTable[2] = saved_;
    frameBody = nullptr;
    zuSound::Release();
    zuDraw::Release();
    plat::SetBackend(nullptr);
  }

  // One frame of the main loop.
  void Pass() { headless::RunPass(backend_); }

  // Declared first, so it is constructed before the members that follow and destroyed after them.
  plat::HeadlessBackend backend_;
  // Every string the backend reports. The first test counts the "sound play <n>" lines added after
  // a kill.
  std::vector<std::string> reports_;
  SceneFunction saved_ = nullptr;
  headless::TempFolder dir_{"families", true};  // the current folder meanwhile
};

// The five drop shots of a diver family, not mirrored on the right.
#define MOKSELA_DIVER_DROPS(F, f)                                                                \
  MOKSELA_GROUP(F##DropShot1, Falling(f##DropShot1Pool, N(f##DropShot1Pool), 0), kDropBox),      \
      MOKSELA_GROUP(F##DropShot2, Falling(f##DropShot2Pool, N(f##DropShot2Pool), -1), kDropBox), \
      MOKSELA_GROUP(F##DropShot3, Falling(f##DropShot3Pool, N(f##DropShot3Pool), 1), kDropBox),  \
      MOKSELA_GROUP(F##DropShot4, Falling(f##DropShot4Pool, N(f##DropShot4Pool), -1), kDropBox), \
      MOKSELA_GROUP(F##DropShot5, Falling(f##DropShot5Pool, N(f##DropShot5Pool), 1), kDrop5Box)

// The groups of the twin families, by the family's name and its pools'.
#define MOKSELA_SPINNER_GROUPS(F, f)                                                                       \
  MOKSELA_GROUP(F##GradedLine1, Lines(&f##GradedLine1Pool[0][0], 15), kArrowBox),                          \
      MOKSELA_GROUP(F##GradedLine2, Lines(f##GradedLine2Pool, 4), kBallBox),                               \
      MOKSELA_GROUP(F##GradedLine3, Lines(f##GradedLine3Pool, 5), kBallBox),                               \
      MOKSELA_GROUP(F##DropShot1, Falling(f##DropShot1Pool, 3, 0), kDropBox),                              \
      MOKSELA_GROUP(F##DropShot2, Falling(f##DropShot2Pool, 3, -1), kDropBox),                             \
      MOKSELA_GROUP(F##DropShot3, Falling(f##DropShot3Pool, 3, 1), kDropBox), Group {                      \
#F "FanVolley", F##FanVolleySchedule, F##FanVolleyMove, F##FanVolleyDraw, Lines(f##FanVolleyPool, 25), \
        kWingShotBox                                                                                       \
  }
// Like the spinner groups without the fan volley: one aimed shot, two graded lines and three drop
// shots over three records each.
#define MOKSELA_SIDE_CRAFT_GROUPS(F, f)                                        \
  MOKSELA_GROUP(F##AimedShot, Lines(f##AimedShotPool, 3), kArrowBox),          \
      MOKSELA_GROUP(F##GradedLine1, Lines(f##GradedLine1Pool, 4), kBallBox),   \
      MOKSELA_GROUP(F##GradedLine2, Lines(f##GradedLine2Pool, 5), kBallBox),   \
      MOKSELA_GROUP(F##DropShot1, Falling(f##DropShot1Pool, 3, 0), kDropBox),  \
      MOKSELA_GROUP(F##DropShot2, Falling(f##DropShot2Pool, 3, -1), kDropBox), \
      MOKSELA_GROUP(F##DropShot3, Falling(f##DropShot3Pool, 3, 1), kDropBox)
// Fan volleys are fired by their Schedule function, which takes the place of Fire. The finder's
// count is taken from the pool itself through N.
#define MOKSELA_FAN_GROUP(G, pool, box) \
  Group { #G, G##Schedule, G##Move, G##Draw, Lines(pool, N(pool)), box }
// Each cruiser drop pool is watched with a count of 1, so only its first record is considered.
#define MOKSELA_CRUISER_GROUPS(F, f)                                           \
  MOKSELA_FAN_GROUP(F##FanVolley1, f##FanVolley1Pool, kArrowBox),              \
      MOKSELA_FAN_GROUP(F##FanVolley2, f##FanVolley2Pool, kArrowBox),          \
      MOKSELA_FAN_GROUP(F##FanVolley3, f##FanVolley3Pool, kArrowBox),          \
      MOKSELA_GROUP(F##DropShot1, Falling(f##DropShot1Pool, 1, 0), kDropBox),  \
      MOKSELA_GROUP(F##DropShot2, Falling(f##DropShot2Pool, 1, -1), kDropBox), \
      MOKSELA_GROUP(F##DropShot3, Falling(f##DropShot3Pool, 1, 1), kDropBox),  \
      MOKSELA_GROUP(F##DropShot4, Falling(f##DropShot4Pool, 1, -1), kDropBox), \
      MOKSELA_GROUP(F##DropShot5, Falling(f##DropShot5Pool, 1, 1), kDropBox)
// The wing families' update fires these lines, so the groups have no fire of their own.
#define MOKSELA_WING_LINES(F, f)                                             \
  MOKSELA_OWN_GROUP(F##GradedLine1, Lines(f##GradedLine1Pool, 4), kBallBox), \
      MOKSELA_OWN_GROUP(F##GradedLine2, Lines(f##GradedLine2Pool, 5), kBallBox)

template <class T>
constexpr int N(const T& pool) {
  // The finders take int counts, so the record count is converted to int here.
  return static_cast<int>(RecordCount(pool));
}

// The swarm is built by hand; every other family is built through the helper lambdas.
std::vector<Family> Families() {
  // Slot 0 of a table is the one followed; parkOthers takes the others off
  // the field, so that a shot at slot 0 hits it alone.
  auto family = [](const char* name, void (*update)(), void (*draw)(), void (*spawn)(), void (*destroy)(int),
                   auto& table, float ex, float ey, int frames, std::vector<Group> groups) {
    // The lambda holds table by reference, so parkOthers acts on the live global table each time
    // it is called.
    return Family{name,
                  update,
                  draw,
                  spawn,
                  destroy,
                  [&table] {
                    // Starts at 1, so slot 0 is left alone. Every other slot is switched off and
                    // moved to the park position.
                    for (size_t i = 1; i < std::size(table); ++i) {
                      table[i].active = 0;
                      table[i].x = kParkX;
                      table[i].y = kParkY;
                    }
                  },
                  &table[0].x,
                  &table[0].y,
                  &table[0].active,
                  &table[0].destroyed,
                  ex,
                  ey,
                  frames,
                  std::move(groups)};
  };
  // flyer is the full helper under another name, taking its own entry point and explosion length.
  auto flyer = family;
  // Spinners have no fixed entry y, so it is not checked. Their explosion is 16 passes.
  auto spinner = [family](const char* name, void (*update)(), void (*draw)(), void (*spawn)(), void (*destroy)(int),
                          auto& table, float ex, std::vector<Group> groups) {
    return family(name, update, draw, spawn, destroy, table, ex, NAN, 16, std::move(groups));
  };
  // Formations give both entry coordinates and also explode for 16 passes.
  auto formation = [family](const char* name, void (*update)(), void (*draw)(), void (*spawn)(), void (*destroy)(int),
                            auto& table, float ex, float ey, std::vector<Group> groups) {
    return family(name, update, draw, spawn, destroy, table, ex, ey, 16, std::move(groups));
  };
  // The swarm follows record 1 of its table. Its functions are all called with index 1, its
  // parkOthers does nothing, and its explosion lasts 20 passes.
  SwarmRecord& s = swarmTable[1];
  return {
      {"swarm",
       [] { SwarmUpdate(1, 2); },
       [] { SwarmDraw(1, 1); },
       [] { SwarmSpawn(1); },
       [](int) { SwarmDestroy(1); },
       [] {},
       &s.x,
       &s.y,
       &s.active,
       &s.destroyed,
       NAN,
       -80,
       20,
       {Group{"SwarmAimedShot", [] { SwarmAimedShotFire(1); }, [] { SwarmAimedShotMove(1); },
              [] { SwarmAimedShotDraw(1, 1); }, Lines(&swarmAimedShotPool[1], 1), kBallBox},
        Group{"SwarmGradedLine", [] { SwarmGradedLineFire(1); }, [] { SwarmGradedLineMove(1); },
              [] { SwarmGradedLineDraw(1, 0); }, Lines(&swarmGradedLinePool[1][0], 5), 20, 20}}},
      flyer("gunship", GunshipUpdate, GunshipDraw, GunshipSpawn, GunshipDestroy, gunshipTable, NAN, -80, 20,
            {MOKSELA_GROUP(GunshipStream, Falling(&gunshipStreamPool[0][0], 15, 0), kStreamBox),
             MOKSELA_GROUP(GunshipSwingingChain1, Chains(&gunshipChain1Pool[0][0], 21, -1), kArrowBox),
             MOKSELA_GROUP(GunshipSwingingChain2, Chains(&gunshipChain2Pool[0][0], 21, 1), kArrowBox)}),
      flyer("light fighter L", LightFighterLUpdate, LightFighterLDraw, LightFighterLSpawn, LightFighterLDestroy,
            lightFighterLTable, 140, -60, 16,
            {MOKSELA_GROUP(LightFighterLAimedShot, Lines(lightFighterLAimedShotPool, 4), kArrowBox)}),
      flyer("light fighter R", LightFighterRUpdate, LightFighterRDraw, LightFighterRSpawn, LightFighterRDestroy,
            lightFighterRTable, 440, -60, 16,
            {MOKSELA_GROUP(LightFighterRAimedShot, Lines(lightFighterRAimedShotPool, 4), kArrowBox)}),
      flyer("bomber", BomberUpdate, BomberDraw, BomberSpawn, BomberDestroy, bomberTable, NAN, -100, 16,
            {MOKSELA_GROUP(BomberDropShot1, Falling(bomberDropShot1Pool, 3, 0), kDropBox),
             MOKSELA_GROUP(BomberDropShot2, Falling(bomberDropShot2Pool, 3, -1), kDropBox),
             MOKSELA_GROUP(BomberDropShot3, Falling(bomberDropShot3Pool, 3, 1), kDropBox),
             MOKSELA_GROUP(BomberDropShot4, Falling(bomberDropShot4Pool, 3, -1), kDropBox),
             MOKSELA_GROUP(BomberDropShot5, Falling(bomberDropShot5Pool, 3, 1), kDropBox),
             MOKSELA_GROUP(BomberStream1, Falling(&bomberStream1Pool[0][0], 15, 0), kStreamBox),
             MOKSELA_GROUP(BomberStream2, Falling(&bomberStream2Pool[0][0], 15, 1), kStreamBox),
             MOKSELA_GROUP(BomberStream3, Falling(&bomberStream3Pool[0][0], 15, 1), kStreamBox),
             MOKSELA_GROUP(BomberStream4, Falling(&bomberStream4Pool[0][0], 15, 1), kStreamBox),
             MOKSELA_GROUP(BomberStream5, Falling(&bomberStream5Pool[0][0], 15, 1), kStreamBox)}),
      spinner("spinner L", SpinnerLUpdate, SpinnerLDraw, SpinnerLSpawn, SpinnerLDestroy, spinnerLTable, 10,
              {MOKSELA_SPINNER_GROUPS(SpinnerL, spinnerL)}),
      spinner("spinner R", SpinnerRUpdate, SpinnerRDraw, SpinnerRSpawn, SpinnerRDestroy, spinnerRTable, 540,
              {MOKSELA_SPINNER_GROUPS(SpinnerR, spinnerR)}),
      flyer("side craft L", SideCraftLUpdate, SideCraftLDraw, SideCraftLSpawn, SideCraftLDestroy, sideCraftLTable, 10,
            NAN, 16, {MOKSELA_SIDE_CRAFT_GROUPS(SideCraftL, sideCraftL)}),
      flyer("side craft R", SideCraftRUpdate, SideCraftRDraw, SideCraftRSpawn, SideCraftRDestroy, sideCraftRTable, 540,
            NAN, 16, {MOKSELA_SIDE_CRAFT_GROUPS(SideCraftR, sideCraftR)}),
      flyer("cruiser L", CruiserLUpdate, CruiserLDraw, CruiserLSpawn, CruiserLDestroy, cruiserLTable, -100, -160, 16,
            {MOKSELA_CRUISER_GROUPS(CruiserL, cruiserL)}),
      flyer("cruiser R", CruiserRUpdate, CruiserRDraw, CruiserRSpawn, CruiserRDestroy, cruiserRTable, 540, -160, 16,
            {MOKSELA_CRUISER_GROUPS(CruiserR, cruiserR)}),
      flyer("diver L", DiverLUpdate, DiverLDraw, DiverLSpawn, DiverLDestroy, diverLTable, 10, -90, 16,
            {MOKSELA_GROUP(DiverLSlantStream, Falling(diverLSlantStreamPool, 15, 1), kArrowBox),
             MOKSELA_DIVER_DROPS(DiverL, diverL)}),
      flyer("diver R", DiverRUpdate, DiverRDraw, DiverRSpawn, DiverRDestroy, diverRTable, 540, -90, 16,
            {MOKSELA_GROUP(DiverRSlantStream, Falling(diverRSlantStreamPool, 15, 1), kArrowBox),
             MOKSELA_DIVER_DROPS(DiverR, diverR)}),
      flyer("flank diver L", FlankDiverLUpdate, FlankDiverLDraw, FlankDiverLSpawn, FlankDiverLDestroy, flankDiverLTable,
            10, 60, 16,
            {MOKSELA_GROUP(FlankDiverLSlantStream, Falling(flankDiverLSlantStreamPool, 10, 1), kArrowBox),
             MOKSELA_DIVER_DROPS(FlankDiverL, flankDiverL)}),
      flyer("flank diver R", FlankDiverRUpdate, FlankDiverRDraw, FlankDiverRSpawn, FlankDiverRDestroy, flankDiverRTable,
            540, 60, 16,
            {MOKSELA_GROUP(FlankDiverRSlantStream, Falling(flankDiverRSlantStreamPool, 10, 1), kArrowBox),
             MOKSELA_DIVER_DROPS(FlankDiverR, flankDiverR)}),
      formation("diver train L", DiverTrainLUpdate, DiverTrainLDraw, DiverTrainLSpawn, DiverTrainLDestroy,
                diverTrainLTable, 10, 20, {MOKSELA_DIVER_DROPS(DiverTrainL, diverTrainL)}),
      formation("diver train R", DiverTrainRUpdate, DiverTrainRDraw, DiverTrainRSpawn, DiverTrainRDestroy,
                diverTrainRTable, 540, 20, {MOKSELA_DIVER_DROPS(DiverTrainR, diverTrainR)}),
      formation("top wing L", TopWingLUpdate, TopWingLDraw, TopWingLSpawn, TopWingLDestroy, topWingLTable, 105, -100,
                {MOKSELA_WING_LINES(TopWingL, topWingL)}),
      formation("top wing R", TopWingRUpdate, TopWingRDraw, TopWingRSpawn, TopWingRDestroy, topWingRTable, 435, -100,
                {MOKSELA_WING_LINES(TopWingR, topWingR)}),
      formation("bottom wing L", BottomWingLUpdate, BottomWingLDraw, BottomWingLSpawn, BottomWingLDestroy,
                bottomWingLTable, 105, 480, {MOKSELA_WING_LINES(BottomWingL, bottomWingL)}),
      formation("bottom wing R", BottomWingRUpdate, BottomWingRDraw, BottomWingRSpawn, BottomWingRDestroy,
                bottomWingRTable, 435, 480, {MOKSELA_WING_LINES(BottomWingR, bottomWingR)}),
      formation("flank wing L", FlankWingLUpdate, FlankWingLDraw, FlankWingLSpawn, FlankWingLDestroy, flankWingLTable,
                0, 100, {MOKSELA_OWN_GROUP(FlankWingLAimedShot, Lines(flankWingLAimedShotPool, 5), kWingShotBox)}),
      formation("flank wing R", FlankWingRUpdate, FlankWingRDraw, FlankWingRSpawn, FlankWingRDestroy, flankWingRTable,
                540, 100, {MOKSELA_OWN_GROUP(FlankWingRAimedShot, Lines(flankWingRAimedShotPool, 5), kWingShotBox)}),
      formation("rise wing L", RiseWingLUpdate, RiseWingLDraw, RiseWingLSpawn, RiseWingLDestroy, riseWingLTable, 0, 240,
                {MOKSELA_OWN_GROUP(RiseWingLAimedShot, Lines(riseWingLAimedShotPool, 5), kWingShotBox)}),
      formation("rise wing R", RiseWingRUpdate, RiseWingRDraw, RiseWingRSpawn, RiseWingRDestroy, riseWingRTable, 540,
                240, {MOKSELA_OWN_GROUP(RiseWingRAimedShot, Lines(riseWingRAimedShotPool, 5), kWingShotBox)}),
  };
}

TEST_F(FamilyRun, EveryFamilyEntersFliesOutFiresKillsAndExplodes) {
  // Each family goes through four phases in turn: entry, flight out, one hit per bullet group, and
  // a kill with its explosion.
  for (Family& f : Families()) {
    SCOPED_TRACE(f.name);
    // Pools are reset for each family, so bullets and slots from the previous family cannot
    // satisfy this one's checks.
    StageReset();
    blendEffects = 1;
    gameMode = 1;
    hardMode = 1;  // lets the rise wings and the bottom wings fire
    playerAlive = 1;
    playerX = 300;
    playerY = 700;  // below the screen: the aimed shots fly down through it
    spawning = true;
    // All fires run before any move, so a bullet fired this frame is also moved in the same frame.
    frameBody = [&] {
      f.update();
      f.draw();
      if (spawning) f.spawn();
      for (Group& g : f.groups)
        if (g.fire) g.fire();
      for (Group& g : f.groups) {
        g.move();
        g.draw();
      }
    };
    // Entry: the frame a slot is spawned it stands at its entry point.
    int frame = 0;
    // Passes frames, up to 200, until slot 0 becomes active. The first pass with it active is the
    // one that spawned it.
    while (!*f.active && frame < 200) {
      Pass();
      ++frame;
    }
    ASSERT_EQ(*f.active, 1);
    spawning = false;
    // A NAN entry coordinate is drawn at random and is not checked.
    if (!std::isnan(f.entryX)) {
      EXPECT_EQ(*f.x, f.entryX);
    }
    if (!std::isnan(f.entryY)) {
      EXPECT_EQ(*f.y, f.entryY);
    }
    // Flight: it leaves and is parked off the playfield; nothing reaches
    // the ship below the screen.
    for (frame = 0; *f.active && frame < 2000; ++frame) Pass();
    EXPECT_EQ(*f.active, 0);
    // Parked means either pushed off to the left or sent far below, past y 2000.
    EXPECT_TRUE(*f.x < 0 || *f.y > 2000) << *f.x << "," << *f.y;
    EXPECT_EQ(playerAlive, 1);

    // Every group fires while the wave is on, and a bullet of it in flight
    // meets the ship: put the ship where that bullet's box will be after
    // its next move.
    spawning = true;
    // spawning is on again, so new waves keep coming while each group's bullets are looked for.
    for (Group& g : f.groups) {
      SCOPED_TRACE(g.name);
      Shot shot{};
      // Up to 3000 frames are passed until the finder sees one of the group's bullets inside the
      // window.
      for (frame = 0; !g.shot(shot) && frame < 3000; ++frame) Pass();
      // Calling the finder again with no pass in between returns the same bullet, and it also
      // fails here if the frame limit was reached.
      ASSERT_TRUE(g.shot(shot));
      // For example, with a frameDelta of 1/60, a drop at (300, 200) with vy 240 moves to (300,
      // 204). Subtracting kDropBox (22, 27) gives a ship at (278, 177), whose box middle then
      // meets the bullet.
      playerX = shot.x + shot.vx * frameDelta - g.boxX;
      playerY = shot.y + shot.vy * frameDelta - g.boxY;
      Pass();
      // One pass must be enough for that bullet to kill the ship. The ship is then revived and
      // sent back below the screen.
      EXPECT_EQ(playerAlive, 0);
      playerAlive = 1;
      playerX = 300;
      playerY = 700;
    }

    // Destroyed by the hit pass: a wide shot on the craft once it is low
    // enough to be hit. Two passes of its explosion, the sound once a pass.
    for (frame = 0; (!*f.active || *f.y < 0) && frame < 2000; ++frame) Pass();
    ASSERT_TRUE(*f.active && *f.y >= 0);
    spawning = false;
    Pass();
    // The others are parked after the last pass, so nothing moves them back before the shot is
    // checked.
    f.parkOthers();
    // The wide shot is placed on slot 0's truncated position, and the last field switches it on.
    wideShots[1] = {TruncToInt(*f.x), TruncToInt(*f.y), 0, 0, 1};
    // The hit pass is run directly, outside a frame.
    PlayerWeaponsUpdate();
    // The shot is switched off so that it cannot hit again during the explosion passes.
    wideShots[1].active = 0;
    EXPECT_EQ(*f.destroyed, 1);
    const size_t before = reports_.size();
    int frames = 0;
    // Passes are counted until destroyed clears, with a cap of 100.
    while (*f.destroyed && frames < 100) {
      Pass();
      ++frames;
    }
    EXPECT_EQ(frames, f.explosionFrames);
    int sounds = 0;
    // Only reports added since the kill are counted, and only plays of sndBOM.
    for (size_t i = before; i < reports_.size(); ++i)
      if (reports_[i] == "sound play " + std::to_string(sndBOM)) ++sounds;
    EXPECT_EQ(sounds, 2);
    EXPECT_EQ(*f.active, 0);
    frameBody = nullptr;
  }
}

// The lock-on missiles of the player reach the spinners and side craft
// through their markers: a locked marker follows its craft, the last
// missile of a burst homes on it and destroys the craft, whose explosion
// then plays and clears the marker.
TEST_F(FamilyRun, LockOnMissilesDestroyTheCraftTheyAreLockedOn) {
  struct Case {
    const char* name;
    // Each case holds its family's frame functions, the marker lock, and the missile launch and
    // move for that family.
    void (*update)(), (*draw)(), (*spawn)(), (*lock)(int), (*launch)(), (*move)();
    LockMarker* markers;
    float* y;
    int* destroyed;
    int* active;
    float shipX;  // the missiles curve away to one side before they home
  } cases[] = {
      {"spinner L", SpinnerLUpdate, SpinnerLDraw, SpinnerLSpawn, SpinnerLMarkLock, LockMissileSpinnerLLaunch,
       LockMissileSpinnerLMove, spinnerLMarkers, &spinnerLTable[0].y, &spinnerLTable[0].destroyed,
       &spinnerLTable[0].active, 450},
      {"spinner R", SpinnerRUpdate, SpinnerRDraw, SpinnerRSpawn, SpinnerRMarkLock, LockMissileSpinnerRLaunch,
       LockMissileSpinnerRMove, spinnerRMarkers, &spinnerRTable[0].y, &spinnerRTable[0].destroyed,
       &spinnerRTable[0].active, 130},
      {"side craft L", SideCraftLUpdate, SideCraftLDraw, SideCraftLSpawn, SideCraftLMarkLock,
       LockMissileSideCraftLLaunch, LockMissileSideCraftLMove, sideCraftLMarkers, &sideCraftLTable[0].y,
       &sideCraftLTable[0].destroyed, &sideCraftLTable[0].active, 450},
      {"side craft R", SideCraftRUpdate, SideCraftRDraw, SideCraftRSpawn, SideCraftRMarkLock,
       LockMissileSideCraftRLaunch, LockMissileSideCraftRMove, sideCraftRMarkers, &sideCraftRTable[0].y,
       &sideCraftRTable[0].destroyed, &sideCraftRTable[0].active, 130},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StageReset();
    blendEffects = 1;
    playerAlive = 1;
    playerX = c.shipX;
    playerY = 400;
    // Every frame, the craft is updated and drawn, then missiles are launched and moved. The
    // case's lock call sets up the marker they home on.
    frameBody = [&] {
      c.update();
      c.draw();
      c.launch();
      c.move();
    };
    // Spawned once directly, then slot 0's marker is locked before the first pass.
    c.spawn();
    c.lock(0);
    int frame = 0;
    // Runs until the craft is destroyed or leaves the field, with a cap of 1000 frames. The frame
    // count is reported if no kill happened.
    while (!*c.destroyed && *c.active && frame < 1000) {
      Pass();
      ++frame;
    }
    ASSERT_EQ(*c.destroyed, 1) << "after " << frame << " frames";
    // The explosion must last exactly 16 passes.
    for (frame = 0; *c.destroyed && frame < 100; ++frame) Pass();
    EXPECT_EQ(frame, 16);
    EXPECT_EQ(*c.active, 0);
    // At the end of the explosion the craft is moved to the park row.
    EXPECT_EQ(*c.y, kParkY);
    EXPECT_EQ(c.markers[0].locked, 0);  // the end of the explosion clears the marker
    frameBody = nullptr;
  }
}

// A wing banks through the five cells of its picture by its pattern timer:
// on a window edge both neighbouring cells are drawn, the later one on top,
// and between 100 and 101 nothing is.
TEST_F(FamilyRun, WingBodiesBankThroughTheirCells) {
  StageReset();
  FormationRecord& r = topWingLTable[0];
  // Draws one fresh record for each timer, in the given order, onto a cleared screen. It then
  // reads the 100×100 px box at (200, 100) of the back buffer as 16-bit pixels.
  auto drawnAt = [&](std::initializer_list<float> timers) {
    zuDraw::ClearScreen();
    for (float t : timers) {
      // The record is rebuilt each time, so the pattern timer is the only thing that differs
      // between draws.
      r = FormationRecord{};
      r.active = 1;
      r.x = 200;
      r.y = 100;
      r.patternTimer = t;
      TopWingLDraw();
    }
    std::vector<uint16_t> box;
    const plat::Surface& screen = *zuDraw::backBuffer;
    for (int y = 100; y < 200; ++y)
      for (int x = 200; x < 300; ++x) box.push_back(screen.Pixels()[y * screen.Width() + x]);
    return box;
  };
  const std::vector<uint16_t> black(100 * 100, 0);
  // Timers 5, 15 and 70 fall inside windows and pick single cells, which the next three checks
  // show are visible and different from each other.
  const auto cell0 = drawnAt({5}), cell1 = drawnAt({15}), cell4 = drawnAt({70});
  EXPECT_NE(cell0, black);
  EXPECT_NE(cell0, cell1);
  EXPECT_NE(cell1, cell4);
  // A timer of 10 sits on a window edge, so it draws the same as drawing cell 0 and then cell 1 on
  // top.
  EXPECT_EQ(drawnAt({10}), drawnAt({5, 15}));
  EXPECT_EQ(drawnAt({40}), drawnAt({35, 70}));
  // A timer of 100.5 lies between 100 and 101, where no cell is drawn, so the box stays black.
  EXPECT_EQ(drawnAt({100.5f}), black);
}

}  // namespace
