// The real platform: a desktop-fullscreen SDL window showing the RGB565 back
// buffer scaled to fit with its aspect kept, SDL input, audio and timing.
#pragma once

#include <memory>
#include <string>

#include "platform/platform.h"

namespace plat {

// Creates the SDL backend; returns null and fills `error` when SDL cannot
// start (no display, for instance).
std::unique_ptr<Backend> CreateSdlBackend(std::string& error);

// Maps an SDL keycode to the virtual-key number the game uses (0 if none).
int VirtualKeyFromSdl(int sdlKeycode);

}  // namespace plat
