// The check of a MIDI piece on arbitrary bytes: it reads only what is there
// (the sanitizers see the buffer's exact end) and always comes to a verdict;
// it passes nothing too short to hold a header, a track and a note.
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/midi_file.h"
#include "tests/fuzz/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::vector<uint8_t> bytes(data, data + size);
  const std::string why = plat::MidiFileTrouble(bytes);
  if (why.empty() && size < 14 + 8 + 4) std::abort();
  return 0;
}
