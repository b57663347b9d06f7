#include "ui/windows/guild/qm_ui_window_guild_members.h"

#include <algorithm>
#include <string>

#include "foundation/task/qm_task.h"
#include "foundation/task/qm_task_group.h"
#include "foundation/ui_services/qm_ui_services.h"
#include "foundation/util/qm_util_time.h"
#include "runtime/base/members.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/message_names.h"
#include "runtime/engine/templates/component_types.h"
#include "runtime/engine/templates/described.h"
#include "runtime/engine/time.h"
#include "runtime/ui/controls/ui_toggle.h"
#include "runtime/ui/controls/ui_toggled_objects.h"
#include "runtime/ui/widgets/ui_label.h"
#include "context/client_data.h"
#include "context/guild/cd_guild.h"
#include "context/guild/cd_guild_popups.h"
#include "context/profile/cd_profile.h"
#include "context/user/cd_user.h"
#include "gamedata/items/item_data.h"
#include "network/qm_network.h"
#include "requests/qm_request_guild.h"
#include "ui_base/framework/modes/qm_ui_mode.h"
#include "ui_base/framework/modes/qm_ui_mode_window_getter.h"
#include "ui_base/kit/qm_ui_layout_scroll_view.h"
#include "ui/slots/social/qm_ui_layout_guild_slot.h"
#include "ui_base/framework/qm_borrowed_context.h"

RT_RECORD(QmUIWindowGuild, QmUIWindow, RT_FIELD(GuildLayoutScrollView), RT_FIELD(m_HeartToggle), RT_FIELD(m_IsHeartSort))
QM_UI_WINDOW_REGISTER(WindowGuildMain, Guild_Member_Main, QmUIWindowGuild)
RT_RECORD(QmUIWindowGuildAttendResult, QmUIWindow, RT_FIELD(m_CountLabel), RT_FIELD(m_ItemBoxSprite),
          RT_FIELD(m_ItemCertificateSprite))
QM_UI_WINDOW_REGISTER(WindowGuildAttendResult, Guild_Attend_Result, QmUIWindowGuildAttendResult)
RT_RECORD(QmUIWindowPopupGuildRewardInfo, QmUIWindow, RT_FIELD(m_RemainTime), RT_FIELD(m_RewardLabel),
          RT_FIELD(m_CountLabel), RT_FIELD(m_ConditionLabel))
QM_UI_WINDOW_REGISTER(WindowGuildReward, Guild_Popup_Reward, QmUIWindowPopupGuildRewardInfo)

using namespace Quenmar::GameData;

#define QM_UI_GUILD_MEMBERS_METHODS(X) X(OnButton_SortByVisitTime) X(OnButton_RewardInfoPopup)
RT_MESSAGE_NAMES(QmUIGuildMembersMessages, QM_UI_GUILD_MEMBERS_METHODS)
RT_REGISTER_MESSAGE_NAMES(QM_UI_GUILD_MEMBERS_METHODS)
#define QM_UI_GUILD_ATTEND_RESULT_METHODS(X) X(OnButton_Confirm)
RT_MESSAGE_NAMES(QmUIGuildAttendResultMessages, QM_UI_GUILD_ATTEND_RESULT_METHODS)
RT_REGISTER_MESSAGE_NAMES(QM_UI_GUILD_ATTEND_RESULT_METHODS)
#define QM_UI_GUILD_REWARD_INFO_METHODS(X) X(OnClick_CloseWindow)
RT_MESSAGE_NAMES(QmUIGuildRewardInfoMessages, QM_UI_GUILD_REWARD_INFO_METHODS)
RT_REGISTER_MESSAGE_NAMES(QM_UI_GUILD_REWARD_INFO_METHODS)

namespace {

bool IsLive() { return QmNetwork::Kind == eQmNetworkKind::Orvik; }

CDProfile* Profile() {
  CDUser* me = ClientData::MyUser();
  return me ? me->Profile.get() : nullptr;
}

void SetActive(rt::GameObject* go, bool active) {
  if (go) go->SetActive(active);
}

void SetText(rt::ui::UILabel* label, const std::string& text) {
  if (label) label->SetText(text);
}

}  // namespace

rt::Seam<QmGuildFriendDataReady>& GuildFriendDataReadySeam() {
  static rt::Seam<QmGuildFriendDataReady> seam("QmGuildFriendDataReady", "", [] {
    return std::make_shared<QmGuildFriendDataReady>([] { return true; });
  });
  return seam;
}
RT_SEAM_AT_START(GuildFriendDataReadySeam);

