#include "json/text_builder.h"

#include <algorithm>

namespace json {
namespace {

constexpr std::int32_t kDefaultCapacity = 12;

struct BuilderBlock : TextBuilder {
  NodeFunctionTable table;
};

std::int32_t SYSTEM_CALL BuilderReleaseEntry(CountedRecord* builder) {
  return BuilderRelease(static_cast<TextBuilder*>(builder));
}

void SYSTEM_CALL BuilderFreeBufferEntry(CountedRecord* builder) {
  BuilderFreeBuffer(static_cast<TextBuilder*>(builder));
}

// With the zero unit.
std::uint64_t BytesFor(std::uint64_t units) { return (units + 1) * sizeof(char16_t); }

bool Reallocate(TextBuilder& builder, std::uint64_t capacity) {
  if (capacity > INT32_MAX) return false;
  auto* buffer = static_cast<char16_t*>(platform::HeapAllocZero(capacity, builder.heap));
  if (!buffer) return false;
  std::copy_n(builder.buffer, builder.length, buffer);
  platform::HeapFreeBlock(std::exchange(builder.buffer, buffer), builder.heap);
  builder.capacity = static_cast<std::int32_t>(capacity);
  return true;
}

bool MakeRoom(TextBuilder* builder, std::size_t units) {
  return builder && (BytesFor(builder->length + std::uint64_t{units}) <=
                         static_cast<std::uint64_t>(builder->capacity) ||
                     BuilderGrow(builder, units));
}

}  // namespace

Ref<TextBuilder> NewTextBuilder(std::int32_t capacity) {
  auto builder = Ref<TextBuilder>::Adopt(
      NewCountedRecord<BuilderBlock>(NewBuilderFunctionTable(), platform::ProcessHeap()));
  const std::uint64_t bytes = capacity > 0 ? capacity : kDefaultCapacity;
  if (!builder || !Reallocate(*builder.get(), std::max(bytes, BytesFor(0)))) return {};
  return builder;
}

NodeFunctionTable NewBuilderFunctionTable() {
  return {NodeQueryInterface, NodeAddRef, BuilderReleaseEntry, BuilderFreeBufferEntry};
}

bool BuilderAppendWide(TextBuilder* builder, text::WideView text) {
  return BuilderAppendUnits(builder, text::UpToZero(text));
}

bool BuilderAppendChar(TextBuilder* builder, char16_t unit) {
  if (!MakeRoom(builder, 2)) return false;
  builder->buffer[builder->length++] = unit;
  return true;
}

bool BuilderAppendUnits(TextBuilder* builder, text::WideView units) {
  if (!MakeRoom(builder, units.size())) return false;
  std::copy(units.begin(), units.end(), builder->buffer + builder->length);
  builder->length += static_cast<std::int32_t>(units.size());
  return true;
}

bool BuilderGrow(TextBuilder* builder, std::size_t units) {
  return builder && units <= INT32_MAX &&
         Reallocate(*builder, 2 * static_cast<std::uint64_t>(builder->capacity) + BytesFor(units));
}

text::Wide BuilderToWide(const TextBuilder* builder) {
  return builder && builder->buffer ? text::Wide(builder->buffer, builder->length) : text::Wide();
}

std::string BuilderToText(const TextBuilder* builder, unsigned codePage) {
  return text::WideToText(builder ? builder->buffer : nullptr, codePage);
}

std::int32_t BuilderRelease(TextBuilder* builder) {
  if (!builder) return 0;
  const std::int32_t count = --builder->refCount;
  if (count == 0) {
    CallNodeFunction(builder, &NodeFunctionTable::clearContents);
    FreeNodeBlocks(builder);
  }
  return count;
}

void BuilderFreeBuffer(TextBuilder* builder) {
  if (!builder) return;
  platform::HeapFreeBlock(std::exchange(builder->buffer, nullptr), builder->heap);
  builder->capacity = builder->length = 0;
}

}  // namespace json
