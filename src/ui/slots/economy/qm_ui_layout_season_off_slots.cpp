/*
 * Draws the two kinds of season-off row and reports taps on them. The main slot shows a set's
 * name, tags and banner and passes the tapped set to its signal. The item slot shows one item with
 * its reduced price, and its toggle state lives in the record, so a row that is recycled or
 * scrolled back draws the right state. Both signals are shared by all rows of their type, so the
 * arguments carry what identifies the set or item. Messages arrive by name and go to the base
 * class when a slot doesn't know them.
 */
#include "ui/slots/economy/qm_ui_layout_season_off_slots.h"

#include <string>

#include "context/shop/cd_shop.h"
#include "context/util/qm_util_price.h"
#include "context/util/qm_util_widget_kit.h"
#include "gamedata/items/item_data.h"
#include "gamedata/pets_shops/season_shop_set_item.h"
#include "gamedata/pets_shops/shop_enums.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/message_names.h"
#include "runtime/engine/templates/component_types.h"
#include "runtime/engine/templates/described.h"
#include "runtime/ui/controls/ui_toggle.h"
#include "runtime/ui/sprites/ui_atlas.h"
#include "runtime/ui/sprites/ui_sprite.h"
#include "runtime/ui/widgets/ui_label.h"
#include "ui/slots/common/qm_slot_item_picture.h"
#include "ui/slots/common/qm_slot_record.h"
#include "ui/slots/economy/qm_slot_shop_offer.h"

using namespace Quenmar::GameData;

RT_RECORD(QmUILayoutShopSeasonOffMainSlot, QmUILayoutDrawItem, RT_FIELD(m_ItemName), RT_FIELD(m_FurnitureWidget),
          RT_FIELD(m_AvatarWidget), RT_FIELD(m_FurnitureIconSprite), RT_FIELD(m_AvatarIconSprite),
          RT_FIELD(m_SaleIconSprite), RT_FIELD(m_SaleValueLabel), RT_FIELD(m_TagIconSprite),
          RT_FIELD(m_TagIconNameLabel))
RT_COMPONENT(QmUILayoutShopSeasonOffMainSlot)
RT_RECORD(QmUILayoutShopSeasonOffItemSlot, QmUILayoutDrawItem, RT_FIELD(m_ObjectHandler), RT_FIELD(m_ItemIconSprite),
          RT_FIELD(m_SkinColorBGLayerA), RT_FIELD(m_SkinColorBGLayerB), RT_FIELD(m_PriceLabel), RT_FIELD(m_SelectToggle))
RT_COMPONENT(QmUILayoutShopSeasonOffItemSlot)

#define QM_SEASON_OFF_SLOT_MESSAGES(X) X(OnDrawItemClick) X(OnToggleSeasonOffItem)
RT_MESSAGE_NAMES(QmSeasonOffSlotMessages, QM_SEASON_OFF_SLOT_MESSAGES)
RT_REGISTER_MESSAGE_NAMES(QM_SEASON_OFF_SLOT_MESSAGES)

namespace {
// Sprite name used when the atlas is absent or has no sprite under the set's banner name.
constexpr const char* kNoBanner = "dummyBanner";
}  // namespace

