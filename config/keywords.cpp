/*
 * Keeps a slot's keywords as one INI value. An edit reads the list, brings it into regular form,
 * changes it and writes it back. It refuses a list that was not read whole, since writing that
 * back would lose the rest; plain reading accepts such a list.
 */
#include "config/keywords.h"

#include "config/ini_file.h"
#include "config/long_ini_values.h"
#include "text/gbk.h"

namespace config {
namespace {

constexpr char kBar[] = "|";

KeywordListText ReadList(const Setting& setting) {
  return ReadLongIniValue(SettingsFile(), setting.section, setting.key);
}

bool IsWhole(const Setting& setting, const KeywordListText& list) {
  return IsWholeIniValue(SettingsFile(), setting.key, list.size());
}

template <class Change>
KeywordEdit EditList(const Setting& setting, Change change) {
  const KeywordListText stored = ReadList(setting);
  if (!IsWhole(setting, stored)) return KeywordEdit::kNotReadWhole;

  KeywordListText regular = kBar;
  // A stored |a|b without its last bar becomes |a|b| here, so that the changes can rely on a bar
  // on both sides.
  for (const std::string& keyword : SplitKeywordList(stored)) regular += keyword + kBar;

  const KeywordListText changed = change(regular);
  if (changed.size() >= kIniValueLimit) return KeywordEdit::kTooLong;
  return WriteSetting(setting, changed) ? KeywordEdit::kDone : KeywordEdit::kNotWritten;
}

}  // namespace

std::vector<std::string> SplitKeywordList(std::string_view list) {
  const std::string rest = text::ReplaceFirst(list, kBar, "");
  const auto keywords = text::Split(rest, kBar);
  return {keywords.begin(), keywords.end()};
}

std::vector<std::string> ReadKeywords(const ButtonSlot& slot) {
  const KeywordListText list = ReadList(slot.KeywordList());
  std::vector<std::string> keywords = SplitKeywordList(list);
  // Without a closing bar the last keyword may be cut. Only then is the file itself examined.
  if (!keywords.empty() && !text::EndsWith(list, kBar) && !IsWhole(slot.KeywordList(), list))
    keywords.pop_back();
  return keywords;
}

KeywordEdit AddKeyword(const ButtonSlot& slot, const std::string& keyword) {
  return EditList(slot.KeywordList(),
                  [&](const KeywordListText& list) { return list + keyword + kBar; });
}

KeywordEdit RemoveKeyword(const ButtonSlot& slot, const std::string& keyword) {
  return EditList(slot.KeywordList(), [&](const KeywordListText& list) {
    // The bars make only whole keywords match: removing ab from |abc|ab| leaves |abc|. Just the
    // first match goes, and a keyword that is absent leaves the list as it was, still reported as
    // kDone.
    return text::ReplaceFirst(list, kBar + keyword + kBar, kBar);
  });
}

}  // namespace config
