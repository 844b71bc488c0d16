/*
 * Replaces the global operator new and delete and, while an action runs, sums the usable sizes of
 * the blocks held to find their peak.
 */
#include "bench/peak_memory.h"

#include <malloc.h>

#include <algorithm>
#include <new>

namespace {

bool tracking = false;
// Signed, because an action may free blocks from before tracking began and so take the sum below
// zero.
std::ptrdiff_t held = 0;
std::ptrdiff_t peak = 0;

}  // namespace

void* operator new(std::size_t size) {
  void* block = malloc(size);
  if (!block) throw std::bad_alloc();
  if (tracking) peak = std::max(peak, held += malloc_usable_size(block));
  return block;
}

void operator delete(void* block) noexcept {
  if (tracking) held -= malloc_usable_size(block);
  free(block);
}

void operator delete(void* block, std::size_t) noexcept { operator delete(block); }

namespace bench {

std::size_t PeakMemoryOf(const std::function<void()>& action) {
  held = peak = 0;
  tracking = true;
  action();
  tracking = false;
  return peak;
}

}  // namespace bench
