#pragma once

// Our UTF-16 is char16_t, which means the same everywhere; Windows calls it wchar_t.
namespace platform {

inline const wchar_t* AsWchar(const char16_t* text) {
  return reinterpret_cast<const wchar_t*>(text);
}

inline wchar_t* AsWchar(char16_t* text) { return reinterpret_cast<wchar_t*>(text); }

}  // namespace platform
