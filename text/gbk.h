#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// Searching and cutting GBK text. The second byte of a character can look like "\", "|", "[" or
// "]", so these step by character: a byte from 0x81 to 0xFE starts one of two bytes.
namespace text {

inline constexpr std::size_t kNotFound = std::string_view::npos;

inline bool IsLeadByte(unsigned char byte) { return byte >= 0x81 && byte <= 0xFE; }

// The byte position of the first or last occurrence. `from` is the start of a character.
std::size_t Find(std::string_view text, std::string_view wanted, std::size_t from = 0);
std::size_t FindLast(std::string_view text, std::string_view wanted);

bool EndsWith(std::string_view text, std::string_view ending);

// The pieces between the separators, as views of `text`. An empty last piece is dropped.
std::vector<std::string_view> Split(std::string_view text, std::string_view separator);

// All of the text when `end` does not occur.
std::string_view Before(std::string_view text, std::string_view end);

std::string ReplaceFirst(std::string_view text, std::string_view old, std::string_view replacement);

// These two count bytes, not characters.
std::string TextDropFirst(std::string text, std::size_t count);
std::string TextDropLast(std::string text, std::size_t count);

}  // namespace text
