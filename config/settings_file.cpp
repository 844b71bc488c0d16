/*
 * Passes single settings to the INI functions, with the path rebuilt on each call so that a
 * changed directory or name takes effect at once.
 */
#include "config/settings_file.h"

#include "config/data_directory.h"
#include "config/ini_file.h"

namespace config {

std::string SettingsFile() {
  RebuildDataDir();
  return dataDir + kSettingsFileName;
}

std::string ReadSetting(const Setting& setting) {
  return ReadIniValue(SettingsFile(), setting.section, setting.key, setting.fallback);
}

bool IsSwitchOn(const Setting& setting) { return ReadSetting(setting) == kSwitchOn; }

bool WriteSetting(const Setting& setting, const std::string& value) {
  const std::string file = SettingsFile();
  // Relies on SettingsFile having just rebuilt dataDir. The result is ignored because the write
  // below reports failure itself.
  if (!pluginName.empty()) EnsureDirectory(dataDir);
  return WriteIniValue(file, setting.section, setting.key, value);
}

}  // namespace config
