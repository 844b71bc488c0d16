#pragma once

#include "kit/graphics/geometry.h"

namespace kit {

class Control;
class ControlTree;

// Knows which control is under the mouse, which holds it and which has the keyboard, and hands
// each of them its input.
class InputRouter {
 public:
  explicit InputRouter(const ControlTree& tree) : tree_(tree) {}

  const Control* Hovered() const { return hovered_; }
  const Control* Captured() const { return captured_; }
  const Control* Focused() const { return focused_; }
  bool KeyboardInUse() const { return keyboardInUse_; }

  // The topmost control there that takes the mouse, or null.
  Control* ControlAt(Point point) const;

  void OnMouseMove(Point point);
  void OnMouseLeave();
  void OnMouseDown(Point point);
  void OnMouseUp(Point point);
  void OnCaptureLost();
  void OnWheel(Point point, int delta);
  void OnKeyDown(int virtualKey, bool repeated);

  // Null leaves the keyboard with the window itself.
  void Focus(Control* control);

  // The window has got the keyboard back.
  void RestoreFocus();

  void ForgetHiddenControls();

 private:
  void Tab(bool backward);

  const ControlTree& tree_;
  Control* hovered_ = nullptr;
  Control* captured_ = nullptr;
  Control* focused_ = nullptr;
  bool keyboardInUse_ = false;
};

}  // namespace kit
