/*
 * Exercises the layer below JsonValue: counted nodes, the hash table behind objects, and the list
 * that also serves as a stack. Much of it concerns ownership. A node leaving its parent must lose
 * its links to it, and a node whose last reference goes must vanish from the parent. The rest
 * fixes hashes, growth steps and orders, and shows that calls on null fail by their return value.
 */
#include "json/children.h"
#include "json/gbk_forms.h"
#include "json/readers.h"
#include "tests/portable/json_support.h"

using namespace json;

TEST_CASE("a node is counted through its own function table") {
  const NodeRef node = NewIntegerNode(nullptr, -42);
  CHECK(node->functions != NewNullNode(node.get())->functions);
  CHECK(NodeAddRefCall(node.get()) == 2);
  CHECK(NodeReleaseCall(node.get()) == 1);
  CHECK(CallNodeFunction(node.get(), &NodeFunctionTable::queryInterface, nullptr, nullptr) == 1);
  // The two nodes have separate tables, so clearing an entry touches this node alone. Counting
  // then reports 0 instead of calling through null.
  node->functions->addRef = nullptr;
  CHECK(NodeAddRefCall(node.get()) == 0);

  // The literal keeps its spelling, and the number is read from it on demand.
  CHECK(SetLiteralText(node.get(), u"-042"));
  CHECK(LiteralToText(node.get()) == "-042");
  CHECK(NodeAsInteger(node.get()) == -42);
}

// The ways are freeing the parent, emptying it, turning it into another type, and removing or
// replacing the member.
TEST_CASE("a child that somebody holds outlives every way of leaving its parent") {
  void (*const ways[])(NodeRef&) = {
      [](NodeRef& parent) { parent = {}; },
      [](NodeRef& parent) { NodeResetContents(parent.get()); },
      [](NodeRef& parent) { SetBoolNode(parent.get(), true); },
      [](NodeRef& parent) { MakeArray(parent.get()); },
      [](NodeRef& parent) { ObjectRemoveMemberText(parent.get(), "k"); },
      [](NodeRef& parent) { ObjectPutNodeText(parent.get(), "k", NewNullNode(nullptr)); },
  };
  for (const auto leave : ways) {
    NodeRef parent = NewObjectNode(nullptr);
    const NodeRef child = NewStringNode(parent.get(), kZhong);
    // A copy of the reference goes in, so the parent and the test hold one each. After leaving,
    // only the test's is left, and no pointer back to the parent or key may remain.
    REQUIRE(ObjectPutNode(parent.get(), u"k", NodeRef(child)));
    CHECK(child->parent == parent.get());
    leave(parent);
    CHECK((child->refCount == 1 && !child->parent && !child->key));
    CHECK(NodeStringWide(child.get()) == u"中");
  }
}

TEST_CASE("a child whose last reference goes takes itself out") {
  const OwnedValue value = Document(R"({"a":[1,2],"b":2,"c":3})");
  // The lookup adds no reference of its own, so this release gives up the one the document holds.
  NodeReleaseCall(ObjectFindMemberText(value->GetRootNode(), "b"));
  NodeReleaseCall(ResolvePathCreateText(value->GetRootNode(), "a[0]"));
  CHECK(TextOf(value) == R"({"a":[2],"c":3})");
  CHECK_FALSE(PathExistsText(value->GetRootNode(), "b"));
}

TEST_CASE("a node's own text may be its new text or key") {
  const NodeRef node = NewStringNodeWide(nullptr, u"own text");
  // The text handed in lies inside the string being replaced: skipping the 4 units of "own "
  // leaves "text". The next line uses the new string as a key while the node turns into an object.
  // Both calls must take the text before they drop the old contents.
  CHECK(SetStringNode(node.get(), WideView(node->value.string + 4)));
  CHECK(ObjectGetOrAddMemberKey(node.get(), node->value.string));
  CHECK(ObjectHasKey(node.get(), u"text"));

  const OwnedValue value = Document(R"({"a":"first","b":"second"})");
  const auto textOf = [&](WideView name) {
    return StringValuePointer(ObjectFindMember(value->GetRootNode(), name));
  };
  // Following a.x turns a from a string into an object, yet the string it held must still arrive
  // as the value of x.
  CHECK(value->SetStringWide(u"a.x", textOf(u"a")));
  CHECK(value->PutJsonWide(u"b.y", textOf(u"b"), *value->NewNull()));
  CHECK(TextOf(value) == R"({"a":{"x":"first"},"b":{"y":{"second":null}}})");
}

