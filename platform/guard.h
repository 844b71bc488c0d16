#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace platform {

template <auto Close>
struct Closer {
  template <class Handle>
  void operator()(Handle handle) const noexcept {
    std::invoke(Close, handle);
  }
};

// Owns a handle or pointer and passes it to `Close` in the end, unless it is null.
template <class Handle, auto Close>
using Guard = std::unique_ptr<std::remove_pointer_t<Handle>, Closer<Close>>;

// Makes the second call of a pair when the scope ends.
template <class Action>
class [[nodiscard]] ScopeExit {
 public:
  explicit ScopeExit(Action action) : action_(std::move(action)) {}
  ScopeExit(const ScopeExit&) = delete;
  ScopeExit& operator=(const ScopeExit&) = delete;
  ~ScopeExit() { action_(); }

 private:
  Action action_;
};

}  // namespace platform
