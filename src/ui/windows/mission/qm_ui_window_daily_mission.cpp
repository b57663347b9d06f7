/*
 * Runs the daily mission board: mission rows, total rewards, remaining time and the claims.
 * Refresh rebuilds the mission data from the server record, or from sample rows when the network
 * kind is not live, then groups the rows by state and fills the reward widgets. A row's claim is
 * kept in tempInfos until the reward-taken signal arrives; the rewards are then played and the row
 * and HUD badges updated in place. Shortcuts set useShotCut, which keeps the list through the hide
 * and influences the scroll position on return.
 */
#include "ui/windows/mission/qm_ui_window_daily_mission.h"

#include <algorithm>

#include "context/client_data.h"
#include "context/hud/cd_hud_display.h"
#include "context/mission/cd_daily_mission.h"
#include "context/profile/cd_profile.h"
#include "context/user/cd_user.h"
#include "context/quest/qm_ui_link.h"
#include "foundation/util/qm_open_url_gate.h"
#include "foundation/util/qm_util_time.h"
#include "gamedata/access/qm_string.h"
#include "gamedata/tables/ref_game_string.h"
#include "gamedata/tables/ref_message_box.h"
#include "gamedata/tables/ref_ui_string.h"
#include "gamedata/world/daily_mission_info_table.h"
#include "gamedata/world/step_type.h"
#include "network/messages/shared_records.h"
#include "network/qm_network.h"
#include "network/qm_server_constants.h"
#include "foundation/task/qm_task_group.h"
#include "requests/qm_deep_link_url.h"
#include "requests/qm_request.h"
#include "requests/qm_request_mission.h"
#include "runtime/base/members.h"
#include "runtime/base/format.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/message_names.h"
#include "runtime/engine/templates/described.h"
#include "runtime/ui/panels/ui_panel.h"
#include "runtime/ui/widgets/ui_label.h"
#include "ui_base/framework/handlers/qm_ui_widget_handlers.h"
#include "ui_base/framework/modes/qm_ui_mode_window_getter.h"
#include "ui_base/kit/displays/qm_ui_item_icon.h"
#include "ui_base/kit/qm_ui_child_widget_align.h"
#include "ui/slots/activity/qm_ui_layout_daily_mission_slot.h"
#include "ui/windows/home_edit/qm_ui_window_zone_open.h"
#include "ui/windows/mission/qm_mission_reward_flyout.h"
#include "ui/windows/quest/qm_ui_window_quest_step_shortcut.h"
#include "ui_base/framework/qm_borrowed_context.h"

RT_RECORD(QmUIWindowDailyMission, QmUIWindow, RT_FIELD(MissionScrollView), RT_FIELD(scrollRect),
          RT_FIELD(Align_RewardItems), RT_FIELD(RewardItems), RT_FIELD(Label_Title), RT_FIELD(Align_RemainEndTime))
QM_UI_WINDOW_REGISTER(WindowDailyMissionMain, Daily_Mission_Main, QmUIWindowDailyMission)

using namespace Quenmar::GameData;

namespace {

// The quest family's step shortcut popup, opened on the mission's step.
void OpenStepShortcut(const DBC_DailyMissionInfoTable& mission, Type_ShortcutType type, float progressValue,
                      float targetValue) {
  if (QmUIWindowQuestStepShortcut* w = QmUIWindowQuestStepShortcut::Get())
    w->OpenStepShortCut_Mission(mission, type, static_cast<int32_t>(progressValue), static_cast<int32_t>(targetValue));
}

// Positions in RewardItems, so the widgets must be wired in this order: gold, cash, hearts,
// experience, then the item widgets from 4 up.
constexpr int kGold = 0, kCash = 1, kHeart = 2, kExp = 3, kFirstItem = 4;

CDUser* User() { return ClientData::MyUser(); }
// Zero without a user or profile, which gives the normal title and a reward rate of 1.
int32_t RetentionType() {
  CDUser* user = User();
  return user && user->Profile ? user->Profile->RetentionType() : 0;
}
bool IsLive() { return QmNetwork::Kind == eQmNetworkKind::Orvik; }
// Doubles as the group index in UpdateLayoutScroll: claimable missions first, running ones next,
// claimed ones last. A new rank needs a larger group array there, and negative ranks must be
// filtered out before indexing.
int Rank(DailyMissionState s) {
  switch (s) {
    case DailyMissionState::COMPLETED:
    case DailyMissionState::COMPLETEDEFFECT: return 0;
    case DailyMissionState::PROGRESSING: return 1;
    case DailyMissionState::REWARDED: return 2;
    default: return -1;  // expired: not listed
  }
}

}  // namespace

