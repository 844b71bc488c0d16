#pragma once

#include <cstdint>

namespace plugin {

// What each figure is when it cannot be had.
inline constexpr int kFigureUnknown = -1;

// Of the current drive.
std::int64_t DiskTotalKb();
std::int64_t DiskFreeKb();

// The load of all processors since the previous sample, from 1 to 100 percent. Dispatches the
// thread's pending window messages first, unless it is nested too deeply for that.
int CpuUsage();

// Gives the first CpuUsage something to compare with. Dispatches nothing.
void TakeFirstCpuSample();

// The load for an interval and the idle time of all processors in it.
int CpuPercent(double idleTime, double interval, unsigned processorCount);

}  // namespace plugin
