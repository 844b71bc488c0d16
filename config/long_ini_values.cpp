/*
 * Checks a length that Windows reported against the INI file's own bytes. The file is read in one
 * piece, converted if it is UTF-16, and searched line by line for the key.
 */
#include "config/long_ini_values.h"

#include <windows.h>

#include <cstring>
#include <optional>

#include "config/ini_file.h"
#include "platform/guard.h"
#include "text/gbk.h"
#include "text/wide.h"

namespace config {
namespace {

// A missing file is empty; none when the file is there but cannot be read.
std::optional<std::string> ReadBytes(const std::string& file) {
  // Sharing reads and writes lets this open succeed while another program has the file open for
  // either.
  const HANDLE opened = CreateFileA(file.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                    nullptr, OPEN_EXISTING, 0, nullptr);
  if (opened == INVALID_HANDLE_VALUE) {
    const DWORD error = GetLastError();
    if (error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND) return "";
    return std::nullopt;
  }
  const platform::Guard<HANDLE, CloseHandle> handle(opened);
  const DWORD size = GetFileSize(opened, nullptr);
  if (size == INVALID_FILE_SIZE) return std::nullopt;
  std::string bytes(size, '\0');
  DWORD read = 0;
  // A short read counts as a failure, so a partial file is not mistaken for the whole.
  if (!ReadFile(opened, bytes.data(), size, &read, nullptr) || read != size) return std::nullopt;
  return bytes;
}

// Windows also takes an INI file that an editor has saved as UTF-16.
std::string AsGbk(const std::string& bytes) {
  if (!bytes.starts_with("\xFF\xFE")) return bytes;
  text::Wide wide(bytes.size() / sizeof(char16_t), u'\0');
  std::memcpy(wide.data(), bytes.data(), wide.size() * sizeof(char16_t));
  return text::WideBytesToText(wide);
}

std::string_view Trim(std::string_view text) {
  // Includes the carriage return because the lines are split at the line feed alone.
  constexpr std::string_view kBlanks = " \t\r";
  text = text.substr(0, text.find_last_not_of(kBlanks) + 1);
  // For a text of blanks the search finds nothing, and substr would throw on that position; the
  // minimum turns it into an empty result.
  return text.substr(std::min(text.find_first_not_of(kBlanks), text.size()));
}

}  // namespace

bool IsWholeIniValue(const std::string& file, const std::string& key, std::size_t lengthRead) {
  const auto bytes = ReadBytes(file);
  if (!bytes) return false;
  const std::string content = AsGbk(*bytes);
  for (const std::string_view line : text::Split(content, "\n")) {
    const std::size_t equals = line.find('=');
    // A value of 70,000 bytes cut modulo 65,536 reads as 4,464, and 4,464 + 65,536 reaches 70,000,
    // so it is not whole. Lines are matched by key alone, whatever their section.
    if (equals != text::kNotFound && Trim(line.substr(0, equals)) == key &&
        Trim(line.substr(equals + 1)).size() >= lengthRead + kIniValueLimit)
      return false;
  }
  return true;
}

}  // namespace config
