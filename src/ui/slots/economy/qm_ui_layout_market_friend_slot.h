#pragma once
// One slot of a visited player's market stall: an item on sale (a tap opens its purchase), a
// sold-out item or an empty slot.

#include <cstdint>
#include <memory>

#include "runtime/base/signal.h"
#include "ui_base/kit/qm_ui_layout.h"
#include "ui/slots/economy/qm_ui_layout_market_slot.h"

class QmUILayoutMarketFriendSlot : public QmUILayoutDrawItem {
 public:
  RT_DESCRIBED(QmUILayoutMarketFriendSlot);
  // Copied by its description, so a pooled copy's references point into the copy.
  std::unique_ptr<rt::Component> Clone() const override { return nullptr; }

  class MarketSlotData : public QmUILayoutItem::DrawData {
   public:
    explicit MarketSlotData(eMarketSlotState state);
    explicit MarketSlotData(std::shared_ptr<UserMarketSale> sale);
    const Quenmar::GameData::DBC_ItemData* ItemData();
    // The sale's dye colours; 0 without a sale.
    int32_t SkinColorIdA() const;
    int32_t SkinColorIdB() const;

    eMarketSlotState MarketSlotState = eMarketSlotState::None;
    std::shared_ptr<UserMarketSale> userMarketSale;
    const Quenmar::GameData::DBC_ItemData* m_ItemData = nullptr;

   private:
    bool m_Looked = false;
  };

  rt::Ref<rt::Component> m_ObjectHandler;
  rt::Ref<rt::ui::UISprite> m_ItemIconSprite, m_SkinColorBGLayerA, m_SkinColorBGLayerB;
  rt::Ref<rt::GameObject> m_EmptyWidget, m_NormalWidget, m_NormalBGWidget, m_SoldOutWidget;
  rt::Ref<rt::ui::UILabel> m_PriceLabel, m_CountLabel;

  eQmLayoutSpawnResult OnSpawnedDrawItem(QmUILayoutItem* ownerItem) override;
  void OnDespawnedDrawItem() override;

  void SetMarketSlotItemInfo(const MarketSlotData& record);
  void OnDrawItemClick();
  // A stall's sale tapped: the seller's name and picture path and the sale, told to the stalls
  // window that lists the row while it shows.
  static rt::Sink<void(const std::string& nickName, const std::string& profileUrl,
                       const std::shared_ptr<UserMarketSale>& sale)>
  OnSaleTapped();

  bool OnMessage(std::string_view name, const std::any& arg) override;
  bool HandlesMessage(std::string_view name) const override;
};
