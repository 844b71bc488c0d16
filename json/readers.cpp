#include "json/readers.h"

#include <cmath>

#include "text/decimal.h"

namespace json {

bool IsTrue(const JsonNode* node) {
  return NodeType(node) == JsonNodeType::kBool && node->value.boolean != 0;
}

double NodeAsReal(const JsonNode* node) {
  if (NodeType(node) == JsonNodeType::kReal) return node->value.real;
  return NodeType(node) == JsonNodeType::kInteger ? static_cast<double>(node->value.integer) : 0;
}

std::int64_t NodeAsInteger(const JsonNode* node) {
  if (NodeType(node) == JsonNodeType::kInteger) return node->value.integer;
  const double real = NodeAsReal(node);
  return std::abs(real) < 0x1p63 ? static_cast<std::int64_t>(real) : text::kIntegerOutOfRange;
}

const char16_t* StringValuePointer(const JsonNode* node) {
  return NodeType(node) == JsonNodeType::kString ? node->value.string : nullptr;
}

Wide NodeStringWide(const JsonNode* node) { return Wide(text::ViewOf(StringValuePointer(node))); }

Wide NodeLiteralWide(const JsonNode* node) {
  return node ? Wide(text::ViewOf(node->literal)) : Wide();
}

}  // namespace json
