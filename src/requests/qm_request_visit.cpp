/*
 * Takes the player to another home and back to their own. UserVisit leaves a shared space where
 * one is shown and queues _User_Visit, which turns away blocked pairs, sends the request and waits
 * for the answer. Res_UserVisit_Orvik stores the reply in the client data and hands the field to
 * the loading seam. A shared flag carries the outcome back to the routine, which sends a player
 * who has already left a shared space home when nothing was loaded.
 */
#include "requests/qm_request_visit.h"

#include "context/client_data.h"
#include "context/home/cd_home.h"
#include "context/social/cd_friend.h"
#include "context/social/cd_profile_greeting.h"
#include "context/user/cd_user.h"
#include "context/visit/cd_friend_home.h"
#include "foundation/task/qm_task.h"
#include "foundation/task/qm_task_group.h"
#include "foundation/util/qm_util_crash.h"
#include "integration/qm_platform_mgr.h"
#include "network/messages/social_messages.h"
#include "requests/qm_request.h"
#include "requests/qm_request_social_frame.h"
#include "requests/qm_social_field.h"

namespace {

// With this fallback a good reply is still stored and still counts as loaded; just no home
// appears.
class NoVisitLoading final : public IQmVisitLoading {
 public:
  void LoadVisitedHome(const VisitToOtherHomeRes&, const std::shared_ptr<CDField>&, int32_t, bool) override {}
  void GoHome() override {}
};

// Answering false here steers UserVisit to the local leave, after which it queues the visit
// itself.
class NoSpaceLeave final : public IQmSpaceLeave {
 public:
  bool IsChatServerConnecting(int32_t) const override { return false; }
  void ChannelLeaveTowardsVisit(int32_t, const std::string&) override {}
  void LeaveLocally(int32_t) override {}
};

}  // namespace

rt::Seam<IQmVisitLoading>& VisitLoadingSeam() {
  static rt::Seam<IQmVisitLoading> seam("IQmVisitLoading", "", [] {
    return std::shared_ptr<IQmVisitLoading>(std::make_shared<NoVisitLoading>());
  });
  return seam;
}

rt::Seam<IQmSpaceLeave>& SpaceLeaveSeam() {
  static rt::Seam<IQmSpaceLeave> seam("IQmSpaceLeave", "plaza", [] {
    return std::shared_ptr<IQmSpaceLeave>(std::make_shared<NoSpaceLeave>());
  });
  return seam;
}

void QmRequestVisit::GoMyRoom() {
  if (CDVisitInfo* visit = CDVisitInfo::Get()) visit->LeaveForMyRoom();
  VisitLoadingSeam().Get().GoHome();
}

void QmRequestVisit::UserVisit(const std::string& VisitUserID, bool openGuestBook) {
  const FieldType shown = SocialFieldSeam().Get().CurFieldType();
  if (shown == FieldType::Square || shown == FieldType::Association) {
    IQmSpaceLeave& space = SpaceLeaveSeam().Get();
    const auto kind = static_cast<int32_t>(shown);
    if (space.IsChatServerConnecting(kind)) {
      space.ChannelLeaveTowardsVisit(kind, VisitUserID);
      // The manager starts the visit once its channel is left, so queueing here as well would
      // visit twice.
      return;
    }
    space.LeaveLocally(kind);
  }
  QueueUserVisit(VisitUserID, openGuestBook);
}

bool QmRequestVisit::QueueUserVisit(const std::string& VisitUserID, bool openGuestBook) {
  return QmTask::Get()->Request(
      QmNamedRoutine{"QmRequest._User_Visit", _User_Visit(VisitUserID, openGuestBook)}, false, {}, 100, 10000);
}