#define QM_UI_DAILY_MISSION_METHODS(X) X(OnClickGetResult) X(Close)
RT_MESSAGE_NAMES(QmUIDailyMissionMessages, QM_UI_DAILY_MISSION_METHODS)
RT_REGISTER_MESSAGE_NAMES(QM_UI_DAILY_MISSION_METHODS)

QmUIWindowDailyMission::QmUIWindowDailyMission() {
  RT_MESSAGE_METHODS(QmUIDailyMissionMessages, QM_UI_DAILY_MISSION_METHODS);
  // Connected for as long as the window object holds the connection, not just while shown. The
  // rewards play first, from the stored claim, and then the row changes state.
  m_eachRewardTaken = CDDailyMissionMain::Get()->OnEachRewardTaken().Connect([this](int32_t missionId) {
    PlayRewardAction();
    EventExecuteSlotStateChange(missionId);
  });
}

void QmUIWindowDailyMission::OnAwakeUI() {
  if (Label_Title && RetentionType() > 0)
    if (auto* text = Label_Title->GetGameObject()->GetComponent<QmUIString>()) {
      text->stringID = Ref_UIString::Title_Mission_Event;
      text->SettingLabel();
    }
  // Without a configured row prefab, the child named "Row" becomes the template. An existing
  // prefab list is left as it is.
  if (MissionScrollView && MissionScrollView->m_LayoutBasePrefab.empty())
    if (rt::GameObject* row = MissionScrollView->GetGameObject()->FindChild("Row"))
      if (auto* slot = row->GetComponent<QmUILayoutDailyMissionSlot>()) {
        MissionScrollView->m_LayoutBasePrefab.push_back({rt::Ref<QmUILayoutDrawItem>(slot), 0, 0, 0});
        MissionScrollView->InitBasePrefab(true);
      }
}

void QmUIWindowDailyMission::OnShowBefore() {
  QmUIWindow::OnShowBefore();
  remainWatch_.Reset();
  ListenWhileShown(CDDailyMissionMain::Get()->OnListRefreshed().Connect([this] { Refresh(); }));
  // The rows' shortcuts and claims, while the board shows them.
  ListenWhileShown(QmUILayoutDailyMissionSlot::OnShortCut().Connect(
      [this](int32_t missionId, float progress, float target) { OnClickShortCut(missionId, progress, target); }));
  ListenWhileShown(QmUILayoutDailyMissionSlot::OnGetReward().Connect(
      [this](const std::vector<RewardActionInfo>& rewards, int32_t missionId, int64_t missionTime) {
        OnClickStepRewardComplete(rewards, missionId, missionTime);
      }));
}

// The context is set before Refresh, which triggers the info update. useShotCut is cleared last
// because the layout inside Refresh still reads it to decide on the scroll position.
void QmUIWindowDailyMission::OnShowAfter() {
  SetContext(QmBorrowedContext(CDDailyMissionMain::Get()));
  Refresh();
  useShotCut = false;
}

void QmUIWindowDailyMission::OnHideAfter() {
  // After a shortcut the rows are kept for the return; otherwise the hidden board drops them.
  if (!useShotCut) ClearList();
}

