// The relation edits and the relation pushes' reports.

#include "context/client_data.h"
#include "context/social/cd_friend.h"
#include "context/social/cd_friend_add.h"
#include "context/social/cd_popup_profile.h"
#include "context/user/cd_user.h"
#include "context/visit/cd_friend_home.h"
#include "foundation/task/qm_task.h"
#include "foundation/task/qm_task_group.h"
#include "foundation/ui_services/qm_player_text.h"
#include "foundation/util/qm_util_time.h"
#include "network/messages/social_messages.h"
#include "network/qm_server_constants.h"
#include "requests/qm_request_chat.h"
#include "requests/qm_request_friends.h"
#include "requests/qm_request_social_frame.h"
#include "requests/qm_request_visit.h"
#include "requests/qm_social_field.h"

namespace {

std::string Text(const proto::String& text) { return text.value_or(""); }

// The name and addName together tell queued requests apart. Callers that leave addName empty are
// told apart by the name alone.
bool QueueNamed(std::string name, rt::Routine routine, std::string_view addName = {}) {
  return QmTask::Get()->Request(QmNamedRoutine{std::move(name), std::move(routine)}, false, addName, 100, 0);
}

// A reply handler that also receives the edit its message was sent for.
template <class TRes>
using TargetHandler = eCommonResponse (*)(Ref_CmdResult, TRes&, const QmEditTarget&);

// The target is handed over with the message and reaches the handler as its argument, so a reply
// is applied to the player it was sent for, even if the shared request state has moved on. The
// lambda keeps only a function pointer and therefore depends on nothing in the caller's frame.
template <class TRes>
rt::RoutineHandle SendEdit(std::shared_ptr<Req_Orvik> message, const QmEditTarget& target,
                           TargetHandler<TRes> handler) {
  QmOrvikEvent<TRes, QmEditTarget> event = [handler](Ref_CmdResult code, TRes& res, const QmEditTarget& sent,
                                                     const Res_OrvikSubInfo*) { return handler(code, res, sent); };
  return SendSocial<TRes, QmEditTarget>(std::move(message), std::move(event), target);
}

// An empty reply: which box the edit shows and whether a left player gets box 7182.
struct PlainEditRule {
  // Governs the success box only; the edit is applied to the contexts either way.
  bool showBox;
  // When false, a left player is treated like any other failed code.
  bool leavedBox;
};

template <class TRes>
rt::RoutineHandle SendPlainEdit(std::shared_ptr<Req_Orvik> message, const QmEditTarget& target, PlainEditRule rule) {
  // The rule is captured by value because callers may pass a temporary, which is gone when the
  // reply comes. The reply's body is ignored: the code alone decides.
  QmOrvikEvent<TRes, QmEditTarget> event = [rule](Ref_CmdResult code, TRes&, const QmEditTarget& sent,
                                                  const Res_OrvikSubInfo*) {
    return QmRequestFriend::OnRes_PlainEdit(code, sent, rule.showBox, rule.leavedBox);
  };
  return SendSocial<TRes, QmEditTarget>(std::move(message), std::move(event), target);
}

// Serves any request type that has an objectPlayerId field.
template <class TReq>
std::shared_ptr<TReq> ObjectMessage(const std::string& playerId) {
  auto req = std::make_shared<TReq>();
  req->objectPlayerId = playerId;
  return req;
}

// Reports of relation pushes change nothing on the client.
template <class TRes>
rt::RoutineHandle SendReport(std::shared_ptr<Req_Orvik> message) {
  // No target is needed, so empty event args go along and only the code is turned into a response.
  QmOrvikEvent<TRes, EventArgs> event = [](Ref_CmdResult code, TRes&, const EventArgs&, const Res_OrvikSubInfo*) {
    return code == Ref_CmdResult::SUCCESS ? eCommonResponse::PassThrough : eCommonResponse::NextExecute;
  };
  return SendSocial<TRes, EventArgs>(std::move(message), std::move(event), EventArgs{});
}

// True only while the field shows a friend's home and that home belongs to this player. The empty
// id is refused first, as it would otherwise match an owner id that is still empty.
bool InHomeOf(const std::string& playerId) {
  if (playerId.empty() || !SocialFieldSeam().Get().IsFriendHome()) return false;
  std::shared_ptr<ClientData> data = ClientData::Current();
  return data && data->FriendData && data->FriendData->Friend_UserId() == playerId;
}

// Overwrites the shared record of the latest edit. The reply handlers here work from the target
// they are given; the follow from a messenger-friend row reads the nickname back from this record.
void Remember(const QmEditTarget& target) {
  QmSocialRequestState& state = SocialRequestState();
  state.CurrentPlayerId = target.playerId;
  state.CurrentEditState = target.editState;
  state.CurrentPlayerNickname = target.nickname;
}

}  // namespace

