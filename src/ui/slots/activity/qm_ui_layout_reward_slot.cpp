/*
 * Shows one reward per row and hides the widgets that belong to the other kinds, because pooled
 * rows are filled again and again. Spawning hands the record to SetData, which walks a fixed chain
 * of reward kinds and draws the first one set. Items and pets can be shown through
 * m_ObjectHandler, and most other branches, like despawning, call RemoveModel to empty it. Amounts
 * of currency and experience may be multiplied for a returning player.
 */
#include "ui/slots/activity/qm_ui_layout_reward_slot.h"

#include <string>

#include "context/client_data.h"
#include "context/profile/cd_profile.h"
#include "context/user/cd_user.h"
#include "context/util/qm_util_price.h"
#include "context/util/qm_util_widget_kit.h"
#include "gamedata/items/item_data.h"
#include "gamedata/world/npc_data.h"
#include "network/messages/home_records.h"
#include "network/messages/shared_records.h"
#include "network/qm_server_constants.h"
#include "runtime/base/format.h"
#include "runtime/base/members.h"
#include "runtime/engine/templates/component_types.h"
#include "runtime/engine/templates/described.h"
#include "runtime/engine/game_object.h"
#include "runtime/ui/panels/ui_panel.h"
#include "runtime/ui/sprites/ui_sprite.h"
#include "runtime/ui/widgets/ui_label.h"
#include "ui_base/kit/displays/qm_ui_display_ports.h"
#include "ui_base/kit/displays/qm_ui_item_slot.h"
#include "ui/slots/common/qm_slot_item_picture.h"
#include "ui/slots/common/qm_slot_record.h"

using namespace Quenmar::GameData;

RT_RECORD(QmUILayoutRewardSlot, QmUILayoutDrawItem, RT_FIELD(Group_Item), RT_FIELD(Icon_Item),
          RT_FIELD(Label_Item_Amount), RT_FIELD(Obejct_Gold), RT_FIELD(Icon_Gold_s), RT_FIELD(Label_Gold_Amount),
          RT_FIELD(ItemIcon), RT_FIELD(Group_NPC), RT_FIELD(Label_GF_Amount), RT_FIELD(Sprite_NPC),
          RT_FIELD(m_ObjectHandler))
RT_COMPONENT(QmUILayoutRewardSlot)

namespace {

// Widget references may be unset in a layout, and such a reference is skipped.
void SetActive(const rt::Ref<rt::GameObject>& go, bool on) {
  if (go) go->SetActive(on);
}
void Show(rt::Component* c, bool on) {
  if (c) c->GetGameObject()->SetActive(on);
}
constexpr auto kIconAtlas = static_cast<Type_AtlasType>(1);

}  // namespace

// The argument order differs from the member order: gold is the eighth argument but the first
// member, and the first kind SetData tests. The pet member stays null here.
QmUILayoutRewardSlot::ItemSlotData::ItemSlotData(int32_t heart_, int32_t cash_, std::shared_ptr<UserStackItem> item_,
                                                 std::shared_ptr<UserDressroomItem> dressroomItem_, int32_t exp_,
                                                 rt::ui::UIPanel* rect, int32_t npcId_, float gold_, int32_t gfPoint_,
                                                 bool isDaily)
    : gold(gold_),
      heart(heart_),
      cash(cash_),
      item(std::move(item_)),
      dressroomItem(std::move(dressroomItem_)),
      exp(exp_),
      npcId(npcId_),
      gfPoint(gfPoint_),
      m_rect(rect),
      isDailyShow(isDaily) {}

// The other rewards keep their zero or null defaults, so SetData falls through its chain to the
// pet branch.
QmUILayoutRewardSlot::ItemSlotData::ItemSlotData(std::shared_ptr<UserPetInfo> petInfo, rt::ui::UIPanel* rect,
                                                 bool isDaily)
    : pet(std::move(petInfo)), m_rect(rect), isDailyShow(isDaily) {}

eQmLayoutSpawnResult QmUILayoutRewardSlot::OnSpawnedDrawItem(QmUILayoutItem* owner) {
  QmUILayoutDrawItem::OnSpawnedDrawItem(owner);
  // A record of another type leaves the row's widgets untouched.
  if (const auto data = QmSlotRecord::Exact<ItemSlotData>(*this)) SetData(*data);
  return eQmLayoutSpawnResult::None;
}

void QmUILayoutRewardSlot::OnDespawnedDrawItem() {
  QmUILayoutDrawItem::OnDespawnedDrawItem();
  RemoveModel();
}

void QmUILayoutRewardSlot::RemoveModel() { QmSlotItemPicture::Remove(m_ObjectHandler.Get()); }

void QmUILayoutRewardSlot::ShowGroups(bool item, bool npc) {
  SetActive(Group_Item, item);
  SetActive(Group_NPC, npc);
}

