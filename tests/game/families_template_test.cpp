// The family template on the stage-1 families: entry points and random
// draws, exits and parking, explosions, launch timing, the swarm's patterns
// and the order in which schedules wrap.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "game/enemies/swarm.h"
#include "tests/game/families_fixture.h"

namespace {

class TemplateTest : public FamiliesTest {
 protected:
  // The next `n` numbers of the generator, which stays where it was.
  static std::vector<int> Peek(int n) {
    const uint32_t state = plat::RandState();
    std::vector<int> v(n);
    for (int& d : v) d = plat::Rand();
    plat::Srand(state);
    return v;
  }
  template <class T, std::size_t N>
  static void OccupyAllBut(T (&table)[N], std::size_t free) {
    for (std::size_t i = 0; i < N; ++i) table[i].active = i == free ? 0 : 1;
  }
};

// Each spawn draws its numbers in its own order, and no more.
TEST_F(TemplateTest, SpawnsDrawTheirRandomNumbersInOrder) {
  struct Case {
    const char* name;
    std::function<void()> spawn;
    int draws;
    std::function<void(const std::vector<int>&)> check;
  } cases[] = {
      {"swarm", [] { SwarmSpawn(3); }, 4,
       [](const std::vector<int>& d) {
         const SwarmRecord& r = swarmTable[3];
         EXPECT_EQ(r.x, d[0] % 320 + 120);
         EXPECT_EQ(r.y, -80);
         EXPECT_EQ(r.explosionStyle, d[1] % 4);
         EXPECT_EQ(r.vy, d[2] % 70 + 70);
         EXPECT_EQ(r.vx, d[3] % 20 + 20);
       }},
      {"gunship",
       [] {
         OccupyAllBut(gunshipTable, 1);
         GunshipSpawn();
       },
       2,
       [](const std::vector<int>& d) {
         EXPECT_EQ(gunshipTable[1].x, d[0] % 310 + 130);
         EXPECT_EQ(gunshipTable[1].y, -80);
         EXPECT_EQ(gunshipTable[1].vy, d[1] % 60 + 70);
         EXPECT_EQ(gunshipTable[1].vx, 0);
       }},
      {"light fighter",
       [] {
         OccupyAllBut(lightFighterRTable, 2);
         LightFighterRSpawn();
       },
       2,
       [](const std::vector<int>& d) {
         EXPECT_EQ(lightFighterRTable[2].x, 440);
         EXPECT_EQ(lightFighterRTable[2].vx, d[0] % 10);
         EXPECT_EQ(lightFighterRTable[2].vy, d[1] % 180 + 60);
       }},
      {"diver",
       [] {
         OccupyAllBut(diverRTable, 0);
         DiverRSpawn();
       },
       2,
       [](const std::vector<int>& d) {
         EXPECT_EQ(diverRTable[0].x, 540);
         EXPECT_EQ(diverRTable[0].y, -90);
         EXPECT_EQ(diverRTable[0].vx, d[0] % 70 + 60);
         EXPECT_EQ(diverRTable[0].vy, d[1] % 70 + 70);
       }},
      {"flank diver",
       [] {
         OccupyAllBut(flankDiverLTable, 1);
         FlankDiverLSpawn();
       },
       2,
       [](const std::vector<int>& d) {
         EXPECT_EQ(flankDiverLTable[1].x, 10);
         EXPECT_EQ(flankDiverLTable[1].y, 60);
         EXPECT_EQ(flankDiverLTable[1].vx, d[0] % 80 + 70);
         EXPECT_EQ(flankDiverLTable[1].vy, d[1] % 80 + 80);
       }},
      {"bomber",
       [] {
         OccupyAllBut(bomberTable, 2);
         BomberSpawn();
       },
       3,
       [](const std::vector<int>& d) {
         EXPECT_EQ(bomberTable[2].x, d[0] % 400 + 80);
         EXPECT_EQ(bomberTable[2].y, -100);
         EXPECT_EQ(bomberTable[2].vx, d[1] % 50 + 50);
         EXPECT_EQ(bomberTable[2].vy, d[2] % 68 + 52);
       }},
      {"spinner",
       [] {
         OccupyAllBut(spinnerRTable, 1);
         spinnerRTable[1].angle = 140;
         SpinnerRSpawn();
       },
       3,
       [](const std::vector<int>& d) {
         EXPECT_EQ(spinnerRTable[1].x, 540);
         EXPECT_EQ(spinnerRTable[1].y, d[0] % 100);
         EXPECT_EQ(spinnerRTable[1].vx, 100 - d[1] % 50);
         EXPECT_EQ(spinnerRTable[1].vy, 90 - d[2] % 50);
         EXPECT_EQ(spinnerRTable[1].angle, 140);  // the spawn leaves the angle
       }},
      {"side craft",  // no vy is drawn
       [] {
         OccupyAllBut(sideCraftLTable, 0);
         SideCraftLSpawn();
       },
       2,
       [](const std::vector<int>& d) {
         EXPECT_EQ(sideCraftLTable[0].x, 10);
         EXPECT_EQ(sideCraftLTable[0].y, d[0] % 200);
         EXPECT_EQ(sideCraftLTable[0].vx, d[1] % 50 + 50);
         EXPECT_EQ(sideCraftLTable[0].vy, 0);
       }},
      {"cruiser",  // only vy is drawn
       [] { CruiserRSpawn(); }, 1,
       [](const std::vector<int>& d) {
         EXPECT_EQ(cruiserRTable[0].x, 540);
         EXPECT_EQ(cruiserRTable[0].y, -160);
         EXPECT_EQ(cruiserRTable[0].vy, d[0] % 80 + 80);
         EXPECT_EQ(cruiserRTable[0].vx, 0);
       }},
      {"bomber drop shot",
       [] {
         OccupyAllBut(bomberDropShot4Pool, 1);
         BomberDropShot4Fire();
       },
       1,
       [](const std::vector<int>& d) {
         EXPECT_EQ(bomberDropShot4Pool[1].vy, d[0] % 50 + 100);
         EXPECT_EQ(bomberDropShot4Pool[1].vx, 46);
       }},
      {"side craft aimed shot",
       [] {
         OccupyAllBut(sideCraftRAimedShotPool, 2);
         SideCraftRAimedShotFire();
       },
       1, [](const std::vector<int>& d) { EXPECT_EQ(sideCraftRAimedShotPool[2].speed, d[0] % 50 + 150); }},
      {"swarm aimed shot",
       [] {
         swarmTable[2].x = 100;
         swarmTable[2].y = 50;
         SwarmAimedShotFire(2);
       },
       2,
       [](const std::vector<int>& d) {
         const LineShot& s = swarmAimedShotPool[2];
         EXPECT_EQ(s.x, 125);
         EXPECT_EQ(s.y, 100);
         EXPECT_EQ(s.spare2, d[0] % 80 + 100);
         EXPECT_EQ(s.speed, d[1] % 50 + 130);
       }},
      {"light fighter aimed shot",
       [] {
         OccupyAllBut(lightFighterLAimedShotPool, 3);
         LightFighterLAimedShotFire();
       },
       3,
       [](const std::vector<int>& d) {
         const LineShot& s = lightFighterLAimedShotPool[3];
         EXPECT_EQ(s.spare1, d[0] % 40 + 30);
         EXPECT_EQ(s.spare2, d[1] % 80 + 80);
         EXPECT_EQ(s.speed, d[2] % 100 + 100);
       }},
      {"wing aimed shot",
       [] {
         OccupyAllBut(flankWingRAimedShotPool, 4);
         FlankWingRAimedShotFire();
       },
       1, [](const std::vector<int>& d) { EXPECT_EQ(flankWingRAimedShotPool[4].speed, d[0] % 100 + 210); }},
  };
  for (const Case& c : cases) {
    plat::Srand(4242);
    const std::vector<int> d = Peek(c.draws + 1);
    c.spawn();
    SCOPED_TRACE(c.name);
    c.check(d);
    EXPECT_EQ(plat::Rand(), d[c.draws]) << "draws past its own";
  }
}

// The 800×600 build moves the playfield x constants, not the rest.
TEST_F(TemplateTest, EntryPointsMoveWithTheLayout) {
  for (const Layout* l : {&layout640, &layout800}) {
    layout = l;
    StageReset();
    const float dx = static_cast<float>(l->offsetX);
    LightFighterLSpawn();
    DiverRSpawn();
    FlankDiverLSpawn();
    for (int call = 0; call < 100; ++call) DiverTrainRSpawn();
    for (int call = 0; call < 30; ++call) RiseWingLSpawn();
    SwarmSpawn(0);
    GunshipSpawn();
    BomberSpawn();
    SpinnerRSpawn();
    SideCraftLSpawn();
    CruiserLSpawn();
    for (int call = 0; call < 60; ++call) TopWingRSpawn();
    for (int call = 0; call < 30; ++call) BottomWingLSpawn();
    EXPECT_EQ(lightFighterLTable[3].x, 140 + dx);
    EXPECT_EQ(diverRTable[2].x, 540 + dx);
    EXPECT_EQ(flankDiverLTable[0].x, 10 + dx);
    EXPECT_EQ(diverTrainRTable[0].x, 540 + dx);
    EXPECT_EQ(diverTrainRTable[0].y, 20);
    EXPECT_EQ(riseWingLTable[0].x, 0 + dx);
    EXPECT_EQ(riseWingLTable[0].y, 240);
    EXPECT_GE(swarmTable[0].x, 120 + dx);
    EXPECT_LT(swarmTable[0].x, 440 + dx);
    EXPECT_GE(gunshipTable[0].x, 130 + dx);
    EXPECT_GE(bomberTable[0].x, 80 + dx);
    EXPECT_LT(bomberTable[0].x, 480 + dx);
    EXPECT_EQ(spinnerRTable[0].x, 540 + dx);
    EXPECT_EQ(sideCraftLTable[2].x, 10 + dx);
    EXPECT_EQ(cruiserLTable[0].x, -100 + dx);
    EXPECT_EQ(topWingRTable[1].x, 435 + dx);
    EXPECT_EQ(topWingRTable[1].y, -100);
    EXPECT_EQ(bottomWingLTable[0].x, 105 + dx);
    EXPECT_EQ(bottomWingLTable[0].y, static_cast<float>(l->screenHeight));
  }
}

// An Update parks a slot beyond its bounds (strict) at its family's place.
TEST_F(TemplateTest, ExitsParkAtTheFamilysPlace) {
  struct Case {
    const char* name;
    float* x;
    float* y;
    int* active;
    std::function<void()> update;
    float inX, inY, outX, outY;  // a last place inside, and one beyond
    float parkX;                 // 640×480; the 800×600 park moves with x
    bool parkMoves;
  } cases[] = {
      {"gunship", &gunshipTable[0].x, &gunshipTable[0].y, &gunshipTable[0].active, GunshipUpdate, 300, 480, 300, 481,
       kParkX, false},
      {"light fighter", &lightFighterLTable[1].x, &lightFighterLTable[1].y, &lightFighterLTable[1].active,
       LightFighterLUpdate, 300, 480, 300, 480.5f, kParkX, false},
      {"diver right", &diverLTable[0].x, &diverLTable[0].y, &diverLTable[0].active, DiverLUpdate, 540, 100, 540.5f, 100,
       275, true},
      {"diver top", &flankDiverRTable[1].x, &flankDiverRTable[1].y, &flankDiverRTable[1].active, FlankDiverRUpdate, 10,
       -90, 10, -90.5f, 275, true},
      {"diver train left", &diverTrainRTable[2].x, &diverTrainRTable[2].y, &diverTrainRTable[2].active,
       DiverTrainRUpdate, 10, 100, 9.5f, 100, kParkX, false},
      {"flank wing side", &flankWingLTable[4].x, &flankWingLTable[4].y, &flankWingLTable[4].active, FlankWingLUpdate,
       540, 100, 541, 100, kParkX, false},
      {"flank wing bottom", &flankWingRTable[0].x, &flankWingRTable[0].y, &flankWingRTable[0].active, FlankWingRUpdate,
       300, 480, 300, 481, kParkX, false},
      {"rise wing top", &riseWingLTable[0].x, &riseWingLTable[0].y, &riseWingLTable[0].active, RiseWingLUpdate, 300,
       -100, 300, -101, kParkX, false},
      {"rise wing left", &riseWingRTable[0].x, &riseWingRTable[0].y, &riseWingRTable[0].active, RiseWingRUpdate, 0,
       -100, -1, 0, kParkX, false},
      {"swarm", &swarmTable[5].x, &swarmTable[5].y, &swarmTable[5].active, [] { SwarmUpdate(5, 0); }, -80, -80, 640.5f,
       0, kParkX, false},
      {"bomber left", &bomberTable[1].x, &bomberTable[1].y, &bomberTable[1].active, BomberUpdate, 20, 100, 19.5f, 100,
       kParkX, false},
      {"bomber bottom", &bomberTable[1].x, &bomberTable[1].y, &bomberTable[1].active, BomberUpdate, 300, 480, 300, 481,
       kParkX, false},
      {"spinner bottom", &spinnerLTable[2].x, &spinnerLTable[2].y, &spinnerLTable[2].active, SpinnerLUpdate, 300, 480,
       300, 481, 280, true},
      {"spinner right", &spinnerRTable[0].x, &spinnerRTable[0].y, &spinnerRTable[0].active, SpinnerRUpdate, 540, 100,
       541, 100, 280, true},
      {"side craft left", &sideCraftRTable[1].x, &sideCraftRTable[1].y, &sideCraftRTable[1].active, SideCraftRUpdate,
       10, 100, 9.5f, 100, 280, true},
      {"cruiser bottom", &cruiserLTable[0].x, &cruiserLTable[0].y, &cruiserLTable[0].active, CruiserLUpdate, -100, 480,
       -100, 481, kParkX, false},
      {"top wing right", &topWingLTable[3].x, &topWingLTable[3].y, &topWingLTable[3].active, TopWingLUpdate, 540, -100,
       541, -100, kParkX, false},
      {"bottom wing left", &bottomWingRTable[4].x, &bottomWingRTable[4].y, &bottomWingRTable[4].active,
       BottomWingRUpdate, 0, 480, -1, 480, kParkX, false},
  };
  frameDelta = 0.0f;
  for (const Layout* l : {&layout640, &layout800}) {
    layout = l;
    const float dx = static_cast<float>(l->offsetX);
    const float dy = static_cast<float>(l->screenHeight - 480);
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.name) + (dx > 0 ? " 800" : " 640"));
      StageReset();
      // Constants on a screen edge or a field side move with the layout.
      const auto shift = [&](float v, bool isX) {
        if (isX) return v >= 640 ? v - 640 + l->screenWidth : (v > -80 ? v + dx : v);
        return v >= 480 ? v + dy : v;
      };
      *c.x = shift(c.inX, true);
      *c.y = shift(c.inY, false);
      *c.active = 1;
      c.update();
      EXPECT_EQ(*c.active, 1);
      *c.x = shift(c.outX, true);
      *c.y = shift(c.outY, false);
      c.update();
      EXPECT_EQ(*c.active, 0);
      EXPECT_EQ(*c.x, c.parkMoves ? c.parkX + dx : c.parkX);
      EXPECT_EQ(*c.y, kParkY);
    }
  }
}

