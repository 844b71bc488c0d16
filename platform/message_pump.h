#pragma once

#include <functional>

// The thread's message queue is the host's. Both loops dispatch its messages as its own loop
// would, so anything may run inside them, our exports included, and both leave WM_QUIT to it.
namespace platform {

// Returns as soon as the queue is empty or WM_QUIT is next. Inside 32 of these loops it dispatches
// nothing and gives false, so that a backlog cannot use up the host's stack.
bool DispatchPendingMessages();

// Sleeps between messages. Returns when the condition no longer holds or WM_QUIT is next.
void DispatchMessagesWhile(const std::function<bool()>& condition);

// True while one of the two loops is running further up the stack.
bool IsDispatching();

}  // namespace platform
