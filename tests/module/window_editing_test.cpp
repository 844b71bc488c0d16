#include "tests/module/operator.h"

using namespace place;

namespace {

constexpr COLORREF kPaper = RGB(255, 255, 255);

// A spot inside a switch's box, beside its tick.
constexpr POINT InBox(POINT switchCentre) { return {switchCentre.x - 4, switchCentre.y - 6}; }

void PutOnClipboard(const std::wstring& text) {
  const HGLOBAL block = GlobalAlloc(GHND, (text.size() + 1) * sizeof(wchar_t));
  text.copy(static_cast<wchar_t*>(GlobalLock(block)), text.size());
  GlobalUnlock(block);
  REQUIRE(OpenClipboard(Operator::Window()));
  CHECK((EmptyClipboard() && SetClipboardData(CF_UNICODETEXT, block)));
  CloseClipboard();
}

}  // namespace

TEST_CASE_FIXTURE(Operator, "each change is in the file at once, even before Enable") {
  OnHostThread([&] { host.Init(); });
  Open();
  ShowPage(1);
  for (const int slot : {0, 1, 2}) {
    Click(SendSwitch(slot));
    Click(ButtonId(slot));
    Type(L"按钮_" + std::to_wstring(slot + 1));
    Click(SendDelay(slot));
    Type(std::to_wstring(slot + 5));
  }
  CHECK(AnswersTo("hi") == Texts{ButtonCall("按钮_1"), ButtonCall("按钮_2"), ButtonCall("按钮_3")});
  Press(VK_BACK);
  Click(SendSwitch(1));

  ShowPage(2);
  Click(kKeyword);
  Type(L"菜单");
  Click(kAdd);
  Click(kKeywordMode);
  CHECK(AnswersTo("hi") == Texts{ButtonCall("按钮_3")});
  CHECK(AnswersTo("菜单") == Texts{ButtonCall("按钮_1"), ButtonCall("按钮_3")});

  ShowPage(3);
  Click(kRunning);
  Click(kAntiFlood);
  Click(kCooldown);
  Type(L"30秒");
  CHECK(ReadAll(SettingsFile()) ==
        "[按钮配置]\r\n发送按钮=真\r\n发送延迟=5\r\n关键词发送=真\r\n运行状态=假\r\n防刷屏="
        "真\r\n冷却CD=30秒\r\n"
        "[按钮ID]\r\n按钮ID=按钮_1\r\n按钮ID2=按钮_2\r\n按钮ID3=按钮_3\r\n"
        "[按钮配置2]\r\n发送按钮=假\r\n发送延迟=6\r\n"
        "[按钮配置3]\r\n发送按钮=真\r\n发送延迟=\r\n"
        "[关键词]\r\n关键词列表=|菜单|\r\n");
  Close();
}

TEST_CASE_FIXTURE(Operator, "the window shows the file, and looking changes no byte of it") {
  InitAndEnable();
  const std::string file =
      "; by hand\n[按钮ID]\n按钮ID = \" 一 \"\n按钮ID2=" + Repeated("x", 12000) +
      "\n按钮ID3=三\n[按钮配置]\n发送按钮=1\n发送延迟=１２\n冷却CD=9\n防刷屏=真\n运行状态=\n"
      "[按钮配置3]\n发送按钮=真\n发送延迟=3\n[关键词]\n关键词列表=|a|b\n";
  WriteAll(SettingsFile(), file);
  Open();
  ShowPage(1);
  CHECK(Texts{TextAt(ButtonId(0)), TextAt(SendDelay(0)), TextAt(SendDelay(1)), TextAt(ButtonId(2)),
              TextAt(SendDelay(2))} == Texts{" 一 ", "１２", "", "三", "3"});
  CHECK(ColorAt(InBox(SendSwitch(0))) == kPaper);
  CHECK(ColorAt(InBox(SendSwitch(2))) != kPaper);
  ShowPage(2);
  Click(Row(1));
  CHECK(TextAt(kKeyword) == "b");
  ShowPage(3);
  CHECK(TextAt(kCooldown) == "9");
  CHECK(ColorAt(InBox(kRunning)) == kPaper);
  CHECK(ColorAt(InBox(kAntiFlood)) != kPaper);
  Drag(kAntiFlood, {700, 400});  // Let go elsewhere: no click.
  Close();
  CHECK((ReadAll(SettingsFile()) == file));
}

TEST_CASE_FIXTURE(Operator, "the keyboard alone is enough") {
  InitAndEnable();
  Open();
  for (int stop = 0; stop < 4; ++stop) Press(VK_TAB);
  Press(VK_SPACE);  // The fourth page.
  const POINT focusRing{kRunning.x - 15, kRunning.y};
  CHECK(ColorAt(focusRing) == kPaper);
  Press(VK_TAB);  // The power button.
  Press(VK_TAB);
  CHECK(ColorAt(focusRing) != kPaper);
  Press(VK_SPACE);
  CHECK(Stored("按钮配置", "运行状态") == "假");

  Press(VK_TAB);
  Press(VK_TAB);
  Type(L"12");
  Press('A', VK_CONTROL);
  Press('X', VK_CONTROL);
  Press('V', VK_CONTROL);
  Press('V', VK_CONTROL);
  CHECK(Stored("按钮配置", "冷却CD") == "1212");
  Press(VK_TAB, VK_SHIFT);
  Press(VK_SPACE);
  CHECK(Stored("按钮配置", "防刷屏") == "真");
  Close();
}

TEST_CASE_FIXTURE(Operator, "pasted text ends at its first line end") {
  const struct {
    const wchar_t* text;
    WORD key, modifier;
  } rows[] = {
      {L"id\r", 'V', VK_CONTROL},
      {L"id\nx\ry", 'V', VK_CONTROL},
      {L"id\rx", VK_INSERT, VK_SHIFT},
  };
  InitAndEnable();
  Open();
  ShowPage(1);
  Click(ButtonId(0));
  for (const auto& row : rows) {
    Press('A', VK_CONTROL);
    Type(L"<>");
    Press(VK_LEFT);
    PutOnClipboard(row.text);
    Press(row.key, row.modifier);
    Type(L"7");
    CHECK(Stored("按钮ID", "按钮ID") == "<id7>");
  }
  Close();
}
