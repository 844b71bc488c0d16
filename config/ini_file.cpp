/*
 * Reads and writes single INI values through the Windows profile calls and works around their
 * limits on length. Reads share one helper and differ in their buffer: one is fixed, the other
 * grows until the value clearly fits. Writes choose a route by length, and the long route reads
 * its value back and restores the old one if the two differ.
 */
#include "config/ini_file.h"

#include <windows.h>

#include <span>

#include "platform/code_page.h"
#include "platform/windows/utf16.h"

namespace config {
namespace {

constexpr std::size_t kReadBufferSize = 10240;

// WritePrivateProfileStringA converts its value through a string of at most this many characters.
// Given more, it deletes the key and reports success.
constexpr std::size_t kLongestAnsiWrite = 32766;

// Stops at the terminating zero and at bytes from 0x80 up, whether char is signed or not. The
// result points into the text, so it must not outlive it.
const char* SkipBlanks(const std::string& text) {
  const char* start = text.c_str();
  while (*start > 0 && *start <= ' ') ++start;
  return start;
}

std::string Read(const std::string& file, const std::string& section, const std::string& key,
                 const std::string& fallback, std::span<char> buffer) {
  // Tested before the fallback comes into play, so a blank name gives an empty string even where a
  // fallback was passed.
  if (!*SkipBlanks(file) || !*SkipBlanks(section) || !*SkipBlanks(key)) return {};
  buffer.front() = '\0';
  GetPrivateProfileStringA(SkipBlanks(section), SkipBlanks(key),
                           fallback.empty() ? nullptr : fallback.c_str(), buffer.data(),
                           buffer.size(), SkipBlanks(file));
  return buffer.data();
}

bool HasLineBreak(const std::string& text) { return text.find_first_of("\r\n") != text.npos; }

bool WriteAsUtf16(const std::string& file, const std::string& section, const std::string& key,
                  const std::string& value) {
  using platform::AsWchar;
  const auto wide = [](const std::string& text) { return platform::DecodeCodePage(text, CP_ACP); };
  // The temporaries from wide() live until the end of this statement, which keeps the pointers
  // valid during the call.
  return WritePrivateProfileStringW(AsWchar(wide(section).c_str()), AsWchar(wide(key).c_str()),
                                    AsWchar(wide(value).c_str()), AsWchar(wide(file).c_str()));
}

// Where the limit lies differs between systems, so only reading the value back tells.
bool WriteLongValue(const std::string& file, const std::string& section, const std::string& key,
                    const std::string& value) {
  // Must be read before the write, since the file holds the only other copy.
  const std::string previous = ReadLongIniValue(file, section, key);
  if (!WriteAsUtf16(file, section, key, value)) return false;
  if (ReadLongIniValue(file, section, key) == value) return true;
  WriteAsUtf16(file, section, key, previous);
  return false;
}

}  // namespace

std::string ReadIniValue(const std::string& file, const std::string& section,
                         const std::string& key, const std::string& fallback) {
  char buffer[kReadBufferSize];
  return Read(file, section, key, fallback, buffer);
}

std::string ReadLongIniValue(const std::string& file, const std::string& section,
                             const std::string& key) {
  // The sizes run 10240, 81920, 655360. A result of 10237 bytes is accepted in the first buffer;
  // 10238 or 10239 may be a cut value, so the next size is tried.
  for (std::string buffer(kReadBufferSize, '\0');; buffer.resize(buffer.size() * 8)) {
    std::string value = Read(file, section, key, {}, buffer);
    // A cut value ends one byte early where a double-byte character did not fit.
    if (value.size() + 2 < buffer.size()) return value;
  }
}

bool WriteIniValue(const std::string& file, const std::string& section, const std::string& key,
                   const std::string& value) {
  // A line break would end the entry in the file and turn the rest into a line of its own.
  if (HasLineBreak(section) || HasLineBreak(key) || HasLineBreak(value)) return false;
  if (value.size() >= kIniValueLimit) return false;
  // 32766 bytes still take the ANSI call, 32767 take the long route, and 65536 were refused above.
  // Bytes are never fewer than characters, so the limit in characters is kept.
  if (value.size() > kLongestAnsiWrite) return WriteLongValue(file, section, key, value);
  return WritePrivateProfileStringA(section.c_str(), key.c_str(), value.c_str(), file.c_str());
}

}  // namespace config
