#pragma once

#include "json/value.h"
#include "tests/support.h"

// These tests are also built where narrow literals are not GBK, so GBK is spelled in bytes.
inline constexpr char kZhong[] = "\xD6\xD0";  // 中
inline constexpr char kCheng[] = "\xD5\x5C";  // 誠, which ends in the byte of a backslash

inline json::OwnedValue Document(std::string_view text) {
  json::OwnedValue value = json::NewJsonValue();
  REQUIRE(value->Create(text));
  return value;
}

inline std::string TextOf(const json::OwnedValue& value) {
  return value->ToText("", false, true, /*stripQuotes=*/false);
}
