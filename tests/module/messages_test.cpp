#include "devhost/message_loop.h"
#include "tests/module/bot.h"

TEST_CASE_FIXTURE(Bot, "the slots that are on answer in order") {
  host.GroupMessage("g", "hi");
  CHECK(TakeCalls().empty());

  WriteAll(SettingsFile(),
           "[按钮ID]\r\n按钮ID=一\"\\\r\n按钮ID2=two\r\n按钮ID3=three\r\n"
           "[按钮配置]\r\n发送按钮=真\r\n发送延迟=-100\r\n"
           "[按钮配置2]\r\n发送按钮=1\r\n"
           "[按钮配置3]\r\n发送按钮=真\r\n发送延迟=abc\r\n");
  host.GroupMessage("g", "");
  CHECK(TakeCalls() == Texts{ButtonCall("一\"\\"), ButtonCall("three")});
  host.PrivateMessage("u", "hi");
  CHECK(TakeCalls().at(1) == R"(发送单聊markdown(u,,,,{"id":"three"},0))");
  host.GuildMessage("c", "hi");
  CHECK(TakeCalls().empty());
}

TEST_CASE_FIXTURE(Bot, "in keyword mode a slot answers exactly its keywords, once") {
  const std::string upToTheCut = "|" + Repeated("x", 10234) + "|";
  const struct {
    std::string list;
    const char* message;
    std::size_t answers;
  } rows[] = {
      {"|hi|菜单|菜单|", "菜单", 1},
      {"|hi|", "Hi", 0},
      {"|hi|", "hi ", 0},
      {"|", "", 0},
      {"||", "", 1},
      {"|a|last", "last", 1},
      {"|5\x80|菜单|", "菜单", 1},  // 0x80 is the euro sign.
      {upToTheCut + "abcdef|", "abc", 0},
      {upToTheCut + "abcdef|", "abcdef", 1},
      {KeywordListOf(65000) + "end|", "end", 1},
  };
  for (const auto& row : rows) {
    WriteAll(SettingsFile(),
             "[按钮配置2]\r\n发送按钮=真\r\n关键词发送=真\r\n[关键词]\r\n关键词列表2=" + row.list);
    host.GroupMessage("g", row.message);
    host.PrivateMessage("u", row.message);
    CHECK(TakeCalls().size() == 2 * row.answers);
  }
}

TEST_CASE_FIXTURE(Bot, "delays add up, and the host's work goes on inside them") {
  WriteAll(SettingsFile(),
           "[按钮ID]\r\n按钮ID=1\r\n按钮ID2=2\r\n"
           "[按钮配置]\r\n发送按钮=真\r\n发送延迟=１５０毫秒\r\n关键词发送=真\r\n"
           "[按钮配置2]\r\n发送按钮=真\r\n发送延迟=100\r\n"
           "[关键词]\r\n关键词列表=|slow|\r\n");
  const devhost::MessageLoop loop;
  loop.Post([&] {
    host.Init();
    host.exports.disable();
    host.PrivateMessage("u", "nested");
  });
  const DWORD start = GetTickCount();
  host.GroupMessage("g", "slow");
  CHECK(GetTickCount() - start > 250);
  CHECK(TakeCalls() ==
        Texts{R"(发送单聊markdown(u,,,,{"id":"2"},0))", ButtonCall("1"), ButtonCall("2")});
}

TEST_CASE_FIXTURE(Bot, "a backlog is answered in full, and only its first 32 wait") {
  constexpr int kBacklog = 3000, kWaiting = 32;
  Store("按钮配置", "发送按钮", "真");
  Store("按钮配置", "发送延迟", "1000");
  std::function<void(const std::string&)> deliver;
  SUBCASE("messages") {
    deliver = [&](const std::string& group) { host.GroupMessage(group, "hi"); };
  }
  SUBCASE("presses") {
    deliver = [&](const std::string& group) { host.PressButton(group, "u", "运行状态"); };
  }
  std::vector<int> answered;
  host.onCall = [&](const devhost::HostCall& call) {
    if (call.function.starts_with("发送")) answered.push_back(std::stoi(call.arguments[0]));
  };

  const devhost::MessageLoop loop;
  for (int group = 2; group <= kBacklog; ++group)
    loop.Post([&, group] { deliver(std::to_string(group)); });
  deliver("1");

  std::vector<int> expected;
  for (int group = kWaiting + 1; group <= kBacklog; ++group) expected.push_back(group);
  for (int group = kWaiting; group >= 1; --group) expected.push_back(group);
  CHECK((answered == expected));

  const DWORD start = GetTickCount();
  host.GroupMessage("0", "later");
  CHECK(GetTickCount() - start > 1000);
}

TEST_CASE_FIXTURE(Bot, "WM_QUIT stays in the host's queue") {
  Store("按钮配置", "发送按钮", "真");
  Store("按钮配置", "发送延迟", "30");
  PostQuitMessage(7);
  host.GroupMessage("g", "hi");
  host.PressButton("g", "u", "运行状态");
  CHECK(TakeCalls().size() == 8);
  CHECK(devhost::MessageLoop::Run() == 7);
}