void QmUILayoutRewardSlot::SetData(const ItemSlotData& data) {
  // A record without a panel keeps the clipping panel an earlier record gave.
  if (data.m_rect) mRect = data.m_rect;
  const CDUser* user = ClientData::MyUser();
  const bool returning = user && user->Profile && user->Profile->RetentionType() >= 1;
  // The rate needs both a returning player and a daily record; otherwise the factor is 1. It
  // scales gold, heart, cash and experience but not friendship points, item counts or pets. With a
  // rate of 2, a daily record of 50 hearts shows 100.
  const int32_t m = returning && data.isDailyShow ? QmServerConstants::Get()->MISSIONBOARD_NEW_RETURN_REWARD_RATE() : 1;

  // Common drawing for gold, heart and cash. All three share the Obejct_Gold group and its label,
  // so the kind shows only in the two icons, the large Icon_Item and the small Icon_Gold_s. The
  // item amount label is hidden because the amount already stands in the gold label.
  auto currency = [&](Ref_RewardType kind, const std::string& amount) {
    if (Label_Gold_Amount) Label_Gold_Amount->SetText(amount);
    ShowGroups(true, false);
    RemoveModel();
    SetActive(Obejct_Gold, true);
    Show(Label_Item_Amount.Get(), false);
    if (Icon_Item) QmUtil::SetRewardIcon(Icon_Item.Get(), kind, false);
    if (Icon_Gold_s) QmUtil::SetRewardIcon(Icon_Gold_s.Get(), kind, true);
    Show(Icon_Gold_s.Get(), true);
    Show(Icon_Item.Get(), true);
    if (ItemIcon) ItemIcon->ShowIconOnly();
  };

  // The order of these tests decides what a record with several rewards shows: one with 100 gold
  // and an item shows just the gold. Gold is a float tested against 0, so 0.5 counts, while the
  // whole amounts need at least 1.
  if (data.gold > 0) {
    currency(Ref_RewardType::GOLD, rt::Format("{0:#,0}", {static_cast<float>(m) * data.gold}));
  } else if (data.heart >= 1) {
    currency(Ref_RewardType::HEART, rt::Format("{0:#,0}", {m * data.heart}));
  } else if (data.cash >= 1) {
    currency(Ref_RewardType::CASH, rt::Format("{0:#,0}", {m * data.cash}));
  } else if (data.exp >= 1) {
    // Experience writes its amount into the item label, so the gold group that holds the currency
    // amount is switched off.
    SetActive(Obejct_Gold, false);
    if (Label_Item_Amount) {
      Label_Item_Amount->SetText(rt::Format("{0:#,0}", {m * data.exp}));
      Show(Label_Item_Amount.Get(), true);
    }
    ShowGroups(true, false);
    RemoveModel();
    if (Icon_Item) {
      QmUtil::SetRewardIcon(Icon_Item.Get(), Ref_RewardType::EXP, false);
      Show(Icon_Item.Get(), true);
    }
    Show(Icon_Gold_s.Get(), false);
    if (ItemIcon) ItemIcon->ShowIconOnly();
  } else if (data.npcId != 0 && data.gfPoint >= 1) {
    // Friendship points need both an NPC id and at least one point; with either missing, the chain
    // goes on to the items. This is the one branch that shows Group_NPC instead of Group_Item.
    SetActive(Obejct_Gold, false);
    ShowGroups(false, true);
    RemoveModel();
    // Printed without the returning-player factor and without digit grouping, so 1500 points read
    // +1500.
    if (Label_GF_Amount) Label_GF_Amount->SetText("+" + std::to_string(data.gfPoint));
    if (const DBC_NpcData* npc = DBC_NpcData::GetData(data.npcId, false); npc && Sprite_NPC)
      QmUtil::SetSpriteInfo(Sprite_NPC.Get(), kIconAtlas, npc->NpcIcon());
  } else if (data.item) {
    SetActive(Obejct_Gold, false);
    Show(Icon_Item.Get(), false);
    Show(Label_Item_Amount.Get(), false);
    const DBC_ItemData* row = DBC_ItemData::GetData(data.item->itemId, false);
    if (ItemIcon && row) {
      ItemIcon->SetItemSlot(row, data.item->count, 0, 0, false, mRect.Get(), false, false, nullptr, 0);
      // This call may place a model in the handler, so RemoveModel runs only on the other path,
      // where no item row was found.
      ItemIcon->ShowModelOrIcon(IQmUIObjectHandler::Of(m_ObjectHandler.Get()), row, mRect.Get());
    } else {
      RemoveModel();
    }
    ShowGroups(true, false);
  } else if (data.dressroomItem) {
    SetActive(Obejct_Gold, false);
    Show(Icon_Item.Get(), false);
    if (DBC_ItemData::GetData(data.dressroomItem->itemId, false)) {
      Show(Label_Item_Amount.Get(), false);
      // A dress-room piece has no count of its own, so the slot is given a fixed 1.
      if (ItemIcon) ItemIcon->SetItemSlot(data.dressroomItem->itemId, 1, mRect.Get());
    }
    RemoveModel();
    ShowGroups(true, false);
  } else if (data.pet) {
    SetActive(Obejct_Gold, false);
    Show(Label_Item_Amount.Get(), false);
    Show(Icon_Item.Get(), false);
    if (IQmUIObjectHandler* handler = IQmUIObjectHandler::Of(m_ObjectHandler.Get())) {
      // The display type and clipping panel are set before the spawn call, so the handler is ready
      // when the pet is placed in it.
      handler->SetDisplayType(IQmUIObjectHandler::eDisplayType::Pet);
      handler->SetClippingRectFirst(mRect.Get());
      handler->SpawnPetObjectInUI(data.pet->petId, data.pet->evolutionStep);
    }
    ShowGroups(true, false);
  } else {
    // A record that carries no reward: a pooled row must not keep the last record's reward.
    RemoveModel();
    ShowGroups(false, false);
  }
}
