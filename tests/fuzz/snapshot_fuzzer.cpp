// Any block as a snapshot; one that loads must survive being written and loaded again.
#include "plugin/map/typed_hash_map.h"
#include "tests/fuzz/invariants.h"

using namespace plugin;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const OwnedMap map = NewTypedHashMap(), again = NewTypedHashMap();
  if (!map->LoadSnapshot({reinterpret_cast<const char*>(data), size})) return 0;

  Require(again->LoadSnapshot(map->ToSnapshot()) && again->Count() == map->Count());
  std::vector<MapItem> keys;
  map->GetKeys(keys);
  for (const MapItem& key : keys)
    Require(again->Get(ViewOf(key)) == map->Get(ViewOf(key)) && again->Remove(ViewOf(key)));
  Require(again->Count() == 0);
  return 0;
}