// ---- The member list ----

QmUIWindowGuild::QmUIWindowGuild() { RT_MESSAGE_METHODS(QmUIGuildMembersMessages, QM_UI_GUILD_MEMBERS_METHODS); }

rt::ui::UIToggledObjects* QmUIWindowGuild::ToggledObject() {
  if (!toggledObject && m_HeartToggle) toggledObject = m_HeartToggle->GetComponent<rt::ui::UIToggledObjects>();
  return toggledObject.Get();
}

void QmUIWindowGuild::SetIsHeartSort(bool value) {
  m_IsHeartSort = value;
  if (m_HeartToggle) m_HeartToggle->Set(value, false);
}

void QmUIWindowGuild::OnAwakeUI() {
  if (GuildLayoutScrollView) GuildLayoutScrollView->InitBasePrefab(true);
  SetIsHeartSort(m_IsHeartSort);
}

void QmUIWindowGuild::ClearRows() {
  GuildItemDatas.clear();
  if (GuildLayoutScrollView) GuildLayoutScrollView->ClearLayout(false);
}

void QmUIWindowGuild::OnShowBefore() {
  CDGuild* guild = CDGuild::Get();
  ListenWhileShown(guild->OnMembers().Connect([this] { ShowGuildWindow(); }));
  ListenWhileShown(guild->OnAttended().Connect([this] { SetGuildList(false); }));
  IsOpenDone = false;
  ClearRows();
  if (GuildLayoutScrollView) GuildLayoutScrollView->AutoSettingLayout(false, 0, &GuildItemDatas);
}

void QmUIWindowGuild::OnShowAfter() { QmTask::Get()->StartCoroutine(WaitFriendDataAndAsk(this)); }

rt::Routine QmUIWindowGuild::WaitFriendDataAndAsk(rt::Ref<QmUIWindowGuild> self) {
  QmGuildFriendDataReady& ready = GuildFriendDataReadySeam().Get();
  if (!ready()) {
    // The friend marks wait for the messenger, but never past the time limit: a messenger that
    // does not answer must not leave the input locked.
    QmPacketWaitHold hold = QmUiServices::RaisePacketWait(eQmLock::ToLloFriendsWaitProcess);
    const float giveUpAt = rt::Time::Time() + kFriendDataWaitSeconds;
    while (!ready() && rt::Time::Time() < giveUpAt) {
      rt::NextFrame frame;
      co_await frame;
      if (!self) co_return;
    }
  }
  if (!self) co_return;
  CDProfile* profile = Profile();
  const std::string guildId = profile ? profile->GuildID().value_or("") : std::string();
  QmRequestGuild::Queue("_Get_Guild_List", QmRequestGuild::_Get_Guild_List(guildId));
}

void QmUIWindowGuild::SortBySwitch() {
  CDGuild* guild = CDGuild::Get();
  if (m_IsHeartSort) guild->SetSortingByGuildPositionMember();
  else guild->SetSortingByVisitGuildMember();
}

void QmUIWindowGuild::ShowGuildWindow() {
  SetContext(QmBorrowedContext(CDGuild::Get()));
  IsOpenDone = true;
  SetIsHeartSort(m_IsHeartSort);
  // The rows follow the switch as it shows, also when it was left on the visit order.
  SortBySwitch();
  SetGuildList(false);
  if (rt::ui::UIToggledObjects* look = ToggledObject()) look->SetActive(m_IsHeartSort, true);
}

void QmUIWindowGuild::SetGuildList(bool isattend) {
  if (IsLive()) {
    ClearRows();
    CDGuild* guild = CDGuild::Get();
    CDProfile* profile = Profile();
    const std::string own = profile ? profile->UserID().value_or("") : std::string();
    int64_t attended = 0;
    for (auto it = guild->OrvikGuild.rbegin(); it != guild->OrvikGuild.rend(); ++it) {
      const OrvikGuildInfoPtr& member = *it;
      if (!member) continue;
      if (isattend && member->playerId.value_or("") == own) member->isTodayAttend = true;
      if (member->isTodayAttend) ++attended;
      guild->SetGuildAttendCount(attended);
      GuildItemDatas.push_back(std::make_shared<QmUILayoutGuildSlot::GuildSlotData>(member));
    }
  }
  if (!GuildLayoutScrollView) return;
  GuildLayoutScrollView->ClearLayout(false);
  GuildLayoutScrollView->AutoSettingLayout(false, static_cast<int>(GuildItemDatas.size()), &GuildItemDatas);
}

