// Pages of a home's visitors for the profile popups and the visited home's top bar.

#include "network/messages/social_messages.h"
#include "network/qm_server_constants.h"
#include "requests/qm_request_social_frame.h"
#include "requests/qm_request_visit.h"
#include "context/social/cd_popup_profile.h"
#include "context/visit/cd_friend_home.h"

namespace {

// Whose list a page is for: the own profile popup, another player's, or the visited home's bar.
enum class VisitorsFor { OwnProfile, FriendProfile, FriendHomeBar };

void TellPage(VisitorsFor to, const QmVisitorsPage& page) {
  switch (to) {
    case VisitorsFor::OwnProfile: CDPopupProfile::Get()->VisitorsPageArrived(page); return;
    case VisitorsFor::FriendProfile: CDPopupFriendProfile::Get()->VisitorsPageArrived(page); return;
    case VisitorsFor::FriendHomeBar:
      // Without a visit record there is no bar to fill, and the page is dropped.
      if (CDVisitInfo* visit = CDVisitInfo::Get()) visit->VisitorsPageArrived(page);
      return;
  }
}

std::string OwnId() { return QmNetwork::IsInstancing() ? QmNetwork::Get()->UserID() : std::string(); }

// The shared body of the three history requests. The target window travels as the event's own
// payload, so the handler can run after this routine has ended without touching its locals.
rt::Routine VisitHistory(std::string playerId, int32_t offset, int32_t limit, VisitorsFor window) {
  QmPacketWaitHold hold = QmUiServices::RaisePacketWait(eQmLock::CheckOnce);
  auto req = std::make_shared<GetVisitHistoryReq>();
  req->playerId = playerId;
  req->offset = offset;
  req->limit = limit;
  QmOrvikEvent<GetVisitHistoryRes, VisitorsFor> event = [](Ref_CmdResult code, GetVisitHistoryRes& res,
                                                              const VisitorsFor& to, const Res_OrvikSubInfo*) {
    // On failure no page is delivered, so the window is not told of an empty list by mistake.
    if (code != Ref_CmdResult::SUCCESS) return eCommonResponse::NextExecute;
    QmVisitorsPage page;
    // A missing list still delivers an empty page, and null entries are left out, so receivers can
    // read the entries without testing them.
    if (res.historys)
      for (const auto& visit : *res.historys)
        if (visit) page.push_back(visit);
    TellPage(to, page);
    return eCommonResponse::PassThrough;
  };
  rt::RoutineHandle wait = SendSocial<GetVisitHistoryRes, VisitorsFor>(req, std::move(event), window);
  co_await wait;
}

}  // namespace

// The own id is read when the routine is made, not when the queue gets round to running it.
rt::Routine QmRequestVisit::_GetMyRoomVisitHistory(int32_t offset, int32_t limit) {
  return VisitHistory(OwnId(), offset, limit, VisitorsFor::OwnProfile);
}

rt::Routine QmRequestVisit::_GetFriendRoomVisitHistory(std::string playerId, int32_t offset, int32_t limit) {
  return VisitHistory(std::move(playerId), offset, limit, VisitorsFor::FriendProfile);
}

// Here the caller picks just the start; the page length comes from the server constants at the
// moment of the call.
rt::Routine QmRequestVisit::_GetVisitHistoryReq(int32_t offest) {
  return VisitHistory(OwnId(), offest, QmServerConstants::Get()->TODAY_VISITOR_LOADING_COUNT(),
                      VisitorsFor::FriendHomeBar);
}
