/*
 * Works out which items a step needs and where they can be had, then moves the player there or
 * shows the places to pick from. The three openings store their kind and items in
 * isMissionShortCut, mStepInfo and itemIdlist and meet in Open, which gets a bit mask of places
 * from the quick-move seam and acts on it. A place picked in the window comes back as a signal to
 * QuickMoveTo. Both paths read the stored fields, so these must be set before Open is called.
 */
#include "ui/windows/quest/qm_ui_window_quest_step_shortcut.h"

#include <bit>

#include "context/character/cd_char.h"
#include "context/client_data.h"
#include "context/quest/cd_quest.h"
#include "context/quest/cd_quest_windows.h"
#include "context/user/cd_user.h"
#include "gamedata/items/item_data.h"
#include "gamedata/world/daily_mission_info_table.h"
#include "gamedata/world/farm_data.h"
#include "gamedata/world/quest_step_table.h"
#include "gamedata/world/step_type.h"
#include "gamedata/world/world_enums.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/message_names.h"
#include "runtime/engine/templates/component_types.h"
#include "runtime/engine/templates/described.h"
#include "ui_base/framework/handlers/qm_ui_tab_handlers.h"
#include "ui_base/framework/modes/qm_ui_mode.h"
#include "ui_base/framework/modes/qm_ui_mode_window_getter.h"
#include "ui_base/kit/displays/qm_ui_item_icon.h"
#include "ui_base/kit/qm_ui_child_widget_align.h"
#include "context/quest/cd_quest_window_asks.h"
#include "ui/windows/quest/qm_quest_item_quick_move.h"
#include "ui/windows/item/qm_get_item_mgr.h"
#include "foundation/ui_services/qm_ui_services.h"

using Quenmar::GameData::DBC_DailyMissionInfoTable;
using Quenmar::GameData::DBC_FarmData;
using Quenmar::GameData::DBC_ItemData;
using Quenmar::GameData::DBC_QuestStepTable;
using Quenmar::GameData::DBC_StepType;
using Quenmar::GameData::Ref_StepType;
using Quenmar::GameData::Type_ShortcutType;

RT_RECORD(QmUIWindowQuestStepShortcut, QmUIWindow, RT_FIELD(StepIcon))
QM_UI_WINDOW_REGISTER(WindowQuestStepShortcut, Quest_Step_ShortCut, QmUIWindowQuestStepShortcut)

#define QM_UI_QUEST_STEP_SHORTCUT_METHODS(X) X(OnClickClose)
RT_MESSAGE_NAMES(QmUIQuestStepShortcutMessages, QM_UI_QUEST_STEP_SHORTCUT_METHODS)
RT_REGISTER_MESSAGE_NAMES(QM_UI_QUEST_STEP_SHORTCUT_METHODS)

namespace {

constexpr int32_t kBoyCharId = 200;
// The highest place that is moved to without asking. A lone bit above it, such as 8192, fails
// IsSingleMove and so opens the window.
constexpr int32_t kLastSingleMove = 4096;
constexpr float kReAlignDelay = 0.02f;  // CashShop: LuckyBox and FarmAmpoule alone still ask

int32_t MyCharId() {
  const CDUser* me = ClientData::MyUser();
  return me && me->Char ? me->Char->Char_ID() : 0;
}

// The sign and range are checked before the bit test: 4096 passes, 6 (4 + 2) holds two places and
// fails, and 0 or a negative value fails before the cast to unsigned.
bool IsSingleMove(int32_t bits) { return bits > 0 && bits <= kLastSingleMove && std::has_single_bit(static_cast<uint32_t>(bits)); }

}  // namespace

QmUIWindowQuestStepShortcut::QmUIWindowQuestStepShortcut() {
  RT_MESSAGE_METHODS(QmUIQuestStepShortcutMessages, QM_UI_QUEST_STEP_SHORTCUT_METHODS);
}

QmUIWindowQuestStepShortcut* QmUIWindowQuestStepShortcut::Get() { return QmUIMode::WindowQuestStepShortcut(); }

bool QmUIWindowQuestStepShortcut::IsGenderGirl(const DBC_QuestStepTable& row) {
  return CDQuest::IsGenderGirl(row, MyCharId());
}

