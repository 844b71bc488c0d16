#include "json/writer.h"

#include "json/children.h"
#include "json/escapes.h"
#include "json/readers.h"

namespace json {
namespace {

// Where the text goes: into a builder, or only into the count of its length.
bool Append(TextBuilder* builder, WideView units) { return BuilderAppendUnits(builder, units); }
bool Append(TextBuilder* builder, char16_t unit) { return BuilderAppendChar(builder, unit); }
bool Append(std::uint64_t* length, WideView units) { return (*length += units.size()) < INT32_MAX; }
bool Append(std::uint64_t* length, char16_t unit) { return Append(length, {&unit, 1}); }

template <class Sink>
struct Writer {
  Sink* sink;
  bool pretty;
  bool escape;

  bool WriteNode(const JsonNode& node, std::int32_t nesting) const {
    switch (node.type) {
      case JsonNodeType::kNull:
        return Write(u"null");
      case JsonNodeType::kBool:
        return Write(IsTrue(&node) ? u"true" : u"false");
      case JsonNodeType::kReal:
      case JsonNodeType::kInteger:
        return Write(node.literal ? node.literal : u"0");
      case JsonNodeType::kRaw:
        return Write(text::ViewOf(node.literal));
      case JsonNodeType::kString:
        return WriteQuoted(node.value.string);
      case JsonNodeType::kArray:
        return !node.value.elements || WriteArray(node, nesting + 1);
      case JsonNodeType::kObject:
        return !node.value.members || WriteObject(node, nesting + 1);
    }
    return true;
  }

  bool WriteArray(const JsonNode& array, std::int32_t nesting) const {
    if (nesting > kMaxNesting || !Write(u'[')) return false;
    bool first = true;
    for (void* element : ChildrenOf(&array)) {
      if (!WriteSeparator(first) || !WriteNode(*AsNode(element), nesting)) return false;
    }
    return Write(u']');
  }

  bool WriteObject(const JsonNode& object, std::int32_t nesting) const {
    if (nesting > kMaxNesting || !Write(u'{')) return false;
    bool first = true;
    for (void* item : ChildrenOf(&object)) {
      const JsonNode& member = *AsNode(item);
      const bool written = WriteSeparator(first) && StartLine(nesting) && WriteQuoted(member.key) &&
                           Write(u':') && WriteNode(member, nesting);
      if (!written) return false;
    }
    return StartLine(nesting - 1) && Write(u'}');
  }

  bool WriteQuoted(const char16_t* text) const {
    const auto write = [this](WideView piece) { return Write(piece); };
    return Write(u'"') && (escape ? ForEachEscapedPiece(text, write) : Write(text::ViewOf(text))) &&
           Write(u'"');
  }

  bool WriteSeparator(bool& first) const { return std::exchange(first, false) || Write(u','); }

  bool StartLine(std::int32_t tabs) const {
    if (!pretty) return true;
    bool written = Write(u"\r\n");
    while (written && tabs-- > 0) written = Write(u'\t');
    return written;
  }

  bool Write(WideView units) const { return Append(sink, units); }
  bool Write(char16_t unit) const { return Append(sink, unit); }
};

// None unless all of the text is there. Measuring it first costs less than the fresh memory that
// a builder goes through while it doubles.
Ref<TextBuilder> Serialize(const JsonNode* node, bool pretty, bool escape) {
  std::uint64_t length = 0;
  if (!node || !Writer<std::uint64_t>{&length, pretty, escape}.WriteNode(*node, 0)) return {};
  Ref<TextBuilder> builder = NewTextBuilder();
  if (!BuilderGrow(builder.get(), length) ||
      !SerializeNode(*node, builder.get(), pretty, /*nesting=*/0, escape))
    return {};
  return builder;
}

}  // namespace

std::string SerializeToText(const JsonNode* node, bool pretty, bool escape) {
  return BuilderToText(Serialize(node, pretty, escape).get());
}

Wide SerializeToWide(const JsonNode* node, bool pretty, bool escape) {
  return BuilderToWide(Serialize(node, pretty, escape).get());
}

bool SerializeNode(const JsonNode& node, TextBuilder* builder, bool pretty, std::int32_t nesting,
                   bool escape) {
  return Writer<TextBuilder>{builder, pretty, escape}.WriteNode(node, nesting);
}

}  // namespace json
