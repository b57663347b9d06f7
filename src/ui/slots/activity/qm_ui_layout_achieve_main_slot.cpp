/*
 * Fills one pooled row of the achievement list and reports a tap on its reward button. A spawn
 * stops the old countdown, reads the row's record and picks one of four sub states: claimable,
 * secret, time-limited or normal. A limited achievement in its last hour also starts a routine
 * that rewrites the time label until the end. That routine and the fill share one watch, so the
 * label is written again only when the shown seconds change. Claims leave through one static
 * signal that carries the achievement's id.
 */
#include "ui/slots/activity/qm_ui_layout_achieve_main_slot.h"

#include <cmath>
#include <string>

#include "context/achievement/cd_achievement.h"
#include "context/util/qm_util_price.h"
#include "context/util/qm_util_widget_kit.h"
#include "foundation/util/qm_util_time.h"
#include "gamedata/access/qm_string.h"
#include "gamedata/items/item_data.h"
#include "gamedata/world/achieve_info_table.h"
#include "network/qm_network.h"
#include "runtime/base/format.h"
#include "runtime/base/members.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/message_names.h"
#include "runtime/engine/templates/component_types.h"
#include "runtime/engine/templates/described.h"
#include "runtime/ui/controls/ui_progress_bar.h"
#include "runtime/ui/sprites/ui_sprite.h"
#include "runtime/ui/widgets/ui_label.h"
#include "ui_base/shared/qm_ui_sub_state.h"
#include "ui/slots/common/qm_slot_indicator.h"
#include "ui/slots/common/qm_slot_record.h"

using namespace Quenmar::GameData;

// A pooled copy is made from this description, so the widget references, colours and sub state are
// listed. The achievement id, the indicator flag, the timer and the watch are set while the row
// runs and are left out.
RT_RECORD(QmUILayoutAchieveMainSlot, QmUILayoutDrawItem, RT_FIELD(Slot_Body), RT_FIELD(Icon_Medal), RT_FIELD(Label_Title),
          RT_FIELD(Label_Info), RT_FIELD(Icon_RewardType), RT_FIELD(Icon_RewardItem), RT_FIELD(Sprite_BG_Price),
          RT_FIELD(Label_PriceValue), RT_FIELD(Label_BadgeAmount), RT_FIELD(Progress_Status),
          RT_FIELD(Label_Status_Value), RT_FIELD(Label_TimeInfo), RT_FIELD(Label_Title_Limit),
          RT_FIELD(Label_Info_Limit), RT_FIELD(Icon_Medal_Complete), RT_FIELD(Label_Title_Complete),
          RT_FIELD(Label_Info_Complete), RT_FIELD(Btn_GetReward), RT_FIELD(Label_Hidden_Title),
          RT_FIELD(Label_Hidden_Reward), RT_FIELD(Widget_reward_info), RT_FIELD(Sprite_gauge_fg),
          RT_FIELD(ColorTimeNormal), RT_FIELD(ColorTimeAlarm), RT_FIELD(SubState))
RT_COMPONENT(QmUILayoutAchieveMainSlot)

#define QM_ACHIEVE_MAIN_SLOT_MESSAGES(X) X(OnClickGetReward)
RT_MESSAGE_NAMES(QmAchieveMainSlotMessages, QM_ACHIEVE_MAIN_SLOT_MESSAGES)
RT_REGISTER_MESSAGE_NAMES(QM_ACHIEVE_MAIN_SLOT_MESSAGES)

namespace {

constexpr int32_t kTextTimeOver = 1068;
constexpr int64_t kAlarmSeconds = 3600;

void Show(rt::Component* c, bool on) {
  if (c) c->GetGameObject()->SetActive(on);
}
void SetText(const rt::Ref<rt::ui::UILabel>& label, const std::string& text) {
  if (label) label->SetText(text);
}
void SetSprite(const rt::Ref<rt::ui::UISprite>& sprite, const std::string& name) {
  if (sprite) sprite->SetSpriteName(name);
}
std::string TimeOverText() { return QmString::Get(static_cast<Ref_GameString>(kTextTimeOver)).value_or(""); }

}  // namespace

