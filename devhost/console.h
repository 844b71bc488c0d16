#pragma once

#include <string>
#include <string_view>

#include "devhost/host.h"

// The stand-in host's commands. Its streams are UTF-8; the texts here are GBK.
namespace devhost {

void PrintLine(std::string_view text);

// False at the end of the input.
bool ReadLine(std::string& line);

class Console {
 public:
  // Loads, initialises and enables the plug-in.
  Console();

  // Disables, uninitialises and unloads it.
  ~Console();

  void Execute(std::string_view line);

 private:
  struct Command;
  static const Command kCommands[];

  void Init();
  void PrintCall(const HostCall& call) const;
  static void PrintHelp();

  Host host_;
  DWORD commandStart_ = 0;
};

}  // namespace devhost
