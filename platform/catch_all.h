#pragma once

namespace platform {

// Runs `action` where no exception may pass: one that it throws becomes the result `failure`.
template <class Action, class Result>
auto CatchAll(Action&& action, Result failure) noexcept -> decltype(action()) {
  try {
    return action();
  } catch (...) {
    return failure;
  }
}

// The same where failure is the empty result: false, 0, null, "" or nothing.
template <class Action>
auto CatchAll(Action&& action) noexcept -> decltype(action()) {
  try {
    return action();
  } catch (...) {
    return decltype(action())();
  }
}

}  // namespace platform
