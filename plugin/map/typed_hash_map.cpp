#include "plugin/map/typed_hash_map.h"

#include "platform/catch_all.h"

namespace plugin {
namespace {

using platform::CatchAll;

// Replaces `list` by copies of the items that pick(key, value) points to.
template <class Pick>
std::int32_t Collect(const SharedTable& table, std::vector<MapItem>& list, Pick pick) {
  if (!table) return 0;
  return CatchAll([&] {
    std::vector<MapItem> copies;
    TableForEach(*table, [&](const MapItemView& key, const MapItemView& value) {
      if (const MapItemView* picked = pick(key, value)) copies.push_back(CopyOf(*picked));
      return false;
    });
    list = std::move(copies);
    return static_cast<std::int32_t>(list.size());
  });
}

}  // namespace

void DestroyTypedHashMap(TypedHashMap* map) { map->Destroy(); }

OwnedMap NewTypedHashMap() { return OwnedMap(new (std::nothrow) TypedHashMap(nullptr)); }

void TypedHashMap::Destroy() { delete this; }

OwnedMap TypedHashMap::Copy() const { return OwnedMap(new (std::nothrow) TypedHashMap(table_)); }

void TypedHashMap::Reset() { table_.reset(); }

bool TypedHashMap::Create(MapKind keyKind, MapKind valueKind, std::int32_t capacity,
                          float loadFactor) {
  table_ = NewTable(keyKind, valueKind, capacity, loadFactor);
  return IsCreated();
}

bool TypedHashMap::LoadSnapshot(std::string_view snapshot) {
  table_ = TableFromSnapshot(snapshot);
  return IsCreated();
}

bool TypedHashMap::IsCreated() const { return table_ != nullptr; }

MapHandle TypedHashMap::GetHandle() const {
  return CatchAll([&] { return IssueHandle(table_); });
}

void TypedHashMap::SetHandle(MapHandle handle) { table_ = RedeemHandle(handle); }

std::int32_t TypedHashMap::Count() const { return table_ ? table_->count : 0; }

PutResult TypedHashMap::Put(Item key, Item value) {
  return table_ ? TablePut(*table_, key, value) : PutResult::kFailed;
}

MapItem TypedHashMap::Get(Item key) const {
  if (!table_) return {};
  return CatchAll(
      [&] { return CopyOf(TableGet(*table_, key).value_or(MapItemView{table_->valueKind})); });
}

bool TypedHashMap::ContainsValue(Item value) const {
  return table_ &&
         TableForEach(*table_, [&](Item, Item stored) { return KindEquals(stored, value); });
}

bool TypedHashMap::ContainsKey(Item key) const { return table_ && TableGet(*table_, key); }

bool TypedHashMap::Remove(Item key) { return table_ && TableRemove(*table_, key); }

std::int32_t TypedHashMap::GetKeys(std::vector<MapItem>& keys) const {
  return Collect(table_, keys, [](Item key, Item) { return &key; });
}

std::int32_t TypedHashMap::GetKeysOfValue(Item value, std::vector<MapItem>& keys) const {
  return Collect(table_, keys,
                 [&](Item key, Item stored) { return KindEquals(stored, value) ? &key : nullptr; });
}

std::int32_t TypedHashMap::GetValues(std::vector<MapItem>& values) const {
  return Collect(table_, values, [](Item, Item value) { return &value; });
}

void TypedHashMap::Clear() {
  if (table_) TableClear(*table_);
}

MapSnapshot TypedHashMap::ToSnapshot() const {
  const std::size_t size = table_ ? SnapshotSizeOrWrite(*table_, nullptr) : 0;
  if (size == 0 || size > INT32_MAX) return {};
  return CatchAll([&] {
    MapSnapshot snapshot(size, '\0');
    SnapshotSizeOrWrite(*table_, snapshot.data());
    return snapshot;
  });
}

void TypedHashMap::ForEach(Callback callback, std::int32_t userData) const {
  if (!table_ || !callback) return;
  const SharedTable walked = table_;  // The callback may let go of it.
  TableForEach(*walked, [&](Item key, Item value) { return callback(key, value, userData) != 0; });
}

}  // namespace plugin
