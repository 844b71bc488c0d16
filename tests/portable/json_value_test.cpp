/*
 * Drives JsonValue as its callers do, through paths, on documents built by the shared helpers.
 * Setters create the steps of a path that do not exist, while readers answer with a default and
 * change nothing. The later cases show which objects share nodes: copies and the values returned
 * for a node or member act on the same tree until a root is replaced. Several failing calls still
 * alter the document, and the tables record that as expected.
 */
#include "tests/portable/json_support.h"

using namespace json;

TEST_CASE("JsonValue's operations keep their slots") {
  using V = JsonValue;
  // The samples run from the first slot to slot 81, so a virtual function added or dropped between
  // them moves the later numbers.
  CHECK(std::vector{SlotOf(&V::Destroy), SlotOf(&V::NewObject), SlotOf(&V::ParseWide),
                    SlotOf(&V::GetType), SlotOf(&V::Detach), SlotOf(&V::PutJson),
                    SlotOf(&V::SetString), SlotOf(&V::GetLiteral), SlotOf(&V::GetInteger),
                    SlotOf(&V::CloneWide), SlotOf(&V::AppendArray)} ==
        std::vector<std::size_t>{0, 7, 15, 19, 25, 32, 50, 60, 69, 74, 81});
}

// A path with no usable step, such as "..", means the root itself, which then becomes 1. A
// backslash makes a dot, bracket or backslash part of the name and is kept before other
// characters. An unclosed bracket yields a name, so a[12 creates the member "12", and [x] is read
// as position 0. The last row has a name whose second byte equals a backslash; it must not escape
// the dot after it.
TEST_CASE("the syntax of paths, seen in what a setter creates") {
  const std::pair<std::string, std::string> rows[] = {
      {"", "1"},
      {"..", "1"},
      {"x]", "1"},
      {".a..b.", R"({"a":{"b":1}})"},
      {"a[1]b", R"({"a":[null,{"b":1}]})"},
      {"a.[0][0]", R"({"a":[[1]]})"},
      {R"(a\.b\[\]\\.c\x\)", R"({"a.b[]\\":{"c\\x\\":1}})"},
      {"a. b", R"({"a":{" b":1}})"},
      {"a[12", R"({"a":{"12":1}})"},
      {"[1]]", "[null,[null,1]]"},
      {"[1.5]", R"({"1":[null,1]})"},
      {"[x]", "[1]"},
      {kCheng + std::string(".b"), "{\"" + std::string(kCheng) + R"(":{"b":1}})"},
  };
  for (const auto& row : rows) {
    INFO(row.first);
    const OwnedValue value = Document("{}");
    CHECK(value->SetInteger(row.first, 1));
    CHECK(TextOf(value) == row.second);
    CHECK(value->GetInteger(row.first) == 1);
    // Exists is false for the paths that mean the root, although GetInteger reads the root through
    // them.
    CHECK(value->Exists(row.first) == (row.second != "1"));
  }
}

// 4294967296 is 2^32 and would become 0 in 32 bits, finding the 7. For 2147483647 the number of
// elements needed, one more, does not fit 32 signed bits. The setter must fail without padding the
// array.
TEST_CASE("a position that is negative or too large never resolves") {
  for (const char* path : {"[-1]", "[4294967296]", "[2147483647]", "[99999999999999999999]"}) {
    const OwnedValue value = Document("[7]");
    CHECK_FALSE((value->Exists(path) || value->SetNull(path)));
    CHECK(TextOf(value) == "[7]");
  }
}

TEST_CASE("reading") {
  const std::string text = R"({"i":007,"r":-2.9,"big":1e19,"s":"12","t":true,"o":{"k":[null]}})";
  const OwnedValue value = Document(text);
  CHECK(
      (value->GetInteger("i") == 7 && value->GetReal("i") == 7 && value->GetLiteral("i") == "007"));
  // Reading a real as an integer cuts towards zero, so -2.9 gives -2.
  CHECK((value->GetInteger("r") == -2 && value->GetReal("r") == -2.9));
  CHECK(value->GetInteger("big") == INT64_MIN);
  // Values are not converted between types: a string of digits and a boolean both read as 0.
  CHECK((value->GetInteger("s") == 0 && value->GetInteger("t") == 0));
  CHECK((value->GetString("s") == "12" && value->GetString("i").empty()));
  CHECK((value->GetLiteralWide(u"t") == u"true" && value->GetLiteral("s").empty()));
  CHECK((value->GetBool("t") && !value->GetBool("i")));
  CHECK(value->GetType("o.k[0]") == JsonNodeType::kNull);
  // A path that leads nowhere also reports kRaw, so the type alone does not show that a value
  // exists.
  CHECK(value->GetType("o.k.x") == JsonNodeType::kRaw);
  CHECK((value->Count() == 6 && value->Count("o.k") == 1 && value->Count("s") == 0));
  // Positions work on objects too, counting members in order. An element of an array has no key.
  CHECK((value->GetKey("[1]") == "r" && value->GetKey("o.k[0]").empty()));
  CHECK(TextOf(value->GetParent("o.k[0]")) == "[null]");
  CHECK(TextOf(value->GetElement("o", 0)) == "[null]");
  // A failed lookup still returns a JsonValue, with no root in it, so calls can be chained.
  CHECK_FALSE((value->GetParent()->GetRootNode() || value->GetMember("o", "x")->GetRootNode()));
  CHECK(TextOf(value) == text);
}

