#include "config/data_directory.h"
#include "config/ini_file.h"
#include "config/keywords.h"
#include "config/long_ini_values.h"
#include "plugin/globals.h"
#include "plugin/lifecycle.h"
#include "tests/files.h"

using namespace config;
using Texts = std::vector<std::string>;

namespace {

// An initialised plug-in without a settings file.
struct Configured {
  Configured() {
    REQUIRE(plugin::OnLoad());
    plugin::OnInit(nullptr, nullptr, "");
    plugin::OnEnable();
    file = SettingsFile();
    DeleteFileA(file.c_str());
  }
  ~Configured() { plugin::ReleaseGlobals(); }

  void StoreList(const std::string& list) {
    WriteAll(file, "[关键词]\r\n关键词列表=" + list + "\r\n");
  }
  std::string StoredList() { return ReadLongIniValue(file, "关键词", "关键词列表"); }

  std::string file;
  const ButtonSlot& slot = kButtonSlots[0];
};

}  // namespace

TEST_CASE("the host's directory") {
  CHECK(DirectoryOf("C:\\host.exe") == "C:");
  CHECK(DirectoryOf("C:\\誠\\誠.exe") == "C:\\誠");
  CHECK(EnsureDirectory(HostFolder() + "a\\誠"));
  CHECK(Exists(HostFolder() + "a\\誠"));
  CHECK_FALSE(EnsureDirectory(HostFolder() + "青梧客按钮.dll\\a"));
}

TEST_CASE_FIXTURE(Configured, "reading a value") {
  WriteAll(file, "[s]\r\nk=v\r\nempty=\r\nlong=" + Repeated("x", 12000) + "\r\n");
  CHECK(ReadIniValue(" " + file, "\ts", "\x01k") == "v");
  CHECK(ReadIniValue(file, "s", "missing", "default") == "default");
  CHECK(ReadIniValue(file, "s", "empty", "default") == "");
  CHECK(ReadIniValue(file, "  ", "k", "default") + ReadIniValue(file, "s", "", "default") == "");
  CHECK(ReadIniValue(file, "s", "long").size() == 10239);
  CHECK(ReadLongIniValue(file, "s", "long").size() == 12000);
}

TEST_CASE_FIXTURE(Configured, "writing a value never damages the file") {
  CHECK(WriteIniValue(file, "s", "k", ""));
  const std::string before = ReadAll(file);
  CHECK(before == "[s]\r\nk=\r\n");
  CHECK_FALSE(WriteIniValue(file, "s]\n[t", "k", "v"));
  CHECK_FALSE(WriteIniValue(file, "s", "k\rother", "v"));
  CHECK_FALSE(WriteIniValue(file, "s", "k", "v\r\nother=1"));
  CHECK_FALSE(WriteIniValue(file, "s", "k", Repeated("x", 65536)));
  CHECK(ReadAll(file) == before);

  for (const std::size_t size : {32766, 32767, 65535}) {
    CHECK(WriteIniValue(file, "s", "k", Repeated("x", size)));
    CHECK(ReadLongIniValue(file, "s", "k").size() == size);
  }
}

TEST_CASE_FIXTURE(Configured, "a value that was read modulo 65,536 is not whole") {
  StoreList(Repeated("x", 69999));
  CHECK_FALSE(IsWholeIniValue(file, "关键词列表", 4463));
  CHECK(IsWholeIniValue(file, "关键词列表", 69999));
  CHECK(IsWholeIniValue(file, "关键词列表2", 0));

  const std::u16string utf16 = u"\uFEFF[s]\r\n k = " + std::u16string(65536, u'x');
  WriteAll(file, {reinterpret_cast<const char*>(utf16.data()), utf16.size() * 2});
  CHECK_FALSE(IsWholeIniValue(file, "k", 0));
}

TEST_CASE("splitting a keyword list") {
  const std::pair<const char*, Texts> rows[] = {
      {"", {}},
      {"|", {}},
      {"||", {""}},
      {"|a||b|", {"a", "", "b"}},
      {"|a|b", {"a", "b"}},
      {"a|b|", {"ab"}},
      {"|\x81||你好|", {"\x81|", "你好"}},
  };
  for (const auto& [list, keywords] : rows) CHECK(SplitKeywordList(list) == keywords);
}

TEST_CASE_FIXTURE(Configured, "adding and removing keywords") {
  const struct {
    const char* before;
    decltype(&AddKeyword) edit;
    const char* keyword;
    const char* after;
  } rows[] = {
      {"", AddKeyword, "x", "|x|"},
      {"|x|", AddKeyword, "", "|x||"},
      {"|x|", AddKeyword, "x|y", "|x|x|y|"},
      {"|a|b", AddKeyword, "c", "|a|b|c|"},
      {"a|b|", AddKeyword, "c", "|ab|c|"},
      {"|a|b", RemoveKeyword, "b", "|a|"},
      {"|x|y|x|", RemoveKeyword, "x", "|y|x|"},
      {"|x|", RemoveKeyword, "x", "|"},
      {"|x|", RemoveKeyword, "X", "|x|"},
      {"|\x81|x|x|", RemoveKeyword, "x", "|\x81|x|"},
  };
  for (const auto& row : rows) {
    StoreList(row.before);
    CHECK(row.edit(slot, row.keyword) == KeywordEdit::kDone);
    CHECK(StoredList() == row.after);
  }
}

TEST_CASE_FIXTURE(Configured, "a keyword list is never shortened") {
  const std::string list = "|" + Repeated("x", 65531) + "|";
  StoreList(list);
  CHECK(AddKeyword(slot, "yy") == KeywordEdit::kTooLong);
  CHECK(AddKeyword(slot, "y") == KeywordEdit::kDone);

  HANDLE lock = CreateFileA(file.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
  CHECK(RemoveKeyword(slot, "y") == KeywordEdit::kNotReadWhole);
  CloseHandle(lock);
  CHECK((StoredList() == list + "y|"));
}

TEST_CASE_FIXTURE(Configured, "Enable fills the cache and Disable drops it") {
  using plugin::buttonIdCache;
  const auto cached = [](const char* key) {
    return buttonIdCache->Get(plugin::TextItem(key)).bytes.value_or("(none)");
  };
  WriteAll(file,
           "[按钮配置]\r\n发送按钮=真\r\n发送延迟=\r\n[empty]\r\n[S]\r\n发送按钮=b=c\r\nbare\r\n");
  plugin::OnEnable();
  CHECK(buttonIdCache->Count() == 3);
  CHECK(cached("按钮配置.发送按钮") + cached("S.发送按钮") + cached("S.") == "真b=cbare");
  plugin::OnDisable();
  CHECK_FALSE(buttonIdCache->IsCreated());
}
