#pragma once

#include "json/node.h"

namespace json {

// A separate tree on the same heap. None for no node, beyond kMaxNesting, or without memory.
// Numbers get their standard spelling, 1.5 for 1.50, unless that would be another number.
NodeRef DeepCopyNode(const JsonNode* node);

}  // namespace json
