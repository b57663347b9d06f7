/*
 * Connects the request board to code that must not know its windows. Two functions return closures
 * for the caller to install, while QmInstallRequestFinishPush registers its own handler, so
 * nothing happens until a closure is called or a push arrives.
 */
#include "ui/windows/request/qm_request_board_answers.h"

#include "gamedata/tables/ref_kinds.h"
#include "network/qm_online_push.h"
#include "social/qm_social_answers.h"
#include "ui_base/framework/modes/qm_ui_mode.h"
#include "ui_base/framework/window_manager/qm_ui_global_window_mgr.h"
#include "ui/windows/request/qm_request_window_links.h"
#include "ui/windows/request/qm_ui_window_request_info.h"

// A blocked player leaves the request board, then the shared spaces.
std::function<void(const std::string& playerId)> MakeQmBlockedPlayerRemoved() {
  return [](const std::string& playerId) {
    QmRemoveBlockedPlayerFromBoard(playerId);
    QmRemoveBlockedPlayerFromSpaces(playerId);
  };
}

void QmInstallRequestFinishPush() {
  QmOnlinePush::SetKindAction(static_cast<int32_t>(Quenmar::GameData::Ref_PushData::REQUEST_FINISH_NOTICE),
                              [](const OVValue& data, const auto&) {
                                // Push data that yields no request record is ignored; a record
                                // without an id is passed on as an empty string.
                                if (auto push = QmOnlinePush::GetPushData<QmOnlinePush_Request>(data))
                                  QmRequestFilledElsewhere(push->requestid.value_or(""));
                              });
}

// A shared request card advertises the request the info window shows (a window not made
// yet shows none).
std::function<std::string()> MakeQmSharedRequestId() {
  return []() -> std::string {
    QmUIGlobalWindowMgr* windows = QmUIGlobalWindowMgr::IsInstancing() ? QmUIGlobalWindowMgr::Get() : nullptr;
    // Checked before WindowRequestInfo is called, so that asking for an id does not open the way
    // to making the window. An empty string means that no request is shown.
    if (!windows || !windows->IsHaveWindow(eQmWindowType::Request_Info)) return {};
    QmUIWindowRequestInfo* info = QmUIMode::WindowRequestInfo();
    return info ? info->RequestId_Orvik() : std::string();
  };
}
