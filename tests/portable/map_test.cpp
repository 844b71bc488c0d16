/*
 * Tests a hash map whose key and value kinds are chosen when it is created. Items carry their
 * kind, and text or bytes may also be null, which is distinct from empty. The cases follow a map
 * from creation through growth, sharing and handles to its snapshot form. Walking order and
 * snapshot bytes are compared exactly, so the placing of entries in buckets cannot change freely.
 */
#include "plugin/map/typed_hash_map.h"
#include "tests/support.h"

using namespace plugin;
using enum MapKind;

namespace {

OwnedMap NewMap(MapKind keyKind, MapKind valueKind, std::int32_t capacity = 11) {
  OwnedMap map = NewTypedHashMap();
  REQUIRE(map->Create(keyKind, valueKind, capacity));
  return map;
}

// Gives the words in the machine's own byte order, 4 bytes each, as the header and entries of a
// snapshot hold them.
std::string Words(std::initializer_list<std::int32_t> words) {
  return {reinterpret_cast<const char*>(words.begin()), words.size() * sizeof(std::int32_t)};
}

std::vector<std::int32_t> IntegersOf(const std::vector<MapItem>& items) {
  std::vector<std::int32_t> integers;
  for (const MapItem& item : items) integers.push_back(item.integer);
  return integers;
}

}  // namespace

TEST_CASE("the map's operations keep their slots") {
  using M = TypedHashMap;
  CHECK(std::vector{SlotOf(&M::Destroy), SlotOf(&M::Create), SlotOf(&M::Put), SlotOf(&M::GetKeys),
                    SlotOf(&M::ForEach)} == std::vector<std::size_t>{0, 3, 9, 14, 19});
}

TEST_CASE("a map without a table") {
  const OwnedMap map = NewMap(kText, kText);
  // Each refused Create leaves the map without a table, even though NewMap had given it one.
  CHECK_FALSE((map->Create(kText, kText, -1) || map->Create(kText, kText, 11, 0) ||
               map->Create(MapKind{4}, kText) || map->IsCreated()));
  std::vector<MapItem> list(1);
  CHECK(map->Put(TextItem("a"), TextItem("b")) == PutResult::kFailed);
  CHECK(map->Get(TextItem("a")).kind == kNone);
  CHECK(map->GetKeys(list) + map->Count() + map->GetHandle() == 0);
  // With no table to walk, the list handed in is left alone.
  CHECK((list.size() == 1 && map->ToSnapshot().empty()));
}

TEST_CASE("putting, finding and removing") {
  const OwnedMap map = NewMap(kText, kBytes);
  const std::string_view binary("x\0y", 3);
  CHECK(map->Put(TextItem("a"), BytesItem("old")) == PutResult::kAdded);
  CHECK(map->Put(TextItem("a"), BytesItem(binary)) == PutResult::kReplaced);
  CHECK(map->Put(TextItem(""), BytesItem("")) == PutResult::kAdded);
  // A null key is an entry of its own beside the empty one, which makes three with "a".
  CHECK(map->Put(TextItem(std::nullopt), BytesItem(std::nullopt)) == PutResult::kAdded);
  CHECK(map->Put(IntegerItem(0), BytesItem("")) == PutResult::kFailed);
  CHECK(map->Count() == 3);

  CHECK(ViewOf(map->Get(TextItem("a"))) == BytesItem(binary));
  CHECK(ViewOf(map->Get(TextItem(""))) == BytesItem(""));
  // A missing key gives the same null item as a stored null, so only ContainsKey can tell them
  // apart.
  CHECK(ViewOf(map->Get(TextItem("A"))) == BytesItem(std::nullopt));
  CHECK((map->ContainsValue(BytesItem(binary)) && !map->ContainsValue(BytesItem("x"))));

  CHECK((map->Remove(TextItem("")) && !map->Remove(TextItem(""))));
  CHECK(map->ContainsKey(TextItem(std::nullopt)));
  map->Clear();
  CHECK((map->IsCreated() && map->Count() == 0 && !map->ContainsKey(TextItem("a"))));
}

TEST_CASE("hashing, growth and the order of walking") {
  CHECK(KeyHash(TextItem("abcdef")) == 3016526397U);
  CHECK(KeyHash(BytesItem("\x01\x02\x03")) == 2946);
  // The float nearest 0.7 lies slightly below it, so ten times it is just under 7 and is cut to 6.
  // Rounding the product to a float first would give 7.
  CHECK(NewTable(kText, kText, 10, 0.7F)->threshold == 6);

  const OwnedMap map = NewMap(kInteger, kInteger);
  std::vector<MapItem> list;
  // In 11 buckets 0 and 11 share bucket 0, and 46 and 2 share bucket 2. The newest entry of a
  // bucket comes first, hence 11 before 0.
  for (const int key : {0, 11, 23, 46, 2, 3, 4, 5})
    map->Put(IntegerItem(key), IntegerItem(key % 2));
  map->GetKeys(list);
  CHECK(IntegersOf(list) == std::vector{11, 0, 23, 2, 46, 3, 4, 5});
  map->Put(IntegerItem(6), IntegerItem(0));  // The ninth key makes 23 buckets.
  map->GetKeys(list);
  // With 23 buckets, 0, 23 and 46 all fall into bucket 0. They are moved in ascending order of the
  // old buckets, each to the head, so they come out reversed, and 11 now has bucket 11 to itself.
  CHECK(IntegersOf(list) == std::vector{46, 23, 0, 2, 3, 4, 5, 6, 11});
  CHECK(map->GetKeysOfValue(IntegerItem(1), list) == 4);
  CHECK(IntegersOf(list) == std::vector{23, 3, 5, 11});
  map->GetValues(list);
  CHECK(IntegersOf(list) == std::vector{0, 1, 0, 0, 1, 0, 1, 0, 1});

  // Static, so that the callback can reach it without a capture.
  static std::vector<int> visited;
  // The 2 is handed on to the callback as its last argument. A result other than zero stops the
  // walk, here at key 2.
  map->ForEach(
      [](const MapItemView& key, const MapItemView&, std::int32_t last) -> std::int32_t {
        return visited.emplace_back(key.integer) == last;
      },
      2);
  CHECK(visited == std::vector{46, 23, 0, 2});
}

