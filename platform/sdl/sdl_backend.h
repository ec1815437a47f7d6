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

// Where the single-copy lock `name` lives: in the user's runtime folder
// when runtimeDir names one (XDG_RUNTIME_DIR), else in /tmp, the user's id
// in its name.
std::string InstanceLockPath(const std::string& name, const char* runtimeDir, unsigned uid);

enum class InstanceLock {
  Taken,              // fd holds the lock until it is closed
  HeldByAnotherCopy,  // another copy of the program holds it
  Unusable,           // no lock can be had there; why says what stands in the way
};

// Opens the lock file at path (made when missing, never through a symbolic
// link) and takes it without waiting. A folder, a link, a pipe or a file of
// another user at the name, or a lock the system refuses, is Unusable.
InstanceLock TakeInstanceLock(const std::string& path, int& fd, std::string& why);

}  // namespace plat
