#pragma once

#include <array>
#include <cstdint>

#include "text/wide.h"

namespace text {

constexpr bool IsDigit(char16_t unit) { return unit >= u'0' && unit <= u'9'; }
constexpr bool IsBlankOrControl(char16_t unit) { return unit <= u' '; }

// What a conversion to 64 bits gives when the number does not fit.
inline constexpr std::int64_t kIntegerOutOfRange = INT64_MIN;

// The integer at the start of a text: blanks, a sign, digits. No digits give 0.
std::int64_t ReadInteger(WideView text) noexcept;

// The decimal number at the start of a text, as written and before any rounding: blanks, a sign,
// digits, a point, digits, an exponent. Each of them may be missing.
class Decimal {
 public:
  explicit Decimal(WideView text) noexcept;

  // Correctly rounded; infinity or 0 beyond the range.
  double ToDouble() const noexcept;

  // True for 1.50 and 15e-1.
  bool operator==(const Decimal& other) const noexcept;

 private:
  // No double depends on a digit beyond these, but for whether all the others are 0.
  static constexpr std::size_t kMostDigits = 768;

  void TakeDigits(WideView& text, bool behindPoint);
  std::string_view Digits() const { return {digits_.data(), count_}; }

  // The value is Digits() times 10 to the exponent_; the digits neither start nor end with 0.
  bool negative_ = false;
  std::array<char, kMostDigits + 1> digits_;
  std::size_t count_ = 0;
  std::int64_t exponent_ = 0;
};

}  // namespace text
