#include "flow/wiring/qm_client_wiring.h"

#include <cstdio>
#include <memory>
#include <optional>
#include <string>

#include "assets/qm_asset_bundles_mgr.h"
#include "context/client_data.h"
#include "context/profile/cd_profile.h"
#include "context/user/cd_user.h"
#include "flow/managers/qm_global_local_db_mgr.h"
#include "flow/managers/qm_global_user_mgr.h"
#include "flow/qm_global_game_status_mgr.h"
#include "gamedata/access/qm_string_format.h"
#include "flow/patch/qm_patcher.h"
#include "foundation/task/qm_task_group.h"
#include "flow/prologue/qm_prologue_mgr.h"
#include "flow/qm_flow_port_services.h"
#include "flow/qm_flow_ports.h"
#include "flow/qm_status_flow_port.h"
#include "flow/scenes/qm_start_base.h"
#include "integration/qm_game_flow_port.h"
#include "ui_base/framework/notice/qm_ui_notices.h"
#include "ui/windows/qm_ui_window_game_option.h"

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

// The game flow's seams and the flow's answers to the folders below it.
void QmWireFlow() {
  FlowPlatformSeam().Install(MakeFlowPlatformManager());
  FlowRequestsSeam().Install(MakeFlowRequestModule());
  // One line per sign-in step on the program's output.
  FlowReportSeam().Install(QmFlowReport([](const std::string& line) {
    std::printf("%s\n", line.c_str());
    std::fflush(stdout);
  }));
  GameFlowSeam().Install(MakeStatusGameFlow());
  // Bundles the patcher downloaded load from its folder.
  PatchedBundleSeam().Install(QmPatchedBundleQuery([](const std::string& name) {
    return QmPatcher::IsInstancing() && QmPatcher::Instance()->IsExistBundle(name);
  }));
  NicknameSeam().Install(QmNicknameSource([]() -> std::string {
    const bool inPrologue = QmPrologueMgr::IsInstancing() && QmGlobalGameStatusMgr::IsInstancing() &&
                            (QmGlobalGameStatusMgr::Get()->CurrentStatus() == eQmGameStatus::Prologue ||
                             QmGlobalGameStatusMgr::Get()->CurrentStatus() == eQmGameStatus::Prologue_AfterCreateAccount);
    if (inPrologue) return QmPrologueMgr::Get()->NickName;
    const CDUser* user = QmGlobalUserMgr::IsInstancing() ? ClientData::MyUser() : nullptr;
    return user && user->Profile ? user->Profile->NickName().value_or("") : std::string();
  }));
  UIPatchProgressSeam().Install(std::make_shared<PatcherProgress>());
  // A changed texture quality makes the next patch check compare the lists again.
  SwitchHighTextureSeam().Install(QmSwitchHighTexture([] {
    if (QmPatcher::IsInstancing()) QmPatcher::Instance()->isSwitch_High_Texture = true;
  }));
  // The login scene's info desk runs between the platform start and the sign-in.
  AfterPlatformStartSeam().Install(QmAfterPlatformStart(&QmStartLogin::AfterPlatformStart));
  QmStartBase::RegisterScenes();
}
