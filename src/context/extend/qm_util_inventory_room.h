#pragma once
// Room in the bag (or, for clothes, the dress room) for what the player is about to get, with the
// way out to the expansion offers when it does not fit.

#include <cstdint>
#include <vector>

namespace QmUtil {

// Whether the inventory (or, for clothes, the dress room) takes AddCount of the item, counting
// the slots the consumed materials free; otherwise the way out to the extension windows.
bool IsEnoghInventorySlot(int32_t ItemId, int32_t AddCount, const std::vector<int32_t>* ReqItemId,
                          const std::vector<int32_t>* ReqItemValue);

}  // namespace QmUtil