// ---- The edit routine ----

rt::Routine QmRequestFriend::_Edit_Friend(std::string FriendId, int32_t EditState,
                                          std::optional<std::string> PlayerNickname) {
  // Raised before anything is sent and held by the routine's frame, so one wait covers both
  // messages of UnblockThenFollow.
  QmPacketWaitHold hold = QmUiServices::RaisePacketWait(eQmLock::CheckOnce);
  const QmEditTarget target{FriendId, EditState, PlayerNickname};
  Remember(target);
  const PlainEditRule withBox{true, true};
  rt::RoutineHandle wait;
  // Follow and block replies carry their own success flag and reason and get full handlers. The
  // other edits are judged by the code alone and share the plain one.
  switch (EditState) {
    case eEditState::AddFavorite:
    case eEditState::RemoveFavorite: {
      auto req = ObjectMessage<SetFavoriteFollowingReq>(FriendId);
      // One message serves both directions: true adds the favourite, false removes it.
      req->addOrSubtract = EditState == eEditState::AddFavorite;
      wait = SendPlainEdit<SetFavoriteFollowingRes>(req, target, withBox);
      break;
    }
    case eEditState::AddFriend: wait = SendEdit<FollowRes>(ObjectMessage<FollowReq>(FriendId), target, &OnRes_Follow_Orvik); break;
    case eEditState::RemoveFriend:
      wait = SendPlainEdit<UnfollowRes>(ObjectMessage<UnfollowReq>(FriendId), target, withBox);
      break;
    case eEditState::AddBlock: wait = SendEdit<BlockRes>(ObjectMessage<BlockReq>(FriendId), target, &OnRes_Block_Orvik); break;
    case eEditState::RemoveBlock:
      wait = SendPlainEdit<UnblockRes>(ObjectMessage<UnblockReq>(FriendId), target, withBox);
      break;
    case eEditState::UnblockThenFollow: {
      // The follow's reply shows the box; a failed unblock still sends the follow.
      rt::RoutineHandle unblock =
          SendPlainEdit<UnblockRes>(ObjectMessage<UnblockReq>(FriendId), target, PlainEditRule{false, false});
      // The follow leaves only after the unblock has been answered. Both replies carry the
      // UnblockThenFollow state, so a successful unblock already updates the contexts once without
      // a friend record, and a successful follow updates them again with it.
      co_await unblock;
      wait = SendEdit<FollowRes>(ObjectMessage<FollowReq>(FriendId), target, &OnRes_Follow_Orvik);
      break;
    }
    default: break;
  }
  co_await wait;
  // Reached after a refused edit as well as an accepted one. The stamp is taken after the wait, so
  // it is not older than the reply, and it uses the server's time.
  if (CDUser* user = ClientData::MyUser())
    user->SocialReadTime = QmUtil::DateTimeToUnixTimeStamp(QmNetwork::CalculateServerUtcNow());
}

// ---- Applying an edit ----