// Clears the visible rows and their records but not MissionDataList, which lets the sample
// missions survive a refresh.
void QmUIWindowDailyMission::ClearList() {
  layoutItems.clear();
  ItemDatas.clear();
  if (MissionScrollView) MissionScrollView->ClearLayout(false);
}

// Mission data must be ready before UpdateMissionList, which reads it for rows and rewards. For
// sample data the badges are also set before the layout, since SetHudBadges writes the flag that
// decides whether the scroll position is kept.
void QmUIWindowDailyMission::Refresh() {
  ClearList();
  init();
  if (IsLive()) {
    initData_Orvik();
  } else {
    initDemoData();
    // The badge follows the sample rows' states (not a flip between two values per refresh).
    int progressing = 0, completed = 0;
    for (const auto& m : MissionDataList) {
      progressing += m->CurrentState == DailyMissionState::PROGRESSING;
      completed += m->CurrentState == DailyMissionState::COMPLETED;
    }
    SetHudBadges(progressing, completed);
  }
  UpdateMissionList();
}

void QmUIWindowDailyMission::init() {
  if (!IsLive()) CDDailyMissionMain::Get()->SetIsEnableComplete(false);
}

// Turns the step records of the current board into fresh mission objects. With no board or no
// steps the list ends up empty, and null steps are skipped.
void QmUIWindowDailyMission::initData_Orvik() {
  CDDailyMissionMain* main = CDDailyMissionMain::Get();
  main->SetIsLimitTime(true);
  ItemDatas.clear();
  MissionDataList.clear();
  if (main->CurrentDailyMissionInfo && main->CurrentDailyMissionInfo->userDailyMissionSteps)
    for (const auto& [key, step] : *main->CurrentDailyMissionInfo->userDailyMissionSteps) {
      if (!step) continue;
      auto mission = std::make_shared<CDDailyMission>();
      mission->SetByDB(*step);
      MissionDataList.push_back(std::move(mission));
    }
  ExpireTime = main->expireTime;
}

void QmUIWindowDailyMission::initDemoData() {
  CDDailyMissionMain* main = CDDailyMissionMain::Get();
  main->SetIsLimitTime(true);
  main->SetIsEnableComplete(true);
  ItemDatas.clear();
  // Sample missions are made once. Later refreshes keep them with their current states, while
  // ItemDatas is built again by the layout.
  if (MissionDataList.size() > 1) return;
  for (int i = 0; i < 10; ++i) {
    auto m = std::make_shared<CDDailyMission>();
    m->missionId = i;
    m->mission_icon_itemId = 4533 + i;
    m->mission_Title = rt::Format("데모 데이터 {0} 타이틀", {i});
    m->mission_Desc = rt::Format("데모 데이터 {0} 설명", {i});
    m->targetValue = 10;
    m->stepType = i + 1;
    m->boardId = (i + 1) * 1000;
    m->progressValue = static_cast<float>(i + 1);
    // Progress runs from 1 to 10 against a target of 10, so the last row is the one that is
    // complete.
    m->CurrentState = i == 9 ? DailyMissionState::COMPLETED : DailyMissionState::PROGRESSING;
    // j lives beyond this call and picks the reward type after its increment. From j = 3, b is 3
    // and j becomes 4, giving type 4 with value 1400. The next row has b = 4 and j = 5, so it gets
    // three item rewards of type 5, with counts 10, 11 and 12, and j goes back to 2.
    const int32_t b = j++;
    if (b == 4) {
      const int32_t items[] = {12102, 12103, 12104};
      for (int k = 0; k < 3; ++k)
        m->givenRewards.push_back(CDDailyMission::GetReward(j, j * 100 + 1000, items[k], 10 + k));
      j = 2;
    } else {
      m->givenRewards.push_back(CDDailyMission::GetReward(j, j * 100 + 1000, 0, 0));
    }
    MissionDataList.push_back(std::move(m));
  }
  ExpireTime = rt::DateTime::Today().AddDays(1);
  main->TotalRewards.clear();
  // Types 1 to 4 get the values 1100, 1200, 1300 and 1400; three item rewards of 10 each follow.
  for (int32_t type = 1; type <= 4; ++type)
    main->TotalRewards.push_back(CDDailyMission::GetReward(type, 1000 + type * 100, 0, 0));
  for (int32_t item : {4261, 4262, 4263}) main->TotalRewards.push_back(CDDailyMission::GetReward(5, 0, item, 10));
}

