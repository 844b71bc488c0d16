#pragma once

#include <optional>

#include "kit/controls/buttons.h"

// What stands in for the system's frame.
namespace kit {

// The background of the whole window, wherever its definition places it.
class WindowEx : public Control {
 public:
  using Control::Control;

  Rect Bounds() const override;
  void Paint(Canvas& canvas) override;
};

// One of the three that come with a WindowEx, and share its definition.
class CaptionButton : public Clickable {
 public:
  enum class Role { kClose, kMaximise, kMinimise };  // From the right.
  static constexpr Role kRoles[] = {Role::kClose, Role::kMaximise, Role::kMinimise};

  CaptionButton(ControlTree& tree, const ControlDefinition& skin, Role role)
      : Clickable(tree, skin), role_(role) {}

  Rect Bounds() const override;
  bool TakesFocus() const override { return false; }
  void Paint(Canvas& canvas) override;

 private:
  int FirstImage() const;
  void OnClick() override;
  void MaximiseOrRestore();

  Role role_;
  std::optional<Rect> restoredPlace_;  // While this button has the window maximised.
};

}  // namespace kit
