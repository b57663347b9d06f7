/*
 * Fills the set-buy window's two kinds of rows and turns their messages into tooltips, item
 * information or a purchase request. The record resolves its set and item row once, at
 * construction. The shared base row reads that record back through the virtual OwnRecord, which
 * lets each concrete row accept only its own nested record type. Filling comes before any tap,
 * because both handlers judge by the IsOpen and IsPossileBuying flags of the offer widget. A
 * purchase copies what it needs out of the record, asks the player, and queues the request from
 * the callback.
 */
#include "ui/slots/economy/qm_ui_layout_shop_set_buy_slots.h"

#include <string>
#include <utility>

#include "context/shop/cd_shop.h"
#include "context/util/qm_util_price.h"
#include "foundation/task/qm_task_group.h"
#include "gamedata/items/item_data.h"
#include "integration/zozaz_play_manager.h"
#include "network/messages/shop_messages.h"
#include "requests/qm_request.h"
#include "requests/qm_request_shop.h"
#include "runtime/base/format.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/message_names.h"
#include "runtime/engine/templates/component_types.h"
#include "runtime/engine/templates/described.h"
#include "runtime/engine/transform.h"
#include "runtime/ui/controls/ui_button.h"
#include "runtime/ui/sprites/ui_sprite.h"
#include "runtime/ui/widgets/ui_label.h"
#include "runtime/ui/widgets/ui_widget.h"
#include "ui_base/kit/displays/qm_ui_shop_slot.h"
#include "ui/slots/common/qm_slot_purchase.h"
#include "ui/slots/common/qm_slot_record.h"
#include "ui/slots/economy/qm_slot_shop_offer.h"

using namespace Quenmar::GameData;

RT_RECORD(QmUILayoutShopSetItemRow, QmUILayoutDrawItem, RT_FIELD(m_ShopSlotInfo), RT_FIELD(m_ObjectHandler))
RT_RECORD(QmUILayoutShopSetBuySlot, QmUILayoutShopSetItemRow, RT_FIELD(m_BuyButton))
RT_COMPONENT(QmUILayoutShopSetBuySlot)
RT_RECORD(QmUILayoutShopSetBonusSlot, QmUILayoutShopSetItemRow, RT_FIELD(Widget_Badge_amount_info))
RT_COMPONENT(QmUILayoutShopSetBonusSlot)

#define QM_SHOP_SET_SLOT_MESSAGES(X) X(OnDrawItemClick) X(OnButton_ItemBuying)
RT_MESSAGE_NAMES(QmShopSetSlotMessages, QM_SHOP_SET_SLOT_MESSAGES)
RT_REGISTER_MESSAGE_NAMES(QM_SHOP_SET_SLOT_MESSAGES)

namespace {
// Goes only into the analytics report; the purchase request does not carry it.
constexpr int32_t kSetShopTabId = 104;
}  // namespace

// The set item is kept even when the lookups are skipped, so m_ShopSetInfo and m_ItemData can both
// be null beside a valid m_ShopSetItem.
QmShopSetItemData::QmShopSetItemData(std::shared_ptr<UserShopSetItem> item) : m_ShopSetItem(std::move(item)) {
  if (!m_ShopSetItem || !CDShop::Get()) return;
  m_ShopSetInfo = CDShop::Get()->GetSetInfoByShopSetId(m_ShopSetItem->shopSetId);
  // A null m_ItemData has two possible causes, an unknown set or an unknown item. Such a row still
  // fills, but tapping it does nothing.
  if (m_ShopSetInfo) m_ItemData = DBC_ItemData::GetData(m_ShopSetItem->itemId, false);
}

// True promises a record with a non-null m_ShopSetItem and nothing more: the offer widget may be
// absent and m_ItemData may be null.
bool QmUILayoutShopSetItemRow::FillItem() {
  const std::shared_ptr<QmShopSetItemData> data = OwnRecord();
  if (!data || !data->m_ShopSetItem) return false;
  if (m_ShopSlotInfo)
    m_ShopSlotInfo->SetShopSlot(data->m_ItemData, data->m_ShopSetItem->itemValue, false, Type_BuyMethodType::BUYINVENADD);
  QmSlotShopOffer::ShowModel(*this, m_ObjectHandler.Get(), data->m_ItemData, m_ShopSlotInfo.Get());
  return true;
}

void QmUILayoutShopSetItemRow::OnDrawItemClick() {
  const std::shared_ptr<QmShopSetItemData> data = OwnRecord();
  QmUIShopSlotInfo* offer = m_ShopSlotInfo.Get();
  if (!data || !offer || !data->m_ItemData) return;
  const rt::Vector3 pos = GetGameObject()->GetTransform()->Position();
  if (!offer->IsOpen)
    QmSlotShopOffer::ShowOpenCondition(*offer, pos);
  else if (offer->IsPossileBuying)
    QmSlotShopOffer::ShowItemInfo(data->m_ItemData->ItemId());
  else
    QmSlotShopOffer::ShowBuyCondition(*offer, data->m_ItemData, offer->ItemValue, pos);
}

