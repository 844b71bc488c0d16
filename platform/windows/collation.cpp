#include "platform/collation.h"

#include <windows.h>

#include "platform/windows/utf16.h"

namespace platform {

int Collate(const char16_t* a, const char16_t* b) noexcept {
  return lstrcmpW(AsWchar(a), AsWchar(b));
}

// These two are what lstrcmpW and lstrcmpA do, for texts that need not end with a zero.
bool CollatesEqual(std::u16string_view a, std::u16string_view b) noexcept {
  return CompareStringW(GetThreadLocale(), 0, AsWchar(a.data()), a.size(), AsWchar(b.data()),
                        b.size()) == CSTR_EQUAL;
}

bool CollatesEqual(std::string_view a, std::string_view b) noexcept {
  return CompareStringA(GetThreadLocale(), LOCALE_USE_CP_ACP, a.data(), a.size(), b.data(),
                        b.size()) == CSTR_EQUAL;
}

}  // namespace platform
