// Guild membership and the guild lounge.

#include "context/client_data.h"
#include "context/guild/cd_guild.h"
#include "context/guild/cd_guild_office.h"
#include "context/guild/cd_guild_popups.h"
#include "context/home/cd_field.h"
#include "context/home/cd_home.h"
#include "context/inventory/cd_inventory.h"
#include "context/profile/cd_profile.h"
#include "context/user/cd_user.h"
#include "context/shop/qm_util_shop_pay.h"
#include "foundation/task/qm_task.h"
#include "foundation/task/qm_task_group.h"
#include "foundation/ui_services/qm_player_text.h"
#include "integration/qm_platform_mgr.h"
#include "network/messages/guild_messages.h"
#include "network/messages/home_records.h"
#include "network/messages/shared_records.h"
#include "network/messages/social_messages.h"
#include "network/messages/social_records.h"
#include "requests/qm_request_guild.h"
#include "requests/qm_request_social_frame.h"

namespace {

// Stands in when no other lounge is provided, so callers can use the seam without a null check.
// All its actions do nothing.
class NoGuildLounge final : public IQmGuildLounge {
 public:
  void SetGuildInfo(const GuildProfile&) override {}
  void ChannelJoin(int64_t) override {}
  void SetGuildMember(const GuildMember&) override {}
  void UpdateZoneVisible() override {}
  void GoDovrel() override {}
  // Reporting no connection makes the contribution reply skip leaving a channel that was never
  // joined.
  bool IsChatServerConnecting() const override { return false; }
  void ChannelLeaveTowardsHome() override {}
};

// Null while there is no user or no profile; each handler checks it before writing.
CDProfile* OwnProfile() {
  CDUser* user = ClientData::MyUser();
  return user ? user->Profile.get() : nullptr;
}

constexpr int32_t kUseWindowTask = 2;

// Closes the screen for players without a guild. Founding, being accepted elsewhere and a late
// cancel all end here.
void EndGuildUnentered() { QmUiServices::Presenter().UIModeEnd(eQmUIMode::Guild_Unentered, kUseWindowTask); }

// The key counts only when raiseKey is true; otherwise it is ignored and no wait is raised.
template <class TRes>
rt::Routine Send(eQmLock key, bool raiseKey, std::shared_ptr<Req_Orvik> message,
                 eCommonResponse (*handler)(Ref_CmdResult, TRes&)) {
  // Kept at function scope so that the wait lasts across the co_await and not just to the end of
  // the if.
  QmPacketWaitHold hold;
  if (raiseKey) hold = QmUiServices::RaisePacketWait(key);
  rt::RoutineHandle wait = SendSocial<TRes>(std::move(message), handler);
  co_await wait;
}

eCommonResponse Handled() { return eCommonResponse::PassThrough; }

// Tells the join window that a list reply has been handled, so it must be called after the new
// list is set. Does nothing when there is no join window data.
void RefreshJoinWindow() {
  if (CDGuildJoin* join = CDGuildJoin::Get()) join->GuildListReplied();
}

// Takes the id of the guild now asked for, or an empty string when no request stands.
void JoinStateChanged(const std::string& guildId) {
  if (CDGuildJoin* join = CDGuildJoin::Get()) join->JoinStateChanged(guildId);
}

}  // namespace

// Built on the first call, which avoids any dependence on the order of static initialization; each
// caller gets the same seam. The lambda supplies the lounge that does nothing.
rt::Seam<IQmGuildLounge>& GuildLoungeSeam() {
  static rt::Seam<IQmGuildLounge> seam("IQmGuildLounge", "plaza", [] {
    return std::shared_ptr<IQmGuildLounge>(std::make_shared<NoGuildLounge>());
  });
  return seam;
}

// Unlike the Queue methods of the other guild requests, which pass 0, this one lets the caller set
// the child amount.
bool QmRequestGuild::Queue(const std::string& name, rt::Routine routine, int childAmount) {
  return QmTask::Get()->Request(QmNamedRoutine{name, std::move(routine)}, false, {}, 100, childAmount);
}

// ---- Founding ----

rt::Routine QmRequestGuild::_CreateGuild(std::string guildName) {
  // For a founding without a stated price type; its reply handler then assumes cash.
  auto req = std::make_shared<CreateGuildReq>();
  req->name = guildName;
  return Send<CreateGuildRes>(eQmLock::_BuildGuild, true, req, &Res_CreateGuildOrvik);
}

