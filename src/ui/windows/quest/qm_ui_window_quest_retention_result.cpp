/*
 * Shows the extra reward and plays it out when the window closes. SetQuestRewardExtra shows the
 * window, resets it through OnShowBefore and passes each reward to AddRewardEntry, which writes it
 * to the shared CDQuestRetentionMain context for display and to RewardActionInfos for the flight.
 * OnHideActionStart later reads that list, but only when the close control has set bRewardAction.
 * The reset has to come before the filling, since it initialises the context again and empties the
 * icons.
 */
#include "ui/windows/quest/qm_ui_window_quest_retention_result.h"

#include "context/client_data.h"
#include "context/hud/cd_hud_display.h"
#include "context/inventory/cd_inventory.h"
#include "context/level/cd_level_info.h"
#include "context/profile/cd_profile.h"
#include "context/quest/cd_quest_windows.h"
#include "context/user/cd_user.h"
#include "context/util/qm_util_item.h"
#include "field_overlay/qm_ui_panel_result_obj_mgr.h"
#include "gamedata/items/item_data.h"
#include "gamedata/world/quest_reward_extra_table.h"
#include "gamedata/world/quest_rules.h"
#include "runtime/base/members.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/message_names.h"
#include "runtime/engine/templates/component_types.h"
#include "runtime/engine/templates/described.h"
#include "runtime/engine/transform.h"
#include "runtime/ui/sprites/ui_sprite.h"
#include "runtime/ui/widgets/ui_widget.h"
#include "ui_base/framework/modes/qm_ui_mode.h"
#include "ui_base/framework/modes/qm_ui_mode_window_getter.h"
#include "ui_base/framework/modes/qm_ui_window_stubs.h"
#include "ui_base/framework/window_manager/qm_ui_global_window_mgr.h"
#include "ui_base/kit/displays/qm_ui_item_slot.h"
#include "ui/windows/quest/qm_reward_fly_out.h"

using Quenmar::GameData::DBC_ItemData;
using Quenmar::GameData::DBC_QuestRewardExtraTable;
using Quenmar::GameData::QmTableReward;
using Quenmar::GameData::Ref_PriceType;
using Quenmar::GameData::Ref_RewardType;

RT_RECORD(QmUIWindowQuestRetentionResult, QmUIWindow, RT_FIELD(RewardItems), RT_FIELD(RewardItemIcon),
          RT_FIELD(Sprite_Reward_Gold), RT_FIELD(Sprite_Reward_Cash), RT_FIELD(SPrite_Reward_Heart),
          RT_FIELD(SPrite_Reward_Exp), RT_FIELD(obj_Reward_Item1), RT_FIELD(obj_Reward_Item2),
          RT_FIELD(obj_Reward_Item3))
QM_UI_WINDOW_REGISTER(WindowQuestRetentionResult, Quest_Retention_Result, QmUIWindowQuestRetentionResult)

#define QM_UI_RETENTION_RESULT_METHODS(X) X(ClickClose) X(OnButton_Close)
RT_MESSAGE_NAMES(QmUIRetentionResultMessages, QM_UI_RETENTION_RESULT_METHODS)
RT_REGISTER_MESSAGE_NAMES(QM_UI_RETENTION_RESULT_METHODS)

QmUIWindowQuestRetentionResult::QmUIWindowQuestRetentionResult() {
  RT_MESSAGE_METHODS(QmUIRetentionResultMessages, QM_UI_RETENTION_RESULT_METHODS);
}

QmUIWindowQuestRetentionResult* QmUIWindowQuestRetentionResult::Get() { return QmUIMode::WindowQuestRetentionResult(); }

void QmUIWindowQuestRetentionResult::OnAwakeUI() {
  QmShowRewardGroup(RewardItems.Get());
  // The shared pointer has no owner, so the window binds to the context without ever deleting it;
  // the context must outlive the binding.
  SetContext(std::shared_ptr<rt::binding::Context>(std::shared_ptr<void>(), CDQuestRetentionMain::Get()));
}

void QmUIWindowQuestRetentionResult::OnShowBefore() {
  // The retention list, by its type.
  QmUIGlobalWindowMgr* mgr = QmUIGlobalWindowMgr::Get();
  if (QmUIWindow* list = mgr ? mgr->GetWindow(eQmWindowType::Quest_Retention) : nullptr; list && list->IsShowWindow())
    QmUIWindow::CloseWindow(list);
  CDQuestRetentionMain::Get()->DataInit();
  QmEmptyRewardIcons(RewardItemIcon);
  // Back to false on each show, so a close that does not go through ClickClose flies nothing.
  bRewardAction = false;
}

