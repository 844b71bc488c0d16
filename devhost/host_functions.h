#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

// The 22 functions that a host offers to its plug-ins.
namespace devhost {

struct HostCall {
  bool operator==(const HostCall&) const = default;

  std::string function;
  std::vector<std::string> arguments;  // A number is in decimal; a null text reads "<null>".
};

// Answers every call. The text that it returns must outlive the call, and may be null.
inline std::function<const char*(const HostCall&)> hostCallHandler;

// The JSON object from names to addresses that Init takes. `overrides` gives members other values.
std::string ApiTable(const std::map<std::string, std::string>& overrides = {});

std::uintptr_t AddressOf(const std::string& function);

}  // namespace devhost
