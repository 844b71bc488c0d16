#include "platform/message_pump.h"

#include <windows.h>

#include "platform/guard.h"

namespace platform {
namespace {

constexpr int kMostNestedLoops = 32;

int runningLoops = 0;

auto EnterLoop() {
  ++runningLoops;
  return ScopeExit([] { --runningLoops; });
}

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

bool DispatchPendingMessages() {
  if (runningLoops >= kMostNestedLoops) return false;
  const auto leave = EnterLoop();
  while (DispatchNext() == Next::kDispatched) continue;
  return true;
}

void DispatchMessagesWhile(const std::function<bool()>& condition) {
  const auto leave = EnterLoop();
  while (condition()) {
    const Next next = DispatchNext();
    if (next == Next::kQuit) return;
    if (next == Next::kNothing && condition()) WaitMessage();
  }
}

bool IsDispatching() { return runningLoops > 0; }

}  // namespace platform
