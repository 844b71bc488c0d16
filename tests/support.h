#pragma once

#include <doctest/doctest.h>

#include <cstddef>
#include <cstring>
#include <ostream>
#include <string>
#include <string_view>

inline std::string Repeated(std::string_view piece, std::size_t count) {
  std::string text;
  while (count-- > 0) text += piece;
  return text;
}

// The place of a virtual operation in its class's table, as GCC and Clang encode it.
template <class Operation>
std::size_t SlotOf(Operation operation) {
  std::size_t offsetPlusOne;
  std::memcpy(&offsetPlusOne, &operation, sizeof offsetPlusOne);
  return (offsetPlusOne - 1) / sizeof(void*);
}
