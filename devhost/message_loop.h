#pragma once

#include <windows.h>

#include <functional>

#include "platform/guard.h"

namespace devhost {

// Work for the host's thread, delivered as window messages. Like a real host's, it therefore also
// runs inside the plug-in's send delays and while its window is open.
class MessageLoop {
 public:
  // For the calling thread.
  MessageLoop();

  // From any thread.
  void Post(std::function<void()> task) const;

  // Until WM_QUIT; gives its exit code.
  static int Run();

 private:
  platform::Guard<HWND, DestroyWindow> window_;
};

// A thread that is waited for when the object goes.
class Thread {
 public:
  explicit Thread(std::function<void()> body);
  Thread(const Thread&) = delete;
  Thread& operator=(const Thread&) = delete;
  ~Thread();

 private:
  std::function<void()> body_;
  platform::Guard<HANDLE, CloseHandle> handle_;
};

}  // namespace devhost
