#pragma once

#include <cstdint>
#include <string>

#include "json/node.h"
#include "json/text_builder.h"

// Nodes to text. `pretty` puts each member on a line of its own, indented by tabs. Without
// `escape`, strings and names go out as they are, and the result need not be JSON.
namespace json {

// The whole text, or the empty one: for no node, beyond kMaxNesting, or when it does not fit
// into memory. The final copy may throw std::bad_alloc.
std::string SerializeToText(const JsonNode* node, bool pretty, bool escape);
Wide SerializeToWide(const JsonNode* node, bool pretty, bool escape);

// Appends to the builder; after false it holds only a part. `nesting` counts the containers
// around the node.
bool SerializeNode(const JsonNode& node, TextBuilder* builder, bool pretty, std::int32_t nesting,
                   bool escape);

}  // namespace json
