/*
 * Adds the guild lounge's own steps to the shared channel space: the ways out of it, the kick-out
 * check and the new-master notice. A leave queues the channel request, and its reply continues in
 * _GuildlLeave, where bNextSqaure decides between the plaza and home; a visit runs as one routine
 * instead. When IsChatServerConnecting is false, both leave methods go straight to GoDovrel. The
 * new-master notice is prepared in OnOnlineLoaded and held in TransDelegate until the loading
 * window has gone.
 */
#include "social/qm_guild_mgr.h"

#include "assets/qm_reset_stage.h"
#include "context/client_data.h"
#include "context/guild/cd_guild_chat.h"
#include "context/hud/cd_hud_display.h"
#include "context/profile/cd_profile.h"
#include "context/user/cd_user.h"
#include "gamedata/world/field_list.h"
#include "gamedata/world/field_rules.h"
#include "requests/qm_request_chat.h"
#include "requests/qm_request_guild.h"
#include "requests/qm_request_guild_management.h"
#include "requests/qm_request_social_frame.h"
#include "requests/qm_request_visit.h"
#include "runtime/base/global_reset.h"
#include "runtime/engine/game_object.h"
#include "social/qm_square_mgr.h"

using Quenmar::GameData::DBC_FieldList;

namespace {
CDProfile* OwnProfile() {
  CDUser* user = ClientData::MyUser();
  return user ? user->Profile.get() : nullptr;
}
}  // namespace

// Makes the manager on first use. While making is not allowed it returns the instance that exists,
// or null, so callers test the result.
QmGuildMgr* QmGuildMgr::Get() {
  if (!m_Instance && m_IsAllowMake) m_Instance = MakeOnNewObject("QmGuildMgr");
  return m_Instance.Get();
}

// Guild_ID is static and outlives the instance, so it is put back to -1 separately; the next
// mGuild_ID call then searches the tables again.
void QmGuildMgr::ResetForTests() {
  DestroyInstance();
  Guild_ID = -1;
}
RT_GLOBAL_RESET(kQmResetStageFeatures, "QmGuildMgr::ResetForTests", &QmGuildMgr::ResetForTests)

int32_t QmGuildMgr::mGuild_ID() {
  return CachedFirstFieldId(Guild_ID, static_cast<int32_t>(Quenmar::GameData::Type_FieldType::Association));
}

// A field without a table row passes, as there is no level to test against.
bool QmGuildMgr::IsGuildEnterCheck(int32_t fieldId) {
  const DBC_FieldList* row = DBC_FieldList::GetData(fieldId, false);
  return !row || PassesEnterLevel(row->ReqUserLv());
}

void QmGuildMgr::SetChatCounts(int32_t userCount) {
  if (CDGuildChat* chat = CDGuildChat::Get()) chat->SetUserCount(userCount);
}

void QmGuildMgr::SetChatChannel(const std::string& channelText, int32_t maxCount) {
  CDGuildChat* chat = CDGuildChat::Get();
  if (chat) chat->SetChannelMaxCount(maxCount);
  // An empty text keeps the channel shown before; the member limit has already been set above.
  if (channelText.empty()) return;
  if (chat) chat->SetChannelID(channelText);
  if (std::shared_ptr<CDHudDisplay> hud = CDHudDisplay::Get()) hud->SetChannelID(channelText);
}

void QmGuildMgr::SetHudFlag(bool inSpace) {
  if (std::shared_ptr<CDHudDisplay> hud = CDHudDisplay::Get()) hud->SetIsGuild(inSpace);
}

void QmGuildMgr::AddAfterCameraSteps(std::vector<QmSpaceStep>& steps) {
  // The guild state is read when the step runs, not when the list is built, so a kick-out that
  // arrives during loading is still seen.
  steps.push_back([this] { KickOutCheck(); });
}

// Catches a kick-out whose push came while the current field was not the guild square:
// OnExceptGuildNotice then only stores the state, and this check acts on it.
void QmGuildMgr::KickOutCheck() {
  CDProfile* profile = OwnProfile();
  if (profile && profile->GuildState() == kGuildStateKickout) _ChannelLeave(m_CurChannelID, "");
}

// False until SetGuildMember has stored a member record.
bool QmGuildMgr::IsNewMaster() const { return GuildMemInfo && GuildMemInfo->changedMaster && GuildMemInfo->type == 1; }

void QmGuildMgr::OnOnlineLoaded() {
  if (IsNewMaster()) TransDelegate = [this] { TransGuildMaster(); };
}

void QmGuildMgr::OnLoadingHidden() {
  if (!TransDelegate) return;
  // Moved out and cleared before the call, so the notice runs once even if it sets a new delegate
  // or leads back here.
  std::function<void()> notice = std::move(TransDelegate);
  TransDelegate = nullptr;
  notice();
}