// VisitUserID is taken by value because the routine outlives the call that made it; a reference
// could dangle after the first wait.
rt::Routine QmRequestVisit::_User_Visit(std::string VisitUserID, bool openGuestBook, bool leftSharedSpace) {
  // The friend context knows who is blocked either way.
  CDFriend* friends = CDFriend::Get();
  // Refused before the lock is raised and before anything is sent, so there is nothing to undo
  // except a shared space already left.
  if (friends && (friends->IsBlockOrvikFriend(VisitUserID) || friends->IsBlockerOrvikFriend(VisitUserID))) {
    SocialBox(kFriend_Cannot_Visit);
    if (leftSharedSpace) VisitLoadingSeam().Get().GoHome();
    co_return;
  }
  // Raised before the first wait, so main thread code running during the waits already sees a
  // visit under way.
  QmRequest::User_Visit_Lock = true;
  SocialRequestState().VisitOpenGuestBook = openGuestBook;
  // Shared with the handler: the request engine keeps handlers after their routine ends.
  auto loaded = std::make_shared<bool>(false);
  {
    // The enclosing block bounds this hold: it is gone before the lock falls and before the player
    // may be sent home.
    QmPacketWaitHold hold = QmUiServices::RaisePacketWait(eQmLock::_User_Visit);
    // Rechecked once a frame; a count of zero on entry sends the visit without losing a frame.
    while (QmRequest::Heart_Or_Food_Req_Count != 0) {
      rt::NextFrame next;
      co_await next;
    }
    auto req = std::make_shared<VisitToOtherHomeReq>();
    req->targetUserId = VisitUserID;
    // Logged before the reply, while the old field still shows: going from one friend's home to
    // another writes 13, coming from anywhere else writes 8.
    if (QmPlatformMgr* platform = QmPlatformMgr::Get())
      platform->Write_SummaryLog(
          SocialFieldSeam().Get().IsFriendHome() ? kSummary_visitAnotherFriendHome : kSummary_visitFriendHome,
          VisitUserID);
    QmOrvikEvent<VisitToOtherHomeRes, std::shared_ptr<bool>> event =
        [](Ref_CmdResult code, VisitToOtherHomeRes& res, const std::shared_ptr<bool>& into, const Res_OrvikSubInfo*) {
          return Res_UserVisit_Orvik(code, res, into.get());
        };
    rt::RoutineHandle wait = SendSocial<VisitToOtherHomeRes, std::shared_ptr<bool>>(req, std::move(event), loaded);
    co_await wait;
  }
  QmRequest::User_Visit_Lock = false;
  // Out of the plaza or the lounge already: without the visited home the player goes home.
  if (leftSharedSpace && !*loaded) VisitLoadingSeam().Get().GoHome();
}

eCommonResponse QmRequestVisit::Res_UserVisit_Orvik(Ref_CmdResult cmdResult, VisitToOtherHomeRes& res, bool* loaded) {
  // Cleared first, so the early returns below all mean that nothing was loaded.
  if (loaded) *loaded = false;
  if (IsConnectionLossCode(cmdResult)) return eCommonResponse::PassThrough;
  if (cmdResult == Ref_CmdResult::LEAVED_PLAYER) {
    SocialBox(kFriend_Cannot_Visit);
    return eCommonResponse::PassThrough;
  }
  if (cmdResult != Ref_CmdResult::SUCCESS) return eCommonResponse::NextExecute;
  std::shared_ptr<ClientData> data = ClientData::Current();
  if (!data) return eCommonResponse::PassThrough;
  if (!data->FriendData) data->FriendData = std::make_shared<CDFriendHome>();
  // Stored before the field lookup, which reads the same FriendData object.
  data->FriendData->SetByDB(res);
  if (CDUser* user = ClientData::MyUser(); user && user->Greeting) user->Greeting->SetVisitMessage(&res);
  std::shared_ptr<CDField> field = data->FriendData->Home ? data->FriendData->Home->CurrentField() : nullptr;
  if (!field) {
    QmUtil::Fabric_Exception("QmRequest._Loading_UserVisit_Orvik [ currentField is null ]",
                             "QmRequest._Loading_UserVisit_Orvik [ currentField is null ]", 3);
    SocialBox(kFriend_Cannot_Visit);
    return eCommonResponse::PassThrough;
  }
  // A reply without info counts as a player's home and loads with option 3307; only a set npc flag
  // gives 11499.
  const bool npc = res.info && res.info->npc;
  VisitLoadingSeam().Get().LoadVisitedHome(res, field, npc ? kNpcHomeOption : kPlayerHomeOption,
                                           SocialRequestState().VisitOpenGuestBook);
  if (loaded) *loaded = true;
  return eCommonResponse::PassThrough;
}

void QmRequestVisit::ClearVisitBookkeeping() {
  if (CDVisitInfo* visit = CDVisitInfo::Get()) visit->ResetDaily();
}
