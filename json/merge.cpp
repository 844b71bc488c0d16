/*
 * Combines two trees by putting deep copies of source members into the target, and recurses where
 * both sides are objects. A top-level pair of any other kind hands over the source node itself
 * instead of a copy. Text is parsed into a separate node first, so the target is touched only
 * after the parse has succeeded.
 */
#include "json/merge.h"

#include "json/children.h"
#include "json/copy.h"
#include "json/parser.h"

namespace json {
namespace {

bool AreObjects(const JsonNode* a, const JsonNode* b) { return MembersOf(a) && MembersOf(b); }

bool PutCopy(JsonNode* object, const JsonNode* member) {
  return ObjectPutNodeKey(object, member->key, DeepCopyNode(member));
}

// With {"a":{"x":1},"b":2} as source and {"a":{"y":3}} as target, `addMissing` gives
// {"a":{"y":3,"x":1},"b":2}. Without it "x" is skipped, the nested call merges nothing, and the
// loop ends before it reaches "b".
bool MergeObjects(JsonNode* target, const JsonNode* source, bool addMissing, int nesting) {
  if (nesting > kMaxNesting) return false;
  bool merged = false;
  for (void* item : ChildrenOf(source)) {
    const JsonNode* member = AsNode(item);
    JsonNode* existing = ObjectFindMember(target, member->key);
    if (!existing && !addMissing) continue;
    merged = AreObjects(existing, member) ? MergeObjects(existing, member, addMissing, nesting + 1)
                                          : PutCopy(target, member);
    if (!merged) break;
  }
  return merged;
}

// Goes by position, up to the count at the start, since `add` may change the source itself.
template <class Add>
bool AddEachChild(JsonNode* target, JsonNode* source, bool (*retype)(JsonNode*), Add add) {
  // Retyping the target clears its old contents, which may hold the last other reference to the
  // source.
  const NodeRef keepAlive = NodeRef::Share(source);
  if (!retype(target)) return false;
  // Appending [1,2] to itself stops after two copies, at [1,2,1,2].
  for (std::int32_t position = 0, count = NodeChildCount(source); position < count; ++position) {
    if (!add(target, NodeChildAt(source, position))) return false;
  }
  return true;
}

}  // namespace

bool MergeNodes(JsonNode* target, NodeRef source, bool addMissing) {
  if (AreObjects(target, source.get())) return MergeObjects(target, source.get(), addMissing, 1);
  // Only a member of an object has a key, so a root or an array element is refused here.
  return NodeKey(target) && ObjectPutNodeKey(target->parent, target->key, std::move(source));
}

bool MergeJsonText(JsonNode* target, WideView text, bool unescapeU, bool addMissing) {
  NodeRef source = NewNullNode(target);  // Stays null unless the text opens a container.
  const ParseResult result = ParseJsonForMerge(source.get(), text::WideTextPointer(text),
                                               text::WideLength(text), unescapeU);
  return result == ParseResult::kOk && IsContainer(source.get()) &&
         MergeNodes(target, std::move(source), addMissing);
}

bool ObjectMergeMembers(JsonNode* target, JsonNode* source) {
  return MembersOf(source) && AddEachChild(target, source, MakeObject, PutCopy);
}

bool ArrayAppendAll(JsonNode* target, JsonNode* source) {
  const auto appendCopy = [](JsonNode* array, const JsonNode* element) {
    return ArrayAppendNode(array, DeepCopyNode(element));
  };
  return ElementsOf(source) && AddEachChild(target, source, MakeArray, appendCopy);
}

}  // namespace json
