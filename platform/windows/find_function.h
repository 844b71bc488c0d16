#pragma once

#include <windows.h>

namespace platform {

// A module's export as a pointer of type `Function`; null when there is none.
template <class Function>
Function FindFunction(HMODULE module, const char* name) {
  return reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(module, name)));
}

}  // namespace platform
