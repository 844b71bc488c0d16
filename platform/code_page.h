#pragma once

#include <string>
#include <string_view>

// A conversion that fails gives the empty text. Lack of memory throws std::bad_alloc, so that it
// is never mistaken for an empty text.
namespace platform {

inline constexpr unsigned kGbkCodePage = 936;
inline constexpr unsigned kUtf8CodePage = 65001;

std::u16string DecodeCodePage(std::string_view bytes, unsigned codePage);

// A character that the code page lacks becomes its default character.
std::string EncodeCodePage(std::u16string_view units, unsigned codePage);

}  // namespace platform