// The price type is not sent to the server. It travels beside the request only so that the reply
// can name the right currency if the player has too little of it.
rt::Routine QmRequestGuild::_CreateGuild(std::string guildName, Quenmar::GameData::Ref_PriceType priceType) {
  auto req = std::make_shared<CreateGuildReq>();
  req->name = guildName;
  QmPacketWaitHold hold = QmUiServices::RaisePacketWait(eQmLock::_BuildGuild);
  // The lambda selects the overload that takes the price type, which a plain function pointer to
  // the two-argument handler could not reach.
  QmOrvikEvent<CreateGuildRes, Quenmar::GameData::Ref_PriceType> event =
      [](Ref_CmdResult code, CreateGuildRes& res, const Quenmar::GameData::Ref_PriceType& type,
         const Res_OrvikSubInfo*) { return Res_CreateGuildOrvik(code, res, type); };
  rt::RoutineHandle wait = SendSocial<CreateGuildRes, Quenmar::GameData::Ref_PriceType>(req, std::move(event), priceType);
  co_await wait;
}

eCommonResponse QmRequestGuild::Res_CreateGuildOrvik(Ref_CmdResult code, CreateGuildRes& res) {
  return Res_CreateGuildOrvik(code, res, Quenmar::GameData::Ref_PriceType::CASH);
}

// Two results are checked in turn: code says whether the request itself succeeded, and errorCode
// in the reply says whether the guild was founded. A refused name therefore arrives with SUCCESS
// and a non-zero errorCode.
eCommonResponse QmRequestGuild::Res_CreateGuildOrvik(Ref_CmdResult code, CreateGuildRes& res,
                                                     Quenmar::GameData::Ref_PriceType priceType) {
  if (code != Ref_CmdResult::SUCCESS) return eCommonResponse::NextExecute;
  // Ignores which button was pressed, so closing the box in any way ends the screen.
  auto endMode = [](QmMsgBox&, QmMsgBoxAnswer) { EndGuildUnentered(); };
  switch (res.errorCode) {
    case 0: {
      // A founding without the new guild's record cannot be applied: it counts as a failure and
      // changes nothing.
      if (!res.guildProfile) return eCommonResponse::NextExecute;
      CDProfile* profile = OwnProfile();
      if (profile) {
        // Money, member record and guild profile are applied before the box appears, so what opens
        // after it already sees the new guild. The first entry of the member list is taken as the
        // founder's own, as a new guild starts with that one member.
        if (res.userMoney) profile->SetByDB(res.userMoney.get());
        if (res.guildMemberList && !res.guildMemberList->empty() && res.guildMemberList->front())
          profile->SetByDB(res.guildMemberList->front().get(), true);
        profile->SetByDB(res.guildProfile.get());
      }
      SocialBox(kCreate_Guild_Success, {QmPlayerText{res.guildProfile->name.value_or("")}}, endMode);
      break;
    }
    // The refusals over the name or the price leave the screen open for another try. Only 710001,
    // where another guild has already accepted the player, ends it like a success.
    case 1001: SocialBox(kMake_Account_Failed_Nick_Letter); break;
    case 100011: SocialBox(kInput_GuildName_Failed_Included_BanWord); break;
    case 100012: SocialBox(kInput_GuildName_Failed_Equal_BanWord); break;
    // The box names the currency passed in, for example CASH when the founding was sent without a
    // price type.
    case 302004: QmUtil::ShowNotEnoughValueMsgBox(priceType); break;
    case 710000: SocialBox(kInput_GuildName_Failed_Occupied); break;
    case 710001: SocialBox(kAccepted_Another_Guild, {}, endMode); break;
    case 711004: SocialBox(kGrace_Period_Guild_Admission); break;
    // A code not listed shows no box and still counts as handled.
    default: break;
  }
  return Handled();
}

// ---- Finding a guild ----

rt::Routine QmRequestGuild::_GetSearchGuilds(std::string searchString) {
  auto req = std::make_shared<SearchGuildReq>();
  req->searchString = searchString;
  return Send<SearchGuildRes>(eQmLock::_SearchGuild, true, req, &Res_GetSearchGuildsOrvik);
}

