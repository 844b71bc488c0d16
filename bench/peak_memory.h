#pragma once

#include <cstddef>
#include <functional>

namespace bench {

// The most bytes that the action holds from operator new at any one time.
std::size_t PeakMemoryOf(const std::function<void()>& action);

}  // namespace bench
