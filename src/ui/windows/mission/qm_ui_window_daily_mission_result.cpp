/*
 * Shows the rewards of a total mission claim and pays them out. A signal from the mission context
 * runs ShowMissionResultWindow, which copies the answer into resData, applies it, builds the rows
 * and starts the animation loop. Applying freezes HUD counters and sets m_hudHeld; the hide and
 * destroy hooks release them through ReleaseHud. The fly-outs begin when hiding starts and take
 * their origin from the rows in LayoutItems, so those rows must last until the hide has ended.
 */
#include "ui/windows/mission/qm_ui_window_daily_mission_result.h"

#include "characters/handler/qm_object_handler.h"
#include "characters/qm_skel_anim.h"
#include "context/client_data.h"
#include "context/hud/cd_hud_display.h"
#include "context/level/cd_level_info.h"
#include "context/mission/cd_daily_mission.h"
#include "context/user/cd_user.h"
#include "network/messages/quest_messages.h"
#include "network/messages/shared_records.h"
#include "runtime/base/members.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/message_names.h"
#include "runtime/engine/templates/described.h"
#include "ui_base/framework/modes/qm_ui_mode_window_getter.h"
#include "ui_base/kit/qm_ui_child_widget_align.h"
#include "ui/slots/activity/qm_ui_layout_reward_slot.h"
#include "ui/windows/mission/qm_mission_reward_flyout.h"

RT_RECORD(QmUIWindowDailyMissionResult, QmUIWindow, RT_FIELD(m_ObjectHandler), RT_FIELD(RewardScrollView),
          RT_FIELD(m_eachRewardSlots), RT_FIELD(m_eachRewardAlign))
QM_UI_WINDOW_REGISTER(WindowDailyMissionResult, Daily_Mission_Result, QmUIWindowDailyMissionResult)

using Quenmar::GameData::Ref_RewardType;
using RowData = QmUILayoutRewardSlot::ItemSlotData;

namespace {

// The repeating animation runs here: the window's own show and hide actions stop its routines.
class QmMissionResultAnimationHost : public rt::Component {};

// The amount that decides between fixed rows and list: itemCnt for items, statusValue for the four
// status types, and 0 for any other type, which therefore never counts.
int64_t Amount(const Reward& r) {
  switch (static_cast<Ref_RewardType>(r.rewardType)) {
    case Ref_RewardType::EXP:
    case Ref_RewardType::GOLD:
    case Ref_RewardType::HEART:
    case Ref_RewardType::CASH: return r.statusValue;
    case Ref_RewardType::ITEM: return r.itemCnt;
    default: return 0;
  }
}

}  // namespace

// One list of button methods feeds both the name registration and the binding in the constructor,
// so a new button handler is added here once.
#define QM_UI_DAILY_MISSION_RESULT_METHODS(X) X(OnButton_MissionResultWindow)
RT_MESSAGE_NAMES(QmUIDailyMissionResultMessages, QM_UI_DAILY_MISSION_RESULT_METHODS)
RT_REGISTER_MESSAGE_NAMES(QM_UI_DAILY_MISSION_RESULT_METHODS)

QmUIWindowDailyMissionResult::QmUIWindowDailyMissionResult() {
  RT_MESSAGE_METHODS(QmUIDailyMissionResultMessages, QM_UI_DAILY_MISSION_RESULT_METHODS);
  // The handler takes no argument and reads the answer from the context, so TotalRewardRes must be
  // set before the signal is raised.
  m_totalRewardTaken = CDDailyMissionMain::Get()->OnTotalRewardTaken().Connect(
      [this] { ShowMissionResultWindow(CDDailyMissionMain::Get()->TotalRewardRes.get()); });
}

QmUIWindowDailyMissionResult::~QmUIWindowDailyMissionResult() = default;

void QmUIWindowDailyMissionResult::OnAwakeUI() {
  m_animationHost = GetGameObject()->AddComponent<QmMissionResultAnimationHost>();
  // The child named Row becomes the list's template only when no template was set up beforehand;
  // an existing one is left as it is.
  if (RewardScrollView && RewardScrollView->m_LayoutBasePrefab.empty())
    if (rt::GameObject* row = RewardScrollView->GetGameObject()->FindChild("Row"))
      if (auto* slot = row->GetComponent<QmUILayoutRewardSlot>()) {
        RewardScrollView->m_LayoutBasePrefab.push_back({rt::Ref<QmUILayoutDrawItem>(slot), 0, 0, 0});
        RewardScrollView->InitBasePrefab(true);
      }
}

void QmUIWindowDailyMissionResult::ShowMissionResultWindow(const ReceiveCompleteMissionRewardRes* data) {
  ReleaseHud();  // a result shown again before closing gives the HUD its last totals first
  // A private copy, because the rewards are read again when the window closes. A null answer
  // leaves resData empty: nothing is applied and no reward is laid out.
  resData = data ? std::make_shared<ReceiveCompleteMissionRewardRes>(*data) : nullptr;
  if (resData) ApplyAnswer();
  UpdateLayout();
  ShowWindow(this);
  if (m_animationHost) {
    // Without this stop, showing a second result before closing would leave two loops running and
    // play the animation twice per interval.
    m_animationHost->StopAllRoutines();
    m_animationHost->StartRoutine(AnimationLoop());
  }
}

