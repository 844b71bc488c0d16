#include <limits>

#include "tests/portable/json_support.h"
#include "text/gbk.h"
#include "text/number_text.h"
#include "text/wide.h"

using namespace text;

TEST_CASE("searching never matches inside a double-byte character") {
  const std::string path = std::string("C:\\") + kCheng + "\\a" + kCheng;
  CHECK(Find(path, "\\", 3) == 5);
  CHECK(FindLast(path, "\\") == 5);
  CHECK_FALSE(EndsWith(path, "\\"));
  CHECK(EndsWith(path + "\\", "\\"));
  CHECK(Split("\x81|||b|", "|") == std::vector<std::string_view>{"\x81|", "", "b"});
  CHECK(ReplaceFirst("\x81|a|a|a|", "|a|", "|") == "\x81|a|a|");
  CHECK(Find("\x81", "x") == kNotFound);
  CHECK(TextDropFirst("a", 2) + TextDropLast("a", 2) + TextDropLast("abc", 1) == "ab");
}

TEST_CASE("wide text") {
  CHECK(GbkToWide(std::string("a") + kZhong + kCheng) == u"a中誠");
  CHECK(WideToText(u"中\u0E01") == std::string(kZhong) + "?");
  const WideView withLookAlike = u"b¦c€";
  CHECK(WideBytesToText(withLookAlike) == "b?c\x80");
  CHECK(WideToText(u"中", platform::kUtf8CodePage) == "\xE4\xB8\xAD");
  CHECK(GbkToWide("\xE4\xB8\xAD", platform::kUtf8CodePage) == u"中");
  CHECK(GbkToWide({}).empty());
  CHECK(WideToText(nullptr).empty());
  CHECK(WideTextPointer({}) == nullptr);

  const WideView cut(u"ab\0cd", 5);
  CHECK(WideLength(cut) == 2);
  CHECK(WideView(HeapCopyWide(cut, nullptr).get()) == u"ab");
  CHECK(HeapCopyWide({}, nullptr)[0] == 0);
}

TEST_CASE("numbers as text") {
  using Limits = std::numeric_limits<double>;
  const std::pair<double, std::string_view> reals[] = {
      {0.1, "0.1"},
      {100, "100"},
      {1.0 / 3, "0.3333333333333"},
      {1234567890123, "1234567890123"},
      {1e13, "1e+013"},
      {1.5e-7, "1.5e-007"},
      {-Limits::max(), "-1.797693134862e+308"},
      {-0.0, "-0"},
      {Limits::infinity(), "1.#INF"},
      {-Limits::infinity(), "-1.#INF"},
      {Limits::quiet_NaN(), "1.#QNAN"},
      {-Limits::quiet_NaN(), "-1.#IND"},
  };
  for (const auto& [value, expected] : reals) CHECK(NumberText(value).Narrow() == expected);
  CHECK(NumberText(std::int64_t{INT64_MIN}).Wide() == u"-9223372036854775808");
}

TEST_CASE("numbers from configuration text") {
  const std::pair<const char*, std::int32_t> cases[] = {
      {"1500", 1500},
      {"\xA1\xA1\t\xA3\xAD\xA3\xB1\xA3\xB5\xD6\xD0", -15},  // Full-width blank, minus and digits.
      {"+7ms", 7},
      {"2.9", 2},
      {"1 000", 1},
      {"- 5", 0},
      {"abc", 0},
      {"", 0},
      {"12\xA3", 12},
      {"\xA3\x31", 0},
      {"4294967297", 1},
  };
  for (const auto& [text, expected] : cases) CHECK(IntFromText(text) == expected);
  CHECK(Int64FromText("4294967297") == 4294967297);
  CHECK(Int64FromText("9223372036854775808") == INT64_MIN);
}
