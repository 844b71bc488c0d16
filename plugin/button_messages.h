#pragma once

#include <cstdint>
#include <string>

#include "config/settings_file.h"
#include "plugin/host_texts.h"

// The answer to chat messages: each of the three slots in turn may send its button message.
namespace plugin {

int OnFriendMessage(const HostTexts<7>& texts);
int OnGroupMessage(const HostTexts<8>& texts);

void SendButtonToUser(const std::string& userId, const std::string& message,
                      const config::ButtonSlot& slot);
void SendButtonToGroup(const std::string& groupId, const std::string& message,
                       const config::ButtonSlot& slot);

// Keeps the thread's window messages flowing, and never sleeps. Returns at once where it is nested
// too deeply to dispatch them.
void WaitProcessingEvents(std::int32_t milliseconds);

}  // namespace plugin