// A diver that leaves keeps a locked marker only inside the keep box.
TEST_F(TemplateTest, DiverExitsClearMarkersOutsideTheKeepBox) {
  frameDelta = 0.0f;
  for (const Layout* l : {&layout640, &layout800}) {
    layout = l;
    const int dx = l->offsetX;
    diverLMarkers[0] = {100 + dx, 200, 1, 0};
    diverLMarkers[1] = {69 + dx, 200, 1, 0};
    diverLTable[0] = diverLTable[1] = FlyerRecord{};
    diverLTable[0].active = diverLTable[1].active = 1;
    diverLTable[0].x = diverLTable[1].x = static_cast<float>(600 + dx);
    DiverLUpdate();
    EXPECT_EQ(diverLMarkers[0].locked, 1);
    EXPECT_EQ(diverLMarkers[0].x, 100 + dx);
    EXPECT_EQ(diverLMarkers[1].locked, 0);
    EXPECT_EQ(diverLMarkers[1].x, 290 + dx);
    EXPECT_EQ(diverLMarkers[1].y, 0);
  }
  // A spawn makes the marker of its slot neutral, at 290 in both layouts.
  diverLMarkers[2] = {200, 200, 1, 0};
  DiverLSpawn();
  EXPECT_EQ(diverLMarkers[2].x, 290);
  EXPECT_EQ(diverLMarkers[2].locked, 0);
}

