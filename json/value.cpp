// JsonValue: its lifetime and its root.
#include "json/value.h"

#include "json/parser.h"
#include "json/path.h"

namespace json {

void DestroyJsonValue(JsonValue* value) { value->Destroy(); }

OwnedValue NewJsonValue() { return JsonValue::Holding({}); }

OwnedValue JsonValue::Holding(NodeRef root) {
  return OwnedValue(new (std::nothrow) JsonValue(std::move(root)));
}

JsonNode* JsonValue::Find(WideView path) const { return ResolvePath(root_.get(), path); }

JsonNode* JsonValue::FindOrCreate(WideView path) { return ResolvePathCreate(root_.get(), path); }

void JsonValue::Destroy() { delete this; }

OwnedValue JsonValue::Copy() const { return Holding(root_); }

bool JsonValue::CreateWide(std::optional<WideView> json, bool unescapeU) {
  NodeRef object = NewObjectNode(nullptr);
  if (!object) return false;
  const NodeRef previous = std::exchange(root_, std::move(object));  // It may own the text.
  return !json || ParseWide(*json, unescapeU);
}

void JsonValue::Clear() { root_ = {}; }

JsonNode* JsonValue::GetRootNode() const { return root_.get(); }

void JsonValue::SetRootNode(JsonNode* node) {
  if (node) root_ = NodeRef::Share(node);
}

OwnedValue JsonValue::NewObject() const { return Holding(NewObjectNode(root_.get())); }

OwnedValue JsonValue::NewArray() const { return Holding(NewArrayNode(root_.get())); }

OwnedValue JsonValue::NewNull() const { return Holding(NewNullNode(root_.get())); }

OwnedValue JsonValue::NewBool(bool value) const { return Holding(NewBoolNode(root_.get(), value)); }

OwnedValue JsonValue::NewStringWide(WideView value) const {
  return Holding(NewStringNodeWide(root_.get(), value));
}

OwnedValue JsonValue::NewReal(double value) const {
  return Holding(NewRealNode(root_.get(), value));
}

OwnedValue JsonValue::NewInteger(std::int64_t value) const {
  return Holding(NewIntegerNode(root_.get(), value));
}

bool JsonValue::ParseWide(WideView json, bool unescapeU) {
  if (!root_) root_ = NewObjectNode(nullptr);
  return ParseJson(GetRootNodeField(*this), text::WideTextPointer(json), text::WideLength(json),
                   unescapeU) == ParseResult::kOk;
}

void JsonValue::Detach() {
  if (!NodeParent(root_.get())) return;
  DetachFromParent(root_.get());
  NodeReleaseCall(root_.get());  // The parent's reference.
}

}  // namespace json
