#include <bit>

#include "devhost/message_loop.h"
#include "tests/module/bot.h"

namespace {

struct StatusBot : Bot {
  // The code of the acknowledgement.
  char Press(const std::string& user) {
    host.PressButton("g", user, "运行状态");
    for (const std::string& call : TakeCalls()) {
      if (call.starts_with("回应互动事件")) return call[call.size() - 2];
    }
    return '?';
  }

  void UseCooldown() {
    Store("按钮配置", "防刷屏", "真");
    Store("按钮配置", "冷却CD", "600");
  }
};

// In milliseconds, of all processors together.
struct CpuTimes {
  CpuTimes operator-(const CpuTimes& other) const { return {idle - other.idle, all - other.all}; }

  double idle;
  double all;
};

CpuTimes ReadCpuTimes() {
  constexpr double kUnitsPerMillisecond = 10'000;
  SYSTEM_INFO system;
  GetSystemInfo(&system);
  FILETIME idle;
  REQUIRE(GetSystemTimes(&idle, nullptr, nullptr));
  return {.idle = std::bit_cast<std::uint64_t>(idle) / kUnitsPerMillisecond,
          .all = static_cast<double>(GetTickCount64() * system.dwNumberOfProcessors)};
}

}  // namespace

TEST_CASE_FIXTURE(StatusBot, "a press is acknowledged, then answered where it came from") {
  Store("按钮配置", "冷却CD", "600");
  host.PressButton("g", "u", "运行状态");
  Texts made = TakeCalls();
  REQUIRE(made.size() == 7);
  CHECK(Texts(made.begin(), made.begin() + 5) == Texts(5, "取框架在线信息()"));
  CHECK(made[5] == "回应互动事件(press-1,0)");
  CHECK(
      made[6].starts_with("发送群消息(g,──────────────\r\n┃官机昵称：小梧\r\n┃appid：102030405\r\n"
                          "┃发送消息数：0\r\n┃登录时长：\r\n┃0天0时0分"));
  CHECK(made[6].find("┃插件名称：「青梧客」按钮\r\n┃插件介绍：作者『青梧客』\r\n┃插件版本：1.6") !=
        made[6].npos);
  CHECK(made[6].ends_with("%\r\n──────────────,,0)"));

  host.PressButton("u", "u", "运行状态");
  CHECK(TakeCalls().at(6).starts_with("发送单聊消息(u,─"));
  CHECK_FALSE(Exists(CooldownFile()));
}

TEST_CASE_FIXTURE(StatusBot, "other events are ignored") {
  host.PressButton("g", "u", "运行状态 ");
  host.exports.onEventMsg("", "interaction_create", "g", "u", "i", "运行状态", "");
  CHECK(TakeCalls().empty());
}

TEST_CASE_FIXTURE(StatusBot, "only 假 turns the running switch off") {
  Store("按钮配置", "运行状态", "0");
  CHECK(Press("u") == '0');
  Store("按钮配置", "运行状态", "假");
  host.PressButton("g", "u", "运行状态");
  CHECK(TakeCalls() == Texts{"回应互动事件(press-2,1)"});
}

TEST_CASE_FIXTURE(StatusBot, "the cooldown runs from each user's last accepted press") {
  UseCooldown();
  CHECK(Press("u") == '0');
  const long long accepted = std::stoll(Stored("用户时间戳", "u", CooldownFile()));
  CHECK(Press("other") == '0');

  const auto pressedAgo = [&](long long seconds) {
    return "[用户时间戳]\r\nu=" + std::to_string(accepted - seconds) + "\r\n";
  };
  WriteAll(CooldownFile(), pressedAgo(560));
  host.PressButton("g", "u", "运行状态");
  const Texts refused = TakeCalls();
  CHECK((refused.size() == 6 && refused.back() == "回应互动事件(press-3,2)"));
  CHECK(ReadAll(CooldownFile()) == pressedAgo(560));

  WriteAll(CooldownFile(), pressedAgo(600));
  CHECK(Press("u") == '0');
  CHECK(Press("u") == '2');
}

TEST_CASE_FIXTURE(StatusBot, "no user ID escapes its cooldown or locks another user out") {
  UseCooldown();
  for (const char* user :
       {"x\r\nvictim", "victim", " victim", "a=b", "a", "a%3Db", "[d]", ";c", "\x81"}) {
    INFO(std::string(user));
    CHECK(Press(user) == '0');
    CHECK(Press(user) == '2');
  }
}

TEST_CASE_FIXTURE(StatusBot, "a press that overtakes another starts the cooldown for both") {
  UseCooldown();
  const devhost::MessageLoop loop;
  loop.Post([&] { host.PressButton("g", "u", "运行状态"); });
  host.Init();
  CHECK(TakeCalls().empty());  // Its CPU sample dispatches nothing.

  host.PressButton("g", "u", "运行状态");
  const Texts made = TakeCalls();
  CHECK(made.at(10) == "回应互动事件(press-2,0)");
  CHECK(made.back() == "回应互动事件(press-1,2)");
}

TEST_CASE_FIXTURE(StatusBot, "host functions may be missing or return null") {
  host.Init(devhost::ApiTable({{"回应互动事件", "null"}}));
  devhost::hostCallHandler = [&](const devhost::HostCall& call) {
    host.onCall(call);
    return nullptr;
  };
  host.PressButton("g", "u", "运行状态");
  const Texts made = TakeCalls();
  REQUIRE(made.size() == 6);
  CHECK(made[5].find("┃官机昵称：\r\n┃appid：\r\n") != made[5].npos);
}

TEST_CASE_FIXTURE(LoadedBot, "the first report measures the CPU since Init") {
  const CpuTimes beforeInit = ReadCpuTimes();
  host.Init();
  const CpuTimes afterInit = ReadCpuTimes();
  Sleep(1000);
  const CpuTimes beforePress = ReadCpuTimes();
  host.PressButton("g", "u", "运行状态");
  const CpuTimes afterPress = ReadCpuTimes();

  const std::string report = TakeCalls().at(6), label = "CPU占用率：";
  const int reported = std::stoi(report.substr(report.find(label) + label.size()));

  // The plug-in's span lies between these two, however long a busy machine holds either call up.
  const CpuTimes shortest = beforePress - afterInit, longest = afterPress - beforeInit;
  constexpr double kMargin = 10;
  CHECK(reported >= 100 - 100 * longest.idle / shortest.all - kMargin);
  CHECK(reported <= 100 - 100 * shortest.idle / longest.all + kMargin);
}
