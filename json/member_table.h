#pragma once

#include <cstdint>
#include <vector>

#include "json/node.h"
#include "json/node_list.h"
#include "text/hash.h"

// The members of an object: a chained hash table by name, and their insertion order. The table
// owns the names. It holds no references and sets no parents; json/children.h does that.
// Every operation accepts a null table and then finds, lists and changes nothing.
namespace json {

using text::PutResult;

struct MemberTable {
  Heap heap;
  JsonNode** buckets;
  std::int32_t bucketCount;
  std::int32_t count;
  std::int32_t threshold;
  float loadFactor;
  std::int32_t ownsHeap;
  NodeList* order;
};

inline JsonNode* AsNode(void* listItem) { return static_cast<JsonNode*>(listItem); }

void HashFree(MemberTable* table);
using OwnedTable = platform::Guard<MemberTable*, HashFree>;

// With a null heap the table gets a private one. None for no buckets or an unusable load factor.
OwnedTable NewHashTable(Heap heap, std::int32_t bucketCount = text::kDefaultBucketCount,
                        float loadFactor = text::kDefaultLoadFactor);

inline std::uint32_t HashKeyBytes(const void* bytes, std::size_t count) {
  return text::HashBytes(bytes, count);
}

JsonNode* HashFind(const MemberTable* table, WideView name);

// A member of that name gives its place and its name to `node`, and is stored in `replaced`.
PutResult HashPut(MemberTable* table, WideView name, JsonNode* node, JsonNode** replaced = nullptr);

bool HashRemoveKey(MemberTable* table, WideView name);
bool HashRemoveNode(MemberTable* table, JsonNode* node);
bool HashRehash(MemberTable* table);

// The table keeps its size.
void HashClearEntries(MemberTable* table);

// Both replace `out` and give its size, in insertion order. They may throw std::bad_alloc.
std::int32_t HashListNodes(const MemberTable* table, std::vector<void*>& out);
std::int32_t HashListKeys(const MemberTable* table, std::vector<Wide>& out);

inline std::int32_t HashCount(const MemberTable* table) { return table ? table->count : 0; }

inline JsonNode* HashMemberAt(const MemberTable* table, std::int32_t position) {
  return table ? AsNode(ListGet(table->order, position)) : nullptr;
}

inline JsonNode* HashFindKey(const MemberTable* table, const char16_t* name) {
  return HashFind(table, text::ViewOf(name));
}

inline bool HashContainsKey(const MemberTable* table, const char16_t* name) {
  return HashFindKey(table, name) != nullptr;
}

inline PutResult HashPutKey(MemberTable* table, const char16_t* name, JsonNode* node) {
  return HashPut(table, text::ViewOf(name), node);
}

}  // namespace json
