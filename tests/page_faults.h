// The page faults this process has taken so far, for tests that hold code to
// touching no new memory.
#pragma once

#include <sys/resource.h>

// Set where AddressSanitizer is on, whose allocator and shadow memory take
// faults of their own: GCC says so with __SANITIZE_ADDRESS__, Clang 14 only
// through __has_feature.
#if defined(__SANITIZE_ADDRESS__)
#define MOKSELA_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define MOKSELA_ASAN 1
#endif
#endif

inline long MinorFaults() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_minflt;
}
