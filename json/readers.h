#pragma once

#include <cstdint>

#include "json/node.h"

// A node's value in C++ terms. No node, or one of another type, gives false, 0 or no text.
namespace json {

bool IsTrue(const JsonNode* node);

// Both read either kind of number. A real is truncated; one that does not fit gives INT64_MIN.
double NodeAsReal(const JsonNode* node);
std::int64_t NodeAsInteger(const JsonNode* node);

// The node's own text, valid until the node changes.
const char16_t* StringValuePointer(const JsonNode* node);

// Copies; they may throw std::bad_alloc.
Wide NodeStringWide(const JsonNode* node);
Wide NodeLiteralWide(const JsonNode* node);

}  // namespace json
