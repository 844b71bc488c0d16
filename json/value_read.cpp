// JsonValue: the wide operations that change nothing.
#include "json/children.h"
#include "json/path.h"
#include "json/readers.h"
#include "json/value.h"
#include "json/writer.h"
#include "platform/catch_all.h"

namespace json {

using platform::CatchAll;

Wide JsonValue::ToJsonWide(WideView path, bool pretty, bool escape) const {
  return CatchAll([&] { return SerializeToWide(Find(path), pretty, escape); });
}

JsonNodeType JsonValue::GetTypeWide(WideView path) const { return NodeType(Find(path)); }

OwnedValue JsonValue::GetParentWide(WideView path) const { return Sharing(NodeParent(Find(path))); }

std::int32_t JsonValue::CountWide(WideView path) const { return NodeChildCount(Find(path)); }

OwnedValue JsonValue::GetMemberWide(WideView path, WideView key) const {
  return Sharing(ObjectFindMember(Find(path), key));
}

Wide JsonValue::GetKeyWide(WideView path) const {
  return CatchAll([&] { return Wide(text::ViewOf(NodeKey(Find(path)))); });
}

OwnedValue JsonValue::GetElementWide(WideView path, std::int32_t index) const {
  return Sharing(NodeChildAt(Find(path), index));
}

bool JsonValue::ExistsWide(WideView path) const { return PathExists(root_.get(), path); }

Wide JsonValue::GetLiteralWide(WideView path) const {
  return CatchAll([&] { return NodeLiteralWide(Find(path)); });
}

Wide JsonValue::GetStringWide(WideView path) const {
  return CatchAll([&] { return NodeStringWide(Find(path)); });
}

bool JsonValue::GetBoolWide(WideView path) const { return IsTrue(Find(path)); }

double JsonValue::GetRealWide(WideView path) const { return NodeAsReal(Find(path)); }

std::int64_t JsonValue::GetIntegerWide(WideView path) const { return NodeAsInteger(Find(path)); }

std::int32_t JsonValue::GetKeysWide(WideView path, std::vector<Wide>& keys) const {
  return CatchAll([&] { return ObjectKeysWide(Find(path), keys); });
}

std::int32_t JsonValue::GetChildrenWide(WideView path, std::vector<OwnedValue>& children) const {
  return CatchAll([&] {
    std::vector<OwnedValue> shared;
    for (void* child : ChildrenOf(Find(path))) {
      if (!shared.emplace_back(Sharing(AsNode(child)))) return 0;
    }
    const auto count = static_cast<std::int32_t>(shared.size());
    if (count > 0) children.swap(shared);  // This object may be among those that go now.
    return count;
  });
}

}  // namespace json
