#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "json/node.h"

// Node operations for GBK text: each converts, and leaves the rest to its wide form.
// A conversion may throw std::bad_alloc; nothing has changed then.
namespace json {

NodeRef NewStringNode(const JsonNode* relative, std::string_view text);
bool SetStringNodeText(JsonNode* node, std::string_view text);
std::string StringValueToText(const JsonNode* node);
std::string LiteralToText(const JsonNode* node);

JsonNode* ObjectFindMemberText(const JsonNode* object, std::string_view name);
bool ObjectPutNodeText(JsonNode* object, std::string_view name, NodeRef&& child);
bool ObjectRemoveMemberText(JsonNode* object, std::string_view name);
std::int32_t ObjectKeysText(const JsonNode* object, std::vector<std::string>& out);

JsonNode* ResolvePathCreateText(JsonNode* start, std::string_view path);
bool PathExistsText(JsonNode* start, std::string_view path);

}  // namespace json
