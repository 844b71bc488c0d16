#pragma once

#include <cstddef>

#include "json/member_table.h"
#include "json/parser.h"

// The inside of the parser: where it stands, and how pending text becomes nodes.
namespace json {

struct ParseState {
  static constexpr std::size_t kNone = WideView::npos;

  JsonNode* Innermost() const { return AsNode(StackTop(stack)); }
  WideView Name() const { return text.substr(nameStart, nameLength); }

  WideView text;
  bool unescapeU;
  NodeList* stack;  // The open containers. They belong to the tree.

  std::size_t position = 0;
  std::size_t nameStart = kNone;
  std::size_t nameLength = 0;
  bool nameQuoted = false;
  std::size_t valueStart = kNone;
  std::size_t valueLength = 0;  // Of a quoted value; any other runs up to its delimiter.
  bool valueQuoted = false;
  bool afterColon = false;
  JsonNode* lastLookup = nullptr;  // While it is null, the text may still turn out to be a scalar.
};

// Adds the value that ends at the position to the innermost container, which thereby becomes an
// array or an object, whatever it was.
ParseResult ParserEmitScalar(const ParseState& state, bool asElement);

// Puts `child` into the innermost container, under `name` with its escapes resolved.
ParseResult ParserPutMember(const ParseState& state, WideView name, NodeRef child);

// Makes all of the text the value of `root`.
ParseResult ParserEmitWholeText(const ParseState& state, JsonNode* root);

}  // namespace json
