/*
 * Covers the way from nodes back to text: layout, escaping, and the buffer that the text is
 * collected in. Expected strings are exact to the byte, so tabs, line ends and the lack of escapes
 * in names are all part of the output to keep.
 */
#include "json/escapes.h"
#include "json/text_builder.h"
#include "tests/portable/json_support.h"

using namespace json;

TEST_CASE("the pretty layout breaks and indents objects only") {
  // An array adds a level of indentation without breaking lines, so "c" has three tabs. An empty
  // object still gets its line break.
  CHECK(Document(R"({"a":1,"b":[1,{"c":true}],"d":{},"e":[]})")->ToText("", true) ==
        "{\r\n"
        "\t\"a\":1,\r\n"
        "\t\"b\":[1,{\r\n"
        "\t\t\t\"c\":true\r\n"
        "\t\t}],\r\n"
        "\t\"d\":{\r\n"
        "\t},\r\n"
        "\t\"e\":[]\r\n"
        "}");
}

TEST_CASE("escaping and stripping quotes") {
  const OwnedValue value = Document("{}");
  value->SetStringWide(u"k\"", u"\"\\/\b\t\n\r\f\x01中");
  // The name is written without escaping, and so is the control character 1.
  CHECK(value->ToJsonWide() ==
        uR"({"k\"":"\"\\\/\b\t\n\r\f)"
        u"\x01中\"}");
  CHECK(value->ToJsonWide({}, false, false) == u"{\"k\"\":\"\"\\/\b\t\n\r\f\x01中\"}");
  // Stripping removes the outer quotes of a string but keeps its escapes.
  CHECK(value->ToText("[0]") == std::string(R"(\"\\\/\b\t\n\r\f)") + "\x01" + kZhong);
  CHECK(value->ToJsonWide(u"[0]").starts_with(u"\"\\\""));
  CHECK(value->ToText("missing").empty());
  CHECK(Document("\"")->ToText().empty());
  CHECK(EscapeWide(u"a/\n") + EscapeWide(nullptr) == u"a\\/\\n");
}

TEST_CASE("emptied values are still written as JSON") {
  const OwnedValue value = Document(R"([5,1.5,true,"x",null,[1],{"a":1}])");
  for (int index = 0; index < 7; ++index) value->ClearValue("[" + std::to_string(index) + "]");
  CHECK(TextOf(value) == R"([0,0,false,"",null,[],{}])");
  CHECK(TextOf(value->Clone()) == TextOf(value));
  // The stored literal is empty, so the 0 comes from the writer.
  CHECK(value->GetLiteral("[0]").empty());
}

TEST_CASE("the text builder") {
  const Ref<TextBuilder> builder = NewTextBuilder();
  // The append stops at the zero. Capacity counts bytes with a closing zero: (5 + 1) * 2 = 12.
  CHECK(BuilderAppendWide(builder.get(), WideView(u"abcde\0x", 7)));
  CHECK(builder->capacity == 12);
  CHECK(BuilderAppendChar(builder.get(), u'中'));
  CHECK(builder->capacity == 30);
  CHECK_FALSE(BuilderGrow(builder.get(), INT32_MAX));
  CHECK(BuilderToText(builder.get()) == std::string("abcde") + kZhong);

  BuilderFreeBuffer(builder.get());
  CHECK(BuilderToWide(builder.get()).empty());
  CHECK(BuilderAppendWide(builder.get(), u"xy"));
  CHECK((builder->capacity == 6 && BuilderToWide(builder.get()) == u"xy"));
  CHECK_FALSE(BuilderAppendChar(nullptr, u'x'));
}