// Truncates toward zero: 0.4 seconds past the end gives 0, and 5.4 seconds past gives -5. Only a
// whole second past the end turns negative.
int64_t QmUILayoutAchieveMainSlot::SecondsLeft(int64_t endMs) {
  const rt::DateTime end = QmUtil::UnixTimeStampToDateTime(endMs);
  return static_cast<int64_t>(std::trunc((end - QmNetwork::CalculateServerUtcNow()).TotalSeconds()));
}

eQmLayoutSpawnResult QmUILayoutAchieveMainSlot::OnSpawnedDrawItem(QmUILayoutItem* owner) {
  QmUILayoutDrawItem::OnSpawnedDrawItem(owner);
  UpdateIndicator();
  // The row may still run the countdown of the achievement it showed before, which would write
  // into the label filled below.
  StopTimer();
  const auto data = QmSlotRecord::Exact<ItemSlotData>(*this);
  if (data && data->m_AchieveSetInfo) {
    mAchieveId = data->m_AchieveSetInfo->m_AchievementId;
    SetAchieveMainSlot(*data->m_AchieveSetInfo);
  }
  // Asked for even without a record, after the texts that can change the row's size are in place.
  EventExecuteUpdateInfo();
  return eQmLayoutSpawnResult::None;
}

void QmUILayoutAchieveMainSlot::OnDespawnedDrawItem() {
  QmUILayoutDrawItem::OnDespawnedDrawItem();
  StopTimer();
  isShowIndicator = false;
  if (Slot_Body) QmSlotIndicator::Clear(Slot_Body.Get());
}

void QmUILayoutAchieveMainSlot::StopTimer() {
  // The handle is emptied in both cases, so IsTimerRunning answers false right after this call.
  if (timer_.IsRunning()) StopRoutine(timer_);
  timer_ = {};
}

void QmUILayoutAchieveMainSlot::UpdateIndicator(const TIndicatorOption* tutorialOption) {
  const auto data = QmSlotRecord::Exact<ItemSlotData>(*this);
  if (!Slot_Body) return;
  if (data && data->m_IndicatorOption != eQmIndicatorOption::None) {
    // The record keeps its option: the window's focus step decides when it goes.
    eQmIndicatorOption option = data->m_IndicatorOption;
    QmSlotIndicator::Show(Slot_Body.Get(), option, tutorialOption);
    isShowIndicator = true;
    return;
  }
  isShowIndicator = false;
  QmSlotIndicator::Clear(Slot_Body.Get());
}

