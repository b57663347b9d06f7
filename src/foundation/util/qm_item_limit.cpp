#include "foundation/util/qm_item_limit.h"

#include <cstddef>

namespace QmUtil {

int32_t GetItemLimitCount(int32_t UserLevel, const std::vector<int32_t>& LimitCntLevelArray,
                          const std::vector<int32_t>& LimitCntArray) {
  int32_t count = 0;
  // Positions past the end of the count list have no count: the walk stops there.
  for (std::size_t i = 0; i < LimitCntLevelArray.size() && i < LimitCntArray.size(); ++i) {
    if (UserLevel < LimitCntLevelArray[i]) break;
    count = LimitCntArray[i];
  }
  if (count != 0) return count;
  return LimitCntArray.empty() ? 0 : LimitCntArray.front();
}

}  // namespace QmUtil
