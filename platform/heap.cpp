#include "platform/heap.h"

#include <malloc.h>
#include <unistd.h>

#include <cstdlib>

namespace plat {

void ReserveHeap(std::size_t bytes) {
#ifdef __GLIBC__
  // Every allocation is taken from the heap, however large, and nothing
  // freed is returned: a freed block kept mapped is reused without faults.
  // The mapping threshold is glibc's largest; the trim threshold is past any
  // heap this program reaches.
  mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024);
  mallopt(M_TRIM_THRESHOLD, 1 << 30);
#endif
  auto* block = static_cast<volatile char*>(std::malloc(bytes));
  if (block == nullptr) return;
  const auto page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
  for (std::size_t i = 0; i < bytes; i += page) block[i] = 0;
  std::free(const_cast<char*>(block));
}

}  // namespace plat