// The order of the tests decides the state. Claimable comes first, so a secret achievement shows
// its name and reward once it can be claimed; after that a secret one is masked whether or not it
// has a time limit.
void QmUILayoutAchieveMainSlot::SetAchieveMainSlot(CDAchievementInfo& info) {
  const DBC_AchieveInfoTable* row = info.AchievementData();
  if (!row) return;
  auto hidden = [&] {
    if (SubState) SubState->SetState(eQmUISubState::Achievement_Hidden, true);
    // A pooled row may have shown another achievement: none of it stays on a secret one.
    SetText(Label_Title, "");
    SetText(Label_Info, "");
    SetText(Label_PriceValue, "");
    SetSprite(Icon_RewardItem, "");
    SetSprite(Icon_RewardType, "");
    Show(Label_BadgeAmount.Get(), false);
    SetSprite(Icon_Medal, "icon_medal_hidden");
    if (Progress_Status) Progress_Status->SetValue(0);
    SetText(Label_Status_Value, "?");
  };
  // Once the reward is taken this no longer holds, and the row falls through to the limited or
  // normal form.
  if (info.IsEnableComplete && !info.RewardComplete) {
    if (SubState) SubState->SetState(eQmUISubState::Achievement_Complete, true);
    SetSprite(Icon_Medal_Complete, row->IconId());
    SetText(Label_Title_Complete, row->AchieveName());
    SetText(Label_Info_Complete, row->AchieveDescription());
    SetReward(info);
    return;
  }
  if (info.IsUseTimeLimit) {
    if (row->IsSecret()) {
      // Returning here skips SetTimeLimit, so a secret achievement starts no countdown, and skips
      // the progress lines below, which would overwrite the question mark.
      hidden();
      return;
    }
    if (SubState) SubState->SetState(eQmUISubState::Achievement_Limited, true);
    SetTimeLimit(info);
  } else {
    if (SubState) SubState->SetState(eQmUISubState::Achievement_Normal, true);
    // The time label is also written by the limited form, so a reused row must lose that text
    // here.
    SetText(Label_TimeInfo, "");
    if (row->IsSecret()) {
      hidden();
      return;
    }
    SetSprite(Icon_Medal, row->IconId());
    SetText(Label_Title, row->AchieveName());
    SetText(Label_Info, row->AchieveDescription());
    SetReward(info);
  }
  // Reached by the normal and limited forms of an achievement that is not secret. Progress of 1234
  // out of 5000 reads "1,234 / 5,000".
  if (Progress_Status) Progress_Status->SetValue(info.GetProgressValue());
  SetText(Label_Status_Value, rt::Format("{0:#,0} / {1:#,0}", {info.ProgressValue, info.CompleteValue}));
}

void QmUILayoutAchieveMainSlot::SetTimeLimit(const CDAchievementInfo& info) {
  // AchievementData is not a const method, hence the cast; nothing is written through the result
  // here.
  const DBC_AchieveInfoTable* row = const_cast<CDAchievementInfo&>(info).AchievementData();
  SetText(Label_Title_Limit, row ? row->AchieveName() : "");
  SetText(Label_Info_Limit, row ? row->AchieveDescription() : "");
  // The watch starts from the count shown; past the end the seconds come truncated as before.
  const rt::DateTime end = QmUtil::UnixTimeStampToDateTime(info.mEndLimitTime);
  remainWatch_.Reset();
  remainWatch_.Moved(end);
  // The sign matters below: a negative count selects the time-over text, so an ended watch is
  // replaced by the signed difference.
  const int64_t s = remainWatch_.Ended() ? SecondsLeft(info.mEndLimitTime) : remainWatch_.Seconds();
  SetText(Label_TimeInfo, QmUtil::GetLabelTime(static_cast<int>(s), false));
  // Both bounds are included. 3600 seconds gives the alarm colour and a running countdown; 3601
  // gives the normal colour and a count written once for this fill.
  if (s >= 0 && s <= kAlarmSeconds) {
    if (Label_TimeInfo) Label_TimeInfo->SetColor(ColorTimeAlarm);
    timer_ = StartRoutine(TimeLimitTimer(rt::Ref<QmUILayoutAchieveMainSlot>(this), info.mEndLimitTime));
  } else {
    if (Label_TimeInfo) Label_TimeInfo->SetColor(ColorTimeNormal);
    // Replaces the count written above, which has no meaning for a negative number.
    if (s < 0) SetText(Label_TimeInfo, TimeOverText());
  }
  SetReward(info);
}

