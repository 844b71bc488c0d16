#include "devhost/message_loop.h"

#include <memory>

#include "platform/catch_all.h"

namespace devhost {
namespace {

using Task = std::function<void()>;

constexpr UINT kRunTask = WM_APP;

LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message != kRunTask) return DefWindowProcW(window, message, wParam, lParam);
  platform::CatchAll(*std::unique_ptr<Task>(reinterpret_cast<Task*>(lParam)));
  return 0;
}

DWORD WINAPI RunThread(void* body) {
  platform::CatchAll(*static_cast<Task*>(body));
  return 0;
}

}  // namespace

MessageLoop::MessageLoop()
    : window_(
          CreateWindowW(L"STATIC", L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr)) {
  SetWindowLongPtrW(window_.get(), GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(Procedure));
}

void MessageLoop::Post(Task task) const {
  auto posted = std::make_unique<Task>(std::move(task));
  if (PostMessageW(window_.get(), kRunTask, 0, reinterpret_cast<LPARAM>(posted.get())))
    posted.release();
}

int MessageLoop::Run() {
  MSG message{};
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  return static_cast<int>(message.wParam);
}

Thread::Thread(Task body)
    : body_(std::move(body)), handle_(CreateThread(nullptr, 0, RunThread, &body_, 0, nullptr)) {}

Thread::~Thread() { WaitForSingleObject(handle_.get(), INFINITE); }

}  // namespace devhost
