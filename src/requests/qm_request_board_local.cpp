/*
 * Builds one command for each offline request action, with the kind as its plain integer, and
 * hands it to the shared Send routine. The public methods are ordinary functions that return the
 * routine Send makes; only Send is a coroutine.
 */
#include "requests/qm_request_board_local.h"

#include <memory>
#include <utility>

#include "context/trade/cd_request.h"
#include "foundation/ui_services/qm_ui_services.h"
#include "offline/qm_local_requests.h"
#include "requests/qm_request_local_commands.h"

namespace {

// The command is taken by value, so the coroutine owns it after the caller has returned. The
// packet-wait hold lives as long as the routine, across the whole wait.
rt::Routine Send(std::shared_ptr<Req_Base> command) {
  QmPacketWaitHold hold = QmUiServices::RaisePacketWait(eQmLock::CheckOnce);
  rt::RoutineHandle wait = QmSendLocalCommand(std::move(command));
  co_await wait;
}

}  // namespace

rt::Routine QmRequestBoardLocal::_Accept_Request(eRequestType kind, int64_t uniqueKey, std::string friendUserId) {
  auto command = std::make_shared<REQ_REQUEST_ACCEPT>();
  command->RequestType = static_cast<int32_t>(kind);
  command->RequestUniqueKey = uniqueKey;
  command->Friend_UserId = std::move(friendUserId);
  return Send(std::move(command));
}

rt::Routine QmRequestBoardLocal::_GiveUp_Request(eRequestType kind, int64_t uniqueKey) {
  auto command = std::make_shared<REQ_REQUEST_GIVEUP>();
  command->RequestType = static_cast<int32_t>(kind);
  command->RequestUniqueKey = uniqueKey;
  return Send(std::move(command));
}

rt::Routine QmRequestBoardLocal::_Receive_Request(eRequestType kind, int64_t uniqueKey) {
  auto command = std::make_shared<REQ_REQUEST_RECEIVE>();
  command->RequestType = static_cast<int32_t>(kind);
  command->RequestUniqueKey = uniqueKey;
  return Send(std::move(command));
}
