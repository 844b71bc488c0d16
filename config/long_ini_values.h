#pragma once

#include <cstddef>
#include <string>

namespace config {

// Whether `lengthRead` bytes can be all of the key's value. Windows may cut a length modulo 65,536
// and reads a locked file as empty, both without a word, so this looks at the file itself.
bool IsWholeIniValue(const std::string& file, const std::string& key, std::size_t lengthRead);

}  // namespace config
