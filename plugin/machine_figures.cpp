#include "plugin/machine_figures.h"

#include <algorithm>
#include <utility>

#include "platform/cpu_counters.h"
#include "platform/drive.h"
#include "platform/message_pump.h"

namespace plugin {
namespace {

double cpuPrevIdleTime = 0;
double cpuPrevTimeOfDay = 0;

int SampleCpu() {
  const auto now = platform::ReadCpuCounters();
  if (!now) return kFigureUnknown;
  return CpuPercent(now->idleTime - std::exchange(cpuPrevIdleTime, now->idleTime),
                    now->timeOfDay - std::exchange(cpuPrevTimeOfDay, now->timeOfDay),
                    now->processorCount);
}

}  // namespace

std::int64_t DiskTotalKb() {
  const auto drive = platform::QueryCurrentDrive();
  return drive ? drive->totalKb : kFigureUnknown;
}

std::int64_t DiskFreeKb() {
  const auto drive = platform::QueryCurrentDrive();
  return drive ? drive->freeKb : kFigureUnknown;
}

int CpuUsage() {
  platform::DispatchPendingMessages();
  return SampleCpu();
}

void TakeFirstCpuSample() {
  if (cpuPrevTimeOfDay == 0) SampleCpu();
}

int CpuPercent(double idleTime, double interval, unsigned processorCount) {
  constexpr double kLeast = 1, kMost = 100;
  // The host may have unmasked floating-point exceptions, so never divide by zero.
  if (interval == 0 || processorCount == 0) return kLeast;
  const double load = kMost - idleTime / interval * kMost / processorCount + 0.5;
  return static_cast<int>(std::clamp(load, kLeast, kMost));
}

}  // namespace plugin
