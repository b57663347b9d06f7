#pragma once
// Full-screen windows that raise the performance option freeze the field's skeletons.

namespace QmUtil {

bool SkeletonUpdateStopOn();

}  // namespace QmUtil
