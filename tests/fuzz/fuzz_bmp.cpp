// The picture decoder on arbitrary file images: it must refuse or decode,
// and a decoded picture has the size it claims.
#include <cstdlib>

#include "platform/bmp.h"
#include "tests/fuzz/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  plat::Bitmap b;
  if (plat::DecodeBmp(data, size, b)) {
    if (b.width <= 0 || b.height <= 0 || b.pixels.size() != static_cast<size_t>(b.width) * b.height) std::abort();
  }
  return 0;
}
