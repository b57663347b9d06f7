/*
 * Fills a pooled quest row from its record and counts the time down while the quest is in its last
 * hour. A spawn first stops the countdown left from the row's previous quest, then SetSlotInfo
 * sets the NPC, colours, tags, gauge and time text, and starts UpdateExpireTime if the alarm range
 * is reached. Both read the time through remainWatch_, which has to be set before the routine
 * starts. Despawning removes the NPC and stops the routine. A tap arrives as a message and ends in
 * the list owner's openQuest.
 */
#include "ui/slots/activity/qm_ui_layout_quest_slot.h"

#include <cmath>
#include <string>

#include "characters/control/qm_skel_anim_control.h"
#include "characters/handler/qm_object_handler.h"
#include "context/character/cd_char.h"
#include "context/client_data.h"
#include "context/quest/cd_quest.h"
#include "context/user/cd_user.h"
#include "foundation/util/qm_util_time.h"
#include "gamedata/access/qm_string.h"
#include "gamedata/world/quest_info_table.h"
#include "network/qm_network.h"
#include "runtime/base/members.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/message_names.h"
#include "runtime/engine/templates/component_types.h"
#include "runtime/engine/templates/described.h"
#include "runtime/ui/controls/ui_progress_bar.h"
#include "runtime/ui/panels/ui_panel.h"
#include "runtime/ui/sprites/ui_sprite.h"
#include "runtime/ui/widgets/ui_label.h"
#include "ui/slots/common/qm_slot_record.h"

using namespace Quenmar::GameData;

// Pooled copies are made from this description, so a new widget reference has to be listed here to
// point into the copy. The timer and the watch are left out because each spawn sets them up again.
RT_RECORD(QmUILayoutQuestSlot, QmUILayoutDrawItem, RT_FIELD(ObjectHandler), RT_FIELD(NpcShieldFg), RT_FIELD(NpcFg),
          RT_FIELD(eventTag), RT_FIELD(LeftTimeValue), RT_FIELD(WidgetRemainTime), RT_FIELD(TagTimeAlarm),
          RT_FIELD(TagClear), RT_FIELD(TagNew), RT_FIELD(GroupEvent), RT_FIELD(GaugeProgress), RT_FIELD(QuestGaugeFg),
          RT_FIELD(QuestType), RT_FIELD(QuestTypelabel), RT_FIELD(ColorTimeNormal), RT_FIELD(ColorTimeAlarm))
RT_COMPONENT(QmUILayoutQuestSlot)

#define QM_QUEST_SLOT_MESSAGES(X) X(OnDrawItemClick)
RT_MESSAGE_NAMES(QmQuestSlotMessages, QM_QUEST_SLOT_MESSAGES)
RT_REGISTER_MESSAGE_NAMES(QM_QUEST_SLOT_MESSAGES)

namespace {

constexpr int32_t kTextTimeOver = 1068;
// Inclusive upper end of the alarm range: 3600 seconds left raises the alarm, 3601 does not.
constexpr int64_t kAlarmSeconds = 3600;
const char* const kStandAnimation = "stand01";

void SetActive(const rt::Ref<rt::GameObject>& go, bool on) {
  if (go) go->SetActive(on);
}
// Like SetActive above, skips a widget that is not linked, so a layout may leave some out.
void Show(rt::Component* c, bool on) {
  if (c) c->GetGameObject()->SetActive(on);
}
std::string TimeOverText() { return QmString::Get(static_cast<Ref_GameString>(kTextTimeOver)).value_or(""); }

}  // namespace

// Types without a colour of their own come out white. That includes DAILYQUEST, which SetSlotInfo
// uses when the quest has no table row.
rt::Color QmUILayoutQuestSlot::Owner::TypeColour(Type_QuestType type) const {
  switch (type) {
    case Type_QuestType::MAINQUEST: return main;
    case Type_QuestType::SUBQUEST: return sub;
    case Type_QuestType::EVENTQUEST: return event;
    default: return rt::Color::White();
  }
}

// Truncation goes toward zero: 0.9 s left and 0.9 s past the end both give 0, and only a full
// second past the end gives -1. SetSlotInfo relies on that sign to tell a quest that is over from
// one still in the alarm range.
int64_t QmUILayoutQuestSlot::SecondsLeft(const CDQuestInfo& quest) {
  return static_cast<int64_t>(std::trunc((quest.endDateTime - QmNetwork::CalculateServerUtcNow()).TotalSeconds()));
}

// Static and given the quest itself, so the countdown can call it when its row is gone. A quest
// that can be completed stays in the list even after its time is over.
void QmUILayoutQuestSlot::RemoveUnlessCompletable(const std::shared_ptr<CDQuestInfo>& quest) {
  if (!quest || quest->IsEnableComplete) return;
  const CDUser* user = ClientData::MyUser();
  if (!user || !user->Quest) return;
  user->Quest->RemoveQuest(quest->m_QuestId);
  user->Quest->RefreshQuestList();
}

