#pragma once

#include <atomic>
#include <functional>
#include <optional>

#include "devhost/message_loop.h"
#include "tests/module/bot.h"

inline constexpr wchar_t kWindowClass[] = L"QingwukeKitWindow";

// Places in the window's client area.
namespace place {

inline constexpr POINT kPageButtons[] = {{94, 164}, {94, 209}, {94, 255}, {94, 301}};
inline constexpr POINT kPower{84, 660};
inline constexpr POINT kMinimise{1050, 10}, kMaximise{1080, 10}, kClose{1110, 10};

// Slots are counted from 0.
constexpr POINT SendSwitch(int slot) { return {262, 52 + 224 * slot}; }
constexpr POINT ButtonId(int slot) { return {660, 116 + 224 * slot}; }
constexpr POINT SendDelay(int slot) { return {600, 172 + 224 * slot}; }

// Rows are counted from the first in view.
constexpr POINT Row(int row) { return {400, 121 + 38 * row}; }
inline constexpr POINT kKeyword{1020, 92}, kAdd{878, 158}, kDelete{998, 158},
    kKeywordMode{864, 220};
inline constexpr POINT kBarTop{737, 130}, kBarBottom{737, 600}, kBarDownArrow{737, 625};

inline constexpr POINT kRunning{256, 84}, kAntiFlood{448, 84}, kCooldown{520, 148};

}  // namespace place

// Polls for up to half a minute.
bool Eventually(const std::function<bool()>& condition);

// A person at the settings window. The host has a thread of its own here, and the test works the
// real mouse and keyboard. Each action returns when the host's thread has dealt with it.
class Operator : public LoadedBot {
 public:
  Operator();
  ~Operator();

  void OnHostThread(std::function<void()> task) const;
  void InitAndEnable();

  // Starts a call of Setting, which `settingCalls` counts until it returns.
  void CallSetting();
  void Open();
  void Close();

  // The visible one, or null.
  static HWND Window();
  static RECT Bounds();

  void ShowPage(int page) const { Click(place::kPageButtons[page]); }
  void MoveTo(POINT point) const;
  void Click(POINT point) const { Drag(point, point); }
  void Drag(POINT from, POINT to) const;
  void TurnWheel(int notches) const;
  void Press(WORD key, WORD modifier = 0) const;
  void Type(std::wstring_view text) const;

  std::string TextAt(POINT editBox) const;
  COLORREF ColorAt(POINT point) const;

  // What the plug-in sends for a message in the group "g".
  Texts AnswersTo(const std::string& message);

  std::atomic<int> settingCalls = 0;
  std::atomic<int> quitCode = -1;  // Set when the host's loop has ended.

 protected:
  void Settle() const;

  std::atomic<const devhost::MessageLoop*> loop_ = nullptr;

 private:
  std::optional<devhost::Thread> thread_;
};
