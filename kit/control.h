#pragma once

#include <functional>

#include "kit/definition.h"
#include "kit/graphics/canvas.h"

namespace kit {

class ControlTree;

// A part of a window, without a window of its own. Its tree paints it and brings it its input.
// All points and rectangles are in the window's client coordinates.
class Control {
 public:
  Control(ControlTree& tree, const ControlDefinition& definition);
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;
  virtual ~Control() = default;

  const ControlDefinition& Definition() const { return definition_; }
  virtual Rect Bounds() const;
  bool IsVisible() const;
  void Invalidate() const;

  virtual void Paint(Canvas& canvas) = 0;

  // A control that takes no mouse is background: the window is dragged by it.
  virtual bool TakesMouse() const { return false; }
  virtual bool TakesFocus() const { return TakesMouse(); }

  // The system's window that gets the keys while this control has the focus, if it has one.
  virtual HWND NativeWindow() const { return nullptr; }

  // Moves arrive while the mouse is over the control, and from a press until its release.
  virtual void OnMouseDown(Point) {}
  virtual void OnMouseMove(Point) {}
  virtual void OnMouseUp(Point) {}
  virtual void OnWheel(int /*delta*/) {}
  virtual void OnKeyDown(int /*virtualKey*/, bool /*repeated*/) {}
  virtual void OnTabbedTo() {}
  virtual void OnNativeCommand(int /*notification*/) {}
  virtual void OnTimer() {}

  // Its place or its visibility may have changed.
  virtual void OnLayout() {}

  // The kind's one event. Only the user raises it: setting a property never does.
  std::function<void(int argument)> onEvent;

 protected:
  virtual bool ShowsPage(int /*page*/) const { return true; }

  void Raise(int argument = 0) const;

  // OnTimer comes once.
  void StartTimer(int milliseconds) const;

  bool IsHovered() const;
  bool IsPressed() const;
  bool HasFocus() const;
  bool ShowsFocus() const;  // It has the focus, and the keyboard is in use.

  const Palette& Colors() const;
  Image& ImageAt(std::size_t index) const;
  void DrawImage(Canvas& canvas, std::size_t index, const Rect& rect) const;

  // The definition's text, in a smaller size where its own would not fit.
  void WriteCaption(Canvas& canvas, const Rect& rect, Color color,
                    Align align = Align::kLeft) const;

  ControlTree& tree_;
  const ControlDefinition definition_;

 private:
  const Control* parent_;
};

}  // namespace kit
