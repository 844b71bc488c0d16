#pragma once

#include <cstdint>

namespace platform {

// A local date and time: days since 1899-12-30 00:00:00, with the time of day as the fraction.
using Date = double;

// To the whole second.
Date CurrentDate();

// 0 for a date that the system cannot convert.
int MillisecondsOf(Date date);

// Milliseconds since the system started; wraps around every 49 days.
std::uint32_t TickCount();

}  // namespace platform
