/*
 * Shows one entry of an NPC shop, either ready to buy or waiting for new stock, and handles the
 * tap for each state. The spawn sizes and fills the slot, asks the entry to check its state and,
 * if it waits, shows the progress bar and registers a callback for the end of the wait. Update
 * then refreshes the bar, the time and the pass price until the wait ends, and both ways of ending
 * it meet in ShowStocked. A tap buys an available entry, or offers to pay to skip the wait. The
 * entry is shared and can outlive the row's binding, so delayed callbacks go through handles or
 * guards.
 */
#include "ui/slots/economy/qm_ui_layout_shop_npc_slot.h"

#include <string>
#include <utility>

#include "context/client_data.h"
#include "context/field/qm_field_world.h"
#include "context/itemslot/cd_item_info.h"
#include "context/shop/cd_shop_npc.h"
#include "context/commerce/qm_trade_local_files.h"
#include "context/util/qm_util_look.h"
#include "context/shop/qm_util_shop_pay.h"
#include "foundation/debug/qm_debug.h"
#include "foundation/task/qm_task_group.h"
#include "gamedata/access/qm_string.h"
#include "gamedata/items/item_data.h"
#include "gamedata/pets_shops/shop_goods.h"
#include "network/qm_network.h"
#include "requests/qm_request.h"
#include "requests/qm_request_shop.h"
#include "requests/qm_request_shop_stock.h"
#include "runtime/base/format.h"
#include "runtime/base/number_format.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/message_names.h"
#include "runtime/engine/templates/component_types.h"
#include "runtime/engine/templates/described.h"
#include "runtime/engine/transform.h"
#include "runtime/ui/controls/ui_progress_bar.h"
#include "runtime/ui/sprites/ui_sprite.h"
#include "runtime/ui/widgets/ui_label.h"
#include "runtime/ui/widgets/ui_widget.h"
#include "ui_base/kit/displays/qm_ui_shop_slot.h"
#include "ui_base/kit/displays/qm_ui_small_item_displays.h"
#include "ui/slots/common/qm_slot_item_picture.h"
#include "ui/slots/common/qm_slot_purchase.h"
#include "ui/slots/common/qm_slot_record.h"
#include "ui/slots/economy/qm_slot_shop_offer.h"

using namespace Quenmar::GameData;

RT_RECORD(QmUILayoutShopNpcSlot, QmUILayoutDrawItem, RT_FIELD(m_ShopSlotInfo), RT_FIELD(m_ObjectHandler),
          RT_FIELD(m_StockProgressBar), RT_FIELD(m_StockRemainLabel), RT_FIELD(m_TransformTargetWidget),
          RT_FIELD(m_CustomColor))
RT_COMPONENT(QmUILayoutShopNpcSlot)

#define QM_SHOP_NPC_SLOT_MESSAGES(X) X(OnDrawItemClick)
RT_MESSAGE_NAMES(QmShopNpcSlotMessages, QM_SHOP_NPC_SLOT_MESSAGES)
RT_REGISTER_MESSAGE_NAMES(QM_SHOP_NPC_SLOT_MESSAGES)

using Record = QmUILayoutShopNpcSlot::ItemSlotData;

namespace {

// True when the debug mask holds the one flag that turns on this slot's trace logs.
bool IsShopTrace() { return (QmDebug::ForceDrawMask() & eQmDebug::ByTamsel) != eQmDebug{}; }

// Gives an empty name when the record has no entry, so the trace can be written without a check at
// each call.
std::string TraceItemName(const Record& data) {
  return data.m_ShopNpcItem ? data.m_ShopNpcItem->DebugItemName() : std::string();
}

std::string DateText(int64_t unixMilliseconds) {
  return rt::DateTime::FromUnixTimeMilliseconds(unixMilliseconds).ToString();
}

}  // namespace

