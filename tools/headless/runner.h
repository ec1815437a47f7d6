// moksela-headless: the game without a display, driven by a script.
#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <vector>

#include "tools/headless/script.h"

namespace headless {

struct Options {
  int layout = 640;
  std::string assets;   // program folder; default: beside the binary
  std::string workdir;  // current folder; default: a new temporary folder
  long long time = 1000000000;
  long frames = 600;
  std::string script;
  std::vector<std::string> print;
  long trace = 0;
  bool events = false;
};

// Parses the command line. False with `error` set on a malformed option.
bool ParseOptions(int argc, char** argv, Options& o, std::string& error);

// The key releases that the script's `press` schedules: a key pressed on one
// pass is released kHeldPasses passes later. A release is forgotten once it
// is taken, so however long the script, only those still to come are held.
class PendingReleases {
 public:
  static constexpr long kHeldPasses = 3;
  void Press(long pass, int vk) { ups_.emplace(pass + kHeldPasses, vk); }
  // The keys to release on `pass`, in the order they were pressed.
  std::vector<int> Take(long pass);
  size_t Size() const { return ups_.size(); }

 private:
  std::multimap<long, int> ups_;  // pass → key
};

// Reads and parses the script at `path` (found as every outside file is).
// False with `error` naming the script and why.
bool ReadScript(const std::string& path, std::vector<Command>& script, std::string& error);

// Runs the game; returns the exit status (0 completed, 1 the game ended
// itself early, 2 bad options or script).
int Run(const Options& o);

}  // namespace headless
