#include "devhost/host_functions.h"

#include <array>
#include <utility>

#include "platform/catch_all.h"

namespace devhost {
namespace {

struct Signature {
  const char* name;
  std::size_t texts;
  bool endsWithNumber = false;
};

constexpr Signature kFunctions[] = {
    {"输出日志", 1},       {"是否登录", 0},     {"取机器人id", 0},      {"取机器人名", 0},
    {"取机器人appid", 0},  {"发送群消息", 4},   {"发送群缩略图ark", 8}, {"发送群语音", 3},
    {"发送群视频", 3},     {"发送群富媒体", 3}, {"发送群markdown", 6},  {"发送单聊消息", 4},
    {"发送单聊语音", 3},   {"发送单聊视频", 3}, {"发送单聊富媒体", 3},  {"发送单聊markdown", 6},
    {"发送频道消息", 4},   {"取最新消息id", 0}, {"置最新消息id", 1},    {"回应互动事件", 1, true},
    {"取框架在线信息", 0}, {"取缓存全部群", 0},
};

std::string AsText(const char* text) { return text ? text : "<null>"; }
std::string AsText(std::int32_t number) { return std::to_string(number); }

template <std::size_t Function, class... Arguments>
const char* __stdcall Entry(Arguments... arguments) {
  return platform::CatchAll([&] {
    return hostCallHandler({kFunctions[Function].name, {AsText(arguments)...}});
  });
}

template <std::size_t>
using Text = const char*;

template <std::size_t Function, std::size_t... Texts>
std::uintptr_t EntryAddress(std::index_sequence<Texts...>) {
  if constexpr (kFunctions[Function].endsWithNumber) {
    return reinterpret_cast<std::uintptr_t>(&Entry<Function, Text<Texts>..., std::int32_t>);
  } else {
    return reinterpret_cast<std::uintptr_t>(&Entry<Function, Text<Texts>...>);
  }
}

template <std::size_t... Functions>
std::map<std::string, std::uintptr_t> Addresses(std::index_sequence<Functions...>) {
  return {{kFunctions[Functions].name,
           EntryAddress<Functions>(std::make_index_sequence<kFunctions[Functions].texts>())}...};
}

}  // namespace

std::uintptr_t AddressOf(const std::string& function) {
  return Addresses(std::make_index_sequence<std::size(kFunctions)>()).at(function);
}

std::string ApiTable(const std::map<std::string, std::string>& overrides) {
  std::string table;
  for (const Signature& function : kFunctions) {
    const auto other = overrides.find(function.name);
    table += std::string(table.empty() ? "{\"" : ",\"") + function.name + "\":" +
             (other == overrides.end() ? std::to_string(AddressOf(function.name)) : other->second);
  }
  return table + "}";
}

}  // namespace devhost
