#pragma once

#include "text/wide.h"

namespace json {

// Resolves backslash escapes in place. An unknown or incomplete escape stays as it is, and so
// does \u0000, which would end the text.
void UnescapeWide(char16_t* text, bool unescapeU);

// What follows the backslash when the unit is written escaped; 0 when it is written as it is.
constexpr char16_t EscapeLetterFor(char16_t unit) {
  switch (unit) {
    case u'\\':
    case u'/':
    case u'"':
      return unit;
    case u'\b':
      return u'b';
    case u'\t':
      return u't';
    case u'\n':
      return u'n';
    case u'\r':
      return u'r';
    case u'\f':
      return u'f';
    default:
      return 0;
  }
}

// Hands the escaped text to `append` piece by piece, until that returns false.
template <class Append>
bool ForEachEscapedPiece(const char16_t* text, Append append) {
  while (text && *text) {
    const char16_t* plain = text;
    while (*text && !EscapeLetterFor(*text)) ++text;
    if (!append(text::WideView(plain, text - plain))) return false;
    if (!*text) break;
    const char16_t escape[] = {u'\\', EscapeLetterFor(*text++)};
    if (!append(text::WideView(escape, 2))) return false;
  }
  return true;
}

// May throw std::bad_alloc.
text::Wide EscapeWide(const char16_t* text);

}  // namespace json
