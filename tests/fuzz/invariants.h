#pragma once

#include <cstdlib>

#include "json/children.h"

inline void Require(bool condition) {
  if (!condition) std::abort();
}

// Checks that parents, names and tables agree throughout a tree, and counts its nodes.
inline std::size_t CheckTree(const json::JsonNode* root) {
  std::size_t count = 0;
  for (std::vector pending{root}; root && !pending.empty(); ++count) {
    const json::JsonNode* node = pending.back();
    pending.pop_back();
    const json::MemberTable* members = json::MembersOf(node);
    Require(node->refCount > 0 && (!members || members->count == members->order->count));
    for (void* item : json::ChildrenOf(node)) {
      const json::JsonNode* child = pending.emplace_back(json::AsNode(item));
      Require(child->parent == node);
      Require(members ? json::HashFindKey(members, child->key) == child : !child->key);
    }
  }
  return count;
}
