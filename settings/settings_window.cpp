#include "settings/settings_window.h"

#include "settings/definition.h"

namespace settings {
namespace {

// The innermost, where a fresh window runs inside the loop of one that was closing.
SettingsWindow* current = nullptr;

}  // namespace

void SettingsWindow::Open() {
  if (current && current->window_.IsOpen()) {
    current->window_.BringToFront();
    return;
  }
  if (current) current->window_.Destroy();

  SettingsWindow fresh;
  const platform::ScopeExit leave([outer = std::exchange(current, &fresh)] { current = outer; });
  fresh.OnWindowCreated();
  fresh.window_.RunModal();
}

SettingsWindow::SettingsWindow() : window_(kWindow) {
  for (const Entry& entry : Controls()) {
    window_.Add(entry.control, [this, &entry](int argument) {
      if (entry.handler) (this->*entry.handler)();
      if (entry.rowHandler) (this->*entry.rowHandler)(argument);
    });
  }
}

}  // namespace settings
