/*
 * Sends the guild management requests and applies their replies to the own profile and the guild
 * office. Each request method fills a message and passes it to Send with its handler; the handler
 * checks the expected refusals first, hands other failures on with NextExecute, then updates the
 * data before telling the windows. Leaving and disbanding both end in ContributionStep, which asks
 * about the kept contribution or gives it up. One flag, cleared by the global reset, keeps that
 * question from opening twice.
 */
#include "requests/qm_request_guild_management.h"

#include "context/client_data.h"
#include "context/guild/cd_guild_office.h"
#include "context/profile/cd_profile.h"
#include "context/social/cd_popup_profile.h"
#include "context/user/cd_user.h"
#include "context/shop/qm_util_shop_pay.h"
#include "foundation/task/qm_task.h"
#include "foundation/task/qm_task_group.h"
#include "network/messages/guild_messages.h"
#include "network/messages/login_messages.h"
#include "network/messages/shared_records.h"
#include "network/messages/social_records.h"
#include "network/qm_server_constants.h"
#include "requests/qm_request_guild.h"
#include "requests/qm_request_profile_images.h"
#include "requests/qm_request_social_frame.h"
#include "assets/qm_reset_stage.h"
#include "runtime/base/global_reset.h"

namespace {

using Self = QmRequestGuildManagement;

// Null while there is no user or no profile. Handlers fetch it anew on each reply because the user
// can change while a request is under way.
CDProfile* OwnProfile() {
  CDUser* user = ClientData::MyUser();
  return user ? user->Profile.get() : nullptr;
}

// Reads an absent string as an empty one.
std::string Text(const proto::String& value) { return value.value_or(std::string()); }

// The hold sits in the coroutine frame, so the wait named by key lasts until the reply has been
// handled.
template <class TRes>
rt::Routine Send(eQmLock key, std::shared_ptr<Req_Orvik> message, eCommonResponse (*handler)(Ref_CmdResult, TRes&)) {
  QmPacketWaitHold hold = QmUiServices::RaisePacketWait(key);
  rt::RoutineHandle wait = SendSocial<TRes>(std::move(message), handler);
  co_await wait;
}

// Marks a reply as dealt with. That includes refusals answered with a box of their own and
// successes that lack the record needed to apply them.
constexpr eCommonResponse Handled() { return eCommonResponse::PassThrough; }

// The join requests lost one player: the office, its popup and the attention marks follow.
void AfterJoinRequestAnswered(const std::string& playerId) {
  CDGuildOffince* office = CDGuildOffince::Get();
  if (!office) return;
  // Every entry of that player goes.
  for (size_t before = office->RequestJoinGuildMeberList.size() + 1; office->RequestJoinGuildMeberList.size() < before;) {
    // Repeats until a call no longer shrinks the list. Starting from size plus one makes the first
    // pass certain. If each call drops one entry, a list of 5 with two of this player goes 5, 4,
    // 3, and the third call leaves 3, which ends the loop. A player not in the list costs one
    // call.
    before = office->RequestJoinGuildMeberList.size();
    office->UpdateRequestJoinList(playerId);
  }
  // Comes after the list is final and before the profile check, so the office hears of the change
  // even without a profile.
  office->JoinRequestsChanged(false);
  CDProfile* profile = OwnProfile();
  if (!profile) return;
  // With no request left, both the request flag and the mark go. Otherwise only the mark is set
  // and the request flag stays as it was.
  if (office->RequestJoinGuildMeberList.empty()) {
    profile->SetIsMemberRequest(false);
    profile->SetIsGuildOfficMark(false);
  } else {
    profile->SetIsGuildOfficMark(true);
  }
}

// Shown when the server no longer knows the join request. Only OK fetches the list again; any
// other answer leaves it as it is.
void ReloadJoinRequestsBox() {
  SocialBox(Self::kAlready_Cancle_Guild_Admission, {}, [](QmMsgBox&, QmMsgBoxAnswer answer) {
    if (answer == QmMsgBoxAnswer::OkYes) Self::Queue("QmRequest._Request_GuildMember", Self::_Request_GuildMember());
  });
}

// After leaving or losing the guild: ask about the contribution, or give it up and go home.
void ContributionStep() {
  // Reads the contribution from the profile, so the caller must have applied the reply's member
  // record first.
  const CDProfile* profile = OwnProfile();
  if (profile && profile->UserGuildContribution() != 0) {
    // The office gets the first chance to put the question and sets taken if it does; the message
    // box is the fallback when there is no office or it declines.
    bool taken = false;
    if (CDGuildOffince* office = CDGuildOffince::Get()) office->RecoverContributionAsked(taken);
    if (!taken) Self::AskRecoverContribution(true);
    return;
  }
  // Nothing is left to ask about, so the lounge is left at once and the server is told no without
  // a question.
  GuildLoungeSeam().Get().ChannelLeaveTowardsHome();
  Self::Queue("QmRequest._RequestRecoverContribution", Self::_RequestRecoverContribution(false));
}

// A function-local static, shared by the question, its answer and the reset at the end of the
// file.
bool& RecoverQuestionOpen() {
  static bool open = false;
  return open;
}

eCommonResponse OnRes_RequestGuildMember_Orvik(Ref_CmdResult code, GetJoinGuildUsersRes& res) {
  if (code != Ref_CmdResult::SUCCESS) return eCommonResponse::NextExecute;
  // A missing list is not an empty one: the office keeps the list it has.
  if (!res.requestJoinGuildMemberList) return Handled();
  CDGuildOffince* office = CDGuildOffince::Get();
  if (!office) return Handled();
  office->SetGuildRequestJoinList(res.requestJoinGuildMemberList);
  office->JoinRequestsChanged(true);
  return Handled();
}

eCommonResponse Res_RequestGuildMeberAcceptOrvik(Ref_CmdResult code, AllowJoinGuildRes& res) {
  // Tested before the general failure, which would otherwise take this code to the common
  // handling. The request was withdrawn in the meantime, so a reload is offered.
  if (code == Ref_CmdResult::GUILD_MEMBER_NOT_REQUESTJOIN) {
    ReloadJoinRequestsBox();
    return Handled();
  }
  if (code != Ref_CmdResult::SUCCESS) return eCommonResponse::NextExecute;
  if (!res.guildMember) return Handled();
  // The player is the one the reply names, not the one the request was sent for.
  AfterJoinRequestAnswered(Text(res.guildMember->playerId));
  const CDProfile* profile = OwnProfile();
  // The accepted player now belongs to the guild, so the member list is fetched again, with an
  // empty guild id if the profile has none.
  Self::Queue("QmRequest._RequestUpdateGuildMember",
              Self::_RequestUpdateGuildMember(profile ? profile->GuildID().value_or(std::string()) : std::string()));
  return Handled();
}

eCommonResponse Res_RequestUpdateGuildMebersOrvik(Ref_CmdResult code, GetGuildInfoRes& res) {
  if (code != Ref_CmdResult::SUCCESS) return eCommonResponse::NextExecute;
  // Only the members are taken from this reply, though the same message also serves the full guild
  // profile in QmRequestGuild.
  if (res.guildMembers)
    if (CDGuildOffince* office = CDGuildOffince::Get()) office->SetGuildMemberList(res.guildMembers);
  return Handled();
}

eCommonResponse Res_RequestGuildMeberRejectOrvik(Ref_CmdResult code, RejectJoinGuildRes& res) {
  if (code == Ref_CmdResult::GUILD_MEMBER_NOT_REQUESTJOIN) {
    ReloadJoinRequestsBox();
    return Handled();
  }
  if (code != Ref_CmdResult::SUCCESS) return eCommonResponse::NextExecute;
  // No member list is fetched here, as a refusal adds nobody to the guild.
  if (res.guildMember) AfterJoinRequestAnswered(Text(res.guildMember->playerId));
  return Handled();
}

eCommonResponse Res_RequestTransGuildMaster(Ref_CmdResult code, TransferGuildMasterRes& res) {
  // The chosen successor has already left. The guild profile is asked for again straight away, and
  // the office refreshes its transfer list once the box is closed with OK.
  if (code == Ref_CmdResult::GUILD_MEMBER_NOT_BELONG) {
    const CDProfile* profile = OwnProfile();
    QmRequestGuild::Queue("QmRequest._RequestGuildProfile",
                          QmRequestGuild::_RequestGuildProfile(profile ? profile->GuildID().value_or(std::string())
                                                                       : std::string()));
    SocialBox(Self::kAlready_DropOut_Guild, {}, [](QmMsgBox&, QmMsgBoxAnswer answer) {
      if (answer != QmMsgBoxAnswer::OkYes) return;
      if (CDGuildOffince* office = CDGuildOffince::Get()) office->TransferListChanged();
    });
    return Handled();
  }
  if (code != Ref_CmdResult::SUCCESS) return eCommonResponse::NextExecute;
  if (!res.guildMember) return Handled();
  if (CDProfile* profile = OwnProfile()) {
    // The record in the reply is applied to the player's own profile, and the office mark is taken
    // off together with the mastership.
    profile->SetByDB(res.guildMember.get(), true);
    profile->SetIsGuildOfficMark(false);
  }
  QmUiServices::Presenter().UIModeEnd(eQmUIMode::Guild_Donation_Office, 2);
  return Handled();
}

eCommonResponse Res_RequestKickoutGuildMember(Ref_CmdResult code, KickOutGuildMemberRes& res) {
  if (code == Ref_CmdResult::GUILD_MEMBER_NOT_BELONG) {
    // Only the box is shown here; the expel list stays as it was.
    SocialBox(Self::kAlready_DropOut_Guild);
    return Handled();
  }
  if (code != Ref_CmdResult::SUCCESS) return eCommonResponse::NextExecute;
  if (!res.guildMember) return Handled();
  if (CDGuildOffince* office = CDGuildOffince::Get()) {
    // The list is changed before the window is told, so that it redraws without the expelled
    // player.
    office->UpdateKickoutGuildList(Text(res.guildMember->playerId));
    office->KickOutListChanged();
  }
  return Handled();
}

eCommonResponse Res_RequestDisbandGuildMember(Ref_CmdResult code, DisbandGuildRes& res) {
  if (code != Ref_CmdResult::SUCCESS) return eCommonResponse::NextExecute;
  if (!res.guildMember) return Handled();
  CDProfile* profile = OwnProfile();
  if (!profile) return Handled();
  // Kept as the server defines it (a guild id equal to the player's user id).
  if (Text(res.guildId) == profile->UserID().value_or(std::string())) return Handled();
  profile->SetByDB(res.guildMember.get(), true);
  // The game data holds a guild id of its own. It is brought in line with the reply and then
  // applied again through SetByDB, so both records agree.
  if (std::shared_ptr<UserGameData> game = profile->GetUserGameData()) {
    game->guildId = res.guildId;
    profile->SetByDB(game.get());
  }
  // Last, because it decides by the contribution just written to the profile.
  ContributionStep();
  return Handled();
}

eCommonResponse Res_LeaveoutGuild(Ref_CmdResult code, LeaveGuildRes& res) {
  if (code != Ref_CmdResult::SUCCESS) return eCommonResponse::NextExecute;
  if (!res.userGuildMember) return Handled();
  // Leaving updates only the member record; unlike disbanding, the guild id in the game data is
  // not touched here.
  if (CDProfile* profile = OwnProfile()) profile->SetByDB(res.userGuildMember.get(), true);
  ContributionStep();
  return Handled();
}

// Answers both the recovery and the refusal, since the two are sent with the same message. Member
// record and money are applied independently, each only if it came.
eCommonResponse Res_RequestRecoverContribution(Ref_CmdResult code, RecoverContributionRes& res) {
  if (code == Ref_CmdResult::GUILD_MEMBER_CONTRIBUTION_ZERO) {
    SocialBox(Self::kNomore_Dpoint);
    return Handled();
  }
  if (code != Ref_CmdResult::SUCCESS) return eCommonResponse::NextExecute;
  if (CDProfile* profile = OwnProfile()) {
    if (res.userGuildMember) profile->SetByDB(res.userGuildMember.get(), true);
    if (res.userMoney) profile->SetByDB(res.userMoney.get());
  }
  // Refusals ask the lounge to leave by themselves in most paths, but an accepted recovery does
  // not, so the channel is left here if the lounge still reports a connection.
  if (GuildLoungeSeam().Get().IsChatServerConnecting()) GuildLoungeSeam().Get().ChannelLeaveTowardsHome();
  if (CDGuildOffince* office = CDGuildOffince::Get()) office->ContributionRecovered();
  return Handled();
}

eCommonResponse OnRes_GuildMessege_Orvik(Ref_CmdResult code, ChangeGuildInfoRes& res) {
  if (code != Ref_CmdResult::SUCCESS) return eCommonResponse::NextExecute;
  if (res.guildProfile)
    if (CDGuildOffince* office = CDGuildOffince::Get()) office->SetGuildOfficeInfo(*res.guildProfile);
  // The office is told of the saved message even when the reply has no guild profile; the new
  // data, if any, is already set by then.
  if (CDGuildOffince* office = CDGuildOffince::Get()) {
    office->IntroductionSaved();
    office->OfficeChanged();
  }
  return Handled();
}

eCommonResponse OnRes_SetGuildProfileUrl(Ref_CmdResult code, SetMarkImageRes& res) {
  if (code != Ref_CmdResult::SUCCESS) return eCommonResponse::NextExecute;
  const std::string uri = Text(res.imageUri);
  // The image loader gets the texture under the new address before the popup is told to use that
  // address.
  ImageUploadSeam().Get().SaveTextureToImageLoader(uri);
  CDPopupProfile::Get()->PhotoUrlChanged(Self::kGuildMarkSlot, uri, false);
  return Handled();
}

eCommonResponse Res_RequestConfirmChangeMasterOrvik(Ref_CmdResult code, ConfirmChangedMasterRes&) {
  if (code != Ref_CmdResult::SUCCESS) return eCommonResponse::NextExecute;
  if (CDProfile* profile = OwnProfile()) {
    profile->SetIsChangeMaster(false);
    // With the change of master confirmed, pending join requests are the only reason left for the
    // mark: one request waiting keeps it on, none turns it off.
    profile->SetIsGuildOfficMark(profile->IsMemberRequest());
  }
  return Handled();
}

}  // namespace

