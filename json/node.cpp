/*
 * Creates nodes and changes what they hold, both through the same setters. A setter first builds
 * the new content, a copied text or an empty container, and then Install clears the old content
 * and stores the new. A short text lives in the node's own block and a longer one on the node's
 * heap; FreeText tells them apart by address.
 */
#include "json/node.h"

#include "json/member_table.h"
#include "json/node_block.h"
#include "json/node_list.h"
#include "text/number_text.h"

namespace json {
namespace {

constexpr NodeFunctionTable kNodeFunctions{NodeQueryInterface, NodeAddRef, NodeRelease,
                                           NodeClearContents};

// A new node, given its type by `set`.
template <class... Values>
NodeRef NewNode(const JsonNode* relative, bool (*set)(JsonNode*, Values...), Values... values) {
  // When the allocation fails, `set` gets a null node and refuses it, so one check covers both
  // failures.
  const Heap heap = relative ? relative->heap : platform::ProcessHeap();
  NodeRef node = NodeRef::Adopt(NewCountedRecord<NodeBlock>(kNodeFunctions, heap));
  if (!set(node.get(), values...)) return {};
  return node;
}

// The new contents exist before the old ones go, so nothing can fail from here on.
bool Install(JsonNode* node, JsonNodeType type, NodeValue value, char16_t* literal = nullptr) {
  // Clearing goes by the old type and value, so it must come before the assignments. It leaves the
  // characters of a short text alone, so a copy already placed there survives. A fresh node has
  // nothing to clear.
  if (node->type != JsonNodeType::kNull || node->literal) NodeClearContents(node);
  node->value = value;
  node->type = type;
  node->literal = literal;
  return true;
}

// A copy that is to replace the node's text and literal; null when there is no memory. A short
// one cannot fail, which is as well, since it may overwrite what it replaces.
char16_t* CopyTextFor(JsonNode* node, WideView text) {
  if (!node) return nullptr;
  auto& room = ShortTextOf(*node);
  // The room holds 16 units, one of them for the terminator: 15 characters fit, 16 go to the heap.
  if (text.size() >= room.size()) return text::HeapCopyWide(text, node->heap).release();
  // The text may lie in this same room, so the copy has to allow overlap.
  WideView::traits_type::move(room.data(), text.data(), text.size());
  room[text.size()] = u'\0';
  return room.data();
}

bool SetSpelled(JsonNode* node, JsonNodeType type, NodeValue value, WideView literal) {
  char16_t* copy = CopyTextFor(node, literal);
  return copy && Install(node, type, value, copy);
}

}  // namespace

NodeRef NewObjectNode(const JsonNode* relative) { return NewNode(relative, MakeObject); }

NodeRef NewArrayNode(const JsonNode* relative) { return NewNode(relative, MakeArray); }

NodeRef NewNullNode(const JsonNode* relative) { return NewNode(relative, SetNullNode); }

NodeRef NewRealNode(const JsonNode* relative, double value) {
  return NewNode(relative, SetRealNode, value);
}

NodeRef NewIntegerNode(const JsonNode* relative, std::int64_t value) {
  return NewNode(relative, SetIntegerNode, value);
}

NodeRef NewBoolNode(const JsonNode* relative, bool value) {
  return NewNode(relative, SetBoolNode, value);
}

NodeRef NewStringNodeWide(const JsonNode* relative, WideView text) {
  // SetStringNode is overloaded; naming WideView picks the version that copies.
  return NewNode<WideView>(relative, SetStringNode, text);
}

NodeRef NewRawNode(const JsonNode* relative, WideView text) {
  return NewNode(relative, SetRawNode, text);
}

NodeRef NewSpelledNode(const JsonNode* relative, JsonNodeType type, NodeValue value,
                       WideView literal) {
  return NewNode(relative, SetSpelled, type, value, literal);
}

// The spellings of null, true and false fit the node's block, so setting them needs no memory and
// fails only for a null node.
bool SetNullNode(JsonNode* node) { return SetSpelled(node, JsonNodeType::kNull, {}, u"null"); }

bool SetRealNode(JsonNode* node, double value) {
  // The temporary NumberText lives until the end of the full expression, long enough for its text
  // to be copied.
  return SetSpelled(node, JsonNodeType::kReal, {.real = value}, text::NumberText(value).Wide());
}

bool SetIntegerNode(JsonNode* node, std::int64_t value) {
  return SetSpelled(node, JsonNodeType::kInteger, {.integer = value},
                    text::NumberText(value).Wide());
}

bool SetBoolNode(JsonNode* node, bool value) {
  return SetSpelled(node, JsonNodeType::kBool, {.boolean = value}, value ? u"true" : u"false");
}

bool SetStringNode(JsonNode* node, WideView text) {
  char16_t* copy = CopyTextFor(node, text);
  return copy && Install(node, JsonNodeType::kString, {.string = copy});
}

bool SetStringNode(JsonNode* node, text::HeapWide text) {
  if (!node || !text) return false;
  // The node frees its text on its own heap, so a text from another heap is copied, up to its
  // first zero, and the guard frees the original.
  if (text.get_deleter().heap != node->heap) return SetStringNode(node, WideView(text.get()));
  return Install(node, JsonNodeType::kString, {.string = text.release()});
}

bool SetRawNode(JsonNode* node, WideView text) {
  return SetSpelled(node, JsonNodeType::kRaw, {}, text);
}

bool SetLiteralText(JsonNode* node, WideView text) {
  if (!node) return false;
  // Goes to the heap even when short, because the short room may hold the node's string value,
  // which would be overwritten. The old literal is freed only after the copy, so `text` may be
  // that literal.
  text::HeapWide copy = text::HeapCopyWide(text, node->heap);
  if (!copy) return false;
  FreeText(*node, node->literal);
  node->literal = copy.release();
  return true;
}

bool MakeArray(JsonNode* node) {
  if (!node) return false;
  if (node->type == JsonNodeType::kArray) return true;
  // Allocated before Install clears the node, so a failure here leaves the old contents in place.
  OwnedList elements = NewList(node->heap);
  return elements && Install(node, JsonNodeType::kArray, {.elements = elements.release()});
}

bool MakeObject(JsonNode* node) {
  if (!node) return false;
  if (node->type == JsonNodeType::kObject) return true;
  // As in MakeArray, the new table exists before the old contents go.
  OwnedTable members = NewHashTable(node->heap);
  return members && Install(node, JsonNodeType::kObject, {.members = members.release()});
}

}  // namespace json
