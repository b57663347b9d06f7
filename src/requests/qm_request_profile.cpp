/*
 * Builds profile requests, sends them as routines that hold the packet wait until the reply is in,
 * and files the answers. An own-profile reply goes into the player's profile and the popup
 * context; another player's goes to the friend popup, while an NPC's id leads to a visit question
 * instead of a request. Edits start from a message filled with the present profile and lay their
 * own fields over it. A successful write stores the returned profile and closes the edit window.
 */
#include "requests/qm_request_profile.h"

#include "context/client_data.h"
#include "context/home/cd_field_object.h"
#include "context/profile/cd_profile.h"
#include "context/social/cd_friend.h"
#include "context/social/cd_popup_profile.h"
#include "context/user/cd_user.h"
#include "context/visit/cd_friend_home.h"
#include "foundation/task/qm_task.h"
#include "foundation/task/qm_task_group.h"
#include "foundation/ui_services/qm_player_text.h"
#include "foundation/util/qm_util_time.h"
#include "integration/qm_platform_mgr.h"
#include "network/messages/account_messages.h"
#include "network/messages/social_messages.h"
#include "requests/qm_request_social_frame.h"
#include "requests/qm_request_visit.h"
#include "requests/qm_social_field.h"

namespace {

CDProfile* OwnProfile() {
  CDUser* user = ClientData::MyUser();
  return user ? user->Profile.get() : nullptr;
}

// The whole editable profile as the player has it now.
std::shared_ptr<SetProfileReq> CurrentProfileMessage() {
  auto req = std::make_shared<SetProfileReq>();
  if (CDProfile* profile = OwnProfile()) {
    req->nickname = profile->NickName();
    req->gender = profile->Gender();
    req->todayWords = profile->TodayMessage();
    req->birthday = QmUtil::DateTimeToUnixTimeStamp(profile->Birthday);
    req->showBirthDay = profile->ShowBirthday();
    req->titleId = profile->TitleID();
  }
  return req;
}

template <class TRes>
rt::Routine SendHeld(std::shared_ptr<Req_Orvik> message, eCommonResponse (*handler)(Ref_CmdResult, TRes&)) {
  // A local of the coroutine frame, so the wait lasts until the awaited send has finished, and
  // goes with the frame if the routine is dropped.
  QmPacketWaitHold hold = QmUiServices::RaisePacketWait(eQmLock::CheckOnce);
  rt::RoutineHandle wait = SendSocial<TRes>(std::move(message), handler);
  co_await wait;
}

// The window is a template argument because the handler is passed as a plain function pointer,
// which can carry no state of its own.
template <eQmWindowType Edit>
eCommonResponse ProfileWritten(Ref_CmdResult code, SetProfileRes& data) {
  if (code != Ref_CmdResult::SUCCESS) return eCommonResponse::NextExecute;
  // The server's copy is stored, not the values that were sent; a successful reply without a
  // profile still closes the window.
  if (CDProfile* profile = OwnProfile(); profile && data.profile) profile->SetByDB(data.profile.get());
  QmUiServices::CloseWindow(Edit);
  return eCommonResponse::PassThrough;
}

void SummaryLog(int32_t kind) {
  if (QmPlatformMgr* platform = QmPlatformMgr::Get()) platform->Write_SummaryLog(kind, "");
}

}  // namespace

bool QmRequestProfile::Queue(const std::string& name, rt::Routine routine) {
  return QmTask::Get()->Request(QmNamedRoutine{name, std::move(routine)}, false, {}, 100, 0);
}

rt::Routine QmRequestProfile::_Profile_Update() {
  auto req = std::make_shared<GetFriendInfoReq>();
  // This function is no coroutine, so the user id is read at the call; without a network instance
  // the id goes out empty.
  req->objectPlayerId = QmNetwork::IsInstancing() ? QmNetwork::Get()->UserID() : std::string();
  return SendHeld<GetFriendInfoRes>(req, &OnRes_GetProfile_Orvik);
}

eCommonResponse QmRequestProfile::OnRes_GetProfile_Orvik(Ref_CmdResult code, GetFriendInfoRes& data) {
  if (code != Ref_CmdResult::SUCCESS) return eCommonResponse::NextExecute;
  // The reply fills the own profile, then the popup's context (a null record changes nothing).
  if (!data.friendInfo) return eCommonResponse::PassThrough;
  if (CDProfile* me = OwnProfile()) {
    me->SetByDB(data.friendInfo->profile.get());
    me->SetSocialInfo(data.todayVisitCount, data.friendInfo->socialInfo.get());
  }
  CDPopupProfile::Get()->SetMyProfile(data.friendInfo, data.todayVisitCount);
  return eCommonResponse::PassThrough;
}

