/*
 * Resizes a bitmap by averaging the source pixels that each new pixel covers, weighted by overlap.
 * Resample runs one horizontal pass twice, and each pass also swaps rows and columns, so the
 * second scales the height and turns the picture upright again.
 */
#include "kit/graphics/bitmap.h"

#include <cmath>

namespace kit {
namespace {

// The source pixels that make one new pixel, and the share of each.
struct Footprint {
  int first;
  std::vector<std::uint32_t> shares;
};

// Halving 4 pixels gives target 0 the range 0 to 2, two equal shares. Doubling 2 pixels gives
// target 1 the range 0.25 to 1.25, so shares of three quarters and one quarter.
Footprint FootprintOf(int target, int targetLength, int sourceLength) {
  const double scale = static_cast<double>(sourceLength) / targetLength;
  const double centre = (target + 0.5) * scale, reach = std::max(scale, 1.0) / 2;
  const double start = std::max(centre - reach, 0.0);
  const double end = std::min<double>(centre + reach, sourceLength);
  const auto shareUpTo = [&](double edge) {
    return std::lround((std::clamp(edge, start, end) - start) / (end - start) * kWhole);
  };

  Footprint footprint{static_cast<int>(start), {}};
  // Each share is the difference of two rounded running totals, so the shares add up to exactly
  // kWhole, which rounding them singly would not ensure.
  for (int source = footprint.first; source < end; ++source)
    footprint.shares.push_back(shareUpTo(source + 1) - shareUpTo(source));
  return footprint;
}

// Scales the rows to `length` and stores them as columns; done twice, it scales both ways.
Bitmap ScaleRowsAndTranspose(const Bitmap& source, int length) {
  std::vector<Footprint> footprints;
  for (int x = 0; x < length; ++x) footprints.push_back(FootprintOf(x, length, source.size.width));

  Bitmap result({source.size.height, length});
  for (int y = 0; y < source.size.height; ++y) {
    const Pixel* row = &source.pixels[y * source.size.width];
    for (int x = 0; x < length; ++x) {
      PixelSum sum;
      const Pixel* pixel = row + footprints[x].first;
      for (const std::uint32_t share : footprints[x].shares) sum.Add(*pixel++, share);
      result.pixels[x * result.size.width + y] = sum.Result();
    }
  }
  return result;
}

}  // namespace

Bitmap Resample(Bitmap source, Size size) {
  if (source.size == size) return source;
  if (source.pixels.empty() || size.width <= 0 || size.height <= 0) return Bitmap();
  return ScaleRowsAndTranspose(ScaleRowsAndTranspose(source, size.width), size.height);
}

}  // namespace kit
