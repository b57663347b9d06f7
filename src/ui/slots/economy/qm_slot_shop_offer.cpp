/*
 * These functions hold no state of their own: each works from the offer widget, the record and the
 * player's context given or looked up at the call. ShowModel and ShowIndicator change how the
 * offer looks, TapReachesOpenOffer decides whether a tap may go on, and the rest open a tooltip or
 * the item window. Both condition tooltips fill a fresh CDUIOpenConditionRoot through
 * ContextUtills first and only then hand it to the display.
 */
#include "ui/slots/economy/qm_slot_shop_offer.h"

#include "runtime/ui/widgets/ui_widget.h"
#include "runtime/ui/sprites/ui_sprite.h"
#include "foundation/task/qm_task_group.h"

#include <memory>

#include "context/client_data.h"
#include "context/condition/context_utills.h"
#include "context/itemslot/cd_item_info.h"
#include "context/user/cd_user.h"
#include "gamedata/items/item_data.h"
#include "gamedata/pets_shops/shop_goods.h"
#include "requests/qm_request_shop.h"
#include "ui_base/kit/displays/qm_ui_display_ports.h"
#include "ui_base/kit/displays/qm_ui_item_icon.h"
#include "ui_base/kit/displays/qm_ui_shop_slot.h"
#include "ui/slots/common/qm_slot_item_picture.h"
#include "ui/slots/common/qm_slot_tutorial.h"
#include "ui/slots/ports/qm_slot_buy_condition_port.h"
#include "context/condition/cd_open_condition_ask.h"

using namespace Quenmar::GameData;

namespace QmSlotShopOffer {

void ShowModel(const QmUILayoutDrawItem& row, rt::Component* objectHandler, const DBC_ItemData* item,
               const QmUIShopSlotInfo* offer) {
  // A row without a handler still goes on: its furniture shows the offer's icon.
  if (!QmUIDisplayUtil::IsModelItem(item)) {
    QmSlotItemPicture::Remove(objectHandler);
    return;
  }
  QmSlotItemPictureWidgets widgets;
  widgets.objectHandler = objectHandler;
  widgets.clip = QmSlotItemPicture::ListClipRect(row);
  widgets.sortAfter = offer ? offer->m_ItemBGSprite.Get() : nullptr;
  widgets.icon = offer ? offer->m_ItemIconSprite.Get() : nullptr;
  QmSlotItemPicture::Show(widgets, item);
}

// The option comes by pointer because a one-shot option is written back to the record; a null
// pointer counts as None.
bool ShowIndicator(QmUIShopSlotInfo& offer, eQmIndicatorOption* recordOption, const void* indicatorOption) {
  if (!recordOption || *recordOption == eQmIndicatorOption::None) {
    offer.DespawnIndicator();
    return false;
  }
  offer.SpawnIndicator(static_cast<int32_t>(*recordOption), indicatorOption);
  // Cleared only after SpawnIndicator has read the value. The whole option becomes None, other
  // flags included, so the next call with this record despawns the indicator, while this call
  // still returns true.
  if (HasAll(*recordOption, eQmIndicatorOption::DespawnByTouch)) *recordOption = eQmIndicatorOption::None;
  return true;
}

void ShowOpenCondition(const QmUIShopSlotInfo& offer, rt::Vector3 worldPos) {
  auto conditions = std::make_shared<CDUIOpenConditionRoot>();
  ContextUtills::IsCheckOpenCondition(offer.OpenDataIdArray, offer.OpenValueArray, conditions.get(), false);
  CDOpenConditionAsk::Get()->Ask(worldPos, std::move(conditions));
}

bool TapReachesOpenOffer(bool isShowIndicator, const QmUIShopSlotInfo* offer, bool hasRecord, rt::Vector3 worldPos) {
  // The gate comes first, so a tap it refuses does not even open the tooltip of a closed offer.
  if (!QmSlotTapGate::Passes(isShowIndicator, false) || !offer || !hasRecord) return false;
  if (!offer->IsOpen) {
    ShowOpenCondition(*offer, worldPos);
    return false;
  }
  return true;
}

void ShowBuyCondition(const QmUIShopSlotInfo& offer, const DBC_ItemData* item, int32_t addCount, rt::Vector3 worldPos) {
  if (!item) return;
  const CDUser* user = ClientData::MyUser();
  // Without a player both the count and the limit are 0, and the tooltip is still asked for.
  const int32_t current = user ? user->GetItemCurrentCount(item->ItemId(), false, false, false) : 0;
  const int32_t limit = user ? user->GetItemLimitCount(item->LimitCntLevelArray, item->LimitCntArray) : 0;
  auto conditions = std::make_shared<CDUIOpenConditionRoot>();
  ContextUtills::IsCheckBuyCondition(item, current, addCount, limit, item->DecoPoint(), offer.BuyMethodType,
                                     conditions.get());
  SlotBuyConditionTooltipSeam()->ShowBuyCondition(worldPos, conditions);
}

void ShowGoodsInfo(const DBC_ShopGoods& goods, Goods_BuyPlaceType place) {
  // Written before the ask is raised, so a listener that reads the place during Raise finds the
  // one for this goods.
  if (CDItemInfo* info = CDItemInfo::Get()) info->CurrentBuyPlaceType = static_cast<int32_t>(place);
  QmUIItemInfoRequest request;
  request.Item_ID = goods.ItemId();
  request.Item_Count = goods.ItemValue();
  request.GoodsId = goods.ShopID();
  CDItemInfo::ShowAsk().Raise(request);
}

void ShowItemInfo(int32_t itemId, int32_t count) {
  QmUIItemInfoRequest request;
  request.Item_ID = itemId;
  request.Item_Count = count;
  CDItemInfo::ShowAsk().Raise(request);
}

}  // namespace QmSlotShopOffer
