// moksela-headless: the game without a display, driven by a script.
#pragma once

#include <string>
#include <vector>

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

// Runs the game; returns the exit status (0 completed, 1 the game ended
// itself early, 2 bad options or script).
int Run(const Options& o);

}  // namespace headless
