/*
 * Binds general shop offers to pooled rows and decides what a tap leads to. A spawn sets the
 * indicator, the offer and the model, and the ampoule row adds its backgrounds and buff on top; a
 * despawn removes the model and the indicator. A tap has to pass the indicator and lock check,
 * then the buy condition, before the goods' buy method picks the next step. Placement purchases go
 * through a price check that calls back into BuyEditModeProcess, provided the row still holds its
 * record. The derived rows use the same record type as the base row.
 */
#include "ui/slots/economy/qm_ui_layout_shop_slot.h"

#include "runtime/ui/widgets/ui_widget.h"
#include "runtime/ui/sprites/ui_sprite.h"
#include "foundation/task/qm_task_group.h"

#include <memory>
#include <vector>

#include "context/client_data.h"
#include "context/condition/context_utills.h"
#include "context/field/qm_field_world.h"
#include "context/itemslot/cd_item_info.h"
#include "context/user/cd_user.h"
#include "context/user/derived_access.h"
#include "context/util/qm_util_item.h"
#include "context/shop/qm_util_shop_pay.h"
#include "gamedata/access/qm_string.h"
#include "gamedata/items/item_data.h"
#include "gamedata/pets_shops/shop_goods.h"
#include "requests/qm_request_shop.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/message_names.h"
#include "runtime/engine/templates/component_types.h"
#include "runtime/engine/templates/described.h"
#include "runtime/engine/transform.h"
#include "ui_base/kit/displays/qm_ui_buff_info.h"
#include "ui_base/kit/displays/qm_ui_display_ports.h"
#include "ui_base/kit/displays/qm_ui_item_icon.h"
#include "ui_base/kit/displays/qm_ui_shop_slot.h"
#include "ui/slots/common/qm_slot_item_picture.h"
#include "ui/slots/common/qm_slot_purchase.h"
#include "ui/slots/common/qm_slot_record.h"
#include "ui/slots/economy/qm_slot_shop_offer.h"

using namespace Quenmar::GameData;

// Pooled copies are made from this description, so a new widget reference has to be listed here as
// well. isShowIndicator is left out because it is run-time state, worked out again when the copy
// is filled.
RT_RECORD(QmUILayoutShopSlot, QmUILayoutDrawItem, RT_FIELD(m_ShopSlotInfo), RT_FIELD(m_ObjectHandler))
RT_COMPONENT(QmUILayoutShopSlot)
RT_RECORD(QmUILayoutShopAmpouleSlot, QmUILayoutShopSlot, RT_FIELD(m_AmpouleBg), RT_FIELD(m_PerfumeBg),
          RT_FIELD(m_BuffInfo))
RT_COMPONENT(QmUILayoutShopAmpouleSlot)
RT_RECORD(QmUILayoutShopDyeSlot, QmUILayoutShopSlot)
RT_COMPONENT(QmUILayoutShopDyeSlot)

#define QM_SHOP_SLOT_MESSAGES(X) X(OnDrawItemClick)
RT_MESSAGE_NAMES(QmShopSlotMessages, QM_SHOP_SLOT_MESSAGES)
RT_REGISTER_MESSAGE_NAMES(QM_SHOP_SLOT_MESSAGES)

using Record = QmUILayoutShopSlot::ItemSlotData;

QmUILayoutShopSlot::ItemSlotData::ItemSlotData(const DBC_ItemData* item, const DBC_ShopGoods* goods, int w, int h,
                                               int wMax, int hMax)
    : m_ItemData(item), m_ShopGoodsData(goods), SetParentWidgetSize(true) {
  SetLengthCount(w, h, wMax, hMax);
}

// SetParentWidgetSize stays false in this form, so the spawn does not touch the offer widget's
// size.
QmUILayoutShopSlot::ItemSlotData::ItemSlotData(const DBC_ItemData* item, const DBC_ShopGoods* goods)
    : m_ItemData(item), m_ShopGoodsData(goods) {}

// Records without goods all share the key -1 and cannot be told apart by it.
int64_t QmUILayoutShopSlot::ItemSlotData::UniqueKey() const {
  return m_ShopGoodsData ? m_ShopGoodsData->ShopID() : -1;
}

eQmLayoutSpawnResult QmUILayoutShopSlot::OnSpawnedDrawItem(QmUILayoutItem* ownerItem) {
  const eQmLayoutSpawnResult result = QmUILayoutDrawItem::OnSpawnedDrawItem(ownerItem);
  UpdateIndicator();
  const std::shared_ptr<Record> data = QmSlotRecord::Exact<Record>(*this);
  QmUIShopSlotInfo* offer = m_ShopSlotInfo.Get();
  if (data && offer) {
    // The size is applied before SetShopSlot, so the goods are drawn into a widget that already
    // has its cell size.
    if (data->SetParentWidgetSize) offer->SetParentWidgetSize(data->wCount, data->hCount);
    offer->SetShopSlot(data->m_ShopGoodsData);
  }
  // Also called without a record, with a null item, so a reused row does not skip the model step.
  QmSlotShopOffer::ShowModel(*this, m_ObjectHandler.Get(), data ? data->m_ItemData : nullptr, offer);
  EventExecuteUpdateInfo();
  return result;
}

void QmUILayoutShopSlot::OnDespawnedDrawItem() {
  QmUILayoutDrawItem::OnDespawnedDrawItem();
  QmSlotItemPicture::Remove(m_ObjectHandler.Get());
  // A parked row shows no indicator, whatever it was bound to.
  if (m_ShopSlotInfo) {
    // Flag and widget are cleared together, since the tap handler goes by the flag alone to know
    // whether an indicator is up.
    isShowIndicator = false;
    m_ShopSlotInfo->DespawnIndicator();
  }
}

