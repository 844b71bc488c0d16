#include "json/path_split.h"

#include "text/decimal.h"

namespace json {
namespace {

using text::WideView;

bool IsSpecial(char16_t unit) {
  return unit == u'.' || unit == u'[' || unit == u']' || unit == u'\\';
}

struct Splitter {
  NodeList* segments;
  char16_t* units;  // The path so far, without its escaping backslashes.
  std::size_t length = 0;
  std::size_t nameStart = 0;
  std::optional<std::size_t> bracketStart = std::nullopt;  // Behind the latest "[", closed or not.

  bool Run(JsonPath path) {
    for (std::size_t at = 0; at < path.size(); ++at) {
      const bool escape = path[at] == u'\\' && at + 1 < path.size() && IsSpecial(path[at + 1]);
      if (escape) {
        ++at;
      } else if (!OnUnit(path[at])) {
        return false;
      }
      units[length++] = path[at];
    }
    return EndName();
  }

  bool OnUnit(char16_t unit) {
    if (unit == u'[') bracketStart = length + 1;
    if (unit == u'[' || unit == u'.') return EndName();
    return unit != u']' || EndPosition();
  }

  bool EndName() {
    const WideView name = TextFrom(std::exchange(nameStart, length + 1));
    if (name.empty()) return true;
    PathSegment* segment = Add(PathSegment::Kind::kName);
    if (segment) segment->name = text::HeapCopyWide(name, segments->heap).release();
    return segment && segment->name;
  }

  bool EndPosition() {
    nameStart = length + 1;
    if (!bracketStart) return true;
    const std::int64_t index = text::ReadInteger(TextFrom(*bracketStart));
    PathSegment* segment = Add(PathSegment::Kind::kPosition);
    if (segment) segment->index = std::in_range<std::int32_t>(index) ? index : -1;
    return segment != nullptr;
  }

  WideView TextFrom(std::size_t start) const { return {units + start, length - start}; }

  PathSegment* Add(PathSegment::Kind kind) {
    platform::HeapBlock<PathSegment> segment(platform::HeapAllocRecord<PathSegment>(segments->heap),
                                             {segments->heap});
    if (!segment || ListAppend(segments, segment.get()) < 0) return nullptr;
    segment->kind = kind;
    return segment.release();
  }
};

}  // namespace

std::optional<PathSegments> SplitPath(JsonPath path) {
  path = text::UpToZero(path);
  if (path.empty()) return PathSegments();

  PathSegments segments(NewList(platform::ProcessHeap()).release());
  const text::HeapWide units(platform::HeapAllocArray<char16_t>(path.size(), nullptr));
  if (!segments || !units || !Splitter{segments.get(), units.get()}.Run(path)) return std::nullopt;
  return segments;
}

void FreePathSegments(NodeList* segments) {
  for (void* segment : ListItems(segments)) {
    platform::HeapFreeBlock(AsSegment(segment).name, ListHeap(segments));
    platform::HeapFreeBlock(segment, ListHeap(segments));
  }
  ListFree(segments);
}

}  // namespace json
