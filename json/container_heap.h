#pragma once

#include "platform/heap.h"

// A container that is given no heap makes a private one, and gives all of it back at once.
// `Container` has the fields `heap` and `ownsHeap`.
namespace json {

template <class Container>
Container* NewContainerRecord(platform::Heap heap) {
  const bool ownsHeap = heap == nullptr;
  if (ownsHeap) heap = platform::CreatePrivateHeap();
  if (!heap) return nullptr;

  auto* container = platform::HeapAllocRecord<Container>(heap);
  if (container) {
    container->heap = heap;
    container->ownsHeap = ownsHeap;
  } else if (ownsHeap) {
    platform::DestroyPrivateHeap(heap);
  }
  return container;
}

template <class Container>
void FreeContainerRecord(Container* container, void* block) {
  if (container->ownsHeap) {
    platform::DestroyPrivateHeap(container->heap);
  } else {
    platform::HeapFreeBlock(block, container->heap);
    platform::HeapFreeBlock(container, container->heap);
  }
}

}  // namespace json