void QmRequestFriend::UpdateEditFriendOrvik(const QmEditTarget& target, const std::shared_ptr<FriendInfo>& AddFriendInfo) {
  // The profile popup's buttons follow the edit; the friend context then tells the shown lists.
  CDPopupFriendProfile::Get()->UpdateByEdit(target.playerId, target.editState);
  // AddFriendInfo is filled only by a successful follow; plain edits and blocks pass null.
  if (CDFriend* friends = CDFriend::Get()) friends->UpdateByEditOrvikFriend(target.playerId, target.editState, AddFriendInfo);
  // Only the square and the association have a chat space to refresh; on other fields this step is
  // skipped.
  const FieldType shown = SocialFieldSeam().Get().CurFieldType();
  if (shown == FieldType::Square || shown == FieldType::Association)
    ChatSpacesSeam().Get().UpdateFriendInfo(shown, target.playerId);
  if (CDUser* user = ClientData::MyUser()) user->LateUpdateInfo();
}

// Shows the success box for an edit. It is called after UpdateEditFriendOrvik, so the lookup sees
// the friend context as already edited. If no record with a nickname is found there, the nickname
// sent with the edit is used. With neither, no box appears, because its text needs a name.
void QmRequestFriend::OnResEditFriendOrvikMessage(const QmEditTarget& target) {
  std::string name;
  if (CDFriend* friends = CDFriend::Get()) {
    if (OrvikFriendInfoPtr info = friends->GetOrvikFriendInfo(target.playerId); info && info->briefProfile)
      name = Text(info->briefProfile->nickname);
  }
  if (name.empty()) name = target.nickname.value_or("");
  if (name.empty()) return;
  int32_t box = 0;
  // UnblockThenFollow is reported as a plain follow, which is why its unblock half is sent without
  // a box. An unknown state shows nothing.
  switch (target.editState) {
    case eEditState::AddFavorite: box = kFriend_Favorite_Success; break;
    case eEditState::RemoveFavorite: box = kFriend_Unfavorite_Success; break;
    case eEditState::AddFriend:
    case eEditState::UnblockThenFollow: box = kFriend_Follow_Success; break;
    case eEditState::RemoveFriend: box = kFriend_Unfollow_Success; break;
    case eEditState::AddBlock: box = kFriend_Block_Success; break;
    case eEditState::RemoveBlock: box = kBlock_User_Unblock_Success; break;
    default: return;
  }
  SocialBox(box, {QmPlayerText{name}});
}

// ---- Replies ----

eCommonResponse QmRequestFriend::OnRes_PlainEdit(Ref_CmdResult code, const QmEditTarget& target, bool showBox,
                                                 bool leavedBox) {
  // Must come before the general failure test, which would otherwise take this code too.
  // PassThrough is returned because the box has already told the player.
  if (code == Ref_CmdResult::LEAVED_PLAYER && leavedBox) {
    SocialBox(kCannot_Change);
    return eCommonResponse::PassThrough;
  }
  if (code != Ref_CmdResult::SUCCESS) return eCommonResponse::NextExecute;
  // The contexts are updated before the box, whose name lookup reads them, and before a reload of
  // the home.
  UpdateEditFriendOrvik(target, nullptr);
  if (showBox) OnResEditFriendOrvikMessage(target);
  // An unfollow inside the unfollowed player's home reloads it with the new relation.
  if (target.editState == eEditState::RemoveFriend && InHomeOf(target.playerId))
    QmRequestVisit::QueueUserVisit(target.playerId, false);
  return eCommonResponse::PassThrough;
}

