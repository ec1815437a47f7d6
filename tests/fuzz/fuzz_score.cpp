// The high-score file on arbitrary contents: the load keeps the value in
// range, and a save over it keeps at least what it held, so that loading
// again gives the same value.
#include <cstdlib>

#include "game/shell/score_file.h"
#include "game/shell/state.h"
#include "tests/fuzz/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (!fuzz::WriteInput("SCORE/score.dat", data, size)) return 0;
  hiScore = 0;
  HiScoreLoad();
  const int stored = hiScore;
  if (stored < 0 || stored > kHiScoreMax) std::abort();
  hiScore = 0;
  HiScoreSave();
  hiScore = 0;
  HiScoreLoad();
  if (hiScore != stored) std::abort();
  return 0;
}
