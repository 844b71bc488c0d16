// Where the parts of a list are, and how they look. Only the rows in view cost anything.
#include "kit/control_tree.h"
#include "kit/controls/list_box.h"

namespace kit {
namespace {

using Part = ScrollBar::Part;

constexpr int kRadius = 8;
constexpr int kMargin = 6;
constexpr int kTextIndent = 12;
constexpr int kBarWidth = 18;
constexpr int kThumbWidth = 8;

// No row is wide enough for more, and fitting an ellipsis into a long text is slow.
constexpr std::size_t kMostUnitsShown = 200;

// The values index the definition's images, so they must keep the order given there.
enum ArrowImage { kUpDark, kUpLight, kDownDark, kDownLight };

}  // namespace

Rect SuperListboxEx::Body() const {
  const Rect bounds = Bounds();
  return Rect{bounds.left, bounds.top + kHeadingHeight, bounds.width,
              bounds.height - kHeadingHeight}
      .Inset(kMargin, kMargin);
}

// Built afresh from the current rows and position at each call, so it can't go stale, but a copy
// held across a scroll would. Only whole rows count as shown: a body 400 high with rows of 48
// shows 8. The minimum of 1 keeps paging and scrolling into view working in a body lower than one
// row.
ScrollBar SuperListboxEx::Bar() const {
  const Rect body = Body();
  return {.bounds = body.RightOf(body.width - kBarWidth),
          .total = GetItemCount_SuperListboxEx(),
          .shown = std::max(body.height / rowHeight_, 1),
          .first = firstRow_};
}

// Rows scrolled out above get a top above the body, so callers clip or check against Body. The
// width gives way to the bar only when there is one.
Rect SuperListboxEx::RowBounds(int row) const {
  const Rect body = Body();
  return {body.left, body.top + (row - firstRow_) * rowHeight_,
          body.width - (Bar().IsNeeded() ? kBarWidth + kMargin : 0), rowHeight_};
}

int SuperListboxEx::RowAt(Point point) const {
  const int row = firstRow_ + (point.y - Body().top) / rowHeight_;
  // Division rounds towards zero, so a point 10 above the body would count as the first row in
  // view; the check against Body rules that out. RowBounds leaves out the bar and the gap beside
  // it.
  return HasRow(row) && Body().Contains(point) && RowBounds(row).Contains(point) ? row : kNoRow;
}

void SuperListboxEx::Paint(Canvas& canvas) {
  const Rect bounds = Bounds();
  const Rect heading{bounds.left, bounds.top, bounds.width, kHeadingHeight};
  canvas.Fill(bounds, Colors().paper, kRadius);
  {
    const auto clip = canvas.Clip(heading);
    // Filling the whole rounded shape under the heading's clip rounds the top corners and leaves
    // the lower edge straight. The clip ends with this block, before the outline is drawn.
    canvas.Fill(bounds, Colors().accentTint, kRadius);
    WriteCaption(canvas, heading.RightOf(kMargin + kTextIndent), Colors().quietText);
  }
  canvas.Outline(bounds, HasFocus() ? Colors().accent : Colors().border, kRadius,
                 HasFocus() ? 2 : 1);

  const auto clip = canvas.Clip(Body());
  // Runs on to a last row that is only partly in view, which the clip cuts off.
  for (int row = firstRow_; HasRow(row) && RowBounds(row).top < Body().Bottom(); ++row)
    PaintRow(canvas, row);
  if (Bar().IsNeeded()) PaintBar(canvas);
}

void SuperListboxEx::PaintRow(Canvas& canvas, int row) const {
  const Rect bounds = RowBounds(row);
  const bool current = row == currentRow_;
  // The last mouse position is kept after the mouse leaves, so it means nothing unless the list is
  // hovered.
  if (current || (IsHovered() && row == RowAt(mouse_))) {
    canvas.Fill(bounds, current ? Colors().accent : Colors().accentTint, kMargin);
  } else {
    // The line is all there is to see of an empty row.
    canvas.Fill(Rect{bounds.left, bounds.Bottom() - 1, bounds.width, 1}.Inset(kTextIndent, 0),
                Colors().accentTint);
  }
  canvas.Write(text::WideView(rows_[row]).substr(0, kMostUnitsShown), bounds.Inset(kTextIndent, 0),
               tree_.fonts.Get(definition_.font), current ? Colors().onAccent : Colors().text);
}

void SuperListboxEx::PaintBar(Canvas& canvas) const {
  const ScrollBar bar = Bar();
  // While the button is down the held part stays lit, wherever the mouse goes.
  const Part active = IsPressed() ? heldPart_ : IsHovered() ? bar.PartAt(mouse_) : Part::kNone;
  const auto drawArrow = [&](const Rect& place, ArrowImage image) {
    DrawImage(canvas, image, place.Centred(ImageAt(image).NativeSize()));
  };
  drawArrow(bar.UpArrow(), active == Part::kUpArrow ? kUpDark : kUpLight);
  drawArrow(bar.DownArrow(), active == Part::kDownArrow ? kDownDark : kDownLight);

  // The bar is drawn (18 - 8) / 2 = 5 narrower on each side, yet PartAt still accepts its full
  // width.
  constexpr int kSide = (kBarWidth - kThumbWidth) / 2;
  canvas.Fill(bar.Track().Inset(kSide, 0), Colors().accentTint, kThumbWidth / 2);
  canvas.Fill(bar.Thumb().Inset(kSide, 0),
              active == Part::kThumb ? Colors().accent : Colors().border, kThumbWidth / 2);
}

}  // namespace kit
