// What the runner, the tests and the benchmarks share to drive the game on
// the headless platform: the folder beside the running binary, temporary
// folders, and one pass of the main loop.
#pragma once

#include <filesystem>
#include <string>

namespace plat {
class HeadlessBackend;
}

namespace headless {

// The folder the running binary lives in, with a trailing slash: the
// program folder holding the generated IMAGE/, SOUND/ and MIDI/ folders.
std::string BinaryDir();

// A new, empty folder in the system's temporary folder, named
// moksela-<what>-XXXXXX; an empty path when none can be made.
std::filesystem::path MakeTempFolder(const std::string& what);

// A temporary folder for the life of the object, removed with all it holds
// when the object goes. With `enter` it is also the current folder
// meanwhile, where the game writes its score and replay files.
class TempFolder {
 public:
  explicit TempFolder(const std::string& what, bool enter = false);
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  bool Ok() const { return !path_.empty(); }
  const std::filesystem::path& Path() const { return path_; }
  // The path with a trailing slash, for names joined to it.
  std::string Dir() const { return path_.string() + "/"; }

 private:
  std::filesystem::path path_;
  std::filesystem::path previous_;  // the current folder before entering; empty when not entered
};

// Lets the virtual clock run on until the next frame is due; not at all
// when the game's own sleeps have already let that much time pass.
void AdvanceToNextFrame(plat::HeadlessBackend& backend);

// One pass of the main loop with exactly one frame due, as the runner runs
// it: the next frame comes due, the messages are handled, the frame runs
// while the program is in the foreground, and the silent sound device takes
// its samples. False once the program has quit.
bool RunPass(plat::HeadlessBackend& backend);

}  // namespace headless
