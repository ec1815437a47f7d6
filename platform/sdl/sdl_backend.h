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

// The event an SDL key press or release (keycode, modifier bits, auto-repeat)
// becomes: its virtual key, as a system-key event for Alt combinations, Alt
// itself and F10. False for a key without a virtual-key number.
bool KeyEventFromSdl(int sdlKeycode, int sdlMod, bool down, int repeat, Event& e);

}  // namespace plat
