// A count that a benchmark reads from the environment, for runs under a profiler that want fewer or more.
#pragma once

#include <algorithm>
#include <cstdlib>

namespace Tillory::Playtest {

// The count in the variable NAME, at least 1, or `otherwise` when it is not set.
inline int EnvironmentCount(const char* name, int otherwise) {
  const char* set = std::getenv(name);
  return set ? std::max(1, std::atoi(set)) : otherwise;
}

}  // namespace Tillory::Playtest
