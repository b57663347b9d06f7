/*
 * Passes steps asked for by other windows, the online push and the block handler to the windows
 * that do them. The details and item choice steps go through static functions of those windows.
 * The two steps that change the board fetch it through Existing(), so nothing happens when no
 * board has been made.
 */
#include "ui/windows/request/qm_request_window_links.h"

#include "runtime/ui/widgets/ui_widget.h"
#include <utility>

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

// An id the board does not hold changes nothing; UpdateByRequestPush looks it up first.
void QmRequestFilledElsewhere(const std::string& friendRequestId) {
  if (QmUIWindowRequest* board = QmUIWindowRequest::Existing()) board->UpdateByRequestPush(friendRequestId);
}

void QmRequestInfoShowAgain() { QmUIWindowRequestInfo::ShowAgain(); }

void QmRequestInfoCloseForce() { QmUIWindowRequestInfo::CloseForceWhereShown(); }

void QmRequestSelectOpen() { QmUIWindowRequestSelect::Open(); }

void QmRequestReadyOpen(const Quenmar::GameData::DBC_ItemData* item) { QmUIWindowRequestSelect::ReadyOpen(item); }

void QmRemoveBlockedPlayerFromBoard(const std::string& playerId) {
  if (QmUIWindowRequest* board = QmUIWindowRequest::Existing()) board->RemoveRequestByBlock(playerId);
}
