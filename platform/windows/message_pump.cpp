#include "platform/message_pump.h"

#include <windows.h>

namespace platform {
namespace {

enum class Next { kDispatched, kNothing, kQuit };

Next DispatchNext() {
  MSG message;
  if (!PeekMessageW(&message, nullptr, 0, 0, PM_NOREMOVE)) return Next::kNothing;
  if (message.message == WM_QUIT) return Next::kQuit;

  // Peeking handles sent messages, so the queue may have changed between the two looks.
  if (!PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) return Next::kNothing;
  if (message.message == WM_QUIT) {
    PostQuitMessage(message.wParam);
    return Next::kQuit;
  }
  TranslateMessage(&message);
  DispatchMessageW(&message);
  return Next::kDispatched;
}

}  // namespace

void DispatchPendingMessages() {
  while (DispatchNext() == Next::kDispatched) continue;
}

void DispatchMessagesWhile(const std::function<bool()>& condition) {
  while (condition()) {
    const Next next = DispatchNext();
    if (next == Next::kQuit) return;
    if (next == Next::kNothing && condition()) WaitMessage();
  }
}

}  // namespace platform
