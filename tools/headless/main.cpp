/*
 * Parses the command line into headless::Options and runs the game with them. A bad option prints
 * the reason and the usage to stderr and exits with status 2.
 */
#include <cstdio>

#include "tools/headless/runner.h"

int main(int argc, char** argv) {
  headless::Options options;
  std::string error;
  if (!headless::ParseOptions(argc, argv, options, error)) {
    std::fprintf(stderr,
                 "moksela-headless: %s\n"
                 "usage: moksela-headless [--layout 640|800] [--assets DIR] [--workdir DIR] [--time SECONDS]\n"
                 "                        [--frames N] [--script FILE] [--print WORDS] [--trace K] [--events]\n",
                 error.c_str());
    return 2;
  }
  return headless::Run(options);
}
