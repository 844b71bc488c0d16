#pragma once

#include <string_view>

// Comparing as the user's locale does. It is slow, so test for equal code units first.
namespace platform {

// Below 0, 0 or above 0. Case counts, but last: a, A, b, B.
int Collate(const char16_t* a, const char16_t* b) noexcept;

bool CollatesEqual(std::u16string_view a, std::u16string_view b) noexcept;
bool CollatesEqual(std::string_view a, std::string_view b) noexcept;

}  // namespace platform
