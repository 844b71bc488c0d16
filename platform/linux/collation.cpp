// Orders plain letters and digits as Windows does, and all else by code unit.
#include "platform/collation.h"

namespace platform {
namespace {

int ToLower(char16_t unit) { return unit >= u'A' && unit <= u'Z' ? unit - u'A' + u'a' : unit; }

}  // namespace

int Collate(const char16_t* a, const char16_t* b) noexcept {
  int byCase = 0;
  for (; *a || *b; ++a, ++b) {
    if (const int byLetter = ToLower(*a) - ToLower(*b)) return byLetter;
    if (byCase == 0) byCase = *b - *a;
  }
  return byCase;
}

bool CollatesEqual(std::u16string_view a, std::u16string_view b) noexcept { return a == b; }

bool CollatesEqual(std::string_view a, std::string_view b) noexcept { return a == b; }

}  // namespace platform
