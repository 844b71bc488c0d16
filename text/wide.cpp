#include "text/wide.h"

#include <algorithm>

namespace text {

Wide GbkToWide(std::string_view text, unsigned codePage) {
  return platform::DecodeCodePage(UpToZero(text), codePage);
}

std::string WideToText(const char16_t* text, unsigned codePage) {
  return platform::EncodeCodePage(ViewOf(text), codePage);
}

std::string WideBytesToText(WideView wide, unsigned codePage) {
  return platform::EncodeCodePage(UpToZero(wide), codePage);
}

HeapWide HeapCopyWide(WideView wide, platform::Heap heap) noexcept {
  return HeapCopyWideN(WideTextPointer(wide), WideLength(wide), heap);
}

HeapWide HeapCopyWideN(const char16_t* text, std::size_t count, platform::Heap heap) noexcept {
  HeapWide copy(platform::HeapAllocArray<char16_t>(count + 1, heap), {heap});
  if (copy) std::copy_n(text, count, copy.get());
  return copy;
}

}  // namespace text
