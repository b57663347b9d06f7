#pragma once
// One set of the set shop as a banner of the shop's set tab: name, sale and tag badges, the price
// with the struck-through full price on sale, the set's banner and its bonus item. A tap opens the
// set-buy window on the set.

#include <memory>

#include "runtime/base/signal.h"
#include "ui_base/kit/qm_ui_layout.h"

struct UserShopSetInfo;
class QmUIShopSetBannerInfo;
class QmUIUrlImageLoader;
namespace Quenmar::GameData {
class DBC_ItemData;
}
namespace rt::ui {
class UILabel;
class UISprite;
class UIWidget;
}  // namespace rt::ui

class QmUILayoutShopSetMainSlot : public QmUILayoutDrawItem {
 public:
  RT_DESCRIBED(QmUILayoutShopSetMainSlot);
  std::unique_ptr<rt::Component> Clone() const override { return nullptr; }

  class ItemSlotData : public QmUILayoutItem::DrawData {
   public:
    // The bonus item is the set's from the derived data (none for id 0).
    explicit ItemSlotData(std::shared_ptr<UserShopSetInfo> set);
    ItemSlotData(std::shared_ptr<UserShopSetInfo> set, const Quenmar::GameData::DBC_ItemData* bonus)
        : m_ShopSetInfo(std::move(set)), m_BonusItemData(bonus) {}
    std::shared_ptr<UserShopSetInfo> m_ShopSetInfo;
    const Quenmar::GameData::DBC_ItemData* m_BonusItemData = nullptr;
  };

  rt::Ref<rt::ui::UILabel> m_ItemName;
  rt::Ref<rt::ui::UISprite> m_SaleIconSprite;
  rt::Ref<rt::ui::UILabel> m_SaleValueLabel;
  rt::Ref<rt::ui::UISprite> m_TagIconSprite;
  rt::Ref<rt::ui::UILabel> m_TagIconNameLabel;
  rt::Ref<rt::ui::UISprite> m_PriceTypeIconSprite;
  rt::Ref<rt::ui::UILabel> m_PriceValueLabel;
  rt::Ref<rt::ui::UISprite> m_SaleLineSprite;
  rt::Ref<rt::ui::UILabel> m_SalePriceValueLabel;
  rt::Ref<rt::GameObject> m_PriceAlign;
  rt::Ref<QmUIUrlImageLoader> m_UrlLoader;
  rt::Ref<rt::GameObject> m_EmptyLoadingSprite;
  rt::Ref<QmUIShopSetBannerInfo> m_SetBannerInfo;
  rt::Ref<rt::GameObject> m_RewardWidget;
  rt::Ref<rt::Component> m_RewardObjectHandler;
  rt::Ref<rt::ui::UISprite> m_RewardItemIconSprite, m_RewardSkinColorBGLayerA, m_RewardSkinColorBGLayerB;

  eQmLayoutSpawnResult OnSpawnedDrawItem(QmUILayoutItem* ownerItem) override;
  void OnDrawItemClick();
  // A set tapped, told to the shop that lists the row while it shows.
  static rt::Sink<void(int32_t shopSetId)> OnSetTapped();

  bool OnMessage(std::string_view name, const std::any& arg) override;
  bool HandlesMessage(std::string_view name) const override;
};
