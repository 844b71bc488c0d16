#pragma once

#include <string>

#include "kit/control.h"

namespace kit {

// The system's single-line EDIT control inside a skinned frame, so that the input method, the
// selection, the clipboard and undo are the system's. Its event follows each change of the text.
class EditboxEx : public Control {
 public:
  // Throws std::runtime_error when the system's control cannot be made.
  EditboxEx(ControlTree& tree, const ControlDefinition& definition);

  // In GBK.
  std::string Text() const;
  void SetText(const std::string& text);

  void Paint(Canvas& canvas) override;
  bool TakesMouse() const override { return true; }
  HWND NativeWindow() const override { return edit_; }
  void OnTabbedTo() override;
  void OnNativeCommand(int notification) override;
  void OnLayout() override;

 private:
  static LRESULT CALLBACK Procedure(HWND edit, UINT message, WPARAM wParam, LPARAM lParam);

  // True for a message that the system's control is not to see.
  bool Intercept(UINT message, WPARAM wParam, LPARAM lParam);
  void SelectAll() const;
  void PasteFirstLine() const;

  HWND edit_;  // Goes with the window; null from then on.
  WNDPROC systemProcedure_ = nullptr;
  int lineHeight_ = 0;
  bool settingText_ = false;
};

// The answer to WM_CTLCOLOREDIT.
HBRUSH ColorEditText(HDC dc, const Palette& palette);

}  // namespace kit
