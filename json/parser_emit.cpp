#include "json/children.h"
#include "json/escapes.h"
#include "json/literal.h"
#include "json/parse_state.h"

namespace json {
namespace {

ParseResult Attached(bool success) {
  return success ? ParseResult::kOk : ParseResult::kNotAttached;
}

NodeRef NewQuotedNode(const JsonNode* relative, WideView text, bool unescapeU) {
  NodeRef node = NewStringNodeWide(relative, text);
  if (node) UnescapeWide(node->value.string, unescapeU);
  return node;
}

// Whatever it is, it keeps its spelling.
NodeRef NewUnquotedNode(const JsonNode* relative, WideView text) {
  const JsonNodeType type = ClassifyLiteral(text);
  NodeValue value{};
  if (type == JsonNodeType::kReal) value.real = ParseRealWide(text);
  if (type == JsonNodeType::kInteger) value.integer = ParseIntegerWide(text);
  if (type == JsonNodeType::kBool) value.boolean = text == u"true";
  return NewSpelledNode(relative, type, value, text);
}

}  // namespace

ParseResult ParserEmitScalar(const ParseState& state, bool asElement) {
  const WideView value =
      state.valueQuoted
          ? state.text.substr(state.valueStart, state.valueLength)
          : TrimWide(state.text.substr(state.valueStart, state.position - state.valueStart));
  if (asElement && !state.valueQuoted && value.empty()) return ParseResult::kOk;
  if (!asElement && state.nameStart == ParseState::kNone) return ParseResult::kMissingName;

  JsonNode* container = state.Innermost();
  if (!container) return ParseResult::kUnbalanced;
  NodeRef node = state.valueQuoted ? NewQuotedNode(container, value, state.unescapeU)
                                   : NewUnquotedNode(container, value);
  return asElement ? Attached(ArrayAppendNode(container, std::move(node)))
                   : ParserPutMember(state, TrimWide(state.Name()), std::move(node));
}

ParseResult ParserPutMember(const ParseState& state, WideView name, NodeRef child) {
  JsonNode* container = state.Innermost();
  text::HeapWide unescaped;
  if (name.find(u'\\') != WideView::npos) {
    unescaped = text::HeapCopyWide(name, container->heap);
    if (!unescaped) return ParseResult::kNotAttached;
    UnescapeWide(unescaped.get(), state.unescapeU);
    name = unescaped.get();
  }
  return Attached(ObjectPutNode(container, name, std::move(child)));
}

ParseResult ParserEmitWholeText(const ParseState& state, JsonNode* root) {
  const WideView text = TrimWide(state.text);
  switch (ClassifyLiteral(text)) {
    case JsonNodeType::kNull:
      return Attached(SetNullNode(root));
    case JsonNodeType::kReal:
      return Attached(SetRealNode(root, ParseRealWide(text)));
    case JsonNodeType::kInteger:
      return Attached(SetIntegerNode(root, ParseIntegerWide(text)));
    case JsonNodeType::kBool:
      return Attached(SetBoolNode(root, text == u"true"));
    default:
      return Attached(SetRawNode(root, text));
  }
}

}  // namespace json
