// Times the shipped library in the stand-in host: a message, and the opening of the window.
#include <cstdio>

#include "bench/timing.h"
#include "config/data_directory.h"
#include "config/settings_file.h"
#include "devhost/host.h"
#include "devhost/message_loop.h"
#include "platform/process.h"

namespace bench {
namespace {

// Seconds, as MedianTimes expects no unit but the callers multiply by 1000 for milliseconds:
// 30,000 ticks at 10,000,000 per second give 0.003.
double Now() {
  LARGE_INTEGER count, perSecond;
  QueryPerformanceCounter(&count);
  QueryPerformanceFrequency(&perSecond);
  return static_cast<double>(count.QuadPart) / perSecond.QuadPart;
}

// Expresses the cost of a message as a multiple of plain file reads. It first writes the settings
// it depends on, and these stay in the file afterwards.
void TimeMessage(devhost::Host& host) {
  std::vector<config::Setting> reads;
  for (const config::ButtonSlot& slot : config::kButtonSlots) {
    config::WriteSetting(slot.SendSwitch(), config::kSwitchOn);
    config::WriteSetting(slot.KeywordMode(), config::kSwitchOff);
    config::WriteSetting(slot.SendDelay(), "0");
    // Four settings for each of three slots make the twelve reads that the printed line speaks of.
    reads.insert(reads.end(),
                 {slot.ButtonId(), slot.SendSwitch(), slot.KeywordMode(), slot.SendDelay()});
  }
  const std::string file = config::SettingsFile();
  // The path is built once outside, so this times the Windows calls and not the making of the
  // path.
  const auto bareReads = [&] {
    char buffer[10240];
    for (const config::Setting& read : reads) {
      GetPrivateProfileStringA(read.section.c_str(), read.key.c_str(), nullptr, buffer,
                               sizeof buffer, file.c_str());
    }
  };
  const auto times = MedianTimes(1001, Now, {[&] { host.GroupMessage("group", "hi"); }, bareReads});
  std::printf("A message with three slots on, against its twelve bare reads: %.2f (%.2f ms)\n",
              times[0] / times[1], times[0] * 1000);
}

double MillisecondsToFirstPaint(devhost::Host& host) {
  const devhost::MessageLoop loop;
  double painted = 0;
  // Queued before setting() is called, and it has to run before that call returns, since painted
  // is read right after it.
  loop.Post([&] {
    const HWND window = FindWindowW(L"QingwukeKitWindow", nullptr);
    // UpdateWindow has the window paint at once instead of waiting for the queue, so the clock is
    // read after the painting.
    UpdateWindow(window);
    painted = Now();
    SendMessageW(window, WM_CLOSE, 0, 0);
  });
  const double start = Now();
  host.exports.setting();
  return (painted - start) * 1000;
}

}  // namespace
}  // namespace bench

int main() {
  devhost::Host host;
  // Both names must be set before TimeMessage, because SettingsFile builds its path from them.
  config::hostDirectory = config::DirectoryOf(platform::ExecutablePath());
  config::pluginName = host.Init().name;
  bench::TimeMessage(host);
  // A statement of its own, because the order in which printf's arguments are evaluated is not
  // fixed.
  const double first = bench::MillisecondsToFirstPaint(host);
  std::printf("From Setting to the first paint: %.0f ms, and %.0f ms the second time\n", first,
              bench::MillisecondsToFirstPaint(host));
}
