#pragma once

#include <string>

namespace plugin {

// Puts every value of the file that is not empty into buttonIdCache, under "section.key".
// The handlers do not read the cache: they ask the file, so that a change counts at once.
void LoadIniIntoCache(const std::string& file);

}  // namespace plugin