// Two passes of 10 (swarm, gunship) or 8 frames; then the slot is parked.
// A wreck stops or drifts as its family says.
TEST_F(TemplateTest, ExplosionsPlayTwoPassesThenPark) {
  struct Case {
    const char* name;
    float* x;
    float* y;
    float* vx;
    int* active;
    int* destroyed;
    std::function<void()> draw;
    std::function<void()> destroy;
    int frames;
    bool drifts;
    bool stopsOnlyBlended = false;  // the flank and rise wings
  } cases[] = {
      {"gunship", &gunshipTable[2].x, &gunshipTable[2].y, &gunshipTable[2].vx, &gunshipTable[2].active,
       &gunshipTable[2].destroyed, GunshipDraw, [] { GunshipDestroy(2); }, 20, false},
      {"swarm", &swarmTable[7].x, &swarmTable[7].y, &swarmTable[7].vx, &swarmTable[7].active, &swarmTable[7].destroyed,
       [] { SwarmDraw(7, 0); }, [] { SwarmDestroy(7); }, 20, false},
      {"light fighter", &lightFighterRTable[0].x, &lightFighterRTable[0].y, &lightFighterRTable[0].vx,
       &lightFighterRTable[0].active, &lightFighterRTable[0].destroyed, LightFighterRDraw,
       [] { LightFighterRDestroy(0); }, 16, false},
      {"diver", &diverRTable[1].x, &diverRTable[1].y, &diverRTable[1].vx, &diverRTable[1].active,
       &diverRTable[1].destroyed, DiverRDraw, [] { DiverRDestroy(1); }, 16, true},
      {"flank diver left", &flankDiverLTable[0].x, &flankDiverLTable[0].y, &flankDiverLTable[0].vx,
       &flankDiverLTable[0].active, &flankDiverLTable[0].destroyed, FlankDiverLDraw, [] { FlankDiverLDestroy(0); }, 16,
       true},
      {"flank diver right", &flankDiverRTable[0].x, &flankDiverRTable[0].y, &flankDiverRTable[0].vx,
       &flankDiverRTable[0].active, &flankDiverRTable[0].destroyed, FlankDiverRDraw, [] { FlankDiverRDestroy(0); }, 16,
       false},
      {"diver train left", &diverTrainLTable[3].x, &diverTrainLTable[3].y, &diverTrainLTable[3].vx,
       &diverTrainLTable[3].active, &diverTrainLTable[3].destroyed, DiverTrainLDraw, [] { DiverTrainLDestroy(3); }, 16,
       true},
      {"diver train right", &diverTrainRTable[3].x, &diverTrainRTable[3].y, &diverTrainRTable[3].vx,
       &diverTrainRTable[3].active, &diverTrainRTable[3].destroyed, DiverTrainRDraw, [] { DiverTrainRDestroy(3); }, 16,
       false},
      {"flank wing", &flankWingLTable[1].x, &flankWingLTable[1].y, &flankWingLTable[1].vx, &flankWingLTable[1].active,
       &flankWingLTable[1].destroyed, FlankWingLDraw, [] { FlankWingLDestroy(1); }, 16, false, true},
      {"rise wing", &riseWingRTable[1].x, &riseWingRTable[1].y, &riseWingRTable[1].vx, &riseWingRTable[1].active,
       &riseWingRTable[1].destroyed, RiseWingRDraw, [] { RiseWingRDestroy(1); }, 16, false, true},
      {"bomber", &bomberTable[0].x, &bomberTable[0].y, &bomberTable[0].vx, &bomberTable[0].active,
       &bomberTable[0].destroyed, BomberDraw, [] { BomberDestroy(0); }, 16, false},
      {"spinner", &spinnerLTable[1].x, &spinnerLTable[1].y, &spinnerLTable[1].vx, &spinnerLTable[1].active,
       &spinnerLTable[1].destroyed, SpinnerLDraw, [] { SpinnerLDestroy(1); }, 16, false},
      {"side craft", &sideCraftRTable[2].x, &sideCraftRTable[2].y, &sideCraftRTable[2].vx, &sideCraftRTable[2].active,
       &sideCraftRTable[2].destroyed, SideCraftRDraw, [] { SideCraftRDestroy(2); }, 16, false},
      {"cruiser", &cruiserLTable[0].x, &cruiserLTable[0].y, &cruiserLTable[0].vy, &cruiserLTable[0].active,
       &cruiserLTable[0].destroyed, CruiserLDraw, [] { CruiserLDestroy(0); }, 16, true},
      {"top wing", &topWingRTable[2].x, &topWingRTable[2].y, &topWingRTable[2].vx, &topWingRTable[2].active,
       &topWingRTable[2].destroyed, TopWingRDraw, [] { TopWingRDestroy(2); }, 16, false},
      {"bottom wing", &bottomWingLTable[0].x, &bottomWingLTable[0].y, &bottomWingLTable[0].vx,
       &bottomWingLTable[0].active, &bottomWingLTable[0].destroyed, BottomWingLDraw, [] { BottomWingLDestroy(0); }, 16,
       false},
  };
  for (int blend : {1, 0}) {
    blendEffects = blend;
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.name) + (blend ? " blended" : " plain"));
      StageReset();
      *c.x = 200;
      *c.y = 150;
      *c.vx = 50;
      *c.active = 1;
      c.destroy();
      c.destroy();  // a second hit changes nothing
      for (int f = 1; f < c.frames; ++f) c.draw();
      EXPECT_EQ(*c.destroyed, 1);
      EXPECT_EQ(*c.active, 1);
      EXPECT_EQ(*c.x, 200);
      // The flank and rise wings stop only while the explosion is blended.
      const bool stops = !c.drifts && !(blend == 0 && c.stopsOnlyBlended);
      EXPECT_EQ(*c.vx, stops ? 0 : 50);
      c.draw();
      EXPECT_EQ(*c.destroyed, 0);
      EXPECT_EQ(*c.active, 0);
      EXPECT_EQ(*c.x, kParkX);
      EXPECT_EQ(*c.y, kParkY);
    }
  }
}

