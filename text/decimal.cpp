#include "text/decimal.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <limits>

namespace text {
namespace {

// Beyond every double whatever the digits are, and far from overflowing.
constexpr std::uint64_t kExponentLimit = 1'000'000'000'000;

// What a double holds without rounding.
constexpr std::size_t kMostExactDigits = 16;
constexpr std::int64_t kLargestExactInteger = std::int64_t{1} << 53;
constexpr double kExactPowers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                   1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                   1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

void SkipBlanks(WideView& text) {
  while (!text.empty() && IsBlankOrControl(text.front())) text.remove_prefix(1);
}

bool Take(WideView& text, char16_t unit) {
  if (!text.starts_with(unit)) return false;
  text.remove_prefix(1);
  return true;
}

bool TakeSignIsMinus(WideView& text) { return !Take(text, u'+') && Take(text, u'-'); }

// The value of the leading digits, or `limit` where it would be more.
std::uint64_t ReadMagnitude(WideView text, std::uint64_t limit) {
  std::uint64_t value = 0;
  for (const char16_t unit : text) {
    if (!IsDigit(unit)) break;
    if (value > limit / 10) return limit;
    value = value * 10 + (unit - u'0');
  }
  return std::min(value, limit);
}

}  // namespace

std::int64_t ReadInteger(WideView text) noexcept {
  constexpr std::uint64_t kTooLarge = std::uint64_t{1} << 63;
  SkipBlanks(text);
  const bool negative = TakeSignIsMinus(text);
  const std::uint64_t magnitude = ReadMagnitude(text, kTooLarge);
  if (magnitude == kTooLarge) return kIntegerOutOfRange;
  return negative ? -static_cast<std::int64_t>(magnitude) : static_cast<std::int64_t>(magnitude);
}

Decimal::Decimal(WideView text) noexcept {
  SkipBlanks(text);
  negative_ = TakeSignIsMinus(text);
  TakeDigits(text, false);
  if (Take(text, u'.')) TakeDigits(text, true);
  if (Take(text, u'e') || Take(text, u'E')) {
    const bool downward = TakeSignIsMinus(text);
    const auto written = static_cast<std::int64_t>(ReadMagnitude(text, kExponentLimit));
    exponent_ += downward ? -written : written;
  }
  for (; count_ > 0 && digits_[count_ - 1] == '0'; --count_) ++exponent_;
}

void Decimal::TakeDigits(WideView& text, bool behindPoint) {
  WideView run = text.substr(0, std::find_if_not(text.begin(), text.end(), IsDigit) - text.begin());
  text.remove_prefix(run.size());
  if (behindPoint) exponent_ -= std::ssize(run);
  while (count_ == 0 && run.starts_with(u'0')) run.remove_prefix(1);

  const std::size_t kept = std::min(run.size(), digits_.size() - count_);
  std::copy_n(run.begin(), kept, digits_.begin() + count_);
  count_ += kept;
  run.remove_prefix(kept);
  exponent_ += std::ssize(run);
  // The last place stands for all that follow.
  if (run.find_first_not_of(u'0') != run.npos) digits_.back() = '1';
}

double Decimal::ToDouble() const noexcept {
  double magnitude = 0;
  std::int64_t integer = 0;
  for (const char digit : Digits().substr(0, kMostExactDigits))
    integer = integer * 10 + (digit - '0');
  if (count_ <= kMostExactDigits && integer <= kLargestExactInteger &&
      std::abs(exponent_) < std::ssize(kExactPowers)) {
    // Both operands are exact, so the one operation rounds correctly. Left to std::from_chars, it
    // would be done on the x87 in the Windows build, and round twice.
    const double power = kExactPowers[std::abs(exponent_)];
    magnitude = exponent_ < 0 ? integer / power : integer * power;
  } else if (count_ > 0) {
    char buffer[kMostDigits + 32];
    char* end = std::copy_n(digits_.data(), count_, buffer);
    *end++ = 'e';
    end = std::to_chars(end, std::end(buffer), exponent_).ptr;
    const bool outOfRange = std::from_chars(buffer, end, magnitude).ec != std::errc{};
    if (outOfRange && exponent_ + static_cast<std::int64_t>(count_) > 0)
      magnitude = std::numeric_limits<double>::infinity();
  }
  return negative_ ? -magnitude : magnitude;
}

bool Decimal::operator==(const Decimal& other) const noexcept {
  return Digits() == other.Digits() &&
         (count_ == 0 || (negative_ == other.negative_ && exponent_ == other.exponent_));
}

}  // namespace text
