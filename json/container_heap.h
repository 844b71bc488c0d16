#pragma once

#include <algorithm>
#include <cstdint>

#include "platform/heap.h"

// The memory of a list or table; `Container` has the fields `heap` and `ownsHeap`.
//
// A container that is given no heap makes a private one, and gives all of it back at once. Its
// first pointer slots lie right behind its record, in the same block, since most never outgrow
// them.
namespace json {

template <class Item, class Container>
Item** FirstSlotsOf(Container* container) {
  return reinterpret_cast<Item**>(container + 1);
}

template <class Container>
Container* NewContainerRecord(platform::Heap heap, std::int32_t slotCount) {
  const std::uint64_t size =
      sizeof(Container) + std::uint64_t{sizeof(void*)} * std::max(slotCount, 1);
  if (size > INT32_MAX) return nullptr;
  const bool ownsHeap = heap == nullptr;
  if (ownsHeap) heap = platform::CreatePrivateHeap();
  if (!heap) return nullptr;

  void* block = platform::HeapAllocZero(size, heap);
  if (!block) {
    if (ownsHeap) platform::DestroyPrivateHeap(heap);
    return nullptr;
  }
  auto* container = new (block) Container{};
  container->heap = heap;
  container->ownsHeap = ownsHeap;
  return container;
}

template <class Container, class Item>
void FreeSlots(Container* container, Item** slots) {
  if (slots != FirstSlotsOf<Item>(container)) platform::HeapFreeBlock(slots, container->heap);
}

template <class Container, class Item>
void FreeContainerRecord(Container* container, Item** slots) {
  if (container->ownsHeap) {
    platform::DestroyPrivateHeap(container->heap);
  } else {
    FreeSlots(container, slots);
    platform::HeapFreeBlock(container, container->heap);
  }
}

}  // namespace json
