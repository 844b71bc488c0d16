/*
 * Pins down how text becomes nodes and numbers. Tables of input and expected output go through
 * CheckRows, which runs either of the two parsers on a root that already has a member and compares
 * both the result code and the text written afterwards. Later cases call the literal classifier
 * and the number readers directly. Many rows hold readings that standard JSON would reject, so a
 * change that makes the parser more correct can still fail here.
 */
#include <cmath>
#include <limits>

#include "json/literal.h"
#include "json/parser.h"
#include "json/writer.h"
#include "tests/portable/json_support.h"

using namespace json;
using enum ParseResult;

namespace {

struct Row {
  // The written text is compared after a failure as well, so a row with an error code also states
  // what is left in the root.
  const char* text;
  const char* written;
  ParseResult result = kOk;
};

// Both parsers must keep the same signature, because the parameter takes its type from ParseJson.
void CheckRows(decltype(&ParseJson) parse, std::initializer_list<Row> rows) {
  for (const Row& row : rows) {
    INFO(std::string(row.text));
    // Without a zero behind it, so that a sanitizer sees any read past the end.
    const Wide wide = text::GbkToWide(row.text);
    const std::vector<char16_t> units(wide.begin(), wide.end());
    // The old member must be gone from the written text in every row, which proves that a parse
    // replaces the root's contents.
    const OwnedValue value = Document(R"({"old":1})");
    CHECK(parse(value->GetRootNode(), units.data(), units.size(), false) == row.result);
    CHECK(TextOf(value) == row.written);
  }
}

}  // namespace

// A repeated name keeps its first place but takes the last value. A second object at the top level
// adds its members to the first, while an array there replaces it. Unquoted text runs on across
// spaces, so [1 2] holds one literal, but a container that follows discards it, as in [1 [2]]. A
// number that is the whole document is converted, so 007 is written as 7, whereas 2.50 inside an
// array keeps its spelling.
TEST_CASE("the parser's lenient readings") {
  CheckRows(ParseJson, {
                           {R"( {"a": [1, 2.50, "x", null, true], "b": {}} )",
                            R"({"a":[1,2.50,"x",null,true],"b":{}})"},
                           {"{'a':'b\"'}", R"({"a":"b\""})"},
                           {"{a: 1, b : hello world}", R"({"a":1,"b":hello world})"},
                           {R"({" a ":" b "," c ":[]})", R"({"a":" b ","c":[]})"},
                           {R"({"a" {"b":1}})", R"({"a":{"b":1}})"},
                           {"{[1]}", R"({"":[1]})"},
                           {R"({"a":})", R"({"a":})"},
                           {R"({"a":1,})", R"({"a":1,"":})"},
                           {R"({"a" 1})", "{}"},
                           {R"({"a" "b"})", "{}"},
                           {R"({"a":1,"b":2,"a":3})", R"({"a":3,"b":2})"},
                           {R"({"a":"xyz":1,"b":2})", R"({"a":1,"b":2})"},
                           {R"({"a":"0123456789":})", R"({"a":})"},
                           {R"({"a\n":"}\\"})", R"({"a\n":"}\\"})"},
                           {"[1,,2]", "[1,2]"},
                           {"[,1]", "[1]"},
                           {"[ ]", "[]"},
                           {"[1 2]", "[1 2]"},
                           {R"(["a" x "b" y])", R"(["b"])"},
                           {"[1 [2]]", "[[2]]"},
                           {"[[1] 2]", "[[1]]"},
                           {"[{} {}]", "[{},{}]"},
                           {R"({"a":1}{"b":2})", R"({"a":1,"b":2})"},
                           {R"({"a":1}[2])", "[2]"},
                           {"[1,2}", R"({"":2})"},
                           {R"({"a":1])", "[1]"},
                           {R"({"a":1} xyz)", R"({"a":1})"},
                           {R"({"a":1}])", R"({"a":1}])"},
                           {" 007 ", "7"},
                           {"-", "0"},
                           {"1.50", "1.5"},
                           {"True", "True"},
                           {" \t\r\n", ""},
                           {R"("a\"b" [)", R"("a\\\"b")"},
                           {R"("open)", R"("open)"},
                       });
}

// What was read before the fault is dropped, but the root may already have changed its type: [1,]
// leaves an empty array and {{}} an empty object.
TEST_CASE("a fault has its code and leaves the root empty") {
  CheckRows(ParseJson, {
                           {"{a {}}", "{}", kMissingName},
                           {"{{}}", "{}", kMissingName},
                           {":", "{}", kMissingName},
                           {"[:]", "[]", kMissingName},
                           {"[1}", "[]", kMissingName},
                           {"1,2", "{}", kUnbalanced},
                           {"{},{}", "{}", kUnbalanced},
                           {R"({"a":"b)", "{}", kUnbalanced},
                           {"[1", "", kUnbalanced},
                           {"[1,]", "[]", kMissingValue},
                           {"[,]", "[]", kMissingValue},
                           {R"({"a":])", "{}", kMissingValue},
                           {"[1,2:3]", "[]", kColonInArray},
                       });

  // A null root or null text is reported as kNoInput. Text of length zero succeeds and leaves the
  // root as it was, unlike the row of blanks above, which empties it.
  const OwnedValue value = Document("[1]");
  CHECK(ParseJson(nullptr, u"1", 1, false) == kNoInput);
  CHECK(ParseJson(value->GetRootNode(), nullptr, 0, false) == kNoInput);
  CHECK(ParseJson(value->GetRootNode(), u"", 0, false) == kOk);
  CHECK(TextOf(value) == "[1]");
}

