// The request board windows' installs: the board requests' replies, the request rows' taps, the
// request context's window calls, the get-item shortcut's moves to the board and the block
// handler's removal, each over what the other families installed before; the tutorial told when
// the board or the registration window opens; and the windows a perfume reply refreshes.

#include <string>

#include "context/client_data.h"
#include "context/quest/cd_tutorial.h"
#include "context/social/qm_social_neighbours.h"
#include "context/trade/qm_trade_ports.h"
#include "context/user/cd_user.h"
#include "flow/wiring/qm_client_wiring.h"
#include "gamedata/tables/ref_kinds.h"
#include "network/qm_online_push.h"
#include "requests/qm_request_board.h"
#include "requests/qm_request_perfume.h"
#include "requests/qm_timeline_windows.h"
#include "social/qm_social_answers.h"
#include "ui_base/framework/modes/qm_ui_mode.h"
#include "ui_base/framework/window_manager/qm_ui_global_window_mgr.h"
#include "ui/slots/economy/qm_ui_layout_search_item_slot.h"
#include "ui/slots/ports/qm_slot_board_windows.h"
#include "ui/windows/item/qm_get_item_mgr.h"
#include "ui/windows/item/qm_item_windows.h"
#include "ui/windows/request/qm_request_window_links.h"
#include "ui/windows/request/qm_request_window_ports.h"
#include "ui/windows/request/qm_ui_window_request_info.h"
#include "tutorial/qm_tutorial_manager.h"

namespace {

// Only windows made already and shown are refreshed: a reply must not make one.
bool Shown(eQmWindowType type) {
  QmUIGlobalWindowMgr* windows = QmUIGlobalWindowMgr::IsInstancing() ? QmUIGlobalWindowMgr::Get() : nullptr;
  return windows && windows->IsHaveWindow(type) && windows->IsShowWindow(type);
}

class PerfumeWindows final : public IQmPerfumeWindows {
 public:
  void UpdateInventorySlots() override {
    if (QmItemWindows::IsInventoryShown()) QmItemWindows::RebuildInventory(true);
  }
  // The request context's own calls to the board and its details.
  void RefreshRequestBoard() override {
    IQmTradeWindows& windows = TradeWindowsSeam().Get();
    if (Shown(eQmWindowType::Request_main)) windows.RequestWindowUpdateList();
    if (Shown(eQmWindowType::Request_Info)) windows.RequestInfoShowWindowForce();
  }
};

}  // namespace

void QmWireWindowsRequest() {
  PerfumeWindowsSeam().Install(std::make_shared<PerfumeWindows>());
  BoardWindowsSeam().Install(MakeQmRequestBoardReplies());
  TradeWindowsSeam().Install(MakeQmRequestTradeWindows(TradeWindowsSeam().Installed()));
  GetItemMoveWindowsSeam().Install(MakeQmRequestGetItemMoves(GetItemMoveWindowsSeam().Installed()));
  // A blocked player leaves the request board, then the shared spaces.
  BlockedPlayerRemovedSeam().Install(QmBlockedPlayerRemoved([](const std::string& playerId) {
    QmRemoveBlockedPlayerFromBoard(playerId);
    QmRemoveBlockedPlayerFromSpaces(playerId);
  }));
  SlotShowRequestReadySeam().Install(QmSlotShowRequestReady(&QmRequestReadyOpen));
  // The rows' reset and the friend row's owner profile are the board requests' routines.
  SlotResetRequestSeam().Install(QmSlotResetRequest(&QmRequestBoard::_Reset_Request));
  SlotProfileRequestInfoSeam().Install(QmSlotProfileRequestInfo(&QmRequestBoard::_GetProfile_RequestInfo));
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
