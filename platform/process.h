#pragma once

#include <string>

namespace platform {

// In the ANSI code page; empty on failure.
std::string ExecutablePath();

bool ChangeCurrentDirectory(const std::string& directory);

// Keeps the module that this code is linked into loaded until the process ends.
void PinThisModule();

}  // namespace platform
