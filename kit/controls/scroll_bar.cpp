/*
 * Converts between scroll positions and places on the bar, computing each from the four fields on
 * demand. Thumb and FirstRowForThumbAt are inverse mappings, up to rounding, and must change
 * together.
 */
#include "kit/controls/scroll_bar.h"

#include <cmath>

namespace kit {
namespace {

constexpr int kShortestThumb = 32;

int Scaled(int value, int numerator, int denominator) {
  // Working in double keeps the product from overflowing. A denominator of 0 or less means there
  // is nowhere to move, and gives 0.
  return denominator > 0 ? std::lround(static_cast<double>(value) * numerator / denominator) : 0;
}

}  // namespace

Rect ScrollBar::UpArrow() const { return {bounds.left, bounds.top, bounds.width, bounds.width}; }

Rect ScrollBar::DownArrow() const { return UpArrow().Moved({0, bounds.height - bounds.width}); }

Rect ScrollBar::Track() const { return bounds.Inset(0, bounds.width); }

Rect ScrollBar::Thumb() const {
  const Rect track = Track();
  const int height = std::max(Scaled(track.height, shown, total), kShortestThumb);
  // On a track of 400 with 10 of 100 rows shown, the thumb is 40 high; first row 45 puts it 360 *
  // 45 / 90 = 180 down.
  return {track.left, track.top + Scaled(track.height - height, first, total - shown), track.width,
          height};
}

ScrollBar::Part ScrollBar::PartAt(Point point) const {
  if (!IsNeeded() || !bounds.Contains(point)) return Part::kNone;
  if (UpArrow().Contains(point)) return Part::kUpArrow;
  if (DownArrow().Contains(point)) return Part::kDownArrow;
  if (Thumb().Contains(point)) return Part::kThumb;
  return point.y < Thumb().top ? Part::kPageUp : Part::kPageDown;
}

int ScrollBar::StepOf(Part part) const {
  if (part == Part::kUpArrow) return -1;
  if (part == Part::kDownArrow) return 1;
  if (part == Part::kPageUp) return -shown;
  return part == Part::kPageDown ? shown : 0;
}

int ScrollBar::FirstRowForThumbAt(int y) const {
  return Scaled(total - shown, y - Track().top, Track().height - Thumb().height);
}

}  // namespace kit
