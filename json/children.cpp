#include "json/children.h"

namespace json {
namespace {

// The parent's container lists the child already; now the parent takes the reference too.
bool Adopt(JsonNode* parent, NodeRef& child) {
  child.Leak()->parent = parent;
  return true;
}

// The parent's container lists the child no more; now the parent gives up its reference too.
void Disown(JsonNode* child) {
  child->parent = nullptr;
  NodeReleaseCall(child);
}

bool FillWithNulls(JsonNode* array, std::int32_t count) {
  while (NodeChildCount(array) < count) {
    if (!ArrayAppendNode(array, NewNullNode(array))) return false;
  }
  return true;
}

bool CanReach(std::int32_t position) { return position >= 0 && position < kMaxListCount; }

}  // namespace

bool ArrayAppendNode(JsonNode* array, NodeRef&& child) {
  return child && MakeArray(array) && ListAppend(ElementsOf(array), child.get()) >= 0 &&
         Adopt(array, child);
}

bool ArrayInsertNode(JsonNode* array, std::int32_t position, NodeRef&& child) {
  return child && MakeArray(array) && ListInsert(ElementsOf(array), position, child.get()) >= 0 &&
         Adopt(array, child);
}

bool ArraySetNode(JsonNode* array, std::int32_t position, NodeRef&& child) {
  if (!child || !MakeArray(array) || !CanReach(position)) return false;
  JsonNode* old = NodeChildAt(array, position);
  if (!old) return FillWithNulls(array, position) && ArrayAppendNode(array, std::move(child));
  ListSetAt(ElementsOf(array), position, child.get());
  Disown(old);
  return Adopt(array, child);
}

JsonNode* ArrayGetOrExtend(JsonNode* array, std::int32_t position) {
  if (!MakeArray(array) || !CanReach(position) || !FillWithNulls(array, position + 1))
    return nullptr;
  return NodeChildAt(array, position);
}

bool ArrayRemoveElement(JsonNode* array, std::int32_t position) {
  JsonNode* element = AsNode(ListGet(ElementsOf(array), position));
  if (!element) return false;
  ListRemoveAt(ElementsOf(array), position);
  Disown(element);
  return true;
}

bool ObjectPutNode(JsonNode* object, WideView name, NodeRef&& child) {
  if (!object || !child) return false;
  text::HeapWide savedName;
  if (object->type != JsonNodeType::kObject) {
    savedName = text::HeapCopyWide(name, object->heap);
    if (!savedName || !MakeObject(object)) return false;
    name = savedName.get();
  }
  JsonNode* replaced = nullptr;
  if (HashPut(MembersOf(object), name, child.get(), &replaced) == PutResult::kFailed) return false;
  if (replaced) Disown(replaced);
  return Adopt(object, child);
}

JsonNode* ObjectGetOrAddMember(JsonNode* object, WideView name) {
  if (JsonNode* member = ObjectFindMember(object, name)) return member;
  NodeRef added = NewNullNode(object);
  JsonNode* member = added.get();
  return ObjectPutNode(object, name, std::move(added)) ? member : nullptr;
}

bool ObjectRemoveMember(JsonNode* object, WideView name) {
  JsonNode* member = ObjectFindMember(object, name);
  if (!HashRemoveNode(MembersOf(object), member)) return false;
  Disown(member);
  return true;
}

}  // namespace json
