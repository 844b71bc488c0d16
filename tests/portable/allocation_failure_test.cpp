// Runs one scenario again and again, with its first, its second, ... its last allocation failing.
// Each step must either report failure or give exactly what it gives with enough memory.
// LeakSanitizer sees to the leaks.
#include <cstdlib>
#include <new>

#include "plugin/map/typed_hash_map.h"
#include "tests/portable/json_support.h"

namespace {

long allocationsLeft = -1;  // Before the one that fails.
bool counting = false;

void* Allocate(std::size_t size) {
  return counting && allocationsLeft-- == 0 ? nullptr : std::malloc(size);
}

}  // namespace

void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return Allocate(size); }
void operator delete(void* block) noexcept { std::free(block); }
void operator delete(void* block, std::size_t) noexcept { std::free(block); }
void* operator new(std::size_t size) {
  if (void* block = Allocate(size)) return block;
  throw std::bad_alloc();
}

namespace {

using namespace json;
using namespace plugin;

constexpr char kLong[] = "a text too long to be kept inside a string object";

struct World {
  std::string Describe() const {
    std::string all = TextOf(document) + TextOf(other) + map->ToSnapshot() + text;
    for (const std::string& key : keys) all += key;
    for (const OwnedValue& child : children) all += TextOf(child);
    for (const MapItem& item : items) all += *item.bytes;
    return all;
  }

  OwnedValue document = NewJsonValue();
  OwnedValue other = NewJsonValue();
  OwnedMap map = NewTypedHashMap();
  std::string text;
  std::vector<std::string> keys;
  std::vector<OwnedValue> children;
  std::vector<MapItem> items;
};

bool Keep(World& world, OwnedValue value) {
  if (!value || !value->GetRootNode()) return false;
  world.other = std::move(value);
  return true;
}

bool Keep(World& world, std::string text) { return !(world.text = std::move(text)).empty(); }

bool Put(World& world, const char* key) {
  return world.map->Put(TextItem(key), TextItem(kLong)) != PutResult::kFailed;
}

bool (*const kSteps[])(World&) = {
    [](World& w) {
      return w.document->Create(R"({"keep":"me","e\n":[1,2.5,"x",null,[[[[[[[[[]]]]]]]]],6,7,8,9],
                                    "o":{"a":1,"b":2,"c":3,"d":4,"e":5,"f":6,"g":7,"h":8,"i":9}})");
    },
    [](World& w) { return w.other->Parse("'a top-level string'"); },
    [](World& w) { return w.other->Parse("12.50"); },
    [](World& w) { return w.document->SetString("o.a_long_member_name[2].y", kLong); },
    [](World& w) { return w.document->SetReal("o.b", 0.25); },
    [](World& w) { return Keep(w, w.document->Clone("o")); },
    [](World& w) { return w.document->PutJson("o.c", "a_long_member_name", *w.other); },
    [](World& w) { return Keep(w, w.document->NewString(kLong)); },
    [](World& w) { return w.document->InsertJson("list", 0, *w.other); },
    [](World& w) { return w.document->SetElementJson("list", 10, *w.other); },
    [](World& w) { return Keep(w, w.document->NodeAt("list")); },
    [](World& w) { return w.document->AppendArray("o.d", *w.other); },
    [](World& w) { return Keep(w, w.document->GetMember("o", "c")); },
    [](World& w) { return w.document->MergeObject("o", *w.other); },
    [](World& w) { return w.document->MergeText("", R"({"o":{"e":[1],"z":2}})", false, true); },
    [](World& w) { return w.document->RemoveMember("o.c", "a_long_member_name"); },
    [](World& w) { return w.document->SortKeys("o"); },
    [](World& w) { return w.document->GetKeys("o", w.keys) > 0; },
    [](World& w) { return w.document->GetChildren("o", w.children) > 0; },
    [](World& w) { return Keep(w, w.document->GetString("list[10]")); },
    [](World& w) { return Keep(w, w.document->ToText("o", true)); },
    [](World& w) { return w.map->Create(MapKind::kText, MapKind::kText, 1); },
    [](World& w) { return Put(w, "a") && Put(w, "b") && Put(w, "c") && Put(w, "a"); },
    [](World& w) { return w.map->GetValues(w.items) > 0; },
    [](World& w) { return w.map->Get(TextItem("b")).bytes == kLong; },
    [](World& w) { return Keep(w, w.map->ToSnapshot()) && w.map->LoadSnapshot(w.text); },
    [](World& w) {
      const MapHandle handle = w.map->GetHandle();
      w.map->SetHandle(handle);
      return handle != 0;
    },
};

// The state after each step, up to the first that reports failure.
std::vector<std::string> RunScenario() {
  World world;
  std::vector<std::string> states;
  for (const auto step : kSteps) {
    counting = true;
    const bool succeeded = step(world);
    counting = false;
    const std::string state = world.Describe();
    if (!states.empty()) CHECK(world.document->GetString("keep") == "me");
    if (!succeeded) break;
    states.push_back(state);
  }
  return states;
}

}  // namespace

TEST_CASE("whichever allocation fails, no wrong result is reported as success") {
  const std::vector<std::string> expected = RunScenario();
  REQUIRE(expected.size() == std::size(kSteps));

  long failing = 0;
  for (;; ++failing) {
    INFO("allocation ", failing);
    allocationsLeft = failing;
    const std::vector<std::string> states = RunScenario();
    REQUIRE(std::equal(states.begin(), states.end(), expected.begin()));
    if (allocationsLeft >= 0) break;
  }
  MESSAGE(failing, " allocations failed in turn");
  CHECK(failing > std::ssize(kSteps));  // Or our operator new was not the one in use.
}
