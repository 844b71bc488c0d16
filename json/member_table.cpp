/*
 * Links a member in two places: in a bucket chain, through its own nextInBucket field, to be found
 * by name, and in the order list, to be listed. An operation hashes the name once, walks one chain
 * to the link that points at the member, and swaps or removes through that link, so the head of a
 * chain is no special case. Chains, order list and count have to change together. Growing replaces
 * the bucket array, so a link found earlier is stale afterwards.
 */
#include "json/member_table.h"

#include <algorithm>
#include <bit>

#include "json/container_heap.h"
#include "platform/collation.h"

namespace json {
namespace {

static_assert(std::endian::native == std::endian::little, "names are hashed low byte first");

struct HashedName {
  explicit HashedName(WideView name)
      : text(text::UpToZero(name)),
        hash(HashKeyBytes(text.data(), text.size() * sizeof(char16_t))) {}

  // Must stay declared before `hash`, whose initialiser reads this shortened text and not the
  // parameter.
  WideView text;
  std::uint32_t hash;
};

// The hash is compared first, so names that collate equal but hash differently remain separate
// members.
bool HasName(const JsonNode& member, const HashedName& name) {
  return member.keyHash == name.hash &&
         (name.text == member.key || platform::CollatesEqual(name.text, member.key));
}

JsonNode*& BucketHead(const MemberTable& table, std::uint32_t hash) {
  return table.buckets[text::BucketOf(hash, table.bucketCount)];
}

// The link that points at the member, or the null link at the end of its chain.
JsonNode*& LinkTo(const MemberTable& table, const HashedName& name) {
  JsonNode** link = &BucketHead(table, name.hash);
  while (*link && !HasName(**link, name)) link = &(*link)->nextInBucket;
  return *link;
}

void LinkAtHead(MemberTable& table, JsonNode* member) {
  member->nextInBucket = std::exchange(BucketHead(table, member->keyHash), member);
}

void ForgetMember(MemberTable& table, JsonNode& member) {
  platform::HeapFreeBlock(std::exchange(member.key, nullptr), table.heap);
  member.nextInBucket = nullptr;
}

void ForgetAllMembers(MemberTable& table) {
  for (void* member : ListItems(table.order)) ForgetMember(table, *AsNode(member));
}

bool Unlink(MemberTable& table, JsonNode*& link) {
  JsonNode* member = link;
  if (!member) return false;
  // Has to come before ForgetMember, which nulls nextInBucket and would lose the rest of the
  // chain.
  link = member->nextInBucket;
  --table.count;
  ListRemoveItem(table.order, member);
  ForgetMember(table, *member);
  return true;
}

}  // namespace

OwnedTable NewHashTable(Heap heap, std::int32_t bucketCount, float loadFactor) {
  if (bucketCount < 1 || !text::IsUsableLoadFactor(loadFactor)) return {};
  OwnedTable table(NewContainerRecord<MemberTable>(heap, bucketCount));
  if (!table) return {};
  table->buckets = FirstSlotsOf<JsonNode>(table.get());
  table->bucketCount = bucketCount;
  table->loadFactor = loadFactor;
  table->threshold = text::GrowthThreshold(bucketCount, loadFactor);
  table->order = NewList(table->heap).release();
  if (!table->order) return {};
  return table;
}

void HashFree(MemberTable* table) {
  if (!table) return;
  ForgetAllMembers(*table);
  ListFree(table->order);
  FreeContainerRecord(table, table->buckets);
}

JsonNode* HashFind(const MemberTable* table, WideView name) {
  return table ? LinkTo(*table, HashedName(name)) : nullptr;
}

PutResult HashPut(MemberTable* table, WideView name, JsonNode* node, JsonNode** replaced) {
  if (!table || !node) return PutResult::kFailed;
  const HashedName hashed(name);

  // The node takes over the old member's link, name and slot in the order list. That allocates
  // nothing, so replacing cannot fail, and the name keeps the spelling it was added with.
  if (JsonNode*& link = LinkTo(*table, hashed)) {
    JsonNode* old = std::exchange(link, node);
    node->keyHash = hashed.hash;
    node->key = std::exchange(old->key, nullptr);
    node->nextInBucket = std::exchange(old->nextInBucket, nullptr);
    ListReplaceItem(table->order, old, node);
    if (replaced) *replaced = old;
    return PutResult::kReplaced;
  }

  if (table->count >= table->threshold && !HashRehash(table)) return PutResult::kFailed;
  text::HeapWide key = text::HeapCopyWideN(hashed.text.data(), hashed.text.size(), table->heap);
  // Appending is the last step that can fail. Until then the node is unchanged, and the guard
  // frees the copied name.
  if (!key || ListAppend(table->order, node) < 0) return PutResult::kFailed;
  node->keyHash = hashed.hash;
  node->key = key.release();
  LinkAtHead(*table, node);
  ++table->count;
  return PutResult::kAdded;
}

bool HashRemoveKey(MemberTable* table, WideView name) {
  return table && Unlink(*table, LinkTo(*table, HashedName(name)));
}

bool HashRemoveNode(MemberTable* table, JsonNode* node) {
  if (!table || !node) return false;
  // Searches by identity, but only in the bucket that keyHash selects. A node that is not there
  // leads to the null link, for which Unlink gives false.
  JsonNode** link = &BucketHead(*table, node->keyHash);
  while (*link && *link != node) link = &(*link)->nextInBucket;
  return Unlink(*table, *link);
}

bool HashRehash(MemberTable* table) {
  const std::int32_t newCount = table ? text::GrownSize(table->bucketCount) : 0;
  auto* buckets = newCount ? platform::HeapAllocArray<JsonNode*>(newCount, table->heap) : nullptr;
  if (!buckets) return false;

  const std::span oldBuckets(table->buckets, table->bucketCount);
  table->buckets = buckets;
  table->bucketCount = newCount;
  table->threshold = text::GrowthThreshold(newCount, table->loadFactor);
  // The next member is read before LinkAtHead overwrites nextInBucket. Order within a chain may
  // change, but the order list is not touched.
  for (JsonNode* member : oldBuckets) {
    while (member) LinkAtHead(*table, std::exchange(member, member->nextInBucket));
  }
  FreeSlots(table, oldBuckets.data());
  return true;
}

void HashClearEntries(MemberTable* table) {
  if (!table) return;
  // Finds the names through the order list, so it has to run before that is emptied.
  ForgetAllMembers(*table);
  ListClearItems(table->order);
  std::fill_n(table->buckets, table->bucketCount, nullptr);
  table->count = 0;
}

std::int32_t HashListNodes(const MemberTable* table, std::vector<void*>& out) {
  return table ? ListToArray(table->order, out) : 0;
}

std::int32_t HashListKeys(const MemberTable* table, std::vector<Wide>& out) {
  if (!table) return 0;
  // Filled aside, so that `out` is unchanged if an allocation throws.
  std::vector<Wide> keys;
  keys.reserve(table->count);
  for (void* member : ListItems(table->order)) keys.emplace_back(AsNode(member)->key);
  out = std::move(keys);
  return table->count;
}

}  // namespace json