TEST_CASE("writing") {
  using V = JsonValue&;
  // The path is created before the operation is tried, so a failure can leave traces: removing y
  // from a.x turns a into {"x":null}, and setting element -1 of a leaves an empty array. Setting
  // past the end pads with nulls, but inserting at 2 into one element fails. Putting the document
  // into itself first makes b.c null and then copies the document, so the copy under k shows c as
  // null.
  const struct {
    bool (*change)(V);
    bool result;
    const char* after;
  } rows[] = {
      {[](V v) { return v.SetString("a", "x") && v.SetReal("b[0]", 1e13); }, true,
       R"({"a":"x","b":[1e+013]})"},
      {[](V v) { return v.SetBool("[1]", true) && v.SetNull("[2].n"); }, true,
       R"([null,true,{"n":null}])"},
      {[](V v) { return v.RemoveMember("", "a"); }, true, R"({"b":[1]})"},
      {[](V v) { return v.RemoveMember("a.x", "y"); }, false, R"({"a":{"x":null},"b":[1]})"},
      {[](V v) { return v.RemoveElement("b", 0); }, true, R"({"a":0,"b":[]})"},
      {[](V v) { return v.RemoveElement("b", 1) || v.RemoveElement("", 0); }, false,
       R"({"a":0,"b":[1]})"},
      {[](V v) { return v.PutJson("", "a", *v.NewString("s")); }, true, R"({"a":"s","b":[1]})"},
      {[](V v) { return v.PutJson("c", "k", *NewJsonValue()); }, false,
       R"({"a":0,"b":[1],"c":null})"},
      {[](V v) { return v.PutJson("b.c", "k", v); }, true,
       R"({"a":0,"b":{"c":{"k":{"a":0,"b":{"c":null}}}}})"},
      {[](V v) { return v.AppendJson("a", *v.NewObject()); }, true, R"({"a":[{}],"b":[1]})"},
      {[](V v) { return v.InsertJson("b", 0, *v.NewReal(0.5)); }, true, R"({"a":0,"b":[0.5,1]})"},
      {[](V v) { return v.InsertJson("b", 2, *v.NewArray()); }, false, R"({"a":0,"b":[1]})"},
      {[](V v) { return v.SetElementJson("b", 0, *v.NewBool(false)); }, true,
       R"({"a":0,"b":[false]})"},
      {[](V v) { return v.SetElementJson("b", 3, *v.NewInteger(4)); }, true,
       R"({"a":0,"b":[1,null,null,4]})"},
      {[](V v) { return v.SetElementJson("a", -1, *v.NewNull()); }, false, R"({"a":[],"b":[1]})"},
      {[](V v) { return v.NodeAt("c")->SetInteger("d", 2); }, true,
       R"({"a":0,"b":[1],"c":{"d":2}})"},
      {[](V v) { return v.GetMember("", "b")->Parse("{}"); }, true, R"({"a":0,"b":{}})"},
  };
  for (const auto& row : rows) {
    // A fresh document for each row, since even the failing changes can leave something behind.
    const OwnedValue value = Document(R"({"a":0,"b":[1]})");
    CHECK(row.change(*value) == row.result);
    CHECK(TextOf(value) == row.after);
  }
}

TEST_CASE("roots") {
  const OwnedValue value = NewJsonValue();
  // Setters cannot create a root, so without one they fail.
  CHECK_FALSE((value->SetNull("a") || value->NodeAt("a")->GetRootNode() || value->Exists("a")));
  value->Detach();
  // Empty text parses as an empty object, but a view with no text at all is refused.
  CHECK((value->Parse("") && TextOf(value) == "{}"));
  CHECK_FALSE(value->ParseWide({}));

  // Copy shares the root, so the next parse shows in both values. Create then gives value a root
  // of its own and leaves the copy with the parsed members.
  const OwnedValue copy = value->Copy();
  CHECK(value->Parse(R"({"a":[1],"b":2})"));
  CHECK(value->Create());
  CHECK(TextOf(value) + TextOf(copy) == R"({}{"a":[1],"b":2})");

  // The value now points at a node inside the copy's tree. Setting the same root again must not
  // lose it, and setting null is ignored, as the key still being "a" shows.
  value->SetRootNode(copy->GetMember("", "a")->GetRootNode());
  value->SetRootNode(value->GetRootNode());
  value->SetRootNode(nullptr);
  CHECK(value->GetKey() == "a");
  // Detach takes the node out of its parent: the copy loses "a", the node loses its key, and value
  // holds the last reference.
  value->Detach();
  CHECK(TextOf(value) + value->GetKey() + TextOf(copy) == R"([1]{"b":2})");
  CHECK(value->GetRootNode()->refCount == 1);
  value->Clear();
  CHECK_FALSE(value->GetRootNode());
}

TEST_CASE("lists of keys and children") {
  const OwnedValue value = Document("{\"" + std::string(kZhong) + R"(":[[1,2]],"e":{}})");
  std::vector<std::string> keys;
  CHECK(value->GetKeys("", keys) == 2);
  // Position 0 is an array, which has no keys, and the list stays as it was. An empty object, as
  // asked for below, clears the list.
  CHECK(value->GetKeys("[0]", keys) == 0);
  CHECK(keys == std::vector<std::string>{kZhong, "e"});
  std::vector<Wide> wideKeys{u"old"};
  CHECK((value->GetKeysWide(u"e", wideKeys) == 0 && wideKeys.empty()));

  std::vector<OwnedValue> children;
  CHECK(value->GetChildren("", children) == 2);
  CHECK((value->GetChildren("e", children) == 0 && children.size() == 2));
  // The new children replace the list, whose first entry owns the object being called. The call
  // must be done with that object before it is released.
  CHECK(children[0]->GetChildren("[0]", children) == 2);  // The receiver is in the list.
  // The entry is now the 2 in the inner array, and the change reaches the document because the
  // node is shared.
  children[1]->SetInteger("", 9);
  CHECK(value->ToText("[0]") == "[[1,9]]");
}
