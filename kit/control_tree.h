#pragma once

#include <memory>
#include <stdexcept>
#include <vector>

#include "kit/control.h"
#include "kit/input_router.h"

namespace kit {

// The controls of one window in painting order, and what they share.
class ControlTree {
 public:
  explicit ControlTree(const WindowDefinition& definition);

  // Null before the window exists and after it is gone.
  HWND Handle() const { return window_; }
  void SetHandle(HWND window) { window_ = window; }

  Control& Add(const ControlDefinition& definition);

  // Throws std::logic_error when there is no such control of that kind.
  template <class Kind>
  Kind& Find(std::wstring_view name) const {
    for (const auto& control : controls_) {
      auto* found =
          control->Definition().name == name ? dynamic_cast<Kind*>(control.get()) : nullptr;
      if (found) return *found;
    }
    throw std::logic_error("no such control");
  }

  const std::vector<std::unique_ptr<Control>>& Controls() const { return controls_; }

  Rect ClientArea() const { return clientArea_; }

  // Where the controls are: all of the client area, or its middle while the window is maximised.
  Rect Stage() const;

  void Resize(Size size);

  // After a change of the window's size or of a current page.
  void Layout();

  void Invalidate(const Rect& rect) const;
  void Paint(HDC target, const Rect& area) const;

  void StartTimer(const Control& control, int milliseconds) const;
  void OnTimer(UINT_PTR id) const;
  void OnNativeCommand(HWND child, int notification) const;

  const Palette palette;
  ImageStore images;
  FontStore fonts;
  InputRouter input{*this};

 private:
  template <class Kind, class... Arguments>
  Control& Insert(const Arguments&... arguments);

  HWND window_ = nullptr;
  Size stageSize_;
  Rect clientArea_;
  std::vector<std::unique_ptr<Control>> controls_;
  std::ptrdiff_t topmostCount_ = 0;  // The caption buttons, which stay last.
};

}  // namespace kit
