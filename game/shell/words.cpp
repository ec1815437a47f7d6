// Every state word the outside observer may read or set, by its name.
#include "engine/system.h"
#include "game/player/player.h"
#include "game/shell/registry.h"
#include "game/shell/state.h"

void RegisterGameWords() {
  static bool done = false;
  if (done) return;
  done = true;
#define WORD(w) RegisterWord(#w, &w)
  WORD(sceneState);
  WORD(nextScene);
  WORD(previousScene);
  WORD(sceneEntered);
  WORD(score);
  WORD(hiScore);
  WORD(lives);
  WORD(bombStock);
  WORD(level);
  WORD(gameMode);
  WORD(hardMode);
  WORD(paused);
  WORD(continuePrompt);
  WORD(gameOver);
  WORD(replayPlayback);
  WORD(backgroundOff);
  WORD(noDeathOption);
  WORD(mouseControl);
  WORD(keyControl);
  WORD(shipKind);
  WORD(blendEffects);
  WORD(lastKey);
  WORD(scrollPos);
  WORD(stageFrame);
  WORD(mouseX);
  WORD(mouseY);
  WORD(mouseLeft);
  WORD(mouseRight);
  WORD(mouseDoubleClick);
  WORD(frameDelta);
  WORD(playerX);
  WORD(playerY);
  WORD(playerAlive);
#undef WORD
  RegisterWord("zuSystem::active", &zuSystem::active);
  RegisterWord("zuSystem::closeState", &zuSystem::closeState);
  RegisterWord("zuSystem::errorFlag", &zuSystem::errorFlag);
  RegisterWord("zuSystem::shutdownDone", &zuSystem::shutdownDone);
}
