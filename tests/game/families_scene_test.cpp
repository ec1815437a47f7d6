// Every stage-1 family in a whole run of the game on the headless platform,
// with a sound device: a test scene in place of stage 1 spawns one family,
// lets it fly out, has it fire, puts the ship in a bullet's way and
// destroys a craft, listening for the explosion sound.
#include <gtest/gtest.h>
#include <unistd.h>

#include <climits>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "engine/draw.h"
#include "engine/sound.h"
#include "engine/system.h"
#include "game/enemies/destroy.h"
#include "game/enemies/families.h"
#include "game/player/player.h"
#include "game/shell/assets.h"
#include "game/shell/program.h"
#include "game/shell/resets.h"
#include "game/shell/scenes.h"
#include "game/shell/state.h"
#include "platform/headless/headless.h"

namespace {

// A bullet on the screen and where it is heading, px per second.
struct Shot {
  float x, y, vx, vy;
};
using ShotFinder = std::function<bool(Shot&)>;

ShotFinder Lines(LineShot* pool, int n) {
  return [pool, n](Shot& s) {
    for (int i = 0; i < n; ++i) {
      const LineShot& r = pool[i];
      if (r.active && r.x > 0 && r.x < 540 && r.y > 40 && r.y < 400) {
        s = {r.x, r.y, std::cos(r.angle) * r.speed, std::sin(r.angle) * r.speed};
        return true;
      }
    }
    return false;
  };
}
ShotFinder Falling(FallingShot* pool, int n, float sideways) {
  return [pool, n, sideways](Shot& s) {
    for (int i = 0; i < n; ++i) {
      const FallingShot& r = pool[i];
      if (r.active && r.x > 0 && r.x < 540 && r.y > 40 && r.y < 400) {
        s = {r.x, r.y, sideways * r.vx, r.vy};
        return true;
      }
    }
    return false;
  };
}

struct Family {
  const char* name;
  std::function<void()> update, draw, spawn, fire, moveShots, drawShots;
  std::function<void(int)> destroy;
  float* x;
  float* y;
  int* active;
  int* destroyed;
  float entryX, entryY;  // NAN: drawn at random
  int explosionFrames;
  ShotFinder shot;
  float boxX, boxY;  // the middle of the bullets' ship box
};

std::function<void()> frameBody;
bool spawning = false;

void FamilyScene() {
  zuDraw::ClearScreen();
  if (frameBody) frameBody();
  zuDraw::SetVSync(1);
  zuDraw::Present();
}

class FamilyRun : public ::testing::Test {
 protected:
  FamilyRun() : backend_(BinaryDir(), 1000000000) {}

  static std::string BinaryDir() {
    char path[PATH_MAX];
    const ssize_t n = ::readlink("/proc/self/exe", path, sizeof path - 1);
    if (n <= 0) return "./";
    path[n] = 0;
    std::string p(path);
    return p.substr(0, p.rfind('/') + 1);
  }

  void SetUp() override {
    char tmpl[] = "/tmp/moksela-families-XXXXXX";
    ASSERT_NE(::mkdtemp(tmpl), nullptr);
    dir_ = tmpl;
    char cwd[PATH_MAX];
    old_ = ::getcwd(cwd, sizeof cwd) ? cwd : "/";
    ASSERT_EQ(::chdir(dir_.c_str()), 0);
    plat::SetBackend(&backend_);
    backend_.EnableAudio(true);
    backend_.SetReporter([this](const std::string& what) { reports_.push_back(what); });
    zuSystem::StartUp();
    ASSERT_TRUE(ProgramStart(""));
    saved_ = sceneTable[2];
    sceneTable[2] = FamilyScene;
    SceneSetDirect(2);
  }
  void TearDown() override {
    sceneTable[2] = saved_;
    frameBody = nullptr;
    zuSound::Release();
    zuDraw::Release();
    plat::SetBackend(nullptr);
    if (::chdir(old_.c_str()) != 0) std::perror("chdir");
    (void)std::system(("rm -rf '" + dir_ + "'").c_str());
  }

  // One frame of the main loop.
  void Pass() {
    const auto& lim = zuSystem::limiter;
    const uint64_t due = static_cast<uint64_t>(lim.lastTick + lim.ticksPerFrame);
    if (backend_.NowMicros() < due) backend_.Advance(due - backend_.NowMicros());
    PumpMessages();
    MainLoopPass();
  }

