#include <algorithm>

#include "json/sort.h"
#include "tests/portable/json_support.h"

using namespace json;

TEST_CASE("a copy respells numbers but never changes them") {
  CHECK(TextOf(Document("[1.50,007,1E2,-0.0,+5]")->Clone()) == "[1.5,7,100,-0,5]");
  const char* kept = "[1700000000.123456,1e400,1e-400,99999999999999999999,0.10000000000000001]";
  CHECK(TextOf(Document(kept)->Clone()) == kept);

  const OwnedValue third = NewJsonValue()->NewReal(1.0 / 3);
  CHECK(third->Clone()->GetReal() == 1.0 / 3);
}

TEST_CASE("cloning loses nothing of its source") {
  const std::string source = R"({"a":{"n":null},"b":5})";
  const struct {
    const char* path;
    const char* clone;
    std::string sourceAfter;
  } rows[] = {
      {"[0]", R"({"n":null})", source},
      {"b.c", "", source},
      {"[2]", "", source},
      {"[0].x", "", source},
      {"a.x.y", "null", R"({"a":{"n":null,"x":{"y":null}},"b":5})"},
      {"a.n[1]", "null", R"({"a":{"n":[null,null]},"b":5})"},
  };
  for (const auto& row : rows) {
    const OwnedValue value = Document(source);
    const OwnedValue clone = value->Clone(row.path);
    CHECK(TextOf(clone) == row.clone);
    clone->SetString("n", "changed");
    CHECK(TextOf(value) == row.sourceAfter);
  }
}

TEST_CASE("sorting members") {
  const OwnedValue value = Document(R"({"C":{"z":1,"y":2},"A":1,"b":[],"a":2})");
  CHECK(value->SortKeys());
  CHECK(TextOf(value) == R"({"a":2,"A":1,"b":[],"C":{"z":1,"y":2}})");
  CHECK(value->SortKeys("", true));
  CHECK_FALSE((value->SortKeys("b") || value->SortKeys("missing")));
  CHECK(TextOf(value) == R"({"C":{"z":1,"y":2},"b":[],"A":1,"a":2})");
  CHECK(value->GetInteger("a") == 2);
}

TEST_CASE("both sorts agree with the standard one") {
  const Comparison byValue = [](void* a, void* b, std::intptr_t sign) {
    return static_cast<int>(sign) * (*static_cast<int*>(a) - *static_cast<int*>(b));
  };
  for (const bool useShellSort : {false, true}) {
    for (const int count : {0, 1, 2, 3, 14, 500}) {
      std::vector<int> values, sorted;
      for (int at = 0; at < count; ++at) values.push_back(at * 7919 % 101);
      const OwnedList list = NewList(nullptr);
      for (int& value : values) ListAppend(list.get(), &value);
      ListSort(list.get(), byValue, -1, useShellSort);
      for (void* item : ListItems(list.get())) sorted.push_back(*static_cast<int*>(item));
      std::sort(values.rbegin(), values.rend());
      CHECK(sorted == values);
    }
  }
}

TEST_CASE("merging text") {
  const std::string target = R"({"a":{"y":2},"b":[1,2]})";
  const struct {
    const char* path;
    const char* text;
    bool addMissing;
    bool result;
    std::string after;
  } rows[] = {
      {"", R"({"c":1.50,"a":{"x":1}})", true, true, R"({"a":{"y":2,"x":1},"b":[1,2],"c":1.5})"},
      {"", R"({"a":{"x":1}})", false, false, target},
      {"", R"({"c":1,"b":[3],"a":{"y":{}}})", false, true, R"({"a":{"y":{}},"b":[3]})"},
      {"", R"({"a":{},"b":2})", true, false, target},
      {"", R"({"b":2,"a":{}})", true, false, R"({"a":{"y":2},"b":2})"},
      {"a", "[1.50]", false, true, R"({"a":[1.50],"b":[1,2]})"},
      {"", "[1]", true, false, target},
      {"b[0]", "{}", true, false, target},
      {"b", "5", true, false, target},
      {"b", "", true, false, target},
      {"", R"({"b":1)", true, false, target},
  };
  for (const auto& row : rows) {
    INFO(std::string(row.text));
    const OwnedValue value = Document(target);
    CHECK(value->MergeText(row.path, row.text, false, row.addMissing) == row.result);
    CHECK(TextOf(value) == row.after);
  }
}

TEST_CASE("merging and appending documents") {
  const OwnedValue value = Document(R"({"a":{"a":{"x":1},"s":2},"s":"text","l":[1,2]})");
  CHECK_FALSE(value->MergeObject("s", *Document("[1]")));
  CHECK_FALSE(value->AppendArray("s", *Document("{}")));
  CHECK(value->GetString("s") == "text");

  CHECK(value->AppendArray("l", *value->NodeAt("l")));
  CHECK(value->MergeObject("", *value->NodeAt("a")));  // Replaces its own source.
  CHECK(TextOf(value) == R"({"a":{"x":1},"s":2,"l":[1,2,1,2]})");
  CHECK(value->MergeObject("s", *Document("{}")));
  CHECK(value->ToText("s") == "{}");
  CHECK(value->AppendArray("", *value->NodeAt("l")));
  CHECK(TextOf(value) == "[1,2,1,2]");
}
