#include "json/path.h"

#include "json/children.h"

namespace json {
namespace {

bool IsName(const PathSegment& segment) { return segment.kind == PathSegment::Kind::kName; }

JsonNode* Find(JsonNode* node, const PathSegment& segment) {
  return IsName(segment) ? ObjectFindMember(node, segment.name) : NodeChildAt(node, segment.index);
}

JsonNode* Create(JsonNode* node, const PathSegment& segment) {
  return IsName(segment) ? ObjectGetOrAddMemberKey(node, segment.name)
                         : ArrayGetOrExtend(node, segment.index);
}

// Up to the first node that it adds, this walk changes nothing; behind it, all nodes are null.
JsonNode* CreateWithoutLoss(JsonNode* node, const PathSegment& segment) {
  const JsonNodeType needed = IsName(segment) ? JsonNodeType::kObject : JsonNodeType::kArray;
  if (node->type != needed && node->type != JsonNodeType::kNull) return nullptr;
  return Create(node, segment);
}

JsonNode* Walk(JsonNode* node, const std::optional<PathSegments>& segments,
               JsonNode* (*step)(JsonNode*, const PathSegment&)) {
  if (!segments) return nullptr;
  for (void* segment : ListItems(segments->get())) {
    if (!node) break;
    node = step(node, AsSegment(segment));
  }
  return node;
}

}  // namespace

JsonNode* ResolvePath(JsonNode* start, JsonPath path) { return Walk(start, SplitPath(path), Find); }

JsonNode* ResolvePathCreate(JsonNode* start, JsonPath path) {
  return Walk(start, SplitPath(path), Create);
}

JsonNode* ResolvePathOrAdd(JsonNode* start, JsonPath path) {
  const auto segments = SplitPath(path);
  JsonNode* found = Walk(start, segments, Find);
  return found ? found : Walk(start, segments, CreateWithoutLoss);
}

bool PathExists(JsonNode* start, JsonPath path) {
  const JsonNode* found = ResolvePath(start, path);
  return found && found != start;
}

}  // namespace json
