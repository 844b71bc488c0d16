#pragma once

#include <array>

#include "json/node.h"

namespace json {

// A node as it is allocated. Allocating is most of what a node costs, so its function table and a
// short string or literal share the block of its record.
struct NodeBlock : JsonNode {
  NodeFunctionTable table;
  std::array<char16_t, 16> shortText;
};

inline auto& ShortTextOf(JsonNode& node) { return static_cast<NodeBlock&>(node).shortText; }

// `text` is the node's string or literal, and null afterwards.
inline void FreeText(JsonNode& node, char16_t*& text) {
  if (text && text != ShortTextOf(node).data()) platform::HeapFreeBlock(text, node.heap);
  text = nullptr;
}

}  // namespace json
