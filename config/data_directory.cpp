/*
 * Derives the plug-in's folder from the shared host directory and plug-in name, and creates
 * folders one level at a time.
 */
#include "config/data_directory.h"

#include <windows.h>

#include "text/gbk.h"

namespace config {

// C:\host\app.exe gives C:\host; a path without a backslash gives an empty string.
std::string DirectoryOf(std::string_view filePath) {
  const std::size_t last = text::FindLast(filePath, "\\");
  return std::string(filePath.substr(0, last == text::kNotFound ? 0 : last));
}

void RebuildDataDir() { dataDir = hostDirectory + "\\插件数据\\" + pluginName + "\\"; }

// Not MakeSureDirectoryPathExists: Wine's takes the second byte of 誠 for a separator.
bool EnsureDirectory(std::string directory) {
  // The loop below creates a level at each backslash, so the last level needs one too.
  if (!text::EndsWith(directory, "\\")) directory += '\\';
  const auto exists = [&] {
    const DWORD attributes = GetFileAttributesA(directory.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
  };
  if (exists()) return true;

  for (std::size_t end = text::Find(directory, "\\"); end != text::kNotFound;
       end = text::Find(directory, "\\", end + 1)) {
    CreateDirectoryA(directory.substr(0, end + 1).c_str(), nullptr);
  }
  return exists();
}

}  // namespace config
