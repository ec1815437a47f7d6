#include "game/shell/assets.h"

#include "engine/draw.h"
#include "engine/sound.h"
#include "engine/system.h"
#include "game/shell/layout.h"
#include "game/shell/scenes.h"
#include "game/shell/state.h"

#define MOKSELA_DEFINE_HANDLE(handle, file) int handle = 0;
MOKSELA_ASSET_TABLE(MOKSELA_DEFINE_HANDLE, MOKSELA_DEFINE_HANDLE)
#undef MOKSELA_DEFINE_HANDLE

int shipObject = 0;

void AssetsLoad() {
  if (!zuDraw::Screen(layout->screenWidth, layout->screenHeight, 2)) {
    // The error box has been shown. Without a screen nothing can be drawn or
    // loaded, so the program ends here instead of running on.
    zuSystem::Shutdown();
    return;
  }
  zuDraw::SetClip(layout->clipLeft, layout->clipTop, layout->clipRight, layout->clipBottom);
#define MOKSELA_LOAD_PICTURE(handle, file) handle = zuDraw::LoadObject(file, 1);
#define MOKSELA_LOAD_SOUND(handle, file) handle = zuSound::LoadObject(file, 1);
  MOKSELA_ASSET_TABLE(MOKSELA_LOAD_PICTURE, MOKSELA_LOAD_SOUND)
#undef MOKSELA_LOAD_PICTURE
#undef MOKSELA_LOAD_SOUND
  // The stored high score is read when a game starts; leaving before that
  // cannot lose it, since a save never writes less than the file holds.
  hiScore = 500;
  SceneSetDirect(kSceneTitle);
}
