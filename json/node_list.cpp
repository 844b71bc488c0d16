/*
 * Keeps the items in one contiguous block and shifts the later ones on insertion and removal, so
 * their order holds. A missing list counts as empty, which makes the range checks refuse it as
 * well. Growing moves the items to a new block, so a pointer into `items` must be taken again
 * after an append or insertion.
 */
#include "json/node_list.h"

#include <algorithm>
#include <utility>

#include "json/container_heap.h"
#include "text/hash.h"

namespace json {
namespace {

bool Holds(const NodeList* list, std::int32_t position) {
  return position >= 0 && position < ListCount(list);
}

// The list's count when the item is not there.
std::int32_t PositionOf(const NodeList* list, const void* item) {
  // For a missing item among three this gives 3, which Holds refuses, so removing or replacing it
  // gives false.
  const auto items = ListItems(list);
  return static_cast<std::int32_t>(std::find(items.begin(), items.end(), item) - items.begin());
}

}  // namespace

OwnedList NewList(platform::Heap heap, std::int32_t capacity) {
  if (capacity < 0) return {};
  OwnedList list(NewContainerRecord<NodeList>(heap, capacity));
  if (!list) return {};
  list->items = FirstSlotsOf<void>(list.get());
  list->capacity = capacity;
  return list;
}

bool ListFree(NodeList* list) {
  if (!list) return false;
  FreeContainerRecord(list, list->items);
  return true;
}

std::int32_t ListAppend(NodeList* list, void* item) {
  if (!list || (list->count >= list->capacity && !ListGrow(list))) return -1;
  list->items[list->count] = item;
  return list->count++;
}

std::int32_t ListInsert(NodeList* list, std::int32_t position, void* item) {
  if (position < 0 || position > ListCount(list) || ListAppend(list, item) < 0) return -1;
  // Taken after the append, which may have moved the block. Inserting x at 1 in a, b, c first
  // gives a, b, c, x; then b and c move up, back to front because the ranges overlap, and x goes
  // to 1.
  void** end = list->items + list->count;
  std::copy_backward(list->items + position, end - 1, end);
  list->items[position] = item;
  return position;
}

bool ListSetAt(NodeList* list, std::int32_t position, void* item) {
  if (!Holds(list, position)) return false;
  list->items[position] = item;
  return true;
}

bool ListRemoveAt(NodeList* list, std::int32_t position) {
  if (!Holds(list, position)) return false;
  std::copy(list->items + position + 1, list->items + list->count, list->items + position);
  // Nulls the vacated last slot, which keeps the slots from `count` on null.
  list->items[--list->count] = nullptr;
  return true;
}

bool ListRemoveItem(NodeList* list, const void* item) {
  return ListRemoveAt(list, PositionOf(list, item));
}

bool ListReplaceItem(NodeList* list, const void* oldItem, void* newItem) {
  return ListSetAt(list, PositionOf(list, oldItem), newItem);
}

bool ListGrow(NodeList* list) {
  const std::int32_t capacity = list ? text::GrownSize(list->capacity) : 0;
  void** items = capacity ? platform::HeapAllocArray<void*>(capacity, list->heap) : nullptr;
  if (!items) return false;
  // The old block stays in use until the items are copied, so a failed allocation changes nothing.
  std::copy_n(list->items, list->count, items);
  FreeSlots(list, std::exchange(list->items, items));
  list->capacity = capacity;
  return true;
}

bool ListClearItems(NodeList* list) {
  if (!list) return false;
  // The slots beyond `count` are null already. The capacity stays for reuse.
  std::fill_n(list->items, list->count, nullptr);
  list->count = 0;
  return true;
}

std::int32_t ListToArray(const NodeList* list, std::vector<void*>& out) {
  // Without a list `out` keeps its old contents, although the result is 0.
  if (list) out.assign(list->items, list->items + list->count);
  return ListCount(list);
}

void* StackPop(NodeList* stack) {
  void* top = StackTop(stack);
  // On an empty stack the position is -1, which is refused, and the result is null.
  ListRemoveAt(stack, ListCount(stack) - 1);
  return top;
}

}  // namespace json
