#include "config/data_directory.h"
#include "config/keywords.h"
#include "kit/controls/buttons.h"
#include "kit/controls/display.h"
#include "kit/controls/edit_box.h"
#include "kit/controls/list_box.h"
#include "settings/settings_window.h"

namespace settings {
namespace {

using config::kButtonSlots;
using kit::Window;

constexpr const config::ButtonSlot& kKeywordSlot = kButtonSlots[0];
constexpr int kRowHeightPercent = 80;

constexpr std::wstring_view kPageButtons[] = {L"超级按钮EX_主页", L"超级按钮EX_按钮相关",
                                              L"超级按钮EX_关键词配置", L"超级按钮EX_防刷屏"};

// An edit box and the setting that it shows as it is stored.
struct TextField {
  void Fill(Window& window) const {
    window.Find<kit::EditboxEx>(control).SetText(config::ReadSetting(setting));
  }

  void Store(Window& window) const {
    config::WriteSetting(setting, window.Find<kit::EditboxEx>(control).Text());
  }

  std::wstring control;
  config::Setting setting;
};

struct SwitchField {
  void Fill(Window& window) const {
    window.Find<kit::ChoiceboxEx>(control).SetChecked(config::IsSwitchOn(setting));
  }

  void Store(Window& window) const {
    const bool on = window.Find<kit::ChoiceboxEx>(control).IsChecked();
    config::WriteSetting(setting, config::SwitchValue(on));
  }

  std::wstring control;
  config::Setting setting;
};

// Slots are numbered from 1 here, as in the names of their controls.
TextField ButtonId(int slot) {
  return {L"编辑框_按钮ID" + std::to_wstring(slot), kButtonSlots[slot - 1].ButtonId()};
}

TextField SendDelay(int slot) {
  return {L"编辑框_发送延迟" + std::to_wstring(slot), kButtonSlots[slot - 1].SendDelay()};
}

SwitchField SendSwitch(int slot) {
  return {L"选择框EX_发送" + std::to_wstring(slot), kButtonSlots[slot - 1].SendSwitch()};
}

TextField Cooldown() { return {L"编辑框_冷却CD", config::Cooldown()}; }
SwitchField KeywordMode() { return {L"选择框EX_关键词发送", kKeywordSlot.KeywordMode()}; }
SwitchField AntiFlood() { return {L"选择框EX_防刷屏", config::AntiFloodSwitch()}; }
SwitchField Running() { return {L"选择框EX_运行状态", config::RunningSwitch()}; }

auto& KeywordRows(Window& window) { return window.Find<kit::SuperListboxEx>(L"列表EX_关键词"); }
auto& KeywordEntry(Window& window) { return window.Find<kit::EditboxEx>(L"编辑框_关键词"); }

void AppendRow(kit::SuperListboxEx& rows, const std::string& keyword) {
  const int row = rows.GetItemCount_SuperListboxEx();
  rows.InsertItem_SuperListboxEx(row, 1, kRowHeightPercent);
  rows.SetItemTitle_SuperListboxEx(row, 0, keyword);
}

void ShowPage(Window& window, int page) {
  window.Find<kit::SelectthefolderEx>(L"选择夹EX1").SetCurrentPage(page);
  for (const std::wstring_view button : kPageButtons)
    window.Find<kit::SuperbuttonEx>(button).SetSelected(button == kPageButtons[page]);
}

// Tells the user why, when the file was left as it was.
bool Succeeded(config::KeywordEdit edit, Window& window) {
  using enum config::KeywordEdit;
  if (edit == kDone) return true;
  const char* reason = edit == kTooLong ? "列表不能超过 65535 字节，否则 Windows 无法完整保存。"
                       : edit == kNotReadWhole
                           ? "无法完整读取 按钮ID.ini 中的列表：它过长，或文件正被占用。"
                           : "无法写入 按钮ID.ini：文件只读、正被占用，或列表过长。";
  window.Tell(config::pluginName, std::string("关键词列表没有改动。\n") + reason);
  return false;
}

}  // namespace

void SettingsWindow::OnWindowCreated() {
  ButtonId(1).Fill(window_);
  SendDelay(1).Fill(window_);
  Cooldown().Fill(window_);
  SendSwitch(1).Fill(window_);
  for (const int slot : {2, 3}) {
    ButtonId(slot).Fill(window_);
    SendDelay(slot).Fill(window_);
    SendSwitch(slot).Fill(window_);
  }
  KeywordMode().Fill(window_);
  AntiFlood().Fill(window_);
  Running().Fill(window_);
  auto& rows = KeywordRows(window_);
  for (const std::string& keyword : config::ReadKeywords(kKeywordSlot)) AppendRow(rows, keyword);
}

void SettingsWindow::OnHomePageButtonClicked() { ShowPage(window_, 0); }
void SettingsWindow::OnButtonsPageButtonClicked() { ShowPage(window_, 1); }
void SettingsWindow::OnKeywordsPageButtonClicked() { ShowPage(window_, 2); }
void SettingsWindow::OnAntiFloodPageButtonClicked() { ShowPage(window_, 3); }

// The page buttons do all there is to do.
void SettingsWindow::OnPageControlChanged() {}

void SettingsWindow::OnCloseButtonClicked() { window_.PostDestroy(); }

void SettingsWindow::OnSendSwitch1Changed() { SendSwitch(1).Store(window_); }
void SettingsWindow::OnSendSwitch2Changed() { SendSwitch(2).Store(window_); }
void SettingsWindow::OnSendSwitch3Changed() { SendSwitch(3).Store(window_); }
void SettingsWindow::OnKeywordModeSwitchChanged() { KeywordMode().Store(window_); }
void SettingsWindow::OnAntiFloodSwitchChanged() { AntiFlood().Store(window_); }
void SettingsWindow::OnRunningStateSwitchChanged() { Running().Store(window_); }

void SettingsWindow::OnButtonIdEdit1Changed() { ButtonId(1).Store(window_); }
void SettingsWindow::OnButtonIdEdit2Changed() { ButtonId(2).Store(window_); }
void SettingsWindow::OnButtonIdEdit3Changed() { ButtonId(3).Store(window_); }
void SettingsWindow::OnSendDelayEdit1Changed() { SendDelay(1).Store(window_); }
void SettingsWindow::OnSendDelayEdit2Changed() { SendDelay(2).Store(window_); }
void SettingsWindow::OnSendDelayEdit3Changed() { SendDelay(3).Store(window_); }
void SettingsWindow::OnCooldownEditChanged() { Cooldown().Store(window_); }

void SettingsWindow::OnKeywordListRowClicked(int row) {
  KeywordEntry(window_).SetText(KeywordRows(window_).GetItemTitle_SuperListboxEx(row, 0));
}

// The file comes first, so that the rows never show what it does not hold.
void SettingsWindow::OnAddButtonClicked() {
  const std::string keyword = KeywordEntry(window_).Text();
  if (Succeeded(config::AddKeyword(kKeywordSlot, keyword), window_))
    AppendRow(KeywordRows(window_), keyword);
}

void SettingsWindow::OnDeleteButtonClicked() {
  auto& rows = KeywordRows(window_);
  const int row = rows.CurrentRow();
  if (row == kit::SuperListboxEx::kNoRow) return;
  const std::string keyword = rows.GetItemTitle_SuperListboxEx(row, 0);
  if (!Succeeded(config::RemoveKeyword(kKeywordSlot, keyword), window_)) return;
  rows.DeleteItem_SuperListboxEx(row, 1);
  KeywordEntry(window_).SetText("");
}

}  // namespace settings
