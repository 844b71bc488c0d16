// JsonValue: the wide operations that change the document.
//
// Creating the path can free nodes, so a text that might be theirs is copied first. Another
// document is copied afterwards, so that a document put into itself holds the new path.
#include "json/children.h"
#include "json/copy.h"
#include "json/merge.h"
#include "json/path.h"
#include "json/sort.h"
#include "json/value.h"

namespace json {
namespace {

text::HeapWide Save(WideView text) { return text::HeapCopyWide(text, platform::ProcessHeap()); }

NodeRef CopyOf(const JsonValue& other) { return DeepCopyNode(other.GetRootNode()); }

}  // namespace

bool JsonValue::RemoveMemberWide(WideView path, WideView key) {
  const text::HeapWide savedKey = Save(key);
  return savedKey && ObjectRemoveMember(FindOrCreate(path), savedKey.get());
}

bool JsonValue::RemoveElementWide(WideView path, std::int32_t index) {
  return ArrayRemoveElement(FindOrCreate(path), index);
}

void JsonValue::ClearValueWide(WideView path) { NodeResetContents(FindOrCreate(path)); }

bool JsonValue::PutJsonWide(WideView path, WideView key, const JsonValue& other) {
  const text::HeapWide savedKey = Save(key);
  JsonNode* target = savedKey ? FindOrCreate(path) : nullptr;
  return target && ObjectPutNodeKey(target, savedKey.get(), CopyOf(other));
}

bool JsonValue::AppendJsonWide(WideView path, const JsonValue& other) {
  JsonNode* target = FindOrCreate(path);
  return target && ArrayAppendNode(target, CopyOf(other));
}

bool JsonValue::InsertJsonWide(WideView path, std::int32_t index, const JsonValue& other) {
  JsonNode* target = FindOrCreate(path);
  return target && ArrayInsertNode(target, index, CopyOf(other));
}

bool JsonValue::SetElementJsonWide(WideView path, std::int32_t index, const JsonValue& other) {
  JsonNode* target = FindOrCreate(path);
  return target && ArraySetNode(target, index, CopyOf(other));
}

OwnedValue JsonValue::NodeAtWide(WideView path) { return Sharing(FindOrCreate(path)); }

bool JsonValue::SetStringWide(WideView path, WideView value) {
  text::HeapWide saved = Save(value);
  return saved && SetStringNode(FindOrCreate(path), std::move(saved));
}

bool JsonValue::SetNullWide(WideView path) { return SetNullNode(FindOrCreate(path)); }

bool JsonValue::SetBoolWide(WideView path, bool value) {
  return SetBoolNode(FindOrCreate(path), value);
}

bool JsonValue::SetRealWide(WideView path, double value) {
  return SetRealNode(FindOrCreate(path), value);
}

bool JsonValue::SetIntegerWide(WideView path, std::int64_t value) {
  return SetIntegerNode(FindOrCreate(path), value);
}

OwnedValue JsonValue::CloneWide(WideView path) {
  return Holding(DeepCopyNode(ResolvePathOrAdd(root_.get(), path)));
}

bool JsonValue::SortKeysWide(WideView path, bool descending) {
  return ObjectSortKeys(Find(path), !descending);
}

bool JsonValue::MergeTextWide(WideView path, WideView json, bool unescapeU, bool addMissing) {
  JsonNode* target = FindOrCreate(path);
  return target && MergeJsonText(target, json, unescapeU, addMissing);
}

}  // namespace json