void QmUIWindowGuild::OnButton_SortByVisitTime() {
  if (!IsOpenDone) return;
  if (m_HeartToggle) m_IsHeartSort = m_HeartToggle->value();
  SortBySwitch();
  SetGuildList(false);
  if (rt::ui::UIToggledObjects* look = ToggledObject()) look->SetActive(m_IsHeartSort, true);
}

void QmUIWindowGuild::OnButton_RewardInfoPopup() {
  if (QmUIWindowPopupGuildRewardInfo* popup = QmUIMode::WindowGuildReward()) popup->ShowRewardPopUp();
}

void QmUIWindowGuild::OnHideAfter() {
  const std::vector<eQmUIMode> stack = QmUIMode::Array();
  if (std::find(stack.begin(), stack.end(), eQmUIMode::Guild_Main) != stack.end()) return;
  ClearRows();
}

// ---- The attendance result ----

QmUIWindowGuildAttendResult::QmUIWindowGuildAttendResult() {
  RT_MESSAGE_METHODS(QmUIGuildAttendResultMessages, QM_UI_GUILD_ATTEND_RESULT_METHODS);
}

void QmUIWindowGuildAttendResult::OnShowBefore() {
  ShowResultWindow();
  ListenWhileShown(CDGuildAttendResult::Get()->OnAttendRewards().Connect([this] { ShowResultWindow(); }));
}

void QmUIWindowGuildAttendResult::ShowResultWindow() {
  CDGuildAttendResult* result = CDGuildAttendResult::Get();
  SetActive(m_ItemCertificateSprite.Get(), result->ReceivedIdCount == 1);
  SetActive(m_ItemBoxSprite.Get(), result->ReceivedIdCount > 1);
  std::string counts;
  for (const auto& [itemId, count] : result->ReceivedRewards) {
    (void)itemId;
    counts += (counts.empty() ? "x" : "  x") + std::to_string(count);
  }
  if (counts.empty()) counts = "x" + std::to_string(result->RewardCount());
  SetText(m_CountLabel.Get(), counts);
}

void QmUIWindowGuildAttendResult::OnButton_Confirm() { QmUIWindow::CloseWindow(this); }

// ---- The reward table ----

QmUIWindowPopupGuildRewardInfo::QmUIWindowPopupGuildRewardInfo() {
  RT_MESSAGE_METHODS(QmUIGuildRewardInfoMessages, QM_UI_GUILD_REWARD_INFO_METHODS);
}

void QmUIWindowPopupGuildRewardInfo::ShowRewardPopUp() {
  CDGuildAttentionReward::Get()->SetAttentionReward();
  ShowWindow();
}

void QmUIWindowPopupGuildRewardInfo::OnShowAfter() {
  CDGuild* guild = CDGuild::Get();
  SetContext(QmBorrowedContext(guild));
  const std::vector<CDGuildAttentionRewardInfo>& rewards = CDGuildAttentionReward::Get()->AttentionReward;
  for (size_t i = 0; i < rewards.size(); ++i) {
    const CDGuildAttentionRewardInfo& reward = rewards[i];
    const DBC_ItemData* item = DBC_ItemData::GetData(reward.Itemid, false);
    if (!item || i >= m_RewardLabel.size() || i >= m_CountLabel.size() || i >= m_ConditionLabel.size()) continue;
    rt::ui::UILabel* name = m_RewardLabel[i].Get();
    rt::ui::UILabel* count = m_CountLabel[i].Get();
    rt::ui::UILabel* condition = m_ConditionLabel[i].Get();
    if (!name || !count || !condition) continue;
    count->SetText(std::to_string(reward.ItemCount));
    condition->SetText(std::to_string(reward.Condition));
    name->SetText(std::string(item->Name()));
  }
  ExpireTime = guild->expireTime;
  remainWatch_.Reset();
  SetText(m_RemainTime.Get(), guild->MissionRemainTime().value_or(""));
}

void QmUIWindowPopupGuildRewardInfo::OnUpdateUI() {
  if (!IsShowWindow()) return;
  CDGuild* guild = CDGuild::Get();
  if (remainWatch_.Moved(ExpireTime) && !remainWatch_.Ended())
    guild->SetMissionRemainTime(QmUtil::GetLabelTime(remainWatch_.Seconds(), false));
  SetText(m_RemainTime.Get(), guild->MissionRemainTime().value_or(""));
}

void QmUIWindowPopupGuildRewardInfo::OnClick_CloseWindow() { QmUIWindow::CloseWindow(this); }
