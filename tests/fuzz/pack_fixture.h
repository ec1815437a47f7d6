// What the pack targets share: a headless platform whose program folder is
// the work folder (so a pack written there is the one the engine opens), and
// the name a target asks for: the first name the input holds, so that the
// fuzzer reaches the found entry as well as the search.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/headless/headless.h"
#include "tests/fuzz/fuzz_input.h"

namespace fuzz {

inline plat::HeadlessBackend& PackBackend(bool audio) {
  static plat::HeadlessBackend* backend = [audio] {
    auto* b = new plat::HeadlessBackend(WorkFolder() + "/", 1000000000);
    b->EnableAudio(audio);
    plat::SetBackend(b);
    return b;
  }();
  return *backend;
}

// The printable bytes from `at` up to a NUL (at most 40 of them).
inline std::string NameAt(const uint8_t* data, size_t size, size_t at) {
  std::string name;
  for (size_t i = at; i < size && data[i] != 0 && name.size() < 40; ++i)
    if (data[i] >= 0x20 && data[i] < 0x7F) name.push_back(static_cast<char>(data[i]));
  return name;
}

}  // namespace fuzz
