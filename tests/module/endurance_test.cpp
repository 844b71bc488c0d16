// What the plug-in takes from the host's process, it gives back.
#include "devhost/message_loop.h"
#include "tests/module/operator.h"

namespace {

struct Usage {
  long heapBytes = 0;
  long heapBlocks = 0;
  int freeThreadSlots = 0;
  int gdiObjects = 0;
};

Usage MeasureUsage() {
  Usage usage;
  HANDLE heaps[64];
  for (DWORD count = GetProcessHeaps(std::size(heaps), heaps); count-- > 0;) {
    for (PROCESS_HEAP_ENTRY entry{}; HeapWalk(heaps[count], &entry);) {
      if (!(entry.wFlags & PROCESS_HEAP_ENTRY_BUSY)) continue;
      usage.heapBytes += entry.cbData;
      ++usage.heapBlocks;
    }
  }

  DWORD slots[2048];
  while ((slots[usage.freeThreadSlots] = TlsAlloc()) != TLS_OUT_OF_INDEXES) ++usage.freeThreadSlots;
  for (int at = 0; at < usage.freeThreadSlots; ++at) TlsFree(slots[at]);

  // Wine's GetGuiResources counts nothing, but its handles are small numbers.
  for (UINT_PTR handle = 1; handle <= 0xFFFF; ++handle)
    usage.gdiObjects += GetObjectType(reinterpret_cast<HGDIOBJ>(handle)) != 0;
  return usage;
}

void CheckNothingIsLeftBy(int rounds, const std::function<void()>& round) {
  constexpr int kWarmUpRounds = 3;
  for (int count = 0; count < kWarmUpRounds; ++count) round();
  MeasureUsage();
  const Usage before = MeasureUsage();
  for (int count = 0; count < rounds; ++count) round();
  const Usage after = MeasureUsage();

  REQUIRE((before.heapBlocks > 0 && before.gdiObjects > 0));
  CHECK(after.heapBytes == before.heapBytes);
  CHECK(after.heapBlocks == before.heapBlocks);
  CHECK(after.freeThreadSlots == before.freeThreadSlots);
  CHECK(after.gdiObjects == before.gdiObjects);
}

void StoreBusySettings() {
  const Bot creatingTheFolder;
  WriteAll(SettingsFile(),
           "[按钮ID]\r\n按钮ID=a button ID of some length\r\n"
           "[按钮配置]\r\n发送按钮=真\r\n关键词发送=真\r\n防刷屏=真\r\n冷却CD=0\r\n"
           "[按钮配置2]\r\n发送按钮=真\r\n[关键词]\r\n关键词列表=|hi|菜单|\r\n");
}

void Converse(devhost::Host& host) {
  host.exports.enable();
  host.GroupMessage("g", "菜单");
  host.PrivateMessage("u", "hi");
  host.PressButton("g", "u", "运行状态");
}

// Paints each page, then closes the window.
void VisitEveryPage() {
  const HWND window = Operator::Window();
  for (const POINT button : place::kPageButtons) {
    SendMessageW(window, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(button.x, button.y));
    SendMessageW(window, WM_LBUTTONUP, 0, MAKELPARAM(button.x, button.y));
    UpdateWindow(window);
  }
  SendMessageW(window, WM_CLOSE, 0, 0);
}

LRESULT CALLBACK RefuseWindows(int event, WPARAM, LPARAM) { return event == HCBT_CREATEWND; }

}  // namespace

TEST_CASE("100 loads and unloads") {
  StoreBusySettings();
  CheckNothingIsLeftBy(100, [] {
    devhost::Host host;
    host.Init();
    host.exports.getPluginVersion();
    Converse(host);
  });
}

TEST_CASE("1,000 rounds of message, press and Enable") {
  StoreBusySettings();
  devhost::Host host;
  host.Init();
  int calls = 0;
  // The stand-in's own answers grow with its count of messages.
  devhost::hostCallHandler = [&](const devhost::HostCall&) {
    ++calls;
    return R"({"botName":"a name of some length","sendNum":1,"version":"1"})";
  };
  CheckNothingIsLeftBy(1000, [&] { Converse(host); });
  CHECK(calls > 11 * 1000);
}

TEST_CASE("20 openings of the window, with the library loaded anew for each") {
  StoreBusySettings();
  const devhost::MessageLoop loop;
  CheckNothingIsLeftBy(20, [&] {
    devhost::Host host;
    host.Init();
    loop.Post(VisitEveryPage);
    host.exports.setting();
    WNDCLASSW windowClass;
    CHECK_FALSE(GetClassInfoW(host.Module(), kWindowClass, &windowClass));
  });
}

TEST_CASE("20 loads with an exception in each") {
  StoreBusySettings();
  platform::Guard<HMODULE, FreeLibrary> runtime;
  SUBCASE("alone in the host") {}
  SUBCASE("beside the compiler's shared runtime") {
    runtime.reset(LoadLibraryA(SHARED_RUNTIME_FILE));
    REQUIRE(runtime);
  }
  const platform::Guard<HHOOK, UnhookWindowsHookEx> hook(
      SetWindowsHookExW(WH_CBT, RefuseWindows, nullptr, GetCurrentThreadId()));
  REQUIRE(hook);
  CheckNothingIsLeftBy(20, [] {
    devhost::Host host;
    int answers = 0;
    host.onCall = [&](const devhost::HostCall&) { ++answers; };
    host.Init();
    host.exports.setting();
    host.GroupMessage("g", "hi");
    CHECK(answers == 2);
  });
}
