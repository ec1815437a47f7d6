// The headless runner's script reader on arbitrary text: it accepts or names
// the faulty line, every command it accepts has a known name, and every value
// it lets `set` write is a number within the limit that its word takes (the
// run that follows writes it without asking again).
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "game/shell/registry.h"
#include "tests/fuzz/fuzz_input.h"
#include "tools/headless/script.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  RegisterGameWords();
  const std::string text(reinterpret_cast<const char*>(data), size);
  std::vector<headless::Command> commands;
  std::string error;
  auto known = [](const std::string& w) { return FindWord(w) != nullptr; };
  auto whyNot = [](const std::string& w, const std::string& v) { return WhyNotAValue(*FindWord(w), v); };
  if (headless::ParseScript(text, known, whyNot, commands, error)) {
    for (const auto& c : commands) {
      if (c.name.empty() || c.pass < 0) std::abort();
      if (c.name != "set") continue;
      if (!(std::fabs(std::strtod(c.args[1].c_str(), nullptr)) <= headless::kSetLimit)) std::abort();
      if (!SetWord(*FindWord(c.args[0]), c.args[1])) std::abort();
    }
  } else if (error.empty()) {
    std::abort();
  }
  return 0;
}
