/*
 * Builds the JSON texts that the benchmarks parse. Typical ones are arrays joined from small
 * random pieces until they reach a set size; one generator with its default seed runs through all
 * three in turn, so each text depends on those made before it. Extreme ones repeat a single
 * construct and use no randomness.
 */
#include "bench/documents.h"

#include <random>

namespace bench {
namespace {

constexpr std::size_t kTypicalBytes = 1'000'000;

struct Maker {
  std::string Number(unsigned below) { return std::to_string(random() % below); }

  std::string Words(std::size_t count) {
    static const char* const kWords[] = {
        "the",  "button", "message", "keyword", "状态",
        "群聊", "hello",  "world",   "and",     "\\\"quoted\\\"\\n"};
    std::string words;
    // The test has already lowered count, so the last word sees 0 and gets no space after it.
    while (count-- > 0)
      words += kWords[random() % std::size(kWords)] + std::string(count ? " " : "");
    return '"' + words + '"';
  }

  std::string String() { return Words(2 + random() % 30); }

  std::string Object() {
    return R"({"id":)" + Number(1'000'000) + R"(,"name":)" + Words(2) + R"(,"active":true,)" +
           R"("owner":{"uid":)" + Number(100'000) + R"(,"role":"admin","note":null},)" +
           R"("tags":["a","b"]})";
  }

  std::string Numbers() {
    // One call gives four array elements, such as 7,-12.5,42,3.14e-9.
    return Number(1'000'000'000) + ",-" + Number(180) + "." + Number(1'000'000'000) + "," +
           Number(100) + "," + Number(10) + "." + Number(1000) + "e-" + Number(20);
  }

  // The first element takes no comma. The size is checked before each addition, so the text passes
  // the limit by about one element at most.
  std::string ArrayOf(std::string (Maker::*element)()) {
    std::string text = "[" + (this->*element)();
    while (text.size() < kTypicalBytes) text += "," + (this->*element)();
    return text + "]";
  }

  std::mt19937 random;
};

}  // namespace

std::vector<Document> TypicalDocuments() {
  Maker maker;
  return {{"strings", maker.ArrayOf(&Maker::String)},
          {"objects", maker.ArrayOf(&Maker::Object)},
          {"numbers", maker.ArrayOf(&Maker::Numbers)}};
}

std::vector<Document> ExtremeDocuments(std::size_t count) {
  std::string members, elements, escapes;
  for (std::size_t at = 0; at < count; ++at) {
    // Counting from 10,000,000 keeps the keys distinct and equally long: a count of 2 gives
    // "10000000":1,"10000001":1.
    members += (at ? ",\"" : "\"") + std::to_string(10'000'000 + at) + "\":1";
    elements += at ? ",1" : "1";
    escapes += "\\n";
  }
  return {{"members", "{" + members + "}"},
          {"elements", "[" + elements + "]"},
          {"depth", std::string(count, '[') + std::string(count, ']')},
          {"escapes", "[\"" + escapes + "\"]"}};
}

}  // namespace bench
