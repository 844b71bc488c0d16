#include "plugin/host_api.h"

#include "plugin/host_texts.h"

namespace plugin {
namespace {

const char* ForHost(const std::string& text) { return text.c_str(); }
std::int32_t ForHost(ResponseCode code) { return static_cast<std::int32_t>(code); }

}  // namespace

template <class Result, class... Arguments>
Result HostApi::Call(const char* name, const Arguments&... arguments) const {
  using Function = Result(__stdcall*)(decltype(ForHost(arguments))...);
  const auto address = static_cast<std::uint32_t>(table_->GetInteger(name));
  return address ? reinterpret_cast<Function>(address)(ForHost(arguments)...) : Result();
}

template <class... Arguments>
std::string HostApi::CallForText(const char* name, const Arguments&... arguments) const {
  return CopyHostText(Call<const char*>(name, arguments...));
}

std::string MarkdownParams(std::span<const std::string> pairTexts) {
  if (pairTexts.empty() || pairTexts.size() % 2 != 0) return {};
  const json::OwnedValue params = json::NewJsonValue();
  if (!params || !params->Create()) return {};
  for (std::size_t at = 0; at < pairTexts.size(); ++at) {
    const std::string path = "[" + std::to_string(at / 2) + (at % 2 == 0 ? "].key" : "].value");
    if (!params->SetString(path, pairTexts[at])) return {};
  }
  return params->ToText();
}

void DestroyHostApi(HostApi* api) { api->Destroy(); }

OwnedHostApi NewHostApi() { return HostApi::WithTable(json::NewJsonValue()); }

OwnedHostApi HostApi::WithTable(json::OwnedValue table) {
  return OwnedHostApi(table ? new (std::nothrow) HostApi(std::move(table)) : nullptr);
}

void HostApi::ReleaseTable() { table_->Clear(); }

void HostApi::Destroy() {
  ReleaseTable();
  delete this;
}

OwnedHostApi HostApi::Copy() const { return WithTable(table_->Copy()); }

bool HostApi::LoadTable(HostApiTable table) { return table_->Parse(table); }

std::string HostApi::OutputLog(Text text) const { return CallForText("输出日志", text); }

bool HostApi::IsLoggedIn() const { return Call<std::int32_t>("是否登录") != 0; }

std::string HostApi::GetBotId() const { return CallForText("取机器人id"); }

std::string HostApi::GetBotName() const { return CallForText("取机器人名"); }

std::string HostApi::GetBotAppId() const { return CallForText("取机器人appid"); }

std::string HostApi::SendGroupMessage(Text group, Text text, Text text3, Text text4) const {
  return CallForText("发送群消息", group, text, text3, text4);
}

std::string HostApi::SendGroupThumbnailArk(Text group, Text text2, Text text3, Text text4,
                                           Text text5, Text text6, Text text7, Text text8) const {
  return CallForText("发送群缩略图ark", group, text2, text3, text4, text5, text6, text7, text8);
}

std::string HostApi::SendGroupVoice(Text group, Text text2, Text text3) const {
  return CallForText("发送群语音", group, text2, text3);
}

std::string HostApi::SendGroupVideo(Text group, Text text2, Text text3) const {
  return CallForText("发送群视频", group, text2, text3);
}

std::string HostApi::SendGroupRichMedia(Text group, Text text2, Text text3) const {
  return CallForText("发送群富媒体", group, text2, text3);
}

std::string HostApi::SendGroupMarkdown(Text group, Text text2, Text text3, Pairs pairs,
                                       Text keyboard, Text text6) const {
  return CallForText("发送群markdown", group, text2, text3, MarkdownParams(pairs), keyboard, text6);
}

std::string HostApi::SendPrivateMessage(Text user, Text text, Text text3, Text text4) const {
  return CallForText("发送单聊消息", user, text, text3, text4);
}

std::string HostApi::SendPrivateVoice(Text user, Text text2, Text text3) const {
  return CallForText("发送单聊语音", user, text2, text3);
}

std::string HostApi::SendPrivateVideo(Text user, Text text2, Text text3) const {
  return CallForText("发送单聊视频", user, text2, text3);
}

std::string HostApi::SendPrivateRichMedia(Text user, Text text2, Text text3) const {
  return CallForText("发送单聊富媒体", user, text2, text3);
}

std::string HostApi::SendPrivateMarkdown(Text user, Text text2, Text text3, Pairs pairs,
                                         Text keyboard, Text text6) const {
  return CallForText("发送单聊markdown", user, text2, text3, MarkdownParams(pairs), keyboard,
                     text6);
}

std::string HostApi::SendChannelMessage(Text channel, Text text, Text text3, Text text4) const {
  return CallForText("发送频道消息", channel, text, text3, text4);
}

std::string HostApi::GetLatestMessageId() const { return CallForText("取最新消息id"); }

void HostApi::SetLatestMessageId(Text id) const { Call<void>("置最新消息id", id); }

std::string HostApi::RespondInteraction(Text interactionId, ResponseCode code) const {
  return CallForText("回应互动事件", interactionId, code);
}

std::string HostApi::GetOnlineInfo() const { return CallForText("取框架在线信息"); }

std::string HostApi::GetCachedGroups() const { return CallForText("取缓存全部群"); }

}  // namespace plugin
