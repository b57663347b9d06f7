// Pages of a home's visitors for the profile popups and the visited home's top bar.

#include "network/messages/social_messages.h"
#include "network/qm_server_constants.h"
#include "requests/qm_request_social_frame.h"
#include "requests/qm_request_visit.h"
#include "context/social/qm_social_windows.h"

namespace {

std::string OwnId() { return QmNetwork::IsInstancing() ? QmNetwork::Get()->UserID() : std::string(); }

rt::Routine VisitHistory(std::string playerId, int32_t offset, int32_t limit, QmSocialWindow window) {
  QmPacketWaitHold hold = QmUiServices::RaisePacketWait(eQmLock::CheckOnce);
  auto req = std::make_shared<GetVisitHistoryReq>();
  req->playerId = playerId;
  req->offset = offset;
  req->limit = limit;
  QmOrvikEvent<GetVisitHistoryRes, QmSocialWindow> event = [](Ref_CmdResult code, GetVisitHistoryRes& res,
                                                              const QmSocialWindow& to, const Res_OrvikSubInfo*) {
    if (code != Ref_CmdResult::SUCCESS) return eCommonResponse::NextExecute;
    std::vector<std::shared_ptr<UserVisitHistoryEx>> page;
    if (res.historys)
      for (const auto& visit : *res.historys)
        if (visit) page.push_back(visit);
    SocialWindowsSeam().Get().SetVisitHistory(to, page);
    return eCommonResponse::PassThrough;
  };
  rt::RoutineHandle wait = SendSocial<GetVisitHistoryRes, QmSocialWindow>(req, std::move(event), window);
  co_await wait;
}

}  // namespace

rt::Routine QmRequestVisit::_GetMyRoomVisitHistory(int32_t offset, int32_t limit) {
  return VisitHistory(OwnId(), offset, limit, QmSocialWindow::Profile);
}

rt::Routine QmRequestVisit::_GetFriendRoomVisitHistory(std::string playerId, int32_t offset, int32_t limit) {
  return VisitHistory(std::move(playerId), offset, limit, QmSocialWindow::ProfileFriend);
}

rt::Routine QmRequestVisit::_GetVisitHistoryReq(int32_t offest) {
  return VisitHistory(OwnId(), offest, QmServerConstants::Get()->TODAY_VISITOR_LOADING_COUNT(),
                      QmSocialWindow::FriendRoomTop);
}
