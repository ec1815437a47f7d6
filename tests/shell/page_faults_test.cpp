// After start-up, the memory the game fills as it plays is already faulted
// in: no frame is the first to write a page of it.
#include <gtest/gtest.h>

#include <cstring>

#include "game/player/pools.h"
#include "tests/game_fixture.h"
#include "tests/page_faults.h"

namespace {

using PageFaults = GameTest;

// The replay buffer is 2 MB that a first game writes a record a frame; the
// last records are reached only after half an hour of play.
TEST_F(PageFaults, TheReplayBufferIsInBeforeTheFirstFrame) {
#if defined(MOKSELA_ASAN)
  GTEST_SKIP() << "the sanitizer faults in its own shadow of every write";
#else
  ASSERT_TRUE(started_);
  const long before = MinorFaults();
  for (ReplayFrame& r : replayFrames) std::memset(&r, 0x5a, sizeof r);
  const long faults = MinorFaults() - before;
  std::memset(replayFrames, 0, sizeof replayFrames);
  EXPECT_LT(faults, 8) << sizeof replayFrames << " bytes of replay records took " << faults << " page faults";
#endif
}

}  // namespace
