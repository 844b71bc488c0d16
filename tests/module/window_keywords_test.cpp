#include "tests/module/operator.h"

using namespace place;

namespace {

struct KeywordsPage : Operator {
  void OpenWith(const std::string& list) {
    InitAndEnable();
    WriteAll(SettingsFile(), "[关键词]\r\n关键词列表=" + list + "\r\n");
    Open();
    ShowPage(2);
  }

  std::string KeywordInRow(int row) {
    Click(Row(row));
    return TextAt(kKeyword);
  }

  static std::string StoredList() { return Stored("关键词", "关键词列表"); }
};

}  // namespace

TEST_CASE_FIXTURE(KeywordsPage, "rows and file keep the same keywords") {
  OpenWith("|a||b");
  Click(kDelete);
  CHECK(StoredList() == "|a||b");

  CHECK(KeywordInRow(0) == "a");
  Click(kAdd);
  CHECK(StoredList() == "|a||b|a|");
  CHECK(TextAt(kKeyword) == "a");

  CHECK(KeywordInRow(2) == "b");
  Click(kDelete);
  Click(kDelete);  // No row is picked any more.
  CHECK(TextAt(kKeyword) == "");
  CHECK(StoredList() == "|a||a|");
  CHECK(Texts{KeywordInRow(2), KeywordInRow(1), KeywordInRow(3)} == Texts{"a", "", ""});
  Close();
}

TEST_CASE_FIXTURE(KeywordsPage, "2,000 keywords scroll by wheel, bar and keys, and all are kept") {
  const std::string list = KeywordListOf(12891);
  OpenWith(list);
  MoveTo(Row(0));
  TurnWheel(-2);
  CHECK(KeywordInRow(0) == "词6");
  Click(kBarDownArrow);
  Click(kBarBottom);
  CHECK(KeywordInRow(0) == "词21");
  Drag(kBarTop, {kBarTop.x, 690});
  CHECK(KeywordInRow(13) == "词1999");

  Press(VK_HOME);
  Press(VK_NEXT);
  Press(VK_UP);
  CHECK(TextAt(kKeyword) == "词13");
  Press(VK_END);
  Click(kDelete);
  CHECK((StoredList() + "词1999|" == list));
  Close();
}

TEST_CASE_FIXTURE(KeywordsPage, "a keyword that does not fit is refused, and the user is told") {
  const std::string list = "|" + Repeated("x", 65530) + "|a|";
  OpenWith(list);
  CHECK(KeywordInRow(1) == "a");
  Click(kAdd);
  HWND message = nullptr;
  REQUIRE(Eventually(
      [&] { return IsWindowVisible(message = FindWindowA(nullptr, "「青梧客」按钮")); }));
  PostMessageW(message, WM_CLOSE, 0, 0);
  REQUIRE(Eventually([&] { return !IsWindow(message); }));
  CHECK((StoredList() == list));

  Click(Row(2));
  Press(VK_UP);  // Had a third row been added and picked, this would pick "a".
  CHECK(TextAt(kKeyword).starts_with("xxx"));
  Close();
}