TEST_CASE("a table of no buckets works") {
  const OwnedMap made = NewMap(kInteger, kInteger, 0), loaded = NewTypedHashMap();
  // A count of -11 loads as an empty table with no buckets, while -12 is refused further below.
  // Lookups must cope with zero buckets, and the first Put has to create some.
  REQUIRE(loaded->LoadSnapshot("hash" + Words({3, 3, -11})));
  for (TypedHashMap* map : {made.get(), loaded.get()}) {
    CHECK_FALSE((map->ContainsKey(IntegerItem(1)) || map->Remove(IntegerItem(1))));
    CHECK(map->Put(IntegerItem(1), IntegerItem(2)) == PutResult::kAdded);
    CHECK(map->Get(IntegerItem(1)).integer == 2);
  }
}

TEST_CASE("a table lives as long as something holds it") {
  OwnedMap map = NewMap(kInteger, kInteger);
  // The copy shares the table, so what is put through map afterwards is counted in the copy.
  const OwnedMap copy = map->Copy();
  map->Put(IntegerItem(1), IntegerItem(1));
  map.reset();
  // The handle holds the table by itself once both maps have let go. SetHandle takes that hold
  // over, so after the next Reset the table is gone and the same handle finds nothing.
  const MapHandle handle = copy->GetHandle();
  copy->Reset();
  copy->SetHandle(handle);
  CHECK(copy->Count() == 1);

  copy->Reset();
  copy->SetHandle(handle);
  CHECK_FALSE(copy->IsCreated());
}

TEST_CASE("snapshots, byte for byte") {
  const OwnedMap texts = NewMap(kText, kText);
  CHECK(texts->ToSnapshot() == "hash" + Words({10, 10, 0}));
  texts->Put(TextItem("a"), TextItem("b"));
  // Texts are stored as offsets from the start: 16 bytes of header and 8 for the entry put "a" at
  // 24, and its closing zero puts "b" at 26.
  CHECK(texts->ToSnapshot() == "hash" + Words({10, 10, 1, 24, 26}) + std::string("a\0b\0", 4));

  // Offset 0 means null. The bytes value at 32 has two words, the second its length 2, and then
  // "xy", so the empty text is the zero at 42.
  const std::string mixed =
      "hash" + Words({10, 11, 2, 0, 32, 42, 0}) + Words({1, 2}) + std::string("xy\0", 3);
  const OwnedMap map = NewMap(kText, kBytes);
  map->Put(TextItem(""), BytesItem(std::nullopt));
  map->Put(TextItem(std::nullopt), BytesItem("xy"));
  CHECK(map->ToSnapshot() == mixed);
  // Loading replaces the kinds too: a map made for text values now holds bytes.
  REQUIRE(texts->LoadSnapshot(mixed));
  CHECK(ViewOf(texts->Get(TextItem(std::nullopt))) == BytesItem("xy"));
  CHECK(texts->ContainsKey(TextItem("")));

  // Integers stand in the entries directly. The key 7 occurs twice, and the later value wins,
  // leaving one entry.
  REQUIRE(map->LoadSnapshot("hash" + Words({3, 3, 2, 7, 1, 7, 2})));
  CHECK(map->ToSnapshot() == "hash" + Words({3, 3, 1, 7, 2}));
}

TEST_CASE("a faulty snapshot is refused") {
  // The first block is one byte short of the 16-byte header. 0x40000000 entries of 8 bytes make
  // 2^33, which is 0 in 32 bits, so the size would seem to fit. The text rows have an offset that
  // is negative, one at the very end, and a text with no closing zero. The bytes rows lack the
  // length, or give one that is negative or too large for the block.
  const std::string blocks[] = {
      ("hash" + Words({3, 3, 0})).substr(0, 15),
      "HASH" + Words({3, 3, 0}),
      "hash" + Words({4, 3, 0}),
      "hash" + Words({3, 3, -12}),
      "hash" + Words({3, 3, 1, 0}),
      "hash" + Words({3, 3, 0x40000000}),
      "hash" + Words({3, 3, INT32_MAX}),
      "hash" + Words({10, 3, 1, -4, 0}),
      "hash" + Words({10, 3, 1, 24, 0}),
      "hash" + Words({10, 3, 1, 24, 0}) + "open",
      "hash" + Words({3, 11, 1, 0, 24, 1}),
      "hash" + Words({3, 11, 1, 0, 24, 1, -8}),
      "hash" + Words({3, 11, 1, 0, 24, 1, INT32_MAX}),
  };
  for (const std::string& block : blocks) {
    const OwnedMap map = NewMap(kText, kText);
    // A refused snapshot also costs the map the table it had before.
    CHECK_FALSE((map->LoadSnapshot(block) || map->IsCreated()));
  }
}