eQmLayoutSpawnResult QmUILayoutQuestSlot::OnSpawnedDrawItem(QmUILayoutItem* owner) {
  QmUILayoutDrawItem::OnSpawnedDrawItem(owner);
  StopTimer();
  const auto data = QmSlotRecord::Exact<ItemSlotData>(*this);
  if (data && data->mQuestInfo) SetSlotInfo(*data->mQuestInfo, data->Rect(), data->ListOwner());
  EventExecuteUpdateInfo();
  return eQmLayoutSpawnResult::None;
}

void QmUILayoutQuestSlot::OnDespawnedDrawItem() {
  QmUILayoutDrawItem::OnDespawnedDrawItem();
  RemoveNpc();
  StopTimer();
}

void QmUILayoutQuestSlot::RemoveNpc() {
  if (QmObjectHandler* npc = ObjectHandler.Get()) npc->DespawnObject(false);
}

void QmUILayoutQuestSlot::PlayNpcAnim(const std::string& anim) {
  if (QmObjectHandler* npc = ObjectHandler.Get())
    npc->SettingStartAnimInfo(anim, "", static_cast<int32_t>(QmSkelAnimControl::ePlayType::AutoSetting), false, "");
}

// Clears the handle even if the routine has already finished, so nothing of the old countdown
// stays with the row.
void QmUILayoutQuestSlot::StopTimer() {
  if (timer_.IsRunning()) StopRoutine(timer_);
  timer_ = {};
}

void QmUILayoutQuestSlot::SetSlotInfo(CDQuestInfo& quest, rt::ui::UIPanel* rect, const Owner* owner) {
  const DBC_QuestInfoTable* row = quest.QuestData();
  const Type_QuestType type = row ? row->QuestType : Type_QuestType::DAILYQUEST;
  if (QmObjectHandler* npc = ObjectHandler.Get()) {
    if (row) {
      npc->ClippingRectSecond = rt::Ref<rt::ui::UIRect>(rect);
      npc->SetNpc(row->ReqNpcId());
      // Asked before the spawn, so the body stands posed when it is fitted into the view; a
      // pooled row's next NPC stands rather than keep the last one's greeting.
      PlayNpcAnim(kStandAnimation);
      npc->SpawnObject();
    } else {
      // A pooled row may still hold the previous quest's NPC, so it is removed when there is none
      // to replace it.
      RemoveNpc();
    }
  }
  const rt::Color colour = owner ? owner->TypeColour(type) : rt::Color::White();
  for (const rt::Ref<rt::ui::UISprite>& sprite : {NpcFg, NpcShieldFg, QuestGaugeFg})
    if (sprite) sprite->SetColor(colour);
  Show(eventTag.Get(), type == Type_QuestType::EVENTQUEST);
  SetActive(QuestType, type == Type_QuestType::MAINQUEST);

  const CDUser* user = ClientData::MyUser();
  SetActive(TagNew, quest.IsNew);
  // The tag stays for as long as the quest is new, but the greeting plays once. The flag is
  // cleared on the quest, not on the row, so drawing the same quest again does not repeat it.
  if (quest.IsNew && quest.bNewAnim) {
    quest.bNewAnim = false;
    if (row) PlayNpcAnim(row->ReqNpcAnim());
    if (user && user->Quest) user->Quest->NewAnim(quest.m_QuestId);
  }
  // Being completable wins over being new: the new tag set above is switched off again and the
  // gauge is filled without asking for the progress value.
  if (quest.IsEnableComplete) {
    SetActive(TagClear, true);
    SetActive(TagNew, false);
    if (GaugeProgress) GaugeProgress->SetValue(1);
    if (quest.bClearAnim) {
      quest.bClearAnim = false;
      if (row) PlayNpcAnim(row->ReqNpcAnim());
      if (user && user->Quest) user->Quest->ClearAnim(quest.m_QuestId);
    }
  } else {
    SetActive(TagClear, false);
    Show(GaugeProgress.Get(), true);
    if (GaugeProgress) GaugeProgress->SetValue(quest.GetProgressValue());
  }
  // The group mark appears only when neither the new nor the clear tag applies.
  SetActive(GroupEvent, !quest.IsNew && !quest.IsEnableComplete && row && row->QuestGroupId() != 0);

  // An endLimitTime of 0 means the quest has no end. The time widgets are hidden explicitly, since
  // the row's last quest may have shown them.
  if (quest.endLimitTime == 0) {
    if (LeftTimeValue) LeftTimeValue->SetText("");
    Show(LeftTimeValue.Get(), false);
    Show(TagTimeAlarm.Get(), false);
    return;
  }
  Show(LeftTimeValue.Get(), true);
  // The watch starts from the count shown (GetRemainTime's text, from its reading); past the end
  // the seconds come truncated as before.
  remainWatch_.Reset();
  remainWatch_.Moved(quest.endDateTime);
  if (LeftTimeValue) LeftTimeValue->SetText(QmUtil::GetLabelTime(remainWatch_.Seconds(), false));
  // With 5400 s left the time is drawn once in the normal colour, with 1800 s left the alarm shows
  // and the countdown starts, and 5 s past the end SecondsLeft gives -5 and the time-over branch
  // below runs.
  const int64_t s = remainWatch_.Ended() ? SecondsLeft(quest) : remainWatch_.Seconds();
  if (s >= 0 && s <= kAlarmSeconds) {
    if (LeftTimeValue) LeftTimeValue->SetColor(ColorTimeAlarm);
    Show(TagTimeAlarm.Get(), true);
    const auto data = QmSlotRecord::Exact<ItemSlotData>(*this);
    // The routine gets the record's shared pointer because the quest reference received here
    // cannot be kept across its waits.
    timer_ = StartRoutine(UpdateExpireTime(rt::Ref<QmUILayoutQuestSlot>(this), data ? data->mQuestInfo : nullptr));
    return;
  }
  if (LeftTimeValue) LeftTimeValue->SetColor(ColorTimeNormal);
  Show(TagTimeAlarm.Get(), false);
  if (s < 0) {
    if (LeftTimeValue) LeftTimeValue->SetText(TimeOverText());
    const auto data = QmSlotRecord::Exact<ItemSlotData>(*this);
    RemoveUnlessCompletable(data ? data->mQuestInfo : nullptr);
  }
}

