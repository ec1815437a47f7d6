#include "game/shell/window_proc.h"

#include "engine/draw.h"
#include "engine/input.h"
#include "engine/sound.h"
#include "engine/system.h"
#include "game/shell/resets.h"
#include "game/shell/scenes.h"
#include "game/shell/score_file.h"
#include "game/shell/state.h"
#include "platform/platform.h"

namespace {

enum ShellKey : unsigned {
  kEscape = plat::VK_ESCAPE,
  kReplay = plat::VK_R,
  kPause = plat::VK_S,
  kTitle = plat::VK_T,
};

// The window is gone: ask the main loop to leave.
void WindowDestroyed() {
  plat::Event quit;
  quit.type = plat::EventType::Quit;
  plat::PostEvent(quit);
}

void CloseRequest() {
  if (zuSystem::closeState == 0) zuSystem::closeState = 1;
  if (zuSystem::closeState < 2) {
    // Closed from outside (the window manager, Ctrl+C, a termination
    // signal): keep the high score, as Escape does. After Escape the
    // shutdown has already run and saved, and this request only ends the
    // program.
    HiScoreSave();
    zuSystem::Shutdown();
  }
  plat::backend().CloseWindow();
  WindowDestroyed();
}

void Activate(int active) {
  if (!active) {
    zuSystem::SetActive(0);
    if (zuSystem::cursorShown == 0) {
      plat::backend().ShowCursor(true);
      zuSystem::cursorShown = 1;
    }
    if (zuSystem::clipCursorWanted) zuSystem::UnclipCursor();
    return;
  }
  zuSystem::SetActive(1);
  zuSystem::ResetFrameTime();
  if (zuSystem::clipCursorWanted) zuSystem::ClipCursorToWindow();
  zuSystem::OnActivate(1);
}

void KeyDown(int vk) {
  if (!zuSystem::keyCapture)
    GameKeyDown(static_cast<unsigned>(vk));
  else
    zuSystem::capturedKey = static_cast<uint32_t>(vk);
}

void KeyUp(int vk) {
  const uint32_t key = static_cast<uint32_t>(vk);
  if (key == lastKey) lastKey = 0;
  if (vk == zuDraw::helpKey) zuDraw::helpKey = 0;
  if (key == zuSystem::capturedKey) zuSystem::capturedKey = 0;
  if (key == zuSystem::countedKey) ++zuSystem::keyCount;
}

// The piece has played to its end: start it again if the sequencer really
// stopped (a stop or a new piece in between leaves nothing to repeat).
void MidiDone() {
  if (!zuSound::midiOpen) return;
  if (!plat::backend().MidiPlaying()) zuSound::RepeatMidi();
}

}  // namespace

void WindowProcReset() {
  zuSystem::mouseButtonHeld = 0;
  zuSystem::mouseButtonLast = 0;
  zuSystem::matchKey = 0;
  zuDraw::helpKey = 0;
  zuSystem::capturedKey = 0;
  zuSystem::countedKey = 0;
  zuSystem::keyCount = 0;
}

void GameKeyDown(unsigned key) {
  if (!zuDraw::helpOn) {
    lastKey = key;
    zuSystem::matchKey = key;
  } else {
    zuDraw::helpKey = static_cast<int>(key);
  }
  switch (key) {
    case kEscape:
      zuSound::StopMidi();
      HiScoreSave();
      zuSystem::Shutdown();
      break;
    case kReplay:
      // A game that flies the path recorded in the last one.
      NewGameReset();
      StageReset();
      StageResetBosses();
      zuSystem::InitWait(1);  // no wait of an earlier game over may end this game
      replayPlayback = 1;
      keyControl = 1;
      mouseControl = 0;
      level = 1;
      SceneSetDirect(kSceneStage1);
      break;
    case kPause:
      if (!continuePrompt) paused = paused ? 0 : 1;
      break;
    case kTitle:
      zuSound::StopMidi();
      TitleOptionsReset();
      SceneSetDirect(kSceneTitle);
      break;
    default:
      break;
  }
}

void WindowProc(const plat::Event& e) {
  using plat::EventType;
  switch (e.type) {
    case EventType::Close:
      CloseRequest();
      break;
    case EventType::Activate:
      Activate(e.active);
      break;
    case EventType::KeyDown:
      // An auto-repeat of a held key is a press like any other.
      KeyDown(e.vk);
      break;
    case EventType::KeyUp:
      KeyUp(e.vk);
      break;
    case EventType::SysKeyDown:
      // Keys pressed with Alt (and F10). Swallowed unless the engine was
      // told otherwise, so Alt+F4 does not close the game.
      if (zuSystem::altKeyMode == 0) break;
      if (zuSystem::altKeyMode == 2 && e.vk == plat::VK_MENU) break;
      KeyDown(e.vk);
      break;
    case EventType::MouseMove:
      // The position as the low and high 16 bits of one word: a position
      // left of or above the picture wraps to a large value.
      mouseX = static_cast<uint32_t>(e.x) & 0xFFFF;
      mouseY = static_cast<uint32_t>(e.y) & 0xFFFF;
      break;
    case EventType::LButtonDown:
      if (!zuSystem::keyCapture) {
        mouseLeft = 1;
        zuSystem::mouseButtonHeld = 1;
        zuSystem::mouseButtonLast = 1;
      }
      break;
    case EventType::LButtonUp:
      mouseLeft = 0;
      if (zuSystem::mouseButtonHeld == 1) zuSystem::mouseButtonHeld = 0;
      break;
    case EventType::LButtonDblClk:
      // The second press of a double-click arrives instead of a press: it
      // does not set mouseLeft.
      if (!zuSystem::keyCapture) mouseDoubleClick = 1;
      break;
    case EventType::RButtonDown:
      if (!zuSystem::keyCapture) {
        mouseRight = 1;
        zuSystem::mouseButtonHeld = 2;
        zuSystem::mouseButtonLast = 2;
      }
      break;
    case EventType::RButtonUp:
      mouseRight = 0;
      if (zuSystem::mouseButtonHeld == 2) zuSystem::mouseButtonHeld = 0;
      break;
    case EventType::MidiDone:
      MidiDone();
      break;
    default:
      break;
  }
}
