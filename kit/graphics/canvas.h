#pragma once

#include <string_view>

#include "kit/graphics/bitmap.h"
#include "kit/graphics/gdi.h"

namespace kit {

enum class Align { kLeft, kCentre };

// An off-screen copy of one area of a window, drawn in the window's coordinates and then shown at
// once. Text is GDI's; shapes and images are blended here, and so are smooth on every system.
class Canvas {
 public:
  // Throws std::bad_alloc when there is no memory for the area.
  explicit Canvas(const Rect& area);

  // Narrows drawing to `rect` for as long as the result lives.
  auto Clip(const Rect& rect) {
    return platform::ScopeExit(
        [this, previous = std::exchange(clip_, clip_.Intersection(rect))] { clip_ = previous; });
  }

  bool Touches(const Rect& rect) const { return !clip_.Intersection(rect).IsEmpty(); }

  void Fill(const Rect& rect, Color color, int radius = 0);
  void Outline(const Rect& rect, Color color, int radius, int thickness);
  void Line(Point from, Point to, Color color, float thickness);
  void Draw(const Bitmap& bitmap, Point at);

  // One line, centred vertically. What does not fit ends in an ellipsis.
  void Write(std::u16string_view text, const Rect& rect, HFONT font, Color color,
             Align align = Align::kLeft);

  void ShowOn(HDC target) const;

 private:
  Pixel* At(int x, int y) const { return pixels_ + (y - area_.top) * area_.width + x - area_.left; }

  // Paints the shape for which distance(x, y) is negative inside and positive outside.
  template <class Distance>
  void Shade(const Rect& bounds, Color color, Distance distance);

  Rect area_;
  Rect clip_;
  Pixel* pixels_ = nullptr;
  GdiObject<HBITMAP> bitmap_;
  MemoryDc dc_;  // Goes first, and so lets go of the bitmap.
};

}  // namespace kit
