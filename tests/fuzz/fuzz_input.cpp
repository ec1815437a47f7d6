#include "tests/fuzz/fuzz_input.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

namespace fuzz {

const std::string& WorkFolder() {
  static const std::string folder = [] {
    char tmpl[] = "/tmp/moksela-fuzz-XXXXXX";
    if (!::mkdtemp(tmpl) || ::chdir(tmpl) != 0) {
      std::perror("fuzz: cannot make a work folder");
      std::abort();
    }
    ::mkdir("SCORE", 0700);
    std::string path = tmpl;
    // Remove it when the run ends, whichever way the readers left it.
    static std::string removeAtExit = path;
    std::atexit([] { std::system(("rm -rf '" + removeAtExit + "'").c_str()); });
    return path;
  }();
  return folder;
}

bool WriteInput(const std::string& name, const uint8_t* data, size_t size) {
  const std::string path = WorkFolder() + "/" + name;
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return false;
  const bool ok = size == 0 || std::fwrite(data, 1, size, f) == size;  // an empty input may come as null
  return std::fclose(f) == 0 && ok;
}

}  // namespace fuzz
