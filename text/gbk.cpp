#include "text/gbk.h"

#include <algorithm>

namespace text {

std::size_t Find(std::string_view text, std::string_view wanted, std::size_t from) {
  if (wanted.empty()) return kNotFound;
  for (std::size_t at = from; at < text.size(); at += IsLeadByte(text[at]) ? 2 : 1) {
    if (text[at] == wanted.front() && text.substr(at).starts_with(wanted)) return at;
  }
  return kNotFound;
}

std::size_t FindLast(std::string_view text, std::string_view wanted) {
  std::size_t last = kNotFound;
  for (auto at = Find(text, wanted); at != kNotFound; at = Find(text, wanted, at + wanted.size()))
    last = at;
  return last;
}

bool EndsWith(std::string_view text, std::string_view ending) {
  return text.ends_with(ending) && FindLast(text, ending) == text.size() - ending.size();
}

std::vector<std::string_view> Split(std::string_view text, std::string_view separator) {
  std::vector<std::string_view> pieces;
  for (std::size_t start = 0; start < text.size();) {
    const std::size_t end = std::min(Find(text, separator, start), text.size());
    pieces.push_back(text.substr(start, end - start));
    start = end + separator.size();
  }
  return pieces;
}

std::string_view Before(std::string_view text, std::string_view end) {
  return text.substr(0, Find(text, end));
}

std::string ReplaceFirst(std::string_view text, std::string_view old,
                         std::string_view replacement) {
  std::string result(text);
  if (const auto at = Find(text, old); at != kNotFound) result.replace(at, old.size(), replacement);
  return result;
}

std::string TextDropFirst(std::string text, std::size_t count) {
  text.erase(0, count);
  return text;
}

std::string TextDropLast(std::string text, std::size_t count) {
  text.resize(text.size() - std::min(count, text.size()));
  return text;
}

}  // namespace text
