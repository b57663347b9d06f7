// The request board windows' installs: the request rows' taps, the
// get-item shortcut's moves to the board and the block handler's removal, each over what the other families installed before; and the tutorial told
// when the board or the registration window opens.

#include <string>

#include "context/client_data.h"
#include "context/quest/cd_tutorial.h"
#include "context/social/qm_social_neighbours.h"
#include "context/user/cd_user.h"
#include "flow/wiring/qm_client_wiring.h"
#include "gamedata/tables/ref_kinds.h"
#include "network/qm_online_push.h"
#include "requests/qm_timeline_windows.h"
#include "social/qm_social_answers.h"
#include "ui_base/framework/modes/qm_ui_mode.h"
#include "ui_base/framework/window_manager/qm_ui_global_window_mgr.h"
#include "ui/windows/request/qm_request_window_links.h"
#include "ui/windows/request/qm_request_window_ports.h"
#include "ui/windows/request/qm_ui_window_request_info.h"
#include "tutorial/qm_tutorial_manager.h"

void QmWireWindowsRequest() {
  // A blocked player leaves the request board, then the shared spaces.
  BlockedPlayerRemovedSeam().Install(QmBlockedPlayerRemoved([](const std::string& playerId) {
    QmRemoveBlockedPlayerFromBoard(playerId);
    QmRemoveBlockedPlayerFromSpaces(playerId);
  }));
  QmOnlinePush::SetKindAction(static_cast<int32_t>(Quenmar::GameData::Ref_PushData::REQUEST_FINISH_NOTICE),
                              [](const OVValue& data, const auto&) {
                                if (auto push = QmOnlinePush::GetPushData<QmOnlinePush_Request>(data))
                                  QmRequestFilledElsewhere(push->requestid.value_or(""));
                              });
  RequestTutorialOpenUISeam().Install(QmRequestTutorialOpenUI([](const std::string& windowType) {
    if (!QmTutorialManager::IsInstancing()) return;
    const CDUser* me = ClientData::MyUser();
    if (me && me->Tutorial && me->Tutorial->isCompletedAllTutorial) return;
    QmTutorialManager::GET()->CheckTutorial_OpenUI(windowType);
  }));
  // A shared request card advertises the request the info window shows (a window not made
  // yet shows none).
  SharedRequestIdSeam().Install(QmSharedRequestId([]() -> std::string {
    QmUIGlobalWindowMgr* windows = QmUIGlobalWindowMgr::IsInstancing() ? QmUIGlobalWindowMgr::Get() : nullptr;
    if (!windows || !windows->IsHaveWindow(eQmWindowType::Request_Info)) return {};
    QmUIWindowRequestInfo* info = QmUIMode::WindowRequestInfo();
    return info ? info->RequestId_Orvik() : std::string();
  }));
}
