#include "plugin/status_report.h"

#include "plugin/time_figures.h"
#include "text/gbk.h"
#include "text/number_text.h"

namespace plugin {
namespace {

// From the first occurrence of the marker up to the second, or to the end.
std::string_view PieceBehind(OnlineInfo info, std::string_view marker) {
  const auto pieces = text::Split(info, marker);
  return pieces.size() > 1 ? pieces[1] : std::string_view();
}

std::string ValueIn(OnlineInfo info, std::string_view marker, std::string_view end) {
  return std::string(text::Before(PieceBehind(info, marker), end));
}

std::string DurationText(std::int64_t from, std::int64_t to) {
  constexpr int kMinute = 60, kHour = 60 * kMinute, kDay = 24 * kHour;
  const auto total = static_cast<std::int32_t>(SecondsBetween(UnixToDate(from), UnixToDate(to)));
  const std::int32_t split = total >= kMinute ? total : 0;  // A negative time is all seconds.
  return std::to_string(split / kDay) + "天" + std::to_string(split % kDay / kHour) + "时" +
         std::to_string(split % kHour / kMinute) + "分" +
         std::to_string(total - split / kMinute * kMinute) + "秒";
}

// Two decimals at most, cut off and not rounded; a whole number keeps its point.
std::string DiskText(std::int64_t kilobytes) {
  constexpr double kKbPerGb = 1048576;
  if (kilobytes < 0) return "未知";
  const std::string gigabytes(text::NumberText(kilobytes / kKbPerGb).Narrow());
  if (gigabytes.find('e') != text::kNotFound) return "0.00G";
  const std::size_t point = gigabytes.find('.');
  return (point == text::kNotFound ? gigabytes + "." : gigabytes.substr(0, point + 3)) + "G";
}

}  // namespace

std::string HostVersionIn(OnlineInfo info) {
  return text::ReplaceFirst(PieceBehind(info, "version\":\""), "\"}", "");
}

std::string BotNameIn(OnlineInfo info) { return ValueIn(info, "botName\":\"", "\""); }

std::string MessagesSentIn(OnlineInfo info) { return ValueIn(info, "sendNum\":", ","); }

std::string LoginTimeIn(OnlineInfo info) { return ValueIn(info, "loginTime\":", ","); }

std::string AppIdIn(OnlineInfo info) { return ValueIn(info, "appid\":\"", "\""); }

std::string StatusReport(const StatusFacts& facts) {
  const std::string separator = "──────────────";
  const std::string lines[] = {
      separator,
      "┃官机昵称：" + facts.botName,
      "┃appid：" + facts.appId,
      "┃发送消息数：" + facts.messagesSent,
      "┃登录时长：",
      "┃" + DurationText(facts.loginTime, facts.now),
      separator,
      "┃框架名称：萌尘框架",
      "┃框架版本：" + facts.hostVersion,
      "┃插件名称：" + facts.pluginName,
      "┃插件介绍：" + facts.pluginAuthor,
      "┃插件版本：" + facts.pluginVersion,
      separator,
      "┃磁盘总空间：" + DiskText(facts.diskTotalKb),
      "┃磁盘剩余空间：" + DiskText(facts.diskFreeKb),
      "┃CPU占用率：" + std::to_string(facts.cpuPercent) + "%",
  };
  std::string report;
  for (const std::string& line : lines) report += line + "\r\n";
  return report + separator;
}

}  // namespace plugin
