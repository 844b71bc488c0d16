#include "plugin/map/handles.h"

#include <vector>

namespace plugin {
namespace {

struct Issued {
  MapHandle handle;
  std::weak_ptr<MapTable> table;
  SharedTable untilRedeemed;
};

std::vector<Issued> issuedHandles;
MapHandle lastHandle = 0;

}  // namespace

MapHandle IssueHandle(const SharedTable& table) {
  if (!table) return 0;
  std::erase_if(issuedHandles, [](const Issued& issued) { return issued.table.expired(); });
  for (Issued& issued : issuedHandles) {
    if (issued.table.lock() != table) continue;
    issued.untilRedeemed = table;
    return issued.handle;
  }
  if (lastHandle == INT32_MAX) return 0;
  issuedHandles.push_back({++lastHandle, table, table});
  return lastHandle;
}

SharedTable RedeemHandle(MapHandle handle) {
  for (Issued& issued : issuedHandles) {
    if (issued.handle != handle) continue;
    SharedTable table = issued.table.lock();
    issued.untilRedeemed.reset();
    return table;
  }
  return {};
}

}  // namespace plugin
