// Entry of the real program: an SDL window, the layout this build was made
// for, then the game's own entry.
#include <cstdio>
#include <string>

#include "engine/system.h"
#include "game/shell/layout.h"
#include "game/shell/program.h"
#include "platform/sdl/sdl_backend.h"

int main(int argc, char** argv) {
  std::string error;
  std::unique_ptr<plat::Backend> backend = plat::CreateSdlBackend(error);
  if (!backend) {
    std::fprintf(stderr, "%s: %s\n", kGameTitle, error.c_str());
    return 1;
  }
  plat::SetBackend(backend.get());
  layout = &MOKSELA_LAYOUT;
  zuSystem::StartUp();
  std::string commandLine;
  for (int i = 1; i < argc; ++i) commandLine += (i > 1 ? " " : "") + std::string(argv[i]);
  int result = WinMain(commandLine.c_str());
  plat::SetBackend(nullptr);
  return result;
}
