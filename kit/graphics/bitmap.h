#pragma once

#include <cstdint>
#include <vector>

#include "kit/graphics/geometry.h"

namespace kit {

// 0xAARRGGBB, with the colours multiplied by the alpha.
using Pixel = std::uint32_t;

// A share of a pixel runs from 0 to this.
inline constexpr std::uint32_t kWhole = 256;

// Adds up weighted pixels, two channels at a time. The shares must not exceed kWhole together.
class PixelSum {
 public:
  void Add(Pixel pixel, std::uint32_t share) {
    redBlue_ += (pixel & kAlternate) * share;
    alphaGreen_ += (pixel >> 8 & kAlternate) * share;
  }

  Pixel Result() const { return (redBlue_ >> 8 & kAlternate) | (alphaGreen_ & ~kAlternate); }

 private:
  static constexpr std::uint32_t kAlternate = 0x00FF00FF;

  std::uint32_t redBlue_ = 0;
  std::uint32_t alphaGreen_ = 0;
};

struct Bitmap {
  explicit Bitmap(Size size = {}) : size(size), pixels(size.width * size.height) {}

  Size size;
  std::vector<Pixel> pixels;  // Row by row from the top.
};

// Averages all the source pixels under each new one, so that a picture stays smooth at a tenth of
// its size, which GDI+ does not promise on every system.
Bitmap Resample(Bitmap source, Size size);

}  // namespace kit
