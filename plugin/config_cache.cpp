#include "plugin/config_cache.h"

#include "config/ini_sections.h"
#include "plugin/globals.h"

namespace plugin {

void LoadIniIntoCache(const std::string& file) {
  std::vector<std::string> sections, keys, values;
  config::ReadIniSectionNames(file, sections);
  for (const std::string& section : sections) {
    config::ReadIniSection(file, section, keys, values);
    for (std::size_t line = 0; line < keys.size(); ++line) {
      if (values[line].empty()) continue;
      buttonIdCache->Put(TextItem(section + "." + keys[line]), TextItem(values[line]));
    }
  }
}

}  // namespace plugin
