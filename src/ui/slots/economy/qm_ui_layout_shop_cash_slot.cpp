/*
 * Shows one currency shop offer and starts its purchase. A record is built either from a goods row
 * or from a cash-goods row, and m_isCashGoods picks how the slot is drawn. A tap first sets the
 * indicator, then splits by price type: real money raises a signal with the item id, and other
 * currencies go through a confirmation that queues the request. The indicator is taken down when
 * the row is despawned, so it doesn't stay on a pooled row.
 */
#include "ui/slots/economy/qm_ui_layout_shop_cash_slot.h"

#include "runtime/ui/widgets/ui_widget.h"
#include "runtime/ui/sprites/ui_sprite.h"
#include "foundation/task/qm_task_group.h"

#include <memory>

#include "context/shop/cd_shop.h"
#include "context/util/qm_util_price.h"
#include "gamedata/items/item_data.h"
#include "gamedata/pets_shops/cash_goods_info.h"
#include "gamedata/pets_shops/shop_goods.h"
#include "gamedata/tables/price_reward_type.h"
#include "requests/qm_request_shop.h"
#include "runtime/engine/message_names.h"
#include "runtime/engine/templates/component_types.h"
#include "runtime/engine/templates/described.h"
#include "ui_base/kit/displays/qm_ui_shop_slot.h"
#include "ui/slots/common/qm_slot_purchase.h"
#include "ui/slots/common/qm_slot_record.h"
#include "ui/slots/economy/qm_slot_shop_offer.h"

using namespace Quenmar::GameData;

RT_RECORD(QmUILayoutShopCashSlot, QmUILayoutDrawItem, RT_FIELD(m_ShopSlotInfo))
RT_COMPONENT(QmUILayoutShopCashSlot)

#define QM_SHOP_CASH_SLOT_MESSAGES(X) X(OnDrawItemClick)
RT_MESSAGE_NAMES(QmShopCashSlotMessages, QM_SHOP_CASH_SLOT_MESSAGES)
RT_REGISTER_MESSAGE_NAMES(QM_SHOP_CASH_SLOT_MESSAGES)

using Record = QmUILayoutShopCashSlot::ItemSlotData;

namespace {
// Passed as the buy method when a cash-goods row is drawn, since such a record holds no goods row
// to take one from.
constexpr int32_t kCashGoodsBuyMethod = 3;
}  // namespace

QmUILayoutShopCashSlot::ItemSlotData::ItemSlotData(const DBC_ShopGoods* goods)
    : m_ShopGoodsData(goods), m_ItemData(goods ? DBC_ItemData::GetData(goods->ItemId(), false) : nullptr) {}

// Leaves m_ShopGoodsData null, which is what later stops a tap from buying through the game
// currency path.
QmUILayoutShopCashSlot::ItemSlotData::ItemSlotData(const DBC_CashGoodsInfo* cashGoods)
    : m_CashGoodsInfo(cashGoods),
      m_ItemData(cashGoods ? DBC_ItemData::GetData(cashGoods->ItemId(), false) : nullptr),
      m_isCashGoods(true) {}

eQmLayoutSpawnResult QmUILayoutShopCashSlot::OnSpawnedDrawItem(QmUILayoutItem* ownerItem) {
  const eQmLayoutSpawnResult result = QmUILayoutDrawItem::OnSpawnedDrawItem(ownerItem);
  const std::shared_ptr<Record> data = QmSlotRecord::Exact<Record>(*this);
  if (data && m_ShopSlotInfo) {
    if (data->m_isCashGoods)
      m_ShopSlotInfo->SetShopSlot(data->m_ItemData, 1, false, static_cast<Type_BuyMethodType>(kCashGoodsBuyMethod));
    else
      m_ShopSlotInfo->SetShopSlot(data->m_ShopGoodsData);
    // The row has no model view: a furniture offer shows its icon.
    QmSlotShopOffer::ShowModel(*this, nullptr, data->m_ItemData, m_ShopSlotInfo.Get());
  }
  EventExecuteUpdateInfo();
  return result;
}

