#include "platform/cpu_counters.h"

#include <windows.h>
#include <winternl.h>

#include <cstdint>
#include <cstring>

#include "platform/guard.h"

namespace platform {
namespace {

// Where a 64-bit counter stands in a record of the system's.
struct CounterPlace {
  SYSTEM_INFORMATION_CLASS record;
  ULONG recordSize;
  std::size_t offset;
};

constexpr CounterPlace kCurrentTime{SystemTimeOfDayInformation, 48, 8};
constexpr CounterPlace kIdleProcessTime{SystemPerformanceInformation, 344, 0};

std::optional<double> ReadCounter(const CounterPlace& place) {
  const Guard<HGLOBAL, GlobalFree> buffer(GlobalAlloc(GMEM_ZEROINIT, place.recordSize));
  if (!buffer || NtQuerySystemInformation(place.record, buffer.get(), place.recordSize, nullptr))
    return std::nullopt;
  std::int64_t counter;
  std::memcpy(&counter, static_cast<const char*>(buffer.get()) + place.offset, sizeof counter);
  return static_cast<double>(counter);
}

}  // namespace

std::optional<CpuCounters> ReadCpuCounters() {
  SYSTEM_INFO system;
  GetNativeSystemInfo(&system);
  const auto timeOfDay = ReadCounter(kCurrentTime);
  if (!timeOfDay) return std::nullopt;
  const auto idleTime = ReadCounter(kIdleProcessTime);
  if (!idleTime) return std::nullopt;
  return CpuCounters{*idleTime, *timeOfDay, system.dwNumberOfProcessors};
}

}  // namespace platform
