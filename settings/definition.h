#pragma once

#include <span>

#include "kit/definition.h"
#include "settings/settings_window.h"

// The settings window as data.
namespace settings {

// A control, and the handler of its event if it has one.
struct Entry {
  constexpr Entry Selected() const {
    Entry selected = *this;
    selected.control.selected = true;
    return selected;
  }

  kit::ControlDefinition control;
  void (SettingsWindow::*handler)() = nullptr;
  void (SettingsWindow::*rowHandler)(int row) = nullptr;
};

extern const kit::WindowDefinition kWindow;

// In the order of painting and of the Tab key.
std::span<const Entry> Controls();

}  // namespace settings
