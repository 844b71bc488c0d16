#include "plugin/host_api.h"

#include "devhost/host_functions.h"
#include "tests/support.h"

using namespace plugin;

namespace {

struct Bound {
  Bound() {
    devhost::hostCallHandler = [this](const devhost::HostCall& call) {
      log += call.function;
      for (const std::string& argument : call.arguments) log += "," + argument;
      log += "\n";
      return answer;
    };
    REQUIRE(api->LoadTable(devhost::ApiTable()));
  }

  OwnedHostApi api = NewHostApi();
  std::string log;
  const char* answer = "答";
};

}  // namespace

TEST_CASE("HostApi's operations keep their slots") {
  using A = HostApi;
  CHECK(std::vector{SlotOf(&A::Destroy), SlotOf(&A::LoadTable), SlotOf(&A::SendGroupMessage),
                    SlotOf(&A::SendGroupMarkdown), SlotOf(&A::RespondInteraction),
                    SlotOf(&A::GetCachedGroups)} == std::vector<std::size_t>{0, 2, 8, 13, 22, 24});
}

TEST_CASE_FIXTURE(Bound, "each operation calls its host function with all arguments") {
  const std::string pairs[] = {"a", "b\"", "键", "d"};
  CHECK(api->OutputLog("1") == "答");
  CHECK(api->IsLoggedIn());
  api->GetBotId();
  api->GetBotName();
  api->GetBotAppId();
  api->SendGroupMessage("1", "2", "3", "4");
  api->SendGroupThumbnailArk("1", "2", "3", "4", "5", "6", "7", "8");
  api->SendGroupVoice("1");
  api->SendGroupVideo("1", "2");
  api->SendGroupRichMedia("1", "2", "3");
  api->SendGroupMarkdown("1", "2", "3", pairs, "5", "6");
  api->SendPrivateMessage("1", "2");
  api->SendPrivateVoice("1", "2", "3");
  api->SendPrivateVideo("1", "2", "3");
  api->SendPrivateRichMedia("1", "2", "3");
  api->SendPrivateMarkdown("1", "2", "3", std::span(pairs, 3), "5", "6");
  api->SendChannelMessage("1", "2", "3", "4");
  api->GetLatestMessageId();
  api->SetLatestMessageId("1");
  api->RespondInteraction("1", ResponseCode::kInCooldown);
  api->GetOnlineInfo();
  api->GetCachedGroups();
  CHECK(log == R"(输出日志,1
是否登录
取机器人id
取机器人名
取机器人appid
发送群消息,1,2,3,4
发送群缩略图ark,1,2,3,4,5,6,7,8
发送群语音,1,,
发送群视频,1,2,
发送群富媒体,1,2,3
发送群markdown,1,2,3,[{"key":"a","value":"b\""},{"key":"键","value":"d"}],5,6
发送单聊消息,1,2,,
发送单聊语音,1,2,3
发送单聊视频,1,2,3
发送单聊富媒体,1,2,3
发送单聊markdown,1,2,3,,5,6
发送频道消息,1,2,3,4
取最新消息id
置最新消息id,1
回应互动事件,1,2
取框架在线信息
取缓存全部群
)");

  answer = nullptr;
  CHECK((api->GetBotId().empty() && !api->IsLoggedIn()));
}

TEST_CASE_FIXTURE(Bound, "only a number is an address, and only its low 32 bits count") {
  const std::int64_t address = devhost::AddressOf("取机器人id");
  const std::pair<std::string, bool> rows[] = {
      {std::to_string(address) + ".75", true},
      {std::to_string(address - (1LL << 32)), true},
      {std::to_string(address + (1LL << 62)), true},
      {"\"" + std::to_string(address) + "\"", false},
      {"0", false},
      {"true", false},
      {"1e30", false},
  };
  const OwnedHostApi copy = api->Copy();
  for (const auto& [value, called] : rows) {
    REQUIRE(api->LoadTable(devhost::ApiTable({{"取机器人id", value}})));
    CHECK(copy->GetBotId() == (called ? "答" : ""));
  }
}