void QmUIWindowDailyMission::UpdateMissionList() {
  EventExecuteUpdateInfo();
  UpdateLayoutScroll(MissionDataList);
  SetTotalRewardData(CDDailyMissionMain::Get()->TotalRewards);
  CheckTotalRewardEffect();
}

// Sorts the missions into three groups by state and orders each by boardId. A completed mission
// with board 3000 thus stands above a running one with board 1000. Equal board ids keep their
// incoming order.
void QmUIWindowDailyMission::UpdateLayoutScroll(const std::vector<std::shared_ptr<CDDailyMission>>& items) {
  if (!MissionScrollView) return;
  std::array<std::vector<std::shared_ptr<CDDailyMission>>, 3> groups;
  for (const auto& m : items)
    if (m && Rank(m->CurrentState) >= 0) groups[Rank(m->CurrentState)].push_back(m);
  ItemDatas.clear();
  for (auto& group : groups) {
    std::stable_sort(group.begin(), group.end(), [](const auto& l, const auto& r) { return l->boardId < r->boardId; });
    for (const auto& m : group)
      ItemDatas.push_back(std::make_shared<QmUILayoutDailyMissionSlot::ItemSlotData>(m, scrollRect.Get()));
  }
  // The position is kept when the player comes back from a shortcut and the update flag is not
  // set. With the flag set the list returns to the top, where claimable missions are, and the flag
  // is cleared.
  const bool keepPosition = useShotCut && !QmDailyMissionNeighbours::DAILYMISSON_ISUPDATED;
  auto laidOut = MissionScrollView->AutoSettingLayout(keepPosition, static_cast<int>(ItemDatas.size()), &ItemDatas);
  layoutItems = laidOut ? std::move(*laidOut) : QmUILayoutScrollView::Items{};
  if (!keepPosition) {
    MissionScrollView->SetShowPosition({0, 0}, {}, true, true);
    QmDailyMissionNeighbours::DAILYMISSON_ISUPDATED = false;
  }
}

// Fills the fixed widgets by reward type and the item widgets in order of arrival, then hides the
// rest and realigns. A second reward of the same fixed type replaces the first amount; items
// beyond the last widget are not shown.
void QmUIWindowDailyMission::SetTotalRewardData(const std::vector<std::shared_ptr<Reward>>& givenRewards) {
  // Retention types above zero use the server's reward rate; for others the rate is 1. It is
  // handed to the widget separately from the amount.
  const int32_t rate = RetentionType() < 1 ? 1 : QmServerConstants::Get()->MISSIONBOARD_NEW_RETURN_REWARD_RATE();
  // Every fill starts empty: a widget filled by an earlier board does not stay on this one.
  m_hasReward.fill(false);
  m_rewardItemId.fill(0);
  // Null for positions past the wired widgets, so a shorter RewardItems list is accepted. The
  // reward is still marked as present.
  auto widget = [this](int i) { return i < static_cast<int>(RewardItems.size()) ? RewardItems[i].Get() : nullptr; };
  auto fill = [&](int i, int32_t amount) {
    m_hasReward[i] = true;
    if (QmUIRewardInfoSetter* w = widget(i)) {
      w->SetActive(true);
      w->SetAmount(amount, rate);
    }
  };
  for (const auto& reward : givenRewards) {
    if (!reward) continue;
    switch (static_cast<Ref_RewardType>(reward->rewardType)) {
      case Ref_RewardType::EXP: fill(kExp, reward->statusValue); break;
      case Ref_RewardType::GOLD: fill(kGold, reward->statusValue); break;
      case Ref_RewardType::HEART: fill(kHeart, reward->statusValue); break;
      case Ref_RewardType::CASH: fill(kCash, reward->statusValue); break;
      case Ref_RewardType::ITEM:
        for (int i = kFirstItem; i < kRewardWidgets; ++i) {
          // Takes the first free item widget, and the break below stops one reward from filling
          // the remaining ones.
          if (m_hasReward[i]) continue;
          fill(i, reward->itemCnt);
          m_rewardItemId[i] = reward->itemId;
          if (QmUIRewardInfoSetter* w = widget(i)) w->SetItem(reward->itemId, Ref_IconDataType::ITEM, nullptr);
          break;
        }
        break;
      default: break;
    }
  }
  for (int i = 0; i < kRewardWidgets; ++i)
    if (!m_hasReward[i])
      if (QmUIRewardInfoSetter* w = widget(i)) w->SetActive(false);
  if (Align_RewardItems) Align_RewardItems->ReAlign();
}

