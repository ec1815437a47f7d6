#include "platform/heap.h"

#include <gtest/gtest.h>
#include <sys/mman.h>

#include <cstdlib>
#include <vector>

#include "tests/page_faults.h"

namespace {

// Small blocks allocated and written after the reserve land on pages already
// faulted in. Without it, 2 MB of 3 KB pictures take about one fault a page.
TEST(Heap, AllocationsAfterTheReserveTakeNoPageFaults) {
#if defined(MOKSELA_ASAN)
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

// A range faulted in keeps every byte it held and takes no fault when
// written after; the range here starts and ends inside pages and crosses
// 2 MB boundaries, with some pages written before and some never.
TEST(Heap, FaultInKeepsTheBytesAndLeavesNothingToFault) {
#if defined(MOKSELA_ASAN)
  GTEST_SKIP() << "the sanitizer faults in its own shadow of every write";
#else
  constexpr std::size_t kBytes = 6u << 20;
  void* map = mmap(nullptr, kBytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  ASSERT_NE(map, MAP_FAILED);
  auto* bytes = static_cast<unsigned char*>(map);
  for (std::size_t i = 0; i < kBytes; i += 3 * 4096 + 100) bytes[i] = static_cast<unsigned char>(i / 4096 + 1);
  plat::FaultIn(bytes + 100, kBytes - 200);
  for (std::size_t i = 0; i < kBytes; ++i) {
    const unsigned char want = i % (3 * 4096 + 100) == 0 ? static_cast<unsigned char>(i / 4096 + 1) : 0;
    ASSERT_EQ(bytes[i], want) << "byte " << i;
  }
  const long before = MinorFaults();
  for (std::size_t i = 4096; i < kBytes - 4096; i += 4096) bytes[i + 1] = 7;
  const long faults = MinorFaults() - before;
  munmap(map, kBytes);
  EXPECT_LT(faults, 4) << "writing 6 MB faulted in took " << faults << " page faults";
#endif
}

}  // namespace
