#include "platform/clock.h"

#include <windows.h>

#include <oleauto.h>

namespace platform {

Date CurrentDate() {
  SYSTEMTIME now;
  GetLocalTime(&now);
  now.wMilliseconds = 0;
  Date date = 0;
  SystemTimeToVariantTime(&now, &date);
  return date;
}

int MillisecondsOf(Date date) {
  SYSTEMTIME time;
  return VariantTimeToSystemTime(date, &time) ? time.wMilliseconds : 0;
}

std::uint32_t TickCount() { return GetTickCount(); }

}  // namespace platform
