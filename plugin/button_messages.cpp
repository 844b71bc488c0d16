#include "plugin/button_messages.h"

#include <algorithm>

#include "config/keywords.h"
#include "platform/clock.h"
#include "platform/message_pump.h"
#include "plugin/globals.h"
#include "text/number_text.h"

namespace plugin {
namespace {

using config::ButtonSlot;
using MarkdownSender = decltype(&HostApi::SendGroupMarkdown);

// The ID comes from the operator and goes in as it is stored, unescaped.
std::string KeyboardJson(const std::string& buttonId) { return R"({"id":")" + buttonId + R"("})"; }

bool Answers(const ButtonSlot& slot, const std::string& message) {
  if (!config::IsSwitchOn(slot.SendSwitch())) return false;
  if (!config::IsSwitchOn(slot.KeywordMode())) return true;
  const auto keywords = config::ReadKeywords(slot);
  return std::ranges::find(keywords, message) != keywords.end();
}

void SendButton(MarkdownSender send, const std::string& targetId, const std::string& message,
                const ButtonSlot& slot) {
  const std::string keyboard = KeyboardJson(config::ReadSetting(slot.ButtonId()));
  if (!Answers(slot, message)) return;
  WaitProcessingEvents(text::IntFromText(config::ReadSetting(slot.SendDelay())));
  std::invoke(send, hostApi, targetId, "", "", HostApi::Pairs(), keyboard, "0");
}

}  // namespace

int OnFriendMessage(const HostTexts<7>& texts) {
  const std::string& userId = texts[1];
  const std::string& message = texts[3];
  for (const ButtonSlot& slot : config::kButtonSlots) SendButtonToUser(userId, message, slot);
  return 0;
}

int OnGroupMessage(const HostTexts<8>& texts) {
  const std::string& groupId = texts[1];
  const std::string& message = texts[4];
  for (const ButtonSlot& slot : config::kButtonSlots) SendButtonToGroup(groupId, message, slot);
  return 0;
}

void SendButtonToUser(const std::string& userId, const std::string& message,
                      const ButtonSlot& slot) {
  SendButton(&HostApi::SendPrivateMarkdown, userId, message, slot);
}

void SendButtonToGroup(const std::string& groupId, const std::string& message,
                       const ButtonSlot& slot) {
  SendButton(&HostApi::SendGroupMarkdown, groupId, message, slot);
}

void WaitProcessingEvents(std::int32_t milliseconds) {
  if (milliseconds <= 0) return;
  const std::uint32_t start = platform::TickCount();
  do {
    if (!platform::DispatchPendingMessages()) return;
  } while (platform::TickCount() - start <= static_cast<std::uint32_t>(milliseconds));
}

}  // namespace plugin
