#pragma once

#include <cstddef>
#include <limits>
#include <memory>
#include <new>
#include <type_traits>

namespace platform {

// A heap's handle. Wherever one is taken, null stands for the process heap.
using Heap = struct OpaqueHeap*;

Heap ProcessHeap() noexcept;

// A growable heap whose blocks all go at once with DestroyPrivateHeap. Null on failure.
Heap CreatePrivateHeap() noexcept;
void DestroyPrivateHeap(Heap heap) noexcept;

// A zero-filled block, or null when there is no memory.
void* HeapAllocZero(std::size_t size, Heap heap) noexcept;
inline void* HeapAllocInto(std::size_t size, Heap heap) noexcept {
  return HeapAllocZero(size, heap);
}

// A null block is ignored.
void HeapFreeBlock(void* block, Heap heap) noexcept;

// `count` zero-filled items; null also when their size would overflow.
template <class T>
T* HeapAllocArray(std::size_t count, Heap heap) noexcept {
  static_assert(std::is_trivial_v<T>);
  if (count > std::numeric_limits<std::size_t>::max() / sizeof(T)) return nullptr;
  return static_cast<T*>(HeapAllocZero(count * sizeof(T), heap));
}

// A zero-filled record, to be given back with HeapFreeBlock.
template <class T>
T* HeapAllocRecord(Heap heap) noexcept {
  static_assert(std::is_trivially_destructible_v<T>);
  void* block = HeapAllocZero(sizeof(T), heap);
  return block ? new (block) T{} : nullptr;
}

struct HeapDeleter {
  Heap heap = nullptr;
  void operator()(void* block) const noexcept { HeapFreeBlock(block, heap); }
};

template <class T>
using HeapBlock = std::unique_ptr<T, HeapDeleter>;

}  // namespace platform