rt::Routine QmRequestProfile::_GetUserProfile(std::string playerId, std::string NickName) {
  QmPacketWaitHold hold = QmUiServices::RaisePacketWait(eQmLock::CheckOnce);
  // The one NPC test: a server-assigned NPC id, never a text that merely contains "npc".
  if (IsNpcPlayerId(playerId)) {
    std::shared_ptr<ClientData> data = ClientData::Current();
    // A visitor already in this NPC's home is asked nothing; the home's user id is compared, so
    // being in another friend's home still brings the question.
    const bool inThatHome = SocialFieldSeam().Get().IsFriendHome() && data && data->FriendData &&
                            data->FriendData->Friend_UserId() == playerId;
    if (inThatHome) co_return;
    SocialRequestState().CurrentPlayerId = playerId;
    // The answer visits the NPC it was asked about, whatever edit ran meanwhile.
    SocialBox(kNpc_Field_Visit_Ask, {QmPlayerText{NickName}}, [playerId](QmMsgBox&, QmMsgBoxAnswer answer) {
      if (answer != QmMsgBoxAnswer::OkYes) return;
      QmRequestVisit::QueueUserVisit(playerId, false);
    });
    co_return;
  }
  CDFriend* friends = CDFriend::Get();
  // The player's own block is tested before a block by the other side, so with both in force the
  // first message appears. Either way no request is sent.
  if (friends && friends->IsBlockOrvikFriend(playerId)) {
    SocialBox(kBlock_User_Profile_Failed);
    co_return;
  }
  if (friends && friends->IsBlockerOrvikFriend(playerId)) {
    SocialBox(kUser_Profile_Cannot_Open);
    co_return;
  }
  auto req = std::make_shared<GetFriendInfoReq>();
  req->objectPlayerId = playerId;
  rt::RoutineHandle wait = SendSocial<GetFriendInfoRes>(req, &OnRes_GetFriendProfile_Orvik);
  co_await wait;
  // Logged after the wait and at most once: a recommended player counts as such even if also a
  // friend.
  if (friends && friends->IsRecommandFriend(playerId)) {
    SummaryLog(kSummary_clickRecommandFriend);
  } else if (friends) {
    if (OrvikFriendInfoPtr info = friends->GetOrvikFriendInfo(playerId); info && info->IsFriend())
      SummaryLog(kSummary_clickFriendThumbnail);
  }
}

eCommonResponse QmRequestProfile::OnRes_GetFriendProfile_Orvik(Ref_CmdResult code, GetFriendInfoRes& data) {
  // These two codes are answered here with the same message as a player who has blocked the user;
  // other failures go on as NextExecute.
  if (code == Ref_CmdResult::LEAVED_PLAYER || code == Ref_CmdResult::UNKNOWN_USER) {
    SocialBox(kUser_Profile_Cannot_Open);
    return eCommonResponse::PassThrough;
  }
  if (code != Ref_CmdResult::SUCCESS) return eCommonResponse::NextExecute;
  if (data.friendInfo)
    CDPopupFriendProfile::Get()->ShowProfile(
        std::make_shared<OrvikFriendInfo>(*data.friendInfo, false), data.todayVisitCount,
        data.equipedDressroomItems.value_or(std::vector<std::shared_ptr<UserDressroomItem>>{}));
  return eCommonResponse::PassThrough;
}

// The unchanged fields are read when the routine runs, so an edit queued behind another keeps
// what the first one wrote.
rt::Routine QmRequestProfile::_Edit_Info(int32_t gender, rt::DateTime birthday, bool showbirthday) {
  QmPacketWaitHold hold = QmUiServices::RaisePacketWait(eQmLock::CheckOnce);
  // The message is filled first and the three edited fields are then laid over it; in the reverse
  // order the old values would replace the edit.
  auto req = CurrentProfileMessage();
  req->gender = gender;
  req->birthday = QmUtil::DateTimeToUnixTimeStamp(birthday);
  req->showBirthDay = showbirthday;
  rt::RoutineHandle wait = SendSocial<SetProfileRes>(req, &ProfileWritten<eQmWindowType::Profile_Edit>);
  co_await wait;
}

rt::Routine QmRequestProfile::_Edit_TodayMessage(std::string EditTodayMessage) {
  QmPacketWaitHold hold = QmUiServices::RaisePacketWait(eQmLock::CheckOnce);
  // Here todayWords alone is replaced: nickname, gender, birthday, its visibility and the title
  // are sent as they stand.
  auto req = CurrentProfileMessage();
  req->todayWords = EditTodayMessage;
  rt::RoutineHandle wait = SendSocial<SetProfileRes>(req, &ProfileWritten<eQmWindowType::Profile_Message>);
  co_await wait;
}