eCommonResponse QmRequestGuild::Res_GetSearchGuildsOrvik(Ref_CmdResult code, SearchGuildRes& res) {
  CDGuildJoin* join = CDGuildJoin::Get();
  // Finding nothing is an ordinary answer here, so it gets its own box with the text searched for,
  // or an empty text without a join window. The previous results stay.
  if (code == Ref_CmdResult::GUILD_NOT_EXIST) {
    SocialBox(kGuild_Search_Failed_Desc, {QmPlayerText{join ? join->searchString() : std::string()}});
    return Handled();
  }
  if (code != Ref_CmdResult::SUCCESS) return eCommonResponse::NextExecute;
  // The list goes in first, as the refresh makes the window read it.
  if (join) join->SetBySearchGuildList(res.guildBriefInfos);
  RefreshJoinWindow();
  return Handled();
}

rt::Routine QmRequestGuild::_RecommendGuild() {
  return Send<RecommendGuildRes>(eQmLock::_RecommandGuild, true, std::make_shared<RecommendGuildReq>(),
                                 &Res_RecommendGuildOrvik);
}

eCommonResponse QmRequestGuild::Res_RecommendGuildOrvik(Ref_CmdResult code, RecommendGuildRes& res) {
  if (code != Ref_CmdResult::SUCCESS) return eCommonResponse::NextExecute;
  // Works like the search reply, but fills the recommended list.
  if (CDGuildJoin* join = CDGuildJoin::Get()) join->SetRecommendGuildList(res.guildBriefInfo);
  RefreshJoinWindow();
  return Handled();
}

// ---- Joining ----

rt::Routine QmRequestGuild::_RequestGuildJoin(std::string guildId) {
  QmPacketWaitHold hold = QmUiServices::RaisePacketWait(eQmLock::_RequestGuildJoin);
  // Noted in the shared social state before sending, so other code can tell which guild was asked
  // for while the request is under way.
  SocialRequestState().requestGuildId = guildId;
  auto req = std::make_shared<TryJoinGuildReq>();
  req->guildId = guildId;
  // The guild asked for travels with its request: a full guild marks that row.
  QmOrvikEvent<TryJoinGuildRes, std::string> event = [](Ref_CmdResult c, TryJoinGuildRes& r, const std::string& id,
                                                        const Res_OrvikSubInfo*) {
    return Res_RequestGuildJoinOrvik(c, r, id);
  };
  // The id goes along as a separate copy, so the handler does not depend on the shared state,
  // which another request may have changed by then.
  rt::RoutineHandle wait = SendSocial<TryJoinGuildRes, std::string>(req, std::move(event), guildId);
  co_await wait;
}

eCommonResponse QmRequestGuild::Res_RequestGuildJoinOrvik(Ref_CmdResult code, TryJoinGuildRes& res,
                                                          const std::string& guildId) {
  switch (code) {
    case Ref_CmdResult::SUCCESS: {
      if (CDProfile* profile = OwnProfile()) {
        // The guild id is set before the member record is applied, and the join window is told
        // last, once the profile is up to date.
        profile->SetGuildID(res.guildId);
        if (res.guildMember) profile->SetByDB(res.guildMember.get(), true);
      }
      JoinStateChanged(res.guildId.value_or(""));
      return Handled();
    }
    // Each expected refusal shows its box and counts as handled; the profile is left alone in all
    // three cases.
    case Ref_CmdResult::GUILD_MEMBER_RESTRICT_JOIN: SocialBox(kGrace_Period_Guild_Admission); return Handled();
    case Ref_CmdResult::GUILD_MEMBER_OVER_LIMIT_COUNT:
      SocialBox(kMaximum_Guild_Members);
      // Uses the id that was sent, because the refused request gives no guild to go by.
      if (CDGuildJoin* join = CDGuildJoin::Get()) join->GuildFull(guildId);
      return Handled();
    case Ref_CmdResult::GUILD_MEMBER_NOT_ALONE: SocialBox(kNoMore_Guild_Admission); return Handled();
    default: return eCommonResponse::NextExecute;
  }
}

// The argument is ignored and the message names no guild.
rt::Routine QmRequestGuild::_CancelGuildJoin(std::string) {
  return Send<CancelJoinGuildRes>(eQmLock::_CancelGuildJoin, true, std::make_shared<CancelJoinGuildReq>(),
                                  &Res_CancelGuildJoinOrvik);
}

