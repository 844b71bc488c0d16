#include "tests/module/operator.h"

namespace {

void SendMouse(DWORD flags, DWORD data = 0) {
  INPUT input{};
  input.type = INPUT_MOUSE;
  input.mi.dwFlags = flags;
  input.mi.mouseData = data;
  REQUIRE(SendInput(1, &input, sizeof input) == 1);
}

void SendKey(WORD key, WORD character, DWORD flags) {
  INPUT input{};
  input.type = INPUT_KEYBOARD;
  input.ki = {key, character, flags, 0, 0};
  REQUIRE(SendInput(1, &input, sizeof input) == 1);
}

}  // namespace

bool Eventually(const std::function<bool()>& condition) {
  for (const DWORD start = GetTickCount(); !condition(); Sleep(5)) {
    if (GetTickCount() - start > 30'000) return false;
  }
  return true;
}

Operator::Operator() {
  thread_.emplace([this] {
    const devhost::MessageLoop loop;
    loop_ = &loop;
    const int code = devhost::MessageLoop::Run();
    loop_ = nullptr;
    quitCode = code;
  });
  REQUIRE(Eventually([&] { return loop_ != nullptr; }));
}

Operator::~Operator() {
  if (loop_) loop_.load()->Post([] { PostQuitMessage(0); });
}

void Operator::OnHostThread(std::function<void()> task) const {
  const auto done = std::make_shared<std::atomic<bool>>(false);
  loop_.load()->Post([task, done] {
    task();
    *done = true;
  });
  REQUIRE(Eventually([&] { return done->load(); }));
}

void Operator::InitAndEnable() {
  OnHostThread([&] {
    host.Init();
    host.exports.enable();
  });
}

void Operator::CallSetting() {
  ++settingCalls;
  loop_.load()->Post([this] {
    host.exports.setting();
    --settingCalls;
  });
}

void Operator::Open() {
  CallSetting();
  REQUIRE(Eventually(Window));
  Settle();
}

void Operator::Close() {
  Click(place::kPower);
  REQUIRE(Eventually([&] { return settingCalls == 0; }));
}

HWND Operator::Window() {
  const HWND window = FindWindowW(kWindowClass, nullptr);
  return IsWindowVisible(window) ? window : nullptr;
}

RECT Operator::Bounds() {
  RECT bounds{};
  GetWindowRect(Window(), &bounds);
  return bounds;
}

void Operator::MoveTo(POINT point) const {
  ClientToScreen(Window(), &point);
  SetCursorPos(point.x, point.y);
  Settle();
}

void Operator::Drag(POINT from, POINT to) const {
  MoveTo(from);
  SendMouse(MOUSEEVENTF_LEFTDOWN);
  if (to.x != from.x || to.y != from.y) {
    Settle();
    MoveTo(to);
  }
  SendMouse(MOUSEEVENTF_LEFTUP);
  Settle();
}

void Operator::TurnWheel(int notches) const {
  SendMouse(MOUSEEVENTF_WHEEL, notches * WHEEL_DELTA);
  Settle();
}

void Operator::Press(WORD key, WORD modifier) const {
  if (modifier) SendKey(modifier, 0, 0);
  SendKey(key, 0, 0);
  SendKey(key, 0, KEYEVENTF_KEYUP);
  if (modifier) SendKey(modifier, 0, KEYEVENTF_KEYUP);
  Settle();
}

void Operator::Type(std::wstring_view text) const {
  for (const wchar_t character : text) {
    SendKey(0, character, KEYEVENTF_UNICODE);
    SendKey(0, character, KEYEVENTF_UNICODE | KEYEVENTF_KEYUP);
    Settle();
  }
}

std::string Operator::TextAt(POINT editBox) const {
  char text[256] = "(no edit box there)";
  OnHostThread([&] {
    const HWND edit = ChildWindowFromPointEx(Window(), editBox, CWP_SKIPINVISIBLE);
    if (edit != Window()) GetWindowTextA(edit, text, sizeof text);
  });
  return text;
}

COLORREF Operator::ColorAt(POINT point) const {
  COLORREF color = CLR_INVALID;
  OnHostThread([&] {
    UpdateWindow(Window());
    const HDC dc = GetDC(Window());
    color = GetPixel(dc, point.x, point.y);
    ReleaseDC(Window(), dc);
  });
  return color;
}

Texts Operator::AnswersTo(const std::string& message) {
  OnHostThread([&] { host.GroupMessage("g", message); });
  return TakeCalls();
}

void Operator::Settle() const {
  REQUIRE(Eventually([&] {
    bool idle = false;
    OnHostThread([&] {
      MSG next;
      idle = !PeekMessageW(&next, nullptr, 0, 0, PM_NOREMOVE) || next.message == WM_TIMER;
    });
    return idle;
  }));
}
