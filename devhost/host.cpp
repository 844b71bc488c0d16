#include "devhost/host.h"

#include <cmath>
#include <stdexcept>

#include "platform/clock.h"
#include "platform/windows/find_function.h"

namespace devhost {
namespace {

constexpr char kBotId[] = "bot-1";
constexpr char kMessageId[] = "message-1";

// Seconds since 1970-01-01 08:00:00 by the local clock, which is how the real host counts.
std::int64_t HostTime() {
  return std::llround((platform::CurrentDate() - 25569) * 86400) - 8 * 3600;
}

template <class Function>
void Bind(HMODULE library, const std::string& name, Function& function) {
  function = platform::FindFunction<Function>(library, name.c_str());
  if (!function) throw std::runtime_error("the plug-in does not export " + name);
}

}  // namespace

Host::Host(const std::string& pluginFile)
    : library_(LoadLibraryA(pluginFile.c_str())), loginTime_(HostTime()) {
  if (!library_) {
    const DWORD error = GetLastError();
    throw std::runtime_error("cannot load " + pluginFile + ": error " + std::to_string(error) +
                             ", ANSI code page " + std::to_string(GetACP()));
  }
  Bind(Module(), "Disable", exports.disable);
  Bind(Module(), "Enable", exports.enable);
  Bind(Module(), "GetPluginVersion", exports.getPluginVersion);
  Bind(Module(), "Init", exports.init);
  Bind(Module(), "Setting", exports.setting);
  Bind(Module(), "Uninit", exports.uninit);
  Bind(Module(), "onEventMsg", exports.onEventMsg);
  Bind(Module(), "onFriendMsg", exports.onFriendMsg);
  Bind(Module(), "onGroupMsg", exports.onGroupMsg);
  Bind(Module(), "onGuildMsg", exports.onGuildMsg);
  hostCallHandler = [this](const HostCall& call) { return Answer(call); };
}

Host::~Host() { hostCallHandler = nullptr; }

Host::Identity Host::Init(const std::string& apiTable) {
  char name[256] = "", author[256] = "";
  const bool accepted = exports.init(name, author, apiTable.c_str()) == 1;
  return {name, author, accepted};
}

int Host::GroupMessage(const std::string& group, const std::string& text) {
  return exports.onGroupMsg(kBotId, group.c_str(), "sender", kMessageId, text.c_str(), "", "", "");
}

int Host::PrivateMessage(const std::string& user, const std::string& text) {
  return exports.onFriendMsg(kBotId, user.c_str(), kMessageId, text.c_str(), "", "", "");
}

int Host::GuildMessage(const std::string& channel, const std::string& text) {
  return exports.onGuildMsg(kBotId, "guild", channel.c_str(), "sender", kMessageId, text.c_str(),
                            "", "", "", "");
}

int Host::PressButton(const std::string& chat, const std::string& user, const std::string& data) {
  const std::string interaction = "press-" + std::to_string(++presses_);
  return exports.onEventMsg(kBotId, "INTERACTION_CREATE", chat.c_str(), user.c_str(),
                            interaction.c_str(), data.c_str(), "");
}

const char* Host::Answer(const HostCall& call) {
  if (onCall) onCall(call);
  if (call.function.starts_with("发送")) ++messagesSent_;
  if (call.function != "取框架在线信息") return "ok";
  answer_ = R"({"botName":"小梧","appid":"102030405","sendNum":)" + std::to_string(messagesSent_) +
            R"(,"loginTime":)" + std::to_string(loginTime_) + R"(,"version":"3.2.1"})";
  return answer_.c_str();
}

}  // namespace devhost
