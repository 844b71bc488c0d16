#include "json/escapes.h"

#include <algorithm>

namespace json {
namespace {

constexpr int kShortEscapeLength = 2;
constexpr int kUnicodeEscapeLength = 6;

// 0 for a letter that makes no escape.
char16_t UnitForLetter(char16_t letter) {
  for (const char16_t unit : text::WideView(u"\"\n\\/\t\r\b\f")) {
    if (EscapeLetterFor(unit) == letter) return unit;
  }
  return 0;
}

int HexDigit(char16_t unit) {
  if (unit >= u'0' && unit <= u'9') return unit - u'0';
  if (unit >= u'a' && unit <= u'f') return unit - u'a' + 10;
  if (unit >= u'A' && unit <= u'F') return unit - u'A' + 10;
  return -1;
}

// A pair counts as far as it is hexadecimal. -1 when it does not start so, or the text ends.
int HexPair(const char16_t* pair) {
  const int first = HexDigit(pair[0]);
  if (first < 0 || pair[1] == 0) return -1;
  const int second = HexDigit(pair[1]);
  return second < 0 ? first : first * 16 + second;
}

// 0 for digits that make no code unit.
char16_t UnitForDigits(const char16_t* digits) {
  const int high = HexPair(digits);
  const int low = high < 0 ? -1 : HexPair(digits + 2);
  return low < 0 ? 0 : static_cast<char16_t>(high << 8 | low);
}

}  // namespace

void UnescapeWide(char16_t* text, bool unescapeU) {
  if (!text) return;
  while (*text && *text != u'\\') ++text;

  char16_t* out = text;
  while (*text) {
    const bool escape = text[0] == u'\\';
    const bool unicode = escape && unescapeU && text[1] == u'u';
    const char16_t unit = unicode ? UnitForDigits(text + 2) : escape ? UnitForLetter(text[1]) : 0;
    if (unit) {
      *out++ = unit;
      text += unicode ? kUnicodeEscapeLength : kShortEscapeLength;
    } else {
      *out++ = *text++;
    }
  }
  std::fill(out, text, u'\0');
}

text::Wide EscapeWide(const char16_t* text) {
  text::Wide escaped;
  ForEachEscapedPiece(text, [&](text::WideView piece) {
    escaped += piece;
    return true;
  });
  return escaped;
}

}  // namespace json
