/*
 * Gives the UI and its windows narrow access to the status manager, as one adapter object and
 * three functions that capture nothing. The manager is looked up when an answer is asked for, so
 * all of them can be made before it exists. Until then they answer false, 0 or an empty string,
 * and a reconnect request does nothing.
 */
#include "flow/qm_status_window_answers.h"

#include "flow/qm_global_game_status_mgr.h"
#include "flow/qm_status_housekeeping.h"
#include "ui_base/shared/qm_ui_game_status.h"

namespace {

// The status manager's answers; its clean-up requests are flags its housekeeping reads.
class StatusManagerForUi final : public IQmUIGameStatus {
 public:
  bool CurrentStatusIsAssetBundleAfter() override {
    return QmGlobalGameStatusMgr::IsInstancing() && QmGlobalGameStatusMgr::Get()->CurrentStatusIsAssetBundleAfter();
  }
  // Repeated requests merge into one flag, which the housekeeping lowers when it takes it.
  void RequestTextureGC() override { QmStatusHousekeeping::IsGC_TextureDestroy = true; }
  void RequestMaterialGC() override { QmStatusHousekeeping::IsGC_Tk2dMaterialMgr = true; }
};

}  // namespace

std::shared_ptr<IQmUIGameStatus> MakeQmStatusUiGameStatus() { return std::make_shared<StatusManagerForUi>(); }

std::function<std::string()> MakeQmCreditsDataVersion() {
  return [] {
    return QmGlobalGameStatusMgr::IsInstancing() ? QmGlobalGameStatusMgr::Get()->dataVersion() : std::string();
  };
}

std::function<int32_t()> MakeQmPhotoMemoryKind() {
  return [] {
    QmGlobalGameStatusMgr* status = QmGlobalGameStatusMgr::Get();
    return status ? status->MemoryKind : 0;
  };
}

std::function<void()> MakeQmQuestReconnect() {
  return [] {
    if (QmGlobalGameStatusMgr* status = QmGlobalGameStatusMgr::Get()) status->RequestReConnect();
  };
}