// The glow follows the board's complete flag, so call this again after changing the flag.
void QmUIWindowDailyMission::CheckTotalRewardEffect() {
  const bool glow = CDDailyMissionMain::Get()->IsEnableComplete();
  for (const auto& w : RewardItems)
    if (w) w->SetActive_EffectGroup(glow);
}

void QmUIWindowDailyMission::OnUpdateUI() {
  CDDailyMissionMain* main = CDDailyMissionMain::Get();
  // Once the end is reached the limit flag is cleared below, so later frames stop here until a
  // refresh sets it again.
  if (!main->IsLimitTime()) return;
  // The count is made again only when its whole seconds move; a board past its end is marked
  // at once, even when a refresh started the count again on the same end.
  if (!remainWatch_.Moved(ExpireTime) && !remainWatch_.Ended()) return;
  if (!remainWatch_.Ended()) {
    main->SetMissionRemainTime(QmUtil::GetLabelTime(remainWatch_.Seconds(), false));
  } else {
    main->SetMissionRemainTime(QmString::Get(Ref_GameString::Time_Expired));
    main->SetIsLimitTime(false);
  }
  // The remaining-time text may have changed width, so its row is aligned again.
  if (Align_RemainEndTime) Align_RemainEndTime->ReAlign();
}

void QmUIWindowDailyMission::OnClickShortCut(int32_t missionId, float progressValue, float targetValue) {
  SetShortCut(missionId, progressValue, targetValue);
}

void QmUIWindowDailyMission::SetShortCut(int32_t missionId, float progressValue, float targetValue) {
  // Set before the shortcut is followed, because opening its target may hide this window and
  // OnHideAfter reads the flag.
  useShotCut = true;
  QmFollowMissionShortcut(missionId, progressValue, targetValue, true);
}

