/*
 * Builds the rows of the home screen's quest list from the player's quest log and keeps them
 * current. UpdateQuestList turns the log's order into QuestInfoList, then into the draw data the
 * scroll view is filled from. It runs when the window shows, when the list is opened and when the
 * log signals a change, and it does nothing unless the sub state is QuestOpen. The open state
 * therefore has to be set before a rebuild is asked for.
 */
#include "ui/windows/quest/qm_ui_window_room_quest.h"

#include "context/client_data.h"
#include "context/quest/cd_quest.h"
#include "context/user/cd_user.h"
#include "gamedata/world/quest_step_table.h"
#include "gamedata/world/world_enums.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/message_names.h"
#include "runtime/engine/templates/component_types.h"
#include "runtime/engine/templates/described.h"
#include "runtime/ui/controls/ui_progress_bar.h"
#include "runtime/ui/panels/ui_panel.h"
#include "ui_base/framework/modes/qm_ui_mode.h"
#include "ui_base/framework/modes/qm_ui_mode_window_getter.h"
#include "ui_base/kit/qm_ui_layout_scroll_view.h"
#include "ui_base/shared/qm_ui_sub_state.h"
#include "ui/slots/activity/qm_ui_layout_quest_slot.h"
#include "context/quest/cd_quest_window_asks.h"
#include "ui/windows/qm_window_ask_open.h"

using Quenmar::GameData::DBC_QuestStepTable;
using Quenmar::GameData::Ref_StepType;

RT_RECORD(QmUIWindowRoomQuest, QmUIWindow, RT_FIELD(QuestSlotLayout), RT_FIELD(ListRect), RT_FIELD(UISubState),
          RT_FIELD(m_QuestSlotProgressBar), RT_FIELD(QuestTypeMain), RT_FIELD(QuestTypeSub), RT_FIELD(QuestTypeEvent))
QM_UI_WINDOW_REGISTER(WindowRoomQuest, Room_Hud_Quest, QmUIWindowRoomQuest)

#define QM_UI_ROOM_QUEST_METHODS(X) X(UpdateQuestList) X(OnClcikQuestListOpen) X(OnClcikQuestListClose) X(UpdateStepInfo)
RT_MESSAGE_NAMES(QmUIRoomQuestMessages, QM_UI_ROOM_QUEST_METHODS)
RT_REGISTER_MESSAGE_NAMES(QM_UI_ROOM_QUEST_METHODS)

namespace {

// Null while there is no user or no quest log, so each caller checks the result.
CDQuest* Quests() {
  CDUser* me = ClientData::MyUser();
  return me ? me->Quest.get() : nullptr;
}

}  // namespace

QmUIWindowRoomQuest::QmUIWindowRoomQuest() { RT_MESSAGE_METHODS(QmUIRoomQuestMessages, QM_UI_ROOM_QUEST_METHODS); }

QmUIWindowRoomQuest* QmUIWindowRoomQuest::Get() { return QmUIMode::WindowRoomQuest(); }

void QmUIWindowRoomQuest::OnAwakeUI() {
  // The list's look follows only its own buttons, not the window's showing.
  if (QmUISubState* state = UISubState.Get()) state->IgnoreWindowShowHideAction = true;
}

// The state is told by its name, so this is false until a first state has been set, and also when
// there is no UISubState.
bool QmUIWindowRoomQuest::IsListOpenState() const {
  const QmUISubState* state = UISubState.Get();
  return state && state->LastSubStateName() == rt::EnumName(eQmUISubState::QuestOpen);
}