// A wreck that leaves the field is parked with its explosion still running.
// The cruiser, whose explosion does not need the slot in play, finishes it
// off the screen; a spinner's waits, turning, until a spawn clears it.
TEST_F(TemplateTest, WrecksParkedByAnExitFinishOrWait) {
  frameDelta = 0.2f;
  FlyerRecord& c = cruiserLTable[0];
  c.active = 1;
  c.x = 100;
  c.y = 470;
  c.vy = 100;
  CruiserLDestroy(0);
  CruiserLDraw();  // the wreck dives on
  CruiserLUpdate();
  EXPECT_EQ(c.active, 0);
  EXPECT_EQ(c.y, kParkY);
  for (int f = 2; f < 16; ++f) CruiserLDraw();  // 15 of its 16 frames
  EXPECT_EQ(c.destroyed, 1);
  CruiserLDraw();
  EXPECT_EQ(c.destroyed, 0);
  EXPECT_EQ(c.x, kParkX);

  SpinnerRecord& r = spinnerRTable[1];
  r.active = 1;
  r.x = 300;
  r.y = 470;
  r.vy = 100;
  r.angle = 0;
  SpinnerRDestroy(1);
  SpinnerRUpdate();  // out through the bottom before its first explosion frame
  EXPECT_EQ(r.active, 0);
  EXPECT_EQ(r.x, 280);
  for (int f = 0; f < 20; ++f) SpinnerRDraw();
  EXPECT_EQ(r.destroyed, 1);
  EXPECT_EQ(r.explosionFrame, 0);
  EXPECT_EQ(r.angle, 140);  // the body was drawn, turning, all along
  SpinnerRSpawn();
  EXPECT_EQ(r.destroyed, 0);
  EXPECT_EQ(r.active, 1);
}