// Without an entry or its item row the constructor stops early: item and goods stay null and the
// cell size is not set. Other methods test these pointers, so a half-filled record is a valid case
// and not an error.
QmUILayoutShopNpcSlot::ItemSlotData::ItemSlotData(std::shared_ptr<CDShopNpcItem> entry, int wMax, int hMax)
    : m_ShopNpcItem(std::move(entry)) {
  const DBC_ItemData* item = m_ShopNpcItem ? DBC_ItemData::GetData(m_ShopNpcItem->Item_ID(), false) : nullptr;
  if (!item) return;
  m_ItemData = item;
  m_ShopGoodsData = m_ShopNpcItem->GetShopGoodsData();
  SetLengthCount(item->IconWidth(), item->IconHeight(), wMax, hMax);
}

eQmLayoutSpawnResult QmUILayoutShopNpcSlot::OnSpawnedDrawItem(QmUILayoutItem* ownerItem) {
  const eQmLayoutSpawnResult result = QmUILayoutDrawItem::OnSpawnedDrawItem(ownerItem);
  // Moved on before a handle is made for the new binding, and again on despawn, so that callbacks
  // of an earlier binding can be told from those of this one.
  SlotGeneration.Next();
  const std::shared_ptr<Record> data = QmSlotRecord::Exact<Record>(*this);
  if (!data) return result;
  QmUIShopSlotInfo* offer = m_ShopSlotInfo.Get();
  if (offer) {
    // The size comes first, then the anchors that depend on it, and only then the contents, so the
    // offer is laid out for the item's own width and height.
    offer->SetParentWidgetSize(data->wCount, data->hCount);
    if (m_TransformTargetWidget) m_TransformTargetWidget->UpdateAnchors();
    offer->SetShopSlot(data->m_ShopGoodsData);
    QmSlotShopOffer::ShowModel(*this, m_ObjectHandler.Get(), data->m_ItemData, offer);
  }
  CDShopNpcItem* entry = data->m_ShopNpcItem.get();
  // Without the item row the record holds neither item nor goods: colours and stock need them.
  if (!data->m_ItemData || !entry) {
    // The pooled row may still show the bar of a waiting entry it held before.
    if (m_StockProgressBar) m_StockProgressBar->GetGameObject()->SetActive(false);
    return result;
  }
  if (m_CustomColor)
    QmUtil::SetCustomColor(m_CustomColor->GetGameObject(), data->m_ItemData->SkinColorAId(),
                           data->m_ItemData->SkinColorBId());
  // The entry brings its state up to date first; reading ShopNpcItemState before this call could
  // show a wait that is already over.
  entry->CheckGoodsState();
  const bool waiting = entry->ShopNpcItemState == eShopNpcItemState::WaitStock;
  if (m_StockProgressBar) m_StockProgressBar->GetGameObject()->SetActive(waiting);
  if (waiting) {
    // The entry keeps this callback, so it captures a handle and not the raw row. By the time the
    // stock arrives the row may have been recycled, and then the handle yields null and nothing is
    // drawn.
    QmSlotHandle<QmUILayoutShopNpcSlot> handle(this);
    entry->SetFuncStockEndTime([handle] {
      // The entry's own state moves on by itself; the row only redraws the binding it showed.
      if (QmUILayoutShopNpcSlot* row = handle.Get()) row->ShowStocked();
    });
    // Goods whose wait can be skipped show the price of the skip in place of the normal one; other
    // goods show no price while they wait.
    if (offer && data->m_ShopGoodsData) {
      if (data->m_ShopGoodsData->IsPass())
        offer->SetPricePassGoodsStockTime(static_cast<Ref_PriceType>(data->m_ShopGoodsData->PassPriceType()),
                                          entry->CurrentPassPrice());
      else
        offer->HidePriceInfo();
    }
  }
  return result;
}

// The generation moves on here as well, so a stock callback that arrives while the row lies in the
// pool finds no binding to redraw.
void QmUILayoutShopNpcSlot::OnDespawnedDrawItem() {
  QmUILayoutDrawItem::OnDespawnedDrawItem();
  SlotGeneration.Next();
  QmSlotItemPicture::Remove(m_ObjectHandler.Get());
}

