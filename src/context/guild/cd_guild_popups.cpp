/*
 * Fills the bindable contexts behind the guild pop-ups from reward and level tables and from
 * server replies. Each context is a singleton reached through Get, and its setters build a list
 * that the view then reads. The attendance and donation setters finish by raising a signal, while
 * the table setters raise none, so a view reads those lists after the call. A reset hook at the
 * end renews all these contexts together with the other guild singletons.
 */
#include "context/guild/cd_guild_popups.h"

#include <algorithm>

#include "context/client_data.h"
#include "context/context_singleton.h"
#include "context/guild/cd_guild.h"
#include "context/guild/cd_guild_chat.h"
#include "context/guild/cd_guild_office.h"
#include "context/profile/cd_profile.h"
#include "context/user/cd_user.h"
#include "gamedata/access/qm_string.h"
#include "gamedata/pets_shops/guild_level_table.h"
#include "gamedata/pets_shops/guild_reward.h"
#include "gamedata/tables/ref_game_string.h"
#include "network/messages/guild_messages.h"
#include "network/messages/social_records.h"
#include "network/qm_network.h"
#include "runtime/base/format.h"
#include "runtime/base/members.h"
#include "runtime/engine/templates/described.h"
#include "runtime/ui/text/markup.h"
#include "assets/qm_reset_stage.h"

using namespace Quenmar::GameData;

// RewardID and RewardCount are registered as bound fields. The reward list is a plain member, so
// its changes reach a view through the signal and not through a property.
RT_RECORD(CDGuildAttendResult, rt::binding::Context, QM_BIND_FIELD(RewardID), QM_BIND_FIELD(RewardCount))
RT_RECORD(CDGuildAttentionReward, rt::binding::Context)
RT_RECORD(CDGuildDonationPopup, rt::binding::Context)
RT_RECORD(CDGuildLevelPopup, rt::binding::Context)
RT_RECORD(CDGuildRewardTimer, CDCompleteCallbackTimer)
RT_ROOT_RECORD(CDPopupGuildCheckInReward)
RT_COMPONENT(CDPopupGuildCheckInReward)

void CDGuildRewardTimer::InitTimer(rt::DateTime completeTime, _OnCompleteCallback callback) {
  CDCompleteCallbackTimer::InitTimer(QmNetwork::PacketRecvServerTime, completeTime, std::move(callback));
}

CDGuildAttendResult* CDGuildAttendResult::Get() { return QmContextSingleton<CDGuildAttendResult>::Get(); }
CDGuildAttentionReward* CDGuildAttentionReward::Get() { return QmContextSingleton<CDGuildAttentionReward>::Get(); }
CDGuildDonationPopup* CDGuildDonationPopup::Get() { return QmContextSingleton<CDGuildDonationPopup>::Get(); }
CDGuildLevelPopup* CDGuildLevelPopup::Get() { return QmContextSingleton<CDGuildLevelPopup>::Get(); }

void CDGuildAttendResult::SetAttendReward(int32_t rewardId) {
  const DBC_GuildReward* row = DBC_GuildReward::GetData(rewardId, false);
  if (!row) return;
  SetRewardID(row->GetItemId());
  SetRewardCount(row->GetItemValue());
}

void CDGuildAttendResult::SetAttendRewards(const std::vector<int32_t>& receivedIds) {
  ReceivedRewards.clear();
  // Counts the ids as sent, before the lookup, so it can exceed the list: two ids of which one has
  // no row give a count of 2 and a single pair.
  ReceivedIdCount = static_cast<int32_t>(receivedIds.size());
  for (int32_t id : receivedIds)
    if (const DBC_GuildReward* row = DBC_GuildReward::GetData(id, false))
      ReceivedRewards.emplace_back(row->GetItemId(), row->GetItemValue());
  // When no id has a row, the bound values keep the previous reward, yet the signal still goes
  // out.
  if (!ReceivedRewards.empty()) {
    SetRewardID(ReceivedRewards.front().first);
    SetRewardCount(ReceivedRewards.front().second);
  }
  // Raised last, so a listener reads the list, the count and the bound values of the same
  // response.
  m_AttendRewards.Raise();
}

// Copies the whole reward table in table order. The clear keeps a second call from doubling the
// rows, and a missing table leaves the list empty.
void CDGuildAttentionReward::SetAttentionReward() {
  AttentionReward.clear();
  if (const auto* rows = DBC_GuildReward::GetAll())
    for (const DBC_GuildReward* row : *rows)
      AttentionReward.emplace_back(row->RewardType(), row->Condition(), row->GetItemId(), row->GetItemValue());
}