rt::Routine QmUILayoutAchieveMainSlot::TimeLimitTimer(rt::Ref<QmUILayoutAchieveMainSlot> self, int64_t endMs) {
  const rt::DateTime end = QmUtil::UnixTimeStampToDateTime(endMs);
  // SetTimeLimit writes the label before it starts the routine, so this is the width of the count
  // already on screen.
  int width = self && self->Label_TimeInfo ? self->Label_TimeInfo->width() : 0;
  while (true) {
    rt::WaitForSeconds tick{0.1f};
    co_await tick;
    // Fetched again after each wait, since the row or its label can go away while the routine
    // sleeps.
    QmUILayoutAchieveMainSlot* row = self.Get();
    if (!row || !row->Label_TimeInfo) co_return;
    // Looked at every tick, made again only when the whole seconds (or the end) moved: below one
    // second left is such a move, so the end comes on the same tick as ever.
    if (!row->remainWatch_.Moved(end)) continue;
    const int64_t s = row->remainWatch_.Seconds();
    // With less than one second left the count is over: the alarm colour is taken back, the
    // time-over text stays, and the routine ends by itself.
    if (s < 1) {
      row->Label_TimeInfo->SetColor(row->ColorTimeNormal);
      row->Label_TimeInfo->SetText(TimeOverText());
      co_return;
    }
    row->Label_TimeInfo->SetText(QmUtil::GetLabelTime(s, false));
    // A new layout is requested only when the text's width changes, not for each second written.
    if (row->Label_TimeInfo->width() != width) {
      width = row->Label_TimeInfo->width();
      row->EventExecuteUpdateInfo();
    }
  }
}

// Shared by the claimable, limited and normal forms. Currencies show their amount in the price
// label, while an item hides the price background and shows its count on the badge.
void QmUILayoutAchieveMainSlot::SetReward(const CDAchievementInfo& info) {
  const DBC_AchieveInfoTable* row = const_cast<CDAchievementInfo&>(info).AchievementData();
  if (!row) return;
  SetText(Label_PriceValue, rt::Format("{0:#,0}", {row->RewStatusValue()}));
  Show(Sprite_BG_Price.Get(), true);
  switch (row->RewType) {
    case Ref_RewardType::GOLD:
    case Ref_RewardType::HEART:
    case Ref_RewardType::CASH:
      Show(Label_BadgeAmount.Get(), false);
      if (Icon_RewardItem) QmUtil::SetRewardIcon(Icon_RewardItem.Get(), row->RewType, false);
      if (Icon_RewardType) QmUtil::SetRewardIcon(Icon_RewardType.Get(), row->RewType, true);
      break;
    case Ref_RewardType::ITEM:
      // Undoes the line before the switch, which shows the background for the other reward types.
      Show(Sprite_BG_Price.Get(), false);
      if (const DBC_ItemData* item = DBC_ItemData::GetData(row->RewItemId(), false)) {
        if (Icon_RewardItem) QmUtil::SetSpriteInfo(Icon_RewardItem.Get(), item->AtlasType, item->IconId());
        SetText(Label_BadgeAmount, std::to_string(row->RewItemCnt()));
        // A single item carries no number: a count of 1 hides the badge, 3 shows "3".
        Show(Label_BadgeAmount.Get(), row->RewItemCnt() > 1);
      }
      break;
    default: break;
  }
}

namespace {
// One signal serves all rows, so a listener tells them apart by the id it receives.
rt::Signal<void(int32_t)> g_GetReward;
}  // namespace

rt::Sink<void(int32_t)> QmUILayoutAchieveMainSlot::OnGetReward() { return g_GetReward.GetSink(); }

void QmUILayoutAchieveMainSlot::OnClickGetReward() {
  const auto data = QmSlotRecord::Exact<ItemSlotData>(*this);
  // A tap after the reward was taken raises nothing. The row does not mark the reward as taken
  // itself; that flag belongs to the shared achievement info.
  if (!data || !data->m_AchieveSetInfo || data->m_AchieveSetInfo->RewardComplete) return;
  g_GetReward.Raise(mAchieveId);
}

bool QmUILayoutAchieveMainSlot::OnMessage(std::string_view name, const std::any& arg) {
  if (name == QmAchieveMainSlotMessages::OnClickGetReward) {
    OnClickGetReward();
    return true;
  }
  return QmUILayoutDrawItem::OnMessage(name, arg);
}

// Must accept the same names as OnMessage, so a message added there belongs here too.
bool QmUILayoutAchieveMainSlot::HandlesMessage(std::string_view name) const {
  return name == QmAchieveMainSlotMessages::OnClickGetReward || QmUILayoutDrawItem::HandlesMessage(name);
}