eCommonResponse QmRequestGuild::Res_CancelGuildJoinOrvik(Ref_CmdResult code, CancelJoinGuildRes& res) {
  // Shared by the two outcomes that end the request. Capturing res by reference is fine because
  // the lambda runs only inside this handler and is never stored.
  auto cleared = [&res] {
    if (CDProfile* profile = OwnProfile()) {
      profile->SetGuildID(std::string());
      if (res.guildMember) profile->SetByDB(res.guildMember.get(), true);
    }
    JoinStateChanged(std::string());
  };
  switch (code) {
    case Ref_CmdResult::SUCCESS: cleared(); return Handled();
    // The guild refused the request before the cancel arrived. The player is told, and then the
    // same clearing is done as for a successful cancel.
    case Ref_CmdResult::GUILD_MEMBER_NOT_REQUESTJOIN:
      SocialBox(kAlready_Reject_Guild_Admission);
      cleared();
      return Handled();
    case Ref_CmdResult::GUILD_ALREADY_JOINED:
      // The guild accepted the player before the cancel arrived, so the guild id must stay and
      // only the state changes.
      if (CDProfile* profile = OwnProfile()) profile->SetGuildState(2);
      SocialBox(kAccepted_This_Guild, {}, [](QmMsgBox&, QmMsgBoxAnswer) {
        // Checked when the box is closed, since the player may have gone to another screen
        // meanwhile; ending the mode then would close the wrong one.
        if (QmUiServices::Presenter().UIModeCurrent() == eQmUIMode::Guild_Unentered) EndGuildUnentered();
      });
      return Handled();
    default: return eCommonResponse::NextExecute;
  }
}

rt::Routine QmRequestGuild::_ConfirmRejectJoinGuild() {
  return Send<ConfirmRejectJoinGuildRes>(eQmLock::_ConfirmReject, true, std::make_shared<ConfirmRejectJoinGuildReq>(),
                                         &Res_ConfirmRejectJoinGuild);
}

eCommonResponse QmRequestGuild::Res_ConfirmRejectJoinGuild(Ref_CmdResult code, ConfirmRejectJoinGuildRes& res) {
  if (code != Ref_CmdResult::SUCCESS) return eCommonResponse::NextExecute;
  // Both the profile and the member record are needed; if either is missing the reply still counts
  // as handled.
  if (CDProfile* profile = OwnProfile(); profile && res.guildMember) profile->SetByDB(res.guildMember.get(), true);
  return Handled();
}

// ---- The lounge ----

rt::Routine QmRequestGuild::_RequestEnterGuildLounge(bool reload) {
  auto req = std::make_shared<EnterGuildLoungeReq>();
  req->reload = reload;
  // One message serves both cases. A reload only refreshes the zones, while a first entry also
  // joins the channel and updates the member.
  return Send<EnterGuildLoungeRes>(eQmLock::_RequestGuildJoin, true, req,
                                   reload ? &Res_RequestEnterGuildLoungeReload : &Res_RequestEnterGuildLounge);
}

eCommonResponse QmRequestGuild::Res_RequestEnterGuildLounge(Ref_CmdResult code, EnterGuildLoungeRes& res) {
  // The player was expelled in the meantime, so the entry stops with a box and nothing is applied.
  if (code == Ref_CmdResult::GUILD_MEMBER_NOT_BELONG) {
    SocialBox(kKickOut_Guild_Members);
    return Handled();
  }
  if (code != Ref_CmdResult::SUCCESS) return eCommonResponse::NextExecute;
  CDUser* user = ClientData::MyUser();
  // The zones reach the home before the lounge is told to join, so they are in place when it
  // starts.
  if (res.guildZoneList && user && user->Home) user->Home->SetByGuildDB(&*res.guildZoneList);
  IQmGuildLounge& lounge = GuildLoungeSeam().Get();
  if (res.guildProfile) {
    // The lounge learns which guild it shows before it joins that guild's channel.
    lounge.SetGuildInfo(*res.guildProfile);
    lounge.ChannelJoin(res.guildProfile->ccId);
    if (CDGuild* guild = CDGuild::Get()) {
      guild->SetGuildMemberRewardTime(res.nextDailyInitTime);
      guild->SetMaxGuildLevel();
    }
  }
  if (res.myGuildMember) {
    lounge.SetGuildMember(*res.myGuildMember);
    if (CDProfile* profile = OwnProfile()) {
      profile->SetByDB(res.myGuildMember.get(), true);
      // Rewritten on each entry, so it can also turn the mark off. A member of type 1 with a join
      // request waiting gets it; a member of another type does not, whatever the flags say. The
      // flags are read after the member record is applied.
      profile->SetIsGuildOfficMark(res.myGuildMember->type == 1 && (profile->IsMemberRequest() || profile->IsChangeMaster()));
    }
  }
  return Handled();
}

