#include "json/parser.h"

#include "json/children.h"
#include "json/literal.h"
#include "json/parse_state.h"

namespace json {
namespace {

using enum ParseResult;

// One function for each code unit that means something. Where the two dialects differ, the
// lenient one does more: it marks where an unquoted name may start, and reads top-level scalars.
struct Parser : ParseState {
  JsonNode* root;
  bool lenient;
  bool finished = false;

  ParseResult Run() {
    for (; position < text.size() && !finished; ++position) {
      if (const ParseResult result = OnUnit(text[position]); result != kOk) return result;
    }
    if (lenient && !finished && !lastLookup) {
      if (const ParseResult result = ParserEmitWholeText(*this, root); result != kOk) return result;
    }
    return ListCount(stack) == 0 ? kOk : kUnbalanced;
  }

  ParseResult OnUnit(char16_t unit) {
    switch (unit) {
      case u'{':
        return OnOpenObject();
      case u'[':
        return OnOpenArray();
      case u'}':
        return OnClose(false);
      case u']':
        return OnClose(true);
      case u':':
        return OnColon();
      case u',':
        return OnComma();
      case u'"':
      case u'\'':
        return OnQuote(unit);
      case u'\\':
        OnBackslash();
        return kOk;
      default:
        return kOk;
    }
  }

  ParseResult OnOpenObject() {
    const bool nameFixed = !lenient || nameLength > 0 || nameQuoted;
    if (const ParseResult result = Open(MakeObject, NewObjectNode, nameFixed); result != kOk)
      return result;
    if (lenient || lastLookup) ExpectName(lenient);
    valueStart = kNone;
    return kOk;
  }

  ParseResult OnOpenArray() {
    if (const ParseResult result = Open(MakeArray, NewArrayNode, true); result != kOk)
      return result;
    if (lenient) ExpectName(false);
    valueStart = position + 1;
    return kOk;
  }

  // Either bracket closes either kind of container.
  ParseResult OnClose(bool asElement) {
    if (valueStart != kNone) {
      if (asElement && !valueQuoted && !HasNonBlank(text.data(), valueStart, position) &&
          text[valueStart - 1] != u'[')
        return kMissingValue;
      if (const ParseResult result = Emit(asElement); result != kOk) return result;
      ExpectName(false);
      valueStart = kNone;
    }
    lastLookup = AsNode(StackPop(stack));
    return kOk;
  }

  ParseResult OnColon() {
    if (lenient && nameStart == kNone) return kMissingName;
    if (!LookUp()) return kUnbalanced;
    if (InArray()) return kColonInArray;
    if (lenient && nameLength == 0 && !nameQuoted) nameLength = position - nameStart;
    afterColon = true;
    valueStart = position + 1;
    valueQuoted = false;
    return kOk;
  }

  ParseResult OnComma() {
    if (!LookUp()) return kUnbalanced;
    if (valueStart != kNone) {
      if (const ParseResult result = Emit(InArray()); result != kOk) return result;
      ExpectName(lenient);
    } else if (lenient) {
      ExpectName(!InArray());
    }
    valueStart = position + 1;
    return kOk;
  }

  // Reads on to the closing quote, since nothing else counts before it.
  ParseResult OnQuote(char16_t quote) {
    if (!LookUp() && !lenient) return kUnbalanced;
    const std::size_t start = ++position;
    for (; position < text.size() && text[position] != quote; ++position) {
      if (text[position] == u'\\') OnBackslash();
    }
    if (position == text.size()) return kOk;

    const std::size_t length = position - start;
    if (!lastLookup) {
      finished = true;
      return SetStringNode(root, text.substr(start, length)) ? kOk : kNotAttached;
    }
    if (InArray() || afterColon) {
      valueStart = start;
      valueLength = length;
      valueQuoted = true;
    } else {
      nameStart = start;
      nameLength = length;
      nameQuoted = true;
      if (lenient) valueStart = kNone;
    }
    return kOk;
  }

  void OnBackslash() {
    const char16_t next = position + 1 < text.size() ? text[position + 1] : u'\0';
    if (next == u'"' || next == u'\'' || next == u'\\') ++position;
  }

  JsonNode* LookUp() { return lastLookup = Innermost(); }
  bool InArray() const { return NodeType(lastLookup) == JsonNodeType::kArray; }

  // Drops the pending name. With `unquoted`, the next one may start right behind the position.
  void ExpectName(bool unquoted) {
    nameStart = unquoted ? position + 1 : kNone;
    nameLength = 0;
    nameQuoted = false;
  }

  ParseResult Emit(bool asElement) {
    const ParseResult result = ParserEmitScalar(*this, asElement);
    valueQuoted = afterColon = false;
    return result;
  }

  ParseResult Open(bool (*retype)(JsonNode*), NodeRef (*create)(const JsonNode*), bool nameFixed) {
    valueQuoted = afterColon = false;
    if (!LookUp()) return retype(root) && StackPush(stack, root) ? kOk : kNoContainer;
    if (!InArray() && (nameStart == kNone || !nameFixed)) return kMissingName;

    NodeRef child = create(lastLookup);
    JsonNode* opened = child.get();
    if (!opened) return kNoContainer;
    const bool attached = InArray() ? ArrayAppendNode(lastLookup, std::move(child))
                                    : ParserPutMember(*this, lenient ? TrimWide(Name()) : Name(),
                                                      std::move(child)) == kOk;
    if (!attached) return kNotAttached;
    return StackPush(stack, opened) ? kOk : kNoContainer;
  }
};

ParseResult Parse(JsonNode* root, const char16_t* text, std::size_t length, bool unescapeU,
                  bool lenient) {
  if (!root || !text) return kNoInput;
  if (length == 0) return kOk;
  const platform::Guard<NodeList*, StackFree> stack(NewStack(root->heap).release());
  if (!stack) return kNoContainer;

  NodeResetContents(root);
  const ParseResult result = Parser{{{text, length}, unescapeU, stack.get()}, root, lenient}.Run();
  if (result != kOk) NodeResetContents(root);
  return result;
}

}  // namespace

ParseResult ParseJson(JsonNode* root, const char16_t* text, std::size_t length, bool unescapeU) {
  return Parse(root, text, length, unescapeU, /*lenient=*/true);
}

ParseResult ParseJsonForMerge(JsonNode* root, const char16_t* text, std::size_t length,
                              bool unescapeU) {
  return Parse(root, text, length, unescapeU, /*lenient=*/false);
}

}  // namespace json
