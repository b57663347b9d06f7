#include "flow/wiring/qm_client_wiring.h"

#include <memory>

#include "assets/qm_asset_bundles_mgr.h"
#include "flow/patch/qm_patcher_answers.h"
#include "flow/qm_flow_port_services.h"
#include "flow/qm_flow_ports.h"
#include "flow/qm_flow_report_stdout.h"
#include "flow/qm_nickname_source.h"
#include "flow/qm_status_flow_port.h"
#include "flow/scenes/qm_start_base.h"
#include "gamedata/access/qm_string_format.h"
#include "integration/qm_game_flow_port.h"
#include "ui_base/framework/notice/qm_ui_notices.h"
#include "ui/windows/qm_ui_window_game_option.h"

// The game flow's seams and the flow's answers to the folders below it.
void QmWireFlow() {
  FlowPlatformSeam().Install(MakeFlowPlatformManager());
  FlowRequestsSeam().Install(MakeFlowRequestModule());
  // One line per sign-in step on the program's output.
  FlowReportSeam().Install(MakeQmStdoutFlowReport());
  GameFlowSeam().Install(MakeStatusGameFlow());
  // Bundles the patcher downloaded load from its folder.
  PatchedBundleSeam().Install(MakeQmPatchedBundleQuery());
  NicknameSeam().Install(MakeQmNicknameSource());
  UIPatchProgressSeam().Install(MakeQmPatcherProgress());
  // A changed texture quality makes the next patch check compare the lists again.
  SwitchHighTextureSeam().Install(MakeQmSwitchHighTexture());
  // The login scene's info desk runs between the platform start and the sign-in.
  AfterPlatformStartSeam().Install(QmAfterPlatformStart(&QmStartLogin::AfterPlatformStart));
  QmStartBase::RegisterScenes();
}
