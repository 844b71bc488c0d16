#pragma once

#include <atomic>
#include <cstdint>
#include <utility>

#include "platform/calling_convention.h"
#include "platform/heap.h"

// What nodes and text builders have in common: a reference count, a heap, and a function table
// whose first three entries are those of a COM interface pointer.
namespace json {

using platform::Heap;

struct CountedRecord;

struct NodeFunctionTable {
  std::int32_t(SYSTEM_CALL* queryInterface)(CountedRecord*, const void* identifier, void** out);
  std::int32_t(SYSTEM_CALL* addRef)(CountedRecord*);
  std::int32_t(SYSTEM_CALL* release)(CountedRecord*);
  void(SYSTEM_CALL* clearContents)(CountedRecord*);
};

struct CountedRecord {
  NodeFunctionTable* functions;  // This record's own, on its heap.
  std::atomic<std::int32_t> refCount;
  Heap heap;
};

inline std::int32_t SYSTEM_CALL NodeQueryInterface(CountedRecord* record, const void*, void**) {
  return record ? 1 : 0;
}

inline std::int32_t SYSTEM_CALL NodeAddRef(CountedRecord* record) {
  return record ? ++record->refCount : 0;
}

// Calls one entry of the record's table. No record, or an empty entry, gives 0.
template <class Entry, class... Arguments>
auto CallNodeFunction(CountedRecord* record, Entry NodeFunctionTable::*entry,
                      Arguments... arguments) {
  const Entry function = record ? record->functions->*entry : nullptr;
  using Result = decltype(function(record, arguments...));
  return function ? function(record, arguments...) : Result();
}

inline std::int32_t NodeAddRefCall(CountedRecord* record) {
  return CallNodeFunction(record, &NodeFunctionTable::addRef);
}

inline std::int32_t NodeReleaseCall(CountedRecord* record) {
  return CallNodeFunction(record, &NodeFunctionTable::release);
}

// Frees the record and its function table.
inline void FreeNodeBlocks(CountedRecord* record) {
  if (record) platform::HeapFreeBlock(record, record->heap);
}

// Owns one reference to a record. A raw pointer only borrows.
template <class Record>
class Ref {
 public:
  Ref() = default;
  Ref(const Ref& other) : record_(other.record_) { NodeAddRefCall(record_); }
  Ref(Ref&& other) noexcept : record_(other.Leak()) {}
  ~Ref() { NodeReleaseCall(record_); }

  Ref& operator=(Ref other) noexcept {
    std::swap(record_, other.record_);
    return *this;
  }

  // Takes over a reference that has been counted already.
  static Ref Adopt(Record* record) { return Ref(record); }

  // Adds a reference.
  static Ref Share(Record* record) {
    NodeAddRefCall(record);
    return Ref(record);
  }

  // Hands the reference to the caller.
  [[nodiscard]] Record* Leak() { return std::exchange(record_, nullptr); }

  Record* get() const { return record_; }
  Record* operator->() const { return record_; }
  explicit operator bool() const { return record_ != nullptr; }

 private:
  explicit Ref(Record* record) : record_(record) {}

  Record* record_ = nullptr;
};

// A zero-filled record with one reference; null when there is no memory. `Block` is the record
// followed by `table`, which becomes its own copy of `functions`.
template <class Block>
Block* NewCountedRecord(const NodeFunctionTable& functions, Heap heap) {
  auto* block = platform::HeapAllocRecord<Block>(heap);
  if (!block) return nullptr;
  block->table = functions;
  block->functions = &block->table;
  block->refCount.store(1, std::memory_order_relaxed);
  block->heap = heap;
  return block;
}

}  // namespace json
