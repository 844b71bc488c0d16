#include "resources/images.h"

#include <string>

#include "platform/windows/this_module.h"

namespace resources {

std::span<const std::uint8_t> ImageFile(std::wstring_view name) {
  const HMODULE module = platform::ThisModule();
  const HRSRC resource = FindResourceW(module, std::wstring(name).c_str(), RT_RCDATA);
  const void* bytes = resource ? LockResource(LoadResource(module, resource)) : nullptr;
  if (!bytes) return {};
  return {static_cast<const std::uint8_t*>(bytes), SizeofResource(module, resource)};
}

}  // namespace resources