// Same queue settings as the guild board's Queue; the name is only a label.
bool QmRequestGuildManagement::Queue(const std::string& name, rt::Routine routine) {
  return QmTask::Get()->Request(QmNamedRoutine{name, std::move(routine)}, false, {}, 100, 0);
}

void QmRequestGuildManagement::AskRecoverContribution(bool fromOffice) {
  if (RecoverQuestionOpen()) return;
  // Set before the box is opened, so a second call made while the question is on screen returns at
  // once.
  RecoverQuestionOpen() = true;
  SocialBox(kRestore_Dpoint, {}, [fromOffice](QmMsgBox&, QmMsgBoxAnswer answer) {
    // Cleared before anything else, so that each way out of the answer, including the one for too
    // little cash, lets the question be asked again.
    RecoverQuestionOpen() = false;
    if (answer == QmMsgBoxAnswer::OkYes) {
      // Profile and price are read when the player answers, not when the box opens. Cash equal to
      // the price is enough: with a price of 100, 100 passes and 99 brings the box.
      const CDProfile* profile = OwnProfile();
      // The price is the server's; the cash is taken by the server and comes back in the reply.
      if (!profile || profile->Cash() < QmServerConstants::Get()->Recover_Contribution_Pay()) {
        QmUtil::ShowNotEnoughValueMsgBox(Quenmar::GameData::Ref_PriceType::CASH);
        // Nothing is sent in this case, so the contribution is neither recovered nor given up.
        return;
      }
      Queue("QmRequest._RequestRecoverContribution", _RequestRecoverContribution(true));
      return;
    }
    // Any answer other than OK counts as a refusal and is sent to the server. Only a question
    // asked from the office also leaves the lounge.
    Queue("QmRequest._RequestRecoverContribution", _RequestRecoverContribution(false));
    if (fromOffice) GuildLoungeSeam().Get().ChannelLeaveTowardsHome();
  });
}

