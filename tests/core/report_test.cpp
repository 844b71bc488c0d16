#include "plugin/cooldown.h"
#include "plugin/status_report.h"
#include "tests/support.h"
#include "text/gbk.h"

using namespace plugin;

namespace {

constexpr std::int64_t kNow = 1'800'000'000;

StatusFacts SomeFacts() {
  return {"3.2.1", 536870912, 1048575, "Bot01", "42",  kNow - 90061,
          "10203", kNow,      "名",    "者",    "1.6", -1};
}

std::string Line(const StatusFacts& facts, int number) {
  return std::string(text::Split(StatusReport(facts), "\r\n").at(number - 1));
}

}  // namespace

TEST_CASE("the whole report") {
  CHECK(StatusReport(SomeFacts()) ==
        "──────────────\r\n"
        "┃官机昵称：Bot01\r\n"
        "┃appid：10203\r\n"
        "┃发送消息数：42\r\n"
        "┃登录时长：\r\n"
        "┃1天1时1分1秒\r\n"
        "──────────────\r\n"
        "┃框架名称：萌尘框架\r\n"
        "┃框架版本：3.2.1\r\n"
        "┃插件名称：名\r\n"
        "┃插件介绍：者\r\n"
        "┃插件版本：1.6\r\n"
        "──────────────\r\n"
        "┃磁盘总空间：512.G\r\n"
        "┃磁盘剩余空间：0.99G\r\n"
        "┃CPU占用率：-1%\r\n"
        "──────────────");
}

TEST_CASE("durations and disk sizes") {
  StatusFacts facts = SomeFacts();
  const std::pair<std::int64_t, std::string> durations[] = {
      {0, "0天0时0分0秒"},   {59, "0天0时0分59秒"},       {60, "0天0时1分0秒"},
      {-5, "0天0时0分-4秒"}, {-4000, "0天0时0分-3999秒"}, {kNow, "20833天8时0分0秒"},
  };
  for (const auto& [seconds, expected] : durations) {
    facts.loginTime = kNow - seconds;
    CHECK(Line(facts, 6) == "┃" + expected);
  }

  const std::pair<std::int64_t, std::string> sizes[] = {
      {0, "0.G"},        {1, "0.00G"},          {104, "0.00G"}, {105, "0.00G"},
      {1572864, "1.5G"}, {1LL << 32, "4096.G"}, {-1, "未知"},
  };
  for (const auto& [kilobytes, expected] : sizes) {
    facts.diskFreeKb = kilobytes;
    CHECK(Line(facts, 15) == "┃磁盘剩余空间：" + expected);
  }
}

TEST_CASE("values are cut out of the online information by their markers") {
  const char* info =
      R"({"botName":"小梧","appid":"1","sendNum":42,"loginTime":7,"version":"3.2.1"})";
  CHECK(BotNameIn(info) + AppIdIn(info) + MessagesSentIn(info) + LoginTimeIn(info) == "小梧1427");
  CHECK(HostVersionIn(info) == "3.2.1");
  CHECK(BotNameIn("{\"botName\":\"B\x80\",\"appid\":\"1\"}") == "B\x80");  // The euro sign.
  CHECK(MessagesSentIn(R"({"sendNum":42})") == "42}");
  CHECK(HostVersionIn(R"({"version":"1","os_version":"2"})") == R"(1","os_)");
  CHECK(AppIdIn(R"({"appid": "1"})") + AppIdIn(R"(appid":")") + AppIdIn("") == "");
  CHECK(AppIdIn("\x81"
                R"(appid":"1","appid":"2")") == "2");
}

TEST_CASE("a user's key in the cooldown file") {
  const std::pair<const char*, const char*> rows[] = {
      {"A1B2-c_d e]誠", "A1B2-c_d e]誠"},
      {"a=b%\r\n\x7F", "a%3Db%25%0D%0A%7F"},
      {"[d[;", "%5Bd[;"},
      {";x", "%3Bx"},
      {"  x  ", "%20 x %20"},
      {"\x81=\x81", "%81%3D%81"},
      {"\x81[\xFFx", "\x81[%FFx"},
  };
  for (const auto& [userId, key] : rows) CHECK(CooldownKey(userId) == key);
}
