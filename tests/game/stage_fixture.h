// A stage's boss and weapons on a headless screen, as the stage starts:
// every pool parked, the bosses at full strength and off the screen, the
// ship at its start, the scene set to the stage. Frames last 1/16 s, so the
// bosses' clocks step by 0.625 and most speeds give whole pixels a frame.
// Each stage's fixture adds where its boss rests.
#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/system.h"
#include "game/player/player.h"
#include "game/shell/layout.h"
#include "game/shell/resets.h"
#include "game/shell/state.h"
#include "game/stages/common/boss_records.h"
#include "platform/platform.h"
#include "tests/engine/draw_fixture.h"

namespace stagetest {

constexpr float kFrame = 0.0625f;

class StageTest : public drawtest::DrawTest {
 protected:
  explicit StageTest(int scene) {
    layout = &layout640;
    NewGameReset();
    StageReset();
    StageResetBosses();
    frameDelta = kFrame;
    level = 1;
    gameMode = 1;
    hardMode = 0;
    bombActive = 0;
    sceneState = scene;
  }
  ~StageTest() override {
    layout = &layout640;
    frameDelta = 0.0f;
  }

  // The ship with its top-left at (x, y), alive.
  static void ShipAt(float x, float y) {
    playerX = x;
    playerY = y;
    playerAlive = 1;
  }
  int Reported(const std::string& what) const {
    return static_cast<int>(std::count(reports_.begin(), reports_.end(), what));
  }
  // What a whole scene frame reads besides the stage: no key down, lives
  // to spare, the no-death option, keyboard steering, no replay.
  static void ScenePlayWords() {
    plat::ClearKeys();
    sceneEntered = 0;
    lives = 999;
    noDeathOption = 1;
    keyControl = 1;
    mouseControl = 0;
    replayPlayback = 0;
    lastKey = 0;
  }
};

// A window on the stage clock, checked by one frame that takes the clock
// from one step before `clock` to it: whether the window's work was done.
struct ClockCase {
  float clock;
  std::function<bool()> ran;
  bool expected;
  const char* what;
};
// Each case from a fresh reset, a few frames into the stage (so the music
// start is behind it), with one frame of the stage's scene function.
inline void CheckClockWindows(const std::vector<ClockCase>& cases, float step, void (*scene)()) {
  for (const ClockCase& c : cases) {
    StageReset();
    StageResetBosses();
    stageFrame = 5;
    scrollPos = c.clock - step;
    scene();
    ASSERT_FLOAT_EQ(scrollPos, c.clock) << c.what;
    EXPECT_EQ(c.ran(), c.expected) << c.what;
  }
}

// Where a boss stands after a count of its Move calls from the reset, with
// x in the 640×480 layout.
struct BossCheckpoint {
  int frame;
  float x, y;
  const char* what;
};
// Runs the boss's Move from where it stands (the reset) in the layout set
// now, checking each checkpoint in turn; x is moved by the layout's offset.
template <std::size_t N>
void CheckBossScriptFromReset(const BossCheckpoint (&points)[N], void (*move)(), const BossRecord& boss) {
  const float dx = static_cast<float>(layout->offsetX);
  int done = 0;
  for (const BossCheckpoint& p : points) {
    for (; done < p.frame; ++done) move();
    EXPECT_EQ(boss.x, p.x + dx) << "frame " << p.frame << ": " << p.what;
    EXPECT_EQ(boss.y, p.y) << "frame " << p.frame << ": " << p.what;
  }
}

// A word a frame may change (a schedule's counter, a line's flight), by name;
// which of a list of them one frame changed.
struct Probe {
  const char* name;
  std::function<int()> value;
};
inline std::vector<int> Snapshot(const std::vector<Probe>& probes) {
  std::vector<int> v;
  for (const Probe& p : probes) v.push_back(p.value());
  return v;
}
inline std::set<std::string> Moved(const std::vector<Probe>& probes, const std::vector<int>& before) {
  std::set<std::string> moved;
  for (std::size_t i = 0; i < probes.size(); ++i)
    if (probes[i].value() != before[i]) moved.insert(probes[i].name);
  return moved;
}

// What one frame advanced among a list of probes, by how much:
// "Spread2+1 Ring5+2".
inline std::string MovedBy(const std::vector<Probe>& probes, const std::vector<int>& before) {
  std::string moved;
  for (std::size_t i = 0; i < probes.size(); ++i) {
    const int by = probes[i].value() - before[i];
    if (by != 0) moved += std::string(moved.empty() ? "" : " ") + probes[i].name + "+" + std::to_string(by);
  }
  return moved;
}

// One Move of a boss's script from a timer, at a place, in both layouts:
// where it leaves the boss and its timer. The x values are those of the
// 640×480 layout; the 800×600 layout moves every x by its offset.
struct ScriptCase {
  float timerBefore, xBefore, yBefore;
  float x, y, timer;
  const char* what;
};
inline void CheckBossScript(BossRecord& boss, void (*move)(), const std::vector<ScriptCase>& cases) {
  for (const auto* l : {&layout640, &layout800}) {
    layout = l;
    const float dx = static_cast<float>(l->offsetX);
    for (const ScriptCase& c : cases) {
      boss.moveTimer = c.timerBefore;
      boss.x = c.xBefore + dx;
      boss.y = c.yBefore;
      move();
      EXPECT_EQ(boss.x, c.x + dx) << c.what << " (layout offset " << dx << ")";
      EXPECT_EQ(boss.y, c.y) << c.what;
      EXPECT_EQ(boss.moveTimer, c.timer) << c.what;
    }
  }
  layout = &layout640;
}

// Calls of `frame` until the scene is no longer `scene`, at most `bound`.
inline int FramesInScene(void (*frame)(), int scene, int bound) {
  int frames = 0;
  while (sceneState == scene && frames < bound) {
    frame();
    ++frames;
  }
  return frames;
}

}  // namespace stagetest