// Flattens one member record into a ranking row. Without a profile the level stays 0 and the
// nickname and picture address stay unset.
CDGuildDonationPopupInfo::CDGuildDonationPopupInfo(const GuildMember& member) {
  if (member.profile) {
    GuildUserLevel = member.profile->level;
    UserNickName = member.profile->nickname;
    UserProfileURL = member.profile->profileUrl;
  }
  MasterType = member.type;
  PlayerID = member.playerId.value_or(std::string());
  UserContribution = member.userContribution;
  TodayGuildContribution = member.todayGuildContribution;
  TotalGuildContribution = member.totalGuildContribution;
  missedContribution_ = member.missedContribution;
  lastVisitTime_ = member.lastVisitTime;
  // Runs after the copies above, because the sentence is built from the nickname and today's
  // points.
  MakeOneSentence(UserNickName, TodayGuildContribution);
}

void CDGuildDonationPopupInfo::MakeOneSentence(const std::optional<std::string>& name, int32_t points) {
  // The nickname is the player's own text: escaped before it enters the label markup.
  LabelSentence = QmString::Get(Ref_GameString::Guild_Donation_Sentence,
                                {rt::ui::UIText::EscapeSymbols(name.value_or(std::string())), points})
                      .value_or(std::string());
}

void CDGuildDonationPopup::SetGuildDonationData(const GetGuildMembersRes* res) {
  // Cleared here because ReSortingByType returns early on an empty list and would leave the old
  // ranking in place. A null reply therefore shows an empty ranking, and listeners are still told.
  OrvikGuildInfo.clear();
  std::vector<CDGuildDonationPopupInfo> list;
  if (res && res->guildMemberList)
    for (const auto& member : *res->guildMemberList)
      if (member) list.emplace_back(*member);
  ReSortingByType(std::move(list));
  m_DonationData.Raise();
}

void CDGuildDonationPopup::ReSortingByType(std::vector<CDGuildDonationPopupInfo> list) {
  if (list.empty()) return;
  const CDUser* user = ClientData::MyUser();
  const std::string own = user ? user->Profile->UserID().value_or(std::string()) : std::string();
  // The player's own row comes first, then members of type 1, then the rest by today's
  // contribution, highest first. With own 10, a type 1 member 5 and others 30 and 80, the order is
  // 10, 5, 80, 30. Rows equal in all three have no fixed order.
  std::sort(list.begin(), list.end(), [&](const CDGuildDonationPopupInfo& a, const CDGuildDonationPopupInfo& b) {
    const bool aOwn = a.PlayerID == own, bOwn = b.PlayerID == own;
    if (aOwn != bOwn) return aOwn;
    const bool aMaster = a.MasterType == 1, bMaster = b.MasterType == 1;
    if (aMaster != bMaster) return aMaster;
    return a.TodayGuildContribution > b.TodayGuildContribution;
  });
  OrvikGuildInfo = std::move(list);
}

void CDGuildLevelPopup::SetLevelTableData() {
  // SetGuildLevelBenefits appends, so the clear has to come first or each call would repeat every
  // level.
  BenfitsGuildInfo.clear();
  SetGuildLevelBenefits();
}

void CDGuildLevelPopup::SetGuildLevelBenefits() {
  if (const auto* rows = DBC_GuildLevelTable::GetAll())
    for (const DBC_GuildLevelTable* row : *rows) BenfitsGuildInfo.emplace_back(row->GuildBenefit(), row->GuildLevel());
}

void ResetGuildSingletons() {
  QmContextSingleton<CDGuild>::Reset();
  QmContextSingleton<CDGuildOffince>::Reset();
  QmContextSingleton<CDGuildJoin>::Reset();
  QmContextSingleton<CDGuildPositionBoard>::Reset();
  QmContextSingleton<CDGuildAttendResult>::Reset();
  QmContextSingleton<CDGuildAttentionReward>::Reset();
  QmContextSingleton<CDGuildDonationPopup>::Reset();
  QmContextSingleton<CDGuildLevelPopup>::Reset();
  QmContextSingleton<CDGuildChat>::Reset();
  QmContextSingleton<CDGuildChannelInfo>::Reset();
}
// Ties the function to the context reset stage. A new guild singleton has to be added to the list
// above to be renewed with the others.
RT_GLOBAL_RESET(kQmResetStageContext, "ResetGuildSingletons", &ResetGuildSingletons)