// A non-null list wins even when it is empty: the table row is read only when rewards is null.
// With a null list and no row for groupId the window still shows, without entries. Null elements
// of the list are skipped.
void QmUIWindowQuestRetentionResult::SetQuestRewardExtra(int32_t groupId,
                                                         const std::vector<std::shared_ptr<GivenReward>>* rewards) {
  ShowWindow();
  OnShowBefore();  // the show callback's part that the filling relies on
  RewardActionInfos.clear();
  if (rewards) {
    for (const std::shared_ptr<GivenReward>& given : *rewards)
      if (const Reward* r = given ? given->reward.get() : nullptr)
        AddRewardEntry(static_cast<Ref_RewardType>(r->rewardType), r->statusValue, r->itemId, r->itemCnt);
  } else if (const DBC_QuestRewardExtraTable* row = DBC_QuestRewardExtraTable::GetData(groupId, false)) {
    // The row has three fixed places; one whose type is neither a currency nor an item is dropped
    // by AddRewardEntry.
    AddRewardEntry(row->RewType1, row->RewStatusValue1(), row->RewItemId1(), row->RewItemCnt1());
    AddRewardEntry(row->RewType2, row->RewStatusValue2(), row->RewItemId2(), row->RewItemCnt2());
    AddRewardEntry(row->RewType3, row->RewStatusValue3(), row->RewItemId3(), row->RewItemCnt3());
  }
  EventExecuteUpdateInfo();
}

void QmUIWindowQuestRetentionResult::AddRewardEntry(Ref_RewardType type, int32_t value, int32_t itemId,
                                                    int32_t itemCnt) {
  CDQuestRetentionMain* main = CDQuestRetentionMain::Get();
  RewardActionInfo entry(type, itemId, value, 0, nullptr);
  switch (type) {
    case Ref_RewardType::EXP:
    case Ref_RewardType::GOLD:
    case Ref_RewardType::HEART:
    case Ref_RewardType::CASH: {
      main->AddReward(QmTableReward{type, value, 0, 0, 0, 0, 0});
      if (rt::ui::UISprite* sprite = QmCurrencyRewardSprite(type, SPrite_Reward_Exp.Get(), Sprite_Reward_Gold.Get(),
                                                            SPrite_Reward_Heart.Get(), Sprite_Reward_Cash.Get()))
        entry.Obj_position = sprite->GetGameObject();
      break;
    }
    case Ref_RewardType::ITEM: {
      // A pet comes one at a time.
      const int32_t count = QmUtil::IsPetItem(DBC_ItemData::GetData(itemId, false)) ? 1 : itemCnt;
      // An itemCnt of 5 becomes 1 for a pet and stays 5 for other items; the context, the icon and
      // the flight entry all get this same count.
      entry.itemAmount = count;
      // The free place is looked up before AddReward, because adding the item may take that very
      // place. Index 1 means obj_Reward_Item2 and the second icon; 3 or more means no place is
      // left. The item then gets no icon and is not added to the context, but its entry still
      // joins RewardActionInfos.
      const int slot = QmFreeRewardSlot(main->RewItemId1(), main->RewItemId2(), main->RewItemId3());
      const rt::Ref<rt::ui::UIWidget> items[3] = {obj_Reward_Item1, obj_Reward_Item2, obj_Reward_Item3};
      if (slot < 3 && main->AddReward(QmTableReward{type, 0, itemId, count, 0, 0, 0})) {
        if (rt::ui::UIWidget* w = items[slot].Get()) entry.Obj_position = w->GetGameObject();
        QmShowRewardItemIcon(RewardItemIcon, slot, itemId, count);
      }
      break;
    }
    default: return;  // only currencies and items are extra rewards
  }
  RewardActionInfos.push_back(std::move(entry));
}

// bRewardAction must be set before the hide begins, which is why OnButton_Close calls ClickClose
// ahead of CloseWindow.
void QmUIWindowQuestRetentionResult::OnHideActionStart() {
  QmUIWindow::OnHideActionStart();
  if (bRewardAction) {
    QmUIPanelResultObjMgr* flyer = QmUIPanelResultObjMgr::Get();
    for (const RewardActionInfo& f : RewardActionInfos) {
      // Runs for each reward even when there is no flyer; only the flight is skipped then.
      CDHudDisplay::SettingBegin(f.rewardType);
      if (!flyer) continue;
      int32_t index = 0;
      QmFlyRewardAction(*flyer, f, GetGameObject(), index);
    }
  }
  // Stands outside the condition, so it runs on every hide, including one where no SettingBegin
  // was made.
  CDHudDisplay::SettingEnd();
}