// The flag is cleared together with the indicator so that the next offer shown in this row starts
// without one.
void QmUILayoutShopCashSlot::OnDespawnedDrawItem() {
  QmUILayoutDrawItem::OnDespawnedDrawItem();
  if (m_ShopSlotInfo) {
    isShowIndicator = false;
    m_ShopSlotInfo->DespawnIndicator();
  }
}

// Without a record a null option is passed on, and the flag keeps whatever ShowIndicator reports.
void QmUILayoutShopCashSlot::UpdateIndicator() {
  if (!m_ShopSlotInfo) return;
  const std::shared_ptr<Record> data = QmSlotRecord::Exact<Record>(*this);
  isShowIndicator = QmSlotShopOffer::ShowIndicator(*m_ShopSlotInfo, data ? &data->m_IndicatorOption : nullptr);
}

namespace {
rt::Signal<void(int32_t)> g_RealMoneyOffer;
}  // namespace

rt::Sink<void(int32_t)> QmUILayoutShopCashSlot::OnRealMoneyOffer() { return g_RealMoneyOffer.GetSink(); }

void QmUILayoutShopCashSlot::OnDrawItemClick() {
  const std::shared_ptr<Record> data = QmSlotRecord::Exact<Record>(*this);
  if (!data || !data->m_ItemData) return;
  const DBC_ItemData* item = data->m_ItemData;
  // An item whose price type has no table row can't be sold, so the tap ends before the indicator
  // changes.
  if (!DBC_PriceType::GetData(item->BuyPriceType, false)) return;
  if (m_ShopSlotInfo) {
    // The tap shows the record's option again; 0 takes the indicator away.
    if (data->m_IndicatorOption == eQmIndicatorOption::None)
      m_ShopSlotInfo->DespawnIndicator();
    else
      m_ShopSlotInfo->SpawnIndicator(static_cast<int32_t>(data->m_IndicatorOption));
    isShowIndicator = true;
  }
  // Tested before the goods row is required, because a cash-goods record has none and would
  // otherwise never reach its sale.
  if (item->BuyPriceType == Ref_PriceType::REALCASH) {
    g_RealMoneyOffer.Raise(item->ItemId());
    return;
  }
  // Only a goods row names what the purchase buys: a cash-goods row priced in a game currency
  // has no goods to send, so it buys nothing.
  const DBC_ShopGoods* goods = data->m_ShopGoodsData;
  if (!goods) return;
  // Without a shop object the offer is priced at no discount.
  const int32_t discount = CDShop::Get() ? CDShop::Get()->GetDisCountByItemId(item->ItemId()) : 0;
  // The discount is applied to one unit and the result is multiplied by ItemValue. A reduced unit
  // price of 90 with an ItemValue of 10 asks for 900. The unit is 64 bits wide, so the product is
  // too.
  const int64_t unit = QmUtil::GetPriceValue(item->BuyPriceValue(), discount);
  const int64_t total = unit * goods->ItemValue();
  const int32_t goodsId = goods->ShopID();
  // What the request sends for this goods at the rates of the tap: a rate that changes before
  // the request runs buys nothing.
  const int64_t sent = QmRequestShop::GetTotalPriceByItemBuy(goodsId, 0, 1);
  // The confirmation gets the total, while the request gets the amount worked out by
  // QmRequestShop. The callback holds copies of the id and the amount, so it reads neither the row
  // nor its record when it runs later.
  QmSlotAskPurchase({item->BuyPriceType, total, QmSlotRecordGuard(this),
                     [goodsId, sent] { QmRequestShop::QueueItemBuyingShopCash(goodsId, sent); }});
}

bool QmUILayoutShopCashSlot::OnMessage(std::string_view name, const std::any& arg) {
  if (name == QmShopCashSlotMessages::OnDrawItemClick) {
    OnDrawItemClick();
    return true;
  }
  return QmUILayoutDrawItem::OnMessage(name, arg);
}

bool QmUILayoutShopCashSlot::HandlesMessage(std::string_view name) const {
  return name == QmShopCashSlotMessages::OnDrawItemClick || QmUILayoutDrawItem::HandlesMessage(name);
}
