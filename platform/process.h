#pragma once

#include <string>

namespace platform {

// In the ANSI code page; empty on failure.
std::string ExecutablePath();

bool ChangeCurrentDirectory(const std::string& directory);

}  // namespace platform
