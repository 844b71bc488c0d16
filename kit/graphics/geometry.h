#pragma once

#include <algorithm>
#include <compare>
#include <cstdint>

namespace kit {

struct Point {
  int x = 0;
  int y = 0;
};

struct Size {
  auto operator<=>(const Size&) const = default;

  int width = 0;
  int height = 0;
};

struct Rect {
  constexpr int Right() const { return left + width; }
  constexpr int Bottom() const { return top + height; }
  constexpr Point Origin() const { return {left, top}; }
  constexpr Size Extent() const { return {width, height}; }
  constexpr bool IsEmpty() const { return width <= 0 || height <= 0; }

  constexpr bool Contains(Point point) const {
    return point.x >= left && point.x < Right() && point.y >= top && point.y < Bottom();
  }

  constexpr Rect Moved(Point by) const { return {left + by.x, top + by.y, width, height}; }

  constexpr Rect Inset(int x, int y) const {
    return {left + x, top + y, width - 2 * x, height - 2 * y};
  }

  // What is left without the first `x` columns.
  constexpr Rect RightOf(int x) const { return {left + x, top, width - x, height}; }

  constexpr Rect Centred(Size size) const {
    return {left + (width - size.width) / 2, top + (height - size.height) / 2, size.width,
            size.height};
  }

  constexpr Rect Intersection(const Rect& other) const {
    const int x = std::max(left, other.left), y = std::max(top, other.top);
    return {x, y, std::min(Right(), other.Right()) - x, std::min(Bottom(), other.Bottom()) - y};
  }

  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
};

struct Color {
  std::uint8_t red = 0;
  std::uint8_t green = 0;
  std::uint8_t blue = 0;
};

}  // namespace kit
