// The page faults this process has taken so far, for tests that hold code to
// touching no new memory.
#pragma once

#include <sys/resource.h>

inline long MinorFaults() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_minflt;
}