// Both parameters are taken by value so they live in the routine's frame across the waits. A
// reference would dangle once the caller returned.
rt::Routine QmUILayoutQuestSlot::UpdateExpireTime(rt::Ref<QmUILayoutQuestSlot> self,
                                                  std::shared_ptr<CDQuestInfo> quest) {
  if (!quest) co_return;
  // Remembered so the layout is refreshed only when the time text changes the widget's width, not
  // on each new second.
  int width = self && self->WidgetRemainTime ? self->WidgetRemainTime->width() : 0;
  while (true) {
    rt::WaitForSeconds tick{0.1f};
    co_await tick;
    // Fetched again after the wait, since the row may have been destroyed meanwhile.
    QmUILayoutQuestSlot* row = self.Get();
    if (!row) co_return;
    // Looked at every tick, made again only when the whole seconds (or the end) moved: below one
    // second left is such a move, so the end comes on the same tick as ever.
    if (!row->remainWatch_.Moved(quest->endDateTime)) continue;
    const int64_t s = row->remainWatch_.Seconds();
    if (s >= 1) {
      if (row->LeftTimeValue) row->LeftTimeValue->SetText(QmUtil::GetLabelTime(s, false));
      if (row->WidgetRemainTime && row->WidgetRemainTime->width() != width) {
        width = row->WidgetRemainTime->width();
        row->EventExecuteUpdateInfo();
      }
      continue;
    }
    // Less than a second is left: the row drops the alarm look and shows the time-over text for
    // one second before the quest is removed.
    if (row->LeftTimeValue) {
      row->LeftTimeValue->SetColor(row->ColorTimeNormal);
      row->LeftTimeValue->SetText(TimeOverText());
    }
    Show(row->TagTimeAlarm.Get(), false);
    rt::WaitForSeconds last{1.0f};
    co_await last;
    // The quest, not the row, leaves the list: the row may be gone or reused by now.
    RemoveUnlessCompletable(quest);
    co_return;
  }
}

void QmUILayoutQuestSlot::OnDrawItemClick() {
  const auto data = QmSlotRecord::Exact<ItemSlotData>(*this);
  if (!data || !data->mQuestInfo) return;
  // Hides only the tag on this row; the quest's IsNew is not changed here.
  if (data->mQuestInfo->IsNew) SetActive(TagNew, false);
  if (const Owner* owner = data->ListOwner(); owner && owner->openQuest) owner->openQuest(data->mQuestInfo->m_QuestId);
}

void QmUILayoutQuestSlot::Empty() { GetGameObject()->SetActive(false); }

bool QmUILayoutQuestSlot::OnMessage(std::string_view name, const std::any& arg) {
  if (name == QmQuestSlotMessages::OnDrawItemClick) {
    OnDrawItemClick();
    return true;
  }
  return QmUILayoutDrawItem::OnMessage(name, arg);
}

// Has to accept the same names as OnMessage, so a message added there is added here too.
bool QmUILayoutQuestSlot::HandlesMessage(std::string_view name) const {
  return name == QmQuestSlotMessages::OnDrawItemClick || QmUILayoutDrawItem::HandlesMessage(name);
}
