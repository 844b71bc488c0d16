#pragma once

#include <compare>
#include <map>
#include <string_view>

#include "kit/graphics/gdi.h"

namespace kit {

struct Font {
  auto operator<=>(const Font&) const = default;

  std::wstring_view face;
  int pixels = 0;
  bool bold = false;
};

// The fonts of one window. Where a face is not installed, GDI takes another with Chinese glyphs.
class FontStore {
 public:
  HFONT Get(const Font& font);
  Size Measure(std::u16string_view text, const Font& font);

  // The font at its own size, or at the largest at which the text fits the room.
  Font Fitting(std::u16string_view text, Font font, Size room);

 private:
  std::map<Font, GdiObject<HFONT>> fonts_;
  MemoryDc dc_{CreateCompatibleDC(nullptr)};
};

}  // namespace kit