void QmUILayoutShopSetItemRow::OnButton_ItemBuying() {
  const std::shared_ptr<QmShopSetItemData> data = OwnRecord();
  QmUIShopSlotInfo* offer = m_ShopSlotInfo.Get();
  if (!data || !data->m_ShopSetItem || !offer || !offer->IsOpen || !offer->IsPossileBuying) return;
  // Asked after the offer checks because the callback may open a box of its own, which a tap on a
  // locked row must not cause.
  if (!data->IsSetOnSale()) return;
  // A copy by value, since the purchase callback runs later, when the row may already show another
  // record.
  const UserShopSetItem setItem = *data->m_ShopSetItem;
  const DBC_ItemData* item = DBC_ItemData::GetData(setItem.itemId, false);
  if (!item) return;
  const int32_t discount = CDShop::Get() ? CDShop::Get()->GetDisCountByItemId(item->ItemId()) : 0;
  // The discount applies to the unit price, and the count multiplies the result: a discounted
  // price of 90 and a count of 3 give 270. The cast comes before the multiplication so that the
  // product is formed in 64 bits; 30,000 times 100,000 would not fit in 32.
  const int64_t total = static_cast<int64_t>(QmUtil::GetPriceValue(item->BuyPriceValue(), discount)) * setItem.itemValue;
  // Resolved now because the callback does not capture the row and so cannot make the virtual
  // call.
  const bool report = ReportsPurchase();
  // What the request sends at the rates of the tap: a rate changed before it runs buys nothing.
  const int64_t sent = QmRequestShop::GetTotalPriceByItemBuy(0, setItem.itemId, setItem.itemValue);
  QmSlotAskPurchase({item->BuyPriceType, total, QmSlotRecordGuard(this), [setItem, total, report, sent, onSale = data->isSetOnSale] {
                       // The sale may have ended while the box was open.
                       if (onSale && !onSale()) return;
                       if (report) {
                         ZozazPlayManager::TPShopBuyInfo info;
                         info.shopTabId = kSetShopTabId;
                         info.setId = setItem.shopSetId;
                         info.isSelectAll = false;
                         // One entry is bought here, hence a list with a single index.
                         info.setItemIndexList = std::vector<int32_t>{setItem.shopSetItemIndex};
                         info.totalPrice = total;
                         // Without a manager the report is dropped and the purchase still goes
                         // out.
                         if (ZozazPlayManager* analytics = ZozazPlayManager::Instance()) analytics->AddZozazDictionary(info);
                       }
                       // The request gets sent, while total serves the question to the player and
                       // the report.
                       QmRequestShop::QueueItemBuying(Goods_BuyPlaceType::NormalShop_Inven, 0, setItem.itemId,
                                                      setItem.itemValue, setItem.shopSetId, sent);
                     }});
}

bool QmUILayoutShopSetItemRow::OnMessage(std::string_view name, const std::any& arg) {
  if (name == QmShopSetSlotMessages::OnDrawItemClick) {
    OnDrawItemClick();
    return true;
  }
  if (name == QmShopSetSlotMessages::OnButton_ItemBuying) {
    OnButton_ItemBuying();
    return true;
  }
  return QmUILayoutDrawItem::OnMessage(name, arg);
}

// Keep these names in step with the ones OnMessage answers.
bool QmUILayoutShopSetItemRow::HandlesMessage(std::string_view name) const {
  return name == QmShopSetSlotMessages::OnDrawItemClick || name == QmShopSetSlotMessages::OnButton_ItemBuying ||
         QmUILayoutDrawItem::HandlesMessage(name);
}

std::shared_ptr<QmShopSetItemData> QmUILayoutShopSetBuySlot::OwnRecord() const {
  return QmSlotRecord::Exact<ItemSlotData>(*this);
}

eQmLayoutSpawnResult QmUILayoutShopSetBuySlot::OnSpawnedDrawItem(QmUILayoutItem* ownerItem) {
  const eQmLayoutSpawnResult result = QmUILayoutDrawItem::OnSpawnedDrawItem(ownerItem);
  // FillItem runs first in the condition, so the flags are read after the offer has received this
  // record.
  if (FillItem() && m_BuyButton)
    m_BuyButton->SetIsEnabled(m_ShopSlotInfo && m_ShopSlotInfo->IsOpen && m_ShopSlotInfo->IsPossileBuying);
  return result;
}

std::shared_ptr<QmShopSetItemData> QmUILayoutShopSetBonusSlot::OwnRecord() const {
  return QmSlotRecord::Exact<ItemSlotData>(*this);
}

eQmLayoutSpawnResult QmUILayoutShopSetBonusSlot::OnSpawnedDrawItem(QmUILayoutItem* ownerItem) {
  const eQmLayoutSpawnResult result = QmUILayoutDrawItem::OnSpawnedDrawItem(ownerItem);
  const std::shared_ptr<QmShopSetItemData> data = OwnRecord();
  // A true FillItem has checked this same record, which is why data is dereferenced below without
  // a test.
  if (!FillItem() || !Widget_Badge_amount_info) return result;
  const int32_t count = data->m_ShopSetItem->itemValue;
  // Set both ways so that a reused row loses an old badge: a count of 3 shows "x3", a count of 1
  // hides the label.
  Widget_Badge_amount_info->GetGameObject()->SetActive(count > 1);
  if (count > 1) Widget_Badge_amount_info->SetText(rt::Format("x{0}", {count}));
  return result;
}
