/*
 * Shows one popup entry and names it when tapped. The record's datatype, fixed by the constructor
 * that built it, decides how its id is read: as an item or zone, as lucky-box goods that lead to
 * an item, or through a box reward. Spawning and tapping both switch on it, so a new kind needs a
 * case in each. Spawning first clears what an earlier entry left, and despawning empties the icons
 * again.
 */
#include "ui/slots/social/qm_ui_layout_timeline_popup_item_slot.h"

#include "context/util/qm_util_widget_kit.h"
#include "foundation/util/qm_util_widgets.h"
#include "gamedata/items/item_data.h"
#include "gamedata/pets_shops/lb_goods.h"
#include "gamedata/world/npc_data.h"
#include "gamedata/world/zone_list.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/templates/component_types.h"
#include "runtime/engine/templates/described.h"
#include "runtime/ui/sprites/ui_sprite.h"
#include "runtime/ui/widgets/ui_label.h"
#include "runtime/engine/transform.h"
#include "ui_base/kit/displays/qm_ui_display_ports.h"

using namespace Quenmar::GameData;

RT_RECORD(QmUILayoutTimelinePopupItemSlot, QmUILayoutDrawItem, RT_FIELD(UIItemIcon), RT_FIELD(LBItemIcon),
          RT_FIELD(AttachTooltip), RT_FIELD(BoxGFObj), RT_FIELD(BoxGFIcon), RT_FIELD(BoxGFValue))
RT_COMPONENT(QmUILayoutTimelinePopupItemSlot)

namespace {
constexpr int32_t kRewardTypeFriendship = 6;
using Kind = QmUILayoutTimelinePopupItemSlot::ItemSlotData::ITEM_DATA_TYPE;
}  // namespace

// Only an exact ItemSlotData passes, which makes the cast valid; callers treat null as nothing to
// show.
std::shared_ptr<QmUILayoutTimelinePopupItemSlot::ItemSlotData> QmUILayoutTimelinePopupItemSlot::Record() const {
  auto data = OwnerDrawData();
  if (!data || typeid(*data) != typeid(ItemSlotData)) return nullptr;
  return std::static_pointer_cast<ItemSlotData>(data);
}

eQmLayoutSpawnResult QmUILayoutTimelinePopupItemSlot::OnSpawnedDrawItem(QmUILayoutItem* ownerItem) {
  QmUILayoutDrawItem::OnSpawnedDrawItem(ownerItem);
  auto rec = Record();
  if (!rec) return eQmLayoutSpawnResult::None;
  // Each kind fills just one of these parts, so all are reset first; otherwise a reused row could
  // show a friendship reward beside an item.
  QmUtil::SetActive(BoxGFObj.Get(), false);
  if (UIItemIcon) UIItemIcon->EmptySlot();
  if (LBItemIcon) LBItemIcon->EmptySlot();
  switch (rec->datatype) {
    case Kind::ITEM:
      if (UIItemIcon) UIItemIcon->SetItem(rec->ItemID, rec->IconDataType, rec->ClippingRect.Get());
      break;
    case Kind::LUCKBOX:
      // ItemID holds a goods id here, not an item id, so it goes through the goods table first.
      // Unknown goods leave the icon empty.
      if (const DBC_LBGoods* goods = DBC_LBGoods::GetData(rec->ItemID, false))
        if (LBItemIcon) LBItemIcon->SetItem(goods->ItemId(), rec->ClippingRect.Get());
      break;
    case Kind::BOX:
      if (!rec->mReward) break;
      // A friendship reward has no item icon: the NPC's picture and the amount take its place, and
      // the amount still shows when the NPC is not in the table.
      if (rec->mReward->rewardType == kRewardTypeFriendship) {
        QmUtil::SetActive(BoxGFObj.Get(), true);
        QmUtil::SetLabelText(BoxGFValue.Get(), std::to_string(rec->mReward->gfValue));
        if (const DBC_NpcData* npc = DBC_NpcData::GetData(rec->mReward->gfNpcId, false))
          if (BoxGFIcon) QmUtil::SetSpriteInfo(BoxGFIcon.Get(), npc->AtlasType, std::string(npc->NpcIcon()));
      } else if (LBItemIcon) {
        LBItemIcon->SetItem(rec->mReward->itemId, rec->ClippingRect.Get());
      }
      break;
  }
  return eQmLayoutSpawnResult::None;
}

void QmUILayoutTimelinePopupItemSlot::OnDespawnedDrawItem() {
  QmUILayoutDrawItem::OnDespawnedDrawItem();
  if (LBItemIcon) LBItemIcon->EmptySlot();
  if (UIItemIcon) UIItemIcon->EmptySlot();
}

void QmUILayoutTimelinePopupItemSlot::OnClick() {
  auto rec = Record();
  if (!rec) return;
  std::string name;
  rt::GameObject* anchor = GetGameObject();
  switch (rec->datatype) {
    case Kind::ITEM:
      // The id belongs to a different table for each icon type, so the type picks the lookup.
      // Other icon types leave the name empty.
      if (rec->IconDataType == Ref_IconDataType::ZONE) {
        if (const DBC_ZoneList* zone = DBC_ZoneList::GetData(rec->ItemID, false)) name = zone->Name();
      } else if (rec->IconDataType == Ref_IconDataType::ITEM) {
        if (const DBC_ItemData* item = DBC_ItemData::GetData(rec->ItemID, false)) name = item->Name();
      }
      break;
    case Kind::LUCKBOX:
      if (const DBC_LBGoods* goods = DBC_LBGoods::GetData(rec->ItemID, false))
        if (const DBC_ItemData* item = DBC_ItemData::GetData(goods->ItemId(), false)) name = item->Name();
      // Lucky-box and box entries hang the tooltip on AttachTooltip when the template sets it, and
      // otherwise on the row itself, as plain items do.
      if (AttachTooltip) anchor = AttachTooltip.Get();
      break;
    case Kind::BOX:
      if (rec->mReward)
        if (const DBC_ItemData* item = DBC_ItemData::GetData(rec->mReward->itemId, false)) name = item->Name();
      if (AttachTooltip) anchor = AttachTooltip.Get();
      break;
  }
  // An empty name, as after a failed lookup, shows no tooltip at all.
  if (!name.empty()) UIDisplayFrameworkSeam()->ShowStringTooltip(name, anchor ? anchor->GetTransform() : nullptr);
}
