// The boundary to the host.
//
// Every export is __stdcall and runs on the host's thread, one thread at a time. Texts are
// zero-terminated GBK, may be null, and are copied before anything else happens. No exception gets
// out. While a send delay or the settings window dispatches messages, any export may be called
// again; the library may be freed from there only after Uninit, which then keeps it loaded.
#include "platform/catch_all.h"
#include "plugin/button_messages.h"
#include "plugin/globals.h"
#include "plugin/lifecycle.h"
#include "plugin/status_button.h"

using namespace plugin;
using platform::CatchAll;

namespace {

using Text = const char*;

template <class Handler, class... Texts>
int Forward(Handler handler, Texts... texts) {
  return CatchAll([&] { return handler({CopyHostText(texts)...}); });
}

}  // namespace

extern "C" {

int __stdcall Init(char* nameBuffer, char* authorBuffer, Text apiTable) {
  return CatchAll([&] { return OnInit(nameBuffer, authorBuffer, CopyHostText(apiTable)); });
}

// The text stays ours, and valid until the next call.
Text __stdcall GetPluginVersion() {
  return CatchAll([] { return (lastVersionText = GetVersionText()).c_str(); });
}

void __stdcall Enable() { CatchAll(OnEnable); }
void __stdcall Disable() { CatchAll(OnDisable); }
void __stdcall Setting() { CatchAll(OnSetting); }
void __stdcall Uninit() { CatchAll(OnUninit); }

int __stdcall onEventMsg(Text a, Text b, Text c, Text d, Text e, Text f, Text g) {
  return Forward(OnEventMessage, a, b, c, d, e, f, g);
}

int __stdcall onFriendMsg(Text a, Text b, Text c, Text d, Text e, Text f, Text g) {
  return Forward(OnFriendMessage, a, b, c, d, e, f, g);
}

int __stdcall onGroupMsg(Text a, Text b, Text c, Text d, Text e, Text f, Text g, Text h) {
  return Forward(OnGroupMessage, a, b, c, d, e, f, g, h);
}

int __stdcall onGuildMsg(Text a, Text b, Text c, Text d, Text e, Text f, Text g, Text h, Text i,
                         Text j) {
  return Forward(OnGuildMessage, a, b, c, d, e, f, g, h, i, j);
}

}  // extern "C"