eCommonResponse QmRequestGuild::Res_RequestEnterGuildLoungeReload(Ref_CmdResult code, EnterGuildLoungeRes& res) {
  if (code != Ref_CmdResult::SUCCESS) return eCommonResponse::NextExecute;
  CDUser* user = ClientData::MyUser();
  if (res.guildZoneList && user && user->Home) {
    user->Home->SetByGuildDB(&*res.guildZoneList);
    // The field on display keeps a zone list of its own, so it is given the new one besides the
    // home. There may be no current field.
    if (std::shared_ptr<CDField> field = user->Home->CurrentField()) {
      ZoneRecords zones = CDHome::ZonesOfGuild(*res.guildZoneList);
      field->SetZoneList(&zones);
    }
    // Comes after home and field have the new zones, because it shows or hides them by that data.
    GuildLoungeSeam().Get().UpdateZoneVisible();
  }
  return Handled();
}

rt::Routine QmRequestGuild::_GuildLoungeLeaveReq(bool bNextDovrel) {
  QmPacketWaitHold hold = QmUiServices::RaisePacketWait(eQmLock::_GuildLoungeLeave);
  // The flag picks what follows a successful leave: GoDovrel, or nothing, when the caller carries
  // on by itself.
  rt::RoutineHandle wait = SendSocial<LeaveGuildLoungeRes>(
      std::make_shared<LeaveGuildLoungeReq>(),
      bNextDovrel ? &OnRes_GuildLoungeLeaveRes : &OnRes_GuildLoungeLeaveResUSerVisit);
  co_await wait;
}

eCommonResponse QmRequestGuild::OnRes_GuildLoungeLeaveRes(Ref_CmdResult code, LeaveGuildLoungeRes&) {
  if (code != Ref_CmdResult::SUCCESS) return eCommonResponse::NextExecute;
  // Reached only on success, so a failed leave keeps the player where they are.
  GuildLoungeSeam().Get().GoDovrel();
  return Handled();
}

// Towards the plaza or a visit: the sequence that asked goes on by itself.
eCommonResponse QmRequestGuild::OnRes_GuildLoungeLeaveResUSerVisit(Ref_CmdResult code, LeaveGuildLoungeRes&) {
  return code == Ref_CmdResult::SUCCESS ? Handled() : eCommonResponse::NextExecute;
}

// ---- Members, attendance, office, donations ----

rt::Routine QmRequestGuild::_Get_Guild_List(std::string guildID) {
  QmPacketWaitHold hold = QmUiServices::RaisePacketWait(eQmLock::CheckOnce);
  auto req = std::make_shared<GetGuildMembersReq>();
  req->targetGuildId = guildID;
  rt::RoutineHandle wait = SendSocial<GetGuildMembersRes>(req, &OnRes_GetGuildMember_Orvik);
  co_await wait;
  // Written after the wait, without looking at the reply's code, so a failed request is logged as
  // well.
  if (QmPlatformMgr* platform = QmPlatformMgr::Get()) platform->Write_SummaryLog(kSummary_clickFriendList, "");
}

eCommonResponse QmRequestGuild::OnRes_GetGuildMember_Orvik(Ref_CmdResult code, GetGuildMembersRes& res) {
  if (code != Ref_CmdResult::SUCCESS) return eCommonResponse::NextExecute;
  // Only the member list is used; without CDGuild the reply is dropped.
  if (CDGuild* guild = CDGuild::Get()) guild->SetGuildInfo(res.guildMemberList);
  return Handled();
}

rt::Routine QmRequestGuild::_Attend_GuildMember() {
  return Send<AttendGuildRes>(eQmLock::CheckOnce, true, std::make_shared<AttendGuildReq>(), &OnRes_GuildAttend_Orvik);
}

