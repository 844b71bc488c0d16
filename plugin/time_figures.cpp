#include "plugin/time_figures.h"

#include <cmath>

namespace plugin {
namespace {

constexpr double kSecondsPerDay = 86400;
constexpr Date kTimeBase = 25569 + 8.0 / 24;
constexpr std::size_t kSecondsDigits = 10;
constexpr std::size_t kMillisecondsDigits = 3;

// Makes up for whole seconds having no exact form as a fraction of a day.
constexpr double kRoundingAllowance = 5.787037037037037e-6;

std::string ZeroFilled(std::string text, std::size_t length) {
  if (text.size() < length) text.insert(0, length - text.size(), '0');
  return text;
}

}  // namespace

std::int64_t SecondsBetween(Date from, Date to) {
  const double seconds = (to - from) * kSecondsPerDay + kRoundingAllowance;
  return std::abs(seconds) < 0x1p63 ? static_cast<std::int64_t>(seconds) : 0;
}

std::string DateToUnixText(std::optional<Date> date, bool secondsForm, bool zeroFilling) {
  if (!date) date = platform::CurrentDate();
  const std::string seconds = ZeroFilled(std::to_string(SecondsBetween(kTimeBase, *date)),
                                         zeroFilling ? kSecondsDigits : 0);
  if (secondsForm) return seconds.substr(0, kSecondsDigits);
  return seconds + ZeroFilled(std::to_string(platform::MillisecondsOf(*date)), kMillisecondsDigits);
}

Date UnixToDate(std::int64_t seconds) {
  return kTimeBase + static_cast<std::int32_t>(seconds) / kSecondsPerDay;
}

std::string UnixTimeText() { return DateToUnixText({}, /*secondsForm=*/true); }

}  // namespace plugin
