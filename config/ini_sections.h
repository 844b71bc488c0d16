#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Whole sections of an INI file. Both operations replace their lists and give their length; what
// lies beyond 32765 bytes is cut off.
namespace config {

std::int32_t ReadIniSectionNames(const std::string& file, std::vector<std::string>& names);

// One key and one value for each line. A line without "=" is all value.
std::int32_t ReadIniSection(const std::string& file, const std::string& section,
                            std::vector<std::string>& keys, std::vector<std::string>& values);

}  // namespace config
