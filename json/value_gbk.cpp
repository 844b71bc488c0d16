// JsonValue: the GBK operations, which convert and leave the work to the wide ones. A conversion
// that finds no memory throws before anything has changed, and is the operation's failure.
#include "json/gbk_forms.h"
#include "json/merge.h"
#include "json/value.h"
#include "json/writer.h"
#include "platform/catch_all.h"
#include "text/gbk.h"

namespace json {
namespace {

using platform::CatchAll;
using text::GbkToWide;

template <class Action>
OwnedValue OrRootless(Action action) {
  OwnedValue value = CatchAll(action);
  return value ? std::move(value) : NewJsonValue();
}

}  // namespace

bool JsonValue::Create(std::optional<Text> json, bool unescapeU) {
  return CatchAll([&] { return json ? CreateWide(GbkToWide(*json), unescapeU) : CreateWide(); });
}

OwnedValue JsonValue::NewString(Text value) const {
  return OrRootless([&] { return NewStringWide(GbkToWide(value)); });
}

bool JsonValue::Parse(Text json, bool unescapeU) {
  return CatchAll([&] { return ParseWide(GbkToWide(json), unescapeU); });
}

std::string JsonValue::ToText(Text path, bool pretty, bool escape, bool stripQuotes) const {
  std::string json =
      CatchAll([&] { return SerializeToText(Find(GbkToWide(path)), pretty, escape); });
  if (!stripQuotes || !json.starts_with('"') || !json.ends_with('"')) return json;
  return text::TextDropFirst(text::TextDropLast(std::move(json), 1), 1);
}

JsonNodeType JsonValue::GetType(Text path) const {
  return CatchAll([&] { return GetTypeWide(GbkToWide(path)); }, NodeType(nullptr));
}

OwnedValue JsonValue::GetParent(Text path) const {
  return OrRootless([&] { return GetParentWide(GbkToWide(path)); });
}

std::int32_t JsonValue::Count(Text path) const {
  return CatchAll([&] { return CountWide(GbkToWide(path)); });
}

bool JsonValue::RemoveMember(Text path, Text key) {
  return CatchAll([&] { return RemoveMemberWide(GbkToWide(path), GbkToWide(key)); });
}

bool JsonValue::RemoveElement(Text path, std::int32_t index) {
  return CatchAll([&] { return RemoveElementWide(GbkToWide(path), index); });
}

void JsonValue::ClearValue(Text path) {
  CatchAll([&] { ClearValueWide(GbkToWide(path)); });
}

bool JsonValue::PutJson(Text path, Text key, const JsonValue& other) {
  return CatchAll([&] { return PutJsonWide(GbkToWide(path), GbkToWide(key), other); });
}

OwnedValue JsonValue::GetMember(Text path, Text key) const {
  return OrRootless([&] { return GetMemberWide(GbkToWide(path), GbkToWide(key)); });
}

std::string JsonValue::GetKey(Text path) const {
  return CatchAll([&] { return text::WideBytesToText(GetKeyWide(GbkToWide(path))); });
}

bool JsonValue::AppendJson(Text path, const JsonValue& other) {
  return CatchAll([&] { return AppendJsonWide(GbkToWide(path), other); });
}

bool JsonValue::InsertJson(Text path, std::int32_t index, const JsonValue& other) {
  return CatchAll([&] { return InsertJsonWide(GbkToWide(path), index, other); });
}

OwnedValue JsonValue::GetElement(Text path, std::int32_t index) const {
  return OrRootless([&] { return GetElementWide(GbkToWide(path), index); });
}

bool JsonValue::SetElementJson(Text path, std::int32_t index, const JsonValue& other) {
  return CatchAll([&] { return SetElementJsonWide(GbkToWide(path), index, other); });
}

bool JsonValue::Exists(Text path) const {
  return CatchAll([&] { return ExistsWide(GbkToWide(path)); });
}

OwnedValue JsonValue::NodeAt(Text path) {
  return OrRootless([&] { return NodeAtWide(GbkToWide(path)); });
}

bool JsonValue::SetString(Text path, Text value) {
  return CatchAll([&] { return SetStringWide(GbkToWide(path), GbkToWide(value)); });
}

bool JsonValue::SetNull(Text path) {
  return CatchAll([&] { return SetNullWide(GbkToWide(path)); });
}

bool JsonValue::SetBool(Text path, bool value) {
  return CatchAll([&] { return SetBoolWide(GbkToWide(path), value); });
}

bool JsonValue::SetReal(Text path, double value) {
  return CatchAll([&] { return SetRealWide(GbkToWide(path), value); });
}

bool JsonValue::SetInteger(Text path, std::int64_t value) {
  return CatchAll([&] { return SetIntegerWide(GbkToWide(path), value); });
}

std::string JsonValue::GetLiteral(Text path) const {
  return CatchAll([&] { return LiteralToText(Find(GbkToWide(path))); });
}

std::string JsonValue::GetString(Text path) const {
  return CatchAll([&] { return StringValueToText(Find(GbkToWide(path))); });
}

bool JsonValue::GetBool(Text path) const {
  return CatchAll([&] { return GetBoolWide(GbkToWide(path)); });
}

double JsonValue::GetReal(Text path) const {
  return CatchAll([&] { return GetRealWide(GbkToWide(path)); });
}

std::int64_t JsonValue::GetInteger(Text path) const {
  return CatchAll([&] { return GetIntegerWide(GbkToWide(path)); });
}

std::int32_t JsonValue::GetKeys(Text path, std::vector<std::string>& keys) const {
  return CatchAll([&] { return ObjectKeysText(Find(GbkToWide(path)), keys); });
}

std::int32_t JsonValue::GetChildren(Text path, std::vector<OwnedValue>& children) const {
  return CatchAll([&] { return GetChildrenWide(GbkToWide(path), children); });
}

OwnedValue JsonValue::Clone(Text path) {
  return OrRootless([&] { return CloneWide(GbkToWide(path)); });
}

bool JsonValue::SortKeys(Text path, bool descending) {
  return CatchAll([&] { return SortKeysWide(GbkToWide(path), descending); });
}

bool JsonValue::MergeText(Text path, Text json, bool unescapeU, bool addMissing) {
  return CatchAll(
      [&] { return MergeTextWide(GbkToWide(path), GbkToWide(json), unescapeU, addMissing); });
}

bool JsonValue::MergeObject(Text path, const JsonValue& other) {
  return CatchAll([&] {
    return ObjectMergeMembers(ResolvePathCreateText(root_.get(), path), other.GetRootNode());
  });
}

bool JsonValue::AppendArray(Text path, const JsonValue& other) {
  return CatchAll([&] {
    return ArrayAppendAll(ResolvePathCreateText(root_.get(), path), other.GetRootNode());
  });
}

}  // namespace json
