#pragma once

#include <functional>
#include <optional>
#include <string>

#include "kit/control_tree.h"

namespace kit {

// A top-level window without a system frame, for a thread whose message queue is somebody else's.
// When the object goes, nothing of it is left in the process. Where the lifetimes of two overlap,
// the later one must end first.
class Window {
 public:
  // Hidden and empty. Throws when the window cannot be made.
  explicit Window(const WindowDefinition& definition);
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;
  ~Window();

  void Add(const ControlDefinition& definition, std::function<void(int)> onEvent);

  template <class Kind>
  Kind& Find(std::wstring_view name) const {
    return tree_.Find<Kind>(name);
  }

  // Shows the window and dispatches the thread's messages until it has been destroyed, or until
  // WM_QUIT is next, which stays in the queue.
  void RunModal();

  // It exists and is not closing.
  bool IsOpen() const { return tree_.Handle() && !closing_; }

  void BringToFront() const;

  // A message box over the window. The text is GBK.
  void Tell(const std::string& title, const std::string& text) const;

  // Takes effect when the message loop next runs.
  void PostDestroy();
  void Destroy();

 private:
  static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

  // No value leaves the message to Windows.
  std::optional<LRESULT> OnMessage(UINT message, WPARAM wParam, LPARAM lParam);
  bool OnInput(UINT message, WPARAM wParam, LPARAM lParam);
  void OnPaint() const;
  Point ToClient(LPARAM screenPoint) const;

  static void Unregister(const wchar_t* className);

  platform::Guard<const wchar_t*, Unregister>
      registeredClass_;  // Null when an outer window has it.
  ControlTree tree_;
  bool closing_ = false;
};

}  // namespace kit
