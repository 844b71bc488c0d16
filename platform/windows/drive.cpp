#include "platform/drive.h"

#include <direct.h>
#include <windows.h>

#include "platform/windows/find_function.h"

namespace platform {
namespace {

constexpr int kBytesPerKb = 1024;

std::optional<DriveSpace> QueryByClusters(const char* root) {
  DWORD sectorsPerCluster, bytesPerSector, freeClusters, totalClusters;
  if (!GetDiskFreeSpaceA(root, &sectorsPerCluster, &bytesPerSector, &freeClusters, &totalClusters))
    return std::nullopt;
  const int clusterBytes = sectorsPerCluster * bytesPerSector;
  return DriveSpace{.totalKb = MulDiv(clusterBytes, totalClusters, kBytesPerKb),
                    .freeKb = MulDiv(clusterBytes, freeClusters, kBytesPerKb)};
}

std::int64_t ToKb(ULARGE_INTEGER bytes) { return bytes.QuadPart / kBytesPerKb; }

}  // namespace

std::optional<DriveSpace> QueryCurrentDrive() {
  const int drive = _getdrive();
  if (drive == 0) return std::nullopt;
  const char root[] = {static_cast<char>('A' + drive - 1), ':', '\\', '\0'};

  const auto queryByBytes = FindFunction<decltype(&GetDiskFreeSpaceExA)>(
      GetModuleHandleA("kernel32.dll"), "GetDiskFreeSpaceExA");
  if (!queryByBytes) return QueryByClusters(root);

  ULARGE_INTEGER available, total;
  if (!queryByBytes(root, &available, &total, nullptr)) return std::nullopt;
  return DriveSpace{.totalKb = ToKb(total), .freeKb = ToKb(available)};
}

}  // namespace platform
