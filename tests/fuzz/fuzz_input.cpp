#include "tests/fuzz/fuzz_input.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace fuzz {

const std::string& WorkFolder() {
  static const std::string folder = [] {
    // In $TMPDIR when it is set: scripts/fuzz gives each run a folder of its
    // own there and removes it however the run ends, since a crash ends the
    // process before the removal below can run.
    const char* tmp = std::getenv("TMPDIR");
    std::string path = std::string(tmp && *tmp ? tmp : "/tmp") + "/moksela-fuzz-XXXXXX";
    if (!::mkdtemp(path.data()) || ::chdir(path.c_str()) != 0) {
      std::perror("fuzz: cannot make a work folder");
      std::abort();
    }
    ::mkdir("SCORE", 0700);
    // Removed when the run ends normally, whichever way the readers left it.
    static std::string removeAtExit = path;
    std::atexit([] {
      std::error_code ec;
      std::filesystem::remove_all(removeAtExit, ec);
    });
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