// Looks up the mission and its step type and opens what the step's shortcut type names. An unknown
// mission or step does nothing, and so does a shortcut type without a case. With followLinks
// false, a MOVEFIELD link is ignored while the other kinds still work.
void QmFollowMissionShortcut(int32_t missionId, float progressValue, float targetValue, bool followLinks) {
  const DBC_DailyMissionInfoTable* mission = DBC_DailyMissionInfoTable::GetData(missionId, false);
  const DBC_StepType* step = mission ? DBC_StepType::GetData(mission->StepType, false) : nullptr;
  if (!mission || !step) return;
  const Type_ShortcutType type = step->ShortcutType;
  switch (type) {
    case Type_ShortcutType::ITEMSHORTCUT:
    case Type_ShortcutType::FARMINNSHORTCUT:
      OpenStepShortcut(*mission, type, progressValue, targetValue);
      break;
    case Type_ShortcutType::OPENUI: QmUtil::ShortCutUILink(step->UILink); break;
    case Type_ShortcutType::UPGRADESHORTCUT:
      // The popup opens for item upgrades alone; other step types with this shortcut do nothing.
      if (mission->StepType == Ref_StepType::UPGRADE_ITEM)
        OpenStepShortcut(*mission, type, progressValue, targetValue);
      break;
    case Type_ShortcutType::ZONEOPENUI:
      if (mission->StepType == Ref_StepType::EXPAND_ZONE)
        if (QmUIWindowZoneOpenReady* w = QmUIMode::WindowZoneOpenReady()) w->ShowZoneOpenReady(mission->Value1());
      break;
    case Type_ShortcutType::GAMEFEEDUI:
      // Value1 selects the target screen: 10 links to the screenshot and 9 to the wardrobe. Other
      // values open nothing.
      if (mission->Value1() == 10) QmUtil::ShortCutUILink(Ref_UiLinkType::SCREENSHOT);
      else if (mission->Value1() == 9) QmUtil::ShortCutUILink(Ref_UiLinkType::WARDROBE);
      break;
    case Type_ShortcutType::MOVEFIELD: {
      if (!followLinks) break;
      // Table links leave through the one gate: https on the allowed hosts, or the strict
      // in-game link parser.
      const std::string& link = mission->Value7();
      // A search from the back limited to position 0 matches only at the start, so this is a
      // prefix test; links without the prefix go to the in-game parser.
      if (link.rfind("http", 0) == 0) QmOpenUrlGate::Open(link);
      else QmDeepLinkUrl::DovrelDeppLinkUrl(link);
      break;
    }
    default: break;
  }
}

void QmUIWindowDailyMission::OnClickStepRewardComplete(const std::vector<RewardActionInfo>& infos, int32_t myMissionId,
                                                       int64_t missionTime) {
  // Stored before the request is sent, because the reward-taken signal brings only the mission id
  // and PlayRewardAction needs the rewards and their start objects.
  tempMissionId = myMissionId;
  tempInfos = infos;
  QmRequest::Request("QmRequest._GetDailyMission_EachReward",
                     QmRequestMission::_GetDailyMission_EachReward(myMissionId, missionTime));
}

void QmUIWindowDailyMission::PlayRewardAction() {
  if (tempInfos.empty()) return;
  for (const RewardActionInfo& info : tempInfos) {
    // For each reward the counter is frozen before the wallet changes, and the fly-out starts
    // after it, so it carries the new total. The freeze ends once, after the loop, when all
    // rewards have been started.
    QmMissionRewardFlyOut::Freeze(info.rewardType);
    QmMissionRewardFlyOut::AddToWallet(info.rewardType, info.itemAmount);
    QmMissionRewardFlyOut::Fly(info.rewardType, info.itemid, info.itemAmount, info.Obj_position.Get(), GetGameObject());
  }
  CDHudDisplay::SettingEnd();
}