// Two levels of failure are told apart: a code other than SUCCESS returns early, while a SUCCESS
// code can still carry a refusal in data.success and data.reason. Such a refusal is answered here
// and ends in PassThrough.
eCommonResponse QmRequestFriend::OnRes_Follow_Orvik(Ref_CmdResult code, FollowRes& data, const QmEditTarget& target) {
  if (code == Ref_CmdResult::LEAVED_PLAYER) {
    SocialBox(kCannot_Change);
    return eCommonResponse::PassThrough;
  }
  if (code != Ref_CmdResult::SUCCESS) return eCommonResponse::NextExecute;
  const std::shared_ptr<FriendInfo>& info = data.friendInfo;
  // A success without the friend's record and profile cannot be applied: it counts as a failure.
  const bool usable = data.success && info && info->profile;
  // Example: success true with a null info makes usable false and also fails the test for a
  // refusal, so neither branch runs and no box or update follows.
  if (usable) {
    // The record goes into the friend context next, so a NO_RELATION left in it is raised to
    // FOLLOW first. Other relation types are kept as sent, and a record without socialInfo is
    // passed on unchanged.
    if (info->socialInfo && info->socialInfo->relationType == OrvikSocialEntity::RelationType::NO_RELATION)
      info->socialInfo->relationType = OrvikSocialEntity::RelationType::FOLLOW;
    UpdateEditFriendOrvik(target, info);
    OnResEditFriendOrvikMessage(target);
    // Uses profile, which usable has checked. The home reload further down uses briefProfile and
    // needs its own test.
    if (CDFriend* friends = CDFriend::Get()) friends->UpdateFriendRelationUpdate(Text(info->profile->playerId), true);
  } else if (!data.success) {
    const int32_t followMax = QmServerConstants::Get()->USER_FOLLOW_MAX();
    switch (data.reason) {
      case FollowRes::ErrorReason::notExisted:
      case FollowRes::ErrorReason::alreadyBlocked:
        // A player who is gone or blocked cannot be followed, so the entry also leaves the search
        // results.
        if (CDFriendAdd* add = CDFriendAdd::Get()) add->RemoveSearchFound(target.playerId);
        SocialBox(data.reason == FollowRes::ErrorReason::notExisted ? kFriend_Cannot_Follow_Deactivated
                                                                     : kFriend_Cannot_Follow_Blocked);
        break;
      case FollowRes::ErrorReason::exceedFollowCount:
        // The combined edit has its own box, filled with the nickname first and the limit second.
        // With a limit of 200, a plain follow gets only "200".
        if (target.editState == eEditState::UnblockThenFollow)
          SocialBox(kBlock_User_Unblock_Add_Friend_Failed,
                    {QmPlayerText{target.nickname.value_or("")}, std::to_string(followMax)});
        else
          SocialBox(kFriend_Cannot_Follow, {std::to_string(followMax)});
        break;
      // Other reasons show no box but still reach the home check below.
      default: break;
    }
  }
  // Inside the followed player's home: reload it with the new relation, followed or not.
  if (info && info->briefProfile && InHomeOf(Text(info->briefProfile->playerId)))
    QmRequestVisit::QueueUserVisit(Text(info->briefProfile->playerId), false);
  return eCommonResponse::PassThrough;
}

// The code and data.success are judged separately, as for a follow. Only a code of SUCCESS reaches
// the relation refresh at the end.
eCommonResponse QmRequestFriend::OnRes_Block_Orvik(Ref_CmdResult code, BlockRes& data, const QmEditTarget& target) {
  if (code == Ref_CmdResult::LEAVED_PLAYER) {
    SocialBox(kCannot_Change);
    return eCommonResponse::PassThrough;
  }
  if (code != Ref_CmdResult::SUCCESS) return eCommonResponse::NextExecute;
  if (data.success) {
    UpdateEditFriendOrvik(target, nullptr);
    OnResEditFriendOrvikMessage(target);
    // The visitor is not moved at once: the box explains the block, and the way to the own room
    // starts only on the OkYes answer.
    if (InHomeOf(target.playerId)) {
      SocialBox(kBlock_User_Visit_Failed, {}, [](QmMsgBox&, QmMsgBoxAnswer answer) {
        if (answer == QmMsgBoxAnswer::OkYes) QmRequestVisit::GoMyRoom();
      });
    }
    // Closed after every successful block, inside the blocked player's home or elsewhere.
    QmUiServices::CloseWindow(eQmWindowType::Profile_Friend);
  } else if (data.reason == BlockRes::ErrorReason::exceedBlockCount) {
    SocialBox(kFriend_Cannot_Block, {std::to_string(QmServerConstants::Get()->USER_BLOCK_MAX())});
  }
  // Queued whether the block was applied or refused by reason, so the server is asked to refresh
  // the relations in both cases.
  QueueRefreshRelation();
  return eCommonResponse::PassThrough;
}

