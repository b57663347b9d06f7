#include "flow/patch/qm_patcher_answers.h"

#include <optional>

#include "flow/patch/qm_patcher.h"
#include "ui_base/framework/notice/qm_ui_notices.h"

namespace {

// The patch view reads the patcher's counters; the patcher keeps no handle on the file being
// fetched, so the view shows whole files.
class PatcherProgress final : public IQmUIPatchProgress {
 public:
  std::optional<QmUIPatchState> Current() override {
    if (!QmPatcher::IsInstancing()) return std::nullopt;
    QmPatcher* patcher = QmPatcher::Instance();
    QmUIPatchState state;
    state.IsDownLoading = patcher->IsDownLoading();
    state.fDownCompleteCount = static_cast<float>(patcher->fDownCompleteCount);
    state.nDownNeedFileCount = patcher->nDownNeedFileCount;
    state.fFilePercentage = patcher->fFilePercentage;
    state.downSuccessCount = patcher->downSuccessCount;
    state.fCurDownprogress = patcher->fCurDownprogress;
    return state;
  }
};

}  // namespace

std::shared_ptr<IQmUIPatchProgress> MakeQmPatcherProgress() { return std::make_shared<PatcherProgress>(); }

// Bundles the patcher downloaded load from its folder.
QmPatchedBundleQuery MakeQmPatchedBundleQuery() {
  return [](const std::string& name) {
    return QmPatcher::IsInstancing() && QmPatcher::Instance()->IsExistBundle(name);
  };
}

// A changed texture quality makes the next patch check compare the lists again.
std::function<void()> MakeQmSwitchHighTexture() {
  return [] {
    if (QmPatcher::IsInstancing()) QmPatcher::Instance()->isSwitch_High_Texture = true;
  };
}
