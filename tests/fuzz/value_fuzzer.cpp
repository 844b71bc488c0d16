// Any sequence of operations on a few values that come to share each other's nodes.
#include <fuzzer/FuzzedDataProvider.h>

#include "json/value.h"
#include "tests/fuzz/invariants.h"

using namespace json;

namespace {

// A document that is put into itself doubles, so a sequence ends at this size.
constexpr std::size_t kMostNodes = 2000;

struct Step {
  std::string Path() {
    std::string path;
    for (int count = input.ConsumeIntegralInRange(0, 3); count > 0; --count)
      path +=
          input.PickValueInArray({".a", ".b", "[0]", "[2]", "[-1]", "]", "[x", "\\.", "\xD5\x5C"});
    return path;
  }

  std::string Key() { return input.PickValueInArray({"a", "b", ""}); }
  std::string Text() { return input.ConsumeRandomLengthString(48); }
  int Index() { return input.ConsumeIntegralInRange(-1, 10); }
  bool Flag() { return input.ConsumeBool(); }
  OwnedValue& Any() {
    return values[input.ConsumeIntegralInRange<std::size_t>(0, values.size() - 1)];
  }

  FuzzedDataProvider input;
  std::vector<OwnedValue> values = {};
};

using V = JsonValue&;

constexpr void (*kOperations[])(Step&, V) = {
    [](Step& s, V v) { v.Create(s.Text(), s.Flag()); },
    [](Step& s, V v) { v.Parse(s.Text(), s.Flag()); },
    [](Step&, V v) { v.Clear(); },
    [](Step&, V v) { v.Detach(); },
    [](Step& s, V v) { v.SetRootNode(s.Any()->GetRootNode()); },
    [](Step& s, V v) { s.Any() = v.Copy(); },
    [](Step& s, V v) { s.Any() = v.Clone(s.Path()); },
    [](Step& s, V v) { s.Any() = v.NodeAt(s.Path()); },
    [](Step& s, V v) { s.Any() = v.GetParent(s.Path()); },
    [](Step& s, V v) { s.Any() = v.GetMember(s.Path(), s.Key()); },
    [](Step& s, V v) { s.Any() = v.GetElement(s.Path(), s.Index()); },
    [](Step& s, V v) { v.GetChildren(s.Path(), s.values); },
    [](Step& s, V v) { v.RemoveMember(s.Path(), s.Key()); },
    [](Step& s, V v) { v.RemoveElement(s.Path(), s.Index()); },
    [](Step& s, V v) { v.ClearValue(s.Path()); },
    [](Step& s, V v) { v.PutJson(s.Path(), s.Key(), *s.Any()); },
    [](Step& s, V v) { v.AppendJson(s.Path(), *s.Any()); },
    [](Step& s, V v) { v.InsertJson(s.Path(), s.Index(), *s.Any()); },
    [](Step& s, V v) { v.SetElementJson(s.Path(), s.Index(), *s.Any()); },
    [](Step& s, V v) { v.SetString(s.Path(), s.Text()); },
    [](Step& s, V v) { v.SetNull(s.Path()); },
    [](Step& s, V v) { v.SetBool(s.Path(), v.GetBool(s.Path())); },
    [](Step& s, V v) { v.SetReal(s.Path(), s.input.ConsumeFloatingPoint<double>()); },
    [](Step& s, V v) { v.SetInteger(s.Path(), v.GetInteger(s.Path())); },
    [](Step& s, V v) { v.SortKeys(s.Path(), s.Flag()); },
    [](Step& s, V v) { v.MergeText(s.Path(), s.Text(), s.Flag(), s.Flag()); },
    [](Step& s, V v) { v.MergeObject(s.Path(), *s.Any()); },
    [](Step& s, V v) { v.AppendArray(s.Path(), *s.Any()); },
    [](Step& s, V v) { v.ToText(s.Text(), s.Flag(), s.Flag(), s.Flag()); },
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Step step{{data, size}};
  step.values.push_back(NewJsonValue());
  step.values[0]->Create(R"({"a":{"a":[1,{"b":2}],"b":"x"},"b":[[],1.50]})");

  for (std::size_t nodes = 0; step.input.remaining_bytes() > 0 && nodes < kMostNodes;) {
    while (step.values.size() < 4) step.values.push_back(step.values[0]->Copy());
    JsonValue& receiver = *step.Any();
    step.input.PickValueInArray(kOperations)(step, receiver);
    nodes = 0;
    for (const OwnedValue& value : step.values) nodes += CheckTree(value->GetRootNode());
  }
  return 0;
}
