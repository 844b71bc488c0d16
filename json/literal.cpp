#include "json/literal.h"

#include <algorithm>

#include "text/decimal.h"

namespace json {
namespace {

bool IsTrimmed(char16_t unit) {
  return unit == u' ' || unit == u'\n' || unit == u'\r' || unit == u'\t';
}

}  // namespace

WideView TrimWide(WideView text) {
  while (!text.empty() && IsTrimmed(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsTrimmed(text.back())) text.remove_suffix(1);
  return text;
}

bool HasNonBlank(const char16_t* text, std::size_t from, std::size_t to) {
  return from < to && !std::all_of(text + from, text + to, text::IsBlankOrControl);
}

JsonNodeType ClassifyLiteral(WideView trimmed) {
  if (trimmed == u"null") return JsonNodeType::kNull;
  if (trimmed == u"true" || trimmed == u"false") return JsonNodeType::kBool;
  bool isReal = false;
  if (!CheckNumberSyntax(trimmed, isReal)) return JsonNodeType::kRaw;
  return isReal ? JsonNodeType::kReal : JsonNodeType::kInteger;
}

bool CheckNumberSyntax(WideView text, bool& isReal) {
  if (text.empty()) return false;
  int points = 0, exponents = 0, signs = 0;
  for (std::size_t at = 0; at < text.size(); ++at) {
    const char16_t unit = text[at];
    if (text::IsDigit(unit) || text::IsBlankOrControl(unit)) continue;
    if (unit == u'.') {
      ++points;
    } else if (unit == u'+' || unit == u'-') {
      if (at > 0) ++signs;
    } else if (at > 0 && (unit == u'e' || unit == u'E')) {
      ++exponents;
    } else {
      return false;
    }
    if (points > 1 || exponents > 1 || signs > 1) return false;
  }
  isReal = points + exponents + signs > 0;
  return true;
}

double ParseRealWide(WideView text) { return text::Decimal(text).ToDouble(); }

std::int64_t ParseIntegerWide(WideView text) { return text::ReadInteger(text); }

}  // namespace json