eQmLayoutSpawnResult QmUILayoutShopSeasonOffMainSlot::OnSpawnedDrawItem(QmUILayoutItem* ownerItem) {
  const eQmLayoutSpawnResult result = QmUILayoutDrawItem::OnSpawnedDrawItem(ownerItem);
  const auto data = QmSlotRecord::Exact<ItemSlotData>(*this);
  if (!data || !data->m_SeasonShopSetInfo) return result;
  const SeasonOffShopInfo& set = *data->m_SeasonShopSetInfo;
  if (m_ItemName) m_ItemName->SetText(set.Name());
  QmUtil::SetShopTagInfo(static_cast<Ref_IconTagType>(set.IconTag()), m_TagIconSprite.Get(), m_TagIconNameLabel.Get(),
                         set.SaleRate(), m_SaleIconSprite.Get(), m_SaleValueLabel.Get());
  // At most one of the two widgets is active. A set of another kind hides both and leaves the
  // banner pointer null, so the banner step is skipped.
  const Type_SetItemType kind = set.SetItemType();
  if (m_FurnitureWidget) m_FurnitureWidget->SetActive(kind == Type_SetItemType::FUNITURE);
  if (m_AvatarWidget) m_AvatarWidget->SetActive(kind == Type_SetItemType::AVATAR);
  rt::ui::UISprite* banner = kind == Type_SetItemType::FUNITURE ? m_FurnitureIconSprite.Get()
                             : kind == Type_SetItemType::AVATAR ? m_AvatarIconSprite.Get()
                                                                : nullptr;
  if (banner) {
    rt::ui::UIAtlas* atlas = UtilWidgetKitSeam()->FindAtlas(Type_AtlasType::SEASONSHOP);
    const std::string name = set.BannerResName();
    if (atlas) banner->SetAtlas(atlas);
    // The name is looked up in the atlas first, so a set whose art is not there shows the fallback
    // and not a name the atlas can't resolve.
    banner->SetSpriteName(atlas && atlas->GetSprite(name) ? name : kNoBanner);
  }
  EventExecuteUpdateInfo();
  return result;
}

namespace {
// Carries the shared pointer itself, so a listener can keep the set after the row has been
// recycled.
rt::Signal<void(const std::shared_ptr<SeasonOffShopInfo>&)> g_SetTapped;
// The arguments are the new toggle state, the set item index, the full price and the reduced
// price, in that order.
rt::Signal<void(bool, int32_t, int32_t, int32_t)> g_ItemToggled;
}  // namespace

rt::Sink<void(const std::shared_ptr<SeasonOffShopInfo>&)> QmUILayoutShopSeasonOffMainSlot::OnSetTapped() {
  return g_SetTapped.GetSink();
}
rt::Sink<void(bool, int32_t, int32_t, int32_t)> QmUILayoutShopSeasonOffItemSlot::OnItemToggled() {
  return g_ItemToggled.GetSink();
}

// A row without a record or without a set raises nothing, so listeners always get a non-null set.
void QmUILayoutShopSeasonOffMainSlot::OnDrawItemClick() {
  const auto data = QmSlotRecord::Exact<ItemSlotData>(*this);
  if (data && data->m_SeasonShopSetInfo) g_SetTapped.Raise(data->m_SeasonShopSetInfo);
}

bool QmUILayoutShopSeasonOffMainSlot::OnMessage(std::string_view name, const std::any& arg) {
  if (name == QmSeasonOffSlotMessages::OnDrawItemClick) {
    OnDrawItemClick();
    return true;
  }
  return QmUILayoutDrawItem::OnMessage(name, arg);
}

bool QmUILayoutShopSeasonOffMainSlot::HandlesMessage(std::string_view name) const {
  return name == QmSeasonOffSlotMessages::OnDrawItemClick || QmUILayoutDrawItem::HandlesMessage(name);
}

// The discount is worked out in whole numbers and cut before it is taken off, so a fraction goes
// in the seller's favour. A price of 1999 at a rate of 30 gives 59970 / 100 = 599 off, which
// leaves 1400. A null set item leaves the price at 0 and both pointers null; a missing item row
// counts as a price of 0.
QmUILayoutShopSeasonOffItemSlot::ItemSlotData::ItemSlotData(const DBC_SeasonShopSetItem* setItem, int32_t saleRate)
    : m_SeasonShopSetItem(setItem) {
  if (!setItem) return;
  m_ItemData = DBC_ItemData::GetData(setItem->ItemId(), false);
  const int32_t price = m_ItemData ? m_ItemData->BuyPriceValue() : 0;
  CurrentPrice = price - price * saleRate / 100;
}