// A slot respawned after a cut-short explosion plays only its second pass.
TEST_F(TemplateTest, SpawnLeavesTheExplosionPassAlone) {
  FlyerRecord& r = lightFighterLTable[0];
  r.active = 1;
  r.y = 470;
  r.vy = 600;
  LightFighterLDestroy(0);
  for (int f = 0; f < 8; ++f) LightFighterLDraw();  // one pass
  EXPECT_EQ(r.explosionPass, 1);
  frameDelta = 0.1f;
  r.vy = 600;
  LightFighterLUpdate();  // a wreck that leaves is parked, still destroyed
  EXPECT_EQ(r.active, 0);
  EXPECT_EQ(r.destroyed, 1);
  LightFighterLSpawn();
  EXPECT_EQ(r.destroyed, 0);
  EXPECT_EQ(r.explosionPass, 1);
  LightFighterLDestroy(0);
  for (int f = 0; f < 8; ++f) LightFighterLDraw();
  EXPECT_EQ(r.active, 0);
}

// Launch counters count every Spawn call, wrap past their limit to 0 and
// launch slot i when they reach step·(i+1); a busy slot waits a cycle.
TEST_F(TemplateTest, FormationsLaunchOnTheirCounters) {
  struct Case {
    const char* name;
    FormationRecord* table;
    std::function<void()> spawn;
    int calls;
    std::vector<std::vector<int>> launches;  // per slot, the calls that launched it
  } cases[] = {
      {"diver train",
       diverTrainLTable,
       DiverTrainLSpawn,
       1100,
       {{100, 601}, {200, 701}, {300, 801}, {400, 901}, {500, 1001}}},
      {"flank wing", flankWingRTable, FlankWingRSpawn, 330, {{30, 181}, {60, 211}, {90, 241}, {120, 271}, {150, 301}}},
      {"rise wing", riseWingLTable, RiseWingLSpawn, 160, {{30}, {60}, {90}, {120}, {150}}},
      // A launch sets the slot's own counter back to 0: each slot comes round
      // again 30·(i+1) calls later.
      {"top wing",
       topWingRTable,
       TopWingRSpawn,
       330,
       {{30, 60, 90, 120, 150, 180, 210, 240, 270, 300, 330},
        {60, 120, 180, 240, 300},
        {90, 180, 270},
        {120, 240},
        {150, 300}}},
      {"bottom wing", bottomWingLTable, BottomWingLSpawn, 160, {{30, 60, 90, 120, 150}, {60, 120}, {90}, {120}, {150}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StageReset();
    std::vector<std::vector<int>> seen(5);
    for (int call = 1; call <= c.calls; ++call) {
      c.spawn();
      for (int i = 0; i < 5; ++i)
        if (c.table[i].active) {
          seen[i].push_back(call);
          c.table[i].active = 0;  // free again at once
        }
    }
    EXPECT_EQ(seen, c.launches);
  }
  // A slot still flying when its time comes is skipped for a whole cycle.
  StageReset();
  for (int call = 1; call <= 100; ++call) FlankWingLSpawn();  // slot 0 launched at 30, flying
  EXPECT_EQ(flankWingLTable[0].active, 1);
  flankWingLTable[0].active = 0;
  int relaunch = 0;
  for (int call = 101; call <= 400 && !relaunch; ++call) {
    FlankWingLSpawn();
    if (flankWingLTable[0].active) relaunch = call;
  }
  EXPECT_EQ(relaunch, 181);
  // A top wing's counter went back to 0 at its launch: still flying at its
  // next chance (call 60), it comes round once the counter has passed 150.
  StageReset();
  for (int call = 1; call <= 100; ++call) TopWingLSpawn();
  EXPECT_EQ(topWingLTable[0].active, 1);
  EXPECT_EQ(topWingLTable[0].launchCounter, 70);
  topWingLTable[0].active = 0;
  relaunch = 0;
  for (int call = 101; call <= 400 && !relaunch; ++call) {
    TopWingLSpawn();
    if (topWingLTable[0].active) relaunch = call;
  }
  EXPECT_EQ(relaunch, 211);
}

// A launched wing stands still for one frame, then flies its windows; the
// rise wings fire only in game mode 2 or the hard mode.
TEST_F(TemplateTest, WingsFlyTheirScheduleAndFireInTheSecondWindow) {
  FlankWingLSpawnOne(2);
  RiseWingRSpawnOne(2);
  EXPECT_EQ(flankWingLTable[2].x, 0);
  EXPECT_EQ(flankWingLTable[2].y, 100);
  frameDelta = 0.1f;
  FlankWingLUpdate();
  RiseWingRUpdate();
  EXPECT_EQ(flankWingLTable[2].x, 0);  // velocity was still 0
  EXPECT_EQ(flankWingLTable[2].vx, 220);
  EXPECT_EQ(riseWingRTable[2].vx, -220);
  EXPECT_FLOAT_EQ(flankWingLTable[2].patternTimer, 3.0f);
  flankWingLTable[2].patternTimer = riseWingRTable[2].patternTimer = 12.0f;
  FlankWingLUpdate();
  RiseWingRUpdate();
  EXPECT_EQ(flankWingLTable[2].vy, 110);
  EXPECT_EQ(riseWingRTable[2].vy, -110);
  EXPECT_EQ(flankWingLAimedShotPool[2].active, 1);
  EXPECT_EQ(flankWingLAimedShotPool[0].active, 1);           // every free bullet, from its own slot
  EXPECT_EQ(flankWingLAimedShotPool[0].y, kParkHighY + 50);  // a wing waits at y -500 after the reset
  EXPECT_EQ(riseWingRAimedShotPool[2].active, 0);
  hardMode = 1;
  RiseWingRUpdate();
  EXPECT_EQ(riseWingRAimedShotPool[2].active, 1);
}

// The two wrap orders (D2): a launch counter and a fan counter wrap before
// their keys are compared (see the fan volley tests); the movement timers
// of the swarm and the wings wrap after their windows are read, so the call
// that passes the wrap value sees no window and keeps its velocity.
TEST_F(TemplateTest, MovementTimersWrapAfterTheirWindows) {
  frameDelta = 0.1f;
  FlankWingRSpawnOne(0);
  FormationRecord& w = flankWingRTable[0];
  w.vx = 5;
  w.vy = 7;
  w.patternTimer = 100.9f;  // + 25 × 0.1 passes 101
  FlankWingRUpdate();
  EXPECT_EQ(w.patternTimer, 0);
  EXPECT_EQ(w.vx, 5);  // window [0, 10] would have set (−220, 0)
  EXPECT_EQ(w.vy, 7);

  SwarmRecord& s = swarmTable[1];
  s.active = 1;
  s.x = 200;
  s.y = 100;
  s.vx = 20;
  s.vy = 0;
  s.patternTimer = 40.5f;  // + 10 × 0.1 passes 41
  SwarmUpdate(1, 2);
  EXPECT_EQ(s.patternTimer, 0);
  EXPECT_EQ(s.x, 200);  // window [0, 20] would have moved it right
}

TEST_F(TemplateTest, SwarmPatternWindows) {
  struct Case {
    int pattern;
    float t0, dt;
    float vx, vy;  // the velocity after the call (start: 33, 77)
    float dx;      // the sideways move of the call
  } cases[] = {
      {3, 0.0f, 0.1f, 10, 77, 3.3f},                                             // first call moves at the spawn vx
      {3, 20.5f, 0.1f, 15, 77, 3.3f},                                            // [21, 40]
      {3, 20.0f, 0.05f, 33, 77, 1.65f},                                          // 20.5: between windows, vx kept
      {4, 170.0f, 0.1f, 180, 77, -3.3f},                                         // mirrored
      {5, 10.5f, 0.01f, 33, 77, 0.33f},                                          // 10.9: between windows
      {5, 90.0f, 0.1f, 90, 0, 3.3f},                                             // [91, 200]: level flight
      {6, 0.0f, 0.1f, 0, 220, -3.3f},    {7, 150.5f, 0.01f, -240, -220, 0.33f},  // climbing back
      {8, 100.0f, 0.1f, 0, -90, -3.3f},                                          // 108 lies in [101, 110]; mirrored
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "pattern " << c.pattern << " t " << c.t0);
    SwarmRecord& s = swarmTable[0];
    s = SwarmRecord{};
    s.active = 1;
    s.x = 300;
    s.y = 100;
    s.vx = 33;
    s.vy = 77;
    s.patternTimer = c.t0;
    frameDelta = c.dt;
    SwarmUpdate(0, c.pattern);
    EXPECT_EQ(s.vx, c.vx);
    EXPECT_EQ(s.vy, c.vy);
    EXPECT_NEAR(s.x - 300, c.dx, 1e-4);
  }
  // Pattern 3 falls at a fixed 120 px/s whatever vy says.
  EXPECT_EQ(kSwarmPatterns[3].fall, 120);
}

TEST_F(TemplateTest, SwarmZigzagAndTracking) {
  SwarmRecord& s = swarmTable[0];
  s.active = 1;
  s.x = 100;
  s.y = 100;
  s.vx = 20;
  s.vy = 0;
  s.patternTimer = 19.0f;
  frameDelta = 0.1f;
  SwarmUpdate(0, 2);  // t = 20: both moves apply and cancel
  EXPECT_EQ(s.patternTimer, 20);
  EXPECT_EQ(s.x, 100);
  s.patternTimer = 40.01f;
  frameDelta = 0.05f;
  SwarmUpdate(0, 2);  // 40.51: no sideways move
  EXPECT_EQ(s.x, 100);
  // Tracking turns towards the ship after moving; level with it, vx stays.
  playerX = 100.5f;
  s.vx = 10;
  frameDelta = 0.05f;
  SwarmUpdate(0, 1);
  EXPECT_EQ(s.x, 100.5f);
  EXPECT_EQ(s.vx, 10);
  SwarmUpdate(0, 1);
  EXPECT_EQ(s.vx, -50);
}

// A swarm craft hit in a stepped drift sinks at 120 px/s while it explodes;
// in a swerve it explodes in place.
TEST_F(TemplateTest, SwarmWreckSinksOnlyUnderAFixedFall) {
  frameDelta = 0.1f;
  for (int pattern : {4, 6}) {
    StageReset();
    SwarmRecord& s = swarmTable[9];
    s.active = 1;
    s.x = 200;
    s.y = 100;
    s.vx = 30;
    s.vy = 100;
    SwarmDestroy(9);
    SwarmDraw(9, 2);  // zeroes the velocity
    SwarmUpdate(9, pattern);
    EXPECT_EQ(s.x, 200) << pattern;
    EXPECT_FLOAT_EQ(s.y, pattern == 4 ? 112 : 100) << pattern;
  }
}

// A top wing dives, swerves and runs flat out, firing its first line in the
// second window and its second line in the third, each from its own slot;
// the bottom wings climb and fire only in the hard mode.
TEST_F(TemplateTest, TopAndBottomWingsFlyTheirScheduleAndFireTheirLines) {
  TopWingRSpawnOne(3);
  EXPECT_EQ(topWingRTable[3].x, 435);
  EXPECT_EQ(topWingRTable[3].y, -100);
  frameDelta = 0.1f;
  TopWingRUpdate();
  EXPECT_EQ(topWingRTable[3].y, -100);  // velocity was still 0
  EXPECT_EQ(topWingRTable[3].vy, 220);
  EXPECT_FLOAT_EQ(topWingRTable[3].patternTimer, 2.5f);  // 25 per second
  struct Window {
    float t;  // the timer before the call
    float vx, vy;
    int line1, line2;  // active records of the lines after the call
  } windows[] = {{10.0f, -110, 220, 4, 0}, {20.0f, -210, 220, 4, 5}, {30.0f, -310, 220, 4, 5}, {50.0f, -410, 0, 4, 5}};
  for (const Window& w : windows) {
    topWingRTable[3].patternTimer = w.t;
    TopWingRUpdate();
    EXPECT_EQ(topWingRTable[3].vx, w.vx) << w.t;
    EXPECT_EQ(topWingRTable[3].vy, w.vy) << w.t;
    int n1 = 0, n2 = 0;
    for (const LineShot& s : topWingRGradedLine1Pool) n1 += s.active;
    for (const LineShot& s : topWingRGradedLine2Pool) n2 += s.active;
    EXPECT_EQ(n1, w.line1) << w.t;
    EXPECT_EQ(n2, w.line2) << w.t;
  }
  // Slots 0 and 1 were parked by the first update: the lines start there.
  EXPECT_EQ(topWingRGradedLine1Pool[2].x, kParkX + 40);
  EXPECT_EQ(topWingRGradedLine1Pool[2].speed, 310);
  EXPECT_EQ(topWingRGradedLine2Pool[4].y, kParkY + 50);
  EXPECT_EQ(topWingRGradedLine2Pool[4].speed, 340);
  // Past 101 the timer starts again.
  topWingRTable[3].patternTimer = 100.0f;
  TopWingRUpdate();
  EXPECT_EQ(topWingRTable[3].patternTimer, 0);

  BottomWingLSpawnOne(0);
  EXPECT_EQ(bottomWingLTable[0].y, 480);
  BottomWingLUpdate();
  EXPECT_EQ(bottomWingLTable[0].active, 1);  // y 480 is not beyond the bottom
  bottomWingLTable[0].patternTimer = 12.0f;
  BottomWingLUpdate();
  EXPECT_EQ(bottomWingLTable[0].vy, -220);
  EXPECT_EQ(bottomWingLGradedLine1Pool[0].active, 0);
  hardMode = 1;
  bottomWingLTable[0].patternTimer = 12.0f;
  BottomWingLUpdate();
  EXPECT_EQ(bottomWingLGradedLine1Pool[0].active, 1);
  EXPECT_EQ(bottomWingLGradedLine1Pool[3].speed, 140);
}

// The spinner's body turns 7 degrees a draw, 357 → 0, parked or not; an
// exploding spinner does not turn. Neither the reset nor a spawn sets it.
TEST_F(TemplateTest, SpinnerAngleTurnsAndWraps) {
  SpinnerRecord& r = spinnerLTable[0];
  std::vector<int> seen;
  r.angle = 343;
  for (int d = 0; d < 4; ++d) {
    SpinnerLDraw();
    seen.push_back(r.angle);
  }
  EXPECT_EQ(seen, (std::vector<int>{350, 357, 0, 7}));
  r.angle = 355;
  SpinnerLDraw();
  EXPECT_EQ(r.angle, 0);  // 362 is past a whole turn
  r.angle = 21;
  r.active = 1;
  SpinnerLDestroy(0);
  SpinnerLDraw();
  EXPECT_EQ(r.angle, 21);
  StageReset();
  EXPECT_EQ(r.angle, 21);
  SpinnerLSpawn();
  EXPECT_EQ(r.angle, 21);
}

// Spinners and side craft clear a locked marker only when they leave through
// a side and the marker stands outside x 30..540; the bottom exit and the
// first update after a reset leave it alone.
TEST_F(TemplateTest, CrossingCraftClearMarkersOnlyThroughTheSides) {
  frameDelta = 0.0f;
  for (const Layout* l : {&layout640, &layout800}) {
    layout = l;
    StageReset();
    const int dx = l->offsetX;
    SpinnerRUpdate();  // parks the reset slots at (280, 2550)
    EXPECT_EQ(spinnerRMarkers[0].x, -500);
    EXPECT_EQ(spinnerRTable[0].x, 280 + dx);
    sideCraftLMarkers[0] = {30 + dx, 100, 1, 0};   // inside: kept
    sideCraftLMarkers[1] = {541 + dx, 100, 1, 0};  // outside: cleared
    sideCraftLMarkers[2] = {600 + dx, 100, 1, 0};  // its craft leaves by the bottom
    for (int i = 0; i < 3; ++i) {
      sideCraftLTable[i].active = 1;
      sideCraftLTable[i].x = static_cast<float>(541 + dx);
      sideCraftLTable[i].y = 100;
    }
    sideCraftLTable[2].x = 300;
    sideCraftLTable[2].y = static_cast<float>(l->screenHeight + 1);
    SideCraftLUpdate();
    EXPECT_EQ(sideCraftLMarkers[0].locked, 1);
    EXPECT_EQ(sideCraftLMarkers[1].locked, 0);
    EXPECT_EQ(sideCraftLMarkers[1].x, 290 + dx);
    EXPECT_EQ(sideCraftLMarkers[2].locked, 1);
    EXPECT_EQ(sideCraftLMarkers[2].x, 600 + dx);
    // A locked marker follows its craft at +10 and is cleared when the
    // explosion ends.
    sideCraftLTable[0] = FlyerRecord{};
    sideCraftLTable[0].active = 1;
    sideCraftLTable[0].x = 200.7f;
    sideCraftLTable[0].y = 100.2f;
    SideCraftLDraw();
    EXPECT_EQ(sideCraftLMarkers[0].x, 210);
    EXPECT_EQ(sideCraftLMarkers[0].y, 110);
    SideCraftLDestroy(0);
    for (int f = 0; f < 16; ++f) SideCraftLDraw();
    EXPECT_EQ(sideCraftLTable[0].active, 0);
    EXPECT_EQ(sideCraftLMarkers[0].locked, 0);
    EXPECT_EQ(sideCraftLMarkers[0].x, 290 + dx);
  }
}

// A bomber waits at (-500, -500) after the reset; its first update parks it
// through the x < 20 bound. A live bomber only falls.
TEST_F(TemplateTest, BomberFallsOnlyAndIsParkedAfterTheReset) {
  EXPECT_EQ(bomberTable[1].y, kParkHighY);
  BomberUpdate();
  EXPECT_EQ(bomberTable[1].x, kParkX);
  EXPECT_EQ(bomberTable[1].y, kParkY);
  BomberSpawn();
  const float x = bomberTable[1].x, vy = bomberTable[1].vy;
  EXPECT_GT(bomberTable[1].vx, 0);
  frameDelta = 0.5f;
  BomberUpdate();
  BomberUpdate();  // stage 2 moves the bombers twice a frame
  EXPECT_EQ(bomberTable[1].x, x);
  EXPECT_FLOAT_EQ(bomberTable[1].y, -100 + vy);
  // The flames count in frame1, 0..19.
  bomberTable[1].frame1 = 19;
  BomberDraw();
  EXPECT_EQ(bomberTable[1].frame1, 0);
}

}  // namespace
