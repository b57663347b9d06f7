#pragma once
// The ownership limit of a limited item at a player level: one rule for live and local play.

#include <cstdint>
#include <vector>

namespace QmUtil {

// The count at the last threshold the level reaches, or the first count when that is 0 or no
// threshold is reached (0 without counts).
int32_t GetItemLimitCount(int32_t UserLevel, const std::vector<int32_t>& LimitCntLevelArray,
                          const std::vector<int32_t>& LimitCntArray);

}  // namespace QmUtil