// The answer is applied at once (level, experience, wallet, inventory), while the HUD counters
// it touches stay held so they count up when the fly-outs leave at closing.
void QmUIWindowDailyMissionResult::ApplyAnswer() {
  CDUser* user = ClientData::MyUser();
  // Level and experience are set before the reward list is checked, so they arrive even when the
  // answer carries no list.
  if (user && user->LevelInfo) user->LevelInfo->SetByDB(resData->userLevel, resData->userExp);
  if (!resData->givenRewards) return;
  for (const auto& given : *resData->givenRewards) {
    if (!given || !given->reward) continue;
    const Reward& reward = *given->reward;
    const auto type = static_cast<Ref_RewardType>(reward.rewardType);
    // The freeze must come before the amount is added below, or the counter could show the new
    // total before its fly-out leaves.
    QmMissionRewardFlyOut::Freeze(type);
    m_hudHeld = true;
    if (type == Ref_RewardType::ITEM) {
      if (user) user->SetByReward_Orvik(*given);
    } else {
      QmMissionRewardFlyOut::AddToWallet(type, reward.statusValue);
    }
  }
}

void QmUIWindowDailyMissionResult::ReleaseHud() {
  // Closing can call this from several hooks. The first call clears the flag and the later ones
  // return here, so each hold is ended once.
  if (!m_hudHeld) return;
  m_hudHeld = false;
  CDHudDisplay::SettingEnd();
}

rt::Routine QmUIWindowDailyMissionResult::AnimationLoop() {
  rt::Ref<QmUIWindowDailyMissionResult> self(this);
  while (self) {
    // Runs before the first wait, so the calls fall at about 0, 5 and 10 seconds into the loop.
    self->SetAnimation();
    rt::WaitForSeconds wait{kAnimationSeconds};
    co_await wait;
  }
}

void QmUIWindowDailyMissionResult::SetAnimation() {
  ++m_animationCalls;
  if (m_ObjectHandler)
    m_ObjectHandler->SettingStartAnimInfo("happy01", "", static_cast<int32_t>(QmSkelAnimRecordPlayer::ePlayType::AutoSetting), false,
                                          "");
}

// Drops empty entries, so UpdateLayout can dereference every pointer it gets; without an answer
// the result is empty.
std::vector<std::shared_ptr<Reward>> QmUIWindowDailyMissionResult::Rewards() const {
  std::vector<std::shared_ptr<Reward>> rewards;
  if (resData && resData->givenRewards)
    for (const auto& given : *resData->givenRewards)
      if (given && given->reward) rewards.push_back(given->reward);
  return rewards;
}

// The rows show what the server's answer gave, the same rewards that are applied.
void QmUIWindowDailyMissionResult::UpdateLayout() {
  const std::vector<std::shared_ptr<Reward>> rewards = Rewards();
  int counted = 0;
  // Each comparison adds 0 or 1, so this counts rewards, not amounts: 100 gold, 0 cash and 2 of an
  // item give 2, which selects the fixed rows.
  for (const auto& r : rewards) counted += Amount(*r) > 0;
  if (counted < 3) {
    if (m_eachRewardAlign) {
      size_t next = 0;
      for (const auto& r : rewards) {
        if (next >= m_eachRewardSlots.size()) break;
        auto data = std::dynamic_pointer_cast<RowData>(CreateItemSlotData(*r));
        // A reward without row data does not use up a slot, so the next one moves up and no gap
        // appears.
        if (!data) continue;
        if (QmUILayoutRewardSlot* row = m_eachRewardSlots[next++].Get()) {
          row->SetData(*data);
          row->GetGameObject()->SetActive(true);
        }
      }
      // Slots left over may still show an earlier result, so they are hidden before the
      // realignment.
      for (; next < m_eachRewardSlots.size(); ++next)
        if (m_eachRewardSlots[next]) m_eachRewardSlots[next]->GetGameObject()->SetActive(false);
      m_eachRewardAlign->ReAlign();
    }
    // Rows of an earlier list must go, or GetLayoutObject would find them for this result's
    // fly-outs.
    LayoutItems.clear();
    if (RewardScrollView) RewardScrollView->ClearLayout(false);
  } else if (RewardScrollView) {
    QmUILayoutScrollView::Records records;
    for (const auto& r : rewards)
      if (auto data = CreateItemSlotData(*r)) records.push_back(std::move(data));
    // Emptied first, so that a layout call that returns nothing leaves no old rows behind.
    LayoutItems.clear();
    auto laidOut = RewardScrollView->AutoSettingLayout(false, static_cast<int>(records.size()), &records);
    if (laidOut) LayoutItems = std::move(*laidOut);
    RewardScrollView->RefreshScrollView(true, false);
  }
  // This test and the next are exact opposites, so one count never turns on both list and fixed
  // rows.
  if (RewardScrollView) RewardScrollView->GetGameObject()->SetActive(counted > 2);
  if (m_eachRewardAlign) m_eachRewardAlign->GetGameObject()->SetActive(counted < 3);
}