// The mission flag is checked first because a mission leaves mStepInfo empty and brings its own
// kind. For a quest or retention step the kind is found from the step's row through DBC_StepType,
// and a gap anywhere on that path gives NONE.
Type_ShortcutType QmUIWindowQuestStepShortcut::GetShortCutType() const {
  if (isMissionShortCut) return missionShortCutType;
  const DBC_QuestStepTable* row = mStepInfo ? mStepInfo->StepData() : nullptr;
  const DBC_StepType* kind = row ? DBC_StepType::GetData(static_cast<int32_t>(row->StepType), false) : nullptr;
  return kind ? kind->ShortcutType : Type_ShortcutType::NONE;
}

const DBC_ItemData* QmUIWindowQuestStepShortcut::GetItemData() const {
  return itemIdlist.empty() ? nullptr : DBC_ItemData::GetData(itemIdlist.front(), false);
}

// Replaces the list, which may end up empty: an upgrade target or farm that is not found adds
// nothing, while the default case takes the value as an item id without looking it up.
void QmUIWindowQuestStepShortcut::SetItemID(int32_t stepType, int32_t value) {
  itemIdlist.clear();
  switch (static_cast<Ref_StepType>(stepType)) {
    case Ref_StepType::UPGRADE_ITEM: {
      // The items one upgrades from: the same group, a lower grade.
      const DBC_ItemData* target = DBC_ItemData::GetData(value, false);
      // The value is the item to be made. For a grade 3 target the grade 1 and 2 items of its
      // group are collected; the target itself and higher grades are left out.
      const DBC_ItemData::List* all = target ? DBC_ItemData::GetAll() : nullptr;
      if (!all) return;
      for (const DBC_ItemData* item : *all)
        if (item && item->ItemGroupId() == target->ItemGroupId() && item->ItemId() != value &&
            item->Grade() < target->Grade())
          itemIdlist.push_back(item->ItemId());
      return;
    }
    case Ref_StepType::START_FARMING:
      // Here the value is a farm id, not an item id; the farm's item goes into the list, and a
      // farm with no items adds nothing.
      if (const DBC_FarmData* farm = DBC_FarmData::GetData(value, false); farm && !farm->GetItemIdArray.empty())
        itemIdlist.push_back(farm->ItemId());
      return;
    default: itemIdlist.push_back(value); return;
  }
}

void QmUIWindowQuestStepShortcut::OpenStepShortCut(std::shared_ptr<CDQuestStepInfo> stepInfo, const CDQuestStep& step) {
  OpenQuestStep(Source::Quest, std::move(stepInfo), step);
}

void QmUIWindowQuestStepShortcut::OpenStepShortCut_Retention(std::shared_ptr<CDQuestStepInfo> stepInfo,
                                                             const CDQuestStep& step) {
  OpenQuestStep(Source::Retention, std::move(stepInfo), step);
}

void QmUIWindowQuestStepShortcut::OpenQuestStep(Source source, std::shared_ptr<CDQuestStepInfo> stepInfo,
                                                const CDQuestStep& step) {
  // The row is read before stepInfo is moved into mStepInfo. Without a row the call changes
  // nothing, and the fields keep the state of the last opening.
  const DBC_QuestStepTable* row = stepInfo ? stepInfo->StepData() : nullptr;
  if (!row) return;
  isMissionShortCut = false;
  mStepInfo = std::move(stepInfo);
  const bool girl = IsGenderGirl(*row);
  // Item and description follow the same gender choice. With Value1 at 101 and Value6 at 201, the
  // girl's step asks for 101 and the other one for 201.
  const int32_t value = girl ? row->Value1() : row->Value6();
  SetItemID(static_cast<int32_t>(row->StepType), value);
  const std::string& desc = girl ? row->StepDesc() : row->StepDescMale();
  // A retention row has no quest title above the step: the step's text stands in both places.
  std::string title = source == Source::Quest ? CDQuestMain::Get()->QuestTitle().value_or("") : desc;
  Open(source, static_cast<int32_t>(row->StepType),
       {std::move(title), desc, step.ProgressValue(), step.ComplateValue(), value});
}