  plat::HeadlessBackend backend_;
  std::vector<std::string> reports_;
  SceneFunction saved_ = nullptr;
  std::string dir_, old_;
};

std::vector<Family> Families() {
  auto flyer = [](const char* name, void (*update)(), void (*draw)(), void (*spawn)(), void (*destroy)(int),
                  FlyerRecord& slot, float ex, float ey, void (*fire)(), void (*move)(), void (*drawShots)(),
                  ShotFinder shot, float bx, float by, int frames) {
    return Family{name,         update,          draw, spawn, fire,   move, drawShots, destroy, &slot.x, &slot.y,
                  &slot.active, &slot.destroyed, ex,   ey,    frames, shot, bx,        by};
  };
  auto formation = [](const char* name, void (*update)(), void (*draw)(), void (*spawn)(), void (*destroy)(int),
                      FormationRecord& slot, float ex, float ey, void (*fire)(), void (*move)(), void (*drawShots)(),
                      ShotFinder shot, float bx, float by) {
    return Family{name,         update,          draw, spawn, fire, move, drawShots, destroy, &slot.x, &slot.y,
                  &slot.active, &slot.destroyed, ex,   ey,    16,   shot, bx,        by};
  };
  SwarmRecord& s = swarmTable[1];
  return {
      {"swarm", [] { SwarmUpdate(1, 2); }, [] { SwarmDraw(1, 1); }, [] { SwarmSpawn(1); },
       [] {
         SwarmAimedShotFire(1);
         SwarmGradedLineFire(1);
       },
       [] {
         SwarmAimedShotMove(1);
         SwarmGradedLineMove(1);
       },
       [] {
         SwarmAimedShotDraw(1, 1);
         SwarmGradedLineDraw(1, 0);
       },
       [](int) { SwarmDestroy(1); }, &s.x, &s.y, &s.active, &s.destroyed, NAN, -80, 20,
       Lines(&swarmAimedShotPool[1], 1), 20, 25},
      flyer("gunship", GunshipUpdate, GunshipDraw, GunshipSpawn, GunshipDestroy, gunshipTable[0], NAN, -80,
            GunshipStreamFire, GunshipStreamMove, GunshipStreamDraw, Falling(&gunshipStreamPool[0][0], 15, 0), 22, 20,
            20),
      flyer("light fighter L", LightFighterLUpdate, LightFighterLDraw, LightFighterLSpawn, LightFighterLDestroy,
            lightFighterLTable[0], 140, -60, LightFighterLAimedShotFire, LightFighterLAimedShotMove,
            LightFighterLAimedShotDraw, Lines(lightFighterLAimedShotPool, 4), 15, 20, 16),
      flyer("light fighter R", LightFighterRUpdate, LightFighterRDraw, LightFighterRSpawn, LightFighterRDestroy,
            lightFighterRTable[0], 440, -60, LightFighterRAimedShotFire, LightFighterRAimedShotMove,
            LightFighterRAimedShotDraw, Lines(lightFighterRAimedShotPool, 4), 15, 20, 16),
      flyer("diver L", DiverLUpdate, DiverLDraw, DiverLSpawn, DiverLDestroy, diverLTable[0], 10, -90,
            DiverLSlantStreamFire, DiverLSlantStreamMove, DiverLSlantStreamDraw, Falling(diverLSlantStreamPool, 15, 1),
            15, 20, 16),
      flyer("diver R", DiverRUpdate, DiverRDraw, DiverRSpawn, DiverRDestroy, diverRTable[0], 540, -90,
            DiverRDropShot2Fire, DiverRDropShot2Move, DiverRDropShot2Draw, Falling(diverRDropShot2Pool, 3, -1), 22, 27,
            16),
      flyer("flank diver L", FlankDiverLUpdate, FlankDiverLDraw, FlankDiverLSpawn, FlankDiverLDestroy,
            flankDiverLTable[0], 10, 60, FlankDiverLSlantStreamFire, FlankDiverLSlantStreamMove,
            FlankDiverLSlantStreamDraw, Falling(flankDiverLSlantStreamPool, 10, 1), 15, 20, 16),
      flyer("flank diver R", FlankDiverRUpdate, FlankDiverRDraw, FlankDiverRSpawn, FlankDiverRDestroy,
            flankDiverRTable[0], 540, 60, FlankDiverRSlantStreamFire, FlankDiverRSlantStreamMove,
            FlankDiverRSlantStreamDraw, Falling(flankDiverRSlantStreamPool, 10, 1), 15, 20, 16),
      formation("diver train L", DiverTrainLUpdate, DiverTrainLDraw, DiverTrainLSpawn, DiverTrainLDestroy,
                diverTrainLTable[0], 10, 20, DiverTrainLDropShot1Fire, DiverTrainLDropShot1Move,
                DiverTrainLDropShot1Draw, Falling(diverTrainLDropShot1Pool, 5, 0), 22, 27),
      formation("diver train R", DiverTrainRUpdate, DiverTrainRDraw, DiverTrainRSpawn, DiverTrainRDestroy,
                diverTrainRTable[0], 540, 20, DiverTrainRDropShot4Fire, DiverTrainRDropShot4Move,
                DiverTrainRDropShot4Draw, Falling(diverTrainRDropShot4Pool, 5, -1), 22, 27),
      formation("flank wing L", FlankWingLUpdate, FlankWingLDraw, FlankWingLSpawn, FlankWingLDestroy,
                flankWingLTable[0], 0, 100, nullptr, FlankWingLAimedShotMove, FlankWingLAimedShotDraw,
                Lines(flankWingLAimedShotPool, 5), 22, 27),
      formation("flank wing R", FlankWingRUpdate, FlankWingRDraw, FlankWingRSpawn, FlankWingRDestroy,
                flankWingRTable[0], 540, 100, nullptr, FlankWingRAimedShotMove, FlankWingRAimedShotDraw,
                Lines(flankWingRAimedShotPool, 5), 22, 27),
      formation("rise wing L", RiseWingLUpdate, RiseWingLDraw, RiseWingLSpawn, RiseWingLDestroy, riseWingLTable[0], 0,
                240, nullptr, RiseWingLAimedShotMove, RiseWingLAimedShotDraw, Lines(riseWingLAimedShotPool, 5), 22, 27),
      formation("rise wing R", RiseWingRUpdate, RiseWingRDraw, RiseWingRSpawn, RiseWingRDestroy, riseWingRTable[0], 540,
                240, nullptr, RiseWingRAimedShotMove, RiseWingRAimedShotDraw, Lines(riseWingRAimedShotPool, 5), 22, 27),
  };
}

TEST_F(FamilyRun, EveryFamilyEntersFliesOutFiresKillsAndExplodes) {
  for (Family& f : Families()) {
    SCOPED_TRACE(f.name);
    StageReset();
    blendEffects = 1;
    gameMode = 1;
    hardMode = 1;  // lets the rise wings fire
    playerAlive = 1;
    playerX = 300;
    playerY = 700;  // below the screen: the aimed shots fly down through it
    spawning = true;
    bool fired = false;
    Shot shot{};
    frameBody = [&] {
      f.update();
      f.draw();
      if (spawning) f.spawn();
      if (f.fire) f.fire();
      f.moveShots();
      f.drawShots();
    };
    // Entry: the frame a slot is spawned it stands at its entry point.
    int frame = 0;
    while (!*f.active && frame < 200) {
      Pass();
      ++frame;
    }
    ASSERT_EQ(*f.active, 1);
    spawning = false;
    if (!std::isnan(f.entryX)) {
      EXPECT_EQ(*f.x, f.entryX);
    }
    EXPECT_EQ(*f.y, f.entryY);
    // Flight: it fires on the way and leaves, parked off the playfield.
    for (frame = 0; *f.active && frame < 2000; ++frame) {
      Pass();
      fired = fired || f.shot(shot);
    }
    EXPECT_EQ(*f.active, 0);
    EXPECT_TRUE(*f.x < 0 || *f.y > 2000) << *f.x << "," << *f.y;
    EXPECT_TRUE(fired);
    EXPECT_EQ(playerAlive, 1);

    // A bullet in flight meets the ship: put the ship where that bullet's
    // box will be after its next move.
    spawning = true;
    for (frame = 0; !f.shot(shot) && frame < 2000; ++frame) Pass();
    ASSERT_TRUE(f.shot(shot));
    playerX = shot.x + shot.vx * frameDelta - f.boxX;
    playerY = shot.y + shot.vy * frameDelta - f.boxY;
    Pass();
    EXPECT_EQ(playerAlive, 0);
    playerAlive = 1;
    playerX = 300;
    playerY = 700;

    // Destroyed: two passes of its explosion, the sound once a pass.
    while (!*f.active) Pass();
    spawning = false;
    Pass();
    f.destroy(0);  // the swarm's case destroys its own slot
    const size_t before = reports_.size();
    int frames = 0;
    while (*f.destroyed && frames < 100) {
      Pass();
      ++frames;
    }
    EXPECT_EQ(frames, f.explosionFrames);
    int sounds = 0;
    for (size_t i = before; i < reports_.size(); ++i)
      if (reports_[i] == "sound play " + std::to_string(sndBOM)) ++sounds;
    EXPECT_EQ(sounds, 2);
    EXPECT_EQ(*f.active, 0);
    frameBody = nullptr;
  }
}

}  // namespace
