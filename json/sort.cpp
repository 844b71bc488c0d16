#include "json/sort.h"

#include <algorithm>

#include "json/member_table.h"
#include "platform/collation.h"

namespace json {
namespace {

struct CallCompare {
  Comparison compare;
  std::intptr_t context;
  int operator()(void* a, void* b) const { return compare(a, b, context); }
};

void SwapPointers(void*& a, void*& b) { std::swap(a, b); }

// Gives the place where the pivot, the median of three, ends up.
std::int32_t Partition(void** items, CallCompare compare, std::int32_t low, std::int32_t high) {
  const std::int32_t middle = low + (high - low) / 2;
  if (compare(items[low], items[high]) > 0) SwapPointers(items[low], items[high]);
  if (compare(items[middle], items[high]) > 0) SwapPointers(items[middle], items[high]);
  if (compare(items[middle], items[low]) > 0) SwapPointers(items[middle], items[low]);

  void* pivot = items[low];
  while (low < high) {
    while (low < high && compare(items[high], pivot) >= 0) --high;
    if (low < high) items[low++] = items[high];
    while (low < high && compare(items[low], pivot) <= 0) ++low;
    if (low < high) items[high--] = items[low];
  }
  items[low] = pivot;
  return low;
}

}  // namespace

int CompareKeysAsc(void* a, void* b, std::intptr_t) {
  return platform::Collate(AsNode(a)->key, AsNode(b)->key);
}

int CompareKeysDesc(void* a, void* b, std::intptr_t context) {
  return CompareKeysAsc(b, a, context);
}

bool ObjectSortKeys(JsonNode* object, bool ascending) {
  const MemberTable* members = MembersOf(object);
  if (!members) return false;
  ListSort(members->order, ascending ? CompareKeysAsc : CompareKeysDesc, 0, /*useShellSort=*/false);
  return true;
}

void ListSort(NodeList* list, Comparison compare, std::intptr_t context, bool useShellSort) {
  if (!list) return;
  if (useShellSort) {
    ShellSortItems(list->items, list->count, compare, context);
  } else {
    QuickSortItems(list->items, list->count, compare, context, 0, list->count - 1);
  }
}

void QuickSortItems(void** items, std::int32_t count, Comparison compare, std::intptr_t context,
                    std::int32_t first, std::int32_t last) {
  first = std::max(first, 0);
  last = std::min(last, count - 1);
  while (first < last) {
    // Only the smaller part recurses, which bounds the depth whatever the input.
    const std::int32_t pivot = Partition(items, {compare, context}, first, last);
    if (pivot - first < last - pivot) {
      QuickSortItems(items, count, compare, context, first, pivot - 1);
      first = pivot + 1;
    } else {
      QuickSortItems(items, count, compare, context, pivot + 1, last);
      last = pivot - 1;
    }
  }
}

void ShellSortItems(void** items, std::int32_t count, Comparison compare, std::intptr_t context) {
  std::int64_t gap = 0;
  while (gap < count) gap = 3 * gap + 1;
  for (; gap > 0; gap = (gap - 1) / 3) {
    for (std::int64_t next = gap; next < count; ++next) {
      for (auto at = next; at >= gap && compare(items[at], items[at - gap], context) < 0; at -= gap)
        SwapPointers(items[at], items[at - gap]);
    }
  }
}

}  // namespace json
