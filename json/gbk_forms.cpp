#include "json/gbk_forms.h"

#include "json/children.h"
#include "json/path.h"
#include "json/readers.h"

namespace json {

using text::GbkToWide;
using text::WideToText;

NodeRef NewStringNode(const JsonNode* relative, std::string_view text) {
  return NewStringNodeWide(relative, GbkToWide(text));
}

bool SetStringNodeText(JsonNode* node, std::string_view text) {
  return SetStringNode(node, GbkToWide(text));
}

std::string StringValueToText(const JsonNode* node) { return WideToText(StringValuePointer(node)); }

std::string LiteralToText(const JsonNode* node) {
  return WideToText(node ? node->literal : nullptr);
}

JsonNode* ObjectFindMemberText(const JsonNode* object, std::string_view name) {
  return ObjectFindMember(object, GbkToWide(name));
}

bool ObjectPutNodeText(JsonNode* object, std::string_view name, NodeRef&& child) {
  return ObjectPutNode(object, GbkToWide(name), std::move(child));
}

bool ObjectRemoveMemberText(JsonNode* object, std::string_view name) {
  return ObjectRemoveMember(object, GbkToWide(name));
}

std::int32_t ObjectKeysText(const JsonNode* object, std::vector<std::string>& out) {
  if (!MembersOf(object)) return 0;
  std::vector<std::string> keys;
  for (void* member : ChildrenOf(object)) keys.push_back(WideToText(AsNode(member)->key));
  out = std::move(keys);
  return NodeChildCount(object);
}

JsonNode* ResolvePathCreateText(JsonNode* start, std::string_view path) {
  return ResolvePathCreate(start, GbkToWide(path));
}

bool PathExistsText(JsonNode* start, std::string_view path) {
  return PathExists(start, GbkToWide(path));
}

}  // namespace json
