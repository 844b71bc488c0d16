#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "json/node.h"
#include "platform/guard.h"

namespace json {

class JsonValue;

void DestroyJsonValue(JsonValue* value);
using OwnedValue = platform::Guard<JsonValue*, DestroyJsonValue>;

// A value without a root. Like every OwnedValue that an operation returns, it is null only when
// there is no memory for the object itself.
OwnedValue NewJsonValue();

// A document: one reference to a root node, or none. docs/json.md tells the whole story.
//
// Operations address nodes by path, and the empty path is the root. Those that read walk existing
// nodes; those that write first create their path, and that stays even if they then fail.
// None throws: failure is false, 0, an empty text, a value without a root, or an untouched list.
// An operation named ...Wide takes and gives UTF-16; its twin does the same in GBK.
//
// The order of the virtual operations is fixed, and no other may come between them.
class JsonValue final {
 public:
  using Text = std::string_view;

  // 0: Lifetime. A copy shares the root.
  virtual void Destroy();
  virtual OwnedValue Copy() const;
  virtual bool Create(std::optional<Text> json = {}, bool unescapeU = false);
  virtual bool CreateWide(std::optional<WideView> json = {}, bool unescapeU = false);
  virtual void Clear();
  virtual JsonNode* GetRootNode() const;
  virtual void SetRootNode(JsonNode* node);

  // 7: Documents of their own, on this one's heap.
  virtual OwnedValue NewObject() const;
  virtual OwnedValue NewArray() const;
  virtual OwnedValue NewNull() const;
  virtual OwnedValue NewBool(bool value) const;
  virtual OwnedValue NewStringWide(WideView value) const;
  virtual OwnedValue NewString(Text value) const;
  virtual OwnedValue NewReal(double value) const;
  virtual OwnedValue NewInteger(std::int64_t value) const;

  // 15: Text. Parsing keeps the root node, so all who share it see the result.
  virtual bool ParseWide(WideView json, bool unescapeU = false);
  virtual bool Parse(Text json, bool unescapeU = false);
  virtual Wide ToJsonWide(WideView path = {}, bool pretty = false, bool escape = true) const;
  virtual std::string ToText(Text path = {}, bool pretty = false, bool escape = true,
                             bool stripQuotes = true) const;

  // 19: Structure. A missing node has the type kRaw.
  virtual JsonNodeType GetType(Text path = {}) const;
  virtual JsonNodeType GetTypeWide(WideView path = {}) const;
  virtual OwnedValue GetParent(Text path = {}) const;
  virtual OwnedValue GetParentWide(WideView path = {}) const;
  virtual std::int32_t Count(Text path = {}) const;
  virtual std::int32_t CountWide(WideView path = {}) const;

  // 25: Removing.
  virtual void Detach();
  virtual bool RemoveMemberWide(WideView path, WideView key);
  virtual bool RemoveMember(Text path, Text key);
  virtual bool RemoveElement(Text path, std::int32_t index);
  virtual bool RemoveElementWide(WideView path, std::int32_t index);
  virtual void ClearValue(Text path = {});
  virtual void ClearValueWide(WideView path = {});

  // 32: Members and elements. `other` is copied; a value that is returned shares its node.
  virtual bool PutJson(Text path, Text key, const JsonValue& other);
  virtual bool PutJsonWide(WideView path, WideView key, const JsonValue& other);
  virtual OwnedValue GetMember(Text path, Text key) const;
  virtual OwnedValue GetMemberWide(WideView path, WideView key) const;
  virtual Wide GetKeyWide(WideView path = {}) const;
  virtual std::string GetKey(Text path = {}) const;
  virtual bool AppendJson(Text path, const JsonValue& other);
  virtual bool AppendJsonWide(WideView path, const JsonValue& other);
  virtual bool InsertJson(Text path, std::int32_t index, const JsonValue& other);
  virtual bool InsertJsonWide(WideView path, std::int32_t index, const JsonValue& other);
  virtual OwnedValue GetElement(Text path, std::int32_t index) const;
  virtual OwnedValue GetElementWide(WideView path, std::int32_t index) const;
  virtual bool SetElementJson(Text path, std::int32_t index, const JsonValue& other);
  virtual bool SetElementJsonWide(WideView path, std::int32_t index, const JsonValue& other);
  virtual bool ExistsWide(WideView path) const;
  virtual bool Exists(Text path) const;
  virtual OwnedValue NodeAt(Text path);
  virtual OwnedValue NodeAtWide(WideView path);

  // 50: Setters.
  virtual bool SetString(Text path, Text value);
  virtual bool SetStringWide(WideView path, WideView value);
  virtual bool SetNullWide(WideView path = {});
  virtual bool SetNull(Text path = {});
  virtual bool SetBoolWide(WideView path, bool value);
  virtual bool SetBool(Text path, bool value);
  virtual bool SetRealWide(WideView path, double value);
  virtual bool SetReal(Text path, double value);
  virtual bool SetIntegerWide(WideView path, std::int64_t value);
  virtual bool SetInteger(Text path, std::int64_t value);

  // 60: Getters. Only the two kinds of number convert into each other.
  virtual std::string GetLiteral(Text path = {}) const;
  virtual Wide GetLiteralWide(WideView path = {}) const;
  virtual std::string GetString(Text path = {}) const;
  virtual Wide GetStringWide(WideView path = {}) const;
  virtual bool GetBoolWide(WideView path = {}) const;
  virtual bool GetBool(Text path = {}) const;
  virtual double GetRealWide(WideView path = {}) const;
  virtual double GetReal(Text path = {}) const;
  virtual std::int64_t GetIntegerWide(WideView path = {}) const;
  virtual std::int64_t GetInteger(Text path = {}) const;

  // 70: Lists. `keys` is replaced for any object, `children` only when there are some.
  virtual std::int32_t GetKeysWide(WideView path, std::vector<Wide>& keys) const;
  virtual std::int32_t GetKeys(Text path, std::vector<std::string>& keys) const;
  virtual std::int32_t GetChildrenWide(WideView path, std::vector<OwnedValue>& children) const;
  virtual std::int32_t GetChildren(Text path, std::vector<OwnedValue>& children) const;

  // 74: Copying, sorting and merging.
  virtual OwnedValue CloneWide(WideView path = {});
  virtual OwnedValue Clone(Text path = {});
  virtual bool SortKeysWide(WideView path = {}, bool descending = false);
  virtual bool SortKeys(Text path = {}, bool descending = false);
  virtual bool MergeTextWide(WideView path, WideView json, bool unescapeU = false,
                             bool addMissing = false);
  virtual bool MergeText(Text path, Text json, bool unescapeU = false, bool addMissing = false);
  virtual bool MergeObject(Text path, const JsonValue& other);
  virtual bool AppendArray(Text path, const JsonValue& other);

 private:
  friend OwnedValue NewJsonValue();

  explicit JsonValue(NodeRef root) : root_(std::move(root)) {}
  ~JsonValue() = default;

  static OwnedValue Holding(NodeRef root);
  static OwnedValue Sharing(JsonNode* node) { return Holding(NodeRef::Share(node)); }

  JsonNode* Find(WideView path) const;
  JsonNode* FindOrCreate(WideView path);

  NodeRef root_;
};

inline JsonNode* GetRootNodeField(const JsonValue& value) { return value.GetRootNode(); }

}  // namespace json