// ---- A follow from a messenger-friend row ----

rt::Routine QmRequestFriend::_FollowSocilFriend(std::string PlayerId) {
  QmPacketWaitHold hold = QmUiServices::RaisePacketWait(eQmLock::CheckOnce);
  // The routine is given only an id, so the nickname comes from the shared state, and Remember
  // then writes it back beside the new id. AddFriend makes a success update the contexts and show
  // the box exactly as an ordinary follow does.
  QmEditTarget target{PlayerId, eEditState::AddFriend, SocialRequestState().CurrentPlayerNickname};
  Remember(target);
  rt::RoutineHandle wait = SendEdit<FollowRes>(ObjectMessage<FollowReq>(PlayerId), target, &OnRes_FollowSocilFriend);
  co_await wait;
}

// Differs from the ordinary follow only in the box for a left player, which is why that code is
// caught before the shared handler could show its own.
eCommonResponse QmRequestFriend::OnRes_FollowSocilFriend(Ref_CmdResult code, FollowRes& data, const QmEditTarget& target) {
  if (code == Ref_CmdResult::LEAVED_PLAYER) {
    SocialBox(kFriend_Cannot_Follow_Blocked);
    return eCommonResponse::PassThrough;
  }
  if (code != Ref_CmdResult::SUCCESS) return eCommonResponse::NextExecute;
  // The code is SUCCESS here, and for that the handler returns PassThrough on every path, so its
  // result need not be read.
  OnRes_Follow_Orvik(code, data, target);
  return eCommonResponse::PassThrough;
}

// ---- Push reports ----

rt::Routine QmRequestFriend::_BlockedFriendByPush(std::string byPlayerId) {
  // The push reports raise no packet wait, unlike the edits the player starts.
  auto req = std::make_shared<BlockedReq>();
  req->byPlayerId = byPlayerId;
  rt::RoutineHandle wait = SendReport<BlockedRes>(req);
  co_await wait;
}

rt::Routine QmRequestFriend::_UnBlockedFriendByPush(std::string byPlayerId) {
  auto req = std::make_shared<UnblockedReq>();
  req->byPlayerId = byPlayerId;
  rt::RoutineHandle wait = SendReport<UnBlockedRes>(req);
  co_await wait;
}

rt::Routine QmRequestFriend::_RefreshRelation() {
  rt::RoutineHandle wait = SendReport<RefreshRelationsRes>(std::make_shared<RefreshRelationsReq>());
  co_await wait;
}

// All edit states share this one request name, so a follow and a block are not told apart in the
// queue. The id is copied into the routine, and the caller's string need not outlive this call.
bool QmRequestFriend::QueueEditFriend(const std::string& FriendId, int32_t EditState,
                                      std::optional<std::string> PlayerNickname) {
  return QueueNamed("QmRequest._Edit_Friend", _Edit_Friend(FriendId, EditState, std::move(PlayerNickname)));
}
bool QmRequestFriend::QueueFollowSocilFriend(const std::string& PlayerId) {
  return QueueNamed("QmRequest._FollowSocilFriend", _FollowSocilFriend(PlayerId));
}
// The player id joins the request name: two pushes about two players are both reported, a
// repeated push about one player while its report waits is not.
bool QmRequestFriend::QueueBlockedFriendByPush(const std::string& byPlayerId) {
  return QueueNamed("QmRequest._BlockedFriendByPush", _BlockedFriendByPush(byPlayerId), byPlayerId);
}
bool QmRequestFriend::QueueUnBlockedFriendByPush(const std::string& byPlayerId) {
  return QueueNamed("QmRequest._UnBlockedFriendByPush", _UnBlockedFriendByPush(byPlayerId), byPlayerId);
}
bool QmRequestFriend::QueueRefreshRelation() { return QueueNamed("QmRequest._RefreshRelation", _RefreshRelation()); }
