// Usage: devhost [--echo]
//
// A stand-in for the chat-bot host. Loads the plug-in from its own folder, takes commands from
// standard input, and prints each call that the plug-in makes. --echo prints the commands too.
#include <fcntl.h>
#include <io.h>

#include <cstdio>

#include "devhost/console.h"
#include "devhost/message_loop.h"

namespace devhost {
namespace {

int Run(bool echo) {
  Console console;
  const MessageLoop loop;
  const platform::Guard<HANDLE, CloseHandle> ready(CreateEventW(nullptr, false, false, nullptr));
  int running = 0;
  bool inputEnded = false;

  // The next command waits for this one, unless this one is the window: that stays open beside it.
  const auto execute = [&](const std::string& line) {
    const bool staysOpen = line == "settings";
    if (echo) PrintLine(line.empty() || line.starts_with('#') ? line : "> " + line);
    if (staysOpen) SetEvent(ready.get());
    ++running;
    console.Execute(line);
    if (--running == 0 && inputEnded) PostQuitMessage(0);
    if (!staysOpen) SetEvent(ready.get());
  };

  const Thread reader([&] {
    for (std::string line; line != "quit" && ReadLine(line);) {
      loop.Post([&, line] { execute(line); });
      WaitForSingleObject(ready.get(), INFINITE);
    }
    loop.Post([&] {
      inputEnded = true;
      if (running == 0) PostQuitMessage(0);
    });
  });
  return MessageLoop::Run();
}

}  // namespace
}  // namespace devhost

int main(int argc, char** argv) {
  _setmode(_fileno(stdout), _O_BINARY);
  try {
    return devhost::Run(argc > 1 && std::string_view(argv[1]) == "--echo");
  } catch (const std::exception& error) {
    devhost::PrintLine(error.what());
    return 1;
  }
}
