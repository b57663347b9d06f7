/*
 * Draws one shop set as a banner row and announces taps on it through a signal. The record finds
 * the bonus item when it is built; each spawn then passes the set's fields to the shared tag,
 * price, image and picture helpers. The row keeps no copy of the set, so a tap reads the bound
 * record again. All rows raise the same file-level signal, and a listener learns from the
 * shopSetId which set was meant without holding a reference to a row.
 */
#include "ui/slots/economy/qm_ui_layout_shop_set_main_slot.h"

#include <string>

#include "context/shop/cd_shop.h"
#include "context/util/qm_util_price.h"
#include "gamedata/derived/qm_net_game_data.h"
#include "gamedata/items/item_data.h"
#include "network/messages/shop_messages.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/message_names.h"
#include "runtime/engine/templates/component_types.h"
#include "runtime/engine/templates/described.h"
#include "runtime/ui/panels/ui_panel.h"
#include "runtime/ui/sprites/ui_sprite.h"
#include "runtime/ui/widgets/ui_label.h"
#include "runtime/ui/widgets/ui_widget.h"
#include "ui_base/kit/displays/qm_ui_shop_set.h"
#include "ui_base/shared/qm_util_profile_image.h"
#include "ui/slots/common/qm_slot_item_picture.h"
#include "ui/slots/common/qm_slot_record.h"

using namespace Quenmar::GameData;

RT_RECORD(QmUILayoutShopSetMainSlot, QmUILayoutDrawItem, RT_FIELD(m_ItemName), RT_FIELD(m_SaleIconSprite),
          RT_FIELD(m_SaleValueLabel), RT_FIELD(m_TagIconSprite), RT_FIELD(m_TagIconNameLabel),
          RT_FIELD(m_PriceTypeIconSprite), RT_FIELD(m_PriceValueLabel), RT_FIELD(m_SaleLineSprite),
          RT_FIELD(m_SalePriceValueLabel), RT_FIELD(m_PriceAlign), RT_FIELD(m_EmptyLoadingSprite), RT_FIELD(m_UrlLoader),
          RT_FIELD(m_SetBannerInfo), RT_FIELD(m_RewardWidget), RT_FIELD(m_RewardObjectHandler),
          RT_FIELD(m_RewardItemIconSprite), RT_FIELD(m_RewardSkinColorBGLayerA), RT_FIELD(m_RewardSkinColorBGLayerB))
RT_COMPONENT(QmUILayoutShopSetMainSlot)

#define QM_SHOP_SET_MAIN_MESSAGES(X) X(OnDrawItemClick)
RT_MESSAGE_NAMES(QmShopSetMainMessages, QM_SHOP_SET_MAIN_MESSAGES)
RT_REGISTER_MESSAGE_NAMES(QM_SHOP_SET_MAIN_MESSAGES)

QmUILayoutShopSetMainSlot::ItemSlotData::ItemSlotData(std::shared_ptr<UserShopSetInfo> set)
    : m_ShopSetInfo(std::move(set)) {
  // Read through the member: the set parameter has been moved from and is null by now. A null set
  // or absent derived data gives 0, the same as a set without a bonus, and leaves m_BonusItemData
  // null.
  const int32_t bonus = m_ShopSetInfo && QmNetGameData::Get() ? QmNetGameData::Get()->GetBonusItemIdByShopSetId(m_ShopSetInfo->shopSetId) : 0;
  if (bonus != 0) m_BonusItemData = DBC_ItemData::GetData(bonus, false);
}

