#pragma once

#include "json/node.h"

// Combining documents. Nothing is rolled back: after false the target keeps what it has got so far.
namespace json {

// Two objects merge member by member at every depth; names that the target lacks are taken only
// with `addMissing`. In any other pair the source takes the target's place, which needs the target
// to be a member. False when nothing was merged; a nested pair that merges nothing ends it all.
bool MergeNodes(JsonNode* target, NodeRef source, bool addMissing);

// A text with a fault, or one that opens no container, gives false and changes nothing.
bool MergeJsonText(JsonNode* target, WideView text, bool unescapeU, bool addMissing);

// Both add copies of the source's children, one level deep, and first make the target what the
// source is. The source may be the target, or any other node of its tree.
bool ObjectMergeMembers(JsonNode* target, JsonNode* source);
bool ArrayAppendAll(JsonNode* target, JsonNode* source);

}  // namespace json
