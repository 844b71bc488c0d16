#pragma once

#include <array>
#include <string>

// The keys of 按钮ID.ini. Nobody keeps a copy: a value is read when it is needed, and written
// when it changes.
namespace config {

inline constexpr char kSettingsFileName[] = "按钮ID.ini";

// A switch is on exactly when it reads kSwitchOn. Only the running switch is on unless it reads
// kSwitchOff.
inline constexpr char kSwitchOn[] = "真";
inline constexpr char kSwitchOff[] = "假";

inline const char* SwitchValue(bool on) { return on ? kSwitchOn : kSwitchOff; }

struct Setting {
  std::string section;
  std::string key;
  std::string fallback = {};
};

struct ButtonSlot {
  Setting ButtonId() const { return {"按钮ID", Suffixed("按钮ID")}; }
  Setting SendSwitch() const { return {Suffixed("按钮配置"), "发送按钮"}; }
  Setting SendDelay() const { return {Suffixed("按钮配置"), "发送延迟"}; }
  Setting KeywordMode() const { return {Suffixed("按钮配置"), "关键词发送"}; }
  Setting KeywordList() const { return {"关键词", Suffixed("关键词列表")}; }

  std::string Suffixed(const char* name) const { return std::string(name) + suffix; }

  const char* suffix;
};

inline constexpr std::array<ButtonSlot, 3> kButtonSlots{{{""}, {"2"}, {"3"}}};

inline Setting Cooldown() { return {"按钮配置", "冷却CD"}; }
inline Setting AntiFloodSwitch() { return {"按钮配置", "防刷屏"}; }
inline Setting RunningSwitch() { return {"按钮配置", "运行状态", kSwitchOn}; }

// Rebuilds dataDir and gives the file's path.
std::string SettingsFile();

std::string ReadSetting(const Setting& setting);
bool IsSwitchOn(const Setting& setting);

// Once Init has named the plug-in, this creates the data directory if it is missing.
bool WriteSetting(const Setting& setting, const std::string& value);

}  // namespace config
