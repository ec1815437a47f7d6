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

using SceneFunction = void (*)();
// The scene table, indexed by scene number 1–12 (entry 0 is empty).
extern SceneFunction sceneTable[13];
// The scene function for a scene number, or null when there is none.
SceneFunction SceneFunctionFor(int scene);

// A scene change with a transition: the frame drawn so far becomes the
// snapshot that the following presents lay over the new scene.
void SceneChange(int type, int length, int scene);
// A scene change without a transition (key commands, game over, start-up).
void SceneSetDirect(int scene);
