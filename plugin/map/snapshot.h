#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "plugin/map/table.h"

// A table as one block of bytes. Every number is a little-endian int32:
//
//   "hash", key kind, value kind, N
//   N pairs of key slot and value slot: an integer, or the offset of an item (0: absent)
//   the items: a text and its zero, or a byte array as 1, length, bytes
namespace plugin {

using MapSnapshot = std::string;

// Gives the snapshot's size, and writes it unless `out` is null. `out` must be zero-filled.
std::size_t SnapshotSizeOrWrite(const MapTable& table, char* out);

// The block may be anything. None unless all that it refers to lies within it.
SharedTable TableFromSnapshot(std::string_view block);

}  // namespace plugin
