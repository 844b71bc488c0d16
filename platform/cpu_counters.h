#pragma once

#include <optional>

namespace platform {

// Both times are in units of 100 ns.
struct CpuCounters {
  double idleTime;  // Of all processors together.
  double timeOfDay;
  unsigned processorCount;
};

// None when the system does not answer.
std::optional<CpuCounters> ReadCpuCounters();

}  // namespace platform
