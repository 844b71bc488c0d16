#include "json/copy.h"

#include "json/children.h"
#include "json/readers.h"
#include "text/decimal.h"
#include "text/number_text.h"

namespace json {
namespace {

NodeRef CopyNumber(const JsonNode& number, const text::NumberText& standard) {
  WideView literal = standard.Wide();
  if (number.literal && literal != number.literal &&
      text::Decimal(literal) != text::Decimal(number.literal))
    literal = number.literal;
  return NewSpelledNode(&number, number.type, number.value, literal);
}

NodeRef Copy(const JsonNode& node, int nesting);

NodeRef CopyContainer(const JsonNode& container, int nesting) {
  if (nesting > kMaxNesting) return {};
  const bool isObject = container.type == JsonNodeType::kObject;
  NodeRef copy = isObject ? NewObjectNode(&container) : NewArrayNode(&container);
  for (void* item : ChildrenOf(&container)) {
    const JsonNode& child = *AsNode(item);
    const bool added = isObject ? ObjectPutNodeKey(copy.get(), child.key, Copy(child, nesting))
                                : ArrayAppendNode(copy.get(), Copy(child, nesting));
    if (!added) return {};
  }
  return copy;
}

// Kept apart so that its large buffers are no part of the recursion's frames.
[[gnu::noinline]] NodeRef CopyScalar(const JsonNode& node) {
  switch (node.type) {
    case JsonNodeType::kNull:
      return NewNullNode(&node);
    case JsonNodeType::kBool:
      return NewBoolNode(&node, IsTrue(&node));
    case JsonNodeType::kReal:
      return CopyNumber(node, text::NumberText(node.value.real));
    case JsonNodeType::kInteger:
      return CopyNumber(node, text::NumberText(node.value.integer));
    case JsonNodeType::kString:
      return NewStringNodeWide(&node, text::ViewOf(node.value.string));
    default:
      return NewRawNode(&node, text::ViewOf(node.literal));
  }
}

NodeRef Copy(const JsonNode& node, int nesting) {
  return IsContainer(&node) ? CopyContainer(node, nesting + 1) : CopyScalar(node);
}

}  // namespace

NodeRef DeepCopyNode(const JsonNode* node) { return node ? Copy(*node, 0) : NodeRef(); }

}  // namespace json
