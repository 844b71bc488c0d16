#pragma once

#include <cstddef>
#include <cstdint>

#include "json/node.h"

// What unquoted text means.
namespace json {

// Takes carriage returns, line feeds, tabs and spaces off both ends.
WideView TrimWide(WideView text);

// Whether a code unit at a position in [from, to) is above U+0020.
bool HasNonBlank(const char16_t* text, std::size_t from, std::size_t to);

// Null, boolean, real, integer or raw. Case counts.
JsonNodeType ClassifyLiteral(WideView trimmed);

// Checks which characters occur and how often, not their order: "1-2" and "1e" are reals.
bool CheckNumberSyntax(WideView text, bool& isReal);

// Both read as far as the text is a number. An integer that does not fit gives INT64_MIN.
double ParseRealWide(WideView text);
std::int64_t ParseIntegerWide(WideView text);

}  // namespace json
