/*
 * Tests the SkeletonUpdateStop bit of the shared PerformanceOption, whatever other bits are set.
 */
#include "foundation/util/qm_util_skeleton_update_stop.h"

#include "foundation/util/qm_util_state.h"

namespace QmUtil {

bool SkeletonUpdateStopOn() {
  return (static_cast<int>(QmUtil::PerformanceOption) & static_cast<int>(eQmPerformanceOption::SkeletonUpdateStop)) != 0;
}

}  // namespace QmUtil
