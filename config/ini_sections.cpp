/*
 * Reads the section names or the lines of one section from an INI file. Windows fills a buffer
 * with entries that each end in a zero byte, and a shared helper cuts it into strings.
 */
#include "config/ini_sections.h"

#include <windows.h>

#include <algorithm>

#include "text/gbk.h"

namespace config {
namespace {

constexpr DWORD kListBufferSize = 32767;

// The entries that `fill` writes into a buffer, separated by zero bytes.
template <class Fill>
std::vector<std::string> ReadList(Fill fill) {
  std::string buffer(kListBufferSize, '\0');
  // The calls return the length written. Cutting the buffer to it keeps the unused zeros from
  // being read as empty entries.
  buffer.resize(std::min(fill(buffer.data()), kListBufferSize));

  std::vector<std::string> entries;
  // Each step skips an entry and its zero byte: for "a=1", "b=2" with a length of 8, the starts
  // are 0 and 4, and 8 ends the loop.
  for (std::size_t start = 0; start < buffer.size(); start += entries.back().size() + 1)
    entries.emplace_back(buffer.c_str() + start);
  return entries;
}

}  // namespace

std::int32_t ReadIniSectionNames(const std::string& file, std::vector<std::string>& names) {
  names = ReadList([&](char* buffer) {
    return GetPrivateProfileSectionNamesA(buffer, kListBufferSize, file.c_str());
  });
  return names.size();
}

std::int32_t ReadIniSection(const std::string& file, const std::string& section,
                            std::vector<std::string>& keys, std::vector<std::string>& values) {
  const auto lines = ReadList([&](char* buffer) {
    return GetPrivateProfileSectionA(section.c_str(), buffer, kListBufferSize, file.c_str());
  });
  keys.clear();
  values.clear();
  for (const std::string& line : lines) {
    // Only the first equals sign divides: a=b=c gives the key a and the value b=c.
    const std::size_t equals = text::Find(line, "=");
    keys.push_back(equals == text::kNotFound ? "" : line.substr(0, equals));
    values.push_back(equals == text::kNotFound ? line : line.substr(equals + 1));
  }
  return lines.size();
}

}  // namespace config
