#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/guard.h"
#include "plugin/map/handles.h"
#include "plugin/map/snapshot.h"

namespace plugin {

class TypedHashMap;

void DestroyTypedHashMap(TypedHashMap* map);
using OwnedMap = platform::Guard<TypedHashMap*, DestroyTypedHashMap>;

// Without a table; null when there is no memory.
OwnedMap NewTypedHashMap();

// A map whose kinds of key and value are fixed when its table is made. The object only refers to
// the table: copies share it, and it is freed when nothing refers to it any more.
//
// No operation throws. Without a table, or without memory, each gives 0, false, kFailed, an item
// of no kind or an empty snapshot, and leaves the caller's list alone.
//
// The order of the virtual operations is fixed, and no other may come between them.
class TypedHashMap final {
 public:
  using Item = const MapItemView&;

  // Ends the walk by returning anything but 0. It must not change the map.
  using Callback = std::int32_t (*)(Item key, Item value, std::int32_t userData);

  virtual void Destroy();
  virtual OwnedMap Copy() const;
  virtual void Reset();

  // After false, both leave the object without a table.
  virtual bool Create(MapKind keyKind, MapKind valueKind,
                      std::int32_t capacity = text::kDefaultBucketCount,
                      float loadFactor = text::kDefaultLoadFactor);
  virtual bool LoadSnapshot(std::string_view snapshot);

  virtual bool IsCreated() const;
  virtual MapHandle GetHandle() const;
  virtual void SetHandle(MapHandle handle);
  virtual std::int32_t Count() const;
  virtual PutResult Put(Item key, Item value);
  virtual MapItem Get(Item key) const;  // 0 or absent for a missing key.
  virtual bool ContainsValue(Item value) const;
  virtual bool ContainsKey(Item key) const;
  virtual bool Remove(Item key);
  virtual std::int32_t GetKeys(std::vector<MapItem>& keys) const;
  virtual std::int32_t GetKeysOfValue(Item value, std::vector<MapItem>& keys) const;
  virtual std::int32_t GetValues(std::vector<MapItem>& values) const;
  virtual void Clear();
  virtual MapSnapshot ToSnapshot() const;
  virtual void ForEach(Callback callback, std::int32_t userData = 0) const;

 private:
  friend OwnedMap NewTypedHashMap();

  explicit TypedHashMap(SharedTable table) : table_(std::move(table)) {}
  ~TypedHashMap() = default;

  SharedTable table_;
};

}  // namespace plugin