void QmGuildMgr::TransGuildMaster() {
  // Tested again because the member record may have been replaced since loading prepared the
  // notice.
  if (!IsNewMaster()) return;
  SocialBox(kMsgTransMaster, {}, [](QmMsgBox&, QmMsgBoxAnswer answer) {
    // Any other answer sends nothing and leaves GuildMemInfo as it is, so a later online loading
    // can prepare the notice again.
    if (answer == QmMsgBoxAnswer::OkYes)
      QmRequestGuildManagement::Queue("QmRequest._RequestConfirmChangeMaster",
                                      QmRequestGuildManagement::_RequestConfirmChangeMaster());
  });
}

void QmGuildMgr::FillOwnExtras(Guild_PlayerData& data) const {
  CDProfile* profile = OwnProfile();
  data.GuildMaster = profile ? profile->GuildType() : 0;
}

void QmGuildMgr::GetGuildInfo(bool reload) {
  CDProfile* profile = OwnProfile();
  if (!profile || profile->GuildID().value_or("").empty()) return;
  QmRequestGuild::Queue("QmRequest._RequestEnterGuildLounge", QmRequestGuild::_RequestEnterGuildLounge(reload));
}

void QmGuildMgr::SetGuildInfo(const GuildProfile* profile) {
  // Keeps a copy, so the caller's record may go away; null leaves the earlier profile in place.
  if (profile) GuildInfo = std::make_shared<GuildProfile>(*profile);
}

void QmGuildMgr::SetGuildMember(const GuildMember* member) {
  if (member) GuildMemInfo = std::make_shared<GuildMember>(*member);
}

void QmGuildMgr::UpdateZoneVisible() { FieldWorld().UpdateZoneVisible(); }

void QmGuildMgr::_ChannelLeave(int64_t channel, const std::string& visitUserId) {
  // A flag left from an earlier ChannelLeaveGoSquare would make _GuildlLeave go to the plaza
  // instead of home.
  bNextSqaure = false;
  if (!IsChatServerConnecting) {
    GoDovrel();
    return;
  }
  if (!visitUserId.empty()) {
    StartRoutine(LeaveToVisit(visitUserId));
    return;
  }
  QmRequestChat::QueueChannelLeave(channel, true, FieldType::Association);
}

void QmGuildMgr::ChannelLeaveGoSquare(int64_t channel) {
  if (!IsChatServerConnecting) {
    GoDovrel();
    return;
  }
  // Set before the request is queued, so that it is in place when the reply reaches _GuildlLeave.
  bNextSqaure = true;
  QmRequestChat::QueueChannelLeave(channel, true, FieldType::Association);
}

void QmGuildMgr::_GuildlLeave() {
  if (bNextSqaure) {
    // Cleared before the routine starts, so the next leave goes home unless the plaza is asked for
    // again.
    bNextSqaure = false;
    StartRoutine(LoungeToPlaza());
    return;
  }
  QmRequestGuild::Queue("QmRequest._GuildLoungeLeaveReq", QmRequestGuild::_GuildLoungeLeaveReq(true), 10000);
}

// Each step is awaited in turn: channel, lounge, local clean-up, then the visit. The user id is
// taken by value because the routine lives on across the waits, after the caller's string may be
// gone.
rt::Routine QmGuildMgr::LeaveToVisit(std::string visitUserId) {
  rt::Routine leave = QmRequestChat::_ChannelLeaveReq_New(m_CurChannelID, false, FieldType::Association);
  co_await leave;
  rt::Routine lounge = QmRequestGuild::_GuildLoungeLeaveReq(false);
  co_await lounge;
  GuildLeave();
  rt::Routine visit = QmRequestVisit::_User_Visit(visitUserId, false, true);
  co_await visit;
}

rt::Routine QmGuildMgr::LoungeToPlaza() {
  rt::Routine lounge = QmRequestGuild::_GuildLoungeLeaveReq(false);
  co_await lounge;
  // The local clean-up comes after the lounge request and before the plaza join, so the two spaces
  // do not overlap here.
  GuildLeave();
  if (QmSquareMgr* square = QmSquareMgr::Get()) square->_ChannelJoin(0, true);
}

void QmGuildMgr::OnExceptGuildNotice() {
  // Stored first and in any field: outside the guild square nobody has to leave, and KickOutCheck
  // finds the state on the next entry.
  if (CDProfile* profile = OwnProfile()) profile->SetGuildState(kGuildStateKickout);
  if (FieldWorld().CurFieldType() == FieldType::Association) _ChannelLeave(m_CurChannelID, "");
}

void QmGuildMgr::OnGuildLevelUpNotice() {
  CDProfile* profile = OwnProfile();
  if (FieldWorld().CurFieldType() != FieldType::Association || !profile || profile->GuildID().value_or("").empty())
    return;
  SocialBox(kMsgGuildLevelUp);
  GetGuildInfo(true);
}
