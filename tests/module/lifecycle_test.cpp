#include "tests/module/operator.h"

namespace {

// Calls an export with null arguments, on a stack that is `skew` bytes off a multiple of 16.
// Gives the bytes that the export took off the stack.
[[gnu::noinline]] int BytesRemovedBy(FARPROC function, int argumentCount, int skew) {
  int removed;
  asm volatile(
      "mov %%esp, %%edi\n"
      "and $-16, %%esp\n"
      "sub %%edx, %%esp\n"
      "1: push $0\n"
      "dec %%ecx\n"
      "jns 1b\n"
      "mov %%esp, %%esi\n"
      "call *%%eax\n"
      "xchg %%esp, %%edi\n"
      "sub %%esi, %%edi\n"
      : "=&D"(removed), "+a"(function), "+c"(argumentCount), "+d"(skew)
      :
      : "esi", "memory", "cc", "xmm0", "xmm1", "xmm2", "xmm3", "xmm4", "xmm5", "xmm6", "xmm7");
  return removed;
}

void ReleaseAddresses(void* start) { VirtualFree(start, 0, MEM_RELEASE); }

}  // namespace

TEST_CASE_FIXTURE(Bot, "the exports take null texts on any stack, and remove their arguments") {
  Store("按钮配置", "发送按钮", "真");
  const std::pair<int, int> argumentsByOrdinal[] = {{1, 0}, {2, 0}, {3, 0}, {4, 3},  {6, 0},
                                                    {7, 7}, {8, 7}, {9, 8}, {10, 10}};
  for (const int skew : {0, 4, 8, 12}) {
    for (const auto& [ordinal, count] : argumentsByOrdinal) {
      const FARPROC function = GetProcAddress(host.Module(), MAKEINTRESOURCEA(ordinal));
      CHECK(BytesRemovedBy(function, count, skew) == 4 * count);
    }
    CHECK(TakeCalls() ==
          Texts{R"(发送单聊markdown(,,,,{"id":""},0))", R"(发送群markdown(,,,,{"id":""},0))"});
  }
}

TEST_CASE_FIXTURE(LoadedBot, "before Init nothing is created and no host function is called") {
  CHECK(std::string(host.exports.getPluginVersion()) == "1.6");
  host.exports.enable();
  CHECK(host.GroupMessage("g", "hi") + host.PressButton("g", "u", "运行状态") == 0);
  CHECK(TakeCalls().empty());
  CHECK_FALSE(Exists(HostFolder() + "插件数据"));
}

TEST_CASE("loading moves to the host's directory, and unloading really unloads") {
  REQUIRE(SetCurrentDirectoryA("C:\\"));
  {
    devhost::Host host;
    host.PressButton("g", "u", "运行状态");
    host.exports.uninit();
  }
  char directory[MAX_PATH];
  GetCurrentDirectoryA(MAX_PATH, directory);
  CHECK(directory + std::string("\\") == HostFolder());
  CHECK(GetModuleHandleA(devhost::kPluginFileName) == nullptr);
}

TEST_CASE("a call outlives an unload inside it, and the plug-in can be loaded again") {
  using devhost::Exports;
  // Each has a copy of the library, since that stays in the process.
  const std::pair<std::string, void (*)(Exports)> rows[] = {
      {"in_a_delay.dll", [](Exports exports) { exports.onFriendMsg("", "u", "", "", "", "", ""); }},
      {"in_the_window.dll", [](Exports exports) { exports.setting(); }},
  };
  const devhost::MessageLoop loop;
  for (const auto& [name, call] : rows) {
    const std::string file = HostFolder() + name;
    WriteAll(file, ReadAll(HostFolder() + devhost::kPluginFileName));
    std::optional<devhost::Host> host(file);
    host->Init();
    host->exports.enable();
    WriteAll(SettingsFile(), "[按钮配置]\r\n发送按钮=真\r\n发送延迟=30\r\n");
    loop.Post([&] {
      host->exports.disable();
      host->exports.uninit();
      host.reset();
      if (const HWND window = Operator::Window()) PostMessageW(window, WM_CLOSE, 0, 0);
    });
    call(host->exports);
    REQUIRE_FALSE(host);

    int answers = 0;
    host.emplace(file).onCall = [&](const devhost::HostCall&) { ++answers; };
    host->Init();
    host->GroupMessage("g", "hi");
    CHECK(answers == 1);
  }
}

TEST_CASE_FIXTURE(LoadedBot,
                  "Init names the plug-in whatever the table, and Enable makes its folder") {
  std::string name(20, '#'), author(20, '#');
  CHECK(host.exports.init(name.data(), nullptr, "{") == 0);
  CHECK(host.exports.init(nullptr, author.data(), nullptr) == 1);
  CHECK(name == std::string("「青梧客」按钮\0#####", 20));
  CHECK(author == std::string("作者『青梧客』\0#####", 20));

  CHECK_FALSE(Exists(DataDir()));
  host.exports.enable();
  CHECK(Exists(DataDir()));
}

TEST_CASE_FIXTURE(Bot, "only a new table changes whether messages are answered") {
  Store("按钮配置", "发送按钮", "真");
  const auto answers = [&] { return host.GroupMessage("g", "hi") == 0 && !TakeCalls().empty(); };
  host.exports.disable();
  host.exports.uninit();
  CHECK(answers());
  CHECK((host.Init("").tableAccepted && answers()));
  CHECK((host.Init(R"({"输出日志":1})").tableAccepted && !answers()));
  CHECK((host.Init().tableAccepted && answers()));
  CHECK((!host.Init(devhost::ApiTable() + ",").tableAccepted && !answers()));
}

TEST_CASE_FIXTURE(Bot, "running out of memory does not reach the host") {
  constexpr std::size_t kChunk = 16 << 20;
  Store("按钮配置", "发送按钮", "真");
  const std::string huge(2 * kChunk, 'x');
  std::vector<platform::Guard<void*, ReleaseAddresses>> taken;
  while (void* chunk = VirtualAlloc(nullptr, kChunk, MEM_RESERVE, PAGE_NOACCESS))
    taken.emplace_back(chunk);

  CHECK(host.GroupMessage("g", huge) == 0);
  CHECK(host.exports.init(nullptr, nullptr, huge.c_str()) == 0);
  CHECK(TakeCalls().empty());

  taken.clear();
  host.GroupMessage("g", huge);
  CHECK(TakeCalls().size() == 1);
}
