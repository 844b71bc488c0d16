#pragma once

#include <cstdint>

#include "plugin/map/table.h"

// Tables as plain integers. Nobody can give an integer back, so a handle holds its table from
// when it is issued until it is first redeemed, or the module is unloaded. After that it stays
// good for as long as any map refers to the table, and never comes to mean another one.
namespace plugin {

using MapHandle = std::int32_t;

// 0 for no table. May throw std::bad_alloc.
MapHandle IssueHandle(const SharedTable& table);

// None for 0, and for a table that is gone.
SharedTable RedeemHandle(MapHandle handle);

}  // namespace plugin