rt::Routine QmRequestGuildManagement::_Request_GuildMember() {
  return Send<GetJoinGuildUsersRes>(eQmLock::CheckOnce, std::make_shared<GetJoinGuildUsersReq>(),
                                    &OnRes_RequestGuildMember_Orvik);
}

// The argument is sent as the player id, so callers must pass the applicant's id here, not a
// guild's.
rt::Routine QmRequestGuildManagement::_RequestGuildMemberAccept(std::string guildID) {
  auto req = std::make_shared<AllowJoinGuildReq>();
  req->playerId = guildID;
  return Send<AllowJoinGuildRes>(eQmLock::_RequestGuildJoin, req, &Res_RequestGuildMeberAcceptOrvik);
}

rt::Routine QmRequestGuildManagement::_RequestUpdateGuildMember(std::string guildId) {
  auto req = std::make_shared<GetGuildInfoReq>();
  req->guildId = guildId;
  return Send<GetGuildInfoRes>(eQmLock::_RequestGuildJoin, req, &Res_RequestUpdateGuildMebersOrvik);
}

rt::Routine QmRequestGuildManagement::_RequestGuildMemberReject(std::string playerId) {
  auto req = std::make_shared<RejectJoinGuildReq>();
  req->playerId = playerId;
  return Send<RejectJoinGuildRes>(eQmLock::_CancelGuildJoin, req, &Res_RequestGuildMeberRejectOrvik);
}

