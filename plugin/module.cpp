// Loading and unloading. All of this runs under the loader lock.
#include <windows.h>

#include "platform/catch_all.h"
#include "plugin/lifecycle.h"

namespace __gnu_cxx {
void __freeres() noexcept;
}

namespace {

// The C++ runtime inside this library would leave its emergency pool for exceptions behind in
// the host. Constructed before every other object, this one is destroyed after them.
struct RuntimeCleanup {
  ~RuntimeCleanup() { __gnu_cxx::__freeres(); }
};

[[gnu::init_priority(101)]] const RuntimeCleanup runtimeCleanup;

}  // namespace

extern "C" BOOL WINAPI DllMain(HINSTANCE, DWORD reason, void*) {
  if (reason == DLL_PROCESS_ATTACH) return platform::CatchAll(plugin::OnLoad);
  if (reason == DLL_PROCESS_DETACH) plugin::ReleaseGlobals();
  return TRUE;
}
