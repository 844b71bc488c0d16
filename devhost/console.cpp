#include "devhost/console.h"

#include <algorithm>
#include <cstdio>
#include <iostream>

#include "text/gbk.h"
#include "text/wide.h"

namespace devhost {
namespace {

using Words = std::vector<std::string>;

// Goes by way of wide text, which both code pages can be converted to and from.
std::string Recode(std::string_view text, unsigned from, unsigned to) {
  return text::WideBytesToText(text::GbkToWide(text, from), to);
}

// The last of the `count` words is the rest of the line, and may be empty.
Words SplitWords(std::string_view line, std::size_t count) {
  Words words;
  // With a count of 3, "group 1 hello there" gives group, 1 and "hello there". "group 1" gives an
  // empty third word, while "group" alone gives two words, which Execute rejects.
  while (words.size() + 1 < count && !line.empty()) {
    words.emplace_back(text::Before(line, " "));
    // The last word has no space after it, and removing more than is left would be undefined;
    // hence the minimum.
    line.remove_prefix(std::min(words.back().size() + 1, line.size()));
  }
  words.emplace_back(line);
  return words;
}

}  // namespace

struct Console::Command {
  std::string_view usage;
  std::string_view meaning;
  void (*run)(Console&, const Words&);
};

// The usage text is also data: its first word is the command's name, and its word count is what
// Execute demands before calling run. So a function may index words up to that count. As the
// initialiser of a static member, the table may use the private host_ and Init.
const Console::Command Console::kCommands[] = {
    {"group GROUP TEXT", "a group message",
     [](Console& console, const Words& words) { console.host_.GroupMessage(words[1], words[2]); }},
    {"private USER TEXT", "a private message",
     [](Console& console, const Words& words) {
       console.host_.PrivateMessage(words[1], words[2]);
     }},
    {"guild CHANNEL TEXT", "a guild channel message",
     [](Console& console, const Words& words) { console.host_.GuildMessage(words[1], words[2]); }},
    {"press CHAT USER DATA", "a button press; the status button's DATA is 运行状态",
     [](Console& console, const Words& words) {
       console.host_.PressButton(words[1], words[2], words[3]);
     }},
    {"settings", "open the settings window",
     [](Console& console, const Words&) { console.host_.exports.setting(); }},
    {"init", "call Init", [](Console& console, const Words&) { console.Init(); }},
    {"enable", "call Enable",
     [](Console& console, const Words&) { console.host_.exports.enable(); }},
    {"disable", "call Disable",
     [](Console& console, const Words&) { console.host_.exports.disable(); }},
    {"uninit", "call Uninit",
     [](Console& console, const Words&) { console.host_.exports.uninit(); }},
    {"version", "call GetPluginVersion",
     [](Console& console, const Words&) { PrintLine(console.host_.exports.getPluginVersion()); }},
    {"help", "show this list", [](Console&, const Words&) { PrintHelp(); }},
    {"quit", "unload the plug-in and leave", [](Console&, const Words&) { PostQuitMessage(0); }},
};

void PrintLine(std::string_view text) {
  std::puts(Recode(text, platform::kGbkCodePage, platform::kUtf8CodePage).c_str());
  // Flushed for each line, so that output sent to a pipe or file appears at once.
  std::fflush(stdout);
}

bool ReadLine(std::string& line) {
  if (!std::getline(std::cin, line)) return false;
  line = Recode(line, platform::kUtf8CodePage, platform::kGbkCodePage);
  return true;
}

Console::Console() {
  // Set before Init, so that calls the plug-in makes while it starts are printed too.
  host_.onCall = [this](const HostCall& call) { PrintCall(call); };
  Init();
  host_.exports.enable();
}

// Undoes the constructor's steps in reverse. host_ is destroyed only after this body, so its
// exports can still be called here.
Console::~Console() {
  host_.exports.disable();
  host_.exports.uninit();
}

void Console::Execute(std::string_view line) {
  if (line.empty() || line.starts_with('#')) return;
  const std::string_view name = text::Before(line, " ");
  const auto* command = std::ranges::find(
      kCommands, name, [](const Command& known) { return text::Before(known.usage, " "); });
  if (command == std::end(kCommands)) {
    PrintLine("unknown command: " + std::string(name));
    PrintHelp();
    return;
  }

  // A usage of one word, such as help, gives 1, and the whole line then becomes that word.
  const std::size_t count = text::Split(command->usage, " ").size();
  const Words words = SplitWords(line, count);
  if (words.size() < count) {
    PrintLine("usage: " + std::string(command->usage));
    return;
  }
  // Taken last before the run, so that PrintCall measures from here.
  commandStart_ = GetTickCount();
  command->run(*this, words);
}

void Console::Init() {
  const Host::Identity plugin = host_.Init();
  PrintLine(plugin.name + " " + host_.exports.getPluginVersion() + ", " + plugin.author +
            (plugin.tableAccepted ? "" : " (it refused the API table)"));
}

// A text of several lines is shown below the call.
void Console::PrintCall(const HostCall& call) const {
  std::string arguments, below;
  for (const std::string& argument : call.arguments) {
    const auto lines = text::Split(argument, "\r\n");
    // An argument of several lines is shown as an arrow in the list, and its lines follow below,
    // indented by 12 to match the width of the time column.
    arguments += (arguments.empty() ? "" : ", ") + (lines.size() > 1 ? "↓" : "'" + argument + "'");
    if (lines.size() <= 1) continue;
    for (const std::string_view line : lines) below += "\n            " + std::string(line);
  }
  char elapsed[32];
  // Unsigned subtraction stays right when the tick count wraps round to zero.
  std::snprintf(elapsed, sizeof elapsed, "%6lu ms   ", GetTickCount() - commandStart_);
  PrintLine(elapsed + call.function + "(" + arguments + ")" + below);
}

void Console::PrintHelp() {
  constexpr std::size_t kUsageWidth = 24;
  for (const Command& command : kCommands) {
    std::string usage(command.usage);
    // Pads to 24 columns. It would also cut a longer usage; the longest here has 20 characters.
    usage.resize(kUsageWidth, ' ');
    PrintLine("  " + usage + std::string(command.meaning));
  }
}

}  // namespace devhost
