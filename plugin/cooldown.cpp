#include "plugin/cooldown.h"

#include "config/data_directory.h"
#include "config/ini_file.h"
#include "config/settings_file.h"
#include "plugin/time_figures.h"
#include "text/gbk.h"
#include "text/number_text.h"

namespace plugin {
namespace {

constexpr char kFileName[] = "冷却CD.ini";
constexpr char kSection[] = "用户时间戳";
constexpr double kTolerance = 1e-7;

// As a double, so that no stored number can overflow the subtraction.
double Seconds(const std::string& number) { return text::Int64FromText(number); }

bool StartsWithDoubleByteCharacter(std::string_view text) {
  if (text.size() < 2) return false;
  const unsigned char lead = text[0], trail = text[1];
  return text::IsLeadByte(lead) && trail >= 0x40 && trail <= 0xFE && trail != 0x7F;
}

bool NeedsEscape(unsigned char byte, bool first, bool last) {
  if (byte == ' ') return first || last;
  if (byte == '[' || byte == ';') return first;
  return byte < ' ' || byte >= 0x7F || byte == '=' || byte == '%';
}

}  // namespace

bool TryStartCooldown(const std::string& userId) {
  const std::string file = config::dataDir + kFileName;
  const std::string key = CooldownKey(userId);
  const double now = Seconds(UnixTimeText());
  const double lastAccepted = Seconds(config::ReadIniValue(file, kSection, key));
  const double cooldown = Seconds(config::ReadSetting(config::Cooldown()));
  if ((now - lastAccepted) - cooldown < -kTolerance) return false;
  config::WriteIniValue(file, kSection, key, UnixTimeText());
  return true;
}

std::string CooldownKey(std::string_view userId) {
  constexpr char kHexDigits[] = "0123456789ABCDEF";
  std::string key;
  for (std::size_t at = 0; at < userId.size(); ++at) {
    const unsigned char byte = userId[at];
    if (StartsWithDoubleByteCharacter(userId.substr(at))) {
      key += userId.substr(at++, 2);
    } else if (NeedsEscape(byte, at == 0, at + 1 == userId.size())) {
      key += {'%', kHexDigits[byte / 16], kHexDigits[byte % 16]};
    } else {
      key += byte;
    }
  }
  return key;
}

}  // namespace plugin
