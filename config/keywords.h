#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "config/settings_file.h"

// A slot's keywords, stored as one value with a bar before and after each: |a|b|.
namespace config {

using KeywordListText = std::string;

// Drops the first bar, wherever it stands, and splits at the others. Keywords may be empty.
std::vector<std::string> SplitKeywordList(std::string_view list);

// All that can be read of the list. A keyword that Windows has cut short is left out.
std::vector<std::string> ReadKeywords(const ButtonSlot& slot);

// With any result but kDone the file is as it was.
enum class KeywordEdit { kDone, kTooLong, kNotReadWhole, kNotWritten };

// Both take the keyword as it is, and leave the list in its regular form.
KeywordEdit AddKeyword(const ButtonSlot& slot, const std::string& keyword);
KeywordEdit RemoveKeyword(const ButtonSlot& slot, const std::string& keyword);

}  // namespace config
