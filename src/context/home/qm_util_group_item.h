#pragma once
// Whether the player owns an item of a group, in the bag or placed on the current home field.

#include <cstdint>

namespace QmUtil {

bool IsHaveGroupItem(int32_t ItemId);

}  // namespace QmUtil
