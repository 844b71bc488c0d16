#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The keys and values of a TypedHashMap.
namespace plugin {

enum class MapKind : std::int32_t { kNone = 0, kInteger = 3, kText = 10, kBytes = 11 };

constexpr bool IsSupported(MapKind kind) {
  return kind == MapKind::kInteger || kind == MapKind::kText || kind == MapKind::kBytes;
}

template <class Bytes>
struct BasicMapItem {
  bool operator==(const BasicMapItem&) const = default;

  MapKind kind = MapKind::kNone;
  std::int32_t integer = 0;
  std::optional<Bytes> bytes = std::nullopt;  // Absent is not the same as empty.
};

// The map takes views and hands out copies.
using MapItemView = BasicMapItem<std::string_view>;
using MapItem = BasicMapItem<std::string>;

inline MapItemView IntegerItem(std::int32_t value) { return {MapKind::kInteger, value}; }

// A text ends at its first zero byte.
inline MapItemView TextItem(std::optional<std::string_view> text) {
  if (text) text = text->substr(0, text->find('\0'));
  return {MapKind::kText, 0, text};
}

inline MapItemView BytesItem(std::optional<std::string_view> bytes) {
  return {MapKind::kBytes, 0, bytes};
}

inline MapItem CopyOf(const MapItemView& item) {
  return {item.kind, item.integer, std::optional<std::string>(item.bytes)};
}

inline MapItemView ViewOf(const MapItem& item) { return {item.kind, item.integer, item.bytes}; }

}  // namespace plugin
