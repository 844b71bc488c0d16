#include "plugin/map/snapshot.h"

#include <bit>
#include <cstring>

namespace plugin {
namespace {

static_assert(std::endian::native == std::endian::little);

constexpr std::string_view kMagic = "hash";

struct Header {
  char magic[kMagic.size()];
  MapKind keyKind;
  MapKind valueKind;
  std::int32_t count;
};

struct SlotPair {
  std::int32_t key;
  std::int32_t value;
};

// The caller has made sure that the block is long enough.
template <class Record>
Record ReadAt(std::string_view block, std::size_t offset) {
  Record record;
  std::memcpy(&record, block.data() + offset, sizeof record);
  return record;
}

// Counts bytes, and stores them if it has a place for them.
struct Cursor {
  void Write(const void* bytes, std::size_t size) {
    if (out && size > 0) std::memcpy(out + offset, bytes, size);
    offset += size;
  }

  // Gives what the item's slot holds.
  std::int32_t WriteItem(const MapItemView& item) {
    if (!item.bytes) return item.integer;
    const auto start = static_cast<std::int32_t>(offset);
    const ByteArrayHeader header{1, static_cast<std::int32_t>(item.bytes->size())};
    if (item.kind == MapKind::kBytes) Write(&header, sizeof header);
    Write(item.bytes->data(), item.bytes->size());
    if (item.kind == MapKind::kText) ++offset;
    return start;
  }

  char* out;
  std::size_t offset;
};

std::optional<MapItemView> ReadItem(std::string_view block, MapKind kind, std::int32_t slot) {
  if (kind == MapKind::kInteger) return IntegerItem(slot);
  if (slot == 0) return MapItemView{kind};
  if (slot < 0 || static_cast<std::size_t>(slot) >= block.size()) return std::nullopt;

  std::string_view rest = block.substr(slot);
  if (kind == MapKind::kText) {
    if (rest.find('\0') == rest.npos) return std::nullopt;
    return TextItem(rest);
  }
  if (rest.size() < sizeof(ByteArrayHeader)) return std::nullopt;
  const std::int32_t length = ReadAt<ByteArrayHeader>(rest, 0).length;
  rest.remove_prefix(sizeof(ByteArrayHeader));
  if (length < 0 || static_cast<std::size_t>(length) > rest.size()) return std::nullopt;
  return BytesItem(rest.substr(0, length));
}

// False as soon as an item does not lie within the block, or `accept` refuses an entry.
template <class Accept>
bool ReadEntries(std::string_view block, const Header& header, Accept accept) {
  for (std::int32_t index = 0; index < header.count; ++index) {
    const auto slots = ReadAt<SlotPair>(block, sizeof header + index * sizeof(SlotPair));
    const auto key = ReadItem(block, header.keyKind, slots.key);
    const auto value = ReadItem(block, header.valueKind, slots.value);
    if (!key || !value || !accept(*key, *value)) return false;
  }
  return true;
}

}  // namespace

std::size_t SnapshotSizeOrWrite(const MapTable& table, char* out) {
  Header header{{}, table.keyKind, table.valueKind, table.count};
  kMagic.copy(header.magic, kMagic.size());
  Cursor slots{out, 0};
  slots.Write(&header, sizeof header);

  Cursor items{out, sizeof header + table.count * sizeof(SlotPair)};
  TableForEach(table, [&](const MapItemView& key, const MapItemView& value) {
    const SlotPair pair{items.WriteItem(key), items.WriteItem(value)};
    slots.Write(&pair, sizeof pair);
    return false;
  });
  return items.offset;
}

SharedTable TableFromSnapshot(std::string_view block) {
  if (block.size() < sizeof(Header) || !block.starts_with(kMagic)) return {};
  const auto header = ReadAt<Header>(block, 0);
  const std::int64_t roomForPairs = (block.size() - sizeof header) / sizeof(SlotPair);
  if (!IsSupported(header.keyKind) || !IsSupported(header.valueKind) ||
      header.count > std::min<std::int64_t>(roomForPairs, INT32_MAX - text::kDefaultBucketCount))
    return {};
  if (!ReadEntries(block, header, [](auto&&...) { return true; })) return {};

  SharedTable table = NewTable(header.keyKind, header.valueKind,
                               header.count + text::kDefaultBucketCount, text::kDefaultLoadFactor);
  const auto put = [&](const MapItemView& key, const MapItemView& value) {
    return TablePut(*table, key, value) != PutResult::kFailed;
  };
  return table && ReadEntries(block, header, put) ? table : nullptr;
}

}  // namespace plugin
