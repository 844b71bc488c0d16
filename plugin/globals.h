#pragma once

#include <string>

#include "plugin/host_api.h"
#include "plugin/map/typed_hash_map.h"

// What lives from load to unload, beside the names in config/data_directory.h. Nothing guards it:
// the host calls from one thread at a time.
namespace plugin {

inline std::string pluginAuthor;
inline std::string lastVersionText;
inline OwnedHostApi hostApi;
inline OwnedMap buttonIdCache;

inline std::string GetVersionText() { return "1.6"; }

}  // namespace plugin
