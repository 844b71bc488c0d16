#include "platform/process.h"

#include <windows.h>

#include "platform/windows/this_module.h"

namespace platform {

std::string ExecutablePath() {
  for (std::string path(MAX_PATH, '\0');; path.resize(path.size() * 2)) {
    const DWORD length = GetModuleFileNameA(nullptr, path.data(), path.size());
    // A cut path ends one byte early where a double-byte character did not fit.
    if (length + 2 < path.size()) return path.substr(0, length);
  }
}

bool ChangeCurrentDirectory(const std::string& directory) {
  return SetCurrentDirectoryA(directory.c_str());
}

void PinThisModule() {
  HMODULE pinned;
  GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_PIN | GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS,
                     reinterpret_cast<LPCWSTR>(ThisModule()), &pinned);
}

}  // namespace platform
