#include "plugin/map/table.h"

#include <cstring>
#include <span>
#include <utility>

#include "platform/catch_all.h"
#include "platform/collation.h"

namespace plugin {
namespace {

void FreeSlot(const MapTable& table, MapKind kind, MapSlot slot) {
  if (kind != MapKind::kInteger) platform::HeapFreeBlock(slot.block, table.heap);
}

void FreeEntry(const MapTable& table, MapEntry* entry) {
  FreeSlot(table, table.keyKind, entry->key);
  FreeSlot(table, table.valueKind, entry->value);
  platform::HeapFreeBlock(entry, table.heap);
}

void FreeTable(MapTable* table) {
  TableClear(*table);
  platform::HeapFreeBlock(table->buckets, table->heap);
  platform::HeapFreeBlock(table, table->heap);
}

MapEntry*& BucketHead(const MapTable& table, std::uint32_t hash) {
  return table.buckets[text::BucketOf(hash, table.bucketCount)];
}

void LinkAtHead(MapTable& table, MapEntry* entry) {
  entry->next = std::exchange(BucketHead(table, entry->hash), entry);
}

// The link that points at the key's entry; null when there is none.
MapEntry** FindLink(const MapTable& table, const MapItemView& key, std::uint32_t hash) {
  if (table.count == 0) return nullptr;
  for (MapEntry** link = &BucketHead(table, hash); *link; link = &(*link)->next) {
    if ((*link)->hash == hash && KindEquals(ViewOfSlot(table.keyKind, (*link)->key), key))
      return link;
  }
  return nullptr;
}

bool Store(const MapTable& table, const MapItemView& item, MapSlot& slot) {
  const auto copy = CopyByKind(item, table.heap);
  if (copy) FreeSlot(table, item.kind, std::exchange(slot, *copy));
  return copy.has_value();
}

}  // namespace

SharedTable NewTable(MapKind keyKind, MapKind valueKind, std::int32_t capacity, float loadFactor) {
  if (!IsSupported(keyKind) || !IsSupported(valueKind)) return {};
  if (capacity < 0 || !text::IsUsableLoadFactor(loadFactor)) return {};
  const platform::Heap heap = platform::ProcessHeap();
  auto* record = platform::HeapAllocRecord<MapTable>(heap);
  if (!record) return {};
  record->heap = heap;
  SharedTable table = platform::CatchAll([&] { return SharedTable(record, FreeTable); });
  auto* buckets = table ? platform::HeapAllocArray<MapEntry*>(capacity, heap) : nullptr;
  if (!buckets) return {};
  *table = {.heap = heap,
            .buckets = buckets,
            .bucketCount = capacity,
            .count = 0,
            .threshold = capacity ? text::GrowthThreshold(capacity, loadFactor) : 0,
            .loadFactor = loadFactor,
            .keyKind = keyKind,
            .valueKind = valueKind};
  return table;
}

std::uint32_t KeyHash(const MapItemView& key) {
  if (key.kind == MapKind::kInteger) return key.integer;
  return key.bytes ? text::HashBytes(key.bytes->data(), key.bytes->size()) : 0;
}

bool KindEquals(const MapItemView& a, const MapItemView& b) {
  if (a == b) return true;
  return a.kind == MapKind::kText && b.kind == MapKind::kText && a.bytes && b.bytes &&
         platform::CollatesEqual(*a.bytes, *b.bytes);
}

std::optional<MapSlot> CopyByKind(const MapItemView& item, platform::Heap heap) {
  if (item.kind == MapKind::kInteger) return MapSlot{.integer = item.integer};
  if (!item.bytes) return MapSlot{.block = nullptr};
  if (item.bytes->size() > INT32_MAX - sizeof(ByteArrayHeader)) return std::nullopt;

  const ByteArrayHeader header{1, static_cast<std::int32_t>(item.bytes->size())};
  const std::size_t headerSize = item.kind == MapKind::kBytes ? sizeof header : 0;
  char* block = platform::HeapAllocArray<char>(header.length + (headerSize ? headerSize : 1), heap);
  if (!block) return std::nullopt;
  std::memcpy(block, &header, headerSize);
  item.bytes->copy(block + headerSize, header.length);
  return MapSlot{.block = block};
}

MapItemView ViewOfSlot(MapKind kind, MapSlot slot) {
  if (kind == MapKind::kInteger) return IntegerItem(slot.integer);
  if (!slot.block) return {kind};
  if (kind == MapKind::kText) return {kind, 0, slot.block};
  ByteArrayHeader header;
  std::memcpy(&header, slot.block, sizeof header);
  return BytesItem(std::string_view(slot.block + sizeof header, header.length));
}

PutResult TablePut(MapTable& table, const MapItemView& key, const MapItemView& value) {
  if (key.kind != table.keyKind || value.kind != table.valueKind) return PutResult::kFailed;
  const std::uint32_t hash = KeyHash(key);
  if (MapEntry** link = FindLink(table, key, hash))
    return Store(table, value, (*link)->value) ? PutResult::kReplaced : PutResult::kFailed;

  auto* entry = platform::HeapAllocRecord<MapEntry>(table.heap);
  if (!entry) return PutResult::kFailed;
  *entry = {.hash = hash, .key = {.block = nullptr}, .value = {.block = nullptr}, .next = nullptr};
  if (!Store(table, key, entry->key) || !Store(table, value, entry->value) ||
      (table.count >= table.threshold && !Rehash(table))) {
    FreeEntry(table, entry);
    return PutResult::kFailed;
  }
  LinkAtHead(table, entry);
  ++table.count;
  return PutResult::kAdded;
}

std::optional<MapItemView> TableGet(const MapTable& table, const MapItemView& key) {
  MapEntry** link = FindLink(table, key, KeyHash(key));
  if (!link) return std::nullopt;
  return ViewOfSlot(table.valueKind, (*link)->value);
}

bool TableRemove(MapTable& table, const MapItemView& key) {
  MapEntry** link = FindLink(table, key, KeyHash(key));
  if (!link) return false;
  FreeEntry(table, std::exchange(*link, (*link)->next));
  --table.count;
  return true;
}

void TableClear(MapTable& table) {
  for (MapEntry*& head : std::span(table.buckets, table.bucketCount)) {
    while (head) FreeEntry(table, std::exchange(head, head->next));
  }
  table.count = 0;
}

bool Rehash(MapTable& table) {
  const std::int32_t newCount = text::GrownSize(table.bucketCount);
  auto* buckets = newCount ? platform::HeapAllocArray<MapEntry*>(newCount, table.heap) : nullptr;
  if (!buckets) return false;

  const std::span oldBuckets(table.buckets, table.bucketCount);
  table.buckets = buckets;
  table.bucketCount = newCount;
  table.threshold = text::GrowthThreshold(newCount, table.loadFactor);
  for (MapEntry* entry : oldBuckets) {
    while (entry) LinkAtHead(table, std::exchange(entry, entry->next));
  }
  platform::HeapFreeBlock(oldBuckets.data(), table.heap);
  return true;
}

}  // namespace plugin
