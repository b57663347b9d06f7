#pragma once
// The mode-stack question of the utility class: whether any of the given UI modes is on the
// stack (the current mode included), asked of the UI presenter.

#include <vector>

#include "foundation/ui_services/qm_ui_enums.h"

namespace QmUtil {

bool IsExistModeNow(const std::vector<eQmUIMode>& modes);

}  // namespace QmUtil
