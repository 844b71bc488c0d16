#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/code_page.h"
#include "platform/heap.h"

// Wide text is UTF-16 and, like GBK text, ends at its first zero. The conversions give the empty
// text when they fail, and throw std::bad_alloc when there is no memory for the result.
namespace text {

using Wide = std::u16string;

// A default-constructed view is a wide without bytes: empty, and with no address.
using WideView = std::u16string_view;

// A zero-terminated copy on a heap; null when there was no memory.
using HeapWide = platform::HeapBlock<char16_t[]>;

template <class Unit>
constexpr std::basic_string_view<Unit> UpToZero(std::basic_string_view<Unit> text) {
  return text.substr(0, text.find(Unit{}));
}

// A view of zero-terminated text that may be absent.
inline WideView ViewOf(const char16_t* text) { return text ? WideView(text) : WideView(); }

inline std::size_t WideLength(WideView wide) { return UpToZero(wide).size(); }
inline const char16_t* WideTextPointer(WideView wide) { return wide.data(); }

Wide GbkToWide(std::string_view text, unsigned codePage = platform::kGbkCodePage);
std::string WideToText(const char16_t* text, unsigned codePage = platform::kGbkCodePage);
std::string WideBytesToText(WideView wide, unsigned codePage = platform::kGbkCodePage);

HeapWide HeapCopyWide(WideView wide, platform::Heap heap) noexcept;
HeapWide HeapCopyWideN(const char16_t* text, std::size_t count, platform::Heap heap) noexcept;

}  // namespace text
