// Taking nodes apart. It must not fail, so it neither recurses nor allocates.
#include "json/children.h"
#include "json/member_table.h"
#include "json/node_block.h"
#include "json/node_list.h"

namespace json {
namespace {

// The nodes that have lost their last reference, chained through their idle `parent` field.
// They are freed, in document order, when the chain goes out of scope.
class DoomedNodes {
 public:
  DoomedNodes() = default;
  DoomedNodes(const DoomedNodes&) = delete;
  DoomedNodes& operator=(const DoomedNodes&) = delete;

  ~DoomedNodes() {
    while (JsonNode* node = first_) {
      first_ = node->parent;
      Clear(*node);
      FreeNodeBlocks(node);
    }
  }

  // The container still lists the children afterwards.
  void ReleaseChildren(const JsonNode& node) {
    const auto children = ChildrenOf(&node);
    for (auto item = children.rbegin(); item != children.rend(); ++item) {
      JsonNode* child = AsNode(*item);
      // Nobody can race the only holder, which saves most nodes the interlocked decrement.
      const bool last = child->refCount == 1 || --child->refCount == 0;
      child->parent = last ? std::exchange(first_, child) : nullptr;
    }
  }

  void Clear(JsonNode& node) {
    if (node.type == JsonNodeType::kString) {
      FreeText(node, node.value.string);
    } else if (node.type == JsonNodeType::kArray) {
      ReleaseChildren(node);
      ListFree(std::exchange(node.value.elements, nullptr));
    } else if (node.type == JsonNodeType::kObject) {
      ReleaseChildren(node);
      HashFree(std::exchange(node.value.members, nullptr));
    }
    FreeText(node, node.literal);
  }

  void Reset(JsonNode& node) {
    if (IsContainer(&node)) {
      ReleaseChildren(node);
      ListClearItems(ElementsOf(&node));
      HashClearEntries(MembersOf(&node));
      FreeText(node, node.literal);
    } else {
      Clear(node);
      node.value = {};
    }
  }

 private:
  JsonNode* first_ = nullptr;
};

}  // namespace

std::int32_t SYSTEM_CALL NodeRelease(CountedRecord* node) {
  if (!node) return 0;
  const std::int32_t count = --node->refCount;
  if (count == 0) {
    DetachFromParent(static_cast<JsonNode*>(node));
    CallNodeFunction(node, &NodeFunctionTable::clearContents);
    FreeNodeBlocks(node);
  }
  return count;
}

void SYSTEM_CALL NodeClearContents(CountedRecord* node) {
  if (node) DoomedNodes().Clear(*static_cast<JsonNode*>(node));
}

void NodeResetContents(JsonNode* node) {
  if (node) DoomedNodes().Reset(*node);
}

void DetachFromParent(JsonNode* node) {
  if (!NodeParent(node)) return;
  ListRemoveItem(ElementsOf(node->parent), node);
  HashRemoveNode(MembersOf(node->parent), node);
  node->parent = nullptr;
}

}  // namespace json
