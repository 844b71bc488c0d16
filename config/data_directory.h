#pragma once

#include <string>
#include <string_view>

// Where the plug-in keeps its files: <host directory>\插件数据\<plug-in name>\.
namespace config {

// The folder of the host's executable, without a closing backslash. Set at load.
inline std::string hostDirectory;

// Empty until Init.
inline std::string pluginName;

// Empty until it is first rebuilt; from then on it ends with a backslash.
inline std::string dataDir;

std::string DirectoryOf(std::string_view filePath);

void RebuildDataDir();

// Creates every missing level. True when the directory exists afterwards.
bool EnsureDirectory(std::string directory);

}  // namespace config
