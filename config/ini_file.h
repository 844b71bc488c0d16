#pragma once

#include <cstddef>
#include <string>

// One value of an INI file at a time, by the rules of Windows. Every call goes to the file.
namespace config {

// The length of a value from which on Windows cannot be trusted to keep it.
inline constexpr std::size_t kIniValueLimit = 65536;

// At most the first 10239 bytes, or `fallback` for a missing file, section or key. A path,
// section or key that is blank gives "".
std::string ReadIniValue(const std::string& file, const std::string& section,
                         const std::string& key, const std::string& fallback = {});

// As much as Windows returns, which is not always all: see config/long_ini_values.h.
std::string ReadLongIniValue(const std::string& file, const std::string& section,
                             const std::string& key);

// False, with the old value still in place, for a line break in any of the three texts, a value
// that Windows cannot keep, and a file that cannot be written.
bool WriteIniValue(const std::string& file, const std::string& section, const std::string& key,
                   const std::string& value);

}  // namespace config
