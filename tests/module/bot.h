#pragma once

#include <string>
#include <vector>

#include "devhost/host.h"
#include "tests/files.h"

using Texts = std::vector<std::string>;

std::string DataDir();
std::string SettingsFile();
std::string CooldownFile();

// Straight through Windows, as another program would.
void Store(const char* section, const char* key, const std::string& value);
std::string Stored(const char* section, const char* key, const std::string& file = SettingsFile());

// The stand-in host with the real library loaded, and no data directory yet.
struct LoadedBot {
  LoadedBot();

  // The host calls since the last time, each as name(argument,argument).
  Texts TakeCalls() { return std::exchange(calls, {}); }

  devhost::Host host;
  Texts calls;
};

// Initialised and enabled, with no settings yet.
struct Bot : LoadedBot {
  Bot();
};

// The call that sends a button message to the group "g".
inline std::string ButtonCall(const std::string& id) {
  return R"(发送群markdown(g,,,,{"id":")" + id + R"("},0))";
}

template <>
struct doctest::StringMaker<Texts> {
  static doctest::String convert(const Texts& texts) {
    std::string all;
    for (const std::string& text : texts) all += "\n    " + text;
    return all.c_str();
  }
};
