#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/clock.h"

// Times as the host counts them: seconds since 1970-01-01 08:00:00 by the local clock, which is
// Unix time wherever that clock shows UTC+8.
namespace plugin {

using platform::Date;

// Exact for whole seconds, but one nearer to 0 when `to` is the earlier date.
std::int64_t SecondsBetween(Date from, Date to);

// Of now, when there is no date. The seconds form has at most 10 characters; the other has three
// digits of milliseconds behind the seconds. Zero-filling pads the seconds to 10 characters.
std::string DateToUnixText(std::optional<Date> date = {}, bool secondsForm = false,
                           bool zeroFilling = false);

// Takes the low 32 bits, as a signed number.
Date UnixToDate(std::int64_t seconds);

// Now, in the seconds form.
std::string UnixTimeText();

}  // namespace plugin
