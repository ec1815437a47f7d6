#include "game/shell/assets.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "engine/draw.h"
#include "engine/sound.h"
#include "engine/system.h"
#include "game/shell/layout.h"
#include "game/shell/scenes.h"
#include "game/shell/state.h"
#include "platform/platform.h"

#define MOKSELA_DEFINE_HANDLE(handle, file) int handle = 0;
MOKSELA_ASSET_TABLE(MOKSELA_DEFINE_HANDLE, MOKSELA_DEFINE_HANDLE)
#undef MOKSELA_DEFINE_HANDLE

int shipObject = 0;

std::string PictureFolderMissing(const std::string& folder, std::string& found) {
  const plat::FoundPath where = plat::FindPath(folder, true);
  found = where.path;
  if (where.outcome != plat::Lookup::Found) return where.why;
  // A folder that stands but cannot be listed or entered fails every
  // picture alike.
  std::vector<std::string> names;
  std::string why;
  if (!plat::ListFolder(found, names, why)) return why;
  if (::faccessat(AT_FDCWD, found.c_str(), X_OK, AT_EACCESS) != 0)
    return "the folder " + found + " could not be entered: " + std::strerror(errno);
  return "";
}

bool PictureFolderPresent() {
  const std::string folder = std::string(zuSystem::GetExeDir(0)) + kPictureFolder;
  std::string found;
  const std::string why = PictureFolderMissing(folder, found);
  if (why.empty()) return true;
  std::fprintf(stderr, "picture: cannot find the folder of pictures %s (in any letter case): %s\n", found.c_str(),
               why.c_str());
  zuSystem::Error("AssetsLoad", ("画像フォルダが見つかりません: " + found).c_str(), 0);
  return false;
}

bool AssetsLoad() {
  if (!zuDraw::Screen(layout->screenWidth, layout->screenHeight, 2)) {
    // The error box has been shown. Without a screen nothing can be drawn or
    // loaded, so the program ends here instead of running on.
    zuSystem::Shutdown();
    return true;
  }
  zuDraw::SetClip(layout->clipLeft, layout->clipTop, layout->clipRight, layout->clipBottom);
  if (!PictureFolderPresent()) return false;
#define MOKSELA_LOAD_PICTURE(handle, file) handle = zuDraw::LoadObject(file, 1);
#define MOKSELA_LOAD_SOUND(handle, file) handle = zuSound::LoadObject(file, 1);
  MOKSELA_ASSET_TABLE(MOKSELA_LOAD_PICTURE, MOKSELA_LOAD_SOUND)
#undef MOKSELA_LOAD_PICTURE
#undef MOKSELA_LOAD_SOUND
  // The stored high score is read when a game starts; leaving before that
  // cannot lose it, since a save never writes less than the file holds.
  hiScore = 500;
  SceneSetDirect(kSceneTitle);
  return true;
}
