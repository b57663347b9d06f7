// The friend window's relations and invite promotion, the nickname search and the block list.

#include "context/social/cd_friend.h"
#include "context/social/cd_friend_add.h"
#include "foundation/task/qm_task.h"
#include "foundation/task/qm_task_group.h"
#include "foundation/ui_services/qm_player_text.h"
#include "foundation/util/qm_checked_number.h"
#include "integration/qm_platform_mgr.h"
#include "network/messages/shop_messages.h"
#include "network/messages/social_messages.h"
#include "requests/qm_request_friends.h"
#include "requests/qm_request_social_frame.h"

namespace {

// Turns an absent wire string into an empty one, so the id comparisons below need no separate null
// case.
std::string Text(const proto::String& text) { return text.value_or(""); }

// The false passed here is allowSameName. The result is whatever the task queue answers, and the
// Queue methods below hand it on unchanged.
bool QueueNamed(std::string name, rt::Routine routine) {
  return QmTask::Get()->Request(QmNamedRoutine{std::move(name), std::move(routine)}, false, {}, 100, 0);
}

// Without a network instance the id is empty. The search filter then drops profiles that carry no
// id, because an absent playerId also reads as empty.
std::string OwnPlayerId() { return QmNetwork::IsInstancing() ? QmNetwork::Get()->UserID() : std::string(); }

}  // namespace

// Runs two requests one after the other. The hold is a local of the coroutine, so the packet wait
// spans both awaits and is released on whichever exit is taken.
rt::Routine QmRequestFriend::_Get_Friend_List() {
  QmPacketWaitHold hold = QmUiServices::RaisePacketWait(eQmLock::CheckOnce);
  rt::RoutineHandle relations =
      SendSocial<GetRelationsRes>(std::make_shared<GetRelationsReq>(), &OnRes_GetRelations_Orvik);
  co_await relations;
  if (QmPlatformMgr* platform = QmPlatformMgr::Get()) platform->Write_SummaryLog(kSummary_clickFriendList, "");
  // The promotion table is asked for once; a failed relation request does not hold it back.
  CDFriendAdd* add = CDFriendAdd::Get();
  // The skip needs both the context and its reward table. With no CDFriendAdd the request still
  // goes out, and its handler looks the context up again when the reply arrives.
  if (add && add->InviteFriendRewardMaster) co_return;
  rt::RoutineHandle promotion = SendSocial<GetInviteFriendPromotionRes>(
      std::make_shared<GetInviteFriendPromotionReq>(), &OnRes_GetInviteFriendPromotion_Orvik);
  co_await promotion;
}

// NextExecute leaves a failed code to the default result handling and keeps the stored relations
// untouched. PassThrough marks the reply as dealt with, even when there was no context to store it
// in.
eCommonResponse QmRequestFriend::OnRes_GetRelations_Orvik(Ref_CmdResult code, GetRelationsRes& data) {
  if (code != Ref_CmdResult::SUCCESS) return eCommonResponse::NextExecute;
  if (CDFriend* friends = CDFriend::Get()) friends->SetRelations(data.npcs, data.recommended, data.followInfos);
  return eCommonResponse::PassThrough;
}

eCommonResponse QmRequestFriend::OnRes_GetInviteFriendPromotion_Orvik(Ref_CmdResult code,
                                                                      GetInviteFriendPromotionRes& data) {
  if (code != Ref_CmdResult::SUCCESS) return eCommonResponse::NextExecute;
  if (CDFriendAdd* add = CDFriendAdd::Get())
    add->SetPromotionRewardInfo(data.inviteFriendRewardMaster,
                                QmUtil::CheckedToInt32(static_cast<double>(data.invitingCount), 0, "invitingCount"));
  return eCommonResponse::PassThrough;
}

// The text is taken by value so that the coroutine owns it after the caller's string is gone.
rt::Routine QmRequestFriend::_Friend_Search(std::string searchText) {
  QmPacketWaitHold hold = QmUiServices::RaisePacketWait(eQmLock::CheckOnce);
  // The handler receives no copy of the search text, so it is kept in shared state before sending.
  // The box for an empty result quotes it from there, which means it names the search started
  // last.
  if (QmNetwork::Kind == eQmNetworkKind::Orvik) SocialRequestState().CurrentSearchText = searchText;
  auto req = std::make_shared<SearchFriendReq>();
  req->nickname = searchText;
  rt::RoutineHandle wait = SendSocial<SearchFriendRes>(req, &OnRes_SearchFriend_Orvik);
  co_await wait;
}

// Filters the server's matches down to players who can still be added. If a reply holds the
// player's own profile, one current friend and one null entry, all three are skipped, found is
// empty and the failure box appears although the server returned three rows.
eCommonResponse QmRequestFriend::OnRes_SearchFriend_Orvik(Ref_CmdResult code, SearchFriendRes& data) {
  if (code != Ref_CmdResult::SUCCESS) return eCommonResponse::NextExecute;
  const std::string own = OwnPlayerId();
  CDFriend* friends = CDFriend::Get();
  std::vector<std::shared_ptr<UserProfile>> found;
  // A reply without the list is walked as an empty one and so ends in the same box as a search
  // without matches.
  for (const auto& profile : data.userProfiles.value_or(std::vector<std::shared_ptr<UserProfile>>{})) {
    if (!profile) continue;
    const std::string id = Text(profile->playerId);
    if (id == own) continue;
    // Blocks count in both directions: players blocked by this one and players who blocked this
    // one. Without the friend context this filter is skipped, and just null entries and the own id
    // are removed.
    if (friends && (friends->IsOrvikFriend(id) || friends->IsBlockOrvikFriend(id) || friends->IsBlockerOrvikFriend(id)))
      continue;
    found.push_back(profile);
  }
  // This test has to come before the move below, which leaves found unspecified. The empty list is
  // handed over as well.
  if (found.empty()) SocialBox(kFriend_Search_Failed_Desc, {QmPlayerText{SocialRequestState().CurrentSearchText}});
  if (CDFriendAdd* add = CDFriendAdd::Get()) add->SetSearchFound(std::move(found));
  return eCommonResponse::PassThrough;
}

rt::Routine QmRequestFriend::_Get_BlockFriend_List() {
  QmPacketWaitHold hold = QmUiServices::RaisePacketWait(eQmLock::CheckOnce);
  rt::RoutineHandle wait = SendSocial<GetBlockInfosRes>(std::make_shared<GetBlockInfosReq>(), &OnRes_GetBlockInfos_Orvik);
  co_await wait;
}

eCommonResponse QmRequestFriend::OnRes_GetBlockInfos_Orvik(Ref_CmdResult code, GetBlockInfosRes& data) {
  if (code != Ref_CmdResult::SUCCESS) return eCommonResponse::NextExecute;
  // A reply without the list is not an empty list: the stored list and the blocked ids stay.
  if (data.briefProfiles)
    if (CDFriend* friends = CDFriend::Get()) friends->SetBlockedProfiles(*data.briefProfiles);
  return eCommonResponse::PassThrough;
}

bool QmRequestFriend::QueueGetFriendList() { return QueueNamed("QmRequest._Get_Friend_List", _Get_Friend_List()); }
bool QmRequestFriend::QueueFriendSearch(const std::string& searchText) {
  return QueueNamed("QmRequest._Friend_Search", _Friend_Search(searchText));
}
bool QmRequestFriend::QueueGetBlockFriendList() {
  return QueueNamed("QmRequest._Get_BlockFriend_List", _Get_BlockFriend_List());
}
