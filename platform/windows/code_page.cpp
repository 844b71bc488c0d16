#include "platform/code_page.h"

#include <windows.h>

#include "platform/windows/utf16.h"

namespace platform {

std::u16string DecodeCodePage(std::string_view bytes, unsigned codePage) {
  const auto convert = [&](char16_t* out, int room) {
    return MultiByteToWideChar(codePage, 0, bytes.data(), bytes.size(), AsWchar(out), room);
  };
  std::u16string units(convert(nullptr, 0), u'\0');
  units.resize(convert(units.data(), units.size()));
  return units;
}

std::string EncodeCodePage(std::u16string_view units, unsigned codePage) {
  // A look-alike may mean something else: "|" would stand in for a broken bar. UTF-8 takes no flag.
  const DWORD flags = codePage == kGbkCodePage ? WC_NO_BEST_FIT_CHARS : 0;
  const auto convert = [&](char* out, int room) {
    return WideCharToMultiByte(codePage, flags, AsWchar(units.data()), units.size(), out, room,
                               nullptr, nullptr);
  };
  std::string bytes(convert(nullptr, 0), '\0');
  bytes.resize(convert(bytes.data(), bytes.size()));
  return bytes;
}

}  // namespace platform