void QmUILayoutShopSlot::UpdateIndicator(const void* indicatorOption) {
  QmUIShopSlotInfo* offer = m_ShopSlotInfo.Get();
  if (!offer) return;
  const std::shared_ptr<Record> data = QmSlotRecord::Exact<Record>(*this);
  // The option is passed by address, null when no record of this type is bound. The result is kept
  // for OnDrawItemClick, which hands it to the tap check.
  isShowIndicator = QmSlotShopOffer::ShowIndicator(*offer, data ? &data->m_IndicatorOption : nullptr, indicatorOption);
}

void QmUILayoutShopSlot::OnDrawItemClick() {
  const std::shared_ptr<Record> data = QmSlotRecord::Exact<Record>(*this);
  QmUIShopSlotInfo* offer = m_ShopSlotInfo.Get();
  const rt::Vector3 pos = GetGameObject()->GetTransform()->Position();
  // Everything below uses data and offer without a null test, so a true result has to mean that
  // both exist.
  if (!QmSlotShopOffer::TapReachesOpenOffer(isShowIndicator, offer, data != nullptr, pos)) return;
  const DBC_ItemData* item = data->m_ItemData;
  if (!offer->IsPossileBuying) {
    // The tooltip value is scaled by the limit-share group: an ItemValue of 5 with a group count
    // of 3 passes 15. Without an item the factor is 1 and the 5 goes through unchanged.
    const int32_t share = item ? QmDerivedAccess::GetLimitShareGroupCount(item->LimitShareGroupId(), item->ItemId()) : 1;
    QmSlotShopOffer::ShowBuyCondition(*offer, item, offer->ItemValue * share, pos);
    return;
  }
  const DBC_ShopGoods* goods = data->m_ShopGoodsData;
  if (!goods) return;
  switch (goods->BuyMethodType) {
    case Type_BuyMethodType::BUYEDITMODE: {
      // Tested before the price check, so a player in a room gets this message and no price
      // question.
      if (FieldWorldSeam()->InRoom()) {
        QmString::MsgBox(Ref_MessageBox::BuyRoom_UseItem_Failed);
        return;
      }
      // The price check may answer after the row has been pooled or given other goods. The guard
      // is taken at the tap, and the callback touches the row only while it is still held.
      const QmSlotRecordGuard guard(this);
      QmUtil::CheckShopItemPrice(goods, 1, false, [guard, row = rt::Ref<QmUILayoutShopSlot>(this)] {
        if (guard.IsHeld()) row->BuyEditModeProcess();
      });
      return;
    }
    case Type_BuyMethodType::BUYINVENADD:
      QmSlotShopOffer::ShowGoodsInfo(*goods, Goods_BuyPlaceType::NormalShop_Inven);
      return;
    // Goods with another buy method do nothing on a tap.
    default:
      return;
  }
}

void QmUILayoutShopSlot::BuyEditModeProcess() {
  // Fetched again at callback time instead of being carried over from the tap.
  const std::shared_ptr<Record> data = QmSlotRecord::Derived<Record>(*this);
  if (!data || !data->m_ShopGoodsData) return;
  const DBC_ItemData* item = data->m_ItemData;
  // Floor and ceiling skins are not placed as objects; they open the information window with the
  // inventory as destination. Goods without an item row fall through to placement.
  if (item && (item->PlaceSkinType == Type_ItemPlaceSkinType::FLOORSKIN ||
               item->PlaceSkinType == Type_ItemPlaceSkinType::CEILINGSKIN)) {
    QmSlotShopOffer::ShowGoodsInfo(*data->m_ShopGoodsData, Goods_BuyPlaceType::NormalShop_Inven);
    return;
  }
  if (data->OnPlaceInEdit) data->OnPlaceInEdit(data->m_ShopGoodsData, Goods_BuyPlaceType::NormalShop_Edit);
}

bool QmUILayoutShopSlot::OnMessage(std::string_view name, const std::any& arg) {
  if (name == QmShopSlotMessages::OnDrawItemClick) {
    OnDrawItemClick();
    return true;
  }
  return QmUILayoutDrawItem::OnMessage(name, arg);
}

// Has to name the same messages as OnMessage, plus those of the base class.
bool QmUILayoutShopSlot::HandlesMessage(std::string_view name) const {
  return name == QmShopSlotMessages::OnDrawItemClick || QmUILayoutDrawItem::HandlesMessage(name);
}

eQmLayoutSpawnResult QmUILayoutShopAmpouleSlot::OnSpawnedDrawItem(QmUILayoutItem* ownerItem) {
  // The base fill runs first and its result is returned unchanged; the lines below only add to it.
  const eQmLayoutSpawnResult result = QmUILayoutShopSlot::OnSpawnedDrawItem(ownerItem);
  const std::shared_ptr<Record> data = QmSlotRecord::Exact<Record>(*this);
  const DBC_ItemData* item = data ? data->m_ItemData : nullptr;
  // Every widget is set on every fill: a reused row keeps nothing of its last offer.
  if (m_AmpouleBg) m_AmpouleBg->SetActive(item && QmUtil::IsAmpouleItem(item));
  if (m_PerfumeBg) m_PerfumeBg->SetActive(item && QmUtil::IsPerfumeItem(item));
  if (m_BuffInfo) {
    std::vector<BuffValueInfo> buffs;
    // With no item the list stays empty, which hides the buff widget below.
    if (item) QmUtil::AddBuffValueInfo(buffs, item);
    m_BuffInfo->GetGameObject()->SetActive(!buffs.empty());
    // Only the first buff is shown, so an item with two displays one. The test is needed because
    // front() on an empty vector is undefined.
    if (!buffs.empty()) m_BuffInfo->SettingBuffInfo(buffs.front());
  }
  return result;
}
