// Every block comes from operator new, where the sanitizers and the tests can see it.
#include "platform/heap.h"

#include <cstring>
#include <unordered_set>

namespace platform {

struct OpaqueHeap {
  std::unordered_set<void*> blocks;  // Kept for private heaps only.
};

namespace {

OpaqueHeap processHeap;

bool IsPrivate(Heap heap) { return heap && heap != &processHeap; }

}  // namespace

Heap ProcessHeap() noexcept { return &processHeap; }

Heap CreatePrivateHeap() noexcept { return new (std::nothrow) OpaqueHeap; }

void DestroyPrivateHeap(Heap heap) noexcept {
  for (void* block : heap->blocks) operator delete(block);
  delete heap;
}

void* HeapAllocZero(std::size_t size, Heap heap) noexcept {
  void* block = nullptr;
  try {
    block = operator new(size);
    if (IsPrivate(heap)) heap->blocks.insert(block);
    return std::memset(block, 0, size);
  } catch (const std::bad_alloc&) {
    operator delete(block);
    return nullptr;
  }
}

void HeapFreeBlock(void* block, Heap heap) noexcept {
  if (!block) return;
  if (IsPrivate(heap)) heap->blocks.erase(block);
  operator delete(block);
}

}  // namespace platform
