/*
 * Feeds generated JSON texts through the shared helpers to test two limits. Nested objects are
 * parsed at every depth tried, but can be written, cloned or merged only up to kMaxNesting. Big
 * documents of four shapes are timed against smaller ones of the same shape.
 */
#include <ctime>

#include "tests/portable/json_support.h"

using namespace json;

namespace {

std::string NestedObjects(std::size_t depth) {
  return Repeated(R"({"a":)", depth) + "1" + Repeated("}", depth);
}

double SecondsToParseAndRelease(const std::string& text) {
  const Wide wide = text::GbkToWide(text);
  // The conversion from GBK stays outside the clock. The temporary value dies at the end of the
  // REQUIRE statement, so its release is timed too.
  const std::clock_t start = std::clock();
  REQUIRE(NewJsonValue()->CreateWide(wide));
  return static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
}

}  // namespace

TEST_CASE("writing, copying and merging work up to the nesting limit and fail beyond it") {
  for (const std::size_t depth : {kMaxNesting, kMaxNesting + 1, 50'000}) {
    const bool works = depth <= kMaxNesting;
    const std::string text = NestedObjects(depth);
    const OwnedValue value = Document(text);
    CHECK((TextOf(value) == (works ? text : "")));
    CHECK((value->Clone()->GetRootNode() != nullptr) == works);
    CHECK(value->MergeText("", text) == works);
  }
}

TEST_CASE("large documents take linear time") {
  const struct {
    std::size_t size;
    std::string (*make)(std::size_t);
  } kinds[] = {
      {500'000, [](std::size_t size) { return Repeated("[", size) + Repeated("]", size); }},
      {1'000'000, [](std::size_t size) { return "[\"" + Repeated("\\n", size) + "\"]"; }},
      {200'000, [](std::size_t size) { return "[" + Repeated("1,", size) + "1]"; }},
      {200'000,
       [](std::size_t size) {
         // The size falls before it is used: 2 gives {"k1":0,"k0":0}, with no name repeated.
         std::string text = "{";
         while (size-- > 0) text += "\"k" + std::to_string(size) + "\":0" + (size ? "," : "}");
         return text;
       }},
  };
  for (const auto& kind : kinds) {
    // A twentieth of the size would take a 400th of quadratic time. The rest is room for noise.
    const double small = SecondsToParseAndRelease(kind.make(kind.size / 20));
    // With 0.01 s for the small text, linear time is about 0.2 s, the bound 1.5 s and quadratic
    // time 4 s.
    CHECK(SecondsToParseAndRelease(kind.make(kind.size)) < 100 * small + 0.5);
  }
}
