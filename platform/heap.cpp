#include "platform/heap.h"

#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstdlib>

// The bounds of this program's own initialised and zero-initialised data, set
// by the linker.
extern "C" char __data_start[];
extern "C" char _end[];

namespace plat {

namespace {

constexpr std::uintptr_t kHugePage = std::uintptr_t{2} << 20;

std::uintptr_t PageSize() { return static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE)); }

}  // namespace

void FaultIn(void* begin, std::size_t bytes) {
  if (bytes == 0) return;
  const std::uintptr_t page = PageSize();
  const auto first = reinterpret_cast<std::uintptr_t>(begin) & ~(page - 1);
  const auto last = (reinterpret_cast<std::uintptr_t>(begin) + bytes + page - 1) & ~(page - 1);
  // Where the kernel gives huge pages on request, each whole 2 MB inside the
  // range becomes one page: one fault instead of 512.
  const std::uintptr_t hugeFirst = (first + kHugePage - 1) & ~(kHugePage - 1);
  const std::uintptr_t hugeLast = last & ~(kHugePage - 1);
  if (hugeFirst < hugeLast) ::madvise(reinterpret_cast<void*>(hugeFirst), hugeLast - hugeFirst, MADV_HUGEPAGE);
#ifdef MADV_POPULATE_WRITE
  // One call maps the range writable without a trap per page and without
  // writing a byte of it.
  if (::madvise(reinterpret_cast<void*>(first), last - first, MADV_POPULATE_WRITE) == 0 || errno != EINVAL) return;
#endif
  // A kernel without it: write each page, adding nothing to one of its
  // bytes in a single step, so that a write another thread makes to it is
  // never lost.
  for (std::uintptr_t p = first; p < last; p += page)
    std::atomic_ref<char>(*reinterpret_cast<char*>(p)).fetch_add(0, std::memory_order_relaxed);
}

void FaultInStatics() { FaultIn(__data_start, static_cast<std::size_t>(_end - __data_start)); }

void ReserveHeap(std::size_t bytes) {
#ifdef __GLIBC__
  // Every allocation is taken from the heap, however large, and nothing
  // freed is returned: a freed block kept mapped is reused without faults.
  // The mapping threshold is glibc's largest; the trim threshold is past any
  // heap this program reaches.
  mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024);
  mallopt(M_TRIM_THRESHOLD, 1 << 30);
#endif
  void* block = std::malloc(bytes);
  if (block == nullptr) return;
  FaultIn(block, bytes);
  std::free(block);
}

}  // namespace plat
