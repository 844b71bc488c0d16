#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/guard.h"
#include "platform/heap.h"

// A growable list of pointers that owns nothing but its block. Positions count from 0. No list,
// a position out of range and lack of memory give -1, false or null, and change nothing.
namespace json {

struct NodeList {
  platform::Heap heap;
  std::int32_t count;
  void** items;  // The slots from `count` on are null.
  std::int32_t capacity;
  std::int32_t ownsHeap;
};

inline constexpr std::int32_t kDefaultListCapacity = 8;

// More items than this would not fit the address space of a 32-bit process.
inline constexpr std::int32_t kMaxListCount = INT32_MAX / 4;

bool ListFree(NodeList* list);
using OwnedList = platform::Guard<NodeList*, ListFree>;

// With a null heap the list gets a private one.
OwnedList NewList(platform::Heap heap, std::int32_t capacity = kDefaultListCapacity);

// Both give the item's position.
std::int32_t ListAppend(NodeList* list, void* item);
std::int32_t ListInsert(NodeList* list, std::int32_t position, void* item);

bool ListSetAt(NodeList* list, std::int32_t position, void* item);
bool ListRemoveAt(NodeList* list, std::int32_t position);

// Both act on the first slot that holds the item.
bool ListRemoveItem(NodeList* list, const void* item);
bool ListReplaceItem(NodeList* list, const void* oldItem, void* newItem);

bool ListGrow(NodeList* list);
bool ListClearItems(NodeList* list);

// May throw std::bad_alloc.
std::int32_t ListToArray(const NodeList* list, std::vector<void*>& out);

inline std::int32_t ListCount(const NodeList* list) { return list ? list->count : 0; }
inline std::int32_t ListItemCount(const NodeList* list) { return ListCount(list); }
inline platform::Heap ListHeap(const NodeList* list) { return list ? list->heap : nullptr; }

inline void* ListGet(const NodeList* list, std::int32_t position) {
  return position >= 0 && position < ListCount(list) ? list->items[position] : nullptr;
}

// Valid until the list changes.
inline std::span<void*> ListItems(const NodeList* list) {
  return list ? std::span(list->items, list->count) : std::span<void*>();
}

// The list as a stack. Its top is the last item, so that nothing has to move.
inline OwnedList NewStack(platform::Heap heap) { return NewList(heap); }
inline bool StackPush(NodeList* stack, void* item) { return ListAppend(stack, item) >= 0; }
inline void* StackTop(const NodeList* stack) { return ListGet(stack, ListCount(stack) - 1); }
void* StackPop(NodeList* stack);
inline bool StackFree(NodeList* stack) { return ListFree(stack); }

}  // namespace json
