#include <gtest/gtest.h>

#include <vector>

#include "engine/draw.h"
#include "game/shell/program.h"
#include "game/shell/scenes.h"
#include "game/shell/state.h"
#include "tests/headless_fixture.h"
#include "tools/headless/harness.h"

namespace {

// Each call of a scene function is recorded with what it saw.
struct Call {
  int scene;
  int entered;
};
std::vector<Call> calls;
int changeTo = 0;  // a scene that the next call of scene 1 changes to

template <int N>
void Recorder() {
  calls.push_back({N, sceneEntered});
  if (N == 1 && changeTo) {
    SceneChange(3, 26, changeTo);
    changeTo = 0;
  }
}

class SceneMachine : public HeadlessTest {
 protected:
  void SetUp() override {
    for (int i = 0; i < 13; ++i) saved_[i] = sceneTable[i];
    sceneTable[1] = Recorder<1>;
    sceneTable[2] = Recorder<2>;
    sceneTable[11] = Recorder<11>;
    calls.clear();
    changeTo = 0;
    ShellStateReset();
    zuSystem::SetFrameRate(60);
    zuSystem::SetFrameWait(1);
    zuDraw::transition = {};
    SceneSetDirect(1);
  }
  void TearDown() override {
    for (int i = 0; i < 13; ++i) sceneTable[i] = saved_[i];
  }
  // A pass with the next frame due.
  bool DuePass() {
    headless::AdvanceToNextFrame(backend_);
    return MainLoopPass();
  }
  // A pass with no frame due.
  bool EarlyPass() {
    backend_.Advance(100);
    return MainLoopPass();
  }
  SceneFunction saved_[13];
};

TEST_F(SceneMachine, FirstCallOfEverySceneSeesEntered) {
  EXPECT_FALSE(EarlyPass());  // start-up: nothing due yet, the flag waits
  EXPECT_EQ(sceneEntered, 1);
  EXPECT_TRUE(DuePass());
  EXPECT_TRUE(DuePass());
  changeTo = 11;
  EXPECT_TRUE(DuePass());  // the title changes scene inside its frame
  EXPECT_EQ(sceneState, 11);
  EXPECT_EQ(zuDraw::transition.progress, 26);
  EXPECT_EQ(zuDraw::transition.direction, -1);
  for (int i = 0; i < 3; ++i) EXPECT_FALSE(EarlyPass());
  EXPECT_TRUE(DuePass());
  EXPECT_TRUE(DuePass());
  std::vector<std::pair<int, int>> seen;
  for (const auto& c : calls) seen.push_back({c.scene, c.entered});
  std::vector<std::pair<int, int>> expected = {{1, 1}, {1, 0}, {1, 0}, {11, 1}, {11, 0}};
  EXPECT_EQ(seen, expected);
}

TEST_F(SceneMachine, DirectChangeBetweenPassesIsSeenOnTheNextDueFrame) {
  DuePass();
  SceneSetDirect(2);  // as the R key does from the window procedure
  EarlyPass();
  EXPECT_EQ(sceneEntered, 1);
  EarlyPass();
  DuePass();
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(calls[1].scene, 2);
  EXPECT_EQ(calls[1].entered, 1);
  EXPECT_EQ(sceneEntered, 0);
}

TEST_F(SceneMachine, DoubleClickReachesExactlyOneSceneFrame) {
  DuePass();
  mouseDoubleClick = 1;
  EarlyPass();
  EXPECT_EQ(mouseDoubleClick, 1);
  DuePass();
  EXPECT_EQ(mouseDoubleClick, 0);
}

TEST_F(SceneMachine, SceneOutsideTheTableRunsNothing) {
  sceneState = 13;
  previousScene = 13;
  EXPECT_FALSE(DuePass());
  sceneState = 0;
  EXPECT_FALSE(DuePass());
  EXPECT_TRUE(calls.empty());
}

TEST_F(SceneMachine, TwoSceneChangesInOneFrameKeepTheSecond) {
  SceneChange(3, 60, 1);
  SceneChange(1, 26, 11);
  EXPECT_EQ(sceneState, 11);
  EXPECT_EQ(zuDraw::transition.type, 1);
  EXPECT_EQ(zuDraw::transition.progress, 26);
}

TEST_F(SceneMachine, PassFrameDeltaIsClampedAfterALongPause) {
  DuePass();
  backend_.Advance(20ull * 1000000);
  MainLoopPass();
  EXPECT_LE(frameDelta, 0.1f);
}

}  // namespace
