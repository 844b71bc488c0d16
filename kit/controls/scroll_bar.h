#pragma once

#include "kit/graphics/geometry.h"

namespace kit {

// The geometry of a vertical scroll bar over `total` rows, of which `shown` are in view.
struct ScrollBar {
  enum class Part { kNone, kUpArrow, kPageUp, kThumb, kPageDown, kDownArrow };

  bool IsNeeded() const { return total > shown; }

  Rect UpArrow() const;
  Rect DownArrow() const;
  Rect Track() const;
  Rect Thumb() const;
  Part PartAt(Point point) const;

  // How many rows a click on the part scrolls.
  int StepOf(Part part) const;

  // The first row in view when the thumb's top is dragged to `y`; it may be out of range.
  int FirstRowForThumbAt(int y) const;

  Rect bounds;
  int total;
  int shown;
  int first;
};

}  // namespace kit
