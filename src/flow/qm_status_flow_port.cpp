/*
 * Forwards status calls from the layers below to QmGlobalGameStatusMgr through two adapters that
 * hold no state of their own. Methods that need the manager look it up on every call, so the
 * adapters can be made and installed before it exists. Reads of it fall back to a neutral value
 * when it is absent, and setters then do nothing.
 */
#include "flow/qm_status_flow_port.h"

#include "context/context_neighbours.h"
#include "flow/patch/qm_patcher.h"
#include "flow/qm_flow_ports.h"
#include "flow/qm_global_game_status_mgr.h"
#include "flow/qm_status_notices.h"
#include "flow/windows/qm_flow_windows.h"
#include "foundation/util/qm_util_strings.h"
#include "integration/qm_game_flow_port.h"

namespace {

class StatusFlowPort : public IQmGameFlow {
 public:
  eQmGameStatus CurrentStatus() const override {
    // IsInstancing() is tested before Get(). With no manager the answer is None, which QmStartRoom
    // also takes as the sign that initialisation has yet to begin.
    return QmGlobalGameStatusMgr::IsInstancing() ? QmGlobalGameStatusMgr::Get()->CurrentStatus()
                                                 : eQmGameStatus::None;
  }
  void SetCurrentStatus(eQmGameStatus status) override {
    if (QmGlobalGameStatusMgr* mgr = QmGlobalGameStatusMgr::Get()) mgr->SetCurrentStatus(status);
  }
  void SetAllowSimpleNotice(bool allow) override {
    if (QmGlobalGameStatusMgr* mgr = QmGlobalGameStatusMgr::Get()) mgr->Notices().IsAllowSimpleNotice = allow;
  }
  void SetDataVersion(const std::string& version) override {
    if (QmGlobalGameStatusMgr* mgr = QmGlobalGameStatusMgr::Get()) mgr->SetDataVersion(version);
  }
  void SetLoginSubState(eQmLoginSubState state) override {
    // The shared sub-state is set even when there are no windows, because QmStartLogin::Update
    // polls it for Login_Input and can sign in without a login window.
    QmFlowPorts::SetLoginSubState(state);
    if (QmFlowWindows* windows = QmFlowWindows::Get()) windows->SetLoginSubState(state);
  }
  void SaveConfigAndForgetLastUser() override {
    if (QmGlobalGameStatusMgr* mgr = QmGlobalGameStatusMgr::Get()) mgr->SaveConfigAndForgetLastUser();
  }
  void ApplicationQuit() override { QmUtil::ApplicationQuit(); }
  // Passes on whatever Get() gives, which the setters above treat as possibly null, so a caller
  // should test it before starting a routine.
  rt::Component* RoutineHost() override { return QmGlobalGameStatusMgr::Get(); }
};

// Keyed boxes and table-backed texts wait for the game data of the version check.
class StatusFlowState : public IQmFlowState {
 public:
  bool IsPastVersionCheck() override {
    return QmGlobalGameStatusMgr::IsInstancing() && QmGlobalGameStatusMgr::Get()->CurrentStatusIsAssetBundleAfter();
  }
  std::string PatchVersionNum() override { return QmPatcher::PatchVersionNum(); }
  int32_t DeviceMemoryMB() override {
    // A 0 here can simply mean that no manager exists yet.
    return QmGlobalGameStatusMgr::IsInstancing() ? QmGlobalGameStatusMgr::Get()->deviceMemTotal : 0;
  }
};

}  // namespace

std::shared_ptr<IQmGameFlow> MakeStatusGameFlow() { return std::make_shared<StatusFlowPort>(); }
std::shared_ptr<IQmFlowState> MakeStatusFlowState() { return std::make_shared<StatusFlowState>(); }
