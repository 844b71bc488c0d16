#pragma once

#include <cstdint>

#include "json/node.h"
#include "json/node_list.h"

// Sorting in place, without allocating.
namespace json {

// Below 0 when `a` sorts first, 0 when the two are equal, above 0 otherwise.
using Comparison = int (*)(void* a, void* b, std::intptr_t context);

// Compare member nodes by name, in the order of the user's locale.
int CompareKeysAsc(void* a, void* b, std::intptr_t context);
int CompareKeysDesc(void* a, void* b, std::intptr_t context);

// Reorders this object's own members only. False for any other node.
bool ObjectSortKeys(JsonNode* object, bool ascending);

void ListSort(NodeList* list, Comparison compare, std::intptr_t context, bool useShellSort);

// Sorts the positions from `first` to `last`, both included.
void QuickSortItems(void** items, std::int32_t count, Comparison compare, std::intptr_t context,
                    std::int32_t first, std::int32_t last);
void ShellSortItems(void** items, std::int32_t count, Comparison compare, std::intptr_t context);

}  // namespace json
