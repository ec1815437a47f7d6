// The stage frame's switches: one row for each way a stage description can
// leave the common shape, run on a small description whose passes only note
// that they ran, against the common shape it leaves.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/draw.h"
#include "engine/sound.h"
#include "game/player/player.h"
#include "game/shell/assets.h"
#include "game/shell/scenes.h"
#include "game/stages/common/stage_frame.h"
#include "game/stages/stage3/boss3.h"
#include "tests/game/stage_fixture.h"

namespace {

std::vector<std::string> passes;
void SquadronPass() { passes.emplace_back("squadrons"); }
void BossWeaponPass() { passes.emplace_back("boss weapons"); }
// The bullet pass also marks a patch of the strip left of the playfield.
constexpr int kStripX = 15, kStripY = 305;
constexpr uint16_t kStripMark = 0x1234;
void BulletPass() {
  passes.emplace_back("bullets");
  for (int y = kStripY - 5; y < kStripY + 5; ++y)
    for (int x = kStripX - 5; x < kStripX + 5; ++x) zuDraw::backBuffer->Row(y)[x] = kStripMark;
}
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
  ~StageFrameTest() override {
    zuSound::StopMidi();
    imgSPOWER1 = imgSidePanel = 0;
  }

  // A power item falling at 160 px/s from row 100 of column 200, and
  // pictures for it and the side panels that tell their pixels apart.
  void ItemAndPanels() {
    imgSPOWER1 = MarkerObject(60, 60);
    imgSidePanel = MarkerObject(100, 480);
    powerItemActive = 1;
    powerItemCollected = 0;
    powerItemX = 200.0f;
    powerItemY = 100.0f;
    powerItemSpeed = 160.0f;
  }
  // Where the frame drew the item, and what covers the strip beside the
  // playfield.
  std::string Seen() const {
    int top = 0;
    while (top < 480 && Back(205, top) == 0) ++top;
    const uint16_t strip = Back(kStripX, kStripY);
    const char* covered = strip == kStripMark                           ? "the bullet pass's mark"
                          : strip == drawtest::Marker(kStripX, kStripY) ? "the panel"
                                                                        : "something else";
    return "item from row " + std::to_string(top) + ", strip shows " + covered;
  }
};

// Three frames of each description: what the music did, how far stageFrame
// counted, the order of the passes and what the first frame drew.
TEST_F(StageFrameTest, DescriptionSwitches) {
  struct Case {
    const char* what;
    void (*edit)(StageDesc&);
    int musicOpens;
    int stageFrameAfter;
    std::vector<std::string> order;
    const char* seen = "item from row 100, strip shows the bullet pass's mark";
    int entered = 0;  // sceneEntered in the first frame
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
      {"the item moved before it is drawn", [](StageDesc& d) { d.itemMovesFirst = true; }, 1, 3, common,
       "item from row 110, strip shows the bullet pass's mark"},
      {"the side panels after the HUD", [](StageDesc& d) { d.sidePanels = true; }, 1, 3, common,
       "item from row 100, strip shows the panel"},
      {"music on the entered frame, stageFrame not counted", [](StageDesc& d) { d.musicOnEntry = true; }, 1, 0, common,
       "item from row 100, strip shows the bullet pass's mark", 1},
      {"music on entry, but no frame entered", [](StageDesc& d) { d.musicOnEntry = true; }, 0, 0, common},
      {"the common shape on an entered frame", [](StageDesc&) {}, 1, 3, common,
       "item from row 100, strip shows the bullet pass's mark", 1},
  };
  for (const Case& c : cases) {
    StageReset();
    StageResetBosses();
    StageDesc d = CommonShape();
    c.edit(d);
    const int opensBefore = Reported("midi open MIDI/LUVA3.MID");
    passes.clear();
    ItemAndPanels();
    sceneEntered = c.entered;
    StageFrame(d);
    EXPECT_EQ(passes, c.order) << c.what;
    EXPECT_EQ(Seen(), c.seen) << c.what;
    sceneEntered = 0;
    StageFrame(d);
    StageFrame(d);
    EXPECT_EQ(Reported("midi open MIDI/LUVA3.MID") - opensBefore, c.musicOpens) << c.what;
    EXPECT_EQ(stageFrame, c.stageFrameAfter) << c.what;
    EXPECT_EQ(passes.size(), 3 * c.order.size()) << c.what << ": each pass once a frame";
    zuSound::StopMidi();
  }
}

}  // namespace
