#include <windows.h>

#include <cmath>
#include <ctime>

#include "plugin/machine_figures.h"
#include "plugin/time_figures.h"
#include "tests/support.h"

using namespace plugin;

TEST_CASE("Unix time texts") {
  constexpr Date kBase = 25569 + 8.0 / 24;
  constexpr Date kBillion = 37143 + (9 * 3600 + 46 * 60 + 40) / 86400.0;  // 2001-09-09 09:46:40
  CHECK(UnixToDate(0) == kBase);
  CHECK(UnixToDate((1LL << 32) + 5) == UnixToDate(5));
  CHECK(DateToUnixText(kBase, true) == "0");
  CHECK(DateToUnixText(kBase, true, true) == "0000000000");
  CHECK(DateToUnixText(kBillion, true) == "1000000000");
  CHECK(DateToUnixText(kBillion) == "1000000000000");
  CHECK(DateToUnixText(UnixToDate(-2), true) == "-1");
  CHECK(DateToUnixText(UnixToDate(-2'000'000'001), true) == "-200000000");

  bool exact = true;
  for (int second = INT32_MAX - 5000; second < INT32_MAX; ++second)
    exact &= DateToUnixText(UnixToDate(second), true) == std::to_string(second);
  CHECK(exact);
}

TEST_CASE("the current time is the local clock's, counted from 08:00") {
  const std::time_t now = std::time(nullptr);
  const long long local = _mkgmtime(std::localtime(&now));
  CHECK(std::llabs(std::stoll(UnixTimeText()) - (local - 8 * 3600)) <= 5);
}

TEST_CASE("the CPU figure") {
  CHECK(CpuPercent(750, 1000, 2) == 63);
  CHECK(CpuPercent(752, 1000, 2) == 62);
  CHECK(CpuPercent(1000, 1000, 1) == 1);
  CHECK(CpuPercent(5, 1000, 1) == 100);
  CHECK(CpuPercent(1e15, -1, 1) == 100);
  CHECK(CpuPercent(0, 0, 1) == 1);
  CHECK(CpuPercent(-7, 0, 1) == 1);
  CHECK(CpuUsage() >= 1);
}

TEST_CASE("the disk figures are those of the current drive") {
  REQUIRE(SetCurrentDirectoryA("C:\\"));
  ULARGE_INTEGER total;
  REQUIRE(GetDiskFreeSpaceExA("C:\\", nullptr, &total, nullptr));
  CHECK(DiskTotalKb() == static_cast<std::int64_t>(total.QuadPart >> 10));
  CHECK((DiskFreeKb() > 0 && DiskFreeKb() < DiskTotalKb()));
}