// Names need quotes here, and a comma before the closing brace is an error instead of adding an
// empty name. The first name is trimmed but a later one is not, so " a " becomes "a" while " b "
// keeps its blanks. A bare 5 succeeds and leaves an empty object.
TEST_CASE("the merge parser is stricter") {
  CheckRows(ParseJsonForMerge, {
                                   {R"({" a ":1," b ":{"c":[1,{"d":2}]},"e":3})",
                                    R"({"a":1," b ":{"c":[1,{"d":2}]},"e":3})"},
                                   {"5", "{}"},
                                   {R"("top")", "{}", kUnbalanced},
                                   {"{a:1}", "{}", kMissingName},
                                   {R"({"x":1, b:2})", "{}", kMissingName},
                                   {R"({"x":{"y":1}, b:2})", "{}", kMissingName},
                                   {R"({"a":1,})", "{}", kMissingName},
                                   {R"({"a":"0123456789":})", R"({"a":})"},
                               });
}

TEST_CASE("escapes") {
  const struct {
    const char* text;
    bool unescapeU;
    WideView expected;
  } rows[] = {
      {R"(\"\\\/\b\t\n\r\f)", false, u"\"\\/\b\t\n\r\f"},
      {R"(\\n\x\')", false, u"\\n\\x\\'"},
      {R"(\u4e2d)", false, u"\\u4e2d"},
      {R"(\u4E2d\ud83d\ude00)", true, u"中\U0001F600"},
      {R"(\u005cn)", true, u"\\n"},
      {R"(a\u0000b)", true, u"a\\u0000b"},
      {R"(\update\u4e2)", true, u"\\update\\u4e2"},
  };
  for (const auto& row : rows) {
    INFO(std::string(row.text));
    const OwnedValue value = NewJsonValue();
    REQUIRE(value->Parse(std::string("[\"") + row.text + "\"]", row.unescapeU));
    CHECK(value->GetStringWide(u"[0]") == row.expected);
  }
}

// The test is of rough shape, not of valid numbers: a lone sign and digits with a blank between
// them count as integers, and 1e as a real. Names are case-sensitive, so Null is raw text.
TEST_CASE("what unquoted text is") {
  for (auto text : {u"12", u"007", u"-5", u"+", u"1 2"})
    CHECK(ClassifyLiteral(text) == JsonNodeType::kInteger);
  for (auto text : {u"1.", u".", u"1e", u"1E+5", u"5-", u"+-1"})
    CHECK(ClassifyLiteral(text) == JsonNodeType::kReal);
  for (auto text : {u"1.2.3", u"1e2e3", u"1+2-3", u"e5", u"0x10", u"Null", u""})
    CHECK(ClassifyLiteral(text) == JsonNodeType::kRaw);
}

// INT64_MIN stands for overflow. 184467440737095516170 is 10 * 2^64 + 10 and would wrap round to
// 10, so looking at the final sign could not detect it. Leading zeros do not count towards
// overflow, and reading stops at the blank after 12.
TEST_CASE("integers read exactly") {
  const std::pair<WideView, std::int64_t> rows[] = {
      {u"9007199254740991", 9007199254740991},
      {u"9223372036854775807", INT64_MAX},
      {u"-9223372036854775807", -INT64_MAX},
      {u"9223372036854775808", INT64_MIN},
      {u"184467440737095516170", INT64_MIN},
      {u" +00000000000000000000012 3", 12},
      {{}, 0},
  };
  for (const auto& [text, expected] : rows) CHECK(ParseIntegerWide(text) == expected);
}

TEST_CASE("reals are rounded correctly") {
  constexpr double kInfinity = std::numeric_limits<double>::infinity();
  // This is 2^53 + 1, halfway between two doubles, and goes to the even one, 9007199254740992. A
  // single 1 after the 900 zeros must tip it to the next double, so no digit may be ignored.
  const std::string tie = "9007199254740993." + Repeated("0", 900);
  // Digits and exponent have to be judged together: 0.001e310 is finite although 1e310 is not, and
  // a 1 with a thousand zeros times e-1000 is 1.
  const std::pair<std::string, double> rows[] = {
      {"0.1", 0.1},
      {"0e400", 0},
      {"0.001e310", 1e307},
      {"1e-310", 1e-310},
      {"1e-400", 0},
      {"-1e400", -kInfinity},
      {"1e99999999999999999999999", kInfinity},
      {".", 0},
      {"1 .5", 1},
      {"+2.e", 2},
      {"1-2", 1},
      {"2.2250738585072011e-308", 2.2250738585072011e-308},
      {"6.359214961619951e26", 0x1.0702ceb115001p89},  // The x87 would round these two twice.
      {"3869491392934201e6", 0x1.a387f600dbf51p71},
      {"9007199254740993e1", 9007199254740993e1},  // Its digits alone are not a double.
      {tie, 9007199254740992.0},
      {tie + "1", 9007199254740994.0},
      {"1" + Repeated("0", 1000) + "e-1000", 1},
  };
  for (const auto& [text, expected] : rows) CHECK(ParseRealWide(text::GbkToWide(text)) == expected);
  // Negative zero compares equal to zero, so only its sign bit can show that the minus was kept.
  CHECK(std::signbit(ParseRealWide(u"-0.0")));
}
