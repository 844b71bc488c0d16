#include "kit/control_tree.h"

#include "kit/controls/buttons.h"
#include "kit/controls/display.h"
#include "kit/controls/edit_box.h"
#include "kit/controls/list_box.h"
#include "kit/controls/window_skin.h"

namespace kit {
namespace {

UINT_PTR TimerId(const Control& control) { return reinterpret_cast<UINT_PTR>(&control); }

}  // namespace

ControlTree::ControlTree(const WindowDefinition& definition)
    : palette(definition.palette),
      images(definition.loadImage),
      stageSize_(definition.placement.Extent()),
      clientArea_{0, 0, stageSize_.width, stageSize_.height} {}

template <class Kind, class... Arguments>
Control& ControlTree::Insert(const Arguments&... arguments) {
  auto control = std::make_unique<Kind>(*this, arguments...);
  return **controls_.insert(controls_.end() - topmostCount_, std::move(control));
}

Control& ControlTree::Add(const ControlDefinition& definition) {
  switch (definition.kind) {
    case ControlKind::kWindowEx:
      for (const CaptionButton::Role role : CaptionButton::kRoles) {
        Insert<CaptionButton>(definition, role);
        ++topmostCount_;
      }
      return Insert<WindowEx>(definition);
    case ControlKind::kSelectthefolderEx:
      return Insert<SelectthefolderEx>(definition);
    case ControlKind::kPictureBoxEx:
      return Insert<PictureBoxEx>(definition);
    case ControlKind::kLabelEx:
      return Insert<LabelEx>(definition);
    case ControlKind::kButtonEx:
      return Insert<ButtonEx>(definition);
    case ControlKind::kImagebuttonEx:
      return Insert<ImagebuttonEx>(definition);
    case ControlKind::kSuperbuttonEx:
      return Insert<SuperbuttonEx>(definition);
    case ControlKind::kChoiceboxEx:
      return Insert<ChoiceboxEx>(definition);
    case ControlKind::kEditboxEx:
      return Insert<EditboxEx>(definition);
    case ControlKind::kSuperListboxEx:
      return Insert<SuperListboxEx>(definition);
  }
  throw std::logic_error("no such kind of control");
}

Rect ControlTree::Stage() const {
  const Rect centred = clientArea_.Centred(stageSize_);
  return {std::max(centred.left, 0), std::max(centred.top, 0), centred.width, centred.height};
}

void ControlTree::Resize(Size size) {
  clientArea_ = {0, 0, size.width, size.height};
  Layout();
}

void ControlTree::Layout() {
  input.ForgetHiddenControls();
  Invalidate(clientArea_);
  for (const auto& control : controls_) control->OnLayout();
}

void ControlTree::Invalidate(const Rect& rect) const {
  const RECT native = ToNative(rect);
  if (window_) InvalidateRect(window_, &native, false);
}

void ControlTree::Paint(HDC target, const Rect& area) const {
  if (area.IsEmpty()) return;
  Canvas canvas(area);
  for (const auto& control : controls_) {
    if (!control->IsVisible() || !canvas.Touches(control->Bounds())) continue;
    const auto clip = canvas.Clip(control->Bounds());
    control->Paint(canvas);
  }
  canvas.ShowOn(target);
}

void ControlTree::StartTimer(const Control& control, int milliseconds) const {
  if (window_) SetTimer(window_, TimerId(control), milliseconds, nullptr);
}

void ControlTree::OnTimer(UINT_PTR id) const {
  for (const auto& control : controls_) {
    if (TimerId(*control) != id) continue;
    KillTimer(window_, id);
    control->OnTimer();
  }
}

void ControlTree::OnNativeCommand(HWND child, int notification) const {
  for (const auto& control : controls_) {
    if (child && control->NativeWindow() == child) control->OnNativeCommand(notification);
  }
}

}  // namespace kit
