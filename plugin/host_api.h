#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "json/value.h"
#include "platform/guard.h"

namespace plugin {

// What the platform is told about a press of a button.
enum class ResponseCode : std::int32_t { kAnswered = 0, kNotRunning = 1, kInCooldown = 2 };

// The text of a JSON object from the names of host functions to their addresses.
using HostApiTable = std::string_view;

class HostApi;

void DestroyHostApi(HostApi* api);
using OwnedHostApi = platform::Guard<HostApi*, DestroyHostApi>;

// Without a table; null when there is no memory.
OwnedHostApi NewHostApi();

// [{"key":…,"value":…},…] for keys and values in turn; empty for none or an odd number.
std::string MarkdownParams(std::span<const std::string> pairTexts);

// The host's functions, looked up by name at every call. One that the table lacks is not called
// and gives "" or false. Arguments named by their position mean what the host says they mean.
//
// The order of the virtual operations is fixed, and no other may come between them.
class HostApi final {
 public:
  using Text = const std::string&;
  using Pairs = std::span<const std::string>;

  virtual void Destroy();
  virtual OwnedHostApi Copy() const;  // Shares the table.

  // An empty text keeps the table; a faulty one empties it.
  virtual bool LoadTable(HostApiTable table);

  virtual std::string OutputLog(Text text) const;
  virtual bool IsLoggedIn() const;
  virtual std::string GetBotId() const;
  virtual std::string GetBotName() const;
  virtual std::string GetBotAppId() const;
  virtual std::string SendGroupMessage(Text group, Text text, Text text3 = {},
                                       Text text4 = {}) const;
  virtual std::string SendGroupThumbnailArk(Text group, Text text2, Text text3, Text text4,
                                            Text text5, Text text6, Text text7, Text text8) const;
  virtual std::string SendGroupVoice(Text group, Text text2 = {}, Text text3 = {}) const;
  virtual std::string SendGroupVideo(Text group, Text text2 = {}, Text text3 = {}) const;
  virtual std::string SendGroupRichMedia(Text group, Text text2 = {}, Text text3 = {}) const;
  virtual std::string SendGroupMarkdown(Text group, Text text2 = {}, Text text3 = {},
                                        Pairs pairs = {}, Text keyboard = {},
                                        Text text6 = {}) const;
  virtual std::string SendPrivateMessage(Text user, Text text, Text text3 = {},
                                         Text text4 = {}) const;
  virtual std::string SendPrivateVoice(Text user, Text text2 = {}, Text text3 = {}) const;
  virtual std::string SendPrivateVideo(Text user, Text text2 = {}, Text text3 = {}) const;
  virtual std::string SendPrivateRichMedia(Text user, Text text2 = {}, Text text3 = {}) const;
  virtual std::string SendPrivateMarkdown(Text user, Text text2 = {}, Text text3 = {},
                                          Pairs pairs = {}, Text keyboard = {},
                                          Text text6 = {}) const;
  virtual std::string SendChannelMessage(Text channel, Text text, Text text3 = {},
                                         Text text4 = {}) const;
  virtual std::string GetLatestMessageId() const;
  virtual void SetLatestMessageId(Text id) const;
  virtual std::string RespondInteraction(Text interactionId, ResponseCode code) const;
  virtual std::string GetOnlineInfo() const;
  virtual std::string GetCachedGroups() const;

 private:
  friend OwnedHostApi NewHostApi();

  explicit HostApi(json::OwnedValue table) : table_(std::move(table)) {}
  ~HostApi() = default;

  static OwnedHostApi WithTable(json::OwnedValue table);
  void ReleaseTable();

  template <class Result, class... Arguments>
  Result Call(const char* name, const Arguments&... arguments) const;

  template <class... Arguments>
  std::string CallForText(const char* name, const Arguments&... arguments) const;

  json::OwnedValue table_;
};

}  // namespace plugin
