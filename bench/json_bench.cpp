// Usage: json_bench [FILE.json...]
//
// Times the JSON library beside two yardsticks. Each gets a document in its own encoding.
#include <malloc.h>
#include <rapidjson/document.h>

#include <chrono>
#include <climits>
#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>

#include "bench/documents.h"
#include "bench/peak_memory.h"
#include "bench/timing.h"
#include "json/value.h"

namespace bench {
namespace {

// Odd, so that the median is a true middle sample: index 10 of 21 sorted times.
constexpr int kRounds = 21;
constexpr std::size_t kSmallCount = 20'000;

double Now() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// The texts are UTF-8, so that code page is passed to say how the bytes are to be decoded.
text::Wide WideOf(const Document& document) {
  return text::GbkToWide(document.utf8, platform::kUtf8CodePage);
}

// Throws on a text that the library refuses, so a failed parse ends the run in main's handler and
// never counts as a fast one.
json::OwnedValue Parse(const text::Wide& wide) {
  json::OwnedValue value = json::NewJsonValue();
  if (!value->CreateWide(wide, /*unescapeU=*/true)) throw std::runtime_error("it does not parse");
  return value;
}

void Compare(const Document& document) {
  // Decoded before the clock starts, so the parse times leave the conversion out.
  const text::Wide wide = WideOf(document);
  const auto parsing = MedianTimes(
      kRounds, Now,
      {[&] { Parse(wide); }, [&] { std::ignore = nlohmann::ordered_json::parse(document.utf8); },
       [&] { rapidjson::Document().Parse(document.utf8.c_str()); }});
  // A run of its own, apart from the timed ones, because counting slows each allocation. The value
  // is dropped inside the action, but the peak still covers the moment when it was complete.
  const double memory = PeakMemoryOf([&] { Parse(wide); });

  const json::OwnedValue ours = Parse(wide);
  const auto theirs = nlohmann::ordered_json::parse(document.utf8);
  const auto writing =
      MedianTimes(kRounds, Now, {[&] { ours->ToJsonWide(); }, [&] { theirs.dump(); }});

  // The ratios are this library's time over the other's: 5 ms against 10 ms prints 0.50, so below
  // 1 is faster. The last column divides by the UTF-8 size, although the parser was given the wide
  // text.
  std::printf("%-12s %9zu %16.2f %17.2f %16.2f %17.1f\n", document.name.c_str(),
              document.utf8.size(), parsing[0] / parsing[1], parsing[0] / parsing[2],
              writing[0] / writing[1], memory / document.utf8.size());
}

// Prints how the time per character grows with size. If 20,000 characters take 2 ms and 200,000
// take 40 ms, the result is 2.00; a parser that takes linear time stays near 1.00.
void Scale(const Document& small, const Document& large) {
  const text::Wide smallText = WideOf(small), largeText = WideOf(large);
  const auto times =
      MedianTimes(kRounds, Now, {[&] { Parse(smallText); }, [&] { Parse(largeText); }});
  std::printf("%-12s %.2f\n", small.name.c_str(),
              times[1] / largeText.size() / (times[0] / smallText.size()));
}

Document Load(const char* path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) throw std::runtime_error(std::string("cannot read ") + path);
  return {path, {std::istreambuf_iterator<char>(file), {}}};
}

void Run(const std::vector<const char*>& paths) {
  // Files named on the command line replace the typical documents; they are not added to them.
  std::vector<Document> documents = paths.empty() ? TypicalDocuments() : std::vector<Document>();
  for (const char* path : paths) documents.push_back(Load(path));
  std::puts(
      "document         bytes   parse/nlohmann   parse/rapidjson   write/nlohmann   peak "
      "bytes/byte");
  for (const Document& document : documents) Compare(document);

  std::printf("\nTime per byte with %zu of a thing, against %zu\n", 10 * kSmallCount, kSmallCount);
  const auto small = ExtremeDocuments(kSmallCount), large = ExtremeDocuments(10 * kSmallCount);
  // The two lists pair up by index because one function builds both in the same order.
  for (std::size_t kind = 0; kind < small.size(); ++kind) Scale(small[kind], large[kind]);
}

}  // namespace
}  // namespace bench

int main(int argc, char** argv) {
  // Whether glibc gives freed pages back to the kernel depends on where one last block happens to
  // lie, and fetching them again can cost more than the work itself. So it keeps them, for all.
  mallopt(M_TRIM_THRESHOLD, INT_MAX);
  // With no mappings allowed, large blocks come from the heap too; a mapped block would go back to
  // the kernel as soon as it is freed.
  mallopt(M_MMAP_MAX, 0);
  try {
    bench::Run({argv + 1, argv + argc});
  } catch (const std::exception& error) {
    std::fprintf(stderr, "json_bench: %s\n", error.what());
    return 1;
  }
}
