#pragma once

#include <cstdint>
#include <optional>

#include "json/node_list.h"
#include "text/wide.h"

// The syntax of a path: names separated by ".", positions as "[n]", and a backslash before ".",
// "[", "]" or a backslash that is part of a name. Empty names are skipped.
namespace json {

using JsonPath = text::WideView;

struct PathSegment {
  enum class Kind : std::int32_t { kName = 1, kPosition = 2 };

  Kind kind;
  char16_t* name;      // The segment's own.
  std::int32_t index;  // -1 for a position that does not fit.
};

void FreePathSegments(NodeList* segments);

// A list of PathSegment; null or empty for a path without any.
using PathSegments = platform::Guard<NodeList*, FreePathSegments>;

// No value when memory runs out: a shorter path would name another node.
std::optional<PathSegments> SplitPath(JsonPath path);

inline const PathSegment& AsSegment(void* listItem) { return *static_cast<PathSegment*>(listItem); }

}  // namespace json
