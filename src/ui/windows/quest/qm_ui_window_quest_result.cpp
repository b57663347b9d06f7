/*
 * Shows what a finished quest gave and sends those rewards flying to the HUD on the way out.
 * SetQuestInfo drives it: it resets the shared CDQuestMain record, writes title, text and NPC,
 * then passes the rewards to AddRewardEntry. That method feeds two outputs, the record the window
 * displays and RewardActionInfos, the list kept for the flight. OnHideActionStart plays that list
 * when bRewardAction is set, so ClickClose has to run before the window starts to hide. Free
 * display slots are read back from the record, so rewards can be added only after the reset.
 */
#include "ui/windows/quest/qm_ui_window_quest_result.h"

#include <algorithm>

#include "characters/handler/qm_object_handler.h"
#include "characters/qm_skel_anim.h"
#include "context/character/cd_char.h"
#include "context/client_data.h"
#include "context/hud/cd_hud_display.h"
#include "context/inventory/cd_inventory.h"
#include "context/level/cd_level_info.h"
#include "context/profile/cd_profile.h"
#include "context/quest/cd_quest_windows.h"
#include "context/user/cd_user.h"
#include "field_overlay/qm_ui_panel_result_obj_mgr.h"
#include "foundation/ui_services/qm_util_modes.h"
#include "gamedata/access/qm_string.h"
#include "gamedata/items/item_data.h"
#include "gamedata/world/npc_data.h"
#include "gamedata/world/quest_info_table.h"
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
#include "ui_base/kit/displays/qm_ui_item_slot.h"
#include "ui/windows/quest/qm_quest_window_steps.h"
#include "ui/windows/quest/qm_reward_fly_out.h"
#include "ui_base/framework/window_manager/qm_ui_global_window_mgr.h"

using Quenmar::GameData::DBC_NpcData;
using Quenmar::GameData::DBC_QuestInfoTable;
using Quenmar::GameData::QmString;
using Quenmar::GameData::QmTableReward;
using Quenmar::GameData::Ref_PriceType;
using Quenmar::GameData::Ref_RewardType;

RT_RECORD(QmUIWindowQuestResult, QmUIWindow, RT_FIELD(ObjectHandlerNpc), RT_FIELD(RewardItems), RT_FIELD(RewardItemIcon),
          RT_FIELD(Sprite_Reward_Gold), RT_FIELD(Sprite_Reward_Cash), RT_FIELD(SPrite_Reward_Heart),
          RT_FIELD(SPrite_Reward_Exp), RT_FIELD(obj_Reward_Item1), RT_FIELD(obj_Reward_Item2),
          RT_FIELD(obj_Reward_Item3), RT_FIELD(obj_Reward_npc1), RT_FIELD(obj_Reward_npc2), RT_FIELD(obj_Reward_npc3),
          RT_FIELD(obj_Reward_field1), RT_FIELD(obj_Reward_field2), RT_FIELD(obj_Reward_field3))
QM_UI_WINDOW_REGISTER(WindowQuestResult, Quest_Result, QmUIWindowQuestResult)

#define QM_UI_QUEST_RESULT_METHODS(X) X(ClickClose) X(OnButton_Close)
RT_MESSAGE_NAMES(QmUIQuestResultMessages, QM_UI_QUEST_RESULT_METHODS)
RT_REGISTER_MESSAGE_NAMES(QM_UI_QUEST_RESULT_METHODS)

QmUIWindowQuestResult::QmUIWindowQuestResult() { RT_MESSAGE_METHODS(QmUIQuestResultMessages, QM_UI_QUEST_RESULT_METHODS); }

QmUIWindowQuestResult* QmUIWindowQuestResult::Get() { return QmUIMode::WindowQuestResult(); }

void QmUIWindowQuestResult::OnAwakeUI() {
  QmShowRewardGroup(RewardItems.Get());
  // The shared pointer is built on an empty owner, so it points at the CDQuestMain record without
  // counting references to it or ever deleting it.
  SetContext(std::shared_ptr<rt::binding::Context>(std::shared_ptr<void>(), CDQuestMain::Get()));
}