eQmLayoutSpawnResult QmUILayoutShopSetMainSlot::OnSpawnedDrawItem(QmUILayoutItem* ownerItem) {
  const eQmLayoutSpawnResult result = QmUILayoutDrawItem::OnSpawnedDrawItem(ownerItem);
  const auto data = QmSlotRecord::Exact<ItemSlotData>(*this);
  if (!data || !data->m_ShopSetInfo) return result;
  // The reference stays valid through the method because data shares ownership of the set.
  const UserShopSetInfo& set = *data->m_ShopSetInfo;
  if (m_ItemName) {
    m_ItemName->SetText(CDShopSetBuy::GetName(set));
    // The new text can change the label's size, so widgets beneath it are anchored again after
    // SetText, not before.
    for (rt::ui::UIWidget* w : m_ItemName->GetGameObject()->GetComponentsInChildren<rt::ui::UIWidget>(true)) w->UpdateAnchors();
  }
  // One tag value and one sale rate feed both the badge call and the price call, which keeps the
  // two consistent.
  const auto tag = static_cast<Ref_IconTagType>(set.iconTag);
  QmUtil::SetShopTagInfo(tag, m_TagIconSprite.Get(), m_TagIconNameLabel.Get(), set.saleRate, m_SaleIconSprite.Get(),
                         m_SaleValueLabel.Get());
  QmUtil::SetShopPriceInfo(tag, static_cast<Ref_PriceType>(set.buyPriceType), set.saleRate, m_PriceValueLabel.Get(),
                           m_PriceTypeIconSprite.Get(), m_PriceAlign.Get(), m_SalePriceValueLabel.Get(), set.buyPriceValue,
                           m_SaleLineSprite.Get(), nullptr);
  // A set without a banner name passes an empty string, so the call is made on every fill and not
  // just for sets that have one.
  QmUtil::SetProfileImage(set.bannerResName.value_or(""), m_UrlLoader.Get(), m_EmptyLoadingSprite.Get(), false, true,
                          nullptr, true);
  // Looked up once and shared, so that the banner and the bonus picture are given the same clip
  // panel.
  rt::ui::UIPanel* clip = QmSlotItemPicture::ListClipRect(*this);
  if (m_SetBannerInfo) m_SetBannerInfo->SettingSetBannerInfo(&set, clip);
  // Set in both directions, because a pooled row may have shown a bonus for its previous set.
  if (m_RewardWidget) m_RewardWidget->SetActive(data->m_BonusItemData != nullptr);
  if (data->m_BonusItemData) {
    // The anchors are brought up to date before the sprite is handed to Show, after the reward
    // widget has been switched on.
    if (m_RewardItemIconSprite) m_RewardItemIconSprite->UpdateAnchors();
    QmSlotItemPicture::Show({m_RewardObjectHandler.Get(), m_RewardItemIconSprite.Get(), m_RewardSkinColorBGLayerA.Get(),
                             m_RewardSkinColorBGLayerB.Get(), clip, m_RewardItemIconSprite.Get()},
                            data->m_BonusItemData);
  }
  // Comes last, once the texts and sprites are set. A row without a usable record returns earlier
  // and does not get here.
  EventExecuteUpdateInfo();
  return result;
}

namespace {
// Shared by every row of this type, so a listener subscribes once and not per row.
rt::Signal<void(int32_t)> g_SetTapped;
}  // namespace

// Callers get only the sink; raising the signal stays in this file.
rt::Sink<void(int32_t)> QmUILayoutShopSetMainSlot::OnSetTapped() { return g_SetTapped.GetSink(); }

void QmUILayoutShopSetMainSlot::OnDrawItemClick() {
  const auto data = QmSlotRecord::Exact<ItemSlotData>(*this);
  if (data && data->m_ShopSetInfo) g_SetTapped.Raise(data->m_ShopSetInfo->shopSetId);
}

bool QmUILayoutShopSetMainSlot::OnMessage(std::string_view name, const std::any& arg) {
  if (name == QmShopSetMainMessages::OnDrawItemClick) {
    OnDrawItemClick();
    return true;
  }
  return QmUILayoutDrawItem::OnMessage(name, arg);
}

// A name added to OnMessage belongs here too, otherwise the two disagree on what the row answers.
bool QmUILayoutShopSetMainSlot::HandlesMessage(std::string_view name) const {
  return name == QmShopSetMainMessages::OnDrawItemClick || QmUILayoutDrawItem::HandlesMessage(name);
}
