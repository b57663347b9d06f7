#include "ui/windows/request/qm_request_window_links.h"

#include "runtime/ui/widgets/ui_widget.h"
#include <utility>

#include "requests/qm_request_board.h"
#include "ui_base/framework/modes/qm_ui_mode.h"
#include "ui_base/framework/window_manager/qm_ui_global_window_mgr.h"
#include "ui/windows/request/qm_ui_window_request.h"
#include "ui/windows/request/qm_ui_window_request_event_tooltip.h"
#include "ui/windows/request/qm_ui_window_request_info.h"
#include "ui/windows/request/qm_ui_window_request_ready.h"
#include "ui/windows/request/qm_ui_window_request_select.h"
#include "ui_base/framework/handlers/qm_ui_tab_handlers.h"
#include "context/trade/cd_request.h"
#include "context/trade/cd_request_windows.h"

namespace {

QmUIGlobalWindowMgr* Mgr() { return QmUIGlobalWindowMgr::IsInstancing() ? QmUIGlobalWindowMgr::Get() : nullptr; }
bool Shown(eQmWindowType type) {
  QmUIGlobalWindowMgr* mgr = Mgr();
  return mgr && mgr->IsShowWindow(type);
}

}  // namespace

void QmRequestFilledElsewhere(const std::string& friendRequestId) {
  if (QmUIWindowRequest* board = QmUIWindowRequest::Existing()) board->UpdateByRequestPush(friendRequestId);
}

namespace {

class RequestBoardReplies final : public IQmBoardWindows {
 public:
  void SetByUpdateList(bool keepScroll) override {
    if (QmUIWindowRequest* board = QmUIWindowRequest::Existing()) board->SetByUpdateList(keepScroll);
  }
  void UpdateByRequestAccept() override {
    if (QmUIWindowRequest* board = QmUIWindowRequest::Existing()) board->UpdateByRequestAccept();
    else QmRequestInfoCloseForce();
  }
  // The new request shows in the details once the board is back.
  void ShowOwnRequest(const std::string& requestId) override {
    CDRequest* requests = CDRequest::Get();
    if (!requests->OrvikMyRequests) return;
    std::shared_ptr<CDRequestItem>* own = requests->OrvikMyRequests->Find(requestId);
    if (!own || !*own) return;
    if (QmUIWindowRequestInfo* info = QmUIMode::WindowRequestInfo()) info->SetRequestInfoByUser(*own);
    if (QmUIWindowRequest* board = QmUIWindowRequest::Existing()) board->IsOpenRequestInfoWindow = true;
  }
  void AfterOrvikNpcAcceptProcess(int32_t requestDataId, bool sendPostReward, QmLevelUps levelUps) override {
    if (QmUIWindowRequestInfo* info = QmUIWindowRequestInfo::Existing())
      info->AfterOrvikNpcAcceptProcess(requestDataId, sendPostReward, std::move(levelUps));
  }
  void AfterOrvikFriendAcceptProcess(std::shared_ptr<UserPlayerRequest> completed, QmLevelUps levelUps) override {
    if (QmUIWindowRequestInfo* info = QmUIWindowRequestInfo::Existing())
      info->AfterOrvikFriendAcceptProcess(std::move(completed), std::move(levelUps));
  }
  void SetRequestInfoByFriend(std::shared_ptr<CDRequestItem> row, std::shared_ptr<UserProfile> profile,
                              std::vector<std::shared_ptr<UserDressroomItem>> equipped) override {
    if (QmUIWindowRequestInfo* info = QmUIMode::WindowRequestInfo())
      info->SetRequestInfoByFriend(row, std::move(profile), std::move(equipped));
  }
  void UpdateByShareTimeLine() override {
    if (QmUIWindowRequestInfo* info = QmUIWindowRequestInfo::Existing()) info->UpdateByShareTimeLine();
  }
  void OpenWantedItemChoice() override {
    QmUIWindowRequest* board = QmUIWindowRequest::Existing();
    if (!board || !board->IsOpenGetItem) return;
    QmUIGlobalWindowMgr* mgr = Mgr();
    if (mgr && mgr->IsCheckLimitOption(eQmWindowType::Request_Select, true)) {
      board->IsOpenGetItem = false;
      return;
    }
    QmRequestSelectOpen();
  }
  void CloseRequestInfoForce() override { QmRequestInfoCloseForce(); }
};

}  // namespace

void QmRequestInfoShowAgain() {
  if (QmUIWindowRequestInfo* info = QmUIWindowRequestInfo::Existing(); info && !info->IsShowWindow())
    info->ShowWindowForce();
}

void QmRequestInfoCloseForce() {
  if (Shown(eQmWindowType::Request_Info))
    if (QmUIWindowRequestInfo* info = QmUIWindowRequestInfo::Existing()) info->CloseWindowForce();
}

void QmRequestSelectOpen() {
  if (QmUIWindowRequestSelect* select = QmUIMode::WindowRequestSelect()) select->ShowRequestSelectWindow();
}

void QmRequestReadyOpen(const Quenmar::GameData::DBC_ItemData* item) {
  if (QmUIWindowRequestReady* ready = QmUIMode::WindowRequestReady()) ready->ShowRequestReadyWindow(item);
}

std::shared_ptr<IQmBoardWindows> MakeQmRequestBoardReplies() { return std::make_shared<RequestBoardReplies>(); }
void QmRemoveBlockedPlayerFromBoard(const std::string& playerId) {
  if (QmUIWindowRequest* board = QmUIWindowRequest::Existing()) board->RemoveRequestByBlock(playerId);
}
