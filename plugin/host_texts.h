#pragma once

#include <array>
#include <string>

namespace plugin {

// The arguments of one export in the host's order, as our own copies.
template <std::size_t Count>
using HostTexts = std::array<std::string, Count>;

// The host's memory is read at once and never kept. Null is the empty text.
inline std::string CopyHostText(const char* text) { return text ? text : ""; }

}  // namespace plugin
