// The sound-file reader on arbitrary files: it must refuse or read, and what
// it reads fits the file it came from.
#include <cstdlib>
#include <vector>

#include "engine/sound.h"
#include "tests/fuzz/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (!fuzz::WriteInput("input.wav", data, size)) return 0;
  std::vector<uint8_t> format, samples;
  int formatSize = -1, dataSize = -1;
  const std::string path = fuzz::WorkFolder() + "/input.wav";
  if (zuSound::ReadWave(path.c_str(), format, &formatSize, samples, &dataSize) == 0) {
    if (formatSize < 18 || samples.size() > size || static_cast<size_t>(dataSize) != samples.size()) std::abort();
  } else if (formatSize != 0 || dataSize != 0 || !format.empty() || !samples.empty()) {
    std::abort();
  }
  return 0;
}
