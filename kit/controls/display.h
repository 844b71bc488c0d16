#pragma once

#include "kit/control.h"

// The controls that only show something.
namespace kit {

class LabelEx : public Control {
 public:
  using Control::Control;

  void Paint(Canvas& canvas) override;
};

// A picture, an animation, or a plain panel. An animation runs only while it is being painted.
class PictureBoxEx : public Control {
 public:
  using Control::Control;

  void Paint(Canvas& canvas) override;
  void OnTimer() override;

 private:
  int frame_ = 0;
  bool awaitingNextFrame_ = false;
};

// Shows the children of one page at a time. It has no tab strip, so the user never turns a page
// here, and its event is never raised.
class SelectthefolderEx : public Control {
 public:
  using Control::Control;

  // A page that does not exist is ignored.
  void SetCurrentPage(int page);

  void Paint(Canvas& canvas) override;

 private:
  bool ShowsPage(int page) const override { return page == currentPage_; }

  int currentPage_ = definition_.currentPage;
};

}  // namespace kit
