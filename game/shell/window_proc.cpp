#include "game/shell/window_proc.h"

#include "engine/system.h"
#include "game/shell/state.h"

void WindowProcReset() {}

void GameKeyDown(unsigned key) { lastKey = key; }

void WindowProc(const plat::Event& e) {
  using plat::EventType;
  switch (e.type) {
    case EventType::Close:
      if (zuSystem::closeState == 0) zuSystem::closeState = 1;
      if (zuSystem::closeState < 2) zuSystem::Shutdown();
      plat::backend().CloseWindow();
      {
        plat::Event quit;
        quit.type = EventType::Quit;
        plat::PostEvent(quit);
      }
      break;
    case EventType::Activate:
      if (e.active) {
        zuSystem::SetActive(1);
        zuSystem::ResetFrameTime();
        zuSystem::OnActivate(1);
      } else {
        zuSystem::SetActive(0);
      }
      break;
    case EventType::KeyDown:
      GameKeyDown(static_cast<unsigned>(e.vk));
      break;
    case EventType::KeyUp:
      if (static_cast<uint32_t>(e.vk) == lastKey) lastKey = 0;
      break;
    default:
      break;
  }
}
