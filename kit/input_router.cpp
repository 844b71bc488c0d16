#include "kit/input_router.h"

#include "kit/control_tree.h"

namespace kit {
namespace {

// Gives a role to another control; both then look different.
void Assign(Control*& role, Control* control) {
  if (role == control) return;
  if (role) role->Invalidate();
  if (control) control->Invalidate();
  role = control;
}

}  // namespace

Control* InputRouter::ControlAt(Point point) const {
  Control* topmost = nullptr;
  for (const auto& control : tree_.Controls()) {
    if (control->TakesMouse() && control->IsVisible() && control->Bounds().Contains(point))
      topmost = control.get();
  }
  return topmost;
}

void InputRouter::OnMouseMove(Point point) {
  TRACKMOUSEEVENT untilItLeaves{sizeof untilItLeaves, TME_LEAVE, tree_.Handle(), 0};
  TrackMouseEvent(&untilItLeaves);

  Control* under = ControlAt(point);
  Assign(hovered_, !captured_ || under == captured_ ? under : nullptr);
  if (Control* target = captured_ ? captured_ : hovered_) target->OnMouseMove(point);
}

void InputRouter::OnMouseLeave() { Assign(hovered_, nullptr); }

void InputRouter::OnMouseDown(Point point) {
  Control* control = ControlAt(point);
  if (!control) return;
  keyboardInUse_ = false;
  if (control->TakesFocus()) Focus(control);
  SetCapture(tree_.Handle());
  Assign(hovered_, control);
  Assign(captured_, control);
  control->OnMouseDown(point);
}

void InputRouter::OnMouseUp(Point point) {
  Control* control = captured_;
  if (!control) return;
  ReleaseCapture();
  OnCaptureLost();
  control->OnMouseUp(point);
}

void InputRouter::OnCaptureLost() { Assign(captured_, nullptr); }

void InputRouter::OnWheel(Point point, int delta) {
  if (Control* control = ControlAt(point)) control->OnWheel(delta);
}

void InputRouter::OnKeyDown(int virtualKey, bool repeated) {
  if (!std::exchange(keyboardInUse_, true) && focused_) focused_->Invalidate();
  if (virtualKey == VK_TAB) {
    Tab(GetKeyState(VK_SHIFT) < 0);
  } else if (focused_) {
    focused_->OnKeyDown(virtualKey, repeated);
  }
}

void InputRouter::Focus(Control* control) {
  Assign(focused_, control);
  RestoreFocus();
}

void InputRouter::RestoreFocus() {
  const HWND native = focused_ ? focused_->NativeWindow() : nullptr;
  const HWND wanted = native ? native : tree_.Handle();
  if (wanted && GetFocus() != wanted) SetFocus(wanted);
}

void InputRouter::ForgetHiddenControls() {
  if (hovered_ && !hovered_->IsVisible()) hovered_ = nullptr;
  if (captured_ && !captured_->IsVisible()) ReleaseCapture();
  if (focused_ && !focused_->IsVisible()) Focus(nullptr);
}

void InputRouter::Tab(bool backward) {
  std::vector<Control*> stops;
  for (const auto& control : tree_.Controls()) {
    if (control->TakesFocus() && control->IsVisible()) stops.push_back(control.get());
  }
  if (stops.empty()) return;
  if (backward) std::ranges::reverse(stops);

  const auto current = std::ranges::find(stops, focused_);
  Control* next = stops.end() - current > 1 ? current[1] : stops.front();
  Focus(next);
  next->OnTabbedTo();
}

}  // namespace kit