// Does work only while the entry waits. The pass price is set again with the bar and the remaining
// time because it is read from the entry's current value and may change during the wait.
void QmUILayoutShopNpcSlot::Update() {
  const std::shared_ptr<Record> data = QmSlotRecord::Exact<Record>(*this);
  CDShopNpcItem* entry = data ? data->m_ShopNpcItem.get() : nullptr;
  if (!entry || entry->ShopNpcItemState != eShopNpcItemState::WaitStock) return;
  if (m_StockProgressBar) m_StockProgressBar->SetValue(entry->StockEndTimeProgressValue());
  if (m_StockRemainLabel) m_StockRemainLabel->SetText(entry->RemainTimeText().value_or(""));
  if (m_ShopSlotInfo && data->m_ShopGoodsData && data->m_ShopGoodsData->IsPass())
    m_ShopSlotInfo->SetPricePassGoodsStockTime(static_cast<Ref_PriceType>(data->m_ShopGoodsData->PassPriceType()),
                                               entry->CurrentPassPrice());
  // The active bar doubles as the mark that the end has not been handled yet: ShowStocked hides
  // it, so a later Update doesn't end the same wait twice. A row without a bar therefore leaves
  // the end of the wait to the entry.
  if (entry->RemainSeconds() <= 0 && m_StockProgressBar && m_StockProgressBar->GetGameObject()->ActiveSelf()) {
    if (IsShopTrace())
      QmTradeLocalFiles::DebugLog(
          rt::Format("Update ChangedState WaitStock -> AvailablePurchase {0} RemainSeconds:{1} PrevBuyTime:{2} ShopGoodsId:{3}",
                     {TraceItemName(*data), rt::FloatToString(entry->RemainSeconds()), DateText(entry->prevBuyTime),
                      entry->ShopGoodsID()}));
    // Comes after the trace, which is meant to log the entry as it was before the change.
    FuncEndStockTime();
  }
}

// The entry is told first and the row redrawn after, so the slot is filled once the entry has
// dealt with the end of its wait.
void QmUILayoutShopNpcSlot::FuncEndStockTime() {
  const std::shared_ptr<Record> data = QmSlotRecord::Exact<Record>(*this);
  if (data && data->m_ShopNpcItem) data->m_ShopNpcItem->FuncStockEndTime();
  ShowStocked();
}

// Reached both from the entry's callback and from FuncEndStockTime, so it only sets displays and
// does not touch the entry. Filling the slot again replaces the pass price or hidden price of the
// wait. The bar is hidden even when the record is gone.
void QmUILayoutShopNpcSlot::ShowStocked() {
  const std::shared_ptr<Record> data = QmSlotRecord::Exact<Record>(*this);
  if (data && data->m_ShopNpcItem && m_ShopSlotInfo) m_ShopSlotInfo->SetShopSlot(data->m_ShopGoodsData);
  if (m_StockProgressBar) m_StockProgressBar->GetGameObject()->SetActive(false);
}

// Lets the caller refresh the indicator outside a spawn; the result is kept because
// OnDrawItemClick passes it to the tap check.
void QmUILayoutShopNpcSlot::UpdateIndicator() {
  if (!m_ShopSlotInfo) return;
  const std::shared_ptr<Record> data = QmSlotRecord::Exact<Record>(*this);
  isShowIndicator = QmSlotShopOffer::ShowIndicator(*m_ShopSlotInfo, data ? &data->m_IndicatorOption : nullptr);
}