eQmLayoutSpawnResult QmUILayoutShopSeasonOffItemSlot::OnSpawnedDrawItem(QmUILayoutItem* ownerItem) {
  const eQmLayoutSpawnResult result = QmUILayoutDrawItem::OnSpawnedDrawItem(ownerItem);
  const auto data = QmSlotRecord::Exact<ItemSlotData>(*this);
  if (!data || !data->m_SeasonShopSetItem) return result;
  // Without the item row there is neither price nor picture to draw, yet the toggle below is still
  // set from the record.
  if (data->m_ItemData) {
    if (m_PriceLabel) m_PriceLabel->SetText(std::to_string(data->CurrentPrice));
    QmSlotItemPicture::Show({m_ObjectHandler.Get(), m_ItemIconSprite.Get(), m_SkinColorBGLayerA.Get(),
                             m_SkinColorBGLayerB.Get(), QmSlotItemPicture::ListClipRect(*this), m_ItemIconSprite.Get()},
                            data->m_ItemData);
  }
  // A pooled row may still show the toggle of the item it held before, so the state is written on
  // each fill, also when it is false.
  if (m_SelectToggle) m_SelectToggle->Set(data->IsToggle, false);
  EventExecuteUpdateInfo();
  return result;
}

void QmUILayoutShopSeasonOffItemSlot::OnDespawnedDrawItem() { QmUILayoutDrawItem::OnDespawnedDrawItem(); }

// The record is flipped first and is the source for both the widget and the signal, so listeners
// hear the new state and not the old one. Both prices are sent so that totals can be kept with and
// without the discount; an item of 1999 at 30 percent off sends 1999 and 1400.
void QmUILayoutShopSeasonOffItemSlot::OnToggleSeasonOffItem() {
  const auto data = QmSlotRecord::Derived<ItemSlotData>(*this);
  if (!data || !data->m_ItemData || !data->m_SeasonShopSetItem) return;
  data->IsToggle = !data->IsToggle;
  if (m_SelectToggle) m_SelectToggle->Set(data->IsToggle, false);
  g_ItemToggled.Raise(data->IsToggle, data->m_SeasonShopSetItem->SetItemIndex(),
                                               data->m_ItemData->BuyPriceValue(), data->CurrentPrice);
}

// Changes the widget and leaves the record's IsToggle alone. The caller has to set the records
// too, because the next tap flips the record's value and a refill draws from it.
void QmUILayoutShopSeasonOffItemSlot::OnToggleSelectAll(bool value) {
  if (m_SelectToggle) m_SelectToggle->Set(value, false);
}

void QmUILayoutShopSeasonOffItemSlot::OnDrawItemClick() {
  const auto data = QmSlotRecord::Exact<ItemSlotData>(*this);
  if (data && data->m_ItemData) QmSlotShopOffer::ShowItemInfo(data->m_ItemData->ItemId());
}

// The slot's own two names are tried first and return true, which ends the handling; other names,
// with their argument, are left to the base class.
bool QmUILayoutShopSeasonOffItemSlot::OnMessage(std::string_view name, const std::any& arg) {
  if (name == QmSeasonOffSlotMessages::OnDrawItemClick) {
    OnDrawItemClick();
    return true;
  }
  if (name == QmSeasonOffSlotMessages::OnToggleSeasonOffItem) {
    OnToggleSeasonOffItem();
    return true;
  }
  return QmUILayoutDrawItem::OnMessage(name, arg);
}

// Has to name the same messages as OnMessage, so a message added there belongs here too.
bool QmUILayoutShopSeasonOffItemSlot::HandlesMessage(std::string_view name) const {
  return name == QmSeasonOffSlotMessages::OnDrawItemClick || name == QmSeasonOffSlotMessages::OnToggleSeasonOffItem ||
         QmUILayoutDrawItem::HandlesMessage(name);
}
