#include "foundation/util/qm_util_state.h"

namespace QmUtil {

void ResetState() {
  PerformanceOption = static_cast<eQmPerformanceOption>(0);
  UseOnlySharedMaterial = true;
  IsParentChangeMode = false;
  AllowTestData = false;
  lastDocumentsPath.clear();
}

}  // namespace QmUtil
