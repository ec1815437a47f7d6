// The scene functions of the scene table, and the ways to change scene.
#pragma once

void TitleScene();
// The level screen's options back to their defaults, as the title's entry
// and the T key leave them.
void TitleOptionsReset();
void LevelSelectScene();
void ShipSelectScene();
void Stage1Scene();
void Stage2Scene();
void StageA2Scene();
void Stage3Scene();
void Stage4Scene();
void StageA4Scene();
void Stage5Scene();
void StageA5Scene();
void EndingScene();

// The scene numbers: sceneState holds one, and the scene table is indexed
// by them.
enum Scene : int {
  kSceneNone = 0,
  kSceneTitle = 1,
  kSceneStage1 = 2,
  kSceneStage2 = 3,
  kSceneStageA2 = 4,
  kSceneStage3 = 5,
  kSceneStage4 = 6,
  kSceneStageA4 = 7,
  kSceneStage5 = 8,
  kSceneStageA5 = 9,
  kSceneEnding = 10,
  kSceneLevelSelect = 11,
  kSceneShipSelect = 12,
  kSceneCount = 13,
};

using SceneFunction = void (*)();
// The scene table, indexed by scene number 1–12 (entry 0 is empty).
extern SceneFunction sceneTable[kSceneCount];
// The scene function for a scene number, or null when there is none.
SceneFunction SceneFunctionFor(int scene);

// A scene change with a transition: the frame drawn so far becomes the
// snapshot that the following presents lay over the new scene.
void SceneChange(int type, int length, int scene);
// A scene change without a transition (key commands, game over, start-up).
void SceneSetDirect(int scene);
