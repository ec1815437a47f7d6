// The stage frame's switches: one row for each way a stage description can
// leave the common shape, run on a small description whose passes only note
// that they ran, against the common shape it leaves.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/sound.h"
#include "game/shell/scenes.h"
#include "game/stages/common/stage_frame.h"
#include "game/stages/stage3/boss3.h"
#include "tests/game/stage_fixture.h"

namespace {

std::vector<std::string> passes;
void SquadronPass() { passes.emplace_back("squadrons"); }
void BossWeaponPass() { passes.emplace_back("boss weapons"); }
void BulletPass() { passes.emplace_back("bullets"); }
void Still() {}

// clang-format off
const StageRow kSquadrons[] = {{.calls = {C(SquadronPass)}}};
const StageRow kBossWeapons[] = {{.calls = {C(BossWeaponPass)}}};
const StageRow kBullets[] = {{.calls = {C(BulletPass)}}};
// clang-format on

// The common shape: music on the first frame, the boss weapons after the
// ship. No scenery, and a boss zone the clock never reaches.
StageDesc CommonShape() {
  return {
      .music = "MIDI/LUVA3.MID",
      .scrollSpeed = 16,
      .scenery = {.under = nullptr, .spread = 0, .base = 0, .over = nullptr, .offSpread = 0, .offBase = 0},
      .swarm = {},
      .boss = {.record = &boss3,
               .move = Still,
               .draw = Still,
               .defeat = Still,
               .zone = {20000, 30000},
               .attackGate = 0,
               .cycle = {.level1 = 1, .level2 = 1, .level3 = 1},
               .timeOut = {20000, 30000}},
      .attacks = {},
      .squadrons = TableOf(kSquadrons),
      .items = {},
      .bossWeapons = TableOf(kBossWeapons),
      .bullets = TableOf(kBullets),
      .continueBombs = 5,
      .lockFlights = {},
  };
}

class StageFrameTest : public stagetest::StageTest {
 protected:
  StageFrameTest() : StageTest(kSceneStage3) {
    ScenePlayWords();
    ShipAt(300.0f, 400.0f);
    backgroundOff = 0;
  }
  ~StageFrameTest() override { zuSound::StopMidi(); }
};

// Three frames of each description: what the music did, how far stageFrame
// counted, and the order of the passes in the first frame.
TEST_F(StageFrameTest, DescriptionSwitches) {
  struct Case {
    const char* what;
    void (*edit)(StageDesc&);
    int musicOpens;
    int stageFrameAfter;
    std::vector<std::string> order;
  };
  const std::vector<std::string> common = {"squadrons", "boss weapons", "bullets"};
  const Case cases[] = {
      {"the common shape", [](StageDesc&) {}, 1, 3, common},
      {"no music: no MusicStart, stageFrame not counted", [](StageDesc& d) { d.music = nullptr; }, 0, 0, common},
      {"boss weapons straight after the shots",
       [](StageDesc& d) { d.bossWeaponsAfterShots = true; },
       1,
       3,
       {"boss weapons", "squadrons", "bullets"}},
  };
  for (const Case& c : cases) {
    StageReset();
    StageResetBosses();
    StageDesc d = CommonShape();
    c.edit(d);
    const int opensBefore = Reported("midi open MIDI/LUVA3.MID");
    passes.clear();
    StageFrame(d);
    EXPECT_EQ(passes, c.order) << c.what;
    StageFrame(d);
    StageFrame(d);
    EXPECT_EQ(Reported("midi open MIDI/LUVA3.MID") - opensBefore, c.musicOpens) << c.what;
    EXPECT_EQ(stageFrame, c.stageFrameAfter) << c.what;
    EXPECT_EQ(passes.size(), 3 * c.order.size()) << c.what << ": each pass once a frame";
    zuSound::StopMidi();
  }
}

}  // namespace
