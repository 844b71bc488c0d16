#pragma once

#include <windows.h>

#include <fstream>
#include <iterator>
#include <string>

#include "tests/support.h"

inline void WriteAll(const std::string& file, std::string_view bytes) {
  REQUIRE((std::ofstream(file, std::ios::binary) << bytes).good());
}

inline std::string ReadAll(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

inline bool Exists(const std::string& path) {
  return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

// Of this program, with a closing backslash.
inline std::string HostFolder() {
  wchar_t wide[MAX_PATH];
  GetModuleFileNameW(nullptr, wide, MAX_PATH);
  wcsrchr(wide, L'\\')[1] = L'\0';
  char folder[2 * MAX_PATH];
  WideCharToMultiByte(CP_ACP, 0, wide, -1, folder, sizeof folder, nullptr, nullptr);
  return folder;
}

// The keywords 词0, 词1 and so on, as a stored list of at least `bytes` bytes.
inline std::string KeywordListOf(std::size_t bytes) {
  std::string list = "|";
  for (int number = 0; list.size() < bytes; ++number) list += "词" + std::to_string(number) + "|";
  return list;
}
