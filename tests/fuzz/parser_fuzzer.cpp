// Any text through both parsers; what they make is written and copied.
#include "json/copy.h"
#include "json/parser.h"
#include "json/writer.h"
#include "tests/fuzz/invariants.h"

using namespace json;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::vector<char16_t> text(data, data + size);  // Nothing behind it may be read.
  for (const auto parse : {ParseJson, ParseJsonForMerge}) {
    const NodeRef root = NewObjectNode(nullptr);
    if (parse(root.get(), text.data(), text.size(), size % 2) != ParseResult::kOk)
      Require(NodeChildCount(root.get()) == 0);
    const std::size_t nodes = CheckTree(root.get());
    SerializeToWide(root.get(), /*pretty=*/true, /*escape=*/false);

    // A copy may respell numbers, but only once.
    const NodeRef copy = DeepCopyNode(root.get());
    Require(copy ? CheckTree(copy.get()) == nodes : nodes > kMaxNesting);
    Require(SerializeToWide(copy.get(), false, true) ==
            SerializeToWide(DeepCopyNode(copy.get()).get(), false, true));
  }
  return 0;
}