std::shared_ptr<QmUILayoutItem::DrawData> QmUIWindowDailyMissionResult::CreateItemSlotData(const Reward& reward) const {
  const auto type = static_cast<Ref_RewardType>(reward.rewardType);
  if (type == Ref_RewardType::ITEM) {
    if (reward.itemCnt < 1) return nullptr;
    auto item = std::make_shared<UserStackItem>();
    item->itemId = reward.itemId;
    item->count = reward.itemCnt;
    // RowData is filled by position: heart first, cash second, item third, experience fifth, gold
    // eighth as a float. A heart reward of 5 thus becomes RowData(5, 0, ...) with the other
    // amounts at zero.
    return std::make_shared<RowData>(0, 0, item, nullptr, 0, nullptr, 0, 0.0f, 0, true);
  }
  if (reward.statusValue < 1) return nullptr;
  const int32_t v = reward.statusValue;
  switch (type) {
    case Ref_RewardType::EXP: return std::make_shared<RowData>(0, 0, nullptr, nullptr, v, nullptr, 0, 0.0f, 0, true);
    case Ref_RewardType::GOLD:
      return std::make_shared<RowData>(0, 0, nullptr, nullptr, 0, nullptr, 0, static_cast<float>(v), 0, true);
    case Ref_RewardType::HEART: return std::make_shared<RowData>(v, 0, nullptr, nullptr, 0, nullptr, 0, 0.0f, 0, true);
    case Ref_RewardType::CASH: return std::make_shared<RowData>(0, v, nullptr, nullptr, 0, nullptr, 0, 0.0f, 0, true);
    default: return std::make_shared<RowData>(0, 0, nullptr, nullptr, 0, nullptr, 0, 0.0f, 0, true);
  }
}

rt::GameObject* QmUIWindowDailyMissionResult::GetLayoutObject(int32_t rewardType, int32_t itemId) const {
  // The first row that matches wins, so two gold rewards in one answer both start from the same
  // row. Experience has no case below and gets none.
  for (const auto& item : LayoutItems) {
    if (!item) continue;
    auto data = item->GetDrawData<RowData>();
    QmUILayoutDrawItem* row = item->GetDrawItem();
    if (!data || !row) continue;
    switch (static_cast<Ref_RewardType>(rewardType)) {
      case Ref_RewardType::GOLD:
        if (data->gold > 0) return row->GetGameObject();
        break;
      case Ref_RewardType::HEART:
        if (data->heart > 0) return row->GetGameObject();
        break;
      case Ref_RewardType::CASH:
        if (data->cash > 0) return row->GetGameObject();
        break;
      case Ref_RewardType::ITEM:
        if (data->item && data->item->itemId == itemId) return row->GetGameObject();
        break;
      default: break;
    }
  }
  return nullptr;
}

void QmUIWindowDailyMissionResult::OnHideActionStart() {
  // Must run before the release below, so the counters are let go only once the fly-outs have been
  // started.
  if (resData && resData->givenRewards)
    for (const auto& given : *resData->givenRewards)
      if (given) AddTotalReward(*given);
  CDDailyMissionMain::Get()->ShowDailyMissionIcon(false);
  ReleaseHud();
}

void QmUIWindowDailyMissionResult::AddTotalReward(const GivenReward& givenReward) {
  if (!givenReward.reward) return;
  const Reward& r = *givenReward.reward;
  const auto type = static_cast<Ref_RewardType>(r.rewardType);
  // Null while the fixed rows are in use, since LayoutItems is empty then; the window's own object
  // is passed along as well.
  rt::GameObject* from = GetLayoutObject(r.rewardType, r.itemId);
  QmMissionRewardFlyOut::Fly(type, r.itemId, type == Ref_RewardType::ITEM ? r.itemCnt : r.statusValue, from,
                             GetGameObject());
}

void QmUIWindowDailyMissionResult::OnButton_MissionResultWindow() {
  // Ends only the animation and switches to the room; the HUD hold is left to the hide and destroy
  // hooks.
  if (m_animationHost) m_animationHost->StopAllRoutines();
  QmUIMode::Begin(eQmUIMode::Room, QmUIMode::useWindowTask);
  CDDailyMissionMain::Get()->ShowDailyMissionIcon(false);
}

void QmUIWindowDailyMissionResult::OnHideAfter() {
  // Does nothing after a normal hide start; it covers a hide that never went through
  // OnHideActionStart.
  ReleaseHud();
  LayoutItems.clear();
  if (RewardScrollView) RewardScrollView->ClearLayout(false);
}

// Covers a window destroyed without being hidden, which would otherwise leave the HUD counters
// frozen.
void QmUIWindowDailyMissionResult::OnDestroyUI() { ReleaseHud(); }
