#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "platform/heap.h"
#include "plugin/map/item.h"
#include "text/hash.h"

// The chained hash table behind TypedHashMap. An operation that finds no memory changes nothing.
// An item of another kind than the table's is never stored and never found.
namespace plugin {

using text::PutResult;

// The start of a stored byte array; its bytes follow.
struct ByteArrayHeader {
  std::int32_t dimensions;  // Always 1.
  std::int32_t length;
};

union MapSlot {
  std::int32_t integer;
  char* block;  // The table's copy: a text and its zero, or a byte array. Null when absent.
};

struct MapEntry {
  std::uint32_t hash;
  MapSlot key;
  MapSlot value;
  MapEntry* next;
};

struct MapTable {
  platform::Heap heap;
  MapEntry** buckets;
  std::int32_t bucketCount;  // A table of 0 buckets grows before it takes its first key.
  std::int32_t count;
  std::int32_t threshold;
  float loadFactor;
  MapKind keyKind;
  MapKind valueKind;
};

using SharedTable = std::shared_ptr<MapTable>;

// None for an unsupported kind, a negative capacity or an unusable load factor.
SharedTable NewTable(MapKind keyKind, MapKind valueKind, std::int32_t capacity, float loadFactor);

std::uint32_t KeyHash(const MapItemView& key);
bool KindEquals(const MapItemView& a, const MapItemView& b);
std::optional<MapSlot> CopyByKind(const MapItemView& item, platform::Heap heap);

// Valid until the entry changes.
MapItemView ViewOfSlot(MapKind kind, MapSlot slot);

PutResult TablePut(MapTable& table, const MapItemView& key, const MapItemView& value);
std::optional<MapItemView> TableGet(const MapTable& table, const MapItemView& key);
bool TableRemove(MapTable& table, const MapItemView& key);
void TableClear(MapTable& table);
bool Rehash(MapTable& table);

// Calls visit(key, value) bucket by bucket, until that returns true; tells whether it did.
template <class Visit>
bool TableForEach(const MapTable& table, Visit visit) {
  for (std::int32_t bucket = 0; bucket < table.bucketCount; ++bucket) {
    for (const MapEntry* entry = table.buckets[bucket]; entry; entry = entry->next) {
      if (visit(ViewOfSlot(table.keyKind, entry->key), ViewOfSlot(table.valueKind, entry->value)))
        return true;
    }
  }
  return false;
}

}  // namespace plugin
