/*
 * Maps scene numbers to scene functions and switches scenes. A fade-tiles change only records
 * nextScene and starts the fade-out, leaving sceneState as it is; any other change sets sceneState
 * at once, captures the screen unless the snapshot is to be kept, and starts the transition
 * counting down from its length. Both changing paths clear previousScene.
 */
#include "game/shell/scenes.h"

#include <string>

#include "engine/draw.h"
#include "game/shell/state.h"
#include "platform/platform.h"

SceneFunction sceneTable[kSceneCount] = {
    nullptr,      TitleScene,  Stage1Scene,  Stage2Scene, StageA2Scene,     Stage3Scene,     Stage4Scene,
    StageA4Scene, Stage5Scene, StageA5Scene, EndingScene, LevelSelectScene, ShipSelectScene,
};

SceneFunction SceneFunctionFor(int scene) {
  if (scene < kSceneTitle || scene >= kSceneCount) return nullptr;
  return sceneTable[scene];
}

void SceneChange(int type, int length, int scene) {
  zuDraw::transition.type = type;
  zuDraw::transition.length = length;
  if (type == zuDraw::kTransitionFadeTiles) {
    nextScene = scene;
    zuDraw::StartFadeOut();
    plat::backend().Report("scene fade-out to " + std::to_string(scene));
    return;
  }
  if (type != zuDraw::kTransitionKeepSnapshot)
    zuDraw::CaptureScreen(1, 0, 0, zuDraw::screenWidth, zuDraw::screenHeight);
  plat::backend().Report("scene " + std::to_string(sceneState) + " -> " + std::to_string(scene) + " transition " +
                         std::to_string(type) + " length " + std::to_string(length));
  sceneState = scene;
  previousScene = 0;
  // The transition runs down from length (direction -1).
  zuDraw::transition.progress = length;
  zuDraw::transition.direction = -1;
}

void SceneSetDirect(int scene) {
  plat::backend().Report("scene " + std::to_string(sceneState) + " -> " + std::to_string(scene) + " direct");
  sceneState = scene;
  previousScene = 0;
}
