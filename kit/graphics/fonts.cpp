#include "kit/graphics/fonts.h"

#include "platform/windows/utf16.h"

namespace kit {

HFONT FontStore::Get(const Font& font) {
  GdiObject<HFONT>& handle = fonts_[font];
  if (!handle) {
    LOGFONTW description{};
    description.lfHeight = -font.pixels;
    description.lfWeight = font.bold ? FW_BOLD : FW_NORMAL;
    description.lfCharSet = GB2312_CHARSET;
    font.face.copy(description.lfFaceName, LF_FACESIZE - 1);
    handle.reset(CreateFontIndirectW(&description));
  }
  return handle.get();
}

Size FontStore::Measure(std::u16string_view text, const Font& font) {
  const auto selected = Select(dc_.get(), Get(font));
  RECT extent{};
  DrawTextW(dc_.get(), platform::AsWchar(text.data()), text.size(), &extent,
            DT_CALCRECT | DT_SINGLELINE | DT_NOPREFIX);
  return FromNative(extent).Extent();
}

Font FontStore::Fitting(std::u16string_view text, Font font, Size room) {
  constexpr int kSmallest = 8;
  for (; font.pixels > kSmallest; --font.pixels) {
    const Size needed = Measure(text, font);
    if (needed.width <= room.width && needed.height <= room.height) break;
  }
  return font;
}

}  // namespace kit