// Marks a claimed mission without rebuilding the board. It updates the server step and the mission
// object, counts the states, replaces the row's record, redraws the row and finally sets the
// badges. If no step matches, found stays -1 and the record is not replaced, but the counts and
// the redraw still run.
void QmUIWindowDailyMission::EventExecuteSlotStateChange(int32_t missionId) {
  CDDailyMissionMain* main = CDDailyMissionMain::Get();
  UserDailyMissionInfo* info = main->CurrentDailyMissionInfo.get();
  int found = -1;
  for (size_t i = 0; i < MissionDataList.size(); ++i) {
    CDDailyMission& m = *MissionDataList[i];
    if (m.missionId != missionId || !info || !info->userDailyMissionSteps) continue;
    for (auto& [key, step] : *info->userDailyMissionSteps) {
      if (!step || step->missionId != missionId) continue;
      step->state = static_cast<int32_t>(DailyMissionState::REWARDED);
      // The step is changed first and the mission read back from it, so both hold the same state.
      m.SetByDB(*step);
      found = static_cast<int>(i);
      break;
    }
    if (found >= 0) break;
  }
  // Counted after the claimed mission became REWARDED and before the row below switches to
  // COMPLETEDEFFECT. Counting later could miss the claimed mission if the row shares its object.
  int rewarded = 0, completed = 0, progressing = 0;
  for (const auto& m : MissionDataList) {
    rewarded += m->CurrentState == DailyMissionState::REWARDED;
    completed += m->CurrentState == DailyMissionState::COMPLETED;
    progressing += m->CurrentState == DailyMissionState::PROGRESSING;
  }
  if (found >= 0) {
    const auto& mission = MissionDataList[found];
    for (auto& record : ItemDatas) {
      auto slot = std::dynamic_pointer_cast<QmUILayoutDailyMissionSlot::ItemSlotData>(record);
      if (slot && slot->MissionData == mission) {
        // A new record is built around the same mission object, leaving the other rows' records
        // and their order alone.
        record = std::make_shared<QmUILayoutDailyMissionSlot::ItemSlotData>(mission, scrollRect.Get());
        break;
      }
    }
  }
  if (MissionScrollView) {
    for (QmUILayoutDailyMissionSlot* row : MissionScrollView->FindDrawItems<QmUILayoutDailyMissionSlot>(true, false)) {
      if (row->myMissionId != missionId) continue;
      if (QmUILayoutItem* owner = row->OwnerItem()) owner->SetIsDirtyViewRect(true);
      // The row is given the effect state just before its redraw, in place of the plain rewarded
      // state.
      if (row->myMission) row->myMission->CurrentState = DailyMissionState::COMPLETEDEFFECT;
      row->UpdateLayout(row->OwnerItem());
      break;
    }
    MissionScrollView->RefreshScrollView(true, false);
  }
  // The empty check is needed because 0 rewarded of 0 missions would otherwise count as a finished
  // board. With 10 missions, the tenth claim turns on the total reward glow.
  if (!MissionDataList.empty() && rewarded == static_cast<int>(MissionDataList.size())) {
    if (info && info->userDailyMission) info->userDailyMission->state = 1;
    main->SetIsEnableComplete(true);
    CheckTotalRewardEffect();
  }
  SetHudBadges(progressing, completed);
}

// The complete icon wins over the count. With 3 running and 0 completed the count 3 is shown; with
// 3 running and 1 completed the icon replaces it; with none running the icon is shown as well. The
// update flag is set even without a user, since the next layout reads it.
void QmUIWindowDailyMission::SetHudBadges(int progressing, int completed) {
  CDUser* user = User();
  const bool completeIcon = progressing < 1 || completed > 0;
  QmDailyMissionNeighbours::DAILYMISSON_ISUPDATED = completeIcon;
  if (!user) return;
  user->SetDailyMissionCount(progressing);
  user->SetDailyMissionCompleteIconShow(completeIcon);
  user->SetDailyMissionCountShow(progressing > 0 && !completeIcon);
}

void QmUIWindowDailyMission::OnClickGetResult() {
  CDDailyMissionMain* main = CDDailyMissionMain::Get();
  if (main->IsLimitTime()) {
    // The server decides whether the day is finished; an early claim gets its refusal shown.
    QmRequest::Request("QmRequest._GetDailyMission_TotalReward", QmRequestMission::_GetDailyMission_TotalReward());
    return;
  }
  // The board's time is over, so no claim is sent. Confirming the message requests the mission
  // list again.
  QmString::MsgBox(Ref_MessageBox::MissionBoard_GetRewFail_TimeOut, [](QmMsgBox&, QmMsgBoxAnswer answer) {
    if (answer == QmMsgBoxAnswer::OkYes)
      QmRequest::Request("QmRequest._GetDailyMission", QmRequestMission::_GetDailyMission(false));
  });
}

void QmUIWindowDailyMission::Close() { CloseWindow(this); }