void QmUIWindowQuestResult::OnShowBefore() {
  // The quest window, by its type.
  QmUIGlobalWindowMgr* mgr = QmUIGlobalWindowMgr::Get();
  if (QmUIWindow* main = mgr ? mgr->GetWindow(eQmWindowType::Quest_main) : nullptr; main && main->IsShowWindow())
    QmUIWindow::CloseWindow(main);
  // Cleared on each show; otherwise a close by the button would leave the flag set, and the next
  // result would fly its rewards however it was closed.
  bRewardAction = false;
}

void QmUIWindowQuestResult::OnButton_Close() {
  // The flag goes up before CloseWindow because OnHideActionStart reads it; raised later, the hide
  // could start without the flight.
  ClickClose();
  CloseWindow();
  if (QmUtil::IsExistModeNow({eQmUIMode::Quest})) QmUIMode::End(eQmUIMode::Quest, QmUIMode::useWindowTask);
}

void QmUIWindowQuestResult::SetQuestInfo(int32_t questId, const std::vector<std::shared_ptr<GivenReward>>* rewards) {
  ShowWindow();
  OnShowBefore();  // the show callback's part that the filling relies on
  CDQuestMain* main = CDQuestMain::Get();
  // Reset before the first AddRewardEntry, which picks its slots by what this record already
  // holds; an earlier quest's rewards would otherwise take up the places.
  main->DataInit();
  QmEmptyRewardIcons(RewardItemIcon);
  const DBC_QuestInfoTable* row = DBC_QuestInfoTable::GetData(questId, false);
  // A quest without its row shows no title, text or NPC of an earlier one.
  main->SetRewDesc(std::string());
  main->SetQuestTitle(std::string());
  main->SetNpcName(std::string());
  if (row) {
    main->SetRewDesc(QmString::GetWithFormat(row->RewDesc()));
    main->SetQuestTitle(row->QuestTitle());
    if (const DBC_NpcData* npc = DBC_NpcData::GetData(row->ReqNpcId(), false)) main->SetNpcName(npc->NpcName());
    if (QmObjectHandler* view = ObjectHandlerNpc.Get()) {
      // The NPC and its starting animation are both set before the respawn below, since the new
      // object is to start with them.
      view->SetNpc(row->ReqNpcId());
      if (!row->RewNpcAnim().empty()) view->StartAniState = row->RewNpcAnim();
      view->DespawnObject(true);  // the NPC comes in again with its reward animation
      view->SpawnObject();
    }
  }
  RewardActionInfos.clear();
  // Only a null list falls back to the table. A list that is present but empty counts as an
  // answer: the window then shows no rewards at all.
  if (rewards) {
    const bool boy = QmQuestPlayerIsBoy();
    for (const std::shared_ptr<GivenReward>& given : *rewards) {
      const Reward* r = given ? given->reward.get() : nullptr;
      if (!r) continue;
      const auto type = static_cast<Ref_RewardType>(r->rewardType);
      // The male item is used only when the reward asks for a gender check and the player is a
      // boy; in the other three combinations itemId stands.
      const int32_t item = r->genderCheck && boy ? r->itemIdForMale : r->itemId;
      AddRewardEntry(type, r->statusValue, item, r->itemCnt, r->gfNpcId, r->gfValue, r->zoneId, r->buffedValue);
      SetBuffDisplay(type, r->buffedValue);
    }
  } else if (row) {
    for (int slot = 1; slot <= 3; ++slot) {
      // Table slots are numbered from 1 to 3, unlike the widget slots, which count from 0. The
      // table carries no buff, so 0 is passed.
      const QmTableReward t = Quenmar::GameData::QmQuestReward(*row, slot, QmQuestPlayerIsBoy());
      AddRewardEntry(t.type, t.amount, t.itemId, t.itemCount, t.npcId, t.gfValue, t.zoneId, 0);
    }
  }
  EventExecuteUpdateInfo();
}

