#include "platform/heap.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <cstdlib>
#include <vector>

namespace {

long MinorFaults() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_minflt;
}

// Small blocks allocated and written after the reserve land on pages already
// faulted in. Without it, 2 MB of 3 KB pictures take about one fault a page.
TEST(Heap, AllocationsAfterTheReserveTakeNoPageFaults) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "the sanitizer's allocator keeps its own heap";
#else
  plat::ReserveHeap(8u << 20);
  std::vector<char*> blocks;
  blocks.reserve(700);
  const long before = MinorFaults();
  for (int i = 0; i < 700; ++i) {
    auto* block = static_cast<char*>(std::malloc(3000));
    ASSERT_NE(block, nullptr);
    for (int j = 0; j < 3000; j += 64) block[j] = static_cast<char>(i);
    blocks.push_back(block);
  }
  const long faults = MinorFaults() - before;
  for (char* block : blocks) std::free(block);
  EXPECT_LT(faults, 16) << "2 MB of new blocks took " << faults << " page faults";
#endif
}

}  // namespace
