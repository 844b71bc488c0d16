#pragma once

#include <cstddef>
#include <cstdint>

#include "json/node.h"

// Text to nodes, in one pass and at any depth. docs/json.md lists what is accepted beyond JSON.
namespace json {

// The first fault met.
enum class ParseResult : std::int32_t {
  kOk = 0,
  kNotAttached = -1,   // No memory for a value, or for its place in its container.
  kNoInput = -2,       // No root or no text.
  kNoContainer = -3,   // No memory for an array, an object or the stack of open ones.
  kMissingName = -4,   // A member without a name.
  kUnbalanced = -5,    // A "," outside every container, or a container left open.
  kMissingValue = -7,  // Nothing before a "]", as in [1,].
  kColonInArray = -8,
};

// Replaces the contents of `root`; after a fault it is empty. An empty text changes nothing.
// The text must not belong to a node below the root.
ParseResult ParseJson(JsonNode* root, const char16_t* text, std::size_t length, bool unescapeU);

// The stricter variant: names need their quotes, and only containers count at the top level.
ParseResult ParseJsonForMerge(JsonNode* root, const char16_t* text, std::size_t length,
                              bool unescapeU);

}  // namespace json
