// The scenes before play: the title, the level screen and the ship choice.
#include "engine/draw.h"
#include "engine/system.h"
#include "game/shell/assets.h"
#include "game/shell/layout.h"
#include "game/shell/resets.h"
#include "game/shell/scenes.h"
#include "game/shell/score_file.h"
#include "game/shell/state.h"
#include "platform/platform.h"

namespace {

enum Key : uint32_t {
  kEnter = plat::VK_RETURN,
  kSpace = plat::VK_SPACE,
  kK = plat::VK_K,
  kM = plat::VK_M,
  kO = plat::VK_O,
  kF1 = plat::VK_F1,
  kF2 = plat::VK_F2,
  kF5 = plat::VK_F5,
  kF6 = plat::VK_F6,
};

// Every front-end frame: one full picture, shown, then a short rest. The
// picture is drawn through the playfield clip, so only its middle shows.
void FrontEndFrame(int picture) {
  zuDraw::ClearScreen();
  zuDraw::DrawObject(layout->frontEndX, layout->frontEndY, picture, 0, 0, 440, 480);
  zuDraw::SetVSync(1);
  zuDraw::Present();
  plat::backend().Sleep(20);
}

void StartGame(int gameLevel) {
  StageReset();
  StageResetBosses();
  NewGameReset();
  level = gameLevel;
  HiScoreLoad();
  // A game over's wait may still be armed from the last game.
  zuSystem::InitWait(1);
  SceneChange(zuDraw::kTransitionJitterLines, 26, kSceneStage1);
}

}  // namespace

void TitleOptionsReset() {
  backgroundOff = 0;
  mouseControl = 0;
  keyControl = 1;
  blendEffects = 1;
  noDeathOption = 0;
  shipKind = 0;
}

void TitleScene() {
  if (sceneEntered) TitleOptionsReset();
  FrontEndFrame(imgTITLEC);
  if (lastKey == kEnter) {
    NewGameReset();
    StageReset();
    StageResetBosses();
    gameMode = 1;
    hardMode = 0;
    backgroundOff = 0;
    HiScoreLoad();
    SceneChange(zuDraw::kTransitionJitterLines, 26, kSceneLevelSelect);
    lastKey = 0;
  }
}

void LevelSelectScene() {
  if (sceneEntered) {
    // The ship picture is loaded once and kept: loading it on every entry
    // would fill the object table in a long session.
    if (shipObject == 0) shipObject = zuDraw::LoadObject("IMAGE/MYME1.BMP", 1);
    shipKind = 1;
  }
  FrontEndFrame(imgLEVEL1);
  switch (lastKey) {
    case kF1:
      StartGame(1);
      break;
    case kF2:
      StartGame(3);
      break;
    case kSpace:
      backgroundOff = 1;
      lastKey = 0;
      break;
    case kM:
      mouseControl = 1;
      keyControl = 0;
      lastKey = 0;
      break;
    case kK:
      mouseControl = 0;
      keyControl = 1;
      lastKey = 0;
      break;
    case kO:
      noDeathOption = 1;
      lastKey = 0;
      break;
    default:
      break;
  }
}

void ShipSelectScene() {
  FrontEndFrame(imgLEVEL0);
  if (lastKey == kF5 || lastKey == kF6) {
    bool second = lastKey == kF6;
    shipObject = zuDraw::LoadObject(second ? "MYME2.BMP" : "MYME1.BMP", 1);
    shipKind = second ? 2 : 1;
    SceneChange(zuDraw::kTransitionLines, 26, kSceneLevelSelect);
  }
}
