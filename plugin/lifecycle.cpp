#include "plugin/lifecycle.h"

#include "config/data_directory.h"
#include "config/settings_file.h"
#include "platform/message_pump.h"
#include "platform/process.h"
#include "plugin/config_cache.h"
#include "plugin/globals.h"
#include "plugin/machine_figures.h"
#include "settings/settings_window.h"

namespace plugin {
namespace {

constexpr std::size_t kHostBufferSize = 256;

void FillHostBuffer(char* buffer, const std::string& text) {
  if (buffer) buffer[text.copy(buffer, kHostBufferSize - 1)] = '\0';
}

void Release(std::string& text) { std::string().swap(text); }

}  // namespace

bool OnLoad() {
  config::hostDirectory = config::DirectoryOf(platform::ExecutablePath());
  // Without the backslash, "C:" would mean wherever the process last was on that drive.
  platform::ChangeCurrentDirectory(config::hostDirectory + "\\");
  return ConstructGlobals();
}

bool ConstructGlobals() {
  buttonIdCache = NewTypedHashMap();
  hostApi = NewHostApi();
  return buttonIdCache && hostApi;
}

void ReleaseGlobals() {
  buttonIdCache.reset();
  Release(config::pluginName);
  Release(pluginAuthor);
  Release(config::dataDir);
  hostApi.reset();
  Release(lastVersionText);
}

int OnInit(char* nameBuffer, char* authorBuffer, const std::string& apiTable) {
  config::pluginName = "「青梧客」按钮";
  pluginAuthor = "作者『青梧客』";
  config::RebuildDataDir();
  FillHostBuffer(nameBuffer, config::pluginName);
  FillHostBuffer(authorBuffer, pluginAuthor);
  TakeFirstCpuSample();
  return hostApi->LoadTable(apiTable) ? 1 : 0;
}

void OnEnable() {
  config::EnsureDirectory(config::dataDir);
  buttonIdCache->Create(MapKind::kText, MapKind::kText);
  LoadIniIntoCache(config::dataDir + config::kSettingsFileName);
}

void OnDisable() { buttonIdCache->Reset(); }

// The host may go on calling after this, so the globals stay until the library is unloaded.
void OnUninit() {
  // The host is about to free the code that a call further up the stack will return into.
  if (platform::IsDispatching()) platform::PinThisModule();
}

void OnSetting() { settings::SettingsWindow::Open(); }

int OnGuildMessage(const HostTexts<10>&) { return 0; }

}  // namespace plugin