TEST_CASE("no node is a failure, not a crash") {
  NodeRef child = NewNullNode(nullptr);
  CHECK_FALSE((SetNullNode(nullptr) || SetStringNodeText(nullptr, "x") || MakeObject(nullptr)));
  CHECK_FALSE(ArrayAppendNode(nullptr, std::move(child)));
  // A failed append does not consume the reference, even though it was passed with std::move.
  CHECK(child);
  // The empty reference is refused before the node is turned into an object, so it stays null.
  CHECK_FALSE(ObjectPutNode(child.get(), u"k", {}));
  CHECK(NodeType(child.get()) == JsonNodeType::kNull);
  CHECK(NodeReleaseCall(nullptr) + NodeChildCount(nullptr) + HashCount(nullptr) == 0);
  CHECK(HashPutKey(nullptr, u"k", child.get()) == PutResult::kFailed);
  CHECK(ListAppend(nullptr, &child) == -1);
}

TEST_CASE("the member table") {
  // The length counts bytes, so two UTF-16 units make 4.
  CHECK(HashKeyBytes(u"ab", 4) == 94275);
  CHECK(HashKeyBytes(u"value", 10) == 2989242141U);
  CHECK_FALSE((NewHashTable(nullptr, 0) || NewHashTable(nullptr, 11, 0)));

  // Holds a reference to each node, also to those replaced or removed, so that pointers can still
  // be compared. Being declared before the table, it outlives it.
  std::vector<NodeRef> nodes;
  const OwnedTable table = NewHashTable(nullptr);
  CHECK(table->ownsHeap);
  const auto put = [&](const Wide& name) {
    return HashPut(table.get(), name, nodes.emplace_back(NewNullNode(nullptr)).get());
  };
  for (const auto name : {u"ab", u"AB", u"", u"d", u"e", u"f", u"g", u"h"})
    CHECK(put(name) == PutResult::kAdded);
  // 94275 mod 11 is 5, the bucket of "ab", and a new entry goes to the head of its chain.
  CHECK(table->buckets[5]->nextInBucket == nodes[0].get());  // "h" has come before "ab".

  // A replaced member keeps its position in the order of insertion.
  CHECK(put(u"d") == PutResult::kReplaced);
  CHECK(HashMemberAt(table.get(), 3) == nodes.back().get());
  CHECK(table->bucketCount == 11);
  // The ninth key makes the table grow from 11 to 2 * 11 + 1 = 23 buckets. "ab" moves to 94275 mod
  // 23 = 21.
  put(u"i");
  CHECK((table->bucketCount == 23 && table->threshold == 17));
  CHECK(HashFindKey(table.get(), u"ab") == table->buckets[21]);

  // A key that is removed and put again goes to the end of the order.
  CHECK(HashRemoveKey(table.get(), u"AB"));
  CHECK_FALSE(HashRemoveNode(table.get(), nodes[1].get()));
  put(u"AB");
  std::vector<Wide> names;
  CHECK(HashListKeys(table.get(), names) == 9);
  CHECK(names == std::vector<Wide>{u"ab", u"", u"d", u"e", u"f", u"g", u"h", u"i", u"AB"});
  std::vector<void*> members;
  CHECK(HashListNodes(table.get(), members) == 9);
  CHECK(members.back() == nodes.back().get());

  // Clearing keeps the grown bucket array and takes the key from each node that was in the table.
  HashClearEntries(table.get());
  CHECK((table->bucketCount == 23 && table->count == 0 && !nodes[0]->key));
  CHECK_FALSE(HashContainsKey(table.get(), u"ab"));
}

TEST_CASE("the list and the stack") {
  CHECK_FALSE(NewList(nullptr, -1));
  int items[9];
  const OwnedList list = NewList(nullptr);
  // Inserting at 0 reverses the order, so the list runs from items[8] down to items[0].
  for (int& item : items) ListInsert(list.get(), 0, &item);
  CHECK(list->capacity == 17);
  CHECK(ListInsert(list.get(), 10, items) == -1);
  CHECK_FALSE((ListSetAt(list.get(), 9, items) || ListRemoveAt(list.get(), -1)));

  // After the removal items[6] is second and gets replaced by items[7]. The slot freed at the end
  // must be null.
  CHECK(ListRemoveItem(list.get(), &items[7]));
  CHECK(ListReplaceItem(list.get(), &items[6], &items[7]));
  CHECK((ListGet(list.get(), 1) == &items[7] && list->items[8] == nullptr));

  ListClearItems(list.get());
  CHECK(StackPop(list.get()) == nullptr);
  StackPush(list.get(), &items[0]);
  StackPush(list.get(), &items[1]);
  CHECK(StackPop(list.get()) == &items[1]);
  CHECK(StackTop(list.get()) == &items[0]);

  const OwnedValue array = Document("[1,2]");
  std::vector<void*> children;
  CHECK(NodeListChildren(array->GetRootNode(), children) == 2);
  // A number has no children, and the list passed in keeps its two entries.
  CHECK(NodeListChildren(AsNode(children[0]), children) == 0);
  CHECK(children.size() == 2);
}
