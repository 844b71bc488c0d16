#pragma once

#include "kit/window.h"

namespace settings {

// The plug-in's one window. It keeps no copy of the settings: it reads the file when it opens,
// writes each change at once, and writes nothing when it closes.
class SettingsWindow {
 public:
  // Returns when the window has closed. If it is open already, this brings it to the front and
  // returns at once; if it is closing, a fresh one takes its place.
  static void Open();

  // The handlers, which settings/definition.cpp binds to the controls.
  void OnWindowCreated();

  void OnHomePageButtonClicked();
  void OnButtonsPageButtonClicked();
  void OnKeywordsPageButtonClicked();
  void OnAntiFloodPageButtonClicked();
  void OnPageControlChanged();
  void OnCloseButtonClicked();

  void OnSendSwitch1Changed();
  void OnSendSwitch2Changed();
  void OnSendSwitch3Changed();
  void OnKeywordModeSwitchChanged();
  void OnAntiFloodSwitchChanged();
  void OnRunningStateSwitchChanged();

  void OnButtonIdEdit1Changed();
  void OnButtonIdEdit2Changed();
  void OnButtonIdEdit3Changed();
  void OnSendDelayEdit1Changed();
  void OnSendDelayEdit2Changed();
  void OnSendDelayEdit3Changed();
  void OnCooldownEditChanged();

  void OnKeywordListRowClicked(int row);
  void OnAddButtonClicked();
  void OnDeleteButtonClicked();

 private:
  SettingsWindow();

  kit::Window window_;
};

}  // namespace settings