eCommonResponse QmRequestGuild::OnRes_GuildAttend_Orvik(Ref_CmdResult code, AttendGuildRes& res) {
  if (code != Ref_CmdResult::SUCCESS) return eCommonResponse::NextExecute;
  // Done before the rewards are looked at, so attending shows in the member list even when the
  // reply grants nothing.
  if (CDGuild* guild = CDGuild::Get()) {
    CDProfile* own = OwnProfile();
    guild->MarkAttended(own ? own->UserID().value_or("") : std::string());
  }
  const std::vector<int32_t> ids = res.receivedGuildRewardIds.value_or(std::vector<int32_t>{});
  // Without rewards the handler stops here: the attendance flag is not set and no result window
  // opens.
  if (ids.empty()) return Handled();
  CDUser* user = ClientData::MyUser();
  if (CDProfile* profile = OwnProfile()) profile->SetIsTodayAttend(true);
  // Whatever the number of rewards, the items the server granted go into the inventory and
  // the rewards shown are the ones received.
  if (user && user->Inventory && res.stackItemInfo) user->Inventory->SetByModifiedInfo(res.stackItemInfo.get());
  // The box appears for exactly one reward, the result window for one or more. With ids [7] both
  // are shown, with [7, 8] only the window.
  if (ids.size() == 1) SocialBox(kAttend_Completed);
  // Set before the window opens, so that it finds this reply's rewards and not earlier ones.
  if (CDGuildAttendResult* result = CDGuildAttendResult::Get()) result->SetAttendRewards(ids);
  QmUiServices::ShowWindow(eQmWindowType::Guild_Attend_Result);
  return Handled();
}

rt::Routine QmRequestGuild::_RequestGuildProfile(std::string guildId) {
  auto req = std::make_shared<GetGuildInfoReq>();
  req->guildId = guildId;
  return Send<GetGuildInfoRes>(eQmLock::_RequestGuildJoin, true, req, &Res_RequestGuildProfileOrvik);
}

eCommonResponse QmRequestGuild::Res_RequestGuildProfileOrvik(Ref_CmdResult code, GetGuildInfoRes& res) {
  if (code != Ref_CmdResult::SUCCESS) return eCommonResponse::NextExecute;
  // Each part is applied only if it came, and what is missing keeps its old value. The office is
  // told once, after all of them.
  if (CDGuildOffince* office = CDGuildOffince::Get()) {
    if (res.guildProfile) office->SetGuildOfficeInfo(*res.guildProfile);
    if (res.guildMembers) office->SetGuildMemberList(res.guildMembers);
    if (res.guildGameData) office->SetGuildGameData(*res.guildGameData);
    office->OfficeChanged();
  }
  return Handled();
}

// Sends the same message as _Get_Guild_List but raises no wait, so the key passed has no effect,
// and the reply fills the donation popup instead of the member list.
rt::Routine QmRequestGuild::_GetGuildDonationData(std::string guildID) {
  auto req = std::make_shared<GetGuildMembersReq>();
  req->targetGuildId = guildID;
  return Send<GetGuildMembersRes>(eQmLock::CheckOnce, false, req, &OnRes_GetGuildDonationList_Orvik);
}

eCommonResponse QmRequestGuild::OnRes_GetGuildDonationList_Orvik(Ref_CmdResult code, GetGuildMembersRes& res) {
  if (code != Ref_CmdResult::SUCCESS) return eCommonResponse::NextExecute;
  // The popup's data is set before its window opens. The window opens even when there is no popup
  // object to fill.
  if (CDGuildDonationPopup* popup = CDGuildDonationPopup::Get()) popup->SetGuildDonationData(&res);
  QmUiServices::ShowWindow(eQmWindowType::Popup_guild_donation);
  return Handled();
}

rt::Routine QmRequestGuild::_GetGuildProfile(std::string playerId, std::string NickName) {
  (void)NickName;  // the server knows the player by id only
  auto req = std::make_shared<GetFriendInfoReq>();
  req->objectPlayerId = playerId;
  return Send<GetFriendInfoRes>(eQmLock::CheckOnce, true, req, &OnRes_GetGuildProfile_Orvik);
}

eCommonResponse QmRequestGuild::OnRes_GetGuildProfile_Orvik(Ref_CmdResult code, GetFriendInfoRes&) {
  // The reply's content is not read here; success only ends the request.
  if (code == Ref_CmdResult::SUCCESS) return Handled();
  // A player who has left or is unknown gets a box of its own, while other failures go to the
  // common handling.
  if (code == Ref_CmdResult::LEAVED_PLAYER || code == Ref_CmdResult::UNKNOWN_USER) {
    SocialBox(kUser_Profile_Cannot_Open);
    return Handled();
  }
  return eCommonResponse::NextExecute;
}
