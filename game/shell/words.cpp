// Every state word the outside observer may read or set, by its name.
#include <string>

#include "engine/draw.h"
#include "engine/input.h"
#include "engine/sound.h"
#include "engine/system.h"
#include "game/player/player.h"
#include "game/shell/assets.h"
#include "game/shell/ending.h"
#include "game/shell/hud.h"
#include "game/shell/registry.h"
#include "game/shell/resets.h"
#include "game/shell/state.h"

void RegisterGameWords() {
  static bool done = false;
  if (done) return;
  done = true;
#define WORD(w) RegisterWord(#w, &w)
  WORD(sceneState);
  WORD(gameOverZoom);
  WORD(gameOverTimer);
  WORD(shipObject);
  // The handle word of every picture and sound, by its table name.
#define MOKSELA_HANDLE_WORD(handle, file) WORD(handle);
  MOKSELA_ASSET_TABLE(MOKSELA_HANDLE_WORD, MOKSELA_HANDLE_WORD)
#undef MOKSELA_HANDLE_WORD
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
  // Keyboard and joystick: the key matcher, capture, the key counter, the
  // system-key mode and the joystick centres.
  RegisterWord("zuSystem::altKeyMode", &zuSystem::altKeyMode);
  RegisterWord("zuSystem::keyCapture", &zuSystem::keyCapture);
  RegisterWord("zuSystem::capturedKey", &zuSystem::capturedKey);
  RegisterWord("zuSystem::matchKey", &zuSystem::matchKey);
  RegisterWord("zuSystem::matchState", &zuSystem::matchState);
  RegisterWord("zuSystem::matchCode", &zuSystem::matchCode);
  RegisterWord("zuSystem::mouseButtonHeld", &zuSystem::mouseButtonHeld);
  RegisterWord("zuSystem::mouseButtonLast", &zuSystem::mouseButtonLast);
  RegisterWord("zuSystem::countedKey", &zuSystem::countedKey);
  RegisterWord("zuSystem::keyCount", &zuSystem::keyCount);
  RegisterWord("zuDraw::helpKey", &zuDraw::helpKey);
  for (int d = 0; d < zuSystem::kJoystickCount; ++d) {
    const std::string n = "zuSystem::joyCentre[" + std::to_string(d) + "]";
    RegisterWord(n + ".x", &zuSystem::joyCentre[d].x);
    RegisterWord(n + ".y", &zuSystem::joyCentre[d].y);
    RegisterWord("zuSystem::joyCentreRead[" + std::to_string(d) + "]", &zuSystem::joyCentreRead[d]);
  }
  // Sound and music: whether effects play at all, the music's flags.
  RegisterWord("zuSound::available", &zuSound::available);
  RegisterWord("zuSound::midiOpen", &zuSound::midiOpen);
  RegisterWord("zuSound::midiLoop", &zuSound::midiLoop);
  // Text and fonts: the last font's height, the text colours, the faces
  // found, and the frame-rate line.
  RegisterWord("zuDraw::fontHeight", &zuDraw::fontHeight);
  RegisterWord("zuDraw::textColor", &zuDraw::textColor);
  RegisterWord("zuDraw::backColor", &zuDraw::backColor);
  RegisterWord("zuDraw::fontFaceCount", &zuDraw::fontFaceCount);
  RegisterWord("zuDraw::boxBlit", &zuDraw::boxBlit);
  RegisterWord("zuDraw::fps", &zuDraw::fps);
  RegisterWord("zuDraw::fpsMax", &zuDraw::fpsMax);
  RegisterWord("zuDraw::fpsMin", &zuDraw::fpsMin);
  RegisterWord("zuDraw::fpsFrameCount", &zuDraw::fpsFrameCount);
  RegisterWord("zuDraw::fpsSampleStart", &zuDraw::fpsSampleStart);
  // The ending's ranking board as last drawn.
  for (int r = 0; r < kRankingRows; ++r) RegisterWord("rankingRows[" + std::to_string(r) + "]", &rankingRows[r]);
  // Every pool's fields and the words the resets set: only a run that looks
  // one up pays for naming them all.
  RegisterWordsLater([] {
    RegisterResetWords();
    RegisterPlayerWords();
  });
}
