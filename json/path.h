#pragma once

#include "json/node.h"
#include "json/path_split.h"

// Walks from a start node along a path; the empty path names the start node. No start node and
// lack of memory give null or false.
namespace json {

// Changes nothing. A position in an object is that of a member in insertion order.
JsonNode* ResolvePath(JsonNode* start, JsonPath path);

// Adds what is missing as null, and makes each node on the way what the next step needs: an
// object for a name, an array for a position. What such a node held before is dropped.
JsonNode* ResolvePathCreate(JsonNode* start, JsonPath path);

// The node that ResolvePath finds; else the one that ResolvePathCreate makes, unless that would
// drop anything but a null.
JsonNode* ResolvePathOrAdd(JsonNode* start, JsonPath path);

// False for the empty path.
bool PathExists(JsonNode* start, JsonPath path);

}  // namespace json
