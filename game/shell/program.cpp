#include "game/shell/program.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "engine/draw.h"
#include "engine/system.h"
#include "game/shell/assets.h"
#include "game/shell/layout.h"
#include "game/shell/scenes.h"
#include "game/shell/state.h"
#include "game/shell/window_proc.h"
#include "platform/heap.h"
#include "platform/platform.h"
#include "platform/random.h"

const char* const kGameTitle = "Mok Sela";

namespace {
// The pictures, and the buffers they are read and decoded through, come to
// about 14 MB of heap at 640x480 and 17 MB at 800x600.
constexpr std::size_t kLoadHeapReserve = 24u << 20;
// What the heap grows by over a whole game once the pictures are loaded
// (turned bullets and glyphs kept for reuse) is about 2 MB; the reserve
// leaves room to spare.
constexpr std::size_t kPlayHeapReserve = 8u << 20;
}  // namespace

void ShellStateReset() {
  mouseX = mouseY = 0;
  mouseLeft = mouseRight = mouseDoubleClick = 0;
  lastKey = 0;
  frameDelta = 0.0f;
  zuSystem::mutex = 0;
  zuSystem::active = 0;
  sceneState = nextScene = previousScene = sceneEntered = 0;
  zuSystem::lastFrameTime = zuSystem::TimeMs();
  zuSystem::fullScreen = 1;
  zuSystem::closeState = 0;
  zuSystem::shutdownDone = 0;
  zuSystem::cursorShown = 1;
  zuSystem::clipCursorWanted = 0;
  zuSystem::messageBoxUp = 0;
  WindowProcReset();
}

int SingleInstanceCheck(const char* windowName) {
  std::string name = std::string(windowName) + ":ZuMutex";
  if (!plat::backend().AcquireInstanceLock(name)) {
    // There is no portable way to raise another program's window here; say
    // plainly why this one ends.
    std::fprintf(stderr, "%s is already running.\n", windowName);
    return 0;
  }
  zuSystem::mutex = 1;
  return 1;
}

bool ProgramStart(const char* commandLine) {
  // Faulting in the pools and the heap the pictures load into, in a few
  // calls, costs a small part of what a trap per page would.
  plat::FaultInStatics();
  plat::ReserveHeap(kLoadHeapReserve);
  ShellStateReset();
  if (!SingleInstanceCheck(kGameTitle)) return false;
  std::snprintf(zuSystem::commandLine, sizeof zuSystem::commandLine, "%s", commandLine ? commandLine : "");
  if (!plat::backend().OpenWindow(kGameTitle, layout->screenWidth, layout->screenHeight)) {
    std::fprintf(stderr, "%s: the window could not be created.\n", kGameTitle);
    plat::backend().ReleaseInstanceLock();
    zuSystem::mutex = 0;
    return false;
  }
  plat::Srand(static_cast<uint32_t>(plat::backend().CalendarSeconds()));
  zuSystem::EnableIme(0);
  if (!AssetsLoad()) {
    // No folder of pictures: said once, and the program ends as one that
    // could not start (D25).
    zuSystem::Shutdown();
    return false;
  }
  plat::ReserveHeap(kPlayHeapReserve);
  zuSystem::ResetFrameTime();
  zuSystem::OnActivate(0);
  return true;
}

bool PumpMessages() {
  plat::Event e;
  while (plat::PollEvent(e)) {
    if (e.type == plat::EventType::Quit) return false;
    WindowProc(e);
  }
  return true;
}

bool MainLoopPass() {
  uint64_t now = zuSystem::TimeMs();
  frameDelta = static_cast<float>(static_cast<double>(now - zuSystem::lastFrameTime) / 1000.0);
  if (frameDelta > zuSystem::kMaxFrameDelta) frameDelta = zuSystem::kMaxFrameDelta;
  zuSystem::lastFrameTime = now;

  if (previousScene == 0 && sceneState != 0) {
    sceneEntered = 1;
    previousScene = sceneState;
  }

  bool ran = false;
  if (zuDraw::transition.direction == 1) {
    // A fade-out runs on its own; the scene changes when it ends.
    zuDraw::Present();
    if (zuDraw::transition.direction == 0) SceneSetDirect(nextScene);
  } else if (SceneFunction scene = SceneFunctionFor(sceneState)) {
    if (zuSystem::WaitFrame()) {
      scene();
      ran = true;
    }
  }

  if (sceneState != previousScene) {
    sceneEntered = 1;
    if (zuDraw::clipWipeState > 0) {
      zuDraw::clip = zuDraw::savedClip;
      zuDraw::clipWipeState = 0;
    }
  } else if (ran) {
    sceneEntered = 0;
  }
  previousScene = sceneState;
  if (ran) mouseDoubleClick = 0;
  return ran;
}

namespace {
constexpr uint32_t kWakeEarlyMicros = 200;
}

int WinMain(const char* commandLine) {
  // Refused (a copy already runs), no window or no pictures: the program
  // could not start.
  if (!ProgramStart(commandLine)) return 1;
  for (;;) {
    if (!PumpMessages()) break;
    if (!zuSystem::active) {
      plat::backend().WaitEvent();
      continue;
    }
    if (!MainLoopPass()) {
      // Not due yet: sleep through the wait instead of spinning, waking a
      // little early because a sleep may overrun by a fraction of a
      // millisecond; what is left is polled.
      const uint32_t left = zuSystem::MicrosUntilNextFrame();
      if (left > kWakeEarlyMicros) plat::backend().SleepMicros(left - kWakeEarlyMicros);
    }
  }
  return 0;
}
