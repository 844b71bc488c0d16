#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace bench {

struct Document {
  std::string name;
  std::string utf8;
};

// About 1 MB each, and the same in every run: rich in strings, in objects and in numbers.
std::vector<Document> TypicalDocuments();

// Each has `count` of one thing: members, elements, levels, escapes.
std::vector<Document> ExtremeDocuments(std::size_t count);

}  // namespace bench
