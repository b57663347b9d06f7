/*
 * Sends granted rewards to the HUD's fly-out panel and fills the reward widgets that several quest
 * windows have in common. These are free functions without state: the caller brings the panel, the
 * window, the icon list or the quest context, and keeps the running fly-out index.
 * QmFreeRewardSlot picks a slot number for the two slot setters; its answer 3 is refused by
 * QmSetQuestRewardLook, and by QmShowRewardItemIcon as long as the list has no more than three
 * icons.
 */
#include "ui/windows/quest/qm_reward_fly_out.h"

#include <string>

#include "context/client_data.h"
#include "context/inventory/cd_inventory.h"
#include "context/level/cd_level_info.h"
#include "context/profile/cd_profile.h"
#include "context/quest/cd_quest_windows.h"
#include "context/quest/qm_reward_action_info.h"
#include "context/user/cd_user.h"
#include "field_overlay/qm_ui_panel_result_obj_mgr.h"
#include "gamedata/items/item_data.h"
#include "gamedata/world/npc_data.h"
#include "gamedata/world/zone_list.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/transform.h"
#include "ui_base/kit/displays/qm_ui_item_slot.h"

using Quenmar::GameData::DBC_ItemData;
using Quenmar::GameData::DBC_NpcData;
using Quenmar::GameData::DBC_ZoneList;
using Quenmar::GameData::Ref_PriceType;
using Quenmar::GameData::Ref_RewardType;

// The total is read from the player's records during the call, so the reward must be applied to
// them first. Gold raised from 100 to 150 flies as amount 50 with total 150. A missing player or
// record gives total 0.
void QmFlyRewardAction(QmUIPanelResultObjMgr& flyer, const RewardActionInfo& f, rt::GameObject* window,
                       int32_t& index) {
  const CDUser* me = ClientData::MyUser();
  const CDProfile* profile = me ? me->Profile.get() : nullptr;
  rt::GameObject* start = f.Obj_position.Get() ? f.Obj_position.Get() : window;
  // With neither object there is no start position; the reward is skipped and `index` stays as it
  // was.
  if (!start) return;
  const rt::Vector3 from = start->GetTransform()->Position();
  switch (f.rewardType) {
    case Ref_RewardType::EXP:
      flyer.AddExp(f.itemAmount, me && me->LevelInfo ? me->LevelInfo->UserExp() : 0, index, false, from);
      break;
    case Ref_RewardType::GOLD:
      flyer.AddPrice(Ref_PriceType::GOLD, f.itemAmount, profile ? profile->Gold() : 0, index, false, from);
      break;
    case Ref_RewardType::HEART:
      flyer.AddPrice(Ref_PriceType::HEART, f.itemAmount, profile ? profile->Heart() : 0, index, false, from);
      break;
    case Ref_RewardType::CASH:
      flyer.AddPrice(Ref_PriceType::CASH, f.itemAmount, profile ? profile->Cash() : 0, index, false, from);
      break;
    case Ref_RewardType::ITEM:
      flyer.AddItem(f.itemid, f.itemAmount, me && me->Inventory ? me->Inventory->GetStackItemCount(f.itemid) : 0,
                    index, false, from);
      break;
    // Friendship and zone rewards end here too: they have no flight.
    default:
      break;
  }
}

void QmShowRewardGroup(rt::GameObject* group) {
  if (!group) return;
  // Only direct children are switched on; deeper objects keep their own active flag.
  for (int i = 0; i < group->GetTransform()->ChildCount(); ++i)
    group->GetTransform()->GetChild(i)->GetGameObject()->SetActive(true);
}

void QmEmptyRewardIcons(const std::vector<rt::Ref<QmUIBaseItemSlotInfo>>& icons) {
  for (const rt::Ref<QmUIBaseItemSlotInfo>& icon : icons)
    if (QmUIBaseItemSlotInfo* i = icon.Get()) i->EmptySlot();
}

// Tested in order, so ids 7, 0, 0 give slot 1.
int QmFreeRewardSlot(int32_t first, int32_t second, int32_t third) {
  return first == 0 ? 0 : second == 0 ? 1 : third == 0 ? 2 : 3;
}

void QmShowRewardItemIcon(const std::vector<rt::Ref<QmUIBaseItemSlotInfo>>& icons, int slot, int32_t itemId,
                          int32_t count) {
  // The sign is tested before the cast, which would turn -1 into a huge index.
  if (slot < 0 || static_cast<size_t>(slot) >= icons.size()) return;
  if (QmUIBaseItemSlotInfo* icon = icons[static_cast<size_t>(slot)].Get()) {
    icon->SetItemSlot(itemId, count, nullptr);
    // No model view here: a furniture reward shows its icon.
    icon->ShowModelOrIcon(nullptr, DBC_ItemData::GetData(itemId, false), nullptr);
  }
}

void QmSetQuestRewardLook(CDQuestMain& main, Ref_RewardType type, int slot, int32_t npcId, int32_t zoneId) {
  if (slot < 0 || slot > 2) return;
  if (type == Ref_RewardType::GOODFEELING) {
    const DBC_NpcData* npc = DBC_NpcData::GetData(npcId, false);
    // An id without a table row writes empty strings, so the look of an earlier reward does not
    // stay in the slot.
    const std::string icon = npc ? npc->NpcIcon() : std::string();
    if (slot == 0) main.SetRewNpcIcon1(icon);
    else if (slot == 1) main.SetRewNpcIcon2(icon);
    else main.SetRewNpcIcon3(icon);
  } else if (type == Ref_RewardType::ZONE) {
    const DBC_ZoneList* zone = DBC_ZoneList::GetData(zoneId, false);
    const std::string name = zone ? zone->Name() : std::string();
    const std::string icon = zone ? zone->IconId() : std::string();
    if (slot == 0) main.SetFieldName1(name), main.SetFieldIconName1(icon);
    else if (slot == 1) main.SetFieldName2(name), main.SetFieldIconName2(icon);
    else main.SetFieldName3(name), main.SetFieldIconName3(icon);
  }
}

rt::ui::UISprite* QmCurrencyRewardSprite(Ref_RewardType type, rt::ui::UISprite* exp, rt::ui::UISprite* gold,
                                         rt::ui::UISprite* heart, rt::ui::UISprite* cash) {
  // An item or zone type would also get the cash sprite, so callers sort those out beforehand.
  return type == Ref_RewardType::EXP ? exp : type == Ref_RewardType::GOLD ? gold : type == Ref_RewardType::HEART ? heart : cash;
}
