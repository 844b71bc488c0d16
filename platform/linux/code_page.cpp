#include "platform/code_page.h"

#include <iconv.h>

#include <algorithm>

#include "platform/guard.h"

namespace platform {
namespace {

constexpr char kUtf16[] = "UTF-16LE";
constexpr std::size_t kMostUnitsPerUnit = 3;

std::string CharsetName(unsigned codePage) {
  return codePage == kUtf8CodePage ? "UTF-8" : "CP" + std::to_string(codePage);
}

template <class To, class From>
std::basic_string<To> Convert(std::basic_string_view<From> source, const std::string& from,
                              const std::string& to) {
  const auto isAscii = [](From unit) { return (unit & ~0x7F) == 0; };
  if (std::all_of(source.begin(), source.end(), isAscii)) return {source.begin(), source.end()};

  const iconv_t opened = iconv_open(to.c_str(), from.c_str());
  if (opened == reinterpret_cast<iconv_t>(-1)) return {};
  const Guard<iconv_t, iconv_close> converter(opened);

  std::basic_string<To> result(source.size() * kMostUnitsPerUnit, To{});
  char* in = const_cast<char*>(reinterpret_cast<const char*>(source.data()));
  char* out = reinterpret_cast<char*>(result.data());
  std::size_t inLeft = source.size() * sizeof(From);
  std::size_t outLeft = result.size() * sizeof(To);
  while (iconv(converter.get(), &in, &inLeft, &out, &outLeft) == static_cast<std::size_t>(-1)) {
    *reinterpret_cast<To*>(out) = '?';
    out += sizeof(To);
    outLeft -= sizeof(To);
    in += sizeof(From);
    inLeft -= sizeof(From);
  }
  result.resize(result.size() - outLeft / sizeof(To));
  return result;
}

}  // namespace

std::u16string DecodeCodePage(std::string_view bytes, unsigned codePage) {
  return Convert<char16_t>(bytes, CharsetName(codePage), kUtf16);
}

std::string EncodeCodePage(std::u16string_view units, unsigned codePage) {
  return Convert<char>(units, kUtf16, CharsetName(codePage));
}

}  // namespace platform
