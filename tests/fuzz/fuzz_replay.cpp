// The replay file on arbitrary contents: a value that is no bank frame is
// refused and the record keeps its own.
#include <cstdlib>

#include "game/player/player.h"
#include "game/player/pools.h"
#include "game/shell/score_file.h"
#include "tests/fuzz/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (!fuzz::WriteInput("Replay.dat", data, size)) return 0;
  replayIndex = 0;
  replayFrames[0].bankFrame = 3;
  ReplayFileLoad();
  if (replayFrames[0].bankFrame < 0 || replayFrames[0].bankFrame > 6 || replayIndex != 0) std::abort();
  return 0;
}
