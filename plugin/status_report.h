#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// The text of the status report. Nothing here asks the host, the clock or the drive.
namespace plugin {

// The host's online information is compact JSON, but each value is cut out as plain text: it
// starts behind its marker, and is empty when the marker is missing.
using OnlineInfo = std::string_view;

std::string HostVersionIn(OnlineInfo info);
std::string BotNameIn(OnlineInfo info);
std::string MessagesSentIn(OnlineInfo info);
std::string LoginTimeIn(OnlineInfo info);
std::string AppIdIn(OnlineInfo info);

struct StatusFacts {
  std::string hostVersion;
  std::int64_t diskTotalKb;
  std::int64_t diskFreeKb;
  std::string botName;
  std::string messagesSent;
  std::int64_t loginTime;
  std::string appId;
  std::int64_t now;
  std::string pluginName;
  std::string pluginAuthor;
  std::string pluginVersion;
  int cpuPercent;
};

// 17 lines, joined by CR LF.
std::string StatusReport(const StatusFacts& facts);

}  // namespace plugin
