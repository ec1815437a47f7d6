// The ship in a whole run of the game on the headless platform: from the
// title through the level screen into stage 1, whose scene here is a
// stand-in with the stage frame's player steps, flying, firing at a placed
// enemy, dying and coming back.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "engine/draw.h"
#include "engine/system.h"
#include "game/enemies/pools.h"
#include "game/player/player.h"
#include "game/player/pools.h"
#include "game/shell/hud.h"
#include "game/shell/scenes.h"
#include "game/shell/state.h"
#include "tools/headless/harness.h"
#include "tools/headless/runner.h"

namespace {

// What every stage frame does for the player, in its order; no waves, no
// boss. The continue prompt never comes up: the run keeps its lives.
void StandInStage() {
  if (sceneEntered) paused = continuePrompt = continueDeclined = 0;
  zuDraw::ClearScreen();
  scrollPos += 20.0f * frameDelta;
  PlayerShotDraw();
  PowerItemDraw();
  PowerItemMove();
  PlayerDraw();
  HudDraw();
  zuDraw::SetVSync(1);
  zuDraw::Present();
  PlayerMove();
  if (barrageActive) BarrageUpdate();
  liveWideCount = liveNarrowCount = 0;
  PlayerWeaponsUpdate();
  ++stageFrame;
}

class StandInStageRun : public ::testing::Test {
 protected:
  void SetUp() override {
    saved_ = sceneTable[2];
    sceneTable[2] = StandInStage;
    ASSERT_TRUE(dir_.Ok());
  }
  void TearDown() override { sceneTable[2] = saved_; }
  int Run(const std::string& script, long frames) {
    {
      std::ofstream out(dir_.Dir() + "script.txt");
      out << script;
    }
    headless::Options o;
    o.frames = frames;
    o.script = dir_.Dir() + "script.txt";
    o.workdir = dir_.Path().string();
    o.print = {"sceneState", "score", "lives", "playerX", "playerY", "playerAlive", "playerInvulnerable"};
    return headless::Run(o);
  }
  SceneFunction saved_ = nullptr;
  // The runner makes it the current folder; the test's own comes back after.
  headless::TempFolder dir_{"player", true};
};

// Enter on the title, F1 on the level screen: stage 1 starts at pass ~45
// and its 26-frame transition is over by pass 80.
const char kToStage[] =
    "2 press 13\n"
    "40 press 112\n";

TEST_F(StandInStageRun, TheShipFliesToItsBoundFiresScoresDiesAndRevives) {
  const std::string script = std::string(kToStage) +
                             // Left for a second: 160 px/s from x 290 reaches the bound at 140.
                             "100 down 37\n"
                             "160 up 37\n"
                             "161 print playerX playerBankFrame\n"
                             // A swarm slot parked in the shots' way; Z held.
                             "170 set swarmTable[0].x 150\n"
                             "170 set swarmTable[0].y 150\n"
                             "170 down 90\n"
                             "230 up 90\n"
                             // A hit: 50 death frames, 16 lives, then invulnerable.
                             "300 set playerAlive 0\n";
  ASSERT_EQ(Run(script, 420), 0);
  EXPECT_EQ(sceneState, 2);
  EXPECT_EQ(playerX, 140.0f);
  EXPECT_EQ(playerY, 400.0f);
  // Every frame a narrow shot meets the parked slot's box scores 100.
  EXPECT_GT(score, 0);
  EXPECT_EQ(score % 100, 0);
  EXPECT_EQ(swarmTable[0].destroyed, 1);
  // Z was held for 59 frames after its pressed frame: 59 burst steps, 14
  // volleys.
  EXPECT_EQ(narrowBurstCounter, 59);
  EXPECT_EQ(lives, 999 - 16);
  EXPECT_EQ(playerAlive, 1);
  EXPECT_EQ(playerInvulnerable, 1);
  EXPECT_GT(playerInvulnerableTimer, 0);
}

}  // namespace