// While the list is closed, QuestInfoList and LayoutItems keep what the last rebuild left in them.
// Without a quest log an open list is still rebuilt, and comes out empty.
void QmUIWindowRoomQuest::UpdateQuestList() {
  if (!UISubState.Get() || !IsListOpenState()) return;
  QuestInfoList.clear();
  if (CDQuest* quests = Quests())
    for (int32_t id : quests->GetRoomQuestOrder())
      if (std::shared_ptr<CDQuestInfo> quest = quests->GetQuestInfo(id)) QuestInfoList.push_back(std::move(quest));
  LayoutItems.clear();
  // One Owner serves all the rows of this rebuild, giving them the type colours and the way to
  // open a quest.
  auto owner = std::make_shared<QmUILayoutQuestSlot::Owner>();
  owner->main = QuestTypeMain;
  owner->sub = QuestTypeSub;
  owner->event = QuestTypeEvent;
  owner->openQuest = [](int32_t questId) {
    QmOpenByAsk(CDQuestWindowAsks::Get().ShowQuestById, questId);
  };
  for (const std::shared_ptr<CDQuestInfo>& quest : QuestInfoList)
    LayoutItems.push_back(std::make_shared<QmUILayoutQuestSlot::ItemSlotData>(quest, ListRect.Get(), owner));
  if (QmUILayoutScrollView* list = QuestSlotLayout.Get()) {
    list->ClearLayout(false);
    list->AutolayoutItemPrefabNum = 0;
    // LayoutItems is a member, so the data whose address the list receives outlives this call.
    list->AutoSettingLayout(false, static_cast<int>(LayoutItems.size()), &LayoutItems);
    list->RefreshScrollView(true, false);
  }
  EventExecuteUpdateInfo();
}

void QmUIWindowRoomQuest::OnClcikQuestListOpen() {
  if (QmUISubState* state = UISubState.Get()) state->SetState(eQmUISubState::QuestOpen, false);
  UpdateQuestList();
}

void QmUIWindowRoomQuest::OnClcikQuestListClose() {
  // The list is marked closed before the log updates, so a change signal raised by that update
  // would rebuild nothing.
  if (QmUISubState* state = UISubState.Get()) state->SetState(eQmUISubState::QuestClose, false);
  if (CDQuest* quests = Quests()) quests->UpdateQuestState();
}

// Counts the items again for the give-item steps of the quests last listed. The steps are held by
// shared pointers, so other holders of the same step see the new values. The rows are not rebuilt
// here.
void QmUIWindowRoomQuest::UpdateStepInfo() {
  const CDUser* me = ClientData::MyUser();
  if (!me) return;
  for (const std::shared_ptr<CDQuestInfo>& quest : QuestInfoList) {
    if (!quest) continue;
    for (const std::shared_ptr<CDQuestStepInfo>& step : quest->QuestStepInfoList) {
      const DBC_QuestStepTable* row = step ? step->StepData() : nullptr;
      if (!row || step->StepType != static_cast<int32_t>(Ref_StepType::GIVE_ITEM)) continue;
      const int32_t count = me->GetItemCurrentCount(row->Value1(), true, true, false);
      // An unchanged count skips both writes. With Value2 at 10, a rise from 8 to 12 marks the
      // step complete, and a drop to 7 clears the mark again.
      if (count == step->ProgressValue) continue;
      step->ProgressValue = count;
      step->IsGiveTypeComplete = count >= row->Value2();
    }
  }
}

// If there is no user or quest log at this moment nothing is connected, and changes go unheard
// until the next show.
void QmUIWindowRoomQuest::OnShowBefore() {
  QmUIWindow::OnShowBefore();
  // The quest log tells its changes while the window shows.
  if (CDUser* user = ClientData::MyUser(); user && user->Quest)
    ListenWhileShown(user->Quest->OnUpdateQuestList().Connect([this] { UpdateQuestList(); }));
}

// The state is picked only while its name is still empty, so later shows keep the list as the
// player left it. The give-item steps are updated before UpdateQuestList so that the rows are
// built after that update.
void QmUIWindowRoomQuest::OnShowAfter() {
  QmUIWindow::OnShowAfter();
  // The list starts open.
  if (QmUISubState* state = UISubState.Get(); state && state->LastSubStateName().empty())
    state->SetState(eQmUISubState::QuestOpen, true);
  if (CDQuest* quests = Quests()) quests->UpdateStepTypeGiveItem();
  UpdateQuestList();
}