rt::Routine QmRequestGuildManagement::_RequestTransGuildMaster(std::string playerId) {
  auto req = std::make_shared<TransferGuildMasterReq>();
  req->playerId = playerId;
  return Send<TransferGuildMasterRes>(eQmLock::CheckOnce, req, &Res_RequestTransGuildMaster);
}

rt::Routine QmRequestGuildManagement::_RequestKickoutGuildMember(std::string playerId) {
  auto req = std::make_shared<KickOutGuildMemberReq>();
  req->playerId = playerId;
  return Send<KickOutGuildMemberRes>(eQmLock::CheckOnce, req, &Res_RequestKickoutGuildMember);
}

rt::Routine QmRequestGuildManagement::_RequestDisbandGuildMember() {
  return Send<DisbandGuildRes>(eQmLock::CheckOnce, std::make_shared<DisbandGuildReq>(), &Res_RequestDisbandGuildMember);
}

// The argument is ignored and the message carries no id; the server goes by who sent it.
rt::Routine QmRequestGuildManagement::_RequestLeaveoutGuild(std::string) {
  return Send<LeaveGuildRes>(eQmLock::CheckOnce, std::make_shared<LeaveGuildReq>(), &Res_LeaveoutGuild);
}

// True buys the contribution back, false gives it up; both replies go to the same handler.
rt::Routine QmRequestGuildManagement::_RequestRecoverContribution(bool isRecover) {
  auto req = std::make_shared<RecoverContributionReq>();
  req->yesOrNo = isRecover;
  return Send<RecoverContributionRes>(eQmLock::_RequestGuildJoin, req, &Res_RequestRecoverContribution);
}

