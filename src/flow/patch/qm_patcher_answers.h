#pragma once
// The patcher's answers: the patch view's counters (ui_base/framework/notice/qm_ui_notices.h),
// the bundles it downloaded (assets/qm_asset_bundles_mgr.h) and the next check after a changed
// texture quality (ui/windows/qm_ui_window_game_option.h).

#include <functional>
#include <memory>
#include <string>

#include "assets/qm_asset_bundles_mgr.h"

class IQmUIPatchProgress;

std::shared_ptr<IQmUIPatchProgress> MakeQmPatcherProgress();
QmPatchedBundleQuery MakeQmPatchedBundleQuery();
std::function<void()> MakeQmSwitchHighTexture();
