#include <set>

#include "tests/module/operator.h"

using namespace place;

TEST_CASE_FIXTURE(Operator, "the window stands in for the system's frame") {
  Open();
  RECT client;
  GetClientRect(Window(), &client);
  CHECK(
      (client.right == 1125 && client.bottom == 702 && Bounds().left == 50 && Bounds().top == 50));
  CHECK((GetWindowLongW(Window(), GWL_EXSTYLE) & WS_EX_APPWINDOW));

  Drag({1000, 600}, {980, 570});
  CHECK((Bounds().left == 30 && Bounds().top == 20));

  Click(kMaximise);
  CHECK((Bounds().left == 0 && Bounds().right == GetSystemMetrics(SM_CXSCREEN)));
  CHECK(Bounds().bottom < GetSystemMetrics(SM_CYSCREEN));  // Maximised is not full-screen.
  Click({Bounds().right - Bounds().left - 45, kMaximise.y});
  CHECK((Bounds().left == 30 && Bounds().right == 30 + 1125));

  Click(kMinimise);
  REQUIRE(Eventually([] { return IsIconic(Window()); }));
  const HWND first = Window();
  CallSetting();
  REQUIRE(Eventually([&] { return settingCalls == 1; }));
  CHECK((Window() == first && !IsIconic(first)));

  Click(kClose);
  CHECK(Eventually([&] { return settingCalls == 0; }));
  CHECK(quitCode == -1);
}

TEST_CASE_FIXTURE(Operator, "both animations play") {
  Open();
  for (const RECT picture : {RECT{42, 480, 138, 576}, RECT{482, 184, 842, 544}}) {
    std::set<std::vector<COLORREF>> looks;
    CHECK(Eventually([&] {
      std::vector<COLORREF> diagonal;
      OnHostThread([&] {
        const HDC dc = GetDC(Window());
        for (int step = 0; picture.left + step < picture.right; step += 3)
          diagonal.push_back(GetPixel(dc, picture.left + step, picture.top + step));
        ReleaseDC(Window(), dc);
      });
      looks.insert(diagonal);
      return looks.size() >= 3;
    }));
  }
  Close();
}

TEST_CASE_FIXTURE(Operator, "Setting while the window is closing opens a fresh one") {
  Open();
  ShowPage(3);
  const HWND first = Window();
  ++settingCalls;
  loop_.load()->Post([&] {
    SendMessageW(first, WM_CLOSE, 0, 0);
    host.exports.setting();
    --settingCalls;
  });
  REQUIRE(Eventually([&] { return !IsWindow(first) && Window(); }));
  Settle();
  CHECK(TextAt(kCooldown) == "(no edit box there)");
  Close();

  WNDCLASSW windowClass;
  CHECK_FALSE(GetClassInfoW(host.Module(), kWindowClass, &windowClass));
}

TEST_CASE_FIXTURE(Operator, "WM_QUIT closes the window and reaches the host") {
  Open();
  loop_.load()->Post([] { PostQuitMessage(42); });
  CHECK(Eventually([&] { return quitCode == 42; }));
  CHECK((settingCalls == 0 && !Window()));
}
