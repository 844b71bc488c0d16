#pragma once

#include <windows.h>

#include <string>

#include "devhost/host_functions.h"
#include "platform/guard.h"

namespace devhost {

inline constexpr char kPluginFileName[] = "青梧客按钮.dll";

struct Exports {
  using Text = const char*;

  void(__stdcall* disable)();
  void(__stdcall* enable)();
  Text(__stdcall* getPluginVersion)();
  int(__stdcall* init)(char* name, char* author, Text apiTable);
  void(__stdcall* setting)();
  void(__stdcall* uninit)();
  int(__stdcall* onEventMsg)(Text, Text, Text, Text, Text, Text, Text);
  int(__stdcall* onFriendMsg)(Text, Text, Text, Text, Text, Text, Text);
  int(__stdcall* onGroupMsg)(Text, Text, Text, Text, Text, Text, Text, Text);
  int(__stdcall* onGuildMsg)(Text, Text, Text, Text, Text, Text, Text, Text, Text, Text);
};

// A stand-in for the chat-bot host: it has the plug-in loaded for as long as it exists, and
// reaches it through its exports only. There is one at a time. All texts are GBK.
class Host {
 public:
  struct Identity {
    std::string name;
    std::string author;
    bool tableAccepted;
  };

  // Throws std::runtime_error when the library or one of its exports is missing.
  explicit Host(const std::string& pluginFile = kPluginFileName);
  Host(const Host&) = delete;
  Host& operator=(const Host&) = delete;
  ~Host();

  Identity Init(const std::string& apiTable = ApiTable());

  int GroupMessage(const std::string& group, const std::string& text);
  int PrivateMessage(const std::string& user, const std::string& text);
  int GuildMessage(const std::string& channel, const std::string& text);

  // The interactions are numbered press-1, press-2 and so on.
  int PressButton(const std::string& chat, const std::string& user, const std::string& data);

  HMODULE Module() const { return library_.get(); }

  Exports exports{};

  // Told of each call that the plug-in makes.
  std::function<void(const HostCall&)> onCall;

 private:
  const char* Answer(const HostCall& call);

  platform::Guard<HMODULE, FreeLibrary> library_;
  std::int64_t loginTime_;
  int messagesSent_ = 0;
  int presses_ = 0;
  std::string answer_;
};

}  // namespace devhost
