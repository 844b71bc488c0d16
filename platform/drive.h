#pragma once

#include <cstdint>
#include <optional>

namespace platform {

struct DriveSpace {
  std::int64_t totalKb;
  std::int64_t freeKb;  // What the calling user may still fill.
};

// None when the query fails, or the current directory has no drive letter.
std::optional<DriveSpace> QueryCurrentDrive();

}  // namespace platform
