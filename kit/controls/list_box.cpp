/*
 * Keeps the rows of a list, its selection and its scroll position, and turns mouse, wheel and keys
 * into changes of them. Scrolling goes through ScrollTo, which clamps and repaints; the user's
 * choices go through Pick, which also raises the event. Changing rows from code moves the
 * selection along silently.
 */
#include "kit/controls/list_box.h"

namespace kit {
namespace {

using Part = ScrollBar::Part;

constexpr int kRowsPerNotch = 3;
constexpr int kFirstRepeatMs = 400;
constexpr int kRepeatMs = 50;

}  // namespace

void SuperListboxEx::InsertItem_SuperListboxEx(int position, int count, int heightPercent) {
  if (position < 0 || position > GetItemCount_SuperListboxEx() || count <= 0) return;
  rows_.insert(rows_.begin() + position, count, {});
  // At 75 percent a row is 48 * 75 / 100 = 36 high. The minimum of 1 matters because other methods
  // divide by the height.
  rowHeight_ = std::max(kHeadingHeight * heightPercent / 100, 1);
  // The selection stays on its row: with row 3 current, two rows inserted at 1 make it 5. kNoRow
  // is below any valid position and stays as it is.
  if (currentRow_ >= position) currentRow_ += count;
  if (IsVisible()) ScrollIntoView(position);
}

void SuperListboxEx::DeleteItem_SuperListboxEx(int row, int count) {
  if (!HasRow(row) || count <= 0) return;
  count = std::min(count, GetItemCount_SuperListboxEx() - row);
  rows_.erase(rows_.begin() + row, rows_.begin() + row + count);
  // After deleting rows 2 to 4, a current row 6 becomes 3, a current row 3 becomes kNoRow, and a
  // current row 1 stays.
  if (currentRow_ >= row) currentRow_ = currentRow_ >= row + count ? currentRow_ - count : kNoRow;
  // Clamps again, since the old first row may now lie past the end.
  ScrollTo(firstRow_);
}

void SuperListboxEx::SetItemTitle_SuperListboxEx(int row, int column, const std::string& text) {
  if (!HasRow(row) || column != 0) return;
  rows_[row] = text::GbkToWide(text);
  Invalidate();
}

std::string SuperListboxEx::GetItemTitle_SuperListboxEx(int row, int column) const {
  return HasRow(row) && column == 0 ? text::WideBytesToText(rows_[row]) : "";
}

void SuperListboxEx::OnMouseDown(Point point) {
  mouse_ = point;
  heldPart_ = Bar().PartAt(point);
  thumbGrip_ = point.y - Bar().Thumb().top;
  if (const int step = Bar().StepOf(heldPart_)) {
    ScrollTo(firstRow_ + step);
    StartTimer(kFirstRepeatMs);
  } else if (RowAt(point) != kNoRow) {
    Pick(RowAt(point));
  }
}

void SuperListboxEx::OnMouseMove(Point point) {
  const Point previous = std::exchange(mouse_, point);
  if (IsPressed() && heldPart_ == Part::kThumb) {
    ScrollTo(Bar().FirstRowForThumbAt(point.y - thumbGrip_));
  } else if (RowAt(point) != RowAt(previous) || Bar().PartAt(point) != Bar().PartAt(previous)) {
    Invalidate();
  }
}

// An arrow or the track is being held down.
void SuperListboxEx::OnTimer() {
  if (!IsPressed() || Bar().StepOf(heldPart_) == 0) return;
  // The timer keeps running while the mouse is off the part, but scrolls only over it. Paging thus
  // stops once the thumb arrives under the mouse.
  if (Bar().PartAt(mouse_) == heldPart_) ScrollTo(firstRow_ + Bar().StepOf(heldPart_));
  StartTimer(kRepeatMs);
}

void SuperListboxEx::OnWheel(int delta) {
  constexpr int kDeltaPerRow = WHEEL_DELTA / kRowsPerNotch;
  wheelUnspent_ += delta;
  // With 40 units to a row, a delta of 50 scrolls up one row and leaves 10 for the next turn.
  ScrollTo(firstRow_ - wheelUnspent_ / kDeltaPerRow);
  wheelUnspent_ %= kDeltaPerRow;
}

void SuperListboxEx::OnKeyDown(int virtualKey, bool) {
  if (virtualKey == VK_UP) Pick(currentRow_ - 1);
  if (virtualKey == VK_DOWN) Pick(currentRow_ + 1);
  if (virtualKey == VK_PRIOR) Pick(currentRow_ - Bar().shown);
  if (virtualKey == VK_NEXT) Pick(currentRow_ + Bar().shown);
  if (virtualKey == VK_HOME) Pick(0);
  if (virtualKey == VK_END) Pick(GetItemCount_SuperListboxEx() - 1);
}

void SuperListboxEx::ScrollTo(int firstRow) {
  const ScrollBar bar = Bar();
  firstRow_ = std::clamp(firstRow, 0, std::max(bar.total - bar.shown, 0));
  Invalidate();
}

void SuperListboxEx::ScrollIntoView(int row) {
  // Moves no further than needed: with 10 rows shown, row 25 turns a first row of 0 into 16 and
  // one of 30 into 25.
  ScrollTo(std::clamp(firstRow_, row - Bar().shown + 1, row));
}

// The nearest row that exists.
void SuperListboxEx::Pick(int row) {
  if (rows_.empty()) return;
  currentRow_ = std::clamp(row, 0, GetItemCount_SuperListboxEx() - 1);
  ScrollIntoView(currentRow_);
  Raise(currentRow_);
}

}  // namespace kit