void QmUILayoutShopNpcSlot::OnDrawItemClick() {
  const std::shared_ptr<Record> data = QmSlotRecord::Exact<Record>(*this);
  QmUIShopSlotInfo* offer = m_ShopSlotInfo.Get();
  const rt::Vector3 pos = GetGameObject()->GetTransform()->Position();
  // From here on the offer and the record are used without null checks, so this call has to refuse
  // a tap when either is missing.
  if (!QmSlotShopOffer::TapReachesOpenOffer(isShowIndicator, offer, data != nullptr, pos)) return;
  // An offer that can't be bought yet explains its condition at the row's position and goes no
  // further, whatever the stock state.
  if (!offer->IsPossileBuying) {
    QmSlotShopOffer::ShowBuyCondition(*offer, data->m_ItemData, offer->ItemValue, pos);
    return;
  }
  CDShopNpcItem* entry = data->m_ShopNpcItem.get();
  const DBC_ShopGoods* goods = data->m_ShopGoodsData;
  if (!entry || !goods) return;
  // An available entry is bought by its buy method: one path leads to the placement editor, the
  // other opens the goods information. Other methods ignore the tap. Each case returns, so the
  // code after this block runs only for an entry that is not available.
  if (entry->ShopNpcItemState == eShopNpcItemState::AvailablePurchase) {
    switch (goods->BuyMethodType) {
      case Type_BuyMethodType::BUYEDITMODE: {
        // The same room and price checks as the general shop before the placement editor.
        if (FieldWorldSeam()->InRoom()) {
          QmString::MsgBox(Ref_MessageBox::BuyRoom_UseItem_Failed);
          return;
        }
        QmSlotHandle<QmUILayoutShopNpcSlot> handle(this);
        // The price check may answer later, so the placement function is copied out of the record.
        // It runs only if the handle still holds and a function was supplied.
        QmUtil::CheckShopItemPrice(goods, 1, false, [handle, goods, place = data->OnPlaceInEdit] {
          if (handle && place) place(goods, Goods_BuyPlaceType::NpcShop_Edit);
        });
        return;
      }
      case Type_BuyMethodType::BUYINVENADD:
        if (IsShopTrace()) {
          QmTradeLocalFiles::DebugLog(rt::Format(
              "구매전 {0}: State:{1} RemainSecond:{2} BuyTime:{3} ServerTime:{4} ClientTime:{5} StockTime:{6} ShopGoodsId:{7}",
              {TraceItemName(*data), static_cast<int32_t>(entry->ShopNpcItemState), rt::FloatToString(entry->RemainSeconds()),
               entry->prevBuyTime, QmNetwork::PacketRecvServerTime.ToString(), QmNetwork::PacketRecvClientTime.ToString(),
               goods->StockTime(), goods->ShopID()}));
        }
        QmSlotShopOffer::ShowGoodsInfo(*goods, Goods_BuyPlaceType::NpcShop_Inven);
        return;
      default:
        return;
    }
  }
  // The tap can only mean skipping the wait here, and goods that don't allow it answer with a
  // message.
  if (!goods->IsPass()) {
    QmString::MsgBox(Ref_MessageBox::Shop_Cannot_Pass);
    return;
  }
  const int32_t goodsId = goods->ShopID();
  // The confirmation asks for the pass price as it stands at the tap. The request itself carries
  // only the goods id, copied so that the callback needs neither the row nor the record.
  QmSlotAskPurchase({static_cast<Ref_PriceType>(goods->PassPriceType()), entry->CurrentPassPrice(),
                     QmSlotRecordGuard(this), [goodsId] {
                       QmRequest::Request("QmRequest._ShopNpc_GoodsPassStockTime",
                                          QmRequestShopStock::_ShopNpc_GoodsPassStockTime(goodsId));
                     }});
}

bool QmUILayoutShopNpcSlot::OnMessage(std::string_view name, const std::any& arg) {
  if (name == QmShopNpcSlotMessages::OnDrawItemClick) {
    OnDrawItemClick();
    return true;
  }
  return QmUILayoutDrawItem::OnMessage(name, arg);
}

// Must accept the same names as OnMessage, with the base class asked for the rest.
bool QmUILayoutShopNpcSlot::HandlesMessage(std::string_view name) const {
  return name == QmShopNpcSlotMessages::OnDrawItemClick || QmUILayoutDrawItem::HandlesMessage(name);
}