rt::Routine QmRequestGuildManagement::_Edit_GuildMessage(std::string EditTodayMessage) {
  auto req = std::make_shared<ChangeGuildInfoReq>();
  req->desc = EditTodayMessage;
  return Send<ChangeGuildInfoRes>(eQmLock::CheckOnce, req, &OnRes_GuildMessege_Orvik);
}

rt::Routine QmRequestGuildManagement::_SetGuildProfileUrl(int32_t, bool IsMain, std::string FileName,
                                                          std::string ThumbnailFileName, std::string, std::string) {
  // Written to the shared static when this is called, not when the routine runs, so a later call
  // replaces it for every reader. The slot index and the two save paths are not used.
  QmRequestProfileImages::IsSetMainProfileUrl = IsMain;
  auto req = std::make_shared<SetMarkImageReq>();
  req->filename = FileName;
  req->thumbFilename = ThumbnailFileName;
  return Send<SetMarkImageRes>(eQmLock::CheckOnce, req, &OnRes_SetGuildProfileUrl);
}

rt::Routine QmRequestGuildManagement::_RequestConfirmChangeMaster() {
  return Send<ConfirmChangedMasterRes>(eQmLock::_RequestGuildJoin, std::make_shared<ConfirmChangedMasterReq>(),
                                       &Res_RequestConfirmChangeMasterOrvik);
}

namespace {
// A box that goes away in a reset may never be answered. Without this the flag would stay set and
// the question could not open again.
void ResetGuildManagement() { RecoverQuestionOpen() = false; }
}  // namespace
RT_GLOBAL_RESET(kQmResetStageRequests, "QmRequestGuildManagement", &ResetGuildManagement)
