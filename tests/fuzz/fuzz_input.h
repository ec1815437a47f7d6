// What the fuzz targets share: each reader of an outside file has one entry
// point, LLVMFuzzerTestOneInput. Linked with libFuzzer (a Clang build with
// MOKSELA_FUZZ) it is fuzzed; linked with replay_main.cpp (every build) it
// replays the committed corpus, so that every input that once mattered keeps
// being read on every build, under the sanitizers too.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace fuzz {

// A private folder made once for the run and made the current folder: the
// readers that take a fixed name (SCORE/score.dat, Replay.dat) read there,
// and the readers that take a path read a file written there.
const std::string& WorkFolder();

// Writes the input to `name` inside the work folder; false when it cannot.
bool WriteInput(const std::string& name, const uint8_t* data, size_t size);

}  // namespace fuzz
