#pragma once
// One slot of the player's own market stall: an empty slot to put an item into, an item on sale,
// a sold item whose gold waits to be collected, or the offer of one more slot.

#include <cstdint>
#include <memory>

#include "context/trade/cd_market.h"
#include "runtime/base/signal.h"
#include "runtime/engine/math/vector3.h"
#include "ui_base/kit/qm_ui_layout.h"

struct UserMarketSale;
namespace Quenmar::GameData {
class DBC_ItemData;
}
namespace rt::ui {
class UILabel;
class UISprite;
class UIWidget;
}  // namespace rt::ui
class QmUIUrlImageLoader;

// The state a sale is shown in: 1 on sale, 2 sold, anything else no sale.
eMarketSlotState MarketSlotStateOf(const UserMarketSale* sale);

class QmUILayoutMarketSlot : public QmUILayoutDrawItem {
 public:
  RT_DESCRIBED(QmUILayoutMarketSlot);
  // Copied by its description, so a pooled copy's references point into the copy.
  std::unique_ptr<rt::Component> Clone() const override { return nullptr; }

  class MarketSlotData : public QmUILayoutItem::DrawData {
   public:
    explicit MarketSlotData(eMarketSlotState state);
    explicit MarketSlotData(std::shared_ptr<UserMarketSale> sale);
    // The sale's item row, looked up on first use (item 0 without a sale).
    const Quenmar::GameData::DBC_ItemData* ItemData();

    eMarketSlotState MarketSlotState = eMarketSlotState::None;
    std::shared_ptr<UserMarketSale> userMarketSale;
    const Quenmar::GameData::DBC_ItemData* m_ItemData = nullptr;

   private:
    bool m_Looked = false;
  };

  rt::Ref<rt::Component> m_ObjectHandler;
  rt::Ref<rt::ui::UISprite> m_ItemIconSprite, m_SkinColorBGLayerA, m_SkinColorBGLayerB;
  rt::Ref<rt::GameObject> m_SignUpWidget, m_NormalWidget, m_ProductWidget, m_RewardWidget, m_AddSlotWidget;
  rt::Ref<rt::ui::UILabel> m_PriceLabel, m_CountLabel, m_PurchaseUserNickNameLabel;
  rt::Ref<rt::ui::UISprite> m_AddSlotPriceIconSprite;
  rt::Ref<rt::ui::UILabel> m_AddSlotPriceLabel;
  rt::Ref<QmUIUrlImageLoader> m_UrlLoader;
  rt::Ref<rt::GameObject> m_DefaultProfileSprite, m_NpcProfileSprite;
  rt::Ref<rt::Component> m_AlreadySellObjectHandler;
  rt::Ref<rt::ui::UISprite> m_AlreadySellItemIconSprite, m_AlreadySellSkinColorBGLayerA, m_AlreadySellSkinColorBGLayerB;
  rt::Ref<rt::ui::UILabel> m_AlreadySellCountLabel;
  rt::Ref<rt::Component> m_RewordEffOrder;  // the reward effect's sorting setting

  eQmLayoutSpawnResult OnSpawnedDrawItem(QmUILayoutItem* ownerItem) override;
  void OnDespawnedDrawItem() override;

  void SetMarketSlotItemInfo(const MarketSlotData& record);
  void SetMarketAddSlotInfo(const MarketSlotData& record);
  void OnDrawItemClick();
  // Told to the market window that lists the row while it shows: an own sale's details, where
  // the gold of a sold one flies from (before its collection is asked for), and a free place's
  // item choice.
  static rt::Sink<void(const std::shared_ptr<UserMarketSale>& sale)> OnOwnSaleTapped();
  static rt::Sink<void(rt::Vector3 worldPos)> OnCollectFrom();
  static rt::Sink<void()> OnSignUp();

  bool OnMessage(std::string_view name, const std::any& arg) override;
  bool HandlesMessage(std::string_view name) const override;

 private:
  void ShowBuyer(const UserMarketSale& sale);
};
