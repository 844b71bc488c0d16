#include "platform/heap.h"

#include <windows.h>

namespace platform {

Heap ProcessHeap() noexcept { return static_cast<Heap>(GetProcessHeap()); }

Heap CreatePrivateHeap() noexcept { return static_cast<Heap>(HeapCreate(0, 0, 0)); }

void DestroyPrivateHeap(Heap heap) noexcept { HeapDestroy(heap); }

void* HeapAllocZero(std::size_t size, Heap heap) noexcept {
  return HeapAlloc(heap ? heap : ProcessHeap(), HEAP_ZERO_MEMORY, size);
}

void HeapFreeBlock(void* block, Heap heap) noexcept {
  if (block) HeapFree(heap ? heap : ProcessHeap(), 0, block);
}

}  // namespace platform
