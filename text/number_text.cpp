#include "text/number_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "text/gbk.h"

namespace text {
namespace {

constexpr int kSignificantDigits = 13;

// Takes the first character off the text. Gives its ASCII form where a number could use it.
char TakeAsAscii(std::string_view& text) {
  constexpr std::string_view kIdeographicSpace = "\xA1\xA1";
  constexpr char kFullWidthLead = '\xA3';
  constexpr char kOther = '\0';

  if (text.empty()) return kOther;
  const std::string_view character = text.substr(0, IsLeadByte(text[0]) ? 2 : 1);
  text.remove_prefix(character.size());
  if (character.size() == 1) return character[0];
  if (character == kIdeographicSpace) return ' ';
  const auto second = static_cast<unsigned char>(character[1]);
  return character[0] == kFullWidthLead && second >= 0xA1 ? second - 0x80 : kOther;
}

}  // namespace

NumberText::NumberText(std::int64_t value) noexcept {
  char buffer[kCapacity];
  Append({buffer, std::to_chars(buffer, std::end(buffer), value).ptr});
}

NumberText::NumberText(double value) noexcept {
  if (std::isnan(value)) {
    Append(std::signbit(value) ? "-1.#IND" : "1.#QNAN");
  } else if (std::isinf(value)) {
    Append(value < 0 ? "-1.#INF" : "1.#INF");
  } else {
    char buffer[kCapacity];
    const std::string_view general(
        buffer, std::to_chars(buffer, std::end(buffer), value, std::chars_format::general,
                              kSignificantDigits)
                    .ptr);
    const std::size_t letter = general.find('e');
    const std::size_t exponent = letter == kNotFound ? general.size() : letter + 2;
    Append(general.substr(0, exponent));
    if (general.size() - exponent == 2) Append("0");
    Append(general.substr(exponent));
  }
}

void NumberText::Append(std::string_view piece) {
  std::copy(piece.begin(), piece.end(), narrow_.begin() + length_);
  std::copy(piece.begin(), piece.end(), wide_.begin() + length_);
  length_ += piece.size();
}

std::int32_t IntFromText(std::string_view text) {
  return static_cast<std::int32_t>(Int64FromText(text));
}

std::int64_t Int64FromText(std::string_view text) {
  char next = TakeAsAscii(text);
  while (next == ' ' || (next >= '\t' && next <= '\r')) next = TakeAsAscii(text);
  const bool negative = next == '-';
  if (negative || next == '+') next = TakeAsAscii(text);

  std::uint64_t value = 0;
  for (; next >= '0' && next <= '9'; next = TakeAsAscii(text)) value = value * 10 + (next - '0');
  return static_cast<std::int64_t>(negative ? 0 - value : value);
}

}  // namespace text
