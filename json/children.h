#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "json/member_table.h"
#include "json/node.h"

// Arrays and objects as parents. Positions count from 0.
//
// An operation that adds a child first makes the parent an array or object, dropping what it held
// before. It takes `child`, which must have no parent yet, only when it succeeds. A child that is
// removed or replaced loses its parent and its name, and lives on while somebody else holds it.
namespace json {

bool ArrayAppendNode(JsonNode* array, NodeRef&& child);
bool ArrayInsertNode(JsonNode* array, std::int32_t position, NodeRef&& child);

// Both fill the array with nulls up to the position.
bool ArraySetNode(JsonNode* array, std::int32_t position, NodeRef&& child);
JsonNode* ArrayGetOrExtend(JsonNode* array, std::int32_t position);

bool ArrayRemoveElement(JsonNode* array, std::int32_t position);

// A member of that name is replaced in its place. The name may be a text that the put frees.
bool ObjectPutNode(JsonNode* object, WideView name, NodeRef&& child);

// A missing member is added as null.
JsonNode* ObjectGetOrAddMember(JsonNode* object, WideView name);

bool ObjectRemoveMember(JsonNode* object, WideView name);

inline JsonNode* ObjectFindMember(const JsonNode* object, WideView name) {
  return HashFind(MembersOf(object), name);
}

inline bool ObjectPutNodeKey(JsonNode* object, const char16_t* name, NodeRef&& child) {
  return ObjectPutNode(object, text::ViewOf(name), std::move(child));
}

inline JsonNode* ObjectGetOrAddMemberKey(JsonNode* object, const char16_t* name) {
  return ObjectGetOrAddMember(object, text::ViewOf(name));
}

inline bool ObjectHasKey(const JsonNode* object, const char16_t* name) {
  return HashContainsKey(MembersOf(object), name);
}

// An array's elements, or an object's members in insertion order; null for any other node.
inline NodeList* ChildListOf(const JsonNode* node) {
  const MemberTable* members = MembersOf(node);
  return members ? members->order : ElementsOf(node);
}

inline std::span<void*> ChildrenOf(const JsonNode* node) { return ListItems(ChildListOf(node)); }

inline std::int32_t NodeChildCount(const JsonNode* node) {
  return ListItemCount(ChildListOf(node));
}

inline JsonNode* NodeChildAt(const JsonNode* node, std::int32_t position) {
  return AsNode(ListGet(ChildListOf(node), position));
}

// Both leave `out` alone for a node of another type, and may throw std::bad_alloc.
inline std::int32_t NodeListChildren(const JsonNode* node, std::vector<void*>& out) {
  return ListToArray(ChildListOf(node), out);
}

inline std::int32_t ObjectKeysWide(const JsonNode* object, std::vector<Wide>& out) {
  return HashListKeys(MembersOf(object), out);
}

}  // namespace json
