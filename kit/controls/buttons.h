#pragma once

#include "kit/control.h"

// The controls that are clicked, or worked with Space.
namespace kit {

class Clickable : public Control {
 public:
  using Control::Control;

  bool TakesMouse() const override { return true; }
  void OnMouseUp(Point point) override;
  void OnKeyDown(int virtualKey, bool repeated) override;

 protected:
  virtual void OnClick() { Raise(); }

  // Letting go now would be a click.
  bool IsPushed() const { return IsPressed() && IsHovered(); }

  Color AccentForState() const;
  void DrawFocus(Canvas& canvas, const Rect& rect, Color color, int radius) const;
};

class ButtonEx : public Clickable {
 public:
  using Clickable::Clickable;

  void Paint(Canvas& canvas) override;
};

class ImagebuttonEx : public Clickable {
 public:
  using Clickable::Clickable;

  void Paint(Canvas& canvas) override;
};

// A button with an icon and a caption that can stay selected.
class SuperbuttonEx : public Clickable {
 public:
  using Clickable::Clickable;

  void SetSelected(bool selected);
  void Paint(Canvas& canvas) override;

 private:
  bool selected_ = definition_.selected;
};

// A switch. Its event follows the change.
class ChoiceboxEx : public Clickable {
 public:
  using Clickable::Clickable;

  bool IsChecked() const { return checked_; }
  void SetChecked(bool checked);
  void Paint(Canvas& canvas) override;

 private:
  void OnClick() override;

  bool checked_ = false;
};

}  // namespace kit
