#pragma once

#include <cstdint>

#include "json/counted_record.h"
#include "text/wide.h"

// One value of a document. Every operation accepts a null node and then reports failure. Lack of
// memory is reported the same way and leaves the node as it was.
namespace json {

using text::Wide;
using text::WideView;

struct MemberTable;
struct NodeList;

enum class JsonNodeType : std::int32_t {
  kRaw = -1,  // Unquoted text that is nothing else. Also the type of no node.
  kNull = 0,
  kReal = 1,
  kInteger = 2,
  kBool = 3,
  kString = 4,
  kArray = 5,
  kObject = 6,
};

// Containers and texts are the node's own, and null once its contents have been cleared.
union NodeValue {
  std::int64_t integer;
  double real;
  std::int32_t boolean;
  char16_t* string;
  NodeList* elements;
  MemberTable* members;
};

struct JsonNode : CountedRecord {
  std::uint32_t keyHash;
  char16_t* key;  // The parent's MemberTable owns it.
  NodeValue value;
  JsonNode* nextInBucket;
  JsonNodeType type;
  JsonNode* parent;   // Holds one reference to this node.
  char16_t* literal;  // The spelling of everything but strings, arrays and objects.
};

using NodeRef = Ref<JsonNode>;

// A new node lives on the heap of `relative`, or on the process heap when that is null.
NodeRef NewObjectNode(const JsonNode* relative);
NodeRef NewArrayNode(const JsonNode* relative);
NodeRef NewNullNode(const JsonNode* relative);
NodeRef NewRealNode(const JsonNode* relative, double value);
NodeRef NewIntegerNode(const JsonNode* relative, std::int64_t value);
NodeRef NewBoolNode(const JsonNode* relative, bool value);
NodeRef NewStringNodeWide(const JsonNode* relative, WideView text);
NodeRef NewRawNode(const JsonNode* relative, WideView text);

// A number or other literal whose spelling is known already.
NodeRef NewSpelledNode(const JsonNode* relative, JsonNodeType type, NodeValue value,
                       WideView literal);

// Re-typing keeps the node's identity and its place in its parent. A text may be the node's own.
bool SetNullNode(JsonNode* node);
bool SetRealNode(JsonNode* node, double value);
bool SetIntegerNode(JsonNode* node, std::int64_t value);
bool SetBoolNode(JsonNode* node, bool value);
bool SetStringNode(JsonNode* node, WideView text);
bool SetStringNode(JsonNode* node, text::HeapWide text);
bool SetRawNode(JsonNode* node, WideView text);
bool SetLiteralText(JsonNode* node, WideView text);

// A node that has the type already keeps its children.
bool MakeArray(JsonNode* node);
bool MakeObject(JsonNode* node);

// Gives the new count; at 0 the node is freed with all that only it holds, at any depth.
std::int32_t SYSTEM_CALL NodeRelease(CountedRecord* node);

// Both free the text, the literal and the children, and keep the type. Clearing also frees the
// container; resetting empties it, and sets a scalar's value to 0.
void SYSTEM_CALL NodeClearContents(CountedRecord* node);
void NodeResetContents(JsonNode* node);

// The reference that the parent held is the caller's afterwards.
void DetachFromParent(JsonNode* node);

inline JsonNodeType NodeType(const JsonNode* node) {
  return node ? node->type : JsonNodeType::kRaw;
}

inline JsonNode* NodeParent(const JsonNode* node) { return node ? node->parent : nullptr; }
inline const char16_t* NodeKey(const JsonNode* node) { return node ? node->key : nullptr; }

inline bool IsContainer(const JsonNode* node) {
  return NodeType(node) == JsonNodeType::kArray || NodeType(node) == JsonNodeType::kObject;
}

// Null for a node of another type.
inline NodeList* ElementsOf(const JsonNode* node) {
  return NodeType(node) == JsonNodeType::kArray ? node->value.elements : nullptr;
}

inline MemberTable* MembersOf(const JsonNode* node) {
  return NodeType(node) == JsonNodeType::kObject ? node->value.members : nullptr;
}

// Writing, copying and merging recurse, and fail on containers nested deeper than this.
inline constexpr int kMaxNesting = 1024;

}  // namespace json
