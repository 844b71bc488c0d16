#pragma once

#include <array>
#include <cstdint>
#include <string_view>

// Numbers as text, whatever the locale.
namespace text {

// The text of one number, held without an allocation.
class NumberText {
 public:
  explicit NumberText(std::int64_t value) noexcept;

  // Like "%.13g", with at least three exponent digits; 1.#INF, -1.#INF, 1.#QNAN or -1.#IND for
  // what is not finite.
  explicit NumberText(double value) noexcept;

  std::string_view Narrow() const { return {narrow_.data(), length_}; }
  std::u16string_view Wide() const { return {wide_.data(), length_}; }

 private:
  static constexpr std::size_t kCapacity = 24;

  void Append(std::string_view piece);

  std::array<char, kCapacity> narrow_;
  std::array<char16_t, kCapacity> wide_;
  std::size_t length_ = 0;
};

// Reads GBK text: blanks, one sign and the digits up to the first other character, each also in
// its full-width form. No digits give 0, and a number beyond the range wraps around.
std::int32_t IntFromText(std::string_view text);
std::int64_t Int64FromText(std::string_view text);

}  // namespace text
