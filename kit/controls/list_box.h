#pragma once

#include <string>
#include <vector>

#include "kit/control.h"
#include "kit/controls/scroll_bar.h"
#include "text/wide.h"

namespace kit {

// A list of one column under a heading. Its event comes when the user picks a row, with that row.
// Rows and columns count from 0; a cell that does not exist reads as empty and cannot be set.
class SuperListboxEx : public Control {
 public:
  static constexpr int kNoRow = -1;

  using Control::Control;

  int CurrentRow() const { return currentRow_; }

  // From then on all rows are `heightPercent` percent as high as the heading. Rows that are
  // inserted while the list is on show are scrolled into view.
  void InsertItem_SuperListboxEx(int position, int count, int heightPercent);
  void DeleteItem_SuperListboxEx(int row, int count);
  int GetItemCount_SuperListboxEx() const { return static_cast<int>(rows_.size()); }

  // In GBK.
  void SetItemTitle_SuperListboxEx(int row, int column, const std::string& text);
  std::string GetItemTitle_SuperListboxEx(int row, int column) const;

  void Paint(Canvas& canvas) override;
  bool TakesMouse() const override { return true; }
  void OnMouseDown(Point point) override;
  void OnMouseMove(Point point) override;
  void OnWheel(int delta) override;
  void OnKeyDown(int virtualKey, bool repeated) override;
  void OnTimer() override;

 private:
  static constexpr int kHeadingHeight = 48;

  bool HasRow(int row) const { return row >= 0 && row < GetItemCount_SuperListboxEx(); }
  Rect Body() const;
  Rect RowBounds(int row) const;
  int RowAt(Point point) const;
  ScrollBar Bar() const;

  void ScrollTo(int firstRow);
  void ScrollIntoView(int row);
  void Pick(int row);

  void PaintRow(Canvas& canvas, int row) const;
  void PaintBar(Canvas& canvas) const;

  std::vector<text::Wide> rows_;
  int rowHeight_ = kHeadingHeight;
  int firstRow_ = 0;
  int currentRow_ = kNoRow;

  Point mouse_;
  ScrollBar::Part heldPart_ = ScrollBar::Part::kNone;
  int thumbGrip_ = 0;     // From the thumb's top to the mouse.
  int wheelUnspent_ = 0;  // What a fine wheel has turned, short of a row.
};

}  // namespace kit