// Keeps the shown amount and the flown amount apart. With value 100 and buff 20 the record gets
// 100, SetBuffDisplay shows the 20 separately, and the flight entry carries 120.
void QmUIWindowQuestResult::AddRewardEntry(Ref_RewardType type, int32_t value, int32_t itemId, int32_t itemCnt,
                                           int32_t npcId, int32_t gfValue, int32_t zoneId, int32_t buff) {
  CDQuestMain* main = CDQuestMain::Get();
  RewardActionInfo entry(type, itemId, value + buff, 0, nullptr);
  QmTableReward shown{type, value, itemId, itemCnt, npcId, gfValue, zoneId};
  // Shared by zones, friendship and items. A slot of 3 or more means all three places are taken:
  // the reward is then not displayed and its entry keeps no start widget, but it is still recorded
  // for the flight.
  const auto place = [&](int slot, const rt::Ref<rt::ui::UIWidget>* widgets) {
    if (slot >= 3 || !main->AddReward(shown)) return;
    QmSetQuestRewardLook(*main, type, slot, npcId, zoneId);
    if (rt::ui::UIWidget* w = widgets[slot].Get()) entry.Obj_position = w->GetGameObject();
  };
  switch (type) {
    case Ref_RewardType::EXP:
    case Ref_RewardType::GOLD:
    case Ref_RewardType::HEART:
    case Ref_RewardType::CASH: {
      main->AddReward(shown);  // the amount without the buff
      if (rt::ui::UISprite* sprite = QmCurrencyRewardSprite(type, SPrite_Reward_Exp.Get(), Sprite_Reward_Gold.Get(),
                                                            SPrite_Reward_Heart.Get(), Sprite_Reward_Cash.Get()))
        entry.Obj_position = sprite->GetGameObject();
      break;
    }
    case Ref_RewardType::ZONE: {
      const rt::Ref<rt::ui::UIWidget> fields[3] = {obj_Reward_field1, obj_Reward_field2, obj_Reward_field3};
      place(QmFreeRewardSlot(main->Field1(), main->Field2(), main->Field3()), fields);
      break;
    }
    case Ref_RewardType::GOODFEELING: {
      entry.npcID = npcId;
      const rt::Ref<rt::ui::UIWidget> npcs[3] = {obj_Reward_npc1, obj_Reward_npc2, obj_Reward_npc3};
      place(QmFreeRewardSlot(main->RewNpcId1(), main->RewNpcId2(), main->RewNpcId3()), npcs);
      break;
    }
    case Ref_RewardType::ITEM: {
      entry.itemAmount = itemCnt;
      // Read once, before place fills that slot. With the first item place taken this gives 1,
      // which serves both obj_Reward_Item2 and the icon; read again afterwards it would point one
      // place further.
      const int slot = QmFreeRewardSlot(main->RewItemId1(), main->RewItemId2(), main->RewItemId3());
      const rt::Ref<rt::ui::UIWidget> items[3] = {obj_Reward_Item1, obj_Reward_Item2, obj_Reward_Item3};
      place(slot, items);
      if (slot < 3) QmShowRewardItemIcon(RewardItemIcon, slot, itemId, itemCnt);
      break;
    }
    // Other types display nothing and get no start widget, yet they still join the flight list
    // below.
    default: break;
  }
  RewardActionInfos.push_back(std::move(entry));
}

// Gold and experience are the only types with a buff display. A buff of 0 or less hides it and
// stores 0, so a buff of -5 never appears as a negative number.
void QmUIWindowQuestResult::SetBuffDisplay(Ref_RewardType type, int32_t buff) {
  CDQuestMain* main = CDQuestMain::Get();
  if (type == Ref_RewardType::GOLD) {
    main->SetIsShowRewBuffGold(buff > 0);
    main->SetRewBuffGold(std::max(0, buff));
  } else if (type == Ref_RewardType::EXP) {
    main->SetIsShowRewBuffExp(buff > 0);
    main->SetRewBuffExp(std::max(0, buff));
  }
}

void QmUIWindowQuestResult::OnHideActionStart() {
  QmUIWindow::OnHideActionStart();
  if (bRewardAction) {
    QmUIPanelResultObjMgr* flyer = QmUIPanelResultObjMgr::Get();
    for (const RewardActionInfo& f : RewardActionInfos) {
      if (!flyer) break;
      // Starts at 0 again for each reward, so it does not count through the whole list.
      int32_t index = 0;
      QmFlyRewardAction(*flyer, f, GetGameObject(), index);
    }
  }
  // The completion froze the counters; they are released however the window closes.
  CDHudDisplay::SettingEnd();
}
