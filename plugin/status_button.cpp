#include "plugin/status_button.h"

#include "config/data_directory.h"
#include "config/settings_file.h"
#include "plugin/cooldown.h"
#include "plugin/globals.h"
#include "plugin/machine_figures.h"
#include "plugin/status_report.h"
#include "plugin/time_figures.h"
#include "text/number_text.h"

namespace plugin {
namespace {

// The host is asked anew for each value, in this order.
StatusFacts GatherFacts() {
  return {.hostVersion = HostVersionIn(hostApi->GetOnlineInfo()),
          .diskTotalKb = DiskTotalKb(),
          .diskFreeKb = DiskFreeKb(),
          .botName = BotNameIn(hostApi->GetOnlineInfo()),
          .messagesSent = MessagesSentIn(hostApi->GetOnlineInfo()),
          .loginTime = text::Int64FromText(LoginTimeIn(hostApi->GetOnlineInfo())),
          .appId = AppIdIn(hostApi->GetOnlineInfo()),
          .now = text::Int64FromText(UnixTimeText()),
          .pluginName = config::pluginName,
          .pluginAuthor = pluginAuthor,
          .pluginVersion = GetVersionText(),
          .cpuPercent = CpuUsage()};
}

void OnStatusButton(const std::string& chatId, const std::string& userId,
                    const std::string& interactionId) {
  if (config::ReadSetting(config::RunningSwitch()) == config::kSwitchOff) {
    hostApi->RespondInteraction(interactionId, ResponseCode::kNotRunning);
    return;
  }

  // Gathering dispatches messages, so a second press may be accepted inside it. The cooldown is
  // tested afterwards, and sees that press.
  const std::string report = StatusReport(GatherFacts());
  if (config::IsSwitchOn(config::AntiFloodSwitch()) && !TryStartCooldown(userId)) {
    hostApi->RespondInteraction(interactionId, ResponseCode::kInCooldown);
    return;
  }

  hostApi->RespondInteraction(interactionId, ResponseCode::kAnswered);
  if (chatId == userId) {
    hostApi->SendPrivateMessage(userId, report, "", "0");
  } else {
    hostApi->SendGroupMessage(chatId, report, "", "0");
  }
}

}  // namespace

int OnEventMessage(const HostTexts<7>& texts) {
  const auto& [unusedFirst, type, chatId, userId, interactionId, buttonData, unusedLast] = texts;
  config::RebuildDataDir();
  if (type == "INTERACTION_CREATE" && buttonData == "运行状态")
    OnStatusButton(chatId, userId, interactionId);
  return 0;
}

}  // namespace plugin
