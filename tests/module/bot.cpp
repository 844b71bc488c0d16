#include "tests/module/bot.h"

std::string DataDir() { return HostFolder() + "插件数据\\「青梧客」按钮\\"; }

std::string SettingsFile() { return DataDir() + "按钮ID.ini"; }

std::string CooldownFile() { return DataDir() + "冷却CD.ini"; }

void Store(const char* section, const char* key, const std::string& value) {
  REQUIRE(WritePrivateProfileStringA(section, key, value.c_str(), SettingsFile().c_str()));
}

std::string Stored(const char* section, const char* key, const std::string& file) {
  std::string buffer(100'000, '\0');
  GetPrivateProfileStringA(section, key, "(missing)", buffer.data(), buffer.size(), file.c_str());
  return buffer.c_str();
}

LoadedBot::LoadedBot() {
  DeleteFileA(SettingsFile().c_str());
  DeleteFileA(CooldownFile().c_str());
  RemoveDirectoryA(DataDir().c_str());
  RemoveDirectoryA((HostFolder() + "插件数据").c_str());
  REQUIRE_FALSE(Exists(DataDir()));

  host.onCall = [this](const devhost::HostCall& call) {
    std::string arguments;
    for (const std::string& argument : call.arguments) arguments += "," + argument;
    calls.push_back(call.function + "(" + arguments.erase(0, 1) + ")");
  };
}

Bot::Bot() {
  REQUIRE(host.Init().tableAccepted);
  host.exports.enable();
}
