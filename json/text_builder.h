#pragma once

#include <cstdint>
#include <string>

#include "json/counted_record.h"
#include "text/wide.h"

// A growing UTF-16 text on the process heap. An append that fails gives false and adds nothing.
namespace json {

struct TextBuilder : CountedRecord {
  char16_t* buffer;       // Zero behind the text.
  std::int32_t capacity;  // In bytes.
  std::int32_t length;    // In code units.
};

// `capacity` is in bytes; 0 stands for the default.
Ref<TextBuilder> NewTextBuilder(std::int32_t capacity = 0);
NodeFunctionTable NewBuilderFunctionTable();

bool BuilderAppendWide(TextBuilder* builder, text::WideView text);
bool BuilderAppendChar(TextBuilder* builder, char16_t unit);

// For a text that is known to hold no zero unit.
bool BuilderAppendUnits(TextBuilder* builder, text::WideView units);

bool BuilderGrow(TextBuilder* builder, std::size_t units);

// Copies of the text; they may throw std::bad_alloc.
text::Wide BuilderToWide(const TextBuilder* builder);
std::string BuilderToText(const TextBuilder* builder, unsigned codePage = platform::kGbkCodePage);

std::int32_t BuilderRelease(TextBuilder* builder);

// The builder stays usable.
void BuilderFreeBuffer(TextBuilder* builder);

}  // namespace json
