#include "settings/definition.h"

#include <set>

#include "tests/support.h"

using namespace settings;

TEST_CASE("the window has 64 controls of different names, and 22 of them have a handler") {
  std::set<std::wstring_view> names;
  int handlers = 0;
  for (const Entry& entry : Controls()) {
    names.insert(entry.control.name);
    handlers += entry.handler || entry.rowHandler;
  }
  CHECK(names.size() == 64);
  CHECK(handlers == 22);
}

TEST_CASE("every image that the window names is there and decodes, to its last frame") {
  kit::ImageStore images(kWindow.loadImage);
  for (const Entry& entry : Controls()) {
    for (const std::wstring_view name : entry.control.images) {
      INFO(std::string(name.begin(), name.end()));
      kit::Image& image = images.Get(name);
      CHECK(image.Frame({4, 4}, image.FrameCount() - 1).pixels.size() == 16);
    }
  }
  const kit::Image &panda = images.Get(L"panda"), &character = images.Get(L"character");
  CHECK((panda.FrameCount() == 8 && panda.DelayMs(7) == 200));
  CHECK((character.FrameCount() == 38 && character.DelayMs(37) == 20));
}