void QmUIWindowQuestStepShortcut::OpenStepShortCut_Mission(const DBC_DailyMissionInfoTable& row,
                                                           Type_ShortcutType shortCutType, int32_t progressValue,
                                                           int32_t completeValue) {
  // A mission has no gender choice here: Value1 is used for everyone, and the quest step of an
  // earlier opening is let go.
  isMissionShortCut = true;
  missionShortCutType = shortCutType;
  mStepInfo.reset();
  SetItemID(static_cast<int32_t>(row.StepType), row.Value1());
  Open(Source::Mission, static_cast<int32_t>(row.StepType),
       {row.StepDesc(), row.MissionDesc().empty() ? row.StepDesc() : row.MissionDesc(), progressValue, completeValue,
        row.Value1()});
}

void QmUIWindowQuestStepShortcut::Open(Source source, int32_t stepType, const Shown& shown) {
  const bool startFarming = static_cast<Ref_StepType>(stepType) == Ref_StepType::START_FARMING;
  const QmQuestItemQuickMove& sources = QuestItemQuickMoveSeam().Get();
  // An unset seam counts as no places, so the call then ends below without a window.
  const int32_t bits = sources ? sources(itemIdlist, stepType) : 0;
  CDQuestStepShortcut* context = CDQuestStepShortcut::Get();
  context->SetQuickMove(bits, startFarming);
  if (bits == 0) return;  // nowhere to get it
  if (IsSingleMove(bits)) {
    if (source == Source::Quest) CDQuestWindowAsks::Get().OutQuestNpc();
    std::vector<int32_t> ids;
    // An upgrade hands over all the lower-grade items. Other kinds hand over the first item only,
    // and only if the item table knows it; otherwise the move gets an empty list.
    if (GetShortCutType() == Type_ShortcutType::UPGRADESHORTCUT) ids = itemIdlist;
    else if (GetItemData()) ids = {itemIdlist.front()};
    QmGetItemMgr::OnClickQuickMove(bits, ids);
    return;
  }
  ShowWindow();
  context->SetQuestTitle(shown.title);
  context->SetStepDesc(shown.desc);
  context->SetProgressValue(shown.progress);
  context->SetComplateValue(shown.complete);
  // For an upgrade the icon shows the target item from shown.value, not the lower-grade items in
  // itemIdlist. With an empty list the icon is left as it was.
  if (QmUIItemIcon* icon = StepIcon.Get(); icon && !itemIdlist.empty()) {
    // A farm-start step's value names a farm, every other one an item.
    icon->SetItem(shown.value, startFarming ? Ref_IconDataType::FARM : Ref_IconDataType::ITEM, nullptr);
  }
  EventExecuteUpdateInfo();
  // The offered places close up once the bindings have shown and hidden them.
  Invoke("ReAlignPlaces", kReAlignDelay, [this] {
    for (QmUIChildWidgetAlign* align : GetGameObject()->GetComponentsInChildren<QmUIChildWidgetAlign>(true))
      align->ReAlign();
  });
}

void QmUIWindowQuestStepShortcut::OnShowBefore() {
  QmUIWindow::OnShowBefore();
  ListenWhileShown(QmUIGetItemHandler::OnQuestQuickMove().Connect([this](int32_t quickMove) { QuickMoveTo(quickMove); }));
}

void QmUIWindowQuestStepShortcut::QuickMoveTo(int32_t quickMove) {
  // The opening's source is not stored, so here the quest window being on screen decides whether
  // the NPC goes out.
  if (QmUiServices::IsWindowShown(eQmWindowType::Quest_main)) CDQuestWindowAsks::Get().OutQuestNpc();
  // A copy, so that cutting it to one item leaves itemIdlist whole for the next press: {11, 12,
  // 13} is passed in full for an upgrade and as {11} otherwise.
  std::vector<int32_t> ids = itemIdlist;
  // An upgrade moves to every item; any other step to its first item's row only.
  if (GetShortCutType() != Type_ShortcutType::UPGRADESHORTCUT && ids.size() > 1) ids.resize(1);
  QmGetItemMgr::OnClickQuickMove(quickMove, ids);
}

void QmUIWindowQuestStepShortcut::OnShowAfter() {
  QmUIWindow::OnShowAfter();
  SetContext(std::shared_ptr<rt::binding::Context>(std::shared_ptr<void>(), CDQuestStepShortcut::Get()));
}
